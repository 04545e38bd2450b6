# The libraries the build takes from Debian. A fresh machine lacks them, so that make run and
# make test stay the only commands there, the configure step installs a missing one when it may
# (as root, with apt-get; waiting for another package install to finish) and otherwise stops
# naming the package.

# Installs the Debian package when this configure step runs as root on a machine with apt-get;
# a failed install is retried once after refreshing the package lists.
function(varnok_install_debian_package package)
  find_program(VARNOK_APT_GET apt-get)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT VARNOK_APT_GET OR NOT uid STREQUAL "0")
    return()
  endif()
  message(STATUS "${package} is missing: installing it")
  set(install ${CMAKE_COMMAND} -E env DEBIAN_FRONTEND=noninteractive
              ${VARNOK_APT_GET} -o DPkg::Lock::Timeout=300 install -y ${package})
  execute_process(COMMAND ${install} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    execute_process(COMMAND ${VARNOK_APT_GET} -o DPkg::Lock::Timeout=300 update)
    execute_process(COMMAND ${install})
  endif()
endfunction()

# varnok_debian_library(TARGET PACKAGE package HEADER header [LIBRARY name] WHAT text)
# Defines the interface target TARGET: the header's directory and, unless the library is
# header-only, the library. WHAT names it in the error, as "libcerf, the complex error function".
function(varnok_debian_library target)
  cmake_parse_arguments(arg "" "PACKAGE;HEADER;LIBRARY;WHAT" "" ${ARGN})
  string(MAKE_C_IDENTIFIER "${target}" prefix)
  set(include_var ${prefix}_INCLUDE_DIR)
  set(library_var ${prefix}_LIBRARY)
  foreach(attempt find install)
    find_path(${include_var} ${arg_HEADER})
    set(found TRUE)
    if(NOT ${include_var})
      set(found FALSE)
    endif()
    if(arg_LIBRARY)
      find_library(${library_var} ${arg_LIBRARY})
      if(NOT ${library_var})
        set(found FALSE)
      endif()
    endif()
    if(found OR attempt STREQUAL "install")
      break()
    endif()
    varnok_install_debian_package(${arg_PACKAGE})
    unset(${include_var} CACHE)
    unset(${library_var} CACHE)
  endforeach()
  if(NOT found)
    message(FATAL_ERROR "varnok needs ${arg_WHAT}: install the Debian package ${arg_PACKAGE}")
  endif()
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${${include_var}})
  if(arg_LIBRARY)
    target_link_libraries(${target} INTERFACE ${${library_var}})
  endif()
endfunction()
