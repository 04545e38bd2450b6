// The command line: values with units and ranges, the row count, the three formats read back,
// the stations file with a bad record and a missing column, --help, and the usage errors.
#include "antenna/antenna.h"
#include "antenna/evaluate.h"
#include "app/station.h"
#include "cli/quantity_reader.h"
#include "cli/sweep.h"
#include "support/cli_run.h"
#include "support/temp_file.h"
#include "text/decimal_text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>

namespace cli_tests {

namespace {

using cli::quantity;

// A test name that says what its case holds: the case's text with every character a name cannot
// hold as '_', and its place in the table so that two cases of one text stay two names.
std::string case_name(const std::string& text, std::size_t index)
{
    std::string name;
    for (char c : text)
        name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    if (name.size() > 60)
        name.resize(60);
    return (name.empty() ? std::string("empty") : name) + "_" + std::to_string(index);
}

struct AxisCase {
    quantity q;
    const char* text;
    std::int64_t count;
    const char* first; // as decimal text in MHz, kW or the height's own unit
    const char* last;
};

void PrintTo(const AxisCase& c, std::ostream* os) { *os << c.text; }

class Values : public ::testing::TestWithParam<AxisCase> {};

// Every point is the double the decimal reader gives for its decimal text, as if typed.
TEST_P(Values, ReadAsTheirDecimalText)
{
    const AxisCase& c = GetParam();
    const cli::value_list a = cli::read_values(c.q, c.text);
    EXPECT_EQ(a.count(), c.count);
    EXPECT_EQ(a.first(), text::decimal_value(c.first));
    EXPECT_EQ(a.last(), text::decimal_value(c.last));
}

INSTANTIATE_TEST_SUITE_P(
    UnitsAndRanges, Values,
    ::testing::Values(
        AxisCase{quantity::freq, "1.2", 1, "1.2", "1.2"},
        AxisCase{quantity::freq, "1234.5kHz", 1, "1.2345", "1.2345"},
        AxisCase{quantity::freq, "0.54 MHZ", 1, "0.54", "0.54"},
        AxisCase{quantity::freq, "1.70mhz", 1, "1.70", "1.70"},
        AxisCase{quantity::freq, "540:1700:10kHz", 117, "0.54", "1.7"},
        AxisCase{quantity::freq, "0.54:1.70:0.00001", 116001, "0.54", "1.70"},
        AxisCase{quantity::freq, "0.54:1.70:1e-5", 116001, "0.54", "1.70"},
        // A step that does not divide the span: the last point not beyond STOP.
        AxisCase{quantity::freq, "0.54:1.70:0.5", 3, "0.54", "1.54"},
        AxisCase{quantity::freq, "0.54:1.7:0.07", 17, "0.54", "1.66"},
        AxisCase{quantity::freq, "1:1:0.1", 1, "1", "1"}, // a single point
        AxisCase{quantity::freq, "1:1.05:0.1", 1, "1", "1"},
        // Steps with too many digits to count exactly, below a double's resolution at START:
        // one point, and no second one that rounds back onto START (this hung, counting).
        AxisCase{quantity::freq, "1:1:1e-300", 1, "1", "1"},
        AxisCase{quantity::freq, "1:1:1e-16", 1, "1", "1"},
        AxisCase{quantity::power, "500W", 1, "0.5", "0.5"},
        AxisCase{quantity::power, "0.01:50:0.01kw", 5000, "0.01", "50"},
        AxisCase{quantity::power, "10:50000:10W", 5000, "0.01", "50"},
        AxisCase{quantity::height, "0.25WL", 1, "0.25", "0.25"},
        AxisCase{quantity::height, "30:120:7.5m", 13, "30", "120"},
        AxisCase{quantity::height, "246.5 Ft", 1, "246.5", "246.5"},
        AxisCase{quantity::height, "18:225:0.1deg", 2071, "18", "225"},
        // Lists, the unit once at their end, blanks after their commas.
        AxisCase{quantity::distance, "10,50,100,200", 4, "10", "200"},
        AxisCase{quantity::distance, "1, 5", 2, "1", "5"},
        AxisCase{quantity::distance, "500,1500, 36110m", 3, "0.5", "36.11"},
        AxisCase{quantity::freq, "540,600.5,1700 kHz", 3, "0.54", "1.7"},
        AxisCase{quantity::height, "0.1, 0.2,0.3wl", 3, "0.1", "0.3"}),
    [](const auto& param_info) {
        std::string name;
        for (const char* p = param_info.param.text; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name + "_" + std::to_string(param_info.index);
    });

TEST(Values, EveryPointOfAFineSweepIsItsDecimalValue)
{
    const cli::value_list a = cli::read_values(quantity::freq, "0.54:1.70:0.00001");
    for (std::int64_t i = 0; i < a.count(); i += 997) {
        char text[32];
        std::snprintf(text, sizeof text, "0.%05lld", static_cast<long long>(54000 + i));
        if (54000 + i >= 100000)
            std::snprintf(text, sizeof text, "1.%05lld", static_cast<long long>(54000 + i - 100000));
        ASSERT_EQ(a.at(i), text::decimal_value(text)) << text;
    }
}

struct BadValue {
    quantity q;
    const char* text;
    const char* message;
};

void PrintTo(const BadValue& c, std::ostream* os) { *os << c.text; }

class BadValues : public ::testing::TestWithParam<BadValue> {};

TEST_P(BadValues, AreRefusedWithTheReason)
{
    const BadValue& c = GetParam();
    try {
        cli::value_list a = cli::read_values(c.q, c.text);
        if (c.q == quantity::height)
            cli::check_height(a, 1.0, 1.0);
        FAIL() << "accepted " << c.text;
    } catch (const cli::value_error& e) {
        EXPECT_EQ(e.message, c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Refused, BadValues,
    ::testing::Values(
        BadValue{quantity::freq, "0.539", "0.539 MHz is outside 0.54 to 1.70 MHz"},
        BadValue{quantity::freq, "1.701", "1.701 MHz is outside 0.54 to 1.70 MHz"},
        BadValue{quantity::freq, "0.54:1.8:0.1", "1.74 MHz is outside 0.54 to 1.70 MHz"},
        BadValue{quantity::freq, "1.7:0.54:0.01", "START is above STOP; a range runs upward"},
        BadValue{quantity::freq, "1:1.5:0", "STEP must be more than 0"},
        BadValue{quantity::freq, "1:1.5:-0.1", "STEP must be more than 0"},
        BadValue{quantity::freq, "1:1.5", "a range is START:STOP:STEP"},
        BadValue{quantity::freq, "1:1.5:1e-300",
                 "STEP is so small that the range has more than 100000000 points"},
        BadValue{quantity::freq, "1:1.5:", "a range is START:STOP:STEP"},
        BadValue{quantity::freq, "1:1.5:0.1:2",
                 "a range is START:STOP:STEP with the unit once, at its end"},
        BadValue{quantity::freq, "540kHz:1700:10kHz",
                 "a range is START:STOP:STEP with the unit once, at its end"},
        BadValue{quantity::freq, "1GHz", "unknown unit 'GHz' (MHz or kHz)"},
        BadValue{quantity::freq, "1,5",
                 "numbers are written with a decimal point, not a comma (the list of two is '1, 5')"},
        BadValue{quantity::distance, "36,11km",
                 "numbers are written with a decimal point, not a comma (the list of two is '36, 11')"},
        BadValue{quantity::distance, "100,50,200", "a list runs upward, each value once (50 after 100)"},
        BadValue{quantity::distance, "10, 10", "a list runs upward, each value once (10 after 10)"},
        BadValue{quantity::distance, "10,,20",
                 "a list is VALUE,VALUE,... with the unit once, at its end"},
        BadValue{quantity::distance, "10km,20km",
                 "a list is VALUE,VALUE,... with the unit once, at its end"},
        BadValue{quantity::distance, "1:5:1,10", "a range or a list, not both"},
        BadValue{quantity::distance, "10, 6000", "6000 km is outside 0.1 to 5000 km"},
        BadValue{quantity::freq, "nan", "not a number"}, BadValue{quantity::freq, "inf", "not a number"},
        BadValue{quantity::freq, "0x1", "unknown unit 'x1' (MHz or kHz)"},
        BadValue{quantity::freq, "", "not a number"},
        BadValue{quantity::freq, "1e999", "a number too large"},
        BadValue{quantity::freq, "1 MHz x", "unexpected text after the unit"},
        BadValue{quantity::power, "0.009", "0.009 kW is outside 0.01 to 50.0 kW"},
        BadValue{quantity::power, "51", "51 kW is outside 0.01 to 50.0 kW"},
        BadValue{quantity::power, "9W", "0.009 kW is outside 0.01 to 50.0 kW"},
        BadValue{quantity::height, "0.25", "a height needs its unit: wl, m, ft or deg"},
        BadValue{quantity::height, "75yd", "unknown unit 'yd' (wl, m, ft or deg)"},
        BadValue{quantity::height, "0.626wl", "0.626 wl is outside 0.05 to 0.625 wl"},
        BadValue{quantity::height, "14.9m", "14.9 m at 1 MHz is 0.04972 wl, outside 0.05 to 0.625 wl"},
        BadValue{quantity::height, "49.1ft", "49.1 ft at 1 MHz is 0.04994 wl, outside 0.05 to 0.625 wl"},
        // No sign dropped, unlike the screen's degrees entry.
        BadValue{quantity::height, "-90deg", "-90 deg is outside 18 to 225 deg (0.05 to 0.625 wl)"}),
    [](const auto& param_info) {
        return case_name(std::string(units::facts_of(param_info.param.q).key) + " " +
                             param_info.param.text,
                         param_info.index);
    });

// The screen's limits at 1.0 MHz: 15 m and 187 m, 49.2 ft and 225 degrees are accepted.
TEST(Values, HeightLimitsAreTheScreensAtEachFrequency)
{
    for (const char* text : {"15m", "187m", "49.2ft", "225deg", "18deg"})
        EXPECT_NO_THROW(cli::check_height(cli::read_values(quantity::height, text), 1.0, 1.0)) << text;
    // 150 m is 0.5 wl at 1 MHz but 0.85 wl at 1.7 MHz: a sweep up to 1.7 MHz refuses it.
    const cli::value_list h = cli::read_values(quantity::height, "150m");
    EXPECT_NO_THROW(cli::check_height(h, 0.54, 1.0));
    EXPECT_THROW(cli::check_height(h, 0.54, 1.7), cli::value_error);
}

cli::options station_options(const char* freq, const char* height, const char* power)
{
    std::vector<std::string> args = {"varnok"};
    for (auto [option, text] : {std::pair{"-f", freq}, {"-H", height}, {"-p", power}})
        if (text)
            args.insert(args.end(), {option, text});
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    return cli::parse_options(static_cast<int>(args.size()), argv.data());
}

// A list is taken wherever a range is: its values in every combination, frequency slowest.
TEST(Sweep, ListsGiveTheirValuesInEveryCombination)
{
    const CliRun run = run_cli({"-f", "540, 1000kHz", "-H", "30, 60m", "--conductivity", "2, 8",
                                "--distance", "10,50,100,200", "--columns",
                                "freq_mhz,height_m,conductivity_ms_m,distance_km", "-F", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 1 + 2 * 2 * 2 * 4u);
    EXPECT_EQ(lines[1], "0.54,30,2,10");
    EXPECT_EQ(lines[4], "0.54,30,2,200");
    EXPECT_EQ(lines[5], "0.54,30,8,10");
    EXPECT_EQ(lines[9], "0.54,60,2,10");
    EXPECT_EQ(lines[32], "1,60,8,200");
}

TEST(Sweep, CountsRowsBeforeAnyAndRefusesMoreThanAHundredMillion)
{
    // 10000 x 10000 x 1 is exactly the limit; one more height is over it.
    EXPECT_NO_THROW(
        cli::make_sweep(station_options("0.54:0.63999:0.00001", "0.05:0.14999:0.00001wl", nullptr)));
    try {
        cli::make_sweep(station_options("0.54:0.63999:0.00001", "0.05:0.15:0.00001wl", nullptr));
        FAIL();
    } catch (const cli::usage_error& e) {
        EXPECT_STREQ(e.what(),
                     "10000 frequencies, 10001 heights and 1 powers make more than 100000000 rows");
    }
    EXPECT_THROW(cli::make_sweep(station_options("0.54:1.70:1e-18", nullptr, nullptr)),
                 cli::usage_error);
}

std::vector<std::string> csv_fields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ',');)
        fields.push_back(field);
    return fields;
}

TEST(Sweep, RowsRunFrequencySlowestThenHeightThenPower)
{
    const CliRun run = run_cli({"-f", "1:1.1:0.1", "-H", "0.25:0.3:0.05wl", "-p", "1:2:1", "-F", "csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 9u);
    std::string order;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> f = csv_fields(lines[i]);
        order += f[0] + " " + f[1] + " " + f[5] + "; ";
    }
    EXPECT_EQ(order,
              "1 0.25 1; 1 0.25 2; 1 0.3 1; 1 0.3 2; 1.1 0.25 1; 1.1 0.25 2; 1.1 0.3 1; 1.1 0.3 2; ");
}

// The station's columns as the README and the manual page list them, in their order: the
// station, its field, the rule, then each class's seven (a, bd, c).
std::string documented_station_header()
{
    std::string header = "freq_mhz,height_wl,height_ft,height_m,height_deg,power_kw,figure8_1kw_1km,"
                         "ground_correction,field_1kw_1km,field_1km,field_1mi,rule";
    for (const char* key : {"a", "bd", "c"})
        for (const char* column :
             {"min_field", "field_ok", "min_height_m", "min_height_ft", "height_ok", "ok", "field_height_m"})
            header += std::string(",") + key + "_" + column;
    return header;
}

// A height in wavelengths between two entries of Figure 8's published table (equal for a height
// that is an entry).
struct chart_span {
    double low_wl, high_wl;
};

// CSV numbers read back as the rules give them, each independently of the program: to the bit
// where the rule's arithmetic is written out here (the height conversion of 299.7 m a wavelength
// at 1 MHz and 0.30481 m a foot, the field scaled by the square root of the power, the mile of
// 1.609344 km, the staff's ground correction), to the worked readings of the charts where they
// are read (Figure 8 at 0.27 wl: 310.433962 mV/m; Figure 7 at 1.025 MHz: 131.4704, 69.7358 and
// 49.1037 m), the class minimums as published, and each field height between the entries of
// Figure 8's table that bracket the field it must reach.
TEST(Formats, CsvNumbersReadBackExactly)
{
    constexpr double freq = 1.025, power = 0.333;
    const double wavelength_m = (1.0 * 299700.0) / (1000.0 * freq);
    const double typed_m = 78.94536585365854; // 0.27 wl to the last digit the CSV writes
    struct Case {
        const char* name;
        const char* height;
        std::vector<std::string> judging;
        const char* rule;
        double min_field[3];
        double correction;
        chart_span field_height[3];
    } cases[] = {
        {"quarter_wave_and_more_since_2016", "0.27wl", {}, "2016", {275, 215, 180}, 0.0,
         // 275.0 is the entry at 0.125 wl; 217.0 at 0.05 wl, the chart's first, passes 215 and 180.
         {{0.125, 0.125}, {0.05, 0.05}, {0.05, 0.05}}},
        {"typed_in_metres", "78.94536585365854m", {}, "2016", {275, 215, 180}, 0.0,
         {{0.125, 0.125}, {0.05, 0.05}, {0.05, 0.05}}},
        {"the_1991_minimums", "0.27wl", {"--rule", "1991"}, "1991", {362, 282, 241}, 0.0,
         // 358.4 to 368.2 mV/m; 282.0 is the entry at 0.150 wl; 217.0 to 249.0.
         {{0.450, 0.475}, {0.150, 0.150}, {0.050, 0.075}}},
        {"a_smaller_ground_system", "0.27wl", {"--radials", "100", "--radial-length", "0.2wl"}, "2016",
         {275, 215, 180}, -9.7 + -16.1,
         // 300.8, 240.8 and 205.8 mV/m before the correction: 299.8 to 305.7, 217.0 to 249.0.
         {{0.225, 0.250}, {0.050, 0.075}, {0.050, 0.075}}},
    };
    const double figure7_at_1025_khz[3] = {131.4704, 69.7358, 49.1037}; // classes A, B/D, C
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"-f", "1.025", "-H", c.height, "-p", "0.333", "-F", "csv"};
        args.insert(args.end(), c.judging.begin(), c.judging.end());
        const CliRun run = run_cli(args);
        ASSERT_EQ(run.status, 0) << run.err;
        const std::vector<std::string> lines = lines_of(run.out);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(run.out.find('\n'), run.out.find("\r\n") + 1); // CRLF line ends
        // A ground system given is named in three more columns at the end.
        const bool ground_system = !c.judging.empty() && c.judging[0] == "--radials";
        const char* ground_columns = ground_system ? ",radials,radial_length,over_sea" : "";
        EXPECT_EQ(lines[0], documented_station_header() + ground_columns);
        const std::vector<std::string> names = csv_fields(lines[0]), f = csv_fields(lines[1]);
        ASSERT_EQ(f.size(), names.size());
        std::map<std::string, std::string> cell;
        for (std::size_t i = 0; i < names.size(); ++i)
            cell[names[i]] = f[i];
        auto number = [&](const std::string& name) {
            return std::strtod(cell.at(name).c_str(), nullptr);
        };
        auto verdict = [](bool ok) { return ok ? "true" : "false"; };

        const bool in_metres = std::string(c.height).back() == 'm';
        const double wl = in_metres ? typed_m / wavelength_m : 0.27;
        const double m = in_metres ? typed_m : (0.27 * 299700.0) / (1000.0 * freq);
        EXPECT_EQ(cell.at("rule"), c.rule);
        const std::pair<const char*, double> exact[] = {
            {"freq_mhz", freq},       {"height_wl", wl},       {"height_ft", m / 0.30481},
            {"height_m", m},          {"height_deg", 360.0 * wl}, {"power_kw", power},
            {"ground_correction", c.correction}};
        for (const auto& [name, value] : exact)
            EXPECT_EQ(number(name), value) << name << " " << cell.at(name);
        EXPECT_NEAR(number("figure8_1kw_1km"), 310.433962, 2e-6);
        EXPECT_EQ(number("field_1kw_1km"), number("figure8_1kw_1km") + number("ground_correction"));
        EXPECT_EQ(number("field_1km"), std::sqrt(power) * number("field_1kw_1km"));
        EXPECT_EQ(number("field_1mi"), number("field_1km") / 1.609344);
        const char* keys[3] = {"a_", "bd_", "c_"};
        for (int k = 0; k < 3; ++k) {
            const std::string key = keys[k];
            const bool field_ok = number("field_1kw_1km") >= c.min_field[k];
            const bool height_ok = number("height_m") >= number(key + "min_height_m");
            EXPECT_EQ(number(key + "min_field"), c.min_field[k]) << key;
            EXPECT_EQ(cell.at(key + "field_ok"), verdict(field_ok)) << key;
            EXPECT_NEAR(number(key + "min_height_m"), figure7_at_1025_khz[k], 5e-5) << key;
            EXPECT_EQ(number(key + "min_height_ft"), number(key + "min_height_m") / 0.30481) << key;
            EXPECT_EQ(cell.at(key + "height_ok"), verdict(height_ok)) << key;
            EXPECT_EQ(cell.at(key + "ok"), verdict(field_ok || height_ok)) << key;
            // The least height to 0.0001 wl whose corrected field reaches the minimum.
            const double field_height_wl = number(key + "field_height_m") / wavelength_m;
            EXPECT_NEAR(field_height_wl * 10000.0, std::round(field_height_wl * 10000.0), 1e-6) << key;
            EXPECT_GE(field_height_wl, c.field_height[k].low_wl - 1e-12) << key;
            EXPECT_LE(field_height_wl, c.field_height[k].high_wl + 1e-12) << key;
        }
    }
}

TEST(Formats, JsonLinesHaveTheColumnsAsKeysInOrder)
{
    const CliRun csv = run_cli({"-F", "csv"});
    const CliRun json = run_cli({"-f", "0.54:0.55:0.01", "--format", "json"});
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> lines = lines_of(json.out);
    ASSERT_EQ(lines.size(), 2u); // no header
    const std::vector<std::string> names = csv_fields(lines_of(csv.out)[0]);
    for (const std::string& line : lines) {
        std::size_t at = 0;
        for (const std::string& name : names) {
            at = line.find("\"" + name + "\":", at);
            ASSERT_NE(at, std::string::npos) << name;
        }
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(line.back(), '}');
    }
    // 305.7 mV/m meets the class A minimum in force (275), though not the 1991 one (362).
    EXPECT_NE(lines[0].find("\"rule\":\"2016\","), std::string::npos);
    EXPECT_NE(lines[0].find("\"a_field_ok\":true,"), std::string::npos);
    EXPECT_NE(lines[0].find("\"a_height_ok\":false,"), std::string::npos);
    EXPECT_NE(lines[0].find("\"c_height_ok\":true,"), std::string::npos);
    const CliRun old_rule = run_cli({"--rule", "1991", "--format", "json"});
    EXPECT_NE(old_rule.out.find("\"a_field_ok\":false,"), std::string::npos);
    EXPECT_NE(old_rule.out.find("\"a_ok\":false,"), std::string::npos);
}

// A class whose minimum no height on the chart reaches: - in the table, empty in CSV, null in JSON.
TEST(Formats, AMissingFieldHeightIsWrittenAsNone)
{
    antenna::evaluation ev = antenna::evaluate(1.0, 0.25, 1.0);
    ev.classes[0].field_height_m.reset();
    const char* expected[] = {" -\n", ",\r\n", ":null}\n"};
    const cli::format formats[] = {cli::format::table, cli::format::csv, cli::format::json};
    for (int i = 0; i < 3; ++i) {
        ev.classes[2].field_height_m.reset();
        cli::string_sink out;
        cli::row_writer(formats[i], out).row(ev);
        const std::string end = out.text.substr(out.text.size() - std::strlen(expected[i]));
        EXPECT_EQ(end, expected[i]) << out.text;
    }
}

// Each value ends under the end of its column's name, over the ends of every range.
TEST(Formats, TableColumnsLineUpUnderTheHeader)
{
    const CliRun run =
        run_cli({"-f", "0.54:1.7:1.16", "-H", "0.05:0.625:0.575wl", "-p", "0.01:50:49.99"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 9u);
    const std::string& header = lines[0];
    for (const std::string& line : lines) {
        ASSERT_EQ(line.size(), header.size()) << line;
        for (std::size_t i = 0; i < header.size(); ++i) {
            const bool name_ends = header[i] != ' ' && (i + 1 == header.size() || header[i + 1] == ' ');
            if (name_ends) {
                EXPECT_NE(line[i], ' ') << line;
            }
            if (header[i] == ' ' && i > 0 && header[i - 1] != ' ') {
                EXPECT_EQ(line[i], ' ') << line;
            }
        }
    }
    const auto longest = table_row(run.out, 3); // 0.54 MHz, 0.625 wl, 0.01 kW
    EXPECT_EQ(longest.at("height_ft"), "1138.00");
    EXPECT_EQ(longest.at("a_field_ok"), ">");
}

// A temporary stations file, removed at the end of the test.
class StationsFile : public ::testing::Test {
protected:
    temp_file file;
    const std::string path = file.path();
    void write(const std::string& text) { file.write(text); }
};

TEST_F(StationsFile, WritesEveryGoodStationAndReportsEachBadOneWithItsLine)
{
    write("\xEF\xBB\xBF"
          "call,Power , FREQ,height\r\n"      // 1: any order, any case, other columns
          "# a comment\r\n"                   // 2
          "\r\n"                              // 3
          "\"KAAA, the first\",5,1.0,75m\r\n" // 4
          "KBBB,1,2.0,0.25wl\r\n"             // 5: frequency out of range
          "KCCC,1,0.9\r\n"                    // 6: no height
          "KDDD,500W,540kHz,0.625wl\r\n"      // 7
          "KEEE,1,1.0:1.7:0.1,0.25wl\r\n"     // 8: a range
          "\"KF\"x,1,1,0.25wl\r\n"            // 9: text after a quote
          "KGGG,1,1.7,200m\n");               // 10: 1.13 wl at 1.7 MHz
    const CliRun run = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 14), "call,freq_mhz,"); // the other column carried in front
    EXPECT_EQ(lines[1].substr(0, 36), "\"KAAA, the first\",1,0.25025025025025"); // 75 m at 1 MHz
    EXPECT_EQ(csv_fields(lines[1])[7], "5");
    EXPECT_EQ(lines[2].substr(0, 15), "KDDD,0.54,0.625");
    EXPECT_EQ(csv_fields(lines[2])[6], "0.5");
    const std::string p = "varnok: " + path + ":";
    EXPECT_EQ(run.err,
              p + "5: freq '2.0': 2 MHz is outside 0.54 to 1.70 MHz\n" + p + "6: no height value\n" + p +
                  "8: freq '1.0:1.7:0.1': one station per line, not a range\n" + p +
                  "9: text after a closing quote\n" + p +
                  "10: height '200m': 200 m at 1.7 MHz is 1.134 wl, outside 0.05 to 0.625 wl\n");
}

// Lines ended by a lone carriage return, as old Macintosh programs write them, are lines too.
TEST_F(StationsFile, LinesMayEndInALoneCarriageReturn)
{
    write("freq,height,power\r# a comment\r1.0,75m,1\r\r1.7,200m,1\r0.54,0.625wl,0.5");
    const CliRun run = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].substr(0, 18), "1,0.25025025025025");
    EXPECT_EQ(lines[2].substr(0, 10), "0.54,0.625");
    EXPECT_EQ(run.err,
              "varnok: " + path +
                  ":5: height '200m': 200 m at 1.7 MHz is 1.134 wl, outside 0.05 to 0.625 wl\n");
}

