# The station records come from the Commission as one zip per table: libzip (Debian:
# libzip-dev) opens them, installed by the configure step where it is missing. Only the core's
# records module links it.
include(${CMAKE_CURRENT_LIST_DIR}/debian_library.cmake)

function(varnok_find_libzip)
  varnok_debian_library(varnok_libzip PACKAGE libzip-dev HEADER zip.h LIBRARY zip
                        WHAT "libzip, the reader of the station records' zips")
endfunction()
