// Reading an array file into its towers, and asking the core for their station as the options
// size, standardize and augment it.
#include "cli/directional.h"

#include "antenna/antenna.h"
#include "array/precision.h"
#include "cli/file_schemas.h"
#include "cli/output.h"
#include "cli/quantity_reader.h"
#include "cli/shown_text.h"
#include "text/decimal_text.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace cli {
namespace {

// A value as read, and whether it was written in degrees (as the precision rule counts them).
struct angle {
    double deg;
    bool in_degrees;
};

// A record's cells as the array's towers read them.
class record_cells {
public:
    record_cells(const schema_reader& file, std::optional<double> freq_mhz)
        : file_(file), freq_(freq_mhz)
    {
    }

    std::string text(const char* c) const { return file_.text(c); }
    bool filled(const char* c) const { return !text(c).empty(); }

    // A plain number: a ratio.
    double number(const char* c) const
    {
        const std::string t = needed(c);
        const char* end = nullptr;
        const double v = text::decimal_value(t.c_str(), &end);
        if (*end != '\0' || !std::isfinite(v))
            throw value_error{std::string(c) + " '" + printable_cut(t) + "' is not a number"};
        return v;
    }

    // An angle in degrees, bare or with deg, within its quantity's range.
    double degrees(const char* c) const
    {
        const std::string t = needed(c);
        const units::quantity_facts& facts = units::facts_of(*array_schema().column(c).q);
        value_list v;
        try {
            v = read_unranged_values(facts.id, t.c_str());
        } catch (const value_error&) {
            throw value_error{std::string(c) + " '" + printable_cut(t) + "' is not a number"};
        }
        if (v.is_range())
            throw value_error{std::string(c) + " '" + printable_cut(t) + "': one value, not a range"};
        if (!facts.range.holds(v.first()))
            throw value_error{std::string(c) + " '" + printable_cut(t) + "': outside " +
                              facts.range_text};
        return v.first();
    }

    // A spacing or a height: degrees when bare, or with a height's unit; at most bound degrees.
    angle electrical(const char* c, double bound, const char* bound_text) const
    {
        const angle a = electrical_unbounded(c);
        if (!(a.deg <= bound))
            throw value_error{std::string(c) + " '" + printable_cut(needed(c)) + "': beyond " +
                              bound_text};
        return a;
    }

private:
    angle electrical_unbounded(const char* c) const
    {
        const std::string t = needed(c);
        const char* end = nullptr;
        const double bare = text::decimal_value(t.c_str(), &end);
        if (*end == '\0' && std::isfinite(bare))
            return {bare, true};
        try {
            const value_list v = read_unranged_values(quantity::height, t.c_str());
            if (v.is_range())
                throw value_error{"one value, not a range"};
            const height_unit unit = v.unit();
            if ((unit == height_unit::m || unit == height_unit::ft) && !freq_)
                throw value_error{"in metres or feet it needs the frequency: -f FREQ"};
            return {antenna::height_deg(v.first(), unit, freq_.value_or(1.0)), unit == height_unit::deg};
        } catch (const value_error& e) {
            throw value_error{std::string(c) + " '" + printable_cut(t) + "': " + e.message};
        }
    }

    std::string needed(const char* c) const
    {
        std::string t = file_.value_text(c);
        if (t.empty())
            throw value_error{std::string("no ") + c + " value"};
        return t;
    }

