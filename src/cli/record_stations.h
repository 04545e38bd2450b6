// The records' stations as the command line's runs take them: the mode a run chooses (by the
// records' letter, or the day's: D, else U), a directional mode as a directional station sized
// by its theoretical RMS, a non-directional one by its field, placed on its ground (a line of
// --grounds, else --conductivity), and the array file of --array-out.
#pragma once

#include "cli/directional.h"
#include "cli/options.h"
#include "cli/output.h"
#include "cli/study_judge.h"
#include "records/records.h"
#include "skywave/night.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// The records read, their problems, left-out stations and unread tables written on err, each a
// line; status becomes 1 where a line did not fit. Throws usage_error when the directory cannot
// be read, naming the option.
records::read_result load_records(const std::string& directory, const char* option, bool archived,
                                  sink& err, int& status);

// The modes of a station a run takes: those of the letter given, or the day's (D, else U).
std::vector<const records::mode*> chosen_modes(const records::station& s, std::optional<char> hours);

// The modes of a station at night: those of the letter given, or the night's (N, else U); a
// daytimer has none.
std::vector<const records::mode*> night_modes(const records::station& s, std::optional<char> hours);

// The station's name in a run's rows: its call sign, and where it has more than one mode chosen,
// the antenna system's id after a '#'.
std::string mode_label(const records::station& s, const records::mode& m, bool several);

// A record station's ground: a conductivity (and permittivity) or a path.
struct record_ground {
    std::optional<double> conductivity_ms_m;
    double permittivity = groundwave::land_permittivity;
    std::optional<coverage::path> path;
    std::string path_text; // as the file gave it
};

// The grounds of --grounds FILE by call sign (upper case), and --conductivity's for the others.
class record_grounds {
public:
    // Reads the file (columns call and conductivity, permittivity or path); throws usage_error
    // when it cannot be read or its header lacks a column, bad_input after its bad lines.
    record_grounds(const options& opts, sink& err);
    // The station's ground, or nothing where neither the file nor --conductivity gives one.
    std::optional<record_ground> of(const std::string& call_sign) const;
    // What the rows' method says of the records' grounds.
    std::string method() const;

private:
    std::map<std::string, record_ground> by_call_;
    std::optional<record_ground> all_;
    std::string file_;
};

// The station of a mode placed on its ground, for a study.
study_station study_station_of(const records::station& s, const records::mode& m,
                               const std::string& label, const record_ground& ground,
                               coverage::mixed_path_method method);

// A mode as the nighttime study takes it: its site, class and radiation toward the sky, its
// pattern's (sized by its theoretical RMS) or its tower's field times the tower's f(theta).
skywave::night_station night_station_of(const records::station& s, const records::mode& m,
                                        const std::string& label);

// The array file of a directional mode, as --array reads it: its figures as comments, with the
// options to give beside it (--rms, --q, --augment, -f, -p).
std::string array_file_text(const records::station& s, const records::mode& m);

} // namespace cli
