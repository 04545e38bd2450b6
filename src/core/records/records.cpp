// The join: every table read once into its rows, then each chosen antenna system given its towers
// and augmentations and put under its station. The checks that need two tables (a tower for every
// tower_count, an engineering record for every application, a facility for every engineering
// record) are made here, each a problem naming the line of the record that does not fit.
#include "records/records.h"

#include "records/table_files.h"
#include "records/table_rows.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace records {
namespace {

// Radians in one degree: multiply by it to go to radians, divide to come back.
constexpr double degree = M_PI / 180.0;

// Rounds to nine decimal places, which removes the noise of the trigonometry and keeps far more
// than the records write.
double billionths(double deg) { return std::round(deg * 1e9) / 1e9; }

// The towers by number, each measured from the array's origin. A tower measured from the one
// before it lies at that tower's place plus its own spacing along its orientation.
std::vector<array::tower> towers_from_origin(std::vector<tower_row> rows, bool directional)
{
    // The rows are this function's own copy, so sorting leaves the caller's order alone. The order
    // matters, since a tower measured from the previous one needs that tower's place first.
    std::sort(rows.begin(), rows.end(), [](const tower_row& a, const tower_row& b) { return a.number < b.number; });
    std::vector<array::tower> towers;
    // Both start at zero, so a first tower marked as measured from the previous one is taken from
    // the origin.
    double north = 0.0, east = 0.0; // of the tower before, electrical degrees
    for (const tower_row& r : rows) {
        // Orientation is a bearing clockwise from north, hence the cosine for north and the sine
        // for east: 90 degrees of spacing at orientation 90 lies at north 0, east 90.
        double n = r.spacing_deg * std::cos(r.orientation_deg * degree);
        double e = r.spacing_deg * std::sin(r.orientation_deg * degree);
        // With the tower before at north 90, east 0, a spacing of 90 at orientation 0 gives north
        // 180, east 0, and so a spacing of 180 from the origin.
        if (r.from_previous)
            n += north, e += east;
        // Kept for every tower, also those measured from the origin, because the next one may be
        // measured from any of them.
        north = n, east = e;
        array::tower t;
        t.label = std::to_string(r.number);
        // A non-directional tower without a ratio radiates at full, 1. The 0 for a directional one
        // is not reached from complete, which leaves such a system out before it calls this.
        t.field_ratio = r.field_ratio.value_or(directional ? 0.0 : 1.0);
        t.phase_deg = r.phase_deg;
        if (r.from_previous) {
            // To a billionth of a degree, so that a tower back in line reads as the records would
            // write it from the origin (220, not 220.00000000000003) and an array file written
            // of it reads back as the same array.
            t.spacing_deg = billionths(std::hypot(n, e));
            const double bearing = billionths(std::atan2(e, n) / degree);
            // atan2 gives -180 to 180, so a negative bearing is brought into 0 to 360: -90 becomes
            // 270. Rounding comes first, so that a bearing a hair below zero becomes 0 and not
            // 360. A tower at the origin has no direction and is given 0.
            t.orientation_deg = t.spacing_deg == 0.0 ? 0.0 : bearing < 0.0 ? bearing + 360.0 : bearing;
        } else {
            // Already measured from the origin, so the recorded figures pass through unrounded.
            t.spacing_deg = r.spacing_deg;
            t.orientation_deg = r.orientation_deg;
        }
        t.el = r.el;
        towers.push_back(t);
    }
    return towers;
}

// Joins the rows and marks what fails in rows_.bad, which facilities_left_out reads afterwards. It
// holds references only, so the caller's objects must outlive it. stations() moves the modes out
// of the rows and is therefore called once.
class joiner {
public:
    joiner(table_rows& rows, std::vector<problem>& problems, std::map<table, std::string>& files,
           std::map<table, std::vector<std::string>>& columns)
        : rows_(rows), problems_(problems), files_(files), columns_(columns)
    {
    }

    // Gives each antenna system its towers and augmentations and puts it under its facility.
    std::map<long, station> stations()
    {
        std::map<long, station> by_facility;
        for (ant_sys_row& a : rows_.ant_systems) {
            if (rows_.bad.ant_systems.count(a.m.ant_sys_id))
                continue;
            const std::optional<long> facility = facility_of(a);
            // The facility is looked up first, and a system without one is not checked further, so
            // its towers add no problems of their own.
            if (!facility || !complete(a))
                continue;
            // The entry is created only once a mode has passed, so no station in the map is
            // without modes.
            station& s = by_facility[*facility];
            // The first mode accepted sets the station's class from its application's engineering
            // record; later modes do not change it. Neither at() can fail, because facility_of has
            // found both records.
            if (s.modes.empty())
                start_station(s, *facility, rows_.eng.at(a.m.application_id));
            // The identifiers in a.m are plain numbers and keep their values after the move;
            // facilities_left_out still reads them.
            s.modes.push_back(std::move(a.m));
        }
        for (auto& [id, s] : by_facility)
            std::stable_sort(s.modes.begin(), s.modes.end(), [](const mode& x, const mode& y) {
                // A stable sort keeps modes of one application in the order they were read:
                // applications 7, 3, 7 become 3, 7, 7 with the two 7s unswapped.
                return x.application_id < y.application_id;
            });
        return by_facility;
    }

