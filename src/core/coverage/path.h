// The grounds a ground wave crosses from the station outward: a mixed path, as 47 CFR 73.183(d)
// has its field found. Each ground is a conductivity and a permittivity with the length it runs
// for; the last runs on to the model's reach.
//
// Its text, as an engineer writes it and the program shows it:
//
//   SIGMA[/EPS]:LENGTH,...,SIGMA[/EPS]
//
// SIGMA in mS/m, or "sea" (sea water's constants); EPS the relative permittivity, the land
// curves' 15 when absent; LENGTH in km, or with a distance's unit (km, m, mi, in any case, blanks
// allowed before it). "10:20,5:30,15" is 10 mS/m for 20 km, 5 mS/m for the next 30, then 15.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace coverage {

struct segment {
    double conductivity_ms_m;
    double permittivity;
    double length_km; // infinite for the last, which runs on
};

struct path {
    std::vector<segment> segments; // from the station outward; at least one

    // The distance from the station at which segment i ends; infinite for the last.
    double boundary_km(std::size_t i) const;
    bool operator==(const path& other) const;
    bool operator!=(const path& other) const { return !(*this == other); }
};

// The path of one ground all the way.
path uniform_path(double conductivity_ms_m, double permittivity);

// Why a path's text cannot be used: the piece of the text at fault (a ground with its length,
// or the whole text) and what is wrong with it, in words that do not repeat the piece. The face
// quotes the piece as it shows any text the user gave.
struct path_error {
    std::string piece;
    std::string reason;
    std::string message() const; // "'5:-30': a length must be more than 0"
};

struct parsed_path {
    std::optional<coverage::path> path; // empty when the text is malformed
    std::optional<path_error> error;    // set exactly when path is empty
};

// Reads a path's text. Every ground must lie within the ground-wave model's domain, every
// length be more than 0, the first reach the model's nearest distance and the boundaries all lie
// short of its farthest.
parsed_path parse_path(const std::string& text);

// Whether a path built otherwise than from text (a table's conductivity, say) holds to the same
// rules; the error names the segment at fault in the path's own text.
std::optional<path_error> check_path(const path& p);

// The path's text, read back by parse_path to the same path: the shortest digits that give
// each number, "sea" for sea water's constants, the permittivity only where it is not the land
// curves', lengths in km.
std::string path_text(const path& p);

} // namespace coverage