    const schema_reader& file_;
    std::optional<double> freq_;
};

// The bounds of the rule's arrays as the messages write them.
const std::string spacing_bound = shortest(array::max_spacing_deg) + " degrees (ten wavelengths)";
const std::string height_bound = shortest(array::max_height_deg) + " degrees (a wavelength)";

// The value the precision rule reads: as written in degrees, or rounded where converted.
double as_written(const angle& a) { return a.in_degrees ? a.deg : std::round(a.deg * 10.0) / 10.0; }

// One tower of a record, and the same as written for the precision check.
std::pair<array::tower, array::tower> read_tower(const record_cells& cells)
{
    array::tower t, written;
    t.label = cells.text("tower");
    t.field_ratio = cells.number("field_ratio");
    t.phase_deg = cells.degrees("phase");
    t.orientation_deg = cells.degrees("orientation");
    const angle s = cells.electrical("spacing", array::max_spacing_deg, spacing_bound.c_str());
    t.spacing_deg = s.deg;
    if (t.field_ratio < 0.0)
        throw value_error{"field_ratio " + shortest(t.field_ratio) +
                          " is below 0 (a tower in opposite phase is 180 degrees of phase)"};
    if (t.spacing_deg < 0.0)
        throw value_error{"spacing " + shortest(t.spacing_deg) + " degrees is below 0"};
    auto height_of = [&](const char* c) {
        return cells.electrical(c, array::max_height_deg, height_bound.c_str());
    };
    const angle a = height_of("height");
    const bool loaded = cells.filled("top_loading"), sectioned = cells.filled("upper_height");
    if (cells.filled("upper_top_loading") && !sectioned)
        throw value_error{"upper_top_loading without upper_height: a sectionalized tower needs both"};
    const angle b = loaded ? height_of("top_loading") : angle{0.0, true};
    const angle c = sectioned ? height_of("upper_height") : angle{0.0, true};
    const angle d =
        cells.filled("upper_top_loading") ? height_of("upper_top_loading") : angle{0.0, true};
    auto element_of = [&](auto value) {
        return sectioned ? array::sectionalized(value(a), value(b), value(c), value(d))
               : loaded  ? array::top_loaded(value(a), value(b))
                         : array::typical(value(a));
    };
    t.el = element_of([](const angle& x) { return x.deg; });
    if (const auto why = array::fault(t.el))
        throw value_error{*why};
    written = t;
    written.spacing_deg = as_written(s);
    written.el = element_of(as_written);
    return {t, written};
}

std::string line_of(const std::string& name, long line) { return name + ":" + std::to_string(line); }

} // namespace

array_file read_array_file(const char* path, std::optional<double> freq_mhz, sink& err)
{
    schema_reader file(array_schema(), path);
    array_file out;
    out.name = file.name();

    bool bad = false;
    while (file.next()) {
        try {
            file.check_record();
            auto [tower, written] = read_tower(record_cells(file, freq_mhz));
            out.towers.push_back(std::move(tower));
            out.as_written.push_back(std::move(written));
            out.lines.push_back(file.line());
        } catch (const value_error& e) {
            err.write("varnok: " + file.at_line(printable(e.message)) + "\n");
            bad = true;
        }
    }
    if (const std::string why = file.stop_message(); !why.empty())
        throw usage_error(why);
    if (bad)
        throw bad_input(out.name +
                        ": a bad line; the array is computed from all its towers or not at all");
    if (const auto why = array::fault(out.towers))
        throw bad_input(out.name + ": " + *why);
    return out;
}

directional_station directional_of(const array_file& file, station::directional_request request,
                                   sink& err)
{
    for (const array::precision_warning& w :
         array::precision_warnings(file.as_written, request.rms_mv_m)) {
        const std::string where = w.tower == array::precision_warning::whole_array
                                      ? "--rms " + shortest(*request.rms_mv_m)
                                      : line_of(file.name, file.lines[w.tower]);
        err.write("varnok: " + where + ": warning: " + printable(w.text) + "\n");
    }
    request.towers = file.towers;
    station::directional_made made = station::make_directional(std::move(request));
    if (!made.station)
        throw usage_error("--augment: " + made.refusal); // the file's towers are sound
    return std::move(*made.station);
}

std::optional<directional_station> directional(const options& opts, sink& err)
{
    if (!opts.array_file)
        return std::nullopt;
    return directional_of(array_file_of(opts, err), directional_request_of(opts), err);
}

array_file array_file_of(const options& opts, sink& err)
{
    const std::optional<double> freq =
        opts.freq ? std::optional<double>(opts.freq->first()) : std::nullopt;
    return read_array_file(opts.array_file->c_str(), freq, err);
}

station::directional_request directional_request_of(const options& opts)
{
    station::directional_request request;
    request.power_kw = opts.power ? opts.power->first() : 1.0;
    request.rms_mv_m = opts.rms;
    request.q_mv_m = opts.q;
    request.augmentations = opts.augment;
    return request;
}

} // namespace cli
