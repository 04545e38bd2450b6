// From the records' stations to the runs' stations.
#include "cli/record_stations.h"

#include "array/sizing.h"
#include "cli/csv_cells.h"
#include "cli/csv_reader.h"
#include "cli/shown_text.h"
#include "records/mode_pattern.h"
#include "records/table_files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

namespace cli {
namespace {

// The cast to unsigned char is needed because toupper is undefined for a negative char other than
// EOF. Call signs pass through here both when stored and when looked up, so their letter case does
// not matter.
std::string upper(std::string s)
{
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A number of the grounds file, within its quantity's range.
double ground_value(const std::string& text, const char* name, quantity q)
{
    // read_values accepts a range and knows nothing of columns, so a range is refused here and
    // each message is thrown again with the column's name and the cell's text in front.
    try {
        const value_list v = read_values(q, text.c_str());
        if (v.is_range())
            throw value_error{"one ground per line, not a range"};
        return v.first();
    } catch (const value_error& e) {
        throw value_error{std::string(name) + " '" + printable_cut(text) + "': " + e.message};
    }
}

} // namespace

// A directory that cannot be read ends the run as a usage error naming the option. Lesser troubles
// are written to err and the records that were read are still returned.
records::read_result load_records(const std::string& directory, const char* option, bool archived,
                                  sink& err, int& status)
{
    records::read_result r;
    try {
        r = records::read_records(directory, {archived});
    } catch (const records::unreadable_directory& e) {
        throw usage_error(std::string(option) + " " + printable(e.what()));
    }
    for (const records::problem& p : r.problems)
        err.write("varnok: " + printable(p.text()) + "\n");
    for (const std::string& s : r.left_out)
        err.write("varnok: " + printable(s) + "\n");
    for (const std::string& s : r.unread)
        err.write("varnok: " + printable(s) + "\n");
    // Problems and left-out records set the status to 1, while unread ones are only reported. The
    // status is not reset otherwise, so a failure the caller already noted stays.
    if (!r.problems.empty() || !r.left_out.empty())
        status = 1;
    return r;
}

// The pointers lead into s.modes, so the station must outlive them and its modes must not be
// changed meanwhile. Empty when no mode has the hours.
std::vector<const records::mode*> chosen_modes(const records::station& s, std::optional<char> hours)
{
    std::vector<const records::mode*> chosen;
    // Without hours the daytime modes are taken, and the unlimited ones only if there are no
    // daytime ones. With hours, that one letter is tried and nothing stands in for it.
    for (const char letter : hours ? std::string(1, *hours) : std::string("DU")) {
        for (const records::mode& m : s.modes)
            if (m.hours == letter)
                chosen.push_back(&m);
        if (!chosen.empty())
            break;
    }
    return chosen;
}

// The antenna system's number is added only when several modes are shown, as the call sign alone
// would then not tell them apart.
std::string mode_label(const records::station& s, const records::mode& m, bool several)
{
    return several ? s.call_sign + "#" + std::to_string(m.ant_sys_id) : s.call_sign;
}

directional_station directional_of_mode(const records::station& s, const records::mode& m)
{
    // Not const, so that the two patterns can be moved out of it. The initializers below go by
    // position and must keep the order of directional_station's fields; each tower is given the
    // line of its mode.
    records::licensed_pattern p = records::pattern_of(m);
    directional_station d{s.call_sign,
                          m.towers,
                          std::vector<long>(m.towers.size(), m.line),
                          m.power_kw,
                          m.rms_theoretical,
                          array::size_from_power(m.towers, m.power_kw),
                          std::move(p.standard),
                          std::move(p.augmented)};
    return d;
}

// Sets all_ from the options and by_call_ from the grounds file, which are the two places of()
// looks in. Throws usage_error for a file that cannot be opened or lacks its columns, and
// bad_input once bad lines have been reported.
record_grounds::record_grounds(const records_options& ro, const options& opts, sink& err)
{
    if (opts.ground.conductivity) {
        record_ground g;
        g.conductivity_ms_m = opts.ground.conductivity->first();
        g.permittivity = opts.ground.permittivity.value_or(groundwave::land_permittivity);
        all_ = g;
    }
    if (!ro.grounds)
        return;
    file_ = *ro.grounds;
    const input_file in(ro.grounds->c_str());
    if (!in.file)
        throw usage_error("--grounds " + printable_cut(*ro.grounds) + ": " + std::strerror(errno));
    const std::string name = in.is_standard_input() ? "standard input" : printable_cut(*ro.grounds);
    csv_reader reader(in.file);
    std::vector<std::string> record;
    const std::string where = reader.header(record, "--grounds " + printable_cut(*ro.grounds), name,
                                            "call, and conductivity or path");
    // Gives a column's index, or the count of columns where the header lacks it. The indexes are
    // taken before the loop because reader.next overwrites record.
    auto at = [&](const char* column) {
        const auto found = std::find_if(record.begin(), record.end(),
                                        [&](const std::string& c) { return names_column(c, column); });
        return static_cast<std::size_t>(found - record.begin());
    };
    const std::size_t cells = record.size(), call = at("call"), conductivity = at("conductivity"),
                      permittivity = at("permittivity"), path = at("path");
    if (call == cells || (conductivity == cells && path == cells))
        throw usage_error(where + ": a grounds file names the columns call, and conductivity or path");
    // A column the file lacks has an index past the record's end and reads as an empty cell, so
    // optional columns need no test of their own.
    auto cell = [&](std::size_t i) { return i < record.size() ? trimmed(record[i]) : std::string(); };
    bool bad = false;
    while (reader.next(record)) {
        try {
            check_record(reader, record, cells);
            record_ground g;
            // A path wins over the line's conductivity and permittivity, which are then not even
            // read. Without a path the conductivity is required: an empty cell fails as not a
            // number.
            if (const std::string p = cell(path); !p.empty()) {
                coverage::parsed_path read = coverage::parse_path(p);
                if (!read.path)
                    throw value_error{"path '" + printable_cut(p) + "': " + read.error->message()};
                g.path = std::move(read.path);
                g.path_text = p;
            } else {
                g.conductivity_ms_m = ground_value(cell(conductivity), "conductivity", quantity::conductivity);
                if (const std::string e = cell(permittivity); !e.empty())
                    g.permittivity = ground_value(e, "permittivity", quantity::permittivity);
            }
            if (cell(call).empty())
                throw value_error{"no call sign"};
            // A later line for the same call sign, in whatever letter case, replaces the earlier
            // one.
            by_call_[upper(cell(call))] = std::move(g);
        } catch (const value_error& e) {
            // The loop goes on after a bad line, so that one run reports them all; the throw after
            // the loop then keeps a partly read file from being used.
            err.write("varnok: " + name + ":" + std::to_string(reader.line()) + ": " + printable(e.message) + "\n");
            bad = true;
        }
    }
    if (const std::string why = reader.stop_message(name); !why.empty()) {
        err.write("varnok: " + why + "\n");
        bad = true;
    }
    if (bad)
        throw bad_input("--grounds " + printable_cut(*ro.grounds) + ": bad lines, no study made");
}

// A station's own line comes first, then the ground of the options; empty when there is neither.
std::optional<record_ground> record_grounds::of(const std::string& call_sign) const
{
    const auto found = by_call_.find(upper(call_sign));
    if (found != by_call_.end())
        return found->second;
    return all_;
}

// With both sources it reads "the grounds of FILE and elsewhere over --conductivity 5 mS/m
// (permittivity 15)", in the order in which of() looks them up.
std::string record_grounds::method() const
{
    std::string s = "the records carry no ground: their stations' contours are carried over ";
    if (!file_.empty())
        s += "the grounds of " + printable_cut(file_) + (all_ ? " and elsewhere over " : "");
    if (all_)
        s += "--conductivity " + shortest(*all_->conductivity_ms_m) + " mS/m (permittivity " +
             shortest(all_->permittivity) + ")";
    return s;
}

// The frequency goes from kHz to MHz, so 700 becomes 0.7, and the polygon's vertices are set a
// degree apart.
study_station study_station_of(const records::station& s, const records::mode& m,
                               const std::string& label, const record_ground& ground,
                               coverage::mixed_path_method method)
{
    study_station st;
    st.label = label;
    st.freq_mhz = s.freq_khz / 1000.0;
    st.site = m.site;
    st.azimuths = geo::every_degree();
    st.mixed_path = method;
    st.station_class = s.station_class;
    // A mode gives either a pattern or one field all round, so only one of the two is set here.
    if (m.directional)
        st.directional = directional_of_mode(s, m);
    else
        st.field_1km = records::nondirectional_field(m);
    st.path = ground.path;
    // A ground read as a path has no conductivity; the 0 is a filler, since the path is used in
    // place of the one ground.
    st.conductivity_ms_m = ground.conductivity_ms_m.value_or(0.0);
    st.permittivity = ground.permittivity;
    return st;
}

// Writes the mode's towers as an array file, with the options that must go beside it in # lines at
// the top. The mode must have its theoretical RMS, which is dereferenced for --rms.
std::string array_file_text(const records::station& s, const records::mode& m)
{
    std::string text = "# " + s.call_sign + " (facility " + std::to_string(s.facility_id) + "), " +
                       shortest(s.freq_khz) + " kHz, " + records::hours_name(m.hours) +
                       ", antenna system " + std::to_string(m.ant_sys_id) + " of the records\n";
    text += "# give beside it: -f " + shortest(s.freq_khz) + "kHz -p " + shortest(m.power_kw) +
            " --rms " + shortest(*m.rms_theoretical);
    if (m.special_q)
        text += " --q " + shortest(*m.special_q);
    if (!m.augmentations.empty()) {
        text += " --augment ";
        for (std::size_t i = 0; i < m.augmentations.size(); ++i)
            text += (i ? "," : "") + array::augmentation_name(m.augmentations[i]);
    }
    text += "\n";
    if (m.rms_standard)
        text += "# the records' standard RMS " + shortest(*m.rms_standard) + " mV/m\n";
    if (m.rms_augmented)
        text += "# the records' augmented RMS " + shortest(*m.rms_augmented) + " mV/m\n";
    text += "tower,field_ratio,phase,spacing,orientation,height,top_loading,upper_height,upper_top_loading\n";
    for (const array::tower& t : m.towers) {
        text += t.label + "," + shortest(t.field_ratio) + "," + shortest(t.phase_deg) + "," +
                shortest(t.spacing_deg) + "," + shortest(t.orientation_deg) + "," +
                shortest(t.el.height_deg) + ",";
        // Every row must have the nine cells of the header. A typical tower leaves top_loading
        // empty but still gets its comma, and one that is not sectionalized gets a lone comma for
        // its two empty upper cells.
        if (t.el.kind != array::element_kind::typical)
            text += shortest(t.el.top_loading_deg);
        text += ",";
        if (t.el.kind == array::element_kind::sectionalized)
            text += shortest(t.el.upper_height_deg) + "," + shortest(t.el.upper_top_loading_deg);
        else
            text += ",";
        text += "\n";
    }
    return text;
}

} // namespace cli
