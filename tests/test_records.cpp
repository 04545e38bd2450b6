// The station records: the hand-written fixture of the six tables (tests/data/records) read back
// as its stations, each bad line the layout can meet reported by file, line and column with its
// station left out and the rest read, the newer system's header-line dumps, the zips, and the RMS
// check against the records' own figures. The fixture's RMS figures for the array of 73.150(c)
// are the rule's (685.00 and 719.63) and, for its augmentations of 73.152(e), 721.19, computed
// apart from varnok by integrating the rule's formulas over azimuth a hundredth of a degree apart.
#include "records/mode_pattern.h"
#include "records/records.h"
#include "records/table_files.h"

#include "support/records_fixture.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <algorithm>
#include <cmath>

namespace records_tests {

namespace {

using records::read_records;

const records::station* station_of(const records::read_result& r, const std::string& call)
{
    for (const records::station& s : r.stations)
        if (s.call_sign == call)
            return &s;
    return nullptr;
}

std::vector<std::string> calls(const records::read_result& r)
{
    std::vector<std::string> out;
    for (const records::station& s : r.stations)
        out.push_back(s.call_sign);
    return out;
}

std::string problems_text(const records::read_result& r)
{
    std::string s;
    for (const records::problem& p : r.problems)
        s += p.text() + "\n";
    return s;
}

double dms(double d, double m, double s) { return d + m / 60.0 + s / 3600.0; }

TEST(RecordsFixture, ReadsBackAsItsStations)
{
    const records::read_result r = read_records(records_fixture::source());
    EXPECT_EQ(problems_text(r), "");
    EXPECT_TRUE(r.left_out.empty());
    EXPECT_TRUE(r.unread.empty());
    // The FM facility is no AM station; by call sign.
    EXPECT_EQ(calls(r), (std::vector<std::string>{"KBAD", "KCDA", "KDAY", "KRUL"}));

    const records::station& krul = *station_of(r, "KRUL");
    EXPECT_EQ(krul.facility_id, 1001);
    EXPECT_EQ(krul.freq_khz, 1000.0);
    EXPECT_EQ(krul.community, "ESPA\xC3\x91OLA, NM"); // Windows-1252 0xD1 as UTF-8
    EXPECT_EQ(krul.class_letter, 'B');
    EXPECT_EQ(krul.station_class, antenna::class_bd);
    ASSERT_EQ(krul.modes.size(), 2u); // the archived system is not current
    const records::mode& day = krul.modes[0];
    EXPECT_EQ(day.hours, 'D');
    EXPECT_TRUE(day.directional);
    EXPECT_FALSE(day.archived);
    EXPECT_DOUBLE_EQ(day.site.lat_deg, dms(35, 59, 30));
    EXPECT_DOUBLE_EQ(day.site.lon_deg, -dms(106, 4, 50));
    EXPECT_EQ(day.power_kw, 5.0);
    EXPECT_EQ(day.rms_theoretical, 685.0);
    EXPECT_EQ(day.rms_standard, 719.63);
    EXPECT_EQ(day.rms_augmented, 721.19);
    EXPECT_FALSE(day.special_q);
    ASSERT_EQ(day.augmentations.size(), 3u);
    EXPECT_EQ(day.augmentations[1].azimuth_deg, 240.0);
    EXPECT_EQ(day.augmentations[1].span_deg, 50.0);
    EXPECT_EQ(day.augmentations[1].field_mv_m, 52.0);

    // The three towers: typical, top-loaded and sectionalized; tower 3 is 110 degrees from tower
    // 2 along 285 in the records, so 220 from the origin along the same line.
    ASSERT_EQ(day.towers.size(), 3u);
    EXPECT_EQ(day.towers[0].el.kind, array::element_kind::typical);
    EXPECT_EQ(day.towers[0].el.height_deg, 120.0);
    EXPECT_EQ(day.towers[1].el.kind, array::element_kind::top_loaded);
    EXPECT_EQ(day.towers[1].el.height_deg, 120.0);
    EXPECT_EQ(day.towers[1].el.top_loading_deg, 20.0);
    EXPECT_EQ(day.towers[2].el.kind, array::element_kind::sectionalized);
    EXPECT_EQ(day.towers[2].el.upper_height_deg, 220.0);
    EXPECT_EQ(day.towers[2].el.upper_top_loading_deg, 15.0);
    EXPECT_EQ(day.towers[1].field_ratio, 1.89);
    EXPECT_EQ(day.towers[2].phase_deg, 128.5);
    EXPECT_NEAR(day.towers[2].spacing_deg, 220.0, 1e-9);
    EXPECT_NEAR(day.towers[2].orientation_deg, 285.0, 1e-9);
    // The night's towers give tower 3 from the origin: the same array.
    const records::mode& night = krul.modes[1];
    EXPECT_EQ(night.hours, 'N');
    EXPECT_EQ(night.towers[2].spacing_deg, 220.0);
    EXPECT_TRUE(night.augmentations.empty());

    const records::station& kcda = *station_of(r, "KCDA");
    EXPECT_EQ(kcda.community, "COEUR D\xE2\x80\x99" "ALENE, ID"); // 0x92, the right quote
    EXPECT_EQ(kcda.station_class, antenna::class_a);
    EXPECT_FALSE(kcda.modes[0].directional);
    EXPECT_NEAR(records::nondirectional_field(kcda.modes[0]), 362.0 * std::sqrt(50.0), 1e-9);

    const records::station& kday = *station_of(r, "KDAY");
    EXPECT_EQ(kday.class_letter, 'D');
    ASSERT_EQ(kday.modes.size(), 1u);
    EXPECT_EQ(kday.modes[0].hours, 'D');
    EXPECT_EQ(kday.modes[0].power_kw, 0.25);
}

TEST(RecordsFixture, ArchivedRecordsOnRequest)
{
    const records::read_result r = read_records(records_fixture::source(), {true});
    EXPECT_EQ(problems_text(r), "");
    const records::station& krul = *station_of(r, "KRUL");
    ASSERT_EQ(krul.modes.size(), 3u);
    const auto archived = std::find_if(krul.modes.begin(), krul.modes.end(),
                                       [](const records::mode& m) { return m.archived; });
    ASSERT_NE(archived, krul.modes.end());
    EXPECT_EQ(archived->ant_sys_id, 3003);
    EXPECT_FALSE(archived->directional);
    EXPECT_EQ(archived->site.lat_deg, dms(35, 58, 0));
}

// A line that does not fit: the table it is in, how to spoil it, what the problem must say, and
// the station left out (empty where none is).
struct bad_line_case {
    const char* name;
    void (*spoil)(const records_fixture&);
    const char* problem;
    const char* left_out;
};

void PrintTo(const bad_line_case& c, std::ostream* os) { *os << c.name; }

class RecordsBadLine : public ::testing::TestWithParam<bad_line_case> {};

TEST_P(RecordsBadLine, NamedByFileLineAndColumnItsStationLeftOut)
{
    const records_fixture fixture;
    GetParam().spoil(fixture);
    const records::read_result r = read_records(fixture.path());
    EXPECT_NE(problems_text(r).find(GetParam().problem), std::string::npos) << problems_text(r);
    EXPECT_EQ(r.problems.size(), 1u) << problems_text(r);
    const std::string left = GetParam().left_out;
    std::vector<std::string> expected = {"KBAD", "KCDA", "KDAY", "KRUL"};
    if (!left.empty()) {
        ASSERT_EQ(r.left_out.size(), 1u);
        EXPECT_EQ(r.left_out[0].rfind(left + " (facility ", 0), 0u) << r.left_out[0];
        expected.erase(std::find(expected.begin(), expected.end(), left));
    } else {
        EXPECT_TRUE(r.left_out.empty());
    }
    EXPECT_EQ(calls(r), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layout, RecordsBadLine,
    ::testing::Values(
        bad_line_case{"a_field_too_few",
                      [](const records_fixture& f) {
                          std::vector<std::string> l = f.lines("am_towers.dat");
                          l[9].erase(0, l[9].find('|') + 1);
                          l[9] = "3006|" + l[9].substr(l[9].find('|') + 1);
                          f.write_lines("am_towers.dat", l);
                      },
                      "am_towers.dat:10: 24 fields where am_towers has 25", "KBAD"},
        bad_line_case{"no_record_end",
                      [](const records_fixture& f) {
                          std::vector<std::string> l = f.lines("am_augs.dat");
                          l[1].resize(l[1].size() - 2);
                          f.write_lines("am_augs.dat", l);
                      },
                      "am_augs.dat:2: the record does not end in '|^|'", "KRUL"},
        bad_line_case{"a_number_that_does_not_read",
                      [](const records_fixture& f) { f.set_field("am_towers.dat", 5, 4, "1,89"); },
                      "am_towers.dat:5: column 4 (field_ratio): '1,89' is not a number", "KRUL"},
        bad_line_case{"a_tower_of_no_antenna_system",
                      [](const records_fixture& f) {
                          std::vector<std::string> l = f.lines("am_towers.dat");
                          l.push_back("9999" + l[7].substr(l[7].find('|')));
                          f.write_lines("am_towers.dat", l);
                      },
                      "am_towers.dat:12: column 1 (ant_sys_id): 9999 is no antenna system of am_ant_sys",
                      ""},
        bad_line_case{"a_tower_count_its_towers_disagree_with",
                      [](const records_fixture& f) { f.set_field("am_ant_sys.dat", 5, 27, "2"); },
                      "am_ant_sys.dat:5: column 27 (tower_count): 2, but am_towers has 1 towers", "KDAY"},
        bad_line_case{"minutes_out_of_range",
                      [](const records_fixture& f) { f.set_field("am_ant_sys.dat", 4, 15, "61"); },
                      "am_ant_sys.dat:4: column 15 (lat_min): '61' is out of range", "KCDA"},
        bad_line_case{"a_latitude_beyond_the_pole",
                      [](const records_fixture& f) { f.set_field("am_ant_sys.dat", 4, 13, "91"); },
                      "am_ant_sys.dat:4: column 13 (lat_deg): '91' is out of range", "KCDA"},
        bad_line_case{"a_hemisphere_that_is_none",
                      [](const records_fixture& f) { f.set_field("am_ant_sys.dat", 6, 18, "X"); },
                      "am_ant_sys.dat:6: column 18 (lon_dir): 'X' is not one of EW", "KBAD"},
        bad_line_case{"an_application_with_no_engineering_record",
                      [](const records_fixture& f) { f.set_field("am_eng_data.dat", 3, 2, "2999"); },
                      "am_ant_sys.dat:5: column 3 (application_id): 2003 has no record in am_eng_data",
                      "KDAY"},
        bad_line_case{"a_class_that_is_none",
                      [](const records_fixture& f) { f.set_field("am_eng_data.dat", 2, 7, "E"); },
                      "am_eng_data.dat:2: column 7 (station_class): 'E' is not one of ABCD", "KCDA"},
        bad_line_case{"a_frequency_off_the_band",
                      [](const records_fixture& f) { f.set_field("facility.dat", 3, 10, "1810"); },
                      "facility.dat:3: column 10 (fac_frequency): '1810' is out of range", "KDAY"},
        bad_line_case{"an_augmentation_count_its_augmentations_disagree_with",
                      [](const records_fixture& f) { f.set_field("am_ant_sys.dat", 1, 4, "2"); },
                      "am_ant_sys.dat:1: column 4 (aug_count): 2, but am_augs has 3", "KRUL"}));

TEST(Records, AMissingTableIsNamed)
{
    const records_fixture fixture;
    fixture.remove("am_augs.dat");
    const records::read_result r = read_records(fixture.path());
    ASSERT_FALSE(r.problems.empty());
    EXPECT_EQ(r.problems[0].text(), "am_augs.dat: " + fixture.path() +
                                        ": no am_augs.dat, gis_am_augs.dat or am_augs.zip holding one");
    EXPECT_THROW(read_records(fixture.file("nowhere")), records::unreadable_directory);
}

// The newer system's dump: a header line of names in alphabetical order, with a column the layout
// does not know, bound by name; a dump whose header lacks a needed column, and a table of no
// known name, are said to be unread.
TEST(Records, HeaderLineDumpsBindByName)
{
    const records_fixture fixture;
    fixture.remove("am_augs.dat");
    fixture.write("gis_am_augs.dat", "ant_sys_id|aug_id|azimuth_deg|last_update_date|new_column|"
                                     "radiation_aug|span_deg|^|\r\n"
                                     "3001|1|110|03/15/2021|x|1300|40|^|\r\n"
                                     "3001|2|240|03/15/2021|x|52|50|^|\r\n"
                                     "3001|3|250|03/15/2021|x|130|10|^|\r\n");
    fixture.write("gis_am_sites.dat", "site_id|^|\r\n1|^|\r\n");
    records::read_result r = read_records(fixture.path());
    EXPECT_EQ(problems_text(r), "");
    const records::mode& day = station_of(r, "KRUL")->modes[0];
    ASSERT_EQ(day.augmentations.size(), 3u);
    EXPECT_EQ(day.augmentations[0].field_mv_m, 1300.0);
    EXPECT_EQ(day.augmentations[2].span_deg, 10.0);
    ASSERT_EQ(r.unread.size(), 1u);
    EXPECT_EQ(r.unread[0], "gis_am_sites.dat: a table whose columns are not known, unread");

    // A bad cell of a dump is named by its place in the header.
    fixture.write("gis_am_augs.dat", "ant_sys_id|aug_id|azimuth_deg|radiation_aug|span_deg|^|\r\n"
                                     "3001|1|110|13OO|40|^|\r\n");
    r = read_records(fixture.path());
    EXPECT_NE(problems_text(r).find("gis_am_augs.dat:2: column 4 (radiation_aug): '13OO' is not a number"),
              std::string::npos)
        << problems_text(r);

    fixture.write("gis_am_augs.dat", "aug_id|azimuth|^|\r\n1|110|^|\r\n");
    r = read_records(fixture.path());
    ASSERT_EQ(r.unread.size(), 2u);
    EXPECT_EQ(r.unread[0], "gis_am_augs.dat: its header line names no 'ant_sys_id' column: a "
                           "table whose columns are not known, unread");
}

// Writes the fixture's tables into one zip of the directory, or a zip each.
void zip_tables(const records_fixture& from, const records_fixture& to, bool one_zip)
{
    zip_t* z = nullptr;
    for (const char* t : records_fixture::tables) {
        const std::string name = std::string(t) + ".dat";
        if (!z || !one_zip) {
            if (z) {
                ASSERT_EQ(zip_close(z), 0);
            }
            int error = 0;
            z = zip_open(to.file(one_zip ? "all_tables.zip" : std::string(t) + ".zip").c_str(),
                         ZIP_CREATE | ZIP_TRUNCATE, &error);
            ASSERT_NE(z, nullptr);
        }
        const std::string text = records_fixture::read(from.file(name));
        void* copy = std::malloc(text.size());
        std::copy(text.begin(), text.end(), static_cast<char*>(copy));
        zip_source_t* source = zip_source_buffer(z, copy, text.size(), 1);
        ASSERT_GE(zip_file_add(z, name.c_str(), source, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

TEST(Records, ZipsReadAsTheirTables)
{
    const records_fixture plain;
    const records::read_result expected = read_records(plain.path());
    for (bool one_zip : {false, true}) {
        SCOPED_TRACE(one_zip ? "one zip" : "a zip a table");
        const records_fixture zipped(false);
        zip_tables(plain, zipped, one_zip);
        const records::read_result r = read_records(zipped.path());
        EXPECT_EQ(problems_text(r), "");
        EXPECT_EQ(calls(r), calls(expected));
        EXPECT_EQ(station_of(r, "KRUL")->modes[0].towers.size(), 3u);
        EXPECT_EQ(station_of(r, "KRUL")->modes[0].augmentations.size(), 3u);
        EXPECT_EQ(r.files.front(), one_zip ? "all_tables.zip:facility.dat" : "facility.zip:facility.dat");
    }
}

TEST(Records, WindowsCodePageAsUtf8)
{
    EXPECT_EQ(records::utf8_from_windows_1252("a\xD1\x92\x80"), "a\xC3\x91\xE2\x80\x99\xE2\x82\xAC");
    // Bytes the code page leaves undefined never pass raw.
    EXPECT_EQ(records::utf8_from_windows_1252("\x81\x8D\x8F\x90\x9D"),
              "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

// The figures varnok computes for each directional mode against the records'.
TEST(RecordsRmsCheck, TheRulesArrayAgreesAndABadRecordIsListed)
{
    const records::read_result r = read_records(records_fixture::source());
    const records::mode& day = station_of(r, "KRUL")->modes[0];
    const records::rms_check d = records::check_rms(day);
    EXPECT_TRUE(d.differences.empty()) << d.differences.front();
    EXPECT_NEAR(d.standard_computed, 719.63, 0.005);
    ASSERT_TRUE(d.augmented_computed);
    EXPECT_NEAR(*d.augmented_computed, 721.19, 0.005);
    // By night, 1 kW: Q is 10 sqrt(1), so the standard RMS is 1.05 sqrt(300^2 + 10^2).
    const records::rms_check n = records::check_rms(station_of(r, "KRUL")->modes[1]);
    EXPECT_TRUE(n.differences.empty());
    EXPECT_NEAR(n.standard_computed, 1.05 * std::sqrt(300.0 * 300.0 + 100.0), 1e-6);
    EXPECT_FALSE(n.augmented_computed);
    // KBAD's two towers in quadrature: a mean square of 2 k^2 whatever the spacing, so E_rss is
    // the theoretical RMS, 400, and Q = max(0.025 x 400, 10) = 10.
    const records::rms_check b = records::check_rms(station_of(r, "KBAD")->modes[0]);
    ASSERT_EQ(b.differences.size(), 2u);
    EXPECT_EQ(b.differences[0], "rms_standard 500.00, computed 420.13 (-79.87)");
    EXPECT_EQ(b.differences[1], "bad_data_switch B");
}

// The check's patterns are those of the station the core makes of the mode for a study.
TEST(RecordsRmsCheck, ChecksThePatternsOfTheStationTheCoreMakes)
{
    const records::read_result r = read_records(records_fixture::source());
    const records::mode& day = station_of(r, "KRUL")->modes[0];
    const station::directional_made made = records::licensed_station(day);
    ASSERT_TRUE(made.station) << made.refusal;
    const records::rms_check c = records::check_rms(day);
    EXPECT_DOUBLE_EQ(c.standard_computed, made.station->standard.rms(0.0));
    ASSERT_TRUE(made.station->augmented);
    EXPECT_DOUBLE_EQ(*c.augmented_computed, made.station->augmented->rms(0.0));
    EXPECT_DOUBLE_EQ(made.station->field(110.0), 1300.0);
}

TEST(RecordsRmsCheck, FourSignificantFigures)
{
    EXPECT_TRUE(records::agrees_to_rule_precision(719.63, 719.6331));
    // A value at a boundary of the 4th figure (661.35) is no difference from 661.348.
    EXPECT_TRUE(records::agrees_to_rule_precision(661.35, 661.348));
    EXPECT_TRUE(records::agrees_to_rule_precision(719.63, 719.58));
    EXPECT_FALSE(records::agrees_to_rule_precision(719.63, 719.4));
    EXPECT_TRUE(records::agrees_to_rule_precision(1286.0, 1286.4));
    EXPECT_FALSE(records::agrees_to_rule_precision(1286.0, 1286.6));
}

// The records' two figures of the theoretical RMS must agree: the pattern is sized by one.
TEST(RecordsRmsCheck, TheTheoreticalRmsGivenTwice)
{
    const records_fixture fixture;
    fixture.set_field("am_ant_sys.dat", 2, 9, "310.0");
    const records::read_result r = read_records(fixture.path());
    const records::rms_check n = records::check_rms(station_of(r, "KRUL")->modes[1]);
    ASSERT_EQ(n.differences.size(), 1u);
    EXPECT_EQ(n.differences[0], "efficiency_theoretical 310.00, rms_theoretical 300.00 (-10.00)");
}

// A special Q in the records, 0 included, replaces the rule's.
TEST(RecordsRmsCheck, SpecialQ)
{
    const records_fixture fixture;
    fixture.set_field("am_ant_sys.dat", 2, 21, "0");
    fixture.set_field("am_ant_sys.dat", 2, 25, "315.00");
    const records::read_result r = read_records(fixture.path());
    const records::mode& night = station_of(r, "KRUL")->modes[1];
    ASSERT_TRUE(night.special_q);
    EXPECT_EQ(*night.special_q, 0.0);
    const records::rms_check n = records::check_rms(night);
    EXPECT_NEAR(n.standard_computed, 315.0, 1e-9);
    EXPECT_TRUE(n.differences.empty());
}

} // namespace

} // namespace records_tests
