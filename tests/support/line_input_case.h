// One table shape for the fixed-width line inputs, the entry fields' and the search text's: the
// keys typed, what the input takes, what its echo leaves on the row, the bells rung and where
// the cursor stands after. Each test suite reads the field its own way and pads the result as
// its input does.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

struct LineInputCase {
    const char* name;
    std::vector<int> keys;
    std::string taken; // the characters the input returns, before its padding
    std::string echo;  // the row from the field's first column on, as the input leaves it
    int bells;
    int cursor_col;
};

inline void PrintTo(const LineInputCase& c, std::ostream* os) { *os << c.name; }

// The case's name as the test's name.
inline std::string line_input_case_name(const ::testing::TestParamInfo<LineInputCase>& info)
{
    return info.param.name;
}

// The characters of text as keys, then more.
inline std::vector<int> keys_of(const std::string& text, std::initializer_list<int> more)
{
    std::vector<int> keys(text.begin(), text.end());
    keys.insert(keys.end(), more);
    return keys;
}
