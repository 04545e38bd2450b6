// The labels' places: measuring text, candidate spots, and the marks a label keeps clear of.
#include "plot/label_placement.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace plot {
namespace {

// A character's advance in ems in the book face, rounded up by its kind: DejaVu Sans's narrow
// letters and punctuation reach 0.41 em ('r'), its digits and most small letters 0.64, its
// capitals and the mathematical signs 0.84, and 'm', 'w', 'M', 'W' and '%' 0.99. A character
// outside ASCII (a degree sign, a letter of a station's name) is taken as wide as the widest.
double advance_em(unsigned char c)
{
    if (c >= 0x80)
        return 1.0;
    if (std::strchr(" .,:;'!|ijlftr()[]/-I\"`", c))
        return 0.45;
    if (std::strchr("mwMW%@", c))
        return 1.0;
    if ((c >= 'A' && c <= 'Z') || std::strchr("=+<>#&~^*$", c))
        return 0.85;
    return 0.65;
}

// The bold face is at most this much wider than the book, character for character.
constexpr double bold_widening = 1.15;

// Whether the segment from a to b meets the box: the segment clipped to the box's four sides in
// turn (Liang and Barsky's parametric clipping) leaves some of it.
bool segment_meets(point a, point b, const box& r)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - r.left, r.right - a.x, a.y - r.top, r.bottom - a.y};
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false; // parallel to this side and outside it
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Whether a circle's outline passes through the box: the box's nearest point lies inside the
// circle and its farthest corner outside.
bool outline_meets(point c, double radius, const box& r)
{
    const double near_x = std::clamp(c.x, r.left, r.right), near_y = std::clamp(c.y, r.top, r.bottom);
    const double far_x = std::max(std::fabs(c.x - r.left), std::fabs(c.x - r.right));
    const double far_y = std::max(std::fabs(c.y - r.top), std::fabs(c.y - r.bottom));
    return std::hypot(near_x - c.x, near_y - c.y) <= radius && std::hypot(far_x, far_y) >= radius;
}

} // namespace

double text_width(const std::string& text, const text_style& style)
{
    double ems = 0.0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte of a character already counted
        ems += advance_em(c);
    }
    return ems * style.font_size * (style.bold ? bold_widening : 1.0);
}

const char* anchor_name(text_anchor a)
{
    return a == text_anchor::start ? "start" : a == text_anchor::middle ? "middle" : "end";
}

// Whether any of the text's characters reaches below the baseline.
bool descends(const std::string& text)
{
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80 || std::strchr("gjpqyQ,;()[]{}/|_@$", c))
            return true;
    return false;
}

box text_box(const std::string& text, const text_style& style, const text_spot& spot)
{
    const double width = text_width(text, style);
    const double left = spot.anchor == text_anchor::start    ? spot.x
                        : spot.anchor == text_anchor::middle ? spot.x - width / 2
                                                             : spot.x - width;
    return box{left, spot.baseline - style.ascent(), left + width,
               spot.baseline + (descends(text) ? style.descent() : 0.0)};
}

std::vector<text_spot> spots_around(point p, const text_style& style,
                                    const std::vector<double>& distances)
{
    std::vector<text_spot> spots;
    for (double d : distances) {
        const double above = p.y - d - style.descent(), below = p.y + d + style.ascent();
        const double level = p.y + (style.ascent() - style.descent()) / 2;
        spots.push_back({p.x + d, above, text_anchor::start});
        spots.push_back({p.x - d, above, text_anchor::end});
        spots.push_back({p.x + d, below, text_anchor::start});
        spots.push_back({p.x - d, below, text_anchor::end});
        spots.push_back({p.x + d, level, text_anchor::start});
        spots.push_back({p.x - d, level, text_anchor::end});
        spots.push_back({p.x, above, text_anchor::middle});
        spots.push_back({p.x, below, text_anchor::middle});
    }
    return spots;
}