// Bytes a reader would not see: a NUL inside a cell (its text would have stopped there, and
// "1\0" read as 1), a non-blank cell beyond the header's columns (a decimal comma, "1,5" kW,
// read as 1 kW), and an escape sequence, which the message shows rather than sends to the
// terminal. A blank trailing cell, as spreadsheets write, is no fault.
TEST_F(StationsFile, HiddenBytesAndExtraCellsAreBadRecords)
{
    static const char text[] = "freq,height,power\n"
                               "1.0,75m,1\0\n" // 2
                               "1\0"
                               "2,75m,1\n"       // 3
                               "1.2,75m,1,5\n"   // 4
                               "1.2,75m,1, \n"   // 5: good
                               "1,\x1b[2Jm,1\n"; // 6
    write(std::string(text, sizeof text - 1));
    const CliRun run = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].substr(0, 4), "1.2,");
    const std::string p = "varnok: " + path + ":";
    EXPECT_EQ(run.err, p + "2: power '1\\x00': a NUL byte in the cell\n" + p +
                           "3: freq '1\\x002': a NUL byte in the cell\n" + p +
                           "4: 4 cells, but the header names 3 columns\n" + p +
                           "6: height '\\x1B[2Jm': not a number\n");
}

TEST_F(StationsFile, AMissingColumnIsAnErrorBeforeAnyRow)
{
    write("# towers\nfreq,power,heights\n1.0,1,0.25wl\n");
    const CliRun run = run_cli({"--stations", path});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "varnok: " + path +
                           ":2: no 'height' column in the header (it needs freq, height and power)\n"
                           "Try 'varnok --help'.\n");
}

