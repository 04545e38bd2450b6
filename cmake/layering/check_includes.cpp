// The build's layering check: reads every include of every source and header under src/ and
// refuses those that break the table of layers (src/layers.txt), naming the file, the line, the
// include and the rule. It stands beside the include roots (each layer's library sees only the
// layers it links), which stop an include written from a layer's root, and catches what they
// cannot: a path that climbs out of its folder, an angle include, a library used outside its
// module, and the order of the core's modules, which share one include root.
//
//   check_includes TABLE SRC                 every file under SRC
//   check_includes TABLE SRC --as PATH FILE  FILE alone, as though it stood at SRC/PATH (the
//                                            tests' probes)
//
// It needs only the standard library, so that the build with a compiler, CMake and ncurses alone
// runs it too.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A library's headers and the places of src/ that may include them.
struct library_rule {
    std::string name;
    std::vector<std::string> headers; // a name, or a folder ending in '/'
    std::vector<std::string> places;  // a folder ending in '/', or a file, relative to src/
};

// The table of src/layers.txt.
struct layering {
    std::map<std::string, std::set<std::string>> layer_includes; // layer -> the layers it may include
    std::map<std::string, int> core_level;                       // core module -> its level
    std::map<std::string, std::set<std::string>> generated; // header -> the layers that may include it
    std::vector<library_rule> libraries;
};

// Where a module lives: its layer, and its name in the layer (the layer's own for cli/, fileio/).
struct module_place {
    std::string layer, module;
};

// One include as written.
struct include_line {
    int line;
    std::string text;   // the directive's operand as written: "x/y.h", <x/y.h>, or a macro
    char open;          // '"' or '<'; 0 for a computed include
    std::string header; // the name between the quotes or brackets
};

// A file's place in src/: its layer and module ("program" for the files directly in src/).
struct file_place {
    std::string path; // relative to src/, with '/'
    std::string layer, module;
};

