// The SVG text every exhibit writes: a formatted text of any length, XML's markup characters
// and control bytes made safe, coordinates to the writer's decimals, one prologue.
#include "plot/svg_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace svg_writer_tests {

TEST(SvgWriter, FormatKeepsTextOfAnyLength)
{
    const std::string long_label(600, 'K');
    EXPECT_EQ(plot::svg::format("Station %s.", long_label.c_str()), "Station " + long_label + ".");
    EXPECT_EQ(plot::svg::format("%.2f", 1.005), "1.00");
}

TEST(SvgWriter, TextIsEscapedAndControlBytesAreReplaced)
{
    EXPECT_EQ(plot::svg::escaped("K<&>\"X\"\x01\t\x1f"
                                 "\xC2\xB0"),
              "K&lt;&amp;&gt;&quot;X&quot;???\xC2\xB0");
    // A byte that starts no character is its Latin-1 one, as the maps and the JSON take it; the
    // noncharacters, which XML refuses, are marked as the controls are.
    EXPECT_EQ(plot::svg::escaped("\xff\xc3 T\xef\xbf\xbe\xef\xbf\xbf\xef\xbf\xbd"),
              "\xc3\xbf\xc3\x83 T??\xef\xbf\xbd");
    std::ostringstream out;
    plot::svg::writer w(out, 2);
    w.text(1, 2.345, "a<b", "id=\"t\"");
    w.line(0, 0, 1.5, 2, "stroke=\"#000000\"");
    EXPECT_EQ(out.str(), "<text x=\"1.00\" y=\"2.35\" id=\"t\">a&lt;b</text>\n"
                         "<line x1=\"0.00\" y1=\"0.00\" x2=\"1.50\" y2=\"2.00\" stroke=\"#000000\"/>\n");
}

TEST(SvgWriter, TheDocumentOpensWithItsTitleAndClosesOnce)
{
    std::ostringstream out;
    plot::svg::writer w(out, 3);
    w.begin(900, 620, 13, "T & t", "d");
    w.end();
    const std::string s = out.str();
    EXPECT_EQ(s.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0U) << s;
    EXPECT_NE(s.find("viewBox=\"0 0 900 620\" width=\"900\" height=\"620\""), std::string::npos) << s;
    EXPECT_NE(s.find("<title>T &amp; t</title>\n<desc>d</desc>\n"), std::string::npos) << s;
    EXPECT_NE(s.find("<text x=\"450.000\" y=\"34.000\""), std::string::npos) << s;
    EXPECT_EQ(s.substr(s.size() - 7), "</svg>\n");
}

} // namespace svg_writer_tests
