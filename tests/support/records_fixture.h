// The hand-written tables of tests/data/records copied into a directory of a test's own, where a
// test may change a line, add a file or zip the tables; the directory is removed when it is done.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <unistd.h>

class records_fixture {
public:
    static constexpr const char* tables[] = {"facility",   "application", "am_eng_data",
                                             "am_ant_sys", "am_towers",   "am_augs"};

    // The fixture's directory in the source tree.
    static std::string source() { return VARNOK_SOURCE_DIR "/tests/data/records"; }

    // A copy of the fixture's tables; empty when copied is false.
    explicit records_fixture(bool copied = true)
    {
        char name[] = "/tmp/varnok-records-XXXXXX";
        path_ = mkdtemp(name) ? name : "/tmp";
        if (copied)
            for (const char* t : tables)
                write(std::string(t) + ".dat", read(source() + "/" + t + ".dat"));
    }
    ~records_fixture()
    {
        if (DIR* d = opendir(path_.c_str())) {
            while (const dirent* e = readdir(d))
                if (e->d_name[0] != '.')
                    std::remove((path_ + "/" + e->d_name).c_str());
            closedir(d);
        }
        rmdir(path_.c_str());
    }
    records_fixture(const records_fixture&) = delete;
    records_fixture& operator=(const records_fixture&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream(file(name), std::ios::binary) << text;
    }
    void remove(const std::string& name) const { std::remove(file(name).c_str()); }

    // The lines of a table (without their CR LF).
    std::vector<std::string> lines(const std::string& name) const
    {
        std::vector<std::string> out;
        std::istringstream in(read(file(name)));
        for (std::string l; std::getline(in, l);)
            out.push_back(l.substr(0, l.size() - (!l.empty() && l.back() == '\r')));
        return out;
    }
    void write_lines(const std::string& name, const std::vector<std::string>& lines) const
    {
        std::string text;
        for (const std::string& l : lines)
            text += l + "\r\n";
        write(name, text);
    }
    // Sets field `field` (1-based) of line `line` (1-based) of a table.
    void set_field(const std::string& name, std::size_t line, std::size_t field, const std::string& value) const
    {
        std::vector<std::string> all = lines(name);
        std::string& l = all.at(line - 1);
        std::size_t from = 0;
        for (std::size_t i = 1; i < field; ++i)
            from = l.find('|', from) + 1;
        l.replace(from, l.find('|', from) - from, value);
        write_lines(name, all);
    }

private:
    std::string path_;
};
