// The three row formats over one table of columns. A row is first taken apart into its values
// (a number, a verdict, a rule, or a height that may be missing), then written into one line buffer in
// the chosen format and handed to the sink whole.
#include "cli/row_format.h"

#include "antenna/station_classes.h"
#include "text/data_formats.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace cli {
namespace {

using text::data_value;
using text::format_of;

enum class kind { number, verdict, maybe_number, rule };

struct column {
    std::string_view name;
    kind type;
    const char* table_format; // numbers: the screen's precision
};

// The screen's precision: the data row's formats, the class box's whole mV/m and its metres to
// one decimal; the ground correction to the tenth of its published table.
constexpr const char* whole = "%.0f";
constexpr const char* one_decimal = "%.1f";
const char* const field_format = format_of(data_value::field_1km);

constexpr int station_column_count = 12;
constexpr int columns_per_class = 7;
static_assert(station_column_count + antenna::class_count * columns_per_class == column_count,
              "every column named");

const column station_columns[station_column_count] = {
    {"freq_mhz", kind::number, format_of(data_value::freq)},
    {"height_wl", kind::number, format_of(data_value::wl)},
    {"height_ft", kind::number, format_of(data_value::ft)},
    {"height_m", kind::number, format_of(data_value::m)},
    {"height_deg", kind::number, format_of(data_value::deg)},
    {"power_kw", kind::number, format_of(data_value::pwr)},
    {"figure8_1kw_1km", kind::number, field_format},
    {"ground_correction", kind::number, one_decimal},
    {"field_1kw_1km", kind::number, field_format},
    {"field_1km", kind::number, field_format},
    {"field_1mi", kind::number, format_of(data_value::field_1mi)},
    {"rule", kind::rule, nullptr},
};

// Each class's columns, named after the class's key: a_min_field, bd_min_field, ...
const column class_columns[columns_per_class] = {
    {"min_field", kind::number, whole},
    {"field_ok", kind::verdict, nullptr},
    {"min_height_m", kind::number, one_decimal},
    {"min_height_ft", kind::number, one_decimal},
    {"height_ok", kind::verdict, nullptr},
    {"ok", kind::verdict, nullptr},
    {"field_height_m", kind::maybe_number, one_decimal},
};

// All the columns in order, the class columns' names made once from the class table.
struct column_table {
    column columns[column_count];
    char class_names[antenna::class_count][columns_per_class][32];

    column_table()
    {
        int i = 0;
        for (const column& c : station_columns)
            columns[i++] = c;
        for (int k = 0; k < antenna::class_count; ++k)
            for (int j = 0; j < columns_per_class; ++j) {
                char* name = class_names[k][j];
                std::snprintf(name, sizeof class_names[k][j], "%s_%s", antenna::station_classes[k].key,
                              class_columns[j].name.data());
                columns[i++] = column{name, class_columns[j].type, class_columns[j].table_format};
            }
    }
};

const column_table table;
const column* const columns = table.columns;

// One value of a row: a number (present unless a missing height), a verdict or a rule.
struct value {
    double number;
    bool present;
    bool verdict;
    antenna::rule judged_by;
};

value number(double v) { return value{v, true, false, {}}; }
value verdict(bool reached) { return value{0.0, true, reached, {}}; }
value maybe(const std::optional<double>& v) { return value{v.value_or(0.0), v.has_value(), false, {}}; }
value rule_of(antenna::rule r) { return value{0.0, true, false, r}; }

// The values of a row in column order.
void take_apart(const antenna::evaluation& ev, value (&values)[column_count])
{
    value* v = values;
    *v++ = number(ev.freq_mhz);
    *v++ = number(ev.height.wl);
    *v++ = number(ev.height.ft);
    *v++ = number(ev.height.m);
    *v++ = number(ev.height.deg);
    *v++ = number(ev.power_kw);
    *v++ = number(ev.figure8_1kw_1km);
    *v++ = number(ev.ground_correction);
    *v++ = number(ev.field_1kw_1km);
    *v++ = number(ev.field_1km);
    *v++ = number(ev.field_1mi);
    *v++ = rule_of(ev.judged_by);
    for (const antenna::class_evaluation& c : ev.classes) {
        *v++ = number(c.min_field);
        *v++ = verdict(c.field_ok);
        *v++ = number(c.min_height_m);
        *v++ = number(c.min_height_ft);
        *v++ = verdict(c.height_ok);
        *v++ = verdict(c.ok);
        *v++ = maybe(c.field_height_m);
    }
}

// A line under construction; long enough for any row of all its columns.
struct line {
    char text[4096];
    char* end = text;

