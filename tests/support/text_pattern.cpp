#include "support/text_pattern.h"

#include <regex>

struct text_pattern::compiled {
    std::regex regex;
};

namespace {

text_match groups_of(const std::smatch& m)
{
    text_match groups;
    groups.reserve(m.size());
    for (const auto& group : m)
        groups.push_back(group.str());
    return groups;
}

} // namespace

text_pattern::text_pattern(const std::string& expression)
    : regex_(std::make_shared<const compiled>(compiled{std::regex(expression)}))
{
}

text_pattern::~text_pattern() = default;

std::vector<text_match> text_pattern::matches_in(const std::string& text) const
{
    std::vector<text_match> found;
    for (std::sregex_iterator it(text.begin(), text.end(), regex_->regex), end; it != end; ++it)
        found.push_back(groups_of(*it));
    return found;
}

text_match text_pattern::first_in(const std::string& text) const
{
    std::smatch m;
    return std::regex_search(text, m, regex_->regex) ? groups_of(m) : text_match{};
}

bool text_pattern::found_in(const std::string& text) const
{
    return std::regex_search(text, regex_->regex);
}

std::string text_pattern::replaced_in(const std::string& text, const std::string& with) const
{
    return std::regex_replace(text, regex_->regex, with);
}
