// Reading an exhibit's SVG back into marks and text boxes, and which of them cross a box.
#include "support/svg_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace svg_geometry {
namespace {

const char* const grid_greys[] = {"#d0d0d0", "#c8c8c8", "#e4e4e4"};

double number(const element& e, const std::string& key, double otherwise = 0.0)
{
    const std::string v = e.attr(key);
    return v.empty() ? otherwise : std::stod(v);
}

std::string unescaped(std::string s)
{
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at = s.find(entity); at != std::string::npos; at = s.find(entity, at + 1))
            s.replace(at, std::strlen(entity), character);
    return s;
}

// A tag's attributes, each name="value".
std::map<std::string, std::string> attributes_of(const std::string& tag)
{
    std::map<std::string, std::string> attrs;
    for (std::size_t eq = tag.find("=\""); eq != std::string::npos; eq = tag.find("=\"", eq + 1)) {
        const std::size_t name = tag.find_last_of(" \t\n", eq) + 1;
        const std::size_t end = tag.find('"', eq + 2);
        if (end == std::string::npos)
            break;
        attrs[tag.substr(name, eq - name)] = tag.substr(eq + 2, end - eq - 2);
        eq = end;
    }
    return attrs;
}

std::vector<plot::point> points_of(const std::string& list)
{
    std::vector<plot::point> points;
    std::istringstream in(list);
    for (std::string pair; in >> pair;) {
        const std::size_t comma = pair.find(',');
        points.push_back({std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1))});
    }
    return points;
}

// A text's box: the helper's measure at its anchor, turned a quarter left about its anchor
// point where it is rotated by -90 degrees (an upright axis title).
plot::box box_of_text(const element& e, const std::string& content, double page_font_size)
{
    const plot::text_style style{number(e, "font-size", page_font_size),
                                 e.attr("font-weight") == "bold"};
    const std::string anchor = e.attr("text-anchor");
    const plot::text_spot spot{number(e, "x"), number(e, "y"),
                               anchor == "middle" ? plot::text_anchor::middle
                               : anchor == "end"  ? plot::text_anchor::end
                                                  : plot::text_anchor::start};
    const plot::box b = plot::text_box(content, style, spot);
    if (e.attr("transform").rfind("rotate(-90", 0) != 0)
        return b;
    const double x = spot.x, y = spot.baseline;
    return plot::box{x + (b.top - y), y - (b.right - x), x + (b.bottom - y), y - (b.left - x)};
}

// The points every quarter unit along a segment from a to b, with both ends.
template <class Visit>
bool any_point_along(plot::point a, plot::point b, Visit inside)
{
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = std::max(1, int(std::ceil(length / 0.25)));
    for (int k = 0; k <= steps; ++k) {
        const double t = double(k) / steps;
        if (inside(plot::point{a.x + t * (b.x - a.x), a.y + t * (b.y - a.y)}))
            return true;
    }
    return false;
}

bool holds(const plot::box& b, plot::point p)
{
    return p.x >= b.left && p.x <= b.right && p.y >= b.top && p.y <= b.bottom;
}

// Whether any point every quarter unit round the circle's outline lies in the box.
bool outline_meets(const circle& c, const plot::box& b)
{
    const int steps = std::max(16, int(std::ceil(2 * M_PI * c.radius / 0.25)));
    for (int k = 0; k < steps; ++k) {
        const double t = 2 * M_PI * k / steps;
        if (holds(b, {c.centre.x + c.radius * std::cos(t), c.centre.y + c.radius * std::sin(t)}))
            return true;
    }
    return false;
}

} // namespace

std::string element::attr(const std::string& key) const
{
    const auto it = attrs.find(key);
    return it == attrs.end() ? std::string() : it->second;
}

bool element::in_group(const std::string& id_or_class) const { return group_serial(id_or_class) >= 0; }

int element::group_serial(const std::string& id_or_class) const
{
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
        if (g->id == id_or_class || g->cls == id_or_class)
            return g->serial;
    return -1;
}

std::string element::described() const
{
    std::string d = name;
    if (!attr("id").empty())
        d += " " + attr("id");
    else if (!attr("class").empty())
        d += " ." + attr("class");
    for (auto g = groups.rbegin(); g != groups.rend(); ++g)
        if (!g->id.empty() || !g->cls.empty())
            return d + " in " + (g->id.empty() ? "." + g->cls : g->id);
    return d;
}