    void put(std::string_view s)
    {
        std::memcpy(end, s.data(), s.size());
        end += s.size();
    }
    void put(char c) { *end++ = c; }
    // Right-aligned in width.
    void put_right(std::string_view s, std::size_t width)
    {
        for (std::size_t pad = s.size(); pad < width; ++pad)
            put(' ');
        put(s);
    }
};

constexpr const char* column_gap = "  ";

// A number as the screen writes it, without the leading blanks of its format's width.
int screen_text(char (&text)[48], const char* format, double v)
{
    int length = std::snprintf(text, sizeof text, format, v);
    int first = 0;
    while (text[first] == ' ')
        ++first;
    std::memmove(text, text + first, length - first);
    return length - first;
}

// The shortest text that reads back as v.
int exact_text(char (&text)[48], double v) { return static_cast<int>(put_shortest(text, v) - text); }

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

std::string_view row_writer::text_of(int column, double value)
{
    number_text& last = last_[column];
    if (!last.valid || !same_bits(last.value, value)) {
        if (format_ == format::table)
            last.length = screen_text(last.text, columns[column].table_format, value);
        else
            last.length = exact_text(last.text, value);
        last.value = value;
        last.valid = true;
    }
    return std::string_view(last.text, last.length);
}

namespace {

std::string_view verdict_text(bool reached, format f)
{
    static const char marks[2][2] = {{antenna::verdict_mark(false), '\0'},
                                     {antenna::verdict_mark(true), '\0'}};
    if (f == format::table)
        return marks[reached];
    return reached ? "true" : "false";
}

// The rule by its name; JSON quotes it, as a name rather than a number.
std::string_view rule_text(antenna::rule r, format f, char (&buffer)[16])
{
    std::snprintf(buffer, sizeof buffer, f == format::json ? "\"%s\"" : "%s", antenna::rule_name(r));
    return buffer;
}

// A height that no point of the chart gives.
std::string_view missing_text(format f)
{
    return f == format::table ? "-" : f == format::csv ? "" : "null";
}

} // namespace

void row_writer::header()
{
    line out;
    switch (format_) {
    case format::table:
        for (int i = 0; i < column_count; ++i) {
            if (i > 0)
                out.put(column_gap);
            out.put(columns[i].name);
        }
        break;
    case format::csv:
        for (int i = 0; i < column_count; ++i) {
            if (i > 0)
                out.put(',');
            out.put(columns[i].name); // plain names: nothing to quote
        }
        break;
    case format::json: return;
    }
    std::string tail;
    for (const std::string& name : extra_names_)
        tail += (format_ == format::table ? column_gap : ",") + name;
    tail += format_ == format::table ? "\n" : "\r\n";
    out_.write(out.text, out.end - out.text);
    out_.write(tail.data(), tail.size());
}

void row_writer::row(const antenna::evaluation& ev, const std::vector<std::optional<double>>& extra)
{
    value values[column_count];
    take_apart(ev, values);
    line out;
    if (format_ == format::json)
        out.put('{');
    for (int i = 0; i < column_count; ++i) {
        const value& v = values[i];
        char rule_buffer[16];
        std::string_view text;
        if (columns[i].type == kind::verdict)
            text = verdict_text(v.verdict, format_);
        else if (columns[i].type == kind::rule)
            text = rule_text(v.judged_by, format_, rule_buffer);
        else
            text = v.present ? text_of(i, v.number) : missing_text(format_);
        switch (format_) {
        case format::table:
            if (i > 0)
                out.put(column_gap);
            out.put_right(text, columns[i].name.size());
            break;
        case format::csv:
            if (i > 0)
                out.put(',');
            out.put(text);
            break;
        case format::json:
            if (i > 0)
                out.put(',');
            out.put('"');
            out.put(columns[i].name);
            out.put("\":");
            out.put(text);
            break;
        }
    }
    out_.write(out.text, out.end - out.text);
    std::string& tail = tail_;
    tail.clear();
    for (std::size_t i = 0; i < extra_names_.size() && i < extra.size(); ++i) {
        char number[48];
        std::string_view text = missing_text(format_);
        if (extra[i]) {
            const int length = format_ == format::table ? screen_text(number, "%.4g", *extra[i])
                                                        : exact_text(number, *extra[i]);
            text = std::string_view(number, length);
        }
        switch (format_) {
        case format::table:
            tail += column_gap;
            tail.append(extra_names_[i].size() > text.size() ? extra_names_[i].size() - text.size() : 0,
                        ' ');
            tail += text;
            break;
        case format::csv:
            tail += ',';
            tail += text;
            break;
        case format::json:
            tail += ",\"";
            tail += extra_names_[i];
            tail += "\":";
            tail += text;
            break;
        }
    }
    tail += format_ == format::table ? "\n" : format_ == format::csv ? "\r\n" : "}\n";
    out_.write(tail.data(), tail.size());
}

} // namespace cli
