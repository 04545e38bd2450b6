// The three row formats over one table of columns. A row is first taken apart into 24 values
// (a number, a verdict, or a height that may be missing), then written into one line buffer in
// the chosen format and handed to the sink whole.
#include "cli/row_format.h"

#include "app/data_row.h"

#include <cstdio>
#include <cstring>

namespace cli {
namespace {

using app::data_cell;
using app::layout_of;

enum class kind { number, verdict, maybe_number };

struct column {
    const char* name;
    kind type;
    const char* table_format; // numbers: the screen's precision
};

// The screen's precision: the data row's formats, the class box's whole mV/m and its metres to
// one decimal.
constexpr const char* whole = "%.0f";
constexpr const char* one_decimal = "%.1f";

const column columns[column_count] = {
    {"freq_mhz", kind::number, layout_of(data_cell::freq).format},
    {"height_wl", kind::number, layout_of(data_cell::wl).format},
    {"height_ft", kind::number, layout_of(data_cell::ft).format},
    {"height_m", kind::number, layout_of(data_cell::m).format},
    {"height_deg", kind::number, layout_of(data_cell::deg).format},
    {"power_kw", kind::number, layout_of(data_cell::pwr).format},
    {"field_1kw_1km", kind::number, layout_of(data_cell::field_1km).format},
    {"field_1km", kind::number, layout_of(data_cell::field_1km).format},
    {"field_1mi", kind::number, layout_of(data_cell::field_1mi).format},
    {"a_min_field", kind::number, whole},
    {"a_field_ok", kind::verdict, nullptr},
    {"a_min_height_m", kind::number, one_decimal},
    {"a_height_ok", kind::verdict, nullptr},
    {"a_field_height_m", kind::maybe_number, one_decimal},
    {"bd_min_field", kind::number, whole},
    {"bd_field_ok", kind::verdict, nullptr},
    {"bd_min_height_m", kind::number, one_decimal},
    {"bd_height_ok", kind::verdict, nullptr},
    {"bd_field_height_m", kind::maybe_number, one_decimal},
    {"c_min_field", kind::number, whole},
    {"c_field_ok", kind::verdict, nullptr},
    {"c_min_height_m", kind::number, one_decimal},
    {"c_height_ok", kind::verdict, nullptr},
    {"c_field_height_m", kind::maybe_number, one_decimal},
};

// One value of a row: a number (present unless a missing height), or a verdict.
struct value {
    double number;
    bool present;
    bool verdict;
};

value number(double v) { return value{v, true, false}; }
value verdict(bool reached) { return value{0.0, true, reached}; }
value maybe(const std::optional<double>& v) { return value{v.value_or(0.0), v.has_value(), false}; }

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
    *v++ = number(ev.field_1kw_1km);
    *v++ = number(ev.field_1km);
    *v++ = number(ev.field_1mi);
    for (const antenna::class_evaluation& c : ev.classes) {
        *v++ = number(c.min_field);
        *v++ = verdict(c.field_ok);
        *v++ = number(c.min_height_m);
        *v++ = verdict(c.height_ok);
        *v++ = maybe(c.field_height_m);
    }
}

// A line under construction; long enough for any row of 24 columns.
struct line {
    char text[2048];
    char* end = text;

    void put(const char* s)
    {
        std::size_t n = std::strlen(s);
        std::memcpy(end, s, n);
        end += n;
    }
    void put(char c) { *end++ = c; }
    // Right-aligned in width.
    void put_right(const char* s, int width)
    {
        for (int pad = width - static_cast<int>(std::strlen(s)); pad > 0; --pad)
            put(' ');
        put(s);
    }
};

constexpr const char* column_gap = "  ";

// A number as the screen writes it, without the leading blanks of its format's width.
void screen_text(char (&text)[48], const char* format, double v)
{
    std::snprintf(text, sizeof text, format, v);
    const char* first = text;
    while (*first == ' ')
        ++first;
    std::memmove(text, first, std::strlen(first) + 1);
}

void table_row(line& out, const value (&values)[column_count])
{
    for (int i = 0; i < column_count; ++i) {
        const column& col = columns[i];
        char text[48];
        if (col.type == kind::verdict)
            std::strcpy(text, values[i].verdict ? ">" : "<");
        else if (!values[i].present)
            std::strcpy(text, "-");
        else
            screen_text(text, col.table_format, values[i].number);
        if (i > 0)
            out.put(column_gap);
        out.put_right(text, static_cast<int>(std::strlen(col.name)));
    }
    out.put('\n');
}

// The value as CSV and JSON write it: shortest round-trip number, true or false; a missing
// height as the given text.
void exact_value(line& out, const value& v, kind type, const char* missing)
{
    if (type == kind::verdict)
        out.put(v.verdict ? "true" : "false");
    else if (!v.present)
        out.put(missing);
    else
        out.end = put_shortest(out.end, v.number);
}

void csv_row(line& out, const value (&values)[column_count])
{
    for (int i = 0; i < column_count; ++i) {
        if (i > 0)
            out.put(',');
        exact_value(out, values[i], columns[i].type, "");
    }
    out.put("\r\n");
}

void json_row(line& out, const value (&values)[column_count])
{
    out.put('{');
    for (int i = 0; i < column_count; ++i) {
        if (i > 0)
            out.put(',');
        out.put('"');
        out.put(columns[i].name);
        out.put("\":");
        exact_value(out, values[i], columns[i].type, "null");
    }
    out.put("}\n");
}

} // namespace

const char* column_name(int i) { return columns[i].name; }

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
        out.put('\n');
        break;
    case format::csv:
        for (int i = 0; i < column_count; ++i) {
            if (i > 0)
                out.put(',');
            out.put(columns[i].name); // plain names: nothing to quote
        }
        out.put("\r\n");
        break;
    case format::json:
        return;
    }
    out_.write(out.text, out.end - out.text);
}

void row_writer::row(const antenna::evaluation& ev)
{
    value values[column_count];
    take_apart(ev, values);
    line out;
    switch (format_) {
    case format::table: table_row(out, values); break;
    case format::csv: csv_row(out, values); break;
    case format::json: json_row(out, values); break;
    }
    out_.write(out.text, out.end - out.text);
}

} // namespace cli
