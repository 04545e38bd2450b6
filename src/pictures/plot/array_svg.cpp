// The array's exhibit. Coordinates are SVG user units, y downward. The page holds the pattern's
// polar chart on the left (class "ring" for its rings, each labelled with its field, and the
// bearings every 10 degrees clockwise from true north at the top), the figures and the enlarged
// chart of the small fields on the right above the sketch of the towers, and the towers' (and
// augmentations') table across the foot, a proof's figures, verdict and radials' panels under it,
// and the exhibit line. The pattern is sampled every
// quarter degree. Every line differs from the others by its dash pattern as well as its colour,
// so a black-and-white print still reads.
#include "plot/array_svg.h"
#include "plot/label_placement.h"
#include "plot/palette.h"
#include "plot/radial_panel.h"
#include "plot/svg_writer.h"

#include "array/angles.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace plot {
namespace {

constexpr double page_width = 1000;
constexpr double chart_cx = 350, chart_cy = 420, chart_radius = 280;
constexpr double side_left = 690, side_right = 980;
constexpr double small_cx = 835, small_cy = 420, small_radius = 112;
constexpr double sketch_top = 580, sketch_height = 190;
constexpr double table_top = 800, table_row = 18;
constexpr double samples_per_degree = 4;
// Fields under this share of the maximum are drawn again on the enlarged scale.
constexpr double small_field_share = 0.1;

const char* const sector_colour = palette::augmentation;
const char* const grid_colour = palette::grid;
const std::string pattern_style = svg::format("stroke=\"%s\" stroke-width=\"1.8\"", palette::station);
const std::string theoretical_style =
    svg::format("stroke=\"%s\" stroke-width=\"1\" stroke-dasharray=\"2 3\"", palette::quiet_text);
const char* const measured_colour = palette::ink;
const std::string unaugmented_style =
    svg::format("stroke=\"%s\" stroke-width=\"1.3\" stroke-dasharray=\"7 4\"", palette::station);

using svg::format;
using writer = svg::writer;
using points = std::vector<std::pair<double, double>>;

// What a page draws, whichever pattern it is of.
struct page {
    const array::standard_pattern& standard;
    const array::augmented_pattern* augmented; // null for the standard pattern
    double elevation_deg;
    const exhibit& about;
    const pattern_station& station;
    const proof_exhibit* proof = nullptr; // a proof's radials and verdict, or null
    const std::vector<measured_field>* measured() const { return proof ? &proof->measured : nullptr; }
};

// The pattern's fields every quarter degree round the circle, 0 to 360 inclusive.
struct sampled {
    std::vector<double> azimuths, field, theoretical;
    double largest = 0.0;
};

template <typename Cut>
sampled sample(const Cut& cut, const array::theoretical_cut& theoretical)
{
    sampled s;
    const int n = int(360 * samples_per_degree);
    for (int i = 0; i <= n; ++i) {
        const double az = i / samples_per_degree;
        s.azimuths.push_back(az);
        s.field.push_back(cut.field(az));
        s.theoretical.push_back(theoretical.field(az));
        s.largest = std::max(s.largest, s.field.back());
    }
    return s;
}

// A polar chart: its centre, its radius and the field at its rim.
struct polar {
    double cx, cy, radius, outer;
    std::pair<double, double> at(double bearing_deg, double field) const
    {
        const double t = bearing_deg * M_PI / 180.0, r = field / outer * radius;
        return {cx + r * std::sin(t), cy - r * std::cos(t)};
    }
};

std::string degrees_text(double deg) { return format("%g\xC2\xB0", deg); }

std::string field_text(double v) { return format("%.2f", v); }

// The bearings' names outside the rim, every 10 degrees (every 90 on the enlarged chart).
struct bearing_name {
    std::string text;
    text_spot spot;
};
std::vector<bearing_name> bearing_names(const polar& p, int every, double out)
{
    std::vector<bearing_name> names;
    for (int b = 0; b < 360; b += every) {
        const auto [lx, ly] = p.at(b, p.outer * out);
        names.push_back({degrees_text(b), text_spot{lx, ly + 4, text_anchor::middle}});
    }
    return names;
}

// The rings' values: along the bearing where the pattern is least (between the labelled
// bearings) where every value there is clear of the marks (the curves, the radials and their
// names, the bearings' names); else along the nearest bearing between the labelled ones where
// they all are; else each at the nearest where it is, or where the fewest marks cross it. Rings
// closer than two lines of text are labelled every other one; the rim's value is said beside
// the chart, where the bearings leave it no room.
std::vector<std::pair<std::string, text_spot>> place_ring_values(const polar& p, const polar_scale& scale,
                                                                 const sampled& s, page_marks marks,
                                                                 int font_size)
{
    double label_bearing = 5.0, least = HUGE_VAL;
    for (int b = 5; b < 360; b += 10) {
        const double v = s.field[std::size_t(b * samples_per_degree)];
        if (v < least)
            least = v, label_bearing = b;
    }
    std::vector<double> bearings;
    for (int b = 5; b < 360; b += 10)
        bearings.push_back(b);
    std::stable_sort(bearings.begin(), bearings.end(), [label_bearing](double a, double b) {
        return std::fabs(array::bearing_difference_deg(a, label_bearing)) <
               std::fabs(array::bearing_difference_deg(b, label_bearing));
    });
    const double ring_spacing = scale.step / scale.outer * p.radius;
    const int every = ring_spacing < 2.2 * font_size ? 2 : 1;
    std::vector<double> rings;
    int count = 0;
    for (double ring = scale.step; ring < scale.outer * (1 - 1e-9); ring += scale.step)
        if (++count % every == 0)
            rings.push_back(ring);
    const text_style style{double(font_size)};
    const box anywhere{p.cx - 2 * p.radius, p.cy - 2 * p.radius, p.cx + 2 * p.radius, p.cy + 2 * p.radius};
    auto spot_at = [&p](double bearing, double ring) {
        const auto [lx, ly] = p.at(bearing, ring);
        return text_spot{lx, ly + 4, text_anchor::middle};
    };
    std::vector<std::pair<std::string, text_spot>> values;
    for (double b : bearings) {
        page_marks with_values = marks;
        values.clear();
        for (double ring : rings) {
            const std::string value = format("%g", ring);
            if (!with_values.first_clear(value, style, {spot_at(b, ring)}, anywhere))
                break;
            with_values.add_text(value, style, spot_at(b, ring));
            values.emplace_back(value, spot_at(b, ring));
        }
        if (values.size() == rings.size())
            return values;
    }
    values.clear();
    for (double ring : rings) {
        const std::string value = format("%g", ring);
        std::vector<text_spot> spots;
        for (double b : bearings)
            spots.push_back(spot_at(b, ring));
        std::optional<text_spot> spot = marks.first_clear(value, style, spots, anywhere);
        if (!spot)
            spot = marks.least_crossed(value, style, spots, anywhere);
        if (!spot)
            continue;
        marks.add_text(value, style, *spot);
        values.emplace_back(value, *spot);
    }
    return values;
}

// The rings with their values, the spokes, and the bearings' names outside the rim when
// `bearings` is set.
void draw_frame(writer& w, const polar& p, const polar_scale& scale,
                const std::vector<std::pair<std::string, text_spot>>& ring_values, bool bearings,
                int font_size)
{
    for (double ring = scale.step; ring <= scale.outer * (1 + 1e-9); ring += scale.step)
        w.circle(p.cx, p.cy, ring / scale.outer * p.radius,
                 format("class=\"ring\" fill=\"none\" stroke=\"%s\" stroke-width=\"0.6\"", grid_colour));
    w.circle(p.cx, p.cy, p.radius, "class=\"rim\" fill=\"none\" " + palette::paint("stroke", palette::ink) + " stroke-width=\"1\"");
    const std::vector<bearing_name> names = bearing_names(p, 10, 1.06);
    for (int b = 0; b < 360; b += 10) {
        const auto [x, y] = p.at(b, scale.outer);
        w.line(p.cx, p.cy, x, y,
               format("stroke=\"%s\" stroke-width=\"%s\"", grid_colour, b % 30 == 0 ? "0.9" : "0.4"));
        if (!bearings)
            continue;
        const bearing_name& n = names[std::size_t(b / 10)];
        w.text(n.spot.x, n.spot.baseline, n.text,
               format("class=\"bearing\" text-anchor=\"middle\" font-size=\"%d\" fill=\"%s\"",
                      font_size, palette::axis_text));
    }
    for (const auto& [value, spot] : ring_values)
        w.text(spot.x, spot.baseline, value,
               format("class=\"ring-label\" text-anchor=\"middle\" font-size=\"%d\" fill=\"%s\" "
                      "stroke=\"%s\" stroke-width=\"3\" paint-order=\"stroke\"",
                      font_size, palette::quiet_text, palette::paper));
}

points outline(const polar& p, const sampled& s, const std::vector<double>& fields)
{
    points pts;
    for (std::size_t i = 0; i < s.azimuths.size(); ++i)
        pts.push_back(p.at(s.azimuths[i], fields[i]));
    return pts;
}

// A clockwise arc of the circle of radius r about the chart's centre, from one bearing to another.
std::string arc_path(const polar& p, double r, double from_deg, double to_deg)
{
    const double span = to_deg - from_deg;
    const double a = from_deg * M_PI / 180.0, b = to_deg * M_PI / 180.0;
    return format("M %.2f %.2f A %.2f %.2f 0 %d 1 %.2f %.2f", p.cx + r * std::sin(a),
                  p.cy - r * std::cos(a), r, r, span > 180.0 ? 1 : 0, p.cx + r * std::sin(b),
                  p.cy - r * std::cos(b));
}

// The standard pattern inside each augmented sector, the broken line drawn there.
std::vector<points> unaugmented_lines(const polar& p, const array::augmented_pattern& aug,
                                      const array::standard_cut& standard)
{
    std::vector<points> lines;
    for (const array::applied_augmentation& applied : aug.augmentations()) {
        const array::augmentation& a = applied.given;
        const double from = a.azimuth_deg - a.span_deg / 2;
        points inside;
        const int n = std::max(2, int(std::ceil(a.span_deg * samples_per_degree)));
        for (int k = 0; k <= n; ++k) {
            const double az = from + a.span_deg * k / n;
            inside.push_back(p.at(az, standard.field(az)));
        }
        lines.push_back(inside);
    }
    return lines;
}

// The augmented sectors, named A1, A2, ... in the order applied: each a band along the inside of
// the rim between its limits, which are ticks across the band, its central azimuth a longer tick;
// overlapping sectors take bands further in. Inside each the standard pattern as a broken line.
void draw_sectors(writer& w, const polar& p, const array::augmented_pattern& aug,
                  const array::standard_cut& standard)
{
    constexpr double band = 7.0;
    w.raw("<g id=\"augmented-sectors\">\n");
    const auto& applied = aug.augmentations();
    const std::vector<points> inside = unaugmented_lines(p, aug, standard);
    std::vector<int> level(applied.size(), 0);
    for (std::size_t i = 0; i < applied.size(); ++i) {
        const array::augmentation& a = applied[i].given;
        for (std::size_t j = 0; j < i; ++j) {
            const array::augmentation& b = applied[j].given;
            const double apart = std::fabs(array::bearing_difference_deg(a.azimuth_deg, b.azimuth_deg));
            if (apart < (a.span_deg + b.span_deg) / 2 && level[j] >= level[i])
                level[i] = level[j] + 1;
        }
    }
    for (std::size_t i = 0; i < applied.size(); ++i) {
        const array::augmentation& a = applied[i].given;
        const double from = a.azimuth_deg - a.span_deg / 2, to = a.azimuth_deg + a.span_deg / 2;
        const double r = p.radius - band * (level[i] + 0.5);
        const double rim = p.outer / p.radius; // field per user unit
        w.raw(format("<path class=\"sector\" d=\"%s\" fill=\"none\" stroke=\"%s\" stroke-width=\"3\" "
                     "stroke-opacity=\"0.8\"/>\n",
                     arc_path(p, r, from, to).c_str(), sector_colour));
        for (double limit : {from, to}) {
            const auto [x1, y1] = p.at(limit, (r - band) * rim);
            const auto [x2, y2] = p.at(limit, (r + band / 2) * rim);
            w.line(x1, y1, x2, y2,
                   format("class=\"sector-limit\" stroke=\"%s\" stroke-width=\"1.2\"", sector_colour));
        }
        const auto [x1, y1] = p.at(a.azimuth_deg, (r - 3 * band) * rim);
        const auto [x2, y2] = p.at(a.azimuth_deg, p.outer);
        w.line(x1, y1, x2, y2,
               format("class=\"sector-centre\" stroke=\"%s\" stroke-width=\"2\"", sector_colour));
        const auto [lx, ly] = p.at(a.azimuth_deg, (r - 5 * band) * rim);
        w.text(lx, ly + 4, format("A%d", int(i + 1)),
               format("text-anchor=\"middle\" font-weight=\"bold\" fill=\"%s\" stroke=\"%s\" "
                      "stroke-width=\"3\" paint-order=\"stroke\"",
                      sector_colour, palette::paper));
        w.polyline(inside[i], std::string("class=\"unaugmented\" ") + unaugmented_style);
    }
    w.raw("</g>\n");
}

// The figures the rule asks on the sheet, names left and values right, from `top`.
double draw_figures(writer& w, const page& pg, const array::standard_cut& standard, double top)
{
    const array::theoretical_pattern& th = pg.standard.theoretical();
    std::vector<std::pair<std::string, std::string>> rows;
    if (pg.augmented)
        rows.emplace_back("Modified standard RMS",
                          field_text(pg.augmented->at_elevation(pg.elevation_deg).rms()) + " mV/m");
    rows.emplace_back("Standard RMS", field_text(standard.rms()) + " mV/m");
    rows.emplace_back("Theoretical RMS", field_text(standard.theoretical().rms()) + " mV/m");
    rows.emplace_back("RSS of the towers' fields", field_text(th.e_rss()) + " mV/m");
    rows.emplace_back(pg.standard.q_given() ? "Q, as given" : "Q", field_text(standard.q()) + " mV/m");
    rows.emplace_back("Multiplying constant k", format("%.3f", th.k()));
    rows.emplace_back("Nominal power", format("%g kW", pg.standard.nominal_power_kw()));
    w.raw("<g id=\"figures\">\n");
    w.text(side_left, top,
           pg.elevation_deg == 0.0 ? std::string("In the horizontal plane, at 1 km")
                                   : "At " + degrees_text(pg.elevation_deg) + " elevation, at 1 km",
           "font-weight=\"bold\"");
    double y = top + 20;
    for (const auto& [name, value] : rows) {
        w.text(side_left, y, name, "class=\"figure-name\"");
        w.text(side_right, y, value, "class=\"figure-value\" text-anchor=\"end\"");
        y += 18;
    }
    w.raw("</g>\n");
    return y;
}

// A radial's measured field as a chart draws it: at its bearing, at the rim where it lies
// beyond.
std::pair<double, double> measured_point(const polar& p, const measured_field& m)
{
    return p.at(m.bearing_deg, std::min(m.field_1km, p.outer));
}

// Where each radial's name goes, for the radials under `below`: beyond its point, else beside
// it, clear of the marks (the curves, the bearings' names, the other radials' points and
// names), else where the fewest cross it. The points and names become marks.
std::vector<std::optional<text_spot>> place_radial_names(page_marks& marks, const polar& p,
                                                         const std::vector<measured_field>& measured,
                                                         double below, int font_size)
{
    const text_style style{double(font_size)};
    for (const measured_field& m : measured)
        if (m.field_1km < below) {
            const auto [x, y] = measured_point(p, m);
            marks.add_box(box{x - 4.7, y - 4.7, x + 4.7, y + 4.7});
        }
    const box anywhere{p.cx - 2 * p.radius, p.cy - 2 * p.radius, p.cx + 2 * p.radius, p.cy + 2 * p.radius};
    std::vector<std::optional<text_spot>> spots;
    for (const measured_field& m : measured) {
        if (!(m.field_1km < below)) {
            spots.emplace_back();
            continue;
        }
        const double r = std::min(m.field_1km, p.outer);
        const auto [lx, ly] = p.at(m.bearing_deg, r + p.outer * 0.07);
        const auto [x, y] = measured_point(p, m);
        std::vector<text_spot> candidates{text_spot{lx, ly + 4, text_anchor::middle}};
        for (const text_spot& t : spots_around(point{x, y}, style, {7, 12, 18}))
            candidates.push_back(t);
        std::optional<text_spot> spot = marks.first_clear(m.label, style, candidates, anywhere);
        if (!spot)
            spot = marks.least_crossed(m.label, style, candidates, anywhere);
        if (spot)
            marks.add_text(m.label, style, *spot);
        spots.push_back(spot);
    }
    return spots;
}

// The radials' measured fields at their bearings under `below`, each marked with its name
// where place_radial_names put it; a field beyond the rim is drawn at the rim.
void draw_measured(writer& w, const polar& p, const std::vector<measured_field>& measured,
                   const std::vector<std::optional<text_spot>>& names, const char* id, double below,
                   int font_size)
{
    w.raw(format("<g id=\"%s\">\n", id));
    for (std::size_t i = 0; i < measured.size(); ++i) {
        const measured_field& m = measured[i];
        if (!(m.field_1km < below))
            continue;
        const auto [x, y] = measured_point(p, m);
        w.circle(x, y, 4,
                 format("class=\"%s\" fill=\"%s\" stroke=\"%s\" stroke-width=\"1.4\"",
                        m.within_pattern ? "within" : "beyond",
                        m.within_pattern ? measured_colour : palette::paper, measured_colour));
        if (!names[i])
            continue;
        w.text(names[i]->x, names[i]->baseline, m.label,
               format("class=\"radial\" text-anchor=\"%s\" font-size=\"%d\" stroke=\"%s\" "
                      "stroke-width=\"3\" paint-order=\"stroke\"",
                      anchor_name(names[i]->anchor), font_size, palette::paper));
    }
    w.raw("</g>\n");
}

// The marks of a chart's curves, for its labels to keep clear of: the pattern, the theoretical
// pattern, and the standard pattern inside the augmented sectors.
page_marks curve_marks(const polar& p, const sampled& s, const std::vector<points>& unaugmented)
{
    page_marks marks(2);
    marks.add_polyline(outline(p, s, s.theoretical));
    marks.add_polyline(outline(p, s, s.field));
    for (const points& line : unaugmented)
        marks.add_polyline(line);
    return marks;
}

// The fields under a tenth of the maximum, on a scale that shows them.
void draw_small_fields(writer& w, const sampled& s, double title_y,
                       const std::vector<measured_field>* measured)
{
    const double threshold = small_field_share * s.largest;
    const double least = *std::min_element(s.field.begin(), s.field.end());
    w.raw("<g id=\"enlarged\">\n");
    w.text(side_left, title_y, "Fields under 10% of the maximum", "font-weight=\"bold\"");
    if (!(least < threshold)) {
        w.text(side_left, title_y + 18, format("none: the pattern stays above %.2f mV/m", threshold),
               "font-size=\"11\"");
        w.raw("</g>\n");
        return;
    }
    const polar_scale scale = polar_scale_for(threshold);
    const polar p{small_cx, small_cy, small_radius, scale.outer};
    w.text(side_left, title_y + 18,
           format("under %.2f mV/m, enlarged: %g mV/m at the rim", threshold, scale.outer),
           "font-size=\"11\"");
    // The values and the weak radials' names keep clear of the curves, the bearings' names and
    // each other.
    page_marks marks = curve_marks(p, s, {});
    const std::vector<bearing_name> names = bearing_names(p, 90, 1.12);
    for (const bearing_name& n : names)
        marks.add_text(n.text, text_style{9}, n.spot);
    const std::vector<std::optional<text_spot>> radial_names =
        measured ? place_radial_names(marks, p, *measured, scale.outer, 9)
                 : std::vector<std::optional<text_spot>>();
    draw_frame(w, p, scale, place_ring_values(p, scale, s, marks, 9), false, 9);
    w.raw(format(
        "<clipPath id=\"enlarged-clip\"><circle cx=\"%.1f\" cy=\"%.1f\" r=\"%.1f\"/></clipPath>\n", p.cx,
        p.cy, p.radius));
    w.raw("<g clip-path=\"url(#enlarged-clip)\">\n");
    w.polyline(outline(p, s, s.theoretical), std::string("class=\"theoretical\" ") + theoretical_style);
    w.polyline(outline(p, s, s.field), std::string("class=\"pattern\" ") + pattern_style);
    w.raw("</g>\n");
    // The weak radials, which crowd the centre of the main chart, again on the enlarged scale.
    if (measured)
        draw_measured(w, p, *measured, radial_names, "measured-enlarged", scale.outer, 9);
    for (const bearing_name& n : names)
        w.text(n.spot.x, n.spot.baseline, n.text,
               "text-anchor=\"middle\" font-size=\"9\" " + palette::paint("fill", palette::axis_text));
    w.raw("</g>\n");
}

// A tower's heights as the rule names them.
std::string heights_text(const array::element& e)
{
    switch (e.kind) {
    case array::element_kind::typical: return format("G %g", e.height_deg);
    case array::element_kind::top_loaded: return format("A %g, B %g", e.height_deg, e.top_loading_deg);
    case array::element_kind::sectionalized:
        return format("A %g, B %g, C %g, D %g", e.height_deg, e.top_loading_deg, e.upper_height_deg,
                      e.upper_top_loading_deg);
    }
    return "";
}

std::string tower_label(const std::vector<array::tower>& towers, std::size_t i)
{
    return towers[i].label.empty() ? std::to_string(i + 1) : towers[i].label;
}

// The largest of 1, 2, 2.5 or 5 times a power of ten that is at most x (> 0).
double round_length_up_to(double x)
{
    const double decade = std::pow(10.0, std::floor(std::log10(x)));
    double best = decade;
    for (double m : {2.0, 2.5, 5.0})
        if (m * decade <= x)
            best = m * decade;
    return best;
}

// The towers where they stand, north up, with the reference point, a north arrow and a scale bar
// in electrical degrees.
void draw_sketch(writer& w, const std::vector<array::tower>& towers)
{
    const double left = side_left, top = sketch_top, width = side_right - side_left;
    w.raw("<g id=\"tower-layout\">\n");
    w.text(left, top - 8, "Towers' layout (electrical degrees)", "font-weight=\"bold\"");
    w.raw(format(
        "<rect x=\"%.1f\" y=\"%.1f\" width=\"%.1f\" height=\"%.1f\" fill=\"none\" stroke=\"%s\" "
        "stroke-width=\"0.8\"/>\n",
        left, top, width, sketch_height, palette::sketch_frame));
    double min_e = 0, max_e = 0, min_n = 0, max_n = 0; // the reference point included
    std::vector<std::pair<double, double>> at;
    for (const array::tower& t : towers) {
        const double b = t.orientation_deg * M_PI / 180.0;
        at.emplace_back(t.spacing_deg * std::sin(b), t.spacing_deg * std::cos(b));
        min_e = std::min(min_e, at.back().first), max_e = std::max(max_e, at.back().first);
        min_n = std::min(min_n, at.back().second), max_n = std::max(max_n, at.back().second);
    }
    const double margin = 34;
    const double span = std::max({max_e - min_e, max_n - min_n, 1e-9});
    const double scale = std::min((width - 2 * margin) / std::max(max_e - min_e, span * 0.25),
                                  (sketch_height - 2 * margin) / std::max(max_n - min_n, span * 0.25));
    const double cx = left + width / 2 - scale * (min_e + max_e) / 2;
    const double cy = top + sketch_height / 2 + scale * (min_n + max_n) / 2;
    // The reference point.
    w.line(cx - 5, cy, cx + 5, cy, palette::paint("stroke", palette::ink) + " stroke-width=\"0.8\"");
    w.line(cx, cy - 5, cx, cy + 5, palette::paint("stroke", palette::ink) + " stroke-width=\"0.8\"");
    for (std::size_t i = 0; i < towers.size(); ++i) {
        const double x = cx + scale * at[i].first, y = cy - scale * at[i].second;
        w.circle(x, y, 4.5, "class=\"tower\" " + palette::paint("fill", palette::ink));
        w.text(x + 7, y - 6, tower_label(towers, i), "font-size=\"11\"");
    }
    // North arrow, top left.
    const double nx = left + 16, ny = top + 14;
    w.line(nx, ny + 26, nx, ny, palette::paint("stroke", palette::ink) + " stroke-width=\"1.2\"");
    w.raw(format("<polygon points=\"%.1f,%.1f %.1f,%.1f %.1f,%.1f\" fill=\"%s\"/>\n", nx, ny - 4,
                 nx - 4, ny + 5, nx + 4, ny + 5, palette::ink));
    w.text(nx + 8, ny + 10, "N", "font-size=\"11\" font-weight=\"bold\"");
    // Scale bar, bottom left: the roundest length up to a third of the layout's extent.
    if (span > 1e-9) {
        const double bar = round_length_up_to(span / 3);
        const double bx = left + 12, by = top + sketch_height - 12;
        w.line(bx, by, bx + bar * scale, by,
               "class=\"scale-bar\" " + palette::paint("stroke", palette::ink) + " stroke-width=\"1.5\"");
        w.text(bx + bar * scale + 6, by + 4, degrees_text(bar), "font-size=\"11\"");
    }
    w.raw("</g>\n");
}

// The towers' parameters, one a row, and the augmentations after them; returns the y below.
double draw_tables(writer& w, const page& pg, double top)
{
    const std::vector<array::tower>& towers = pg.standard.theoretical().towers();
    const double columns[] = {40, 130, 240, 340, 450, 570};
    const char* const heads[] = {"Tower",   "Field ratio", "Phase",
                                 "Spacing", "Orientation", "Heights (degrees)"};
    w.raw("<g id=\"towers\">\n");
    for (int c = 0; c < 6; ++c)
        w.text(columns[c], top, heads[c], "font-weight=\"bold\"");
    double y = top + table_row;
    for (std::size_t i = 0; i < towers.size(); ++i, y += table_row) {
        const array::tower& t = towers[i];
        const std::string cells[] = {tower_label(towers, i),          format("%g", t.field_ratio),
                                     degrees_text(t.phase_deg),       degrees_text(t.spacing_deg),
                                     degrees_text(t.orientation_deg), heights_text(t.el)};
        for (int c = 0; c < 6; ++c)
            w.text(columns[c], y, cells[c], "class=\"tower-cell\"");
    }
    w.raw("</g>\n");
    if (!pg.augmented)
        return y;
    y += 8;
    w.raw("<g id=\"augmentations\">\n");
    w.text(columns[0], y,
           "Augmentations, 47 CFR 73.152, applied in this order:", "font-weight=\"bold\"");
    y += table_row;
    const auto& applied = pg.augmented->augmentations();
    for (std::size_t i = 0; i < applied.size(); ++i, y += table_row) {
        const array::augmentation& a = applied[i].given;
        w.text(columns[0], y,
               format("A%d: central azimuth %s, span %s (%s to %s), %g mV/m in the horizontal plane; "
                      "A = %.1f (mV/m)\xC2\xB2",
                      int(i + 1), degrees_text(a.azimuth_deg).c_str(), degrees_text(a.span_deg).c_str(),
                      degrees_text(std::fmod(a.azimuth_deg - a.span_deg / 2 + 720.0, 360.0)).c_str(),
                      degrees_text(std::fmod(a.azimuth_deg + a.span_deg / 2 + 720.0, 360.0)).c_str(),
                      a.field_mv_m, applied[i].a),
               "class=\"augmentation\"");
    }
    w.raw("</g>\n");
    return y;
}

void draw_legend(writer& w, bool augmented, double top, bool measured)
{
    w.raw("<g id=\"legend\">\n");
    auto entry = [&](double x, double y, const std::string& style, const std::string& name) {
        w.line(x, y - 4, x + 34, y - 4, style);
        w.text(x + 42, y, name);
    };
    entry(40, top, pattern_style, augmented ? "modified standard pattern" : "standard pattern");
    entry(40, top + 18, theoretical_style, "theoretical pattern");
    if (measured) {
        w.circle(57, top + 32, 4, format("fill=\"%s\"", measured_colour));
        w.text(82, top + 36, "measured field at 1 km, within the pattern (hollow: beyond it)");
    }
    if (augmented) {
        entry(330, top, unaugmented_style, "standard pattern inside an augmented sector");
        entry(330, top + 18,
              format("stroke=\"%s\" stroke-width=\"3\" stroke-opacity=\"0.8\"", sector_colour),
              "augmented sector, its centre marked");
    }
    w.raw("</g>\n");
}

// The frequency and the class, as the line under the title names them: "1.000 MHz, class B/D. ",
// or nothing where the run gives neither.
std::string station_text(const pattern_station& st)
{
    std::string text;
    if (st.freq_mhz)
        text = format("%.3f MHz", *st.freq_mhz);
    if (st.station_class)
        text += (text.empty() ? "Class " : ", class ") + std::string(antenna::facts_of(*st.station_class).name);
    return text.empty() ? text : text + ". ";
}

constexpr int proof_panels_per_row = 3;
constexpr double proof_lines = 6; // the title, four lines of figures and the verdict
constexpr double proof_legend_lines = 4;

// The height the proof's figures, legend and panels take under the tables.
double proof_height(const proof_exhibit& proof)
{
    const std::size_t n = proof.result->radials.size();
    const double rows = double((n + proof_panels_per_row - 1) / proof_panels_per_row);
    return 30 + table_row * (proof_lines + proof_legend_lines + 1) + rows * radial_panel_height;
}

// The proof's figures and verdict from `top`, then the radials' panels; returns the y below.
double draw_proof(writer& w, const proof_exhibit& e, const pattern_station& st, double top)
{
    const coverage::proof& p = *e.proof;
    w.raw("<g id=\"proof\">\n");
    double y = top + 24;
    w.text(40, y, "Proof of performance, 47 CFR 73.151", "font-weight=\"bold\"");
    w.text(40, y += table_row, format("Measured RMS %.2f mV/m, the pattern's %.2f mV/m", p.rms_measured, p.rms_pattern),
           "id=\"proof-rms\"");
    std::string least = format("Least RMS %.2f mV/m: %.0f%% of the pattern's", p.least_rms,
                               coverage::least_rms_share * 100.0);
    if (e.class_minimum_mv_m > 0.0 && st.station_class)
        least += format(" or the class %s minimum for the power (%.2f mV/m), whichever is higher",
                        antenna::facts_of(*st.station_class).name, e.class_minimum_mv_m);
    w.text(40, y += table_row, least, "id=\"proof-least\"");
    w.text(40, y += table_row,
           std::string("The 85% test, 73.151(a): ") +
               (p.rms_ok ? "met" : format("not met, %.2f mV/m short", p.least_rms - p.rms_measured)),
           "id=\"proof-rms-test\"");
    std::string beyond;
    int within = 0;
    for (std::size_t i = 0; i < p.radials.size(); ++i) {
        if (p.radials[i].within_pattern)
            ++within;
        else
            beyond += (beyond.empty() ? "" : ", ") + e.measured[i].label +
                      format(" (%.1f dB)", p.radials[i].margin_db);
    }
    const bool all_within = within == int(p.radials.size());
    w.text(40, y += table_row,
           format("Radials within the pattern: %d of %d", within, int(p.radials.size())) +
               (beyond.empty() ? "" : "; beyond it: " + beyond),
           "id=\"proof-radials\"");
    std::string why;
    if (!p.rms_ok)
        why = "the measured RMS falls short";
    if (!all_within)
        why += (why.empty() ? "" : " and ") + std::string("a radial lies beyond the pattern");
    w.text(40, y += table_row,
           std::string("Verdict: ") + (e.proved ? "proved, the measured pattern within the authorised one"
                                                : "not proved: " + why),
           "id=\"proof-verdict\" font-weight=\"bold\"");
    y += table_row;
    draw_radial_legend(w, 40, y += table_row, e.site);
    y += table_row * proof_legend_lines;
    const auto& radials = e.result->radials;
    for (std::size_t i = 0; i < radials.size(); ++i)
        draw_radial_panel(w, int(i), (*e.radials)[i], radials[i], e.site,
                          20 + radial_panel_width * double(i % proof_panels_per_row),
                          y + radial_panel_height * double(i / proof_panels_per_row));
    w.raw("</g>\n");
    const std::size_t rows = (radials.size() + proof_panels_per_row - 1) / proof_panels_per_row;
    return y + radial_panel_height * double(rows);
}

bool write_page(std::ostream& out, const page& pg)
{
    const array::standard_cut standard = pg.standard.at_elevation(pg.elevation_deg);
    std::optional<array::augmented_cut> augmented;
    if (pg.augmented)
        augmented = pg.augmented->at_elevation(pg.elevation_deg);
    const sampled s = augmented ? sample(*augmented, standard.theoretical())
                                : sample(standard, standard.theoretical());

    const std::size_t rows = pg.standard.theoretical().towers().size() +
                             (pg.augmented ? pg.augmented->augmentations().size() + 2 : 0);
    // The measured fields' legend line takes a row above the table.
    const double table_y = table_top + (pg.proof ? table_row : 0.0);
    const double page_height =
        table_y + table_row * double(rows + 1) + 50 + (pg.proof ? proof_height(*pg.proof) : 0.0);
    writer w(out, 2);
    const std::string name = pg.augmented ? "Modified Standard Pattern" : "Standard Pattern";
    const std::string title = pg.elevation_deg == 0.0
                                  ? (pg.augmented ? name : "Standard Horizontal Plane Pattern")
                                  : name + ", " + degrees_text(pg.elevation_deg) + " Elevation";
    const std::string made = exhibit_line(pg.about);
    const std::string rule = pg.augmented ? "47 CFR 73.150 and 73.152" : "47 CFR 73.150";
    const std::string summary =
        format("RMS %s mV/m (standard), %s mV/m (theoretical), RSS %s mV/m; ",
               field_text(standard.rms()).c_str(), field_text(standard.theoretical().rms()).c_str(),
               field_text(pg.standard.theoretical().e_rss()).c_str());
    const std::string station = station_text(pg.station);
    w.begin(page_width, page_height, 13, title,
            station + summary + rule + (made.empty() ? "" : ". " + made));
    w.text(page_width / 2, 56,
           station + "Inverse-distance fields at 1 km in mV/m, degrees true, north up; " + rule,
           "text-anchor=\"middle\" " + palette::paint("fill", palette::axis_text));

    const polar_scale scale = polar_scale_for(s.largest);
    const polar p{chart_cx, chart_cy, chart_radius, scale.outer};
    // The rings' values and the radials' names keep clear of the curves, the bearings' names and
    // each other.
    page_marks marks =
        curve_marks(p, s, augmented ? unaugmented_lines(p, *pg.augmented, standard) : std::vector<points>());
    marks.add_circle(point{p.cx, p.cy}, p.radius);
    for (const bearing_name& n : bearing_names(p, 10, 1.06))
        marks.add_text(n.text, text_style{10}, n.spot);
    const std::vector<std::optional<text_spot>> radial_names =
        pg.proof ? place_radial_names(marks, p, pg.proof->measured, HUGE_VAL, 10)
                 : std::vector<std::optional<text_spot>>();
    w.raw("<g id=\"polar-pattern\">\n");
    draw_frame(w, p, scale, place_ring_values(p, scale, s, marks, 10), true, 10);
    w.text(chart_cx, chart_cy - chart_radius - 30, "True North",
           "text-anchor=\"middle\" font-weight=\"bold\"");
    if (pg.augmented)
        draw_sectors(w, p, *pg.augmented, standard);
    w.polyline(outline(p, s, s.theoretical), std::string("id=\"theoretical\" ") + theoretical_style);
    w.polyline(outline(p, s, s.field), std::string("id=\"pattern\" ") + pattern_style);
    w.text(40, 96, format("Rings every %g mV/m", scale.step), "font-size=\"11\" " + palette::paint("fill", palette::axis_text));
    w.text(40, 110, format("%g mV/m at the rim", scale.outer), "font-size=\"11\" " + palette::paint("fill", palette::axis_text));
    w.raw("</g>\n");
    if (pg.proof)
        draw_measured(w, p, pg.proof->measured, radial_names, "measured", HUGE_VAL, 10);
    draw_legend(w, pg.augmented != nullptr, chart_cy + chart_radius + 52, pg.proof != nullptr);

    draw_figures(w, pg, standard, 90);
    draw_small_fields(w, s, 262, pg.measured());
    draw_sketch(w, pg.standard.theoretical().towers());
    const double tables_end = draw_tables(w, pg, table_y);
    if (pg.proof)
        draw_proof(w, *pg.proof, pg.station, tables_end);
    if (!made.empty())
        w.text(40, page_height - 14, made, "id=\"exhibit\" " + palette::paint("fill", palette::quiet_text));
    w.end();
    out.flush();
    return static_cast<bool>(out);
}

} // namespace