// A header whose quotes are wrong is named as such, not as a missing column.
TEST_F(StationsFile, AHeaderWithBadQuotesIsAnErrorBeforeAnyRow)
{
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {"freq,\"height,power\n1,75m,1\n", ":1: the header: a quoted field is not closed\n"},
        {"\n#\nfreq,\"height\"s,power\n1,75m,1\n", ":3: the header: text after a closing quote\n"},
    };
    for (const Case& c : cases) {
        write(c.text);
        const CliRun run = run_cli({"--stations", path});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "varnok: " + path + c.message + "Try 'varnok --help'.\n");
    }
}

TEST_F(StationsFile, QuotedCellsMayHoldCommasQuotesAndLineEnds)
{
    write("name,freq,height,power\n\"a \"\"big\"\"\nname, here\",\"1.0\",\"0.25wl\",1\nb,1.1,0.3wl,2\n");
    const CliRun run = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    const std::vector<std::string> lines = lines_of(run.out);
    ASSERT_EQ(lines.size(), 4u); // the carried name keeps its line end, in its quotes
    EXPECT_EQ(lines[1], "\"a \"\"big\"\"");
    EXPECT_EQ(lines[2].substr(0, 19), "name, here\",1,0.25,");
    EXPECT_EQ(lines[3].substr(0, 10), "b,1.1,0.3,");
}

