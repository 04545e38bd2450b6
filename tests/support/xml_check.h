// Whether a document is well-formed XML of the plain kind the exhibits write: one prologue, then
// elements whose tags nest and close in order, attribute values quoted, and no '&' or '<' in text
// or attribute values except as an entity. Returns the first fault found, empty when there is none.
#pragma once

#include <cctype>
#include <string>
#include <vector>

namespace xml_check {

inline bool is_name_char(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == ':' || c == '.';
}

// An entity at text[at] ('&'): one of XML's five or a character reference.
inline bool entity_at(const std::string& text, std::size_t at)
{
    for (const char* e : {"&amp;", "&lt;", "&gt;", "&quot;", "&apos;"})
        if (text.compare(at, std::string(e).size(), e) == 0)
            return true;
    if (text.compare(at, 2, "&#") != 0)
        return false;
    std::size_t i = at + 2;
    while (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])))
        ++i;
    return i < text.size() && text[i] == ';' && i > at + 2;
}

inline std::string fault(const std::string& doc)
{
    std::size_t i = 0;
    if (doc.compare(0, 5, "<?xml") == 0) {
        i = doc.find("?>");
        if (i == std::string::npos)
            return "the prologue does not end";
        i += 2;
    }
    std::vector<std::string> open;
    bool had_root = false;
    while (i < doc.size()) {
        if (doc[i] == '&' && !entity_at(doc, i))
            return "a bare '&' at " + std::to_string(i);
        if (doc[i] != '<') {
            if (open.empty() && !std::isspace(static_cast<unsigned char>(doc[i])))
                return "text outside the root at " + std::to_string(i);
            ++i;
            continue;
        }
        const bool closing = i + 1 < doc.size() && doc[i + 1] == '/';
        std::size_t j = i + (closing ? 2 : 1);
        const std::size_t name_start = j;
        while (j < doc.size() && is_name_char(doc[j]))
            ++j;
        const std::string name = doc.substr(name_start, j - name_start);
        if (name.empty())
            return "a tag without a name at " + std::to_string(i);
        if (closing) {
            if (open.empty() || open.back() != name)
                return "</" + name + "> closes " + (open.empty() ? "nothing" : "<" + open.back() + ">");
            open.pop_back();
            j = doc.find('>', j);
            if (j == std::string::npos)
                return "an unfinished tag";
            i = j + 1;
            continue;
        }
        if (open.empty() && had_root)
            return "a second root element <" + name + ">";
        // Attributes: name="value", each separated by white space.
        while (true) {
            while (j < doc.size() && std::isspace(static_cast<unsigned char>(doc[j])))
                ++j;
            if (j >= doc.size())
                return "an unfinished <" + name + ">";
            if (doc[j] == '>' || doc.compare(j, 2, "/>") == 0)
                break;
            const std::size_t attr_start = j;
            while (j < doc.size() && is_name_char(doc[j]))
                ++j;
            if (j == attr_start || j + 1 >= doc.size() || doc[j] != '=' || doc[j + 1] != '"')
                return "a malformed attribute in <" + name + "> at " + std::to_string(attr_start);
            const std::size_t end = doc.find('"', j + 2);
            if (end == std::string::npos)
                return "an unquoted attribute in <" + name + ">";
            for (std::size_t k = j + 2; k < end; ++k)
                if (doc[k] == '<' || (doc[k] == '&' && !entity_at(doc, k)))
                    return "a bare '<' or '&' in an attribute of <" + name + ">";
            j = end + 1;
        }
        had_root = true;
        if (doc[j] == '>')
            open.push_back(name), i = j + 1;
        else
            i = j + 2;
    }
    if (!open.empty())
        return "<" + open.back() + "> is never closed";
    return had_root ? std::string() : std::string("no root element");
}

} // namespace xml_check
