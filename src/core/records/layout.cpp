// The column orders of the six tables, from the bureau's readme for the extracts and its
// engineering data description as independent readers of the files agree on them. The orders of
// am_towers and am_augs come from a single line of readers: the field count of every line is
// checked, so that a different order with a different count cannot pass unseen.
#include "records/layout.h"

#include <string_view>

namespace records {
namespace {

using column_names = std::vector<const char*>;

// Both published forms of the facility table begin with these 28 columns and differ only in what
// follows. One adds last_change_date, making 29 fields, the other tv_virtual_channel and
// last_change_date, making 30. A column added or dropped here changes both counts, and the count
// is what tells the forms apart.
const column_names facility_common = {
    "comm_city",        "comm_state",         "eeo_rpt_ind",      "fac_address1",
    "fac_address2",     "fac_callsign",       "fac_channel",      "fac_city",
    "fac_country",      "fac_frequency",      "fac_service",      "fac_state",
    "fac_status_date",  "fac_type",           "facility_id",      "lic_expiration_date",
    "fac_status",       "fac_zip1",           "fac_zip2",         "station_type",
    "assoc_facility_id", "callsign_eff_date", "tsid_ntsc",        "tsid_dtv",
    "digital_status",   "sat_tv",             "network_affil",    "nielsen_dma"};

column_names with(column_names base, std::initializer_list<const char*> more)
{
    // The base list arrives by value, so the append works on a copy and facility_common can serve
    // as the start of both forms.
    base.insert(base.end(), more);
    return base;
}

// The 25-field form of application. Its last column must stay last, because application_extra_form
// places its extra column relative to the end.
const column_names application_form = {
    "app_arn",          "app_service",       "application_id",   "facility_id",
    "file_prefix",      "comm_city",         "comm_state",       "fac_frequency",
    "station_channel",  "fac_callsign",      "general_app_service", "app_type",
    "paper_filed_ind",  "dtv_type",          "frn",              "shortform_app_arn",
    "shortform_file_prefix", "corresp_ind",  "assoc_facility_id", "network_affil",
    "sat_tv_ind",       "comm_county",       "comm_zip1",        "comm_zip2",
    "last_change_date"};

// application as one reader saw it: an unknown column before the last.
column_names application_extra_form()
{
    // The copy gets an empty name just before its last element, so it has 26 fields: the unnamed
    // one is 25th and last_change_date moves to 26th. Without the placeholder, the date would be
    // looked for one field too early.
    column_names c = application_form;
    c.insert(c.end() - 1, "");
    return c;
}

// One row for each enumerator of table, in the enumerators' own order, because layout_of uses the
// enumerator as an index. A new table needs its row at the matching place.
const std::vector<table_layout>& layouts()
{
    // Built on the first call and kept until the program ends, so the references and pointers
    // handed out below stay valid. In each row the forms come before the needed columns. A column
    // found only in the forms, such as aug_count or q_factor, may be absent from a dump with a
    // header line.
    static const std::vector<table_layout> all = {
        {table::facility,
         "facility",
         {with(facility_common, {"last_change_date"}),
          with(facility_common, {"tv_virtual_channel", "last_change_date"})},
         {"facility_id", "fac_callsign", "fac_frequency", "fac_service"}},
        {table::application,
         "application",
         {application_form, application_extra_form()},
         {"application_id", "facility_id"}},
        {table::am_eng_data,
         "am_eng_data",
         {{"ant_monitor", "application_id", "broadcast_schedule", "encl_fence_dist", "facility_id",
           "sampl_sys_ind", "station_class", "time_zone", "region_2_class", "am_dom_status",
           "old_station_class", "specified_hours", "feed_circ_other", "feed_circ_type",
           "last_update_date"}},
         {"application_id", "facility_id", "station_class"}},
        {table::am_ant_sys,
         "am_ant_sys",
         {{"ant_mode", "ant_sys_id", "application_id", "aug_count", "bad_data_switch",
           "domestic_pattern", "dummy_data_switch", "efficiency_restricted",
           "efficiency_theoretical", "feed_circ_other", "feed_circ_type", "hours_operation",
           "lat_deg", "lat_dir", "lat_min", "lat_sec", "lon_deg", "lon_dir", "lon_min", "lon_sec",
           "q_factor", "q_factor_custom_ind", "power", "rms_augmented", "rms_standard",
           "rms_theoretical", "tower_count", "eng_record_type", "biased_lat", "biased_long",
           "mainkey", "am_dom_status", "lat_whole_secs", "lon_whole_secs", "ant_dir_ind",
           "grandfathered_ind", "specified_hrs_range", "augmented_ind", "last_update_date"}},
         {"ant_sys_id", "application_id", "hours_operation", "lat_deg", "lat_dir", "lat_min",
          "lat_sec", "lon_deg", "lon_dir", "lon_min", "lon_sec", "power", "rms_theoretical",
          "tower_count", "eng_record_type", "ant_dir_ind"}},
        {table::am_towers,
         "am_towers",
         {{"ant_sys_id", "asrn_id", "elec_hgt_deg", "field_ratio", "hag_no_obst",
           "hgt_overall_mtr", "hgt_rad_ab", "hgt_radiator_mtr", "orientation_deg", "phasing_deg",
           "rad_hgt_deg", "spacing_deg", "top_loaded_switch", "topload_a", "topload_b",
           "topload_c", "topload_d", "tower_num", "tower_pl_codes", "tower_ref_switch",
           "asrn_na_ind", "topload_apparent_hgt", "faa_notified_ind", "tower_type",
           "last_update_date"}},
         {"ant_sys_id", "elec_hgt_deg", "field_ratio", "orientation_deg", "phasing_deg",
          "spacing_deg", "top_loaded_switch", "tower_num", "tower_ref_switch"}},
        {table::am_augs,
         "am_augs",
         {{"ant_sys_id", "aug_id", "azimuth_deg", "radiation_aug", "span_deg", "last_update_date"}},
         {"ant_sys_id", "azimuth_deg", "radiation_aug", "span_deg"}},
    };
    // The same vector is returned on every call.
    return all;
}

} // namespace

const table_layout& layout_of(table t)
{
    // The index is not checked: t must be one of the enumerators, facility being 0 and am_augs 5.
    return layouts()[static_cast<std::size_t>(t)];
}

// The comparison is exact and sees the whole name, so the caller passes it in lower case and
// without an extension: "gis_am_towers" and "am_towers" both find am_towers, while "am_towers.dat"
// finds nothing.
const table_layout* layout_named(const std::string& table_name)
{
    // A view, so that dropping the prefix moves only its start and leaves the caller's string
    // alone. A name shorter than four characters is no trouble, as substr stops at its end.
    std::string_view name = table_name;
    // The newer system's tables carry the older ones' names after "gis_".
    if (name.substr(0, 4) == "gis_")
        name.remove_prefix(4);
    for (const table_layout& l : layouts())
        if (name == l.name)
            return &l;
    // A null result means that no layout bears the name, so the caller must test it before use.
    return nullptr;
}

} // namespace records