// Each station by its own rule and ground system; an empty cell takes the command line's; a
// ground system outside the staff's table is a bad station with the reason, and the rest go out.
TEST_F(StationsFile, EachStationIsJudgedByItsOwnColumns)
{
    write("freq,height,power,Rule,radials,radial_length\n"
          "1.0,0.25wl,1,1991,,\n"          // 2
          "1.0,0.25wl,1,,90,0.192wl\n"     // 3: the command line's rule
          "1.0,0.25wl,1,2015,,\n"          // 4
          "1.0,0.25wl,1,,89,\n"            // 5
          "1.0,0.25wl,1,current,120,45m\n" // 6: 0.15015 wl at 1 MHz
          "1.0,0.25wl,1,,,40m\n"           // 7: 0.13347 wl
          "1.0,0.25wl,1,,,75.636deg\n"     // 8: 0.2101 wl, a band's first value
          "1.0,0.25wl,1,,,44.98497m\n");   // 9: 0.1501 wl, the shortest length
    const CliRun run = run_cli({"--stations", path, "--rule", "1991"});
    EXPECT_EQ(run.status, 1);
    ASSERT_EQ(lines_of(run.out).size(), 6u) << run.out;
    EXPECT_EQ(table_row(run.out, 1).at("rule"), "1991");
    EXPECT_EQ(table_row(run.out, 1).at("ground_correction"), "0.0");
    EXPECT_EQ(table_row(run.out, 2).at("rule"), "1991");
    EXPECT_EQ(table_row(run.out, 2).at("ground_correction"), "-25.8");
    EXPECT_EQ(table_row(run.out, 3).at("rule"), "2016");
    EXPECT_EQ(table_row(run.out, 3).at("ground_correction"), "-29.0");
    EXPECT_EQ(table_row(run.out, 4).at("ground_correction"), "-9.7");
    EXPECT_EQ(table_row(run.out, 5).at("ground_correction"), "-29.0");
    const std::string p = "varnok: " + path + ":";
    const std::string survey =
        "; a field survey (73.189(b)(5)) is the way to show such a ground system\n";
    EXPECT_EQ(run.err, p + "4: rule '2015': not a rule: 2016 (or current, the rule in force) or 1991\n" +
                           p + "5: 89 radials are fewer than the 90 that 73.189(b)(4) allows" + survey +
                           p +
                           "7: radials of 40m at 1 MHz (0.13347 wl) are shorter than the staff's "
                           "corrections reach (0.1501 wl)" +
                           survey);
}

