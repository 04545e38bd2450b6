// Reading the ground-wave options and filling their columns.
#include "cli/groundwave_columns.h"

#include "cli/shown_text.h"
#include "text/decimal_text.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace cli {
namespace {

axis read_option(quantity q, const char* name, const char* text)
{
    try {
        return read_axis(q, text);
    } catch (const value_error& e) {
        throw option_error(name, text, e.message);
    }
}

// The values of --contour V[,V...] in mV/m, each as typed for its column's name.
void read_contours(const char* text, std::vector<double>& values, std::vector<std::string>& names)
{
    const std::string all = text;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = all.find(',', start);
        std::string item =
            all.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const std::size_t first = item.find_first_not_of(" \t");
        item = first == std::string::npos ? std::string()
                                          : item.substr(first, item.find_last_not_of(" \t") - first + 1);
        const char* end = nullptr;
        const double v = item.empty() ? 0.0 : text::decimal_value(item.c_str(), &end);
        if (item.empty() || *end != '\0')
            throw option_error("contour", text, "'" + shown(item) + "' is not a field in mV/m");
        if (!(v > 0.0) || !std::isfinite(v))
            throw option_error("contour", text, shown(item) + " mV/m: a contour is a field above 0");
        // Two columns of one name would be two keys of one JSON object, and the same contour twice.
        if (std::find(values.begin(), values.end(), v) != values.end())
            throw option_error("contour", text, shown(item) + " mV/m twice: each contour once");
        values.push_back(v);
        names.push_back("contour_" + item + "_km");
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
}

} // namespace

groundwave_columns::groundwave_columns(const options& opts, file_ground_columns file)
{
    asked_ = opts.distance || opts.contour || file.distance;
    if (!asked_) {
        if (opts.conductivity || opts.permittivity || opts.sea || file.conductivity || file.permittivity)
            throw usage_error(
                opts.stations
                    ? "the conductivity, permittivity and --sea are the ground of a distance or "
                      "--contour: give a distance column, --distance or --contour"
                    : "--conductivity, --permittivity and --sea are the ground of --distance or "
                      "--contour: give one of those");
        return;
    }
    if (opts.sea && (opts.conductivity || opts.permittivity))
        throw usage_error(
            "--sea is 5000 mS/m and permittivity 80: no --conductivity or --permittivity beside it");
    if (opts.sea) {
        conductivity_ = read_axis(quantity::conductivity, "5000");
        permittivity_ = groundwave::sea_permittivity;
        has_conductivity_ = true;
    } else {
        if (!opts.conductivity && !file.conductivity)
            throw usage_error(
                opts.stations
                    ? "the ground wave needs the ground's conductivity: a conductivity column, "
                      "--conductivity (mS/m) or --sea"
                    : "the ground wave needs the ground's --conductivity (mS/m), or --sea");
        if (opts.conductivity) {
            conductivity_ = read_option(quantity::conductivity, "conductivity", opts.conductivity);
            has_conductivity_ = true;
        }
        if (opts.permittivity) {
            const axis eps = read_option(quantity::permittivity, "permittivity", opts.permittivity);
            if (eps.is_range())
                throw option_error("permittivity", opts.permittivity, "one value, not a range");
            permittivity_ = eps.first();
        }
    }
    names_ = {"conductivity_ms_m", "permittivity"};
    if (opts.distance)
        distance_ = read_option(quantity::distance, "distance", opts.distance);
    has_distance_column_ = opts.distance || file.distance;
    if (has_distance_column_)
        names_.insert(names_.end(), {"distance_km", "groundwave_db", "field_at_distance"});
    if (opts.contour)
        read_contours(opts.contour, contours_, names_);
}

void groundwave_columns::values(double freq_mhz, double e1_mv_m, std::int64_t c, std::int64_t d,
                                std::vector<std::optional<double>>& out)
{
    fill(freq_mhz, e1_mv_m, conductivity_.at(c), permittivity_,
         distance_ ? std::optional<double>(distance_->at(d)) : std::nullopt, out);
}

void groundwave_columns::fill(double freq_mhz, double e1_mv_m, double sigma, double eps,
                              std::optional<double> distance_km, std::vector<std::optional<double>>& out)
{
    out.clear();
    if (!ground_ || ground_->freq_mhz() != freq_mhz || ground_->conductivity_ms_m() != sigma ||
        ground_->permittivity() != eps) {
        ground_ = std::make_unique<groundwave::ground>(freq_mhz, sigma, eps);
        contour_km_.clear();
    }
    if (contour_km_.empty() || contour_field_ != e1_mv_m) {
        contour_km_.clear();
        // A contour nearer than the model's first distance is not there: its cell is empty, as
        // for one beyond the last.
        const double nearest_field = ground_->field(e1_mv_m, groundwave::min_distance_km);
        for (double v : contours_)
            contour_km_.push_back(v > nearest_field ? std::nullopt
                                                    : groundwave::contour_km(*ground_, e1_mv_m, v));
        contour_field_ = e1_mv_m;
    }
    out.push_back(sigma);
    out.push_back(eps);
    if (has_distance_column_) {
        if (distance_km) {
            const double a = ground_->attenuation(*distance_km);
            out.push_back(*distance_km);
            out.push_back(20.0 * std::log10(a));
            out.push_back(e1_mv_m * a / *distance_km);
        } else {
            out.insert(out.end(), 3, std::nullopt);
        }
    }
    out.insert(out.end(), contour_km_.begin(), contour_km_.end());
}

plot::groundwave_station groundwave_picture(const options& opts, const antenna::evaluation& ev)
{
    if (opts.distance)
        throw usage_error(
            "--plot groundwave draws every distance from 1 to 5000 km: no --distance beside it");
    options with_contour = opts;
    if (!with_contour.contour)
        with_contour.contour = "1"; // a ground is asked for; the contour itself is not drawn
    groundwave_columns ground(with_contour);
    if (ground.conductivities() > 1)
        throw option_error("conductivity", opts.conductivity, "a range; --plot draws one station");
    plot::groundwave_station s{
        ev.freq_mhz, ev.field_1km, ground.conductivity_.first(), ground.permittivity_, {}};
    if (opts.contour)
        s.contours_mv_m = ground.contours_;
    return s;
}

} // namespace cli