polar_scale polar_scale_for(double largest)
{
    if (!(largest > 0.0) || !std::isfinite(largest))
        largest = 1.0;
    polar_scale best{0.0, HUGE_VAL};
    const int decade = int(std::floor(std::log10(largest)));
    for (int n = decade - 2; n <= decade + 1; ++n)
        for (double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * std::pow(10.0, n);
            const double rings = std::ceil(largest / step * (1 - 1e-12));
            if (rings < 4 || rings > 10)
                continue;
            const double outer = rings * step;
            if (outer < best.outer * (1 - 1e-12) ||
                (outer <= best.outer * (1 + 1e-12) && step > best.step))
                best = {step, outer};
        }
    return best;
}

bool write_array_svg(std::ostream& out, const array::standard_pattern& pattern, double elevation_deg,
                     const exhibit& about, const pattern_station& station)
{
    return write_page(out, page{pattern, nullptr, elevation_deg, about, station});
}

bool write_array_svg(std::ostream& out, const array::augmented_pattern& pattern, double elevation_deg,
                     const exhibit& about, const pattern_station& station)
{
    return write_page(out, page{pattern.standard(), &pattern, elevation_deg, about, station});
}

bool write_array_svg(std::ostream& out, const array::standard_pattern& pattern,
                     const proof_exhibit& proof, const exhibit& about, const pattern_station& station)
{
    return write_page(out, page{pattern, nullptr, 0.0, about, station, &proof});
}

bool write_array_svg(std::ostream& out, const array::augmented_pattern& pattern,
                     const proof_exhibit& proof, const exhibit& about, const pattern_station& station)
{
    return write_page(out, page{pattern.standard(), &pattern, 0.0, about, station, &proof});
}

} // namespace plot
