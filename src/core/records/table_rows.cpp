// Each table's cells into rows. The readers take only what a station is built from; the other
// columns are checked for their count alone.
#include "records/table_rows.h"

namespace records {
namespace {

std::string utf8(std::string_view s) { return utf8_from_windows_1252(s); }

// "CITY, ST" from a city and a state, either of which may be blank.
std::string community_of(const row& r)
{
    // With either part blank the sum is just the other one, without a stray comma: "" and "TX"
    // give "TX". Both blank give an empty community, which is no error here.
    const std::string city = utf8(r.text("comm_city")), state = utf8(r.text("comm_state"));
    return city.empty() || state.empty() ? city + state : city + ", " + state;
}

// One letter of those allowed, or a cell_error naming them.
char letter_of(const row& r, const char* column, const char* allowed, bool blank_ok = false)
{
    const std::string_view cell = r.text(column);
    if (cell.empty() && blank_ok)
        return ' ';
    // The cell must be exactly one character, so "AB" is refused even where A and B are both
    // allowed. The match is case-sensitive.
    if (cell.size() != 1 || std::string_view(allowed).find(cell[0]) == std::string_view::npos)
        throw cell_error{r.column_name(column),
                         "'" + utf8(cell) + "' is not one of " + allowed};
    return cell[0];
}

// A number within [low, high] (high excluded when open), or a cell_error saying the range.
double within(const row& r, const char* column, double low, double high, bool open_high = false)
{
    // A blank cell throws from required_number before the range is looked at. Both ends are
    // accepted unless open_high is set: 60 minutes is refused where 59.9 is accepted. The message
    // writes the bounds as integers, so callers should pass whole ones.
    const double v = r.required_number(column);
    if (v < low || v > high || (open_high && v == high))
        throw cell_error{r.column_name(column), "'" + utf8(r.text(column)) + "' is out of range (" +
                                                    std::to_string(static_cast<int>(low)) + " to " +
                                                    std::to_string(static_cast<int>(high)) +
                                                    (open_high ? ", less the last)" : ")")};
    return v;
}

// One half of the site: degrees, minutes, seconds and the hemisphere's letter.
double coordinate(const row& r, const char* deg, const char* min, const char* sec, const char* dir,
                  double max_deg, const char* hemispheres)
{
    const double d = within(r, deg, 0, max_deg);
    const double m = within(r, min, 0, 60, true);
    const double s = within(r, sec, 0, 60, true);
    // 40 degrees, 30 minutes, 36 seconds is 40 + 0.5 + 0.01 = 40.51.
    const double value = d + m / 60.0 + s / 3600.0;
    // The parts can each be in range while their sum is not: 90 degrees and 1 second passes the
    // three checks above and is caught only here.
    if (value > max_deg)
        throw cell_error{r.column_name(deg), "the site lies beyond " +
                                                 std::to_string(static_cast<int>(max_deg)) + " degrees"};
    const char h = letter_of(r, dir, hemispheres);
    // The second letter of hemispheres is the negative side, so the order in "NS" and "EW"
    // matters: south and west come out below zero. With 'W', 40.51 becomes -40.51.
    return h == hemispheres[1] ? -value : value;
}

void read_facility(const row& r, table_rows& rows)
{
    // Other services leave before any cell that could throw is read, so an odd frequency or a
    // missing call sign of theirs raises no problem.
    std::string service = std::string(r.text("fac_service"));
    if (service != "AM")
        return;
    facility_row f;
    f.line = r.line();
    const long id = r.required_whole("facility_id");
    f.call_sign = utf8(r.text("fac_callsign"));
    if (f.call_sign.empty())
        throw cell_error{r.column_name("fac_callsign"), "no call sign"};
    f.freq_khz = within(r, "fac_frequency", 530, 1710);
    f.community = community_of(r);
    // Stored only once every check has passed. A later line with the same facility_id replaces the
    // earlier one.
    rows.facilities[id] = std::move(f);
}

void read_application(const row& r, table_rows& rows)
{
    application_row a;
    const long id = r.required_whole("application_id");
    // A blank facility_id is allowed here and becomes 0, unlike in read_eng, where it is an error.
    // A cell that is filled but not a whole number still throws.
    a.facility_id = r.whole("facility_id").value_or(0);
    a.community = community_of(r);
    rows.applications[id] = std::move(a);
}

void read_eng(const row& r, table_rows& rows)
{
    eng_row e;
    e.line = r.line();
    const long application = r.required_whole("application_id");
    e.facility_id = r.required_whole("facility_id");
    e.class_letter = letter_of(r, "station_class", "ABCD");
    // One row is kept for each application; a second line for the same application_id takes the
    // place of the first.
    rows.eng[application] = e;
}

void read_ant_sys(const row& r, const read_options& options, table_rows& rows)
{
    ant_sys_row a;
    mode& m = a.m;
    m.line = r.line();
    m.ant_sys_id = r.required_whole("ant_sys_id");
    m.application_id = r.required_whole("application_id");
    // Noted before the archived return and before the cells below can throw. Otherwise the towers
    // and augmentations of an archived or faulty system would each be reported as belonging to no
    // antenna system.
    rows.every_ant_sys_id.insert(m.ant_sys_id);
    const char type = letter_of(r, "eng_record_type", "CA");
    m.archived = type == 'A';
    // Unless archived systems are asked for, the rest of the line is not read, so faults in its
    // other cells are not reported.
    if (m.archived && !options.archived)
        return;
    m.hours = letter_of(r, "hours_operation", "UDNCRP");
    m.ant_mode = std::string(r.text("ant_mode"));
    // Only the first two letters decide: "DA2" is directional and "ND1" is not. The size test lets
    // a one-letter mode fall to the error below.
    if (m.ant_mode.size() >= 2 && (m.ant_mode.compare(0, 2, "DA") == 0 || m.ant_mode.compare(0, 2, "ND") == 0))
        m.directional = m.ant_mode.compare(0, 2, "DA") == 0;
    else if (!m.ant_mode.empty())
        throw cell_error{r.column_name("ant_mode"), "'" + utf8(m.ant_mode) + "' is neither DA nor ND"};
    else
        m.directional = letter_of(r, "ant_dir_ind", "YDN") != 'N';
    m.site.lat_deg = coordinate(r, "lat_deg", "lat_min", "lat_sec", "lat_dir", 90, "NS");
    m.site.lon_deg = coordinate(r, "lon_deg", "lon_min", "lon_sec", "lon_dir", 180, "EW");
    m.power_kw = r.required_number("power");
    if (m.power_kw <= 0.0)
        throw cell_error{r.column_name("power"), "the power is not above 0"};
    // These stay empty when their cells are blank, so a missing value can be told from a 0. Of
    // them only rms_theoretical is then required.
    m.special_q = r.number("q_factor");
    m.rms_theoretical = r.number("rms_theoretical");
    m.rms_standard = r.number("rms_standard");
    m.rms_augmented = r.number("rms_augmented");
    m.efficiency_theoretical = r.number("efficiency_theoretical");
    if (!m.rms_theoretical)
        throw cell_error{r.column_name("rms_theoretical"),
                         "no value: a directional pattern is sized by it, a non-directional "
                         "station's field is it"};
    if (*m.rms_theoretical <= 0.0)
        throw cell_error{r.column_name("rms_theoretical"), "the RMS is not above 0"};
    m.bad_data_switch = std::string(r.text("bad_data_switch"));
    m.dummy_data_switch = std::string(r.text("dummy_data_switch"));
    a.tower_count = static_cast<long>(within(r, "tower_count", 1, 17));
    // A blank count stays empty rather than becoming 0, so "not stated" and "none" remain apart.
    if (!r.text("aug_count").empty())
        a.aug_count = static_cast<long>(within(r, "aug_count", 0, 28));
    // Added last, so a system whose cells throw never enters the list half read, though its id may
    // already be in every_ant_sys_id.
    rows.ant_systems.push_back(std::move(a));
}

// A tower's radiator by top_loaded_switch: typical, top-loaded, or sectionalized.
array::element element_of(const row& r)
{
    // Blank, 0 or a negative switch means typical, which needs only the height. 1 needs topload_a
    // and topload_b; anything above 1 needs all four topload cells. A required cell left blank
    // throws, while the cells of the other kinds are not looked at.
    const long loading = r.whole("top_loaded_switch").value_or(0);
    if (loading <= 0)
        return array::typical(r.required_number("elec_hgt_deg"));
    const double a = r.required_number("topload_a"), b = r.required_number("topload_b");
    if (loading == 1)
        return array::top_loaded(a, b);
    return array::sectionalized(a, b, r.required_number("topload_c"), r.required_number("topload_d"));
}

void read_tower(const row& r, table_rows& rows)
{
    tower_row t;
    t.line = r.line();
    const long id = r.required_whole("ant_sys_id");
    t.number = static_cast<long>(within(r, "tower_num", 1, 17));
    t.from_previous = r.whole("tower_ref_switch").value_or(0) == 1;
    t.field_ratio = r.number("field_ratio");
    t.phase_deg = r.number("phasing_deg").value_or(0.0);
    // Called only for the error it throws. A blank phase is accepted as 0 above, whereas within
    // would refuse it, so it runs only once the value is known to be out of range.
    if (t.phase_deg < -360.0 || t.phase_deg > 360.0)
        within(r, "phasing_deg", -360, 360);
    t.spacing_deg = r.number("spacing_deg").value_or(0.0);
    t.orientation_deg = r.number("orientation_deg").value_or(0.0);
    t.el = element_of(r);
    // The fault concerns the element as a whole, so the problem is pinned to the first column that
    // its kind is built from.
    if (const std::optional<std::string> why = array::fault(t.el))
        throw cell_error{r.column_name(t.el.kind == array::element_kind::typical ? "elec_hgt_deg" : "topload_a"),
                         *why};
    // Needs am_ant_sys to have been read into the same rows first; before that, every tower would
    // fail here. Archived systems count as known, even when their own rows were skipped.
    if (!rows.every_ant_sys_id.count(id))
        throw cell_error{r.column_name("ant_sys_id"),
                         std::to_string(id) + " is no antenna system of am_ant_sys"};
    // Towers are kept in the file's order, not sorted by number, and a repeated number is not
    // refused here.
    rows.towers[id].push_back(t);
}

void read_aug(const row& r, table_rows& rows)
{
    aug_row a;
    a.line = r.line();
    const long id = r.required_whole("ant_sys_id");
    a.aug = {r.required_number("azimuth_deg"), r.required_number("span_deg"),
             r.required_number("radiation_aug")};
    if (const std::optional<std::string> why = array::fault(a.aug))
        throw cell_error{r.column_name("span_deg"), *why};
    // The same rule as for towers: am_ant_sys must come before this table.
    if (!rows.every_ant_sys_id.count(id))
        throw cell_error{r.column_name("ant_sys_id"),
                         std::to_string(id) + " is no antenna system of am_ant_sys"};
    rows.augs[id].push_back(a);
}

// Marks the keys a bad line carries, so that its station is left out.
void charge(table t, const row& r, bad_keys& bad)
{
    // Uses key, which gives nothing for a blank or unreadable cell instead of throwing. That
    // matters because charge runs inside a catch handler, where a second cell_error would escape
    // and end the whole read.
    auto mark = [&](std::set<long>& keys, const char* column) {
        if (const std::optional<long> k = r.key(column))
            keys.insert(*k);
    };
    switch (t) {
    case table::facility:
        mark(bad.facilities, "facility_id");
        // The call sign is kept as it stands, even if blank, and only when the facility's key can
        // be read, since the key is what it is filed under.
        if (const std::optional<long> k = r.key("facility_id"))
            bad.call_signs[*k] = utf8(r.text("fac_callsign"));
        break;
    case table::application:
    // Both tables are keyed by application, so a bad line in either one marks the same set.
    case table::am_eng_data: mark(bad.applications, "application_id"); break;
    case table::am_ant_sys:
        mark(bad.ant_systems, "ant_sys_id");
        mark(bad.applications, "application_id");
        break;
    case table::am_towers:
    case table::am_augs: mark(bad.ant_systems, "ant_sys_id"); break;
    }
}

} // namespace

void read_table_rows(table t, table_reader& reader, const read_options& options, table_rows& rows,
                     std::vector<problem>& problems)
{
    // Handles one well-formed record. A cell_error ends that record alone, so the table is read to
    // its end and each bad record gives one problem, for the first cell that failed. Exceptions of
    // other types pass through.
    auto each = [&](const row& r) {
        try {
            switch (t) {
            case table::facility: read_facility(r, rows); break;
            case table::application: read_application(r, rows); break;
            case table::am_eng_data: read_eng(r, rows); break;
            case table::am_ant_sys: read_ant_sys(r, options, rows); break;
            case table::am_towers: read_tower(r, rows); break;
            case table::am_augs: read_aug(r, rows); break;
            }
        } catch (const cell_error& e) {
            problems.push_back({reader.file_name(), r.line(), e.column, e.message});
            charge(t, r, rows.bad);
        }
    };
    // Lines of the wrong shape never reach each. The reader records their problem itself, so the
    // second callback only has to mark their keys.
    reader.read(each, problems, [&](const row& r) { charge(t, r, rows.bad); });
}

} // namespace records
