// From the records' stations to the runs' stations.
#include "cli/record_stations.h"

#include "cli/csv_schema.h"
#include "cli/file_schemas.h"
#include "cli/shown_text.h"
#include "records/mode_pattern.h"
#include "records/table_files.h"
#include "skywave/radiation.h"
#include "units/measures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cerrno>
#include <cstring>

namespace cli {
namespace {

std::string upper(std::string s)
{
    // The cast to unsigned char is needed because toupper is undefined for a negative char. Call
    // signs pass through here both when stored and when looked up, so their case does not matter.
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// A directional mode's station as the core makes it. The records' modes are sound arrays; one
// whose augmentations the core refuses is taken by its standard pattern, as the RMS check says.
station::directional_station licensed_or_standard(const records::mode& m)
{
    station::directional_made made = records::licensed_station(m);
    if (!made.station) {
        // The augmentations are cleared on a copy, since the caller's mode is const and keeps them
        // for its other uses.
        records::mode plain = m;
        plain.augmentations.clear();
        made = records::licensed_station(plain);
    }
    // The second attempt is not tested, so a caller must pass a mode whose array the core accepts
    // once its augmentations are gone.
    return std::move(*made.station);
}

} // namespace

records::read_result load_records(const std::string& directory, const char* option, bool archived,
                                  sink& err, int& status)
{
    records::read_result r;
    try {
        r = records::read_records(directory, {archived});
    } catch (const records::unreadable_directory& e) {
        // A directory that cannot be read ends the run as a fault of the option; the lesser
        // troubles below are only written out, and the stations that were read are still returned.
        throw usage_error(std::string(option) + " " + printable(e.what()));
    }
    for (const records::problem& p : r.problems)
        err.write("varnok: " + printable(p.text()) + "\n");
    for (const std::string& s : r.left_out)
        err.write("varnok: " + printable(s) + "\n");
    for (const std::string& s : r.unread)
        err.write("varnok: " + printable(s) + "\n");
    // What is in unread is reported but does not count as a failure. The status is only ever
    // raised to 1 here, never cleared, so a failure the caller noted earlier survives.
    if (!r.problems.empty() || !r.left_out.empty())
        status = 1;
    return r;
}

namespace {

// The modes of the letter given, or of the first of the letters in order that has any.
std::vector<const records::mode*> modes_by_hours(const records::station& s,
                                                 std::optional<char> hours, const char* letters)
{
    std::vector<const records::mode*> chosen;
    // A letter that was asked for stands alone, with no falling back to another. Without one, the
    // order of letters is the preference: with "DU", a station having both D and U modes gives its
    // D modes only.
    for (const char letter : hours ? std::string(1, *hours) : std::string(letters)) {
        for (const records::mode& m : s.modes)
            if (m.hours == letter)
                chosen.push_back(&m);
        if (!chosen.empty())
            break;
    }
    // Empty where no mode has a wanted letter, which a caller must allow for.
    return chosen;
}

} // namespace

std::vector<const records::mode*> chosen_modes(const records::station& s, std::optional<char> hours)
{
    return modes_by_hours(s, hours, "DU");
}

std::vector<const records::mode*> night_modes(const records::station& s, std::optional<char> hours)
{
    return modes_by_hours(s, hours, "NU");
}

std::string mode_label(const records::station& s, const records::mode& m, bool several)
{
    // The antenna system's number keeps the modes of one station apart when more than one is
    // shown, as in CALL#7.
    return several ? s.call_sign + "#" + std::to_string(m.ant_sys_id) : s.call_sign;
}

record_grounds::record_grounds(const options& opts, sink& err)
{
    // The options' ground becomes the one for every station the file does not name. A permittivity
    // matters here only beside a conductivity.
    if (opts.ground.conductivity) {
        record_ground g;
        g.conductivity_ms_m = opts.ground.conductivity->first();
        g.permittivity = opts.ground.permittivity.value_or(groundwave::land_permittivity);
        all_ = g;
    }
    const std::optional<std::string>& path = opts.records.grounds;
    if (!path)
        return;
    file_ = *path;
    schema_reader file(grounds_schema(), *path);
    if (!file.has("conductivity") && !file.has("path"))
        throw usage_error(file.where() + ": no 'conductivity' or 'path' column: a record station's "
                                         "ground is one of them");
    // Bad lines are noted and reading goes on, so that one run reports them all; the throw after
    // the loop then stops the study.
    bool bad = false;
    while (file.next()) {
        try {
            file.check_record();
            record_ground g;
            if (const std::string p = file.text("path"); !p.empty()) {
                // A path already carries the ground of each of its stretches, so a second ground
                // on the line would leave two answers.
                if (!file.text("conductivity").empty() || !file.text("permittivity").empty())
                    throw value_error{"a path gives its grounds: no conductivity or permittivity beside it"};
                coverage::parsed_path read = coverage::parse_path(p);
                if (!read.path)
                    throw value_error{"path '" + printable_cut(p) + "': " + read.error->message()};
                g.path = std::move(read.path);
                g.path_text = p;
            } else {
                const std::optional<value_list> s = file.value("conductivity", "one ground per line, not a range");
                if (!s)
                    throw value_error{"no conductivity or path"};
                g.conductivity_ms_m = s->first();
                // Without a permittivity the line keeps record_ground's own default; the value of
                // --permittivity is not carried over to it.
                if (const std::optional<value_list> e = file.value("permittivity", "one value, not a range"))
                    g.permittivity = e->first();
            }
            if (file.text("call").empty())
                throw value_error{"no call sign"};
            // Assigning through the key means that a later line stored for the same call sign
            // replaces the earlier one.
            by_call_[upper(file.text("call"))] = std::move(g);
        } catch (const value_error& e) {
            err.write("varnok: " + file.at_line(printable(e.message)) + "\n");
            bad = true;
        }
    }
    // The loop also ends when reading stops early, so the reason is asked for afterwards;
    // otherwise a file read in part would pass for a whole one.
    if (const std::string why = file.stop_message(); !why.empty()) {
        err.write("varnok: " + why + "\n");
        bad = true;
    }
    if (bad)
        throw bad_input("--grounds " + printable_cut(*path) + ": bad lines, no study made");
}

std::optional<record_ground> record_grounds::of(const std::string& call_sign) const
{
    const auto found = by_call_.find(upper(call_sign));
    // The file's ground is taken whole, before the options' one, and the two are never merged.
    // With neither, the result is empty and the caller must do without a ground.
    if (found != by_call_.end())
        return found->second;
    return all_;
}

std::string record_grounds::method() const
{
    std::string s = "the records carry no ground: their stations' contours are carried over ";
    if (!file_.empty())
        s += "the grounds of " + printable_cut(file_) + (all_ ? " and elsewhere over " : "");
    // The conductivity can be read without a test because the constructor sets all_ only together
    // with one.
    if (all_)
        s += "--conductivity " + shortest(*all_->conductivity_ms_m) + " mS/m (permittivity " +
             shortest(all_->permittivity) + ")";
    return s;
}

study_station study_station_of(const records::station& s, const records::mode& m,
                               const std::string& label, const record_ground& ground,
                               coverage::mixed_path_method method)
{
    // Optional because it is filled in one of two branches; both fill it, so it can be moved from
    // below.
    std::optional<station::station_pattern> pattern;
    if (m.directional) {
        pattern = station::station_pattern::of_array(licensed_or_standard(m));
    } else {
        pattern = station::station_pattern::of_tower(records::nondirectional_field(m));
    }
    // A path is preferred. Without one the conductivity must be set, which holds for the grounds
    // record_grounds hands out, since a line with neither is refused.
    station::ground_around around =
        ground.path ? station::ground_around(*ground.path)
                    : station::ground_around(station::one_ground{*ground.conductivity_ms_m, ground.permittivity});
    // The records give kHz and the placed station takes MHz: 1340 becomes 1.34.
    return study_station{label, s.station_class,
                         station::placed_station({s.freq_khz / 1000.0, m.site, std::move(*pattern),
                                                  std::move(around), method})};
}

skywave::night_station night_station_of(const records::station& s, const records::mode& m,
                                        const std::string& label)
{
    skywave::night_station n;
    n.label = label;
    n.freq_khz = units::whole_khz(s.freq_khz / 1000.0);
    n.site = m.site;
    // A, C and D are matched by letter; B and anything else fall to class b.
    n.station_class = s.class_letter == 'A'   ? skywave::night_class::a
                      : s.class_letter == 'C' ? skywave::night_class::c
                      : s.class_letter == 'D' ? skywave::night_class::d
                                              : skywave::night_class::b;
    n.alaska = skywave::in_alaska(m.site);
    if (m.directional) {
        n.night = skywave::pattern_radiation(licensed_or_standard(m));
    } else {
        // Only the first tower shapes a nondirectional mode's radiation. A mode without towers is
        // given a typical one of the assumed height, so front() is never called on an empty list.
        const array::element tower =
            m.towers.empty() ? array::typical(skywave::assumed_tower_height_deg) : m.towers.front().el;
        n.night = skywave::tower_radiation(records::nondirectional_field(m), tower);
    }
    return n;
}

std::string array_file_text(const records::station& s, const records::mode& m)
{
    std::string text = "# " + s.call_sign + " (facility " + std::to_string(s.facility_id) + "), " +
                       shortest(s.freq_khz) + " kHz, " + records::hours_name(m.hours) +
                       ", antenna system " + std::to_string(m.ant_sys_id) + " of the records\n";
    // The theoretical RMS is read without a test, so the mode must have one. These options go in a
    // comment line because the columns below have no place for them.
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
        // A typical tower leaves the field empty, though its comma is still written below.
        if (t.el.kind != array::element_kind::typical)
            text += shortest(t.el.top_loading_deg);
        text += ",";
        // Each row must have the header's nine fields, so the lone comma stands in for the two
        // upper ones. A typical tower 90 degrees high therefore ends in "90,,,".
        if (t.el.kind == array::element_kind::sectionalized)
            text += shortest(t.el.upper_height_deg) + "," + shortest(t.el.upper_top_loading_deg);
        else
            text += ",";
        text += "\n";
    }
    return text;
}

} // namespace cli
