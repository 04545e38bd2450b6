// The daytime allocation check of one proposed station against others one by one: the proposed
// station's contours made once, each other station's contours judged against them, a row for each
// pair the table of 47 CFR 73.37(a) names. The study file's run and the records' run share it.
#pragma once

#include "antenna/station_classes.h"
#include "cli/placed_station.h"
#include "cli/row_format.h"
#include "station/placed_station.h"

#include <functional>
#include <memory>
#include <string>

namespace cli {

// A station the proposed one is judged against: its name, its class, and the station placed.
struct study_station {
    std::string label;
    antenna::station_class station_class;
    station::placed_station placed;
};

// The proposed station's contours, each made once, judged against other stations' one by one.
class study_judge {
public:
    // The proposed station and the writer must outlive the judge; the proposed station's class
    // chooses the table's co-channel pairs.
    study_judge(const options_station& proposed, antenna::station_class proposed_class,
                row_writer& writer);
    ~study_judge();
    // Writes a row for each pair of contours the table names at the two stations' separation,
    // the other's polygons a degree apart; report is told of a pair that cannot be judged.
    void judge(const study_station& other, const std::function<void(const std::string&)>& report);

private:
    struct contours;
    const options_station& proposed_;
    antenna::station_class proposed_class_;
    row_writer& writer_;
    std::unique_ptr<contours> contours_;
};

} // namespace cli
