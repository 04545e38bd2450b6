// Regular expressions for the tests that read a written text back (an SVG, a map file, the
// completion script, the manual page). std::regex is compiled here only: its templates cost a
// test file over a second to compile, three under the sanitizers, each time it is included.
#pragma once

#include <memory>
#include <string>
#include <vector>

// A match: [0] the whole, [i] group i ("" for a group that took no part).
using text_match = std::vector<std::string>;

class text_pattern {
public:
    // ECMAScript syntax, as std::regex takes it.
    explicit text_pattern(const std::string& expression);
    ~text_pattern();

    // Each match in the text, in order, none overlapping another.
    std::vector<text_match> matches_in(const std::string& text) const;
    // The first match, or an empty one when there is none.
    text_match first_in(const std::string& text) const;
    bool found_in(const std::string& text) const;
    // The text with each match replaced ($1 and $& stand for what they stand for in std::regex).
    std::string replaced_in(const std::string& text, const std::string& with) const;

private:
    struct compiled;
    std::shared_ptr<const compiled> regex_;
};