    // The facility an antenna system belongs to, through its application's engineering record.
    std::optional<long> facility_of(const ant_sys_row& a)
    {
        const auto eng = rows_.eng.find(a.m.application_id);
        if (eng == rows_.eng.end()) {
            // insert tells whether the application is newly marked, so several modes of one
            // application give one problem.
            if (rows_.bad.applications.insert(a.m.application_id).second)
                report(table::am_ant_sys, a.m.line, "application_id",
                       std::to_string(a.m.application_id) + " has no record in am_eng_data");
            return std::nullopt;
        }
        const long facility = eng->second.facility_id;
        if (!rows_.facilities.count(facility)) {
            // A facility already marked bad is passed over quietly, and one that is merely absent
            // is reported once, however many modes lead to it.
            if (!rows_.bad.facilities.count(facility) && reported_.insert(facility).second) {
                report(table::am_eng_data, eng->second.line, "facility_id",
                       std::to_string(facility) + " is no AM facility of the facility table");
                rows_.bad.facilities.insert(facility);
            }
            return std::nullopt;
        }
        return facility;
    }

private:
    // Whether the system's towers and augmentations agree with its record; they are moved in.
    bool complete(ant_sys_row& a)
    {
        // The checks down to the augmentations all run even after one fails, so one reading shows
        // every disagreement of the system.
        mode& m = a.m;
        // A system with no rows in am_towers gets an empty list here, which the count below then
        // compares as 0.
        std::vector<tower_row> towers = rows_.towers[m.ant_sys_id];
        std::sort(towers.begin(), towers.end(), [](const tower_row& x, const tower_row& y) { return x.number < y.number; });
        bool sound = true;
        // Sorting has put equal numbers side by side, so comparing neighbours finds every repeat;
        // three towers of one number give two problems.
        for (std::size_t i = 1; i < towers.size(); ++i)
            if (towers[i].number == towers[i - 1].number) {
                report(table::am_towers, towers[i].line, "tower_num",
                       "a second tower " + std::to_string(towers[i].number) + " of antenna system " +
                           std::to_string(m.ant_sys_id));
                sound = false;
            }
        if (static_cast<long>(towers.size()) != a.tower_count) {
            report(table::am_ant_sys, m.line, "tower_count",
                   std::to_string(a.tower_count) + ", but am_towers has " +
                       std::to_string(towers.size()) + " towers for antenna system " +
                       std::to_string(m.ant_sys_id));
            sound = false;
        }
        // Only a directional pattern depends on the ratios between towers, so a non-directional
        // system may lack them.
        if (m.directional)
            for (const tower_row& t : towers)
                if (!t.field_ratio) {
                    report(table::am_towers, t.line, "field_ratio",
                           "no value for a tower of a directional system");
                    sound = false;
                }
        const std::vector<aug_row>& augs = rows_.augs[m.ant_sys_id];
        // A record without an aug_count is not held to one.
        if (a.aug_count && *a.aug_count != static_cast<long>(augs.size())) {
            report(table::am_ant_sys, m.line, "aug_count",
                   std::to_string(*a.aug_count) + ", but am_augs has " + std::to_string(augs.size()) +
                       " augmentations for antenna system " + std::to_string(m.ant_sys_id));
            sound = false;
        }
        if (!sound)
            return leave_out(a);
        m.towers = towers_from_origin(towers, m.directional);
        // This check needs the towers measured from the origin, so it follows the conversion. The
        // fault is the array's as a whole, and the problem names no column.
        if (m.directional)
            if (const std::optional<std::string> why = array::fault(m.towers)) {
                report(table::am_ant_sys, m.line, nullptr, "the array of antenna system " +
                                                          std::to_string(m.ant_sys_id) + ": " + *why);
                return leave_out(a);
            }
        for (const aug_row& g : augs)
            m.augmentations.push_back(g.aug);
        return true;
    }

    // Marks the system, which later costs its facility the whole station, and returns false so
    // that complete can end with it.
    bool leave_out(const ant_sys_row& a)
    {
        rows_.bad.ant_systems.insert(a.m.ant_sys_id);
        return false;
    }

    void start_station(station& s, long facility, const eng_row& eng)
    {
        const facility_row& f = rows_.facilities.at(facility);
        s.facility_id = facility;
        s.call_sign = f.call_sign;
        s.freq_khz = f.freq_khz;
        s.community = f.community;
        s.class_letter = eng.class_letter;
        // Every letter other than A and C takes the class_bd rules; class_letter keeps the
        // recorded letter itself.
        s.station_class = eng.class_letter == 'A'   ? antenna::class_a
                          : eng.class_letter == 'C' ? antenna::class_c
                                                    : antenna::class_bd;
    }