std::vector<std::string> words_of(const std::string& line)
{
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

bool fail(const std::string& message)
{
    std::fprintf(stderr, "layering: %s\n", message.c_str());
    return false;
}

// Reads the table; a line it cannot read stops the check (a broken table must not pass).
bool read_table(const std::string& path, layering& table)
{
    std::ifstream in(path);
    if (!in)
        return fail("cannot read " + path);
    std::string line;
    int number = 0, level = 0;
    library_rule* continued = nullptr; // a library rule whose places follow on the next line
    while (std::getline(in, line)) {
        ++number;
        const std::string::size_type hash = line.find('#');
        std::vector<std::string> words = words_of(line.substr(0, hash));
        if (words.empty())
            continue;
        const std::string where = path + ":" + std::to_string(number) + ": ";
        const std::string kind = words[0];
        if (kind == "layer") {
            if (words.size() < 2)
                return fail(where + "a layer needs its name");
            table.layer_includes[words[1]].insert(words.begin() + 2, words.end());
        } else if (kind == "level") {
            for (auto w = words.begin() + 1; w != words.end(); ++w)
                if (!table.core_level.emplace(*w, level).second)
                    return fail(where + "core/" + *w + " has two levels");
            ++level;
        } else if (kind == "generated") {
            if (words.size() < 3)
                return fail(where + "a generated header needs the layers that include it");
            table.generated[words[1]].insert(words.begin() + 2, words.end());
        } else if (kind == "library" || (kind == "in" && continued)) {
            library_rule rule;
            library_rule& target = kind == "in" ? *continued : rule;
            bool places = kind == "in";
            for (auto w = words.begin() + (kind == "in" ? 1 : 2); w != words.end(); ++w) {
                if (*w == "in")
                    places = true;
                else
                    (places ? target.places : target.headers).push_back(*w);
            }
            if (kind == "library") {
                if (words.size() < 3)
                    return fail(where + "a library needs its headers");
                rule.name = words[1];
                table.libraries.push_back(rule);
            }
            continued = &table.libraries.back();
            continue;
        } else {
            return fail(where + "unknown row '" + kind + "'");
        }
        continued = nullptr;
    }
    for (const library_rule& rule : table.libraries)
        if (rule.places.empty())
            return fail(path + ": the library " + rule.name + " names no place that may include it");
    return true;
}

bool is_layer_of_modules(const fs::path& src, const std::string& layer)
{
    for (const fs::directory_entry& entry : fs::directory_iterator(src / layer))
        if (entry.is_directory())
            return true;
    return false;
}

// Every module an include may name, from the folders of src/ and the core's levels (a level may
// name a module before its folder exists).
std::map<std::string, module_place> modules_of(const fs::path& src, const layering& table)
{
    std::map<std::string, module_place> modules;
    for (const auto& [layer, ignored] : table.layer_includes) {
        if (!fs::is_directory(src / layer))
            continue;
        if (!is_layer_of_modules(src, layer)) {
            modules[layer] = {layer, layer};
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(src / layer))
            if (entry.is_directory())
                modules[entry.path().filename().string()] = {layer, entry.path().filename().string()};
    }
    for (const auto& [module, ignored] : table.core_level)
        modules.emplace(module, module_place{"core", module});
    return modules;
}

file_place place_of(const std::string& relative)
{
    file_place place{relative, "", ""};
    const std::string::size_type slash = relative.find('/');
    if (slash == std::string::npos) {
        place.layer = place.module = "program";
        return place;
    }
    place.layer = relative.substr(0, slash);
    const std::string rest = relative.substr(slash + 1);
    const std::string::size_type next = rest.find('/');
    place.module = next != std::string::npos ? rest.substr(0, next) : place.layer;
    return place;
}

// The file's text with its line splices joined and its comments blanked, line breaks kept, so
// that a directive is found however it is written and a commented-out one is not.
std::string directive_text(const std::string& raw)
{
    std::string text;
    int pending_lines = 0; // line breaks taken out by splices, put back at the line's end
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() && raw[i + 1] == '\n') {
            ++i;
            ++pending_lines;
            continue;
        }
        if (raw[i] == '\n') {
            text.append(1 + pending_lines, '\n');
            pending_lines = 0;
            continue;
        }
        text += raw[i];
    }
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n')
                ++i;
            if (i < text.size())
                out += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            out += ' ';
            for (i += 2; i < text.size() && text.compare(i, 2, "*/") != 0; ++i)
                if (text[i] == '\n')
                    out += '\n';
            ++i;
        } else if (text[i] == 'R' && i + 1 < text.size() && text[i + 1] == '"' &&
                   (i == 0 ||
                    !(std::isalnum(static_cast<unsigned char>(text[i - 1])) || text[i - 1] == '_') ||
                    text.compare(i - 1, 1, "8") == 0 || text[i - 1] == 'u' || text[i - 1] == 'U' ||
                    text[i - 1] == 'L')) {
            // A raw string, R"delimiter( ... )delimiter", is blanked but for its line breaks:
            // a line of it that reads as a directive is none.
            const std::string::size_type open = text.find('(', i + 2);
            if (open == std::string::npos) {
                out += text[i];
                continue;
            }
            const std::string close = ")" + text.substr(i + 2, open - i - 2) + "\"";
            std::string::size_type end = text.find(close, open);
            end = end == std::string::npos ? text.size() : end + close.size();
            for (; i < end; ++i)
                out += text[i] == '\n' ? '\n' : ' ';
            --i;
        } else if (text[i] == '"' || text[i] == '\'') {
            // A literal is copied whole, so that a "//" or "/*" inside it is no comment.
            const char quote = text[i];
            out += text[i++];
            for (; i < text.size() && text[i] != quote && text[i] != '\n'; ++i) {
                if (text[i] == '\\' && i + 1 < text.size())
                    out += text[i++];
                out += text[i];
            }
            if (i < text.size())
                out += text[i];
        } else {
            out += text[i];
        }
    }
    return out;
}

