// Reading an array file into its towers, and sizing, standardizing and augmenting its pattern.
#include "cli/directional.h"

#include "antenna/antenna.h"
#include "array/precision.h"
#include "cli/csv_cells.h"
#include "cli/csv_reader.h"
#include "cli/output.h"
#include "cli/quantity_reader.h"
#include "cli/shown_text.h"
#include "text/decimal_text.h"

#include <cerrno>
#include <cmath>
#include <cstring>

namespace cli {
namespace {

enum file_column {
    tower_label,
    field_ratio,
    phase,
    spacing,
    orientation,
    height,
    top_loading,
    upper_height,
    upper_top_loading,
    file_column_count
};
const char* const column_names[file_column_count] = {"tower",       "field_ratio",  "phase",
                                                     "spacing",     "orientation",  "height",
                                                     "top_loading", "upper_height", "upper_top_loading"};
constexpr file_column required[] = {field_ratio, phase, spacing, orientation, height};

struct header_columns {
    std::size_t index[file_column_count];
    std::size_t cells;
    bool has(file_column c) const { return index[c] < cells; }
};

header_columns find_columns(const std::vector<std::string>& header, const std::string& where)
{
    header_columns found;
    found.cells = header.size();
    for (int c = 0; c < file_column_count; ++c) {
        found.index[c] = header.size();
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (!names_column(header[i], column_names[c]))
                continue;
            if (found.index[c] != header.size())
                throw usage_error(where + ": two '" + column_names[c] + "' columns in the header");
            found.index[c] = i;
        }
    }
    for (file_column c : required)
        if (!found.has(c))
            throw usage_error(where + ": no '" + column_names[c] +
                              "' column in the header (it needs field_ratio, phase, spacing, "
                              "orientation and height)");
    return found;
}

// A value as read, and whether it was written in degrees (as the precision rule counts them).
struct angle {
    double deg;
    bool in_degrees;
};

class record_cells {
public:
    record_cells(const std::vector<std::string>& record, const header_columns& at,
                 std::optional<double> freq_mhz)
        : record_(record), at_(at), freq_(freq_mhz)
    {
    }

    std::string text(file_column c) const
    {
        return at_.has(c) && at_.index[c] < record_.size() ? trimmed(record_[at_.index[c]]) : "";
    }
    bool filled(file_column c) const { return !text(c).empty(); }

    // A plain number: a ratio, or an angle in degrees.
    double number(file_column c) const
    {
        const std::string t = needed(c);
        const char* end = nullptr;
        const double v = text::decimal_value(t.c_str(), &end);
        if (*end != '\0' || !std::isfinite(v))
            throw value_error{std::string(column_names[c]) + " '" + printable_cut(t) +
                              "' is not a number"};
        return v;
    }

    // A spacing or a height: degrees when bare, or with a height's unit.
    angle electrical(file_column c) const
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
            return {antenna::height_wl(v.first(), unit, freq_.value_or(1.0)) *
                        antenna::degrees_per_wavelength,
                    unit == height_unit::deg};
        } catch (const value_error& e) {
            throw value_error{std::string(column_names[c]) + " '" + printable_cut(t) +
                              "': " + e.message};
        }
    }

private:
    std::string needed(file_column c) const
    {
        std::string t = text(c);
        if (t.empty())
            throw value_error{std::string("no ") + column_names[c] + " value"};
        if (t.find('\0') != std::string::npos)
            throw value_error{std::string(column_names[c]) + ": a NUL byte in the cell"};
        return t;
    }

    const std::vector<std::string>& record_;
    const header_columns& at_;
    std::optional<double> freq_;
};

// The value the precision rule reads: as written in degrees, or rounded where converted.
double as_written(const angle& a) { return a.in_degrees ? a.deg : std::round(a.deg * 10.0) / 10.0; }

