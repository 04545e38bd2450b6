// The daytime allocation check of one proposed station against others one by one: the proposed
// station's contours made once, each other station's contours judged against them, a row for each
// pair the table of 47 CFR 73.37(a) names. The study file's run and the records' run share it.
#pragma once

#include "antenna/station_classes.h"
#include "cli/placed_station.h"
#include "cli/row_format.h"

#include <functional>
#include <memory>
#include <string>

namespace cli {

// A station the proposed one is judged against, and its class.
struct study_station : placed_station {
    antenna::station_class station_class = antenna::class_bd;
};

// The proposed station's contours, each made once, judged against other stations' one by one.
class study_judge {
public:
    study_judge(const placed_station& proposed, row_writer& writer);
    ~study_judge();
    // Writes a row for each pair of contours the table names at the two stations' separation;
    // report is told of a pair that cannot be judged.
    void judge(const study_station& other, const std::function<void(const std::string&)>& report);

private:
    struct contours;
    const placed_station& proposed_;
    row_writer& writer_;
    std::unique_ptr<contours> proposed_contours_;
};


} // namespace cli