// The includes of a file, with their lines.
std::vector<include_line> includes_of(const std::string& raw)
{
    std::vector<include_line> found;
    std::istringstream in(directive_text(raw));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::size_t i = line.find_first_not_of(" \t");
        if (i == std::string::npos || line[i] != '#')
            continue;
        i = line.find_first_not_of(" \t", i + 1);
        if (i == std::string::npos)
            continue;
        std::size_t word_end = i;
        while (word_end < line.size() &&
               (std::isalpha(static_cast<unsigned char>(line[word_end])) || line[word_end] == '_'))
            ++word_end;
        const std::string directive = line.substr(i, word_end - i);
        if (directive != "include" && directive != "include_next" && directive != "import")
            continue;
        i = line.find_first_not_of(" \t", word_end);
        std::string operand = i == std::string::npos ? "" : line.substr(i);
        operand.erase(operand.find_last_not_of(" \t\r") + 1);
        include_line include{number, operand, 0, ""};
        if (!operand.empty() && (operand[0] == '"' || operand[0] == '<')) {
            const char close = operand[0] == '"' ? '"' : '>';
            const std::string::size_type end = operand.find(close, 1);
            if (end != std::string::npos) {
                include.open = operand[0];
                include.header = operand.substr(1, end - 1);
                include.text = operand.substr(0, end + 1);
            }
        }
        found.push_back(include);
    }
    return found;
}

bool matches(const std::string& header, const std::string& spec)
{
    if (!spec.empty() && spec.back() == '/')
        return header.compare(0, spec.size(), spec) == 0;
    return header == spec;
}

bool in_place(const std::string& path, const std::string& place)
{
    if (!place.empty() && place.back() == '/')
        return path.compare(0, place.size(), place) == 0;
    return path == place;
}

std::string joined(const std::vector<std::string>& words, const char* separator)
{
    std::string text;
    for (const std::string& w : words)
        text += (text.empty() ? "" : separator) + w;
    return text;
}

std::string joined(const std::set<std::string>& words)
{
    return words.empty() ? "nothing"
                         : joined(std::vector<std::string>(words.begin(), words.end()), ", ");
}

// The rule an include breaks, or "" where it keeps them all.
std::string broken_rule(const include_line& include, const file_place& file, const fs::path& folder,
                        const layering& table, const std::map<std::string, module_place>& modules)
{
    if (!include.open)
        return "an include names its header as written, \"module/header.h\" or <header>, "
               "never through a macro";
    const std::string& header = include.header;
    if (header.empty())
        return "an include names a header";
    if (header[0] == '/')
        return "an include names no absolute path: a module's headers are found from its "
               "layer's include root";
    for (std::string::size_type at = 0; (at = header.find("..", at)) != std::string::npos; at += 2) {
        const bool starts = at == 0 || header[at - 1] == '/' || header[at - 1] == '\\';
        const bool ends = at + 2 == header.size() || header[at + 2] == '/' || header[at + 2] == '\\';
        if (starts && ends)
            return "no include climbs out of its folder (\"../\"): a module's headers are "
                   "named from its layer's root, \"module/header.h\"";
    }
    for (const library_rule& rule : table.libraries)
        for (const std::string& spec : rule.headers)
            if (matches(header, spec)) {
                for (const std::string& place : rule.places)
                    if (in_place(file.path, place))
                        return "";
                return rule.name + " is included only in " + joined(rule.places, ", ");
            }
    const std::string::size_type slash = header.find('/');
    const auto module =
        slash == std::string::npos ? modules.end() : modules.find(header.substr(0, slash));
    if (module == modules.end()) {
        if (include.open == '<')
            return ""; // the standard library's and the system's
        if (slash == std::string::npos && fs::exists(folder / header))
            return "";
        const auto generated = table.generated.find(header);
        if (generated != table.generated.end())
            return generated->second.count(file.layer)
                       ? ""
                       : "the generated " + header + " is included only by " + joined(generated->second);
        return "a quoted include names a module of src/ (\"module/header.h\"), a header beside "
               "its file, or a generated header of src/layers.txt";
    }
    const module_place& target = module->second;
    if (target.layer != file.layer) {
        const auto allowed = table.layer_includes.find(file.layer);
        if (allowed == table.layer_includes.end())
            return "src/" + file.layer + " is no layer of src/layers.txt";
        if (!allowed->second.count(target.layer))
            return "the layer " + file.layer + " includes " + joined(allowed->second) + ", not " +
                   target.layer;
        return "";
    }
    if (file.layer != "core" || target.module == file.module)
        return "";
    const auto own = table.core_level.find(file.module);
    const auto other = table.core_level.find(target.module);
    if (own == table.core_level.end())
        return "core/" + file.module + " has no level in src/layers.txt";
    if (other == table.core_level.end())
        return "core/" + target.module + " has no level in src/layers.txt";
    if (other->second >= own->second)
        return "the core's order: core/" + file.module +
               " includes only modules of the levels "
               "below its own, and core/" +
               target.module + " is " + (other->second == own->second ? "of its own level" : "above it");
    return "";
}

