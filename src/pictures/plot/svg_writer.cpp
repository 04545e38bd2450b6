// The SVG text shared by the exhibits.
#include "plot/svg_writer.h"

#include "plot/palette.h"
#include "text/encoded_text.h"

#include <string_view>

namespace plot::svg {

std::string escaped(const std::string& s)
{
    const std::string utf8 = text::well_formed_utf8(s);
    std::string e;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const char c = utf8[i];
        switch (c) {
        case '&': e += "&amp;"; break;
        case '<': e += "&lt;"; break;
        case '>': e += "&gt;"; break;
        case '"': e += "&quot;"; break;
        default:
            if (text::is_noncharacter(std::string_view(utf8).substr(i))) {
                e += '?';
                i += 2;
            } else {
                e += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
            }
        }
    }
    return e;
}

std::pair<std::string, std::string> caption_lines(const std::string& caption, std::size_t line_chars)
{
    if (caption.size() <= line_chars)
        return {caption, ""};
    std::size_t cut = caption.rfind("; ", line_chars - 1);
    std::size_t skip = 2;
    if (cut == std::string::npos || cut == 0) {
        cut = caption.rfind(' ', line_chars);
        skip = 1;
    }
    if (cut == std::string::npos || cut == 0)
        cut = line_chars, skip = 0;
    return {caption.substr(0, cut + (skip == 2 ? 1 : 0)), caption.substr(cut + skip)};
}

void writer::line(double x1, double y1, double x2, double y2, const std::string& attrs)
{
    out_ << "<line x1=\"" << coord(x1) << "\" y1=\"" << coord(y1) << "\" x2=\"" << coord(x2)
         << "\" y2=\"" << coord(y2) << "\" " << attrs << "/>\n";
}

void writer::text(double x, double y, const std::string& content, const std::string& attrs)
{
    out_ << "<text x=\"" << coord(x) << "\" y=\"" << coord(y) << "\" " << attrs << ">"
         << escaped(content) << "</text>\n";
}

void writer::circle(double x, double y, double r, const std::string& attrs)
{
    out_ << "<circle cx=\"" << coord(x) << "\" cy=\"" << coord(y) << "\" r=\"" << coord(r) << "\" "
         << attrs << "/>\n";
}

void writer::upright_text(double x, double y, const std::string& content, const std::string& attrs)
{
    text(x, y, content, attrs + " transform=\"rotate(-90 " + coord(x) + " " + coord(y) + ")\"");
}

void writer::begin(double width, double height, int font_size, const std::string& title,
                   const std::string& description)
{
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out_ << format("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" viewBox=\"0 0 %.0f %.0f\" "
                   "width=\"%.0f\" height=\"%.0f\" font-family=\"sans-serif\" font-size=\"%d\">\n",
                   width, height, width, height, font_size);
    out_ << "<title>" << escaped(title) << "</title>\n";
    out_ << "<desc>" << escaped(description) << "</desc>\n";
    out_ << format("<rect x=\"0\" y=\"0\" width=\"%.0f\" height=\"%.0f\" fill=\"%s\"/>\n", width,
                   height, palette::paper);
    text(width / 2, 34, title, "text-anchor=\"middle\" font-size=\"18\" font-weight=\"bold\"");
}

} // namespace plot::svg
