// The station classes, written once: for each class its name, the letter of its Figure 7
// progress message, its Figure 7 curve, its minimum field under each rule, its label in the class
// box and its key in the command line's columns; and, beside them, the colours every chart draws
// the class in. Everything that names a class, judges against a class minimum or draws a class
// reads it from here.
//
// The rule decides the minimum fields alone. From 1991 the rule asked 362, 282 and 241 mV/m at
// 1 km for 1 kW; the amendment in force since 18 February 2016 asks 275, 215 and 180. The
// Figure 7 heights are the same under both.
#pragma once

namespace antenna {

// The rule the minimum fields are taken from.
enum class rule { of_1991, since_2016 };
constexpr int rule_count = 2;

// The classes in the order of the class box: A, B/D, C.
enum station_class { class_a, class_bd, class_c };
constexpr int class_count = 3;

struct class_facts {
    const char* name;             // "A", "B/D", "C"
    char letter;                  // in the Figure 7 progress message: the curve's letter
    int figure7_curve;            // its Figure 7 curve's row in the chart table: 3 (A), 2 (B/D), 1 (C)
    double min_field[rule_count]; // mV/m at 1 km for 1 kW, by rule
    const char* box_label;        // after "CLASS " in the class box, old class names included
    const char* key;              // the command line's column prefix: a, bd, c
    bool held_below_chart;        // held at a fixed height below the chart's frequency (class A)
};

constexpr class_facts station_classes[class_count] = {
    {"A", 'A', 3, {362.0, 275.0}, "A (old I)", "a", true},
    {"B/D", 'B', 2, {282.0, 215.0}, "B/D (II/III)", "bd", false},
    {"C", 'C', 1, {241.0, 180.0}, "C (old IV)", "c", false},
};

constexpr const class_facts& facts_of(station_class c) { return station_classes[c]; }

// The minimum effective field at 1 km for 1 kW of a class under a rule, in mV/m.
constexpr double min_field(station_class c, rule r)
{
    return station_classes[c].min_field[static_cast<int>(r)];
}

// The class of a Figure 7 curve, by its row (1, 2 or 3).
constexpr const class_facts& class_of_curve(int figure7_curve)
{
    int c = 0;
    while (c + 1 < class_count && station_classes[c].figure7_curve != figure7_curve)
        ++c;
    return station_classes[c];
}

// The rule's name as the command line writes and reads it: "1991" or "2016".
const char* rule_name(rule r);

// The rule a name gives ("1991", "2016", or "current" for the rule in force); false if none.
bool rule_named(const char* name, rule& r);

} // namespace antenna
