// A station's site: its latitude and longitude in degrees on WGS 84, north and east positive, as
// engineers write them. NAD 83, the datum of the Commission's records, lies within about a metre
// of WGS 84 in the conterminous states, far below what a contour's distance can tell.
//
// A site is written LAT,LON, each half either decimal degrees (34.0522,-118.2437) or degrees,
// minutes and seconds with its hemisphere (34-03-07.92N,118-14-37.32W; the parts may be parted
// by spaces instead, 34 03 07.92 N, and the hemisphere may come first, N34-03-07.92). Minutes
// and seconds may be left off from the right (34-03N, 34N); only the last part written may have a
// fraction. The latitude comes first: a half with E or W in the latitude's place is an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace geo {

constexpr double max_latitude_deg = 90.0, max_longitude_deg = 180.0;

struct site {
    double lat_deg = 0.0; // -90 to 90, north positive
    double lon_deg = 0.0; // -180 to 180, east positive
};

// A site read from text, or why the text is none. The reason names the part that is wrong
// ("the latitude 91 is beyond 90 degrees", "60 minutes in the longitude: minutes are less than
// 60"); the face puts the whole text before it.
struct site_reading {
    std::optional<site> value;
    std::string error;
};

site_reading read_site(std::string_view text);

// The site as decimal degrees, LAT,LON, each the shortest decimal that reads back as the same
// double: read_site of it gives the site again, bit for bit.
std::string decimal_text(site s);

// The site in degrees, minutes and seconds to a hundredth of a second with the hemispheres
// (34-03-07.92N,118-14-37.32W), as the Commission's records write it: about 30 cm.
std::string dms_text(site s);

} // namespace geo
