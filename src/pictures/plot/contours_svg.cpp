// The contours' exhibit. Coordinates are SVG user units, y downward; the plot's centre is the
// station, a bearing b and a distance d at (cx + d sin b, cy - d cos b) scaled so the outer ring
// reaches polar_radius. Between two azimuths studied a contour runs linear in bearing and
// distance, drawn a degree at a time, so eight azimuths give the same shape a surveyor would
// sketch. Each contour differs from the others by its dash pattern as well as its colour, so a
// black-and-white print still reads.
#include "plot/contours_svg.h"

#include "coverage/horizontal_pattern.h"
#include "plot/label_placement.h"
#include "plot/palette.h"
#include "plot/svg_writer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <utility>
#include <vector>

namespace plot {
namespace {

constexpr double page_width = 800;
constexpr double polar_top = 70, polar_radius = 290;
constexpr double centre_x = page_width / 2, centre_y = polar_top + polar_radius + 30;
constexpr double table_top = centre_y + polar_radius + 60;
constexpr double table_row = 18, caption_height = 80;
constexpr double label_font = 12;
// The characters a caption line holds across the page at 13 units: a longer caption is broken
// onto a second line.
constexpr std::size_t caption_line_chars = 102;

// Each contour's line, in the order of the study's values.
const palette::line_style& contour_line(std::size_t j)
{
    return palette::series[j % palette::series_count];
}

using svg::format;
using writer = svg::writer;
using point = std::pair<double, double>;

std::string style_attrs(int j)
{
    const palette::line_style& s = contour_line(std::size_t(j));
    std::string a = format("stroke=\"%s\" stroke-width=\"1.8\"", s.colour);
    if (*s.dashes)
        a += format(" stroke-dasharray=\"%s\"", s.dashes);
    return a;
}

// Distances to a fixed 0.01 km, as the contours' rows write them.
std::string km_text(double km) { return format("%.2f", km); }

// A contour's field to four figures: a limit found by the night (8.80307...) reads as 8.803.
std::string field_text(double mv_m) { return format("%.4g mV/m", mv_m); }

// A round step for the rings: 1, 2, 2.5 or 5 times a power of ten, at most six rings.
double ring_step(double largest_km)
{
    const double power = std::pow(10.0, std::floor(std::log10(largest_km / 6.0)));
    for (double m : {1.0, 2.0, 2.5, 5.0, 10.0})
        if (largest_km / (m * power) <= 6.0)
            return m * power;
    return 10.0 * power;
}

// The azimuths go all round when the gap from the last back to the first is no wider than the
// widest step between neighbours.
bool goes_all_round(const std::vector<coverage::azimuth_contours>& rows)
{
    if (rows.size() < 3)
        return false;
    double widest = 0.0;
    for (std::size_t i = 1; i < rows.size(); ++i)
        widest =
            std::max(widest, coverage::normal_azimuth(rows[i].azimuth_deg - rows[i - 1].azimuth_deg));
    const double closing = coverage::normal_azimuth(rows.front().azimuth_deg - rows.back().azimuth_deg);
    return closing > 0.0 && closing <= widest * (1.0 + 1e-9);
}

class polar {
public:
    explicit polar(double outer_km) : scale_(polar_radius / outer_km) {}
    point at(double bearing_deg, double km) const
    {
        const double t = bearing_deg * M_PI / 180.0;
        return {centre_x + km * scale_ * std::sin(t), centre_y - km * scale_ * std::cos(t)};
    }
    double radius(double km) const { return km * scale_; }

private:
    double scale_;
};

// The pieces of contour j: runs of neighbouring azimuths with a distance, each drawn a degree at
// a time; on a study that goes all round, the run through north closes onto itself.
std::vector<std::vector<point>> contour_pieces(const contours_exhibit& e, std::size_t j, const polar& p,
                                               bool closed)
{
    const auto& rows = *e.rows;
    const std::size_t n = rows.size();
    std::vector<std::vector<point>> pieces;
    std::vector<point> current;
    auto flush = [&] {
        if (current.size() >= 2)
            pieces.push_back(current);
        current.clear();
    };
    double last_azimuth = 0.0, last_km = 0.0;
    for (std::size_t k = 0; k < (closed ? n + 1 : n); ++k) {
        const auto& km = rows[k % n].contour_km[j];
        if (!km) {
            flush();
            continue;
        }
        const double azimuth = rows[k % n].azimuth_deg;
        if (!current.empty()) {
            const double span = coverage::normal_azimuth(azimuth - last_azimuth);
            const int degrees = std::max(1, int(std::ceil(span)));
            for (int step = 1; step < degrees; ++step) {
                const double t = double(step) / degrees;
                current.push_back(p.at(last_azimuth + t * span, last_km + t * (*km - last_km)));
            }
        }
        current.push_back(p.at(azimuth, *km));
        last_azimuth = azimuth, last_km = *km;
    }
    // A run that ends back at the first azimuth goes on into the run that starts there.
    const bool ends_at_first = closed && current.size() >= 2;
    flush();
    if (ends_at_first && pieces.size() > 1) {
        pieces.back().insert(pieces.back().end(), pieces.front().begin() + 1, pieces.front().end());
        pieces.erase(pieces.begin());
    }
    return pieces;
}

const text_style label_style{label_font, true}, bearing_style{11}, ring_style{10};

// Each contour's pieces, each a polyline.
using contour_lines = std::vector<std::vector<std::vector<point>>>;

// The bearings' names outside the outer ring, every 30 degrees, north as "N".
std::vector<std::pair<std::string, text_spot>> bearing_names(const polar& p, double outer)
{
    std::vector<std::pair<std::string, text_spot>> names;
    for (int b = 0; b < 360; b += 30) {
        const point label = p.at(b, outer * 1.06);
        names.emplace_back(b == 0 ? std::string("N") : format("%d\xC2\xB0", b),
                           text_spot{label.first, label.second + 4, text_anchor::middle});
    }
    return names;
}

// The rings' distances down the south-south-east bearing, between the bearings' lines.
std::vector<std::pair<std::string, text_spot>> ring_names(const polar& p, double outer, double step)
{
    std::vector<std::pair<std::string, text_spot>> names;
    for (double ring = step; ring <= outer + step / 1000; ring += step) {
        const point at = p.at(165.0, ring);
        names.emplace_back(format("%g km", ring), text_spot{at.first, at.second + 4, text_anchor::middle});
    }
    return names;
}

// Each contour's label just outside its line at its farthest azimuth, else at the next farthest,
// else beside its line at any of them: the first spot clear of every contour (its own too), the
// bearings' and rings' names, the station and the labels already placed; where none is, the spot
// the fewest of them cross.
std::vector<std::optional<text_spot>> place_labels(const contours_exhibit& e, const polar& p,
                                                   const contour_lines& lines,
                                                   page_marks marks)
{
    for (const auto& pieces : lines)
        for (const auto& piece : pieces)
            marks.add_polyline(piece);
    marks.add_box(plot::box{centre_x - 4, centre_y - 4, centre_x + 4, centre_y + 4});
    const plot::box bounds{0, polar_top - 20, page_width, table_top - 24};
    std::vector<std::optional<text_spot>> spots;
    for (std::size_t j = 0; j < e.values_mv_m.size(); ++j) {
        std::vector<std::pair<double, double>> candidates; // (km, bearing)
        for (const auto& row : *e.rows)
            if (row.contour_km[j])
                candidates.emplace_back(*row.contour_km[j], row.azimuth_deg);
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        std::vector<text_spot> outside, beside;
        for (const auto& [km, bearing] : candidates) {
            const point on_line = p.at(bearing, km);
            const double out = 10.0;
            const double t = bearing * M_PI / 180.0;
            outside.push_back(text_spot{on_line.first + out * std::sin(t),
                                        on_line.second - out * std::cos(t) + 4, text_anchor::middle});
            for (const text_spot& spot :
                 spots_around(plot::point{on_line.first, on_line.second}, label_style, {5, 10, 16}))
                beside.push_back(spot);
        }
        outside.insert(outside.end(), beside.begin(), beside.end());
        const std::string text = field_text(e.values_mv_m[j]);
        std::optional<text_spot> spot = marks.first_clear(text, label_style, outside, bounds);
        if (!spot)
            spot = marks.least_crossed(text, label_style, outside, bounds);
        if (spot)
            marks.add_text(text, label_style, *spot);
        spots.push_back(spot);
    }
    return spots;
}

void draw_labels(writer& w, const contours_exhibit& e, const std::vector<std::optional<text_spot>>& spots)
{
    for (std::size_t j = 0; j < spots.size(); ++j)
        if (spots[j])
            w.text(spots[j]->x, spots[j]->baseline, field_text(e.values_mv_m[j]),
                   format("class=\"contour-label\" text-anchor=\"%s\" font-size=\"%.0f\" "
                          "font-weight=\"bold\" fill=\"%s\" stroke=\"%s\" stroke-width=\"3\" "
                          "paint-order=\"stroke\"",
                          anchor_name(spots[j]->anchor), label_font, contour_line(j).colour,
                          palette::paper));
}

void draw_grid(writer& w, const polar& p, double outer, double step)
{
    for (double ring = step; ring <= outer + step / 1000; ring += step)
        w.circle(centre_x, centre_y, p.radius(ring),
                 "class=\"ring\" fill=\"none\" " + palette::paint("stroke", palette::grid) + " stroke-width=\"0.6\"");
    const auto names = bearing_names(p, outer);
    for (int b = 0; b < 360; b += 30) {
        const point end = p.at(b, outer);
        w.line(centre_x, centre_y, end.first, end.second, palette::paint("stroke", palette::grid) + " stroke-width=\"0.6\"");
        const auto& [name, spot] = names[std::size_t(b / 30)];
        w.text(spot.x, spot.baseline, name, "text-anchor=\"middle\" font-size=\"11\" " + palette::paint("fill", palette::quiet_text));
    }
    for (const auto& [name, spot] : ring_names(p, outer, step))
        w.text(spot.x, spot.baseline, name,
               "class=\"ring-label\" text-anchor=\"middle\" font-size=\"10\" " + palette::paint("fill", palette::quiet_text) + " " +
                   palette::paint("stroke", palette::paper) + " stroke-width=\"3\" paint-order=\"stroke\"");
}

// Each contour's nearest and farthest distance, with the azimuths they lie on.
void draw_table(writer& w, const contours_exhibit& e)
{
    const double left = 90;
    w.raw("<g id=\"contour-table\">\n");
    w.text(left, table_top, "contour", "font-weight=\"bold\"");
    w.text(left + 190, table_top, "nearest", "font-weight=\"bold\"");
    w.text(left + 380, table_top, "farthest", "font-weight=\"bold\"");
    for (std::size_t j = 0; j < e.values_mv_m.size(); ++j) {
        const double y = table_top + table_row * double(j + 1);
        w.line(left, y - 4, left + 30, y - 4, style_attrs(int(j)));
        w.text(left + 38, y, field_text(e.values_mv_m[j]));
        const coverage::azimuth_contours *nearest = nullptr, *farthest = nullptr;
        int missing = 0;
        for (const auto& row : *e.rows) {
            if (!row.contour_km[j]) {
                ++missing;
                continue;
            }
            if (!nearest || *row.contour_km[j] < *nearest->contour_km[j])
                nearest = &row;
            if (!farthest || *row.contour_km[j] > *farthest->contour_km[j])
                farthest = &row;
        }
        if (nearest) {
            w.text(left + 190, y,
                   km_text(*nearest->contour_km[j]) + format(" km at %g\xC2\xB0", nearest->azimuth_deg),
                   "class=\"nearest\"");
            w.text(left + 380, y,
                   km_text(*farthest->contour_km[j]) +
                       format(" km at %g\xC2\xB0", farthest->azimuth_deg),
                   "class=\"farthest\"");
        }
        if (missing > 0)
            w.text(left + 540, y, format("none at %d azimuth%s", missing, missing == 1 ? "" : "s"),
                   "font-size=\"11\" " + palette::paint("fill", palette::quiet_text));
    }
    w.raw("</g>\n");
}

} // namespace

bool write_contours_svg(std::ostream& out, const contours_exhibit& e)
{
    const std::vector<coverage::azimuth_contours>& rows = *e.rows;
    double largest = 0.0;
    for (const auto& row : rows)
        for (const auto& km : row.contour_km)
            if (km)
                largest = std::max(largest, *km);
    if (!(largest > 0.0))
        largest = 1.0;
    const double step = ring_step(largest * 1.05);
    const double outer = std::ceil(largest * 1.05 / step) * step;
    const polar p(outer);
    const double page_height = table_top + table_row * double(e.values_mv_m.size() + 1) + caption_height;

    writer w(out, 2);
    const std::string title = "Ground-wave contours around the station, 47 CFR 73.183";
    const std::string station = e.about.label.empty() ? "" : "Station " + e.about.label + ". ";
    const std::string method = e.method == coverage::mixed_path_method::millington
                                   ? "Millington's method"
                                   : "the equivalent distance method of 73.183(d)";
    const std::string caption = station + format("%.3f MHz; field at 1 km: ", e.freq_mhz) +
                                e.station_field + "; ground: " + e.ground + "; by " + method + ".";
    const std::string made = exhibit_line(exhibit{e.about.made_by, e.about.date, ""});
    w.begin(page_width, page_height, 13, title, caption + " " + made);

    const bool closed = goes_all_round(rows);
    contour_lines lines;
    for (std::size_t j = 0; j < e.values_mv_m.size() && !rows.empty(); ++j)
        lines.push_back(contour_pieces(e, j, p, closed));
    page_marks names(2);
    for (const auto& [name, spot] : bearing_names(p, outer))
        names.add_text(name, bearing_style, spot);
    for (const auto& [name, spot] : ring_names(p, outer, step))
        names.add_text(name, ring_style, spot);
    const std::vector<std::optional<text_spot>> label_spots = place_labels(e, p, lines, names);

    w.raw("<g id=\"polar-contours\">\n");
    draw_grid(w, p, outer, step);
    for (std::size_t j = 0; j < lines.size(); ++j)
        for (const auto& piece : lines[j])
            w.polyline(piece, format("class=\"contour\" data-field=\"%g\" ", e.values_mv_m[j]) +
                                  style_attrs(int(j)));
    w.circle(centre_x, centre_y, 3.5, "id=\"station\" " + palette::paint("fill", palette::ink));
    draw_labels(w, e, label_spots);
    w.raw("</g>\n");
    draw_table(w, e);

    const auto [first, rest] = svg::caption_lines(caption, caption_line_chars);
    w.text(40, page_height - caption_height + 30, first, "id=\"caption\"");
    if (!rest.empty())
        w.text(40, page_height - caption_height + 48, rest, "");
    if (!made.empty())
        w.text(40, page_height - caption_height + (rest.empty() ? 48 : 66), made, "id=\"made\"");
    w.end();
    out.flush();
    return static_cast<bool>(out);
}

} // namespace plot
