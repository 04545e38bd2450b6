// The decimal reader scans the longest prefix of the decimal form itself and hands only that
// prefix to std::from_chars, which ignores the locale. Scanning first keeps out everything
// from_chars or strtod would also accept (hexadecimal, "inf", "nan") and makes the end of the
// number ours to define: "1e" reads as 1, "1,5" as 1, "1.2 MHz" as 1.2.
#include "text/decimal_text.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace text {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

const char* skip_digits(const char* p)
{
    while (is_digit(*p))
        ++p;
    return p;
}

// The parts of the decimal number found at the start of a text.
struct decimal_form {
    const char* int_begin; // the integer digits, possibly none
    const char* int_end;
    const char* frac_begin; // the digits after the point, possibly none
    const char* frac_end;
    long exponent;   // saturated: its size only matters as far as it decides the range
    const char* end; // one past the last character of the number
};

// Reads the exponent digits from p; saturates far beyond any double's range.
long saturated_exponent(const char* p, const char* end)
{
    bool negative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    long value = 0;
    for (; p < end; ++p)
        if (value < 1000000)
            value = value * 10 + (*p - '0');
    return negative ? -value : value;
}

// Scans the decimal form at text; false when text does not begin with one.
bool scan_decimal(const char* text, decimal_form& form)
{
    const char* p = text;
    if (*p == '+' || *p == '-')
        ++p;
    form.int_begin = p;
    form.int_end = p = skip_digits(p);
    form.frac_begin = form.frac_end = p;
    if (*p == '.') {
        form.frac_begin = p + 1;
        form.frac_end = p = skip_digits(p + 1);
    }
    if (form.int_begin == form.int_end && form.frac_begin == form.frac_end)
        return false; // a sign or a point alone is no number
    form.exponent = 0;
    if (*p == 'e' || *p == 'E') {
        const char* q = p + 1;
        if (*q == '+' || *q == '-')
            ++q;
        if (is_digit(*q)) {
            const char* exp_end = skip_digits(q);
            form.exponent = saturated_exponent(p + 1, exp_end);
            p = exp_end; // an exponent without digits is not part of the number
        }
    }
    form.end = p;
    return true;
}

// Whether a number that from_chars found out of range is too large (else too small): the
// decimal position of its first significant digit, shifted by the exponent, tells.
bool overflows(const decimal_form& form)
{
    const char* p = form.int_begin;
    while (p < form.int_end && *p == '0')
        ++p;
    long order;
    if (p < form.int_end) {
        order = form.int_end - p; // value is at least 10^(order - 1)
    } else {
        const char* q = form.frac_begin;
        while (q < form.frac_end && *q == '0')
            ++q;
        order = -(q - form.frac_begin);
    }
    return order + form.exponent > 0;
}

} // namespace

double decimal_value(const char* text)
{
    const char* end;
    return decimal_value(text, &end);
}

double decimal_value(const char* text, const char** end)
{
    decimal_form form;
    *end = text;
    if (!scan_decimal(text, form))
        return 0.0;
    *end = form.end;
    bool negative = *text == '-';
    const char* first = *text == '+' ? text + 1 : text; // from_chars takes no plus sign
    double value = 0.0;
    std::from_chars_result result = std::from_chars(first, form.end, value);
    if (result.ec == std::errc::result_out_of_range) {
        value = overflows(form) ? std::numeric_limits<double>::infinity() : 0.0;
        if (negative)
            value = -value;
    }
    return value;
}

} // namespace text
