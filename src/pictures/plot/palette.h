// The pictures' colours, each named for what it means on the page, each hue written once. The
// exhibits (SVG) and the screen's chart view take their colours from here, so that the station's
// own line, a class or an augmentation is the same colour in every picture. A line that must be
// told apart from others also has a dash pattern, for a black-and-white print.
#pragma once

#include "antenna/station_classes.h"

#include <string>

namespace plot::palette {

// A line's paint and its dash pattern (an SVG stroke-dasharray, "" for solid).
struct line_style {
    const char* colour;
    const char* dashes;
};

// The hues; the names below say what each stands for.
namespace hue {
constexpr const char* red = "#c0392b";
constexpr const char* blue = "#1f5fa8";
constexpr const char* green = "#2e8b3a";
constexpr const char* purple = "#8e44ad";
constexpr const char* orange = "#d35400";
constexpr const char* teal = "#16a085";
constexpr const char* slate = "#5a6e8c";
constexpr const char* dark_slate = "#34495e";
} // namespace hue

// Lines told apart only by their order (the contours of a study), each colour with its dashes;
// the first three are the classes' own.
constexpr line_style series[] = {
    {hue::red, ""},       {hue::blue, "10 5"}, {hue::green, "2 4"}, {hue::purple, "12 4 2 4"},
    {hue::orange, "6 3"}, {hue::teal, "1 3"},
};
constexpr int series_count = sizeof series / sizeof series[0];

// How a class (A, B/D, C, in the core's order) is drawn: its lines and names in an exhibit, and
// its cells' PC attribute on the screen's chart view (bright red, yellow, cyan).
struct class_paint {
    line_style line;
    unsigned char pc_attr;
};
constexpr class_paint classes[antenna::class_count] = {
    {series[0], 0x0C},
    {series[1], 0x0E},
    {series[2], 0x0B},
};

// The station's own line: its radiation pattern, the curve of its own ground.
constexpr const char* station = hue::red;
// An augmentation of a directional pattern: its sectors and their names.
constexpr const char* augmentation = hue::blue;
// A survey radial's fitted curve.
constexpr const char* fitted_curve = hue::blue;
// The effective field, the survey's result, where it is drawn against the pattern.
constexpr const char* effective_field = hue::green;
// The ground wave's other grounds, the thin curves the station's own is drawn over, and their
// names.
constexpr const char* other_ground = hue::slate;
constexpr const char* other_ground_name = hue::dark_slate;

// The page and its furniture.
constexpr const char* ink = "#000000";        // axes, measured points, the station's mark
constexpr const char* paper = "#ffffff";      // the page, the halos that keep labels readable
constexpr const char* grid = "#d0d0d0";       // the light grid, the rings
constexpr const char* quiet_text = "#555555"; // ring values, notes, the exhibit line; a reference line
constexpr const char* axis_text = "#333333";  // bearings, scale notes
constexpr const char* decade_grid = "#c8c8c8";  // the ground wave's grid at its labelled decades
constexpr const char* minor_grid = "#e4e4e4";   // and between them
constexpr const char* legend_frame = "#b0b0b0"; // the box round a chart's legend
constexpr const char* sketch_frame = "#999999"; // the frame of the towers' sketch

// An SVG attribute painting in a colour: paint("stroke", ink) is stroke="#000000".
inline std::string paint(const char* attribute, const char* colour)
{
    return std::string(attribute) + "=\"" + colour + "\"";
}

} // namespace plot::palette
