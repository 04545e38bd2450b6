# make package: a Debian binary package of what make install puts under /usr, built by CPack's
# DEB generator. Its version is project(VERSION); its dependencies are what dpkg-shlibdeps finds
# the program linked against (the C and C++ runtimes and ncurses, at the versions this build
# used), so they are never written by hand.

# The Maintainer field: a name and a mail address. Debian's own tools read the packager from
# DEBFULLNAME and DEBEMAIL, so those give the default when they are set at configure time.
if(DEFINED ENV{DEBFULLNAME} AND DEFINED ENV{DEBEMAIL})
  set(VARNOK_DEFAULT_MAINTAINER "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
else()
  set(VARNOK_DEFAULT_MAINTAINER "varnok maintainers <maintainers@varnok.invalid>")
endif()
set(VARNOK_PACKAGE_MAINTAINER "${VARNOK_DEFAULT_MAINTAINER}" CACHE STRING
    "Maintainer field of the Debian package: Name <address>")

# The package's changelog, in Debian's format, its version project(VERSION). varnok is its own
# upstream (a native package, a version without a Debian revision), so Debian names the file
# changelog.gz, compressed as the manual page is, with gzip -9n.
configure_file(${PROJECT_SOURCE_DIR}/cmake/changelog.in ${PROJECT_BINARY_DIR}/doc/changelog @ONLY)
set(VARNOK_CHANGELOG ${PROJECT_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${VARNOK_CHANGELOG}
  COMMAND ${GZIP_PROGRAM} -9 -n -c ${PROJECT_BINARY_DIR}/doc/changelog > ${VARNOK_CHANGELOG}
  DEPENDS ${PROJECT_BINARY_DIR}/doc/changelog
  COMMENT "Compressing the changelog")
add_custom_target(varnok_changelog ALL DEPENDS ${VARNOK_CHANGELOG})
install(FILES ${VARNOK_CHANGELOG} DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME varnok)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VARNOK_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The program is stripped by its install rule (cmake/install.cmake), as make install strips it.
set(CPACK_STRIP_FILES OFF)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "AM broadcast antenna calculator for the FCC 73.190 charts")
# The long description, in lines short enough for a Debian control file.
set(CPACK_PACKAGE_DESCRIPTION [=[
varnok puts two charts of the US FCC rules for AM broadcast stations,
47 CFR 73.190, into numbers on an 80 x 25 terminal screen: Figure 8, the
effective field at 1 km for 1 kW of a simple vertical omnidirectional
antenna against its height in wavelengths, and Figure 7, the minimum
antenna height against frequency for station classes A, B/D and C.

Enter the antenna height (in wavelengths, feet, metres or electrical
degrees), the frequency and the transmitter power; varnok converts the
height between the four units, reads the field and scales it to the
power and to one mile, and tells for each class whether the field and
the height lie below or above that class's minimum. The rules concerned
can be read and searched on the screen, and the screen can be saved as a
text file.

From the command line it writes the same numbers for one station, a
sweep or a file of stations as a table, CSV or JSON, and draws the
charts with a station marked on them as SVG.]=])

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VARNOK_PACKAGE_MAINTAINER}")
# hamradio, not science: Debian files its antenna and radio-propagation calculators there
# (nec2c, xnec2c, yagiuda, splat), broadcast engineering included, so that is where someone
# looking for an antenna calculator finds it; science holds general scientific tools.
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Read by cpack when it runs, not at configure time: only packaging needs dpkg-dev.
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_SOURCE_DIR}/cmake/package_tools.cmake)

include(CPack)