std::vector<text_spot> spots_beside(point a, point b, side where, double gap, double step,
                                    const text_style& style)
{
    std::vector<text_spot> spots;
    if (!(step > 0.0))
        return spots;
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    for (double along = gap; along <= length; along += step) {
        if (where == side::above || where == side::below) {
            const bool rightwards = b.x >= a.x;
            const double x = rightwards ? a.x + along : a.x - along;
            const double baseline =
                where == side::above ? a.y - gap - style.descent() : a.y + gap + style.ascent();
            spots.push_back({x, baseline, rightwards ? text_anchor::start : text_anchor::end});
        } else {
            const double baseline =
                b.y >= a.y ? a.y + along + style.ascent() : a.y - along - style.descent();
            if (where == side::right)
                spots.push_back({a.x + gap, baseline, text_anchor::start});
            else
                spots.push_back({a.x - gap, baseline, text_anchor::end});
        }
    }
    // Last, flush against b's end of a horizontal line.
    if (where == side::above || where == side::below) {
        const bool rightwards = b.x >= a.x;
        const double baseline =
            where == side::above ? a.y - gap - style.descent() : a.y + gap + style.ascent();
        spots.push_back({rightwards ? b.x - gap : b.x + gap, baseline,
                         rightwards ? text_anchor::end : text_anchor::start});
    }
    return spots;
}

void page_marks::add_line(point a, point b, int owner)
{
    const box reach{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    segments_.push_back({a, b, reach, owner});
}

void page_marks::add_frame(const box& b, int owner)
{
    add_line({b.left, b.top}, {b.right, b.top}, owner);
    add_line({b.right, b.top}, {b.right, b.bottom}, owner);
    add_line({b.right, b.bottom}, {b.left, b.bottom}, owner);
    add_line({b.left, b.bottom}, {b.left, b.top}, owner);
}

void page_marks::add_circle(point centre, double radius, int owner)
{
    circles_.push_back({centre, radius, owner});
}

void page_marks::add_box(const box& b, int owner) { areas_.push_back({b, owner}); }

void page_marks::add_text(const std::string& text, const text_style& style, const text_spot& spot,
                          int owner)
{
    add_box(text_box(text, style, spot), owner);
}

int page_marks::count_crossings(const box& b, const std::vector<int>& except, int enough) const
{
    const box room = b.grown(clearance_);
    auto theirs = [&except](int owner) {
        return owner == nobody || std::find(except.begin(), except.end(), owner) == except.end();
    };
    // A page holds thousands of segments and a label tries hundreds of spots, so this loop is
    // the exhibits' hot path, and in the sanitized tests' unoptimised build every call in it
    // costs, an iterator's too (hence the plain pointers). So the cheap test comes first and is
    // written out here: a segment whose reach lies wholly beyond one of the room's sides cannot
    // meet it, which passes by nearly every segment without the clipping; the owner, a search
    // of except, is asked only of a segment that meets the room.
    int n = 0;
    const segment* const last = segments_.data() + segments_.size();
    for (const segment* s = segments_.data(); s != last; ++s) {
        if (n >= enough)
            return n;
        if (s->reach.right < room.left || s->reach.left > room.right ||
            s->reach.bottom < room.top || s->reach.top > room.bottom)
            continue;
        n += segment_meets(s->a, s->b, room) && theirs(s->owner);
    }
    for (const circle& c : circles_) {
        if (n >= enough)
            return n;
        n += outline_meets(c.centre, c.radius, room) && theirs(c.owner);
    }
    for (const area& a : areas_) {
        if (n >= enough)
            return n;
        n += a.b.overlaps(room) && theirs(a.owner);
    }
    return n;
}

std::optional<text_spot> page_marks::first_clear(const std::string& text, const text_style& style,
                                                 const std::vector<text_spot>& spots, const box& bounds,
                                                 const std::vector<int>& except) const
{
    for (const text_spot& spot : spots) {
        const box b = text_box(text, style, spot);
        if (b.within(bounds) && clear(b, except))
            return spot;
    }
    return std::nullopt;
}

std::optional<text_spot> page_marks::least_crossed(const std::string& text, const text_style& style,
                                                   const std::vector<text_spot>& spots,
                                                   const box& bounds,
                                                   const std::vector<int>& except) const
{
    std::optional<text_spot> best;
    int fewest = 0;
    for (const text_spot& spot : spots) {
        const box b = text_box(text, style, spot);
        if (!b.within(bounds))
            continue;
        const int n = crossings(b, except);
        if (!best || n < fewest)
            best = spot, fewest = n;
    }
    return best;
}

} // namespace plot
