// The class minimums a survey's effective field is judged by (47 CFR 73.189(b)(2)): the minimum
// effective field at 1 km for 1 kW of each class, under the rule as it stood from 1991 or as
// amended in 2016, and the comparison that says whether a field meets one.
#pragma once

#include <array>
#include <optional>

namespace survey {

enum class rule { of_1991, of_2016 };

constexpr rule rule_in_force = rule::of_2016;

struct class_minimum {
    const char* key;  // the columns' prefix: a, bd, c
    double min_field; // mV/m at 1 km for 1 kW
};

constexpr int class_count = 3;

// A, B/D and C, in the class box's order.
std::array<class_minimum, class_count> class_minimums(rule r);

// "1991" or "2016", as the rows name it.
const char* rule_name(rule r);

// The rule of "1991", "2016" or "current"; empty for any other text.
std::optional<rule> rule_named(const char* text);

// Whether a field meets a minimum, as every verdict of the program asks it.
bool meets(double field, double minimum);

} // namespace survey