// A record past the reader's bound (no line end, NUL bytes, a quote not closed) ends the reading
// with a message naming the line it began on; the stations before it have their rows. In the
// header it is a usage error.
TEST_F(StationsFile, ARecordWithoutEndStopsAtItsLine)
{
    const std::string too_long =
        ": a record longer than 1 MiB, not read further (a file without line ends, or a quote not "
        "closed?)\n";
    write("call,freq,height,power\nA,1.0,0.25wl,1\nB,\"1.0\n" + std::string(2 << 20, 'x'));
    const CliRun quote = run_cli({"--stations", path, "-F", "csv"});
    EXPECT_EQ(quote.status, 1);
    ASSERT_EQ(lines_of(quote.out).size(), 2u);
    EXPECT_EQ(lines_of(quote.out)[1].substr(0, 2), "A,");
    EXPECT_EQ(quote.err, "varnok: " + path + ":3" + too_long);

    write(std::string(2 << 20, '\0'));
    const CliRun zeros = run_cli({"--stations", path});
    EXPECT_EQ(zeros.status, 2);
    EXPECT_EQ(zeros.out, "");
    EXPECT_EQ(zeros.err, "varnok: " + path + ":1" + too_long + "Try 'varnok --help'.\n");
}

TEST(CommandLine, HelpShowsTheUsageTheExamplesAndTheColumns)
{
    const CliRun run = run_cli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    for (const char* text :
         {"usage: varnok", "varnok --freq 1.0 --height 75m",
          "varnok -f 540:1700:10kHz -H 0.25wl -p 5 --format csv",
          "varnok --stations towers.csv --format json", "--help", "--version", "-f, --freq",
          "-H, --height", "-p, --power", "--stations FILE", "-F, --format"})
        EXPECT_NE(run.out.find(text), std::string::npos) << text;
    const std::string header = lines_of(run_cli({"-F", "csv"}).out).at(0);
    for (std::string::size_type at = 0; at < header.size();) {
        const std::string::size_type comma = std::min(header.find(',', at), header.size());
        std::string name = header.substr(at, comma - at);
        at = comma + 1;
        if (name[0] == 'a' && name[1] == '_')
            name = "{class}" + name.substr(1);
        else if (name.rfind("bd_", 0) == 0 || name.rfind("c_", 0) == 0)
            continue;
        EXPECT_NE(run.out.find(name), std::string::npos) << name;
    }
    for (const std::string& line : lines_of(run.out))
        EXPECT_LE(line.size(), 80u) << line;
    EXPECT_EQ(run_cli({"--version"}).out, "varnok 1.0\n");
}