drawing parse(const std::string& svg)
{
    drawing d;
    std::vector<group> open;
    std::vector<bool> clipping; // for each open group, whether it clips
    int serial = 0, order = 0, in_clip_path = 0;
    double page_font_size = 16;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        const std::size_t close = svg.find('>', at);
        if (close == std::string::npos)
            break;
        const std::string tag = svg.substr(at, close - at + 1);
        if (tag.rfind("<?", 0) == 0 || tag.rfind("<!", 0) == 0)
            continue;
        const bool ending = tag[1] == '/';
        const bool self_closing = tag[tag.size() - 2] == '/';
        const std::size_t name_end = tag.find_first_of(" \t\n/>", 1 + ending);
        const std::string name = tag.substr(1 + ending, name_end - 1 - ending);
        if (ending) {
            if (name == "g" && !open.empty())
                open.pop_back(), clipping.pop_back();
            else if (name == "clipPath")
                --in_clip_path;
            continue;
        }
        element e{name, attributes_of(tag), open, order++};
        e.clipped = std::find(clipping.begin(), clipping.end(), true) != clipping.end();
        const std::string colour = e.attr("stroke");
        e.grid = std::find(std::begin(grid_greys), std::end(grid_greys), colour) != std::end(grid_greys);
        if (name == "svg") {
            page_font_size = number(e, "font-size", page_font_size);
        } else if (name == "g" && !self_closing) {
            open.push_back({serial++, e.attr("id"), e.attr("class")});
            clipping.push_back(!e.attr("clip-path").empty());
        } else if (name == "clipPath" && !self_closing) {
            ++in_clip_path;
        } else if (in_clip_path) {
            continue;
        } else if (name == "line") {
            d.strokes.push_back(
                {e, {{number(e, "x1"), number(e, "y1")}, {number(e, "x2"), number(e, "y2")}}});
        } else if (name == "polyline") {
            d.strokes.push_back({e, points_of(e.attr("points"))});
        } else if (name == "rect") {
            const double x = number(e, "x"), y = number(e, "y");
            const double r = x + number(e, "width"), b = y + number(e, "height");
            if (x == 0 && y == 0)
                continue; // the page's white
            if (e.attr("fill") == "none")
                d.strokes.push_back({e, {{x, y}, {r, y}, {r, b}, {x, b}, {x, y}}});
            else
                d.filled_rects.push_back(plot::box{x, y, r, b});
        } else if (name == "circle") {
            d.circles.push_back(
                {e, {number(e, "cx"), number(e, "cy")}, number(e, "r"), e.attr("fill") != "none"});
        } else if (name == "text" && !self_closing) {
            const std::size_t end = svg.find("</text>", close);
            const std::string content = unescaped(svg.substr(close + 1, end - close - 1));
            d.texts.push_back({e, content, box_of_text(e, content, page_font_size)});
            at = end;
        }
    }
    return d;
}

std::vector<std::string> clipped_strokes_crossing(const drawing& d, const plot::box& b, double clearance)
{
    const plot::box room = b.grown(clearance);
    std::vector<std::string> found;
    for (const stroke& s : d.strokes) {
        if (!s.of.clipped || s.of.grid)
            continue;
        for (std::size_t i = 0; i + 1 < s.points.size(); ++i)
            if (any_point_along(s.points[i], s.points[i + 1],
                                [&](plot::point at) { return holds(room, at); })) {
                found.push_back(s.of.described());
                break;
            }
    }
    return found;
}

std::vector<std::string> marks_crossing(const drawing& d, const plot::box& b, double clearance,
                                        const std::function<bool(const element&)>& skip)
{
    const plot::box room = b.grown(clearance);
    auto passed_by = [&](const element& e) { return e.clipped || (skip && skip(e)); };
    std::vector<std::string> found;
    for (const stroke& s : d.strokes) {
        if (s.of.grid || passed_by(s.of))
            continue;
        for (std::size_t i = 0; i + 1 < s.points.size(); ++i) {
            const plot::point p = s.points[i], q = s.points[i + 1];
            const plot::box reach{std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x),
                                  std::max(p.y, q.y)};
            if (reach.grown(0.01).overlaps(room) &&
                any_point_along(p, q, [&](plot::point at) { return holds(room, at); })) {
                found.push_back(s.of.described());
                break;
            }
        }
    }
    for (const circle& c : d.circles) {
        if (c.of.grid || passed_by(c.of))
            continue;
        const plot::box dot{c.centre.x - c.radius, c.centre.y - c.radius, c.centre.x + c.radius,
                            c.centre.y + c.radius};
        if (c.filled ? dot.overlaps(room) : outline_meets(c, room))
            found.push_back(c.of.described());
    }
    for (const plot::box& f : d.filled_rects)
        if (f.overlaps(room))
            found.push_back("a filled rectangle");
    for (const text& t : d.texts) {
        if (passed_by(t.of))
            continue;
        const bool itself = t.box.left == b.left && t.box.top == b.top && t.box.right == b.right &&
                            t.box.bottom == b.bottom;
        if (!itself && t.box.overlaps(room))
            found.push_back("text '" + t.content + "'");
    }
    return found;
}

std::vector<const text*> texts_reading(const drawing& d, const std::string& content)
{
    std::vector<const text*> found;
    for (const text& t : d.texts)
        if (t.content == content)
            found.push_back(&t);
    return found;
}

} // namespace svg_geometry
