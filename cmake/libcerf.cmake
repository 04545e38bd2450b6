# The complex error function of the ground wave's flat-earth attenuation comes from libcerf
# (Debian: libcerf-dev), installed by the configure step where it is missing.
include(${CMAKE_CURRENT_LIST_DIR}/debian_library.cmake)

function(varnok_find_libcerf)
  varnok_debian_library(varnok_cerf PACKAGE libcerf-dev HEADER cerf.h LIBRARY cerf
                        WHAT "libcerf, the complex error function")
endfunction()