// Omitted values are the screen's start-up station.
TEST(CommandLine, OmittedValuesAreTheScreensStartUpStation)
{
    app::reset_station_data();
    const std::vector<std::string> f = csv_fields(lines_of(run_cli({"-F", "csv"}).out).at(1));
    EXPECT_EQ(std::strtod(f[0].c_str(), nullptr), app::freq);
    EXPECT_EQ(std::strtod(f[1].c_str(), nullptr), app::ant_wl);
    EXPECT_EQ(std::strtod(f[5].c_str(), nullptr), app::pwr);
}

struct UsageCase {
    std::vector<std::string> args;
    const char* message;
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

// One line naming what is wrong, then the pointer to --help; nothing on standard output.
TEST_P(UsageErrors, SayWhatIsWrongAndExitTwo)
{
    const CliRun run = run_cli(GetParam().args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("varnok: ") + GetParam().message + "\nTry 'varnok --help'.\n");
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, UsageErrors,
    ::testing::Values(
        UsageCase{{"--frobnicate"}, "unknown option '--frobnicate'"},
        UsageCase{{"--=1.2"}, "unknown option '--=1.2'"}, UsageCase{{"-x"}, "unknown option '-x'"},
        UsageCase{{"-y"}, "unknown option '-y'"},
        UsageCase{{"--f", "1"}, "ambiguous option '--f': --freq or --format or --field-1km or --facility"},
        UsageCase{{"--help=yes"}, "option '--help' takes no value"},
        UsageCase{{"--freq"}, "option '--freq' needs a value"},
        UsageCase{{"-H"}, "option '--height' needs a value"},
        UsageCase{{"1.0"}, "unexpected argument '1.0'"},
        UsageCase{{"--format", "xml"}, "--format xml: not table, csv, json, geojson or kml"},
        UsageCase{{"-f", "2"}, "--freq 2: 2 MHz is outside 0.54 to 1.70 MHz"},
        UsageCase{{"--freq=1.7:0.54:0.01"},
                  "--freq 1.7:0.54:0.01: START is above STOP; a range runs upward"},
        UsageCase{{"-p", "60"}, "--power 60: 60 kW is outside 0.01 to 50.0 kW"},
        UsageCase{{"-H", "0.25"}, "--height 0.25: a height needs its unit: wl, m, ft or deg"},
        UsageCase{{"-f", "1.7", "-H", "150m"},
                  "--height 150m: 150 m at 1.7 MHz is 0.8509 wl, outside 0.05 to 0.625 wl"},
        UsageCase{{"-f", "1.7", "-H", "150m", "-p", "1:5:1"},
                  "--height 150m: 150 m at 1.7 MHz is 0.8509 wl, outside 0.05 to 0.625 wl"},
        UsageCase{{"--stations", "-", "-f", "1"},
                  "--stations takes the stations from its file: no --freq, --height, --power or "
                  "--field-1km beside it"},
        UsageCase{{"--plot", "fig8", "-o", ""}, "--output '': no file name"},
        UsageCase{{"--stations", "-", "--label", "KAAA"},
                  "--label names the one station of --freq, --height and --power: a stations file "
                  "labels its own"},
        UsageCase{{"--stations", "/nonexistent/towers.csv"},
                  "--stations /nonexistent/towers.csv: No such file or directory"},
        UsageCase{{"--rule", "2017"},
                  "--rule 2017: not a rule: 2016 (or current, the rule in force) or 1991"},
        UsageCase{{"--plot", "fig8", "--rule", "1992"},
                  "--rule 1992: not a rule: 2016 (or current, the rule in force) or 1991"},
        UsageCase{{"--radials", "89"},
                  "--radials 89: 89 radials are fewer than the 90 that 73.189(b)(4) allows; a field "
                  "survey (73.189(b)(5)) is the way to show such a ground system"},
        UsageCase{{"--radials", "-1"}, "--radials -1: not a whole number of radials"},
        UsageCase{{"--radials", "90.5"}, "--radials 90.5: not a whole number of radials"},
        UsageCase{
            {"--radial-length", "0.15009wl"},
            "--radial-length 0.15009wl: radials of 0.15009 wl are shorter than the staff's corrections "
            "reach (0.1501 wl); a field survey (73.189(b)(5)) is the way to show such a ground system"},
        // A length short of the shortest by less than five digits show is given with the digits
        // that tell it short.
        UsageCase{{"--radial-length", "44.9849m"},
                  "--radial-length 44.9849m: radials of 44.9849m at 1 MHz (0.1500998 wl) are shorter "
                  "than the staff's corrections reach (0.1501 wl); a field survey (73.189(b)(5)) is "
                  "the way to show such a ground system"},
        UsageCase{{"--radial-length", "0.2"},
                  "--radial-length 0.2: a height needs its unit: wl, m, ft or deg"},
        UsageCase{{"--radial-length", "0.2:0.3:0.01wl"},
                  "--radial-length 0.2:0.3:0.01wl: one length, not a range"},
        // 45 m is 0.1501 wl at 0.99967 MHz: too short over the whole sweep, named at its high end
        // (a sweep that reaches 1 MHz skips the frequencies below, as EdgeSweeps shows).
        UsageCase{{"-f", "0.9:0.95:0.05", "--radial-length", "45m"},
                  "--radial-length 45m: radials of 45m at 0.95 MHz (0.14264 wl) are shorter than the "
                  "staff's corrections reach (0.1501 wl); a field survey (73.189(b)(5)) is the way to "
                  "show such a ground system"},
        UsageCase{{"--over-sea", "--radials", "100"},
                  "--over-sea uses Figure 8 as it stands: no --radials or --radial-length beside it"}),
    [](const auto& param_info) {
        std::string args;
        for (const std::string& a : param_info.param.args)
            args += a + " ";
        return case_name(args, param_info.index);
    });

} // namespace

} // namespace cli_tests