    // A column as a problem names it: "tower_count", where the file has it.
    std::string column(table t, const char* name)
    {
        // Positions are counted from 1: a name found at index 26 reads "column 27 (tower_count)".
        // A name the file lacks, or any name of a table that was not read, reads "(tower_count)".
        const std::vector<std::string>& names = columns_[t];
        const auto at = std::find(names.begin(), names.end(), name);
        return at == names.end() ? std::string("(") + name + ")"
                                 : "column " + std::to_string(at - names.begin() + 1) + " (" + name + ")";
    }

    void report(table t, long line, const char* column_name, std::string message)
    {
        // A null column_name leaves the column empty, for a problem that belongs to the whole
        // record.
        problems_.push_back({files_[t], line, column_name ? column(t, column_name) : std::string(),
                             std::move(message)});
    }

    table_rows& rows_;
    std::vector<problem>& problems_;
    std::map<table, std::string>& files_;
    std::map<table, std::vector<std::string>>& columns_;
    std::set<long> reported_;
};

// The facilities a bad line reaches: its own, its application's, its antenna system's.
std::set<long> facilities_left_out(const table_rows& rows)
{
    // An application is traced through its engineering record, or failing that its application
    // record; one found in neither adds no facility. Antenna systems are traced through the
    // engineering record alone.
    std::set<long> out = rows.bad.facilities;
    for (long application : rows.bad.applications)
        if (const auto e = rows.eng.find(application); e != rows.eng.end())
            out.insert(e->second.facility_id);
        else if (const auto a = rows.applications.find(application); a != rows.applications.end())
            out.insert(a->second.facility_id);
    for (const ant_sys_row& a : rows.ant_systems)
        if (rows.bad.ant_systems.count(a.m.ant_sys_id))
            if (const auto e = rows.eng.find(a.m.application_id); e != rows.eng.end())
                out.insert(e->second.facility_id);
    return out;
}

} // namespace

read_result read_records(const std::string& directory, const read_options& options)
{
    read_result result;
    const table_files files(directory);
    table_rows rows;
    std::map<table, std::string> names;
    std::map<table, std::vector<std::string>> columns;
    // Every table is read before anything is joined, because the join looks up rows across tables
    // in both directions.
    for (table t : all_tables) {
        const table_layout& layout = layout_of(t);
        // The expected name stands until a file is found, so that problems about a missing table
        // still have one to show.
        names[t] = std::string(layout.name) + ".dat";
        std::string missing;
        const std::optional<table_file> file = files.find(layout, missing);
        if (!file) {
            result.problems.push_back({names[t], 0, "", missing});
            continue;
        }
        names[t] = file->name;
        result.files.push_back(file->name);
        table_reader reader(layout, file->name, file->text);
        // Such a file is listed both among the files and among the unread, and its rows stay empty
        // for the join.
        if (!reader.unreadable().empty()) {
            result.unread.push_back(file->name + ": " + reader.unreadable());
            continue;
        }
        columns[t] = reader.columns();
        read_table_rows(t, reader, options, rows, result.problems);
    }
    for (const std::string& unknown : files.unknown_tables())
        result.unread.push_back(unknown + ": a table whose columns are not known, unread");

    joiner join(rows, result.problems, names, columns);
    std::map<long, station> by_facility = join.stations();
    // This must follow stations(), which adds its own failures to the marks that are read here.
    const std::set<long> left_out = facilities_left_out(rows);
    for (long facility : left_out) {
        const auto f = rows.facilities.find(facility);
        const auto bad = rows.bad.call_signs.find(facility);
        // The call sign comes from the facility's row, else from the one kept for a bad row. With
        // neither, the text starts at "(facility 1234)".
        const std::string call = f != rows.facilities.end()       ? f->second.call_sign
                                 : bad != rows.bad.call_signs.end() ? bad->second
                                                                     : std::string();
        result.left_out.push_back((call.empty() ? call : call + " ") +
                                  "(facility " + std::to_string(facility) +
                                  "): left out for a line of its records that does not fit");
    }
    // One bad mode drops the whole station, even where its other modes passed, so that no station
    // appears with part of its operation missing.
    for (auto& [id, s] : by_facility)
        if (!left_out.count(id))
            result.stations.push_back(std::move(s));
    // Stations with equal call signs may come in either order.
    std::sort(result.stations.begin(), result.stations.end(),
              [](const station& a, const station& b) { return a.call_sign < b.call_sign; });
    return result;
}

// The texts are literals, so the caller may keep the pointer and must not free it. A letter
// outside the list gives "unknown hours", never null.
const char* hours_name(char hours)
{
    switch (hours) {
    case 'D': return "daytime";
    case 'N': return "nighttime";
    case 'C': return "critical hours";
    case 'U': return "unlimited";
    case 'R': return "restricted";
    case 'P': return "presunrise";
    }
    return "unknown hours";
}

// Any text in either switch counts, whatever the letter. The join does not consult this, so a
// marked mode can still be in a station and the caller decides what to do with it.
bool marked_unsound(const mode& m)
{
    return !m.bad_data_switch.empty() || !m.dummy_data_switch.empty();
}

} // namespace records
