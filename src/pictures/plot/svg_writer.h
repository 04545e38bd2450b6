// The SVG text that every exhibit writes: printf into a string, text escaped for XML, and a
// writer of the few elements the pictures use, each coordinate with the writer's number of
// decimals. A document opens with the same prologue everywhere: the XML declaration, the svg
// element with its viewBox, its title and description, a white page and the title drawn on it.
#pragma once

#include <cstdio>
#include <ostream>
#include <string>
#include <utility>

namespace plot::svg {

// printf into a std::string, of any length.
template <typename... Args>
std::string format(const char* fmt, Args... args)
{
    char buf[256];
    const int n = std::snprintf(buf, sizeof buf, fmt, args...);
    if (n < 0)
        return std::string();
    if (static_cast<std::size_t>(n) < sizeof buf)
        return std::string(buf, static_cast<std::size_t>(n));
    std::string long_text(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(&long_text[0], long_text.size(), fmt, args...);
    long_text.resize(static_cast<std::size_t>(n));
    return long_text;
}

// Text for XML content or an attribute: the markup characters as entities; a control byte or
// the noncharacters U+FFFE and U+FFFF, which XML cannot hold at all (a label read from a file
// may), as '?'; and a byte that starts no UTF-8 character as the Latin-1 character it stands for,
// so that the document is always well formed.
std::string escaped(const std::string& s);

// A caption in two lines where it is longer than line_chars: the first the longest run that
// fits ending at a "; " or, failing that, a space; the rest, if any, the second.
std::pair<std::string, std::string> caption_lines(const std::string& caption, std::size_t line_chars);

class writer {
public:
    // decimals: the digits after the point of every coordinate written.
    writer(std::ostream& out, int decimals) : out_(out), decimals_(decimals) {}

    std::string coord(double v) const { return format("%.*f", decimals_, v); }

    void raw(const std::string& s) { out_ << s; }
    void line(double x1, double y1, double x2, double y2, const std::string& attrs);
    void text(double x, double y, const std::string& content, const std::string& attrs = "");
    void circle(double x, double y, double r, const std::string& attrs);
    // An open polyline through points, each a pair of x and y.
    template <typename Points>
    void polyline(const Points& points, const std::string& attrs)
    {
        out_ << "<polyline fill=\"none\" " << attrs << " points=\"";
        const char* separator = "";
        for (const auto& p : points) {
            out_ << separator << coord(p.first) << "," << coord(p.second);
            separator = " ";
        }
        out_ << "\"/>\n";
    }
    // A vertical text centred on (x, y), reading upwards: an axis's title.
    void upright_text(double x, double y, const std::string& content, const std::string& attrs);

    // The prologue, up to and with the title drawn at the top of the page in bold.
    void begin(double width, double height, int font_size, const std::string& title,
               const std::string& description);
    void end() { out_ << "</svg>\n"; }

private:
    std::ostream& out_;
    int decimals_;
};

} // namespace plot::svg
