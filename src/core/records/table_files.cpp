// Reading the tables' files. A whole table is read into memory: the largest, facility, holds
// every service's facilities and is some tens of megabytes at most.
#include "records/table_files.h"

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <sys/stat.h>

namespace records {
namespace {

// Compares the tail of s exactly, so "TOWERS.ZIP" does not end with ".zip". The size test comes
// first because the sizes are unsigned: for a shorter s the subtraction would wrap round to a huge
// offset.
bool ends_with(const std::string& s, const std::string& end)
{
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// The last part of a zip entry's path.
std::string base_name(const std::string& path)
{
    // An entry "dump/am_towers.dat" gives "am_towers.dat", and a name without a slash comes back
    // whole. A folder's entry, which ends in '/', gives an empty name and so matches no table.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The file names a table goes by, older system's first.
std::vector<std::string> dat_names(const table_layout& layout)
{
    return {std::string(layout.name) + ".dat", std::string("gis_") + layout.name + ".dat"};
}

// Closes by discarding, which writes nothing back to the file. unique_ptr skips the deleter when
// it holds null, so a failed open needs no special care.
struct zip_closer {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using zip_handle = std::unique_ptr<zip_t, zip_closer>;

// Gives an empty handle when the zip does not open. The error code goes no further: both callers
// pass over such a zip and go on to the next.
zip_handle open_zip(const std::string& path)
{
    int error = 0;
    return zip_handle(zip_open(path.c_str(), ZIP_RDONLY, &error));
}

// The entry of the zip whose base name is one of names, read whole.
std::optional<std::string> zip_entry(zip_t* z, const std::vector<std::string>& names,
                                     std::string& entry_name)
{
    const zip_int64_t count = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(z, static_cast<zip_uint64_t>(i), 0);
        if (!name || std::find(names.begin(), names.end(), base_name(name)) == names.end())
            continue;
        zip_stat_t st;
        zip_file_t* f = zip_fopen_index(z, static_cast<zip_uint64_t>(i), 0);
        // Either call may fail on its own, so the entry is closed here if it did open. The search
        // then goes on, since a later entry may carry the same base name under another folder.
        if (!f || zip_stat_index(z, static_cast<zip_uint64_t>(i), 0, &st) != 0) {
            if (f)
                zip_fclose(f);
            continue;
        }
        // The buffer is sized by the entry's uncompressed length, then cut below to the bytes that
        // were really read, so no padding zeros are left in the text.
        std::string text(static_cast<std::size_t>(st.size), '\0');
        const zip_int64_t got = zip_fread(f, text.data(), st.size);
        zip_fclose(f);
        if (got < 0)
            continue;
        text.resize(static_cast<std::size_t>(got));
        entry_name = name;
        return text;
    }
    return std::nullopt;
}

// Reads in binary, so that CR LF stays as it stands and next_line can take it off. An empty file
// gives an empty text, not nothing; nothing means that the file did not open.
std::optional<std::string> whole_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return std::move(text).str();
}

} // namespace

bool is_directory(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

table_files::table_files(std::string directory) : directory_(std::move(directory))
{
    // The directory is listed once, here. find and unknown_tables work from this list, so a file
    // added later is not seen by this object.
    DIR* dir = opendir(directory_.c_str());
    if (!dir)
        throw unreadable_directory(directory_ + ": " + std::strerror(errno));
    while (const dirent* e = readdir(dir))
        names_.push_back(e->d_name);
    closedir(dir);
    // readdir promises no order. Sorting makes the choice between several zips, and the order of
    // the unknown tables, the same on every run; zips_ is filled from the sorted list and is in
    // order too.
    std::sort(names_.begin(), names_.end());
    for (const std::string& n : names_)
        if (ends_with(n, ".zip"))
            zips_.push_back(n);
}

std::optional<table_file> table_files::find(const table_layout& layout, std::string& missing) const
{
    const std::vector<std::string> dats = dat_names(layout);
    // A loose file wins over any zipped one, and NAME.dat over gis_NAME.dat. A listed file that
    // will not open is passed over, and the search goes on to the next name and then to the zips.
    for (const std::string& dat : dats)
        if (std::find(names_.begin(), names_.end(), dat) != names_.end())
            if (std::optional<std::string> text = whole_file(directory_ + "/" + dat))
                return table_file{dat, std::move(*text)};
    // Its own zip first, then any other.
    std::vector<std::string> zips = {std::string(layout.name) + ".zip",
                                     std::string("gis_") + layout.name + ".zip"};
    // The table's own two zips already head the list, so they are not added again and no zip is
    // opened twice.
    for (const std::string& z : zips_)
        if (std::find(zips.begin(), zips.end(), z) == zips.end())
            zips.push_back(z);
    for (const std::string& z : zips) {
        // The first two names were put in without knowing whether they exist; one that was not
        // listed is dropped here before any attempt to open it.
        if (std::find(zips_.begin(), zips_.end(), z) == zips_.end())
            continue;
        const zip_handle zip = open_zip(directory_ + "/" + z);
        if (!zip)
            continue;
        std::string entry;
        // The name keeps the entry's whole path, as in "all.zip:dump/am_towers.dat", though only
        // its last part was matched.
        if (std::optional<std::string> text = zip_entry(zip.get(), dats, entry))
            return table_file{z + ":" + entry, std::move(*text)};
    }
    missing = directory_ + ": no " + dats[0] + ", " + dats[1] + " or " + layout.name +
              ".zip holding one";
    return std::nullopt;
}

std::vector<std::string> table_files::unknown_tables() const
{
    std::vector<std::string> unknown;
    // The test is on name but the list gets shown: a zip entry is judged by its last part and
    // reported with its zip and full path. The 4 is the length of ".dat", cut off before the
    // layout is asked.
    auto note = [&](const std::string& name, const std::string& shown) {
        if (ends_with(name, ".dat") && !layout_named(name.substr(0, name.size() - 4)))
            unknown.push_back(shown);
    };
    for (const std::string& n : names_)
        note(n, n);
    for (const std::string& z : zips_) {
        const zip_handle zip = open_zip(directory_ + "/" + z);
        if (!zip)
            continue;
        const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
        for (zip_int64_t i = 0; i < count; ++i)
            if (const char* name = zip_get_name(zip.get(), static_cast<zip_uint64_t>(i), 0))
                note(base_name(name), z + ":" + name);
    }
    return unknown;
}

} // namespace records