// One tower of a record, and the same as written for the precision check.
std::pair<array::tower, array::tower> read_tower(const record_cells& cells)
{
    array::tower t, written;
    t.label = cells.text(tower_label);
    t.field_ratio = cells.number(field_ratio);
    t.phase_deg = cells.number(phase);
    t.orientation_deg = cells.number(orientation);
    const angle s = cells.electrical(spacing);
    t.spacing_deg = s.deg;
    if (t.field_ratio < 0.0)
        throw value_error{"field_ratio " + shortest(t.field_ratio) +
                          " is below 0 (a tower in opposite phase is 180 degrees of phase)"};
    if (t.spacing_deg < 0.0)
        throw value_error{"spacing " + shortest(t.spacing_deg) + " degrees is below 0"};
    const angle a = cells.electrical(height);
    const bool loaded = cells.filled(top_loading), sectioned = cells.filled(upper_height);
    if (cells.filled(upper_top_loading) && !sectioned)
        throw value_error{"upper_top_loading without upper_height: a sectionalized tower needs both"};
    const angle b = loaded ? cells.electrical(top_loading) : angle{0.0, true};
    const angle c = sectioned ? cells.electrical(upper_height) : angle{0.0, true};
    const angle d =
        cells.filled(upper_top_loading) ? cells.electrical(upper_top_loading) : angle{0.0, true};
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
    const input_file in(path);
    if (!in.file)
        throw usage_error("--array " + printable_cut(path) + ": " + std::strerror(errno));
    array_file out;
    out.name = in.is_standard_input() ? "standard input" : printable_cut(path);

    csv_reader reader(in.file);
    std::vector<std::string> record;
    const std::string where = reader.header(record, "--array " + printable_cut(path), out.name,
                                            "field_ratio, phase, spacing, orientation and height");
    const header_columns columns = find_columns(record, where);

    bool bad = false;
    while (reader.next(record)) {
        try {
            check_record(reader, record, columns.cells);
            auto [tower, written] = read_tower(record_cells(record, columns, freq_mhz));
            out.towers.push_back(std::move(tower));
            out.as_written.push_back(std::move(written));
            out.lines.push_back(reader.line());
        } catch (const value_error& e) {
            err.write("varnok: " + line_of(out.name, reader.line()) + ": " + printable(e.message) +
                      "\n");
            bad = true;
        }
    }
    if (const std::string why = reader.stop_message(out.name); !why.empty())
        throw usage_error(why);
    if (bad)
        throw bad_input(out.name +
                        ": a bad line; the array is computed from all its towers or not at all");
    if (const auto why = array::fault(out.towers))
        throw bad_input(out.name + ": " + *why);
    return out;
}

double directional_station::field(double azimuth_deg, double elevation_deg) const
{
    return augmented ? augmented->field(azimuth_deg, elevation_deg)
                     : standard.field(azimuth_deg, elevation_deg);
}

std::optional<directional_station> directional(const options& opts, sink& err)
{
    if (!opts.array_file)
        return std::nullopt;
    const std::optional<double> freq =
        opts.freq ? std::optional<double>(opts.freq->first()) : std::nullopt;
    array_file file = read_array_file(opts.array_file->c_str(), freq, err);

    for (const array::precision_warning& w : array::precision_warnings(file.as_written, opts.rms)) {
        const std::string where = w.tower == array::precision_warning::whole_array
                                      ? "--rms " + shortest(*opts.rms)
                                      : line_of(file.name, file.lines[w.tower]);
        err.write("varnok: " + where + ": warning: " + printable(w.text) + "\n");
    }

    const double power_kw = opts.power ? opts.power->first() : 1.0;
    const array::power_sizing from_power = array::size_from_power(file.towers, power_kw);
    const double k = opts.rms ? array::k_for_rms(file.towers, *opts.rms) : from_power.k;
    array::standard_pattern standard(array::theoretical_pattern(file.towers, k), power_kw, opts.q);
    std::optional<array::augmented_pattern> augmented;
    if (!opts.augment.empty()) {
        array::augmentation_result r = array::augment(standard, opts.augment);
        if (!r.pattern)
            throw usage_error("--augment: " + r.refusal);
        augmented = std::move(r.pattern);
    }
    return directional_station{
        file.name,  std::move(file.towers), std::move(file.lines), power_kw, opts.rms,
        from_power, std::move(standard),    std::move(augmented)};
}

} // namespace cli