// Checks one file; writes each include that breaks a rule and returns their count.
int check_file(const fs::path& file, const file_place& place, const fs::path& folder,
               const layering& table, const std::map<std::string, module_place>& modules)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        fail("cannot read " + file.string());
        return 1;
    }
    std::ostringstream raw;
    raw << in.rdbuf();
    int broken = 0;
    if (place.layer != "program" && !table.layer_includes.count(place.layer)) {
        std::fprintf(stderr, "%s: src/%s is no layer of src/layers.txt\n", file.string().c_str(),
                     place.layer.c_str());
        return 1;
    }
    for (const include_line& include : includes_of(raw.str())) {
        const std::string rule = broken_rule(include, place, folder, table, modules);
        if (rule.empty())
            continue;
        std::fprintf(stderr, "%s:%d: #include %s: %s\n", file.string().c_str(), include.line,
                     include.text.c_str(), rule.c_str());
        ++broken;
    }
    return broken;
}

bool is_source(const fs::path& path)
{
    static const std::set<std::string> extensions{".cpp", ".cc",  ".cxx", ".c",   ".h",   ".hpp",
                                                  ".hh",  ".hxx", ".inc", ".ipp", ".tpp", ".in"};
    return extensions.count(path.extension().string()) > 0;
}

std::string generic(const fs::path& path) { return path.generic_string(); }

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 6) {
        std::fprintf(stderr, "usage: %s TABLE SRC [--as PATH FILE]\n", argv[0]);
        return 2;
    }
    layering table;
    if (!read_table(argv[1], table))
        return 2;
    const fs::path src = argv[2];
    const std::map<std::string, module_place> modules = modules_of(src, table);
    int broken = 0;
    if (argc == 6) {
        const std::string as = argv[4];
        broken = check_file(argv[5], place_of(as), (src / as).parent_path(), table, modules);
    } else {
        std::vector<fs::path> files;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src))
            if (entry.is_regular_file() && is_source(entry.path()))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            const std::string relative = generic(fs::relative(file, src));
            broken += check_file(file, place_of(relative), file.parent_path(), table, modules);
        }
        // Every module of the core has its level, so that a new one is placed in the order.
        for (const auto& [name, place] : modules)
            if (place.layer == "core" && !table.core_level.count(name)) {
                std::fprintf(stderr, "%s/core/%s: has no level in the core's order (%s)\n",
                             generic(src).c_str(), name.c_str(), argv[1]);
                ++broken;
            }
    }
    if (broken) {
        std::fprintf(stderr, "layering: %d include%s against the layers of %s\n", broken,
                     broken == 1 ? "" : "s", argv[1]);
        return 1;
    }
    return 0;
}
