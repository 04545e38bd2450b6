# The complex error function of the ground wave's flat-earth attenuation comes from libcerf
# (Debian: libcerf-dev). A fresh machine lacks it, so that make run and make test stay the only
# commands there, the configure step installs it when it may (as root, with apt-get; waiting for
# another package install to finish) and otherwise stops naming the package.
function(varnok_find_libcerf)
  find_path(CERF_INCLUDE_DIR cerf.h)
  find_library(CERF_LIBRARY cerf)
  if(NOT CERF_INCLUDE_DIR OR NOT CERF_LIBRARY)
    find_program(VARNOK_APT_GET apt-get)
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(VARNOK_APT_GET AND uid STREQUAL "0")
      message(STATUS "libcerf is missing: installing the Debian package libcerf-dev")
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEBIAN_FRONTEND=noninteractive
                              ${VARNOK_APT_GET} -o DPkg::Lock::Timeout=300 install -y libcerf-dev
                      RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        execute_process(COMMAND ${VARNOK_APT_GET} -o DPkg::Lock::Timeout=300 update)
        execute_process(COMMAND ${CMAKE_COMMAND} -E env DEBIAN_FRONTEND=noninteractive
                                ${VARNOK_APT_GET} -o DPkg::Lock::Timeout=300 install -y libcerf-dev
                        RESULT_VARIABLE status)
      endif()
      unset(CERF_INCLUDE_DIR CACHE)
      unset(CERF_LIBRARY CACHE)
      find_path(CERF_INCLUDE_DIR cerf.h)
      find_library(CERF_LIBRARY cerf)
    endif()
  endif()
  if(NOT CERF_INCLUDE_DIR OR NOT CERF_LIBRARY)
    message(FATAL_ERROR "varnok needs libcerf, the complex error function: install the Debian package libcerf-dev")
  endif()
  add_library(varnok_cerf INTERFACE)
  target_include_directories(varnok_cerf INTERFACE ${CERF_INCLUDE_DIR})
  target_link_libraries(varnok_cerf INTERFACE ${CERF_LIBRARY})
endfunction()
