# The licence as Debian's machine-readable copyright format writes it, made at configure time from
# LICENSE, the one place the licence and its holders are written: the "Copyright (c) YEAR HOLDER"
# line gives the Copyright field, and the text after it, each line indented by one blank and an
# empty line written " .", the licence's paragraph. MIT's text is the one Debian calls Expat.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE VARNOK_LICENSE)
if(NOT VARNOK_LICENSE MATCHES "\nCopyright \\(c\\) ([^\n]+)\n+(.+[^\n])\n*$")
  message(FATAL_ERROR "LICENSE: no line 'Copyright (c) YEAR HOLDER' followed by the licence's text")
endif()
set(VARNOK_COPYRIGHT_HOLDER "${CMAKE_MATCH_1}")
string(REPLACE "\n\n" "\n.\n" VARNOK_LICENSE_TEXT "\n${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " VARNOK_LICENSE_TEXT "${VARNOK_LICENSE_TEXT}")
set(VARNOK_COPYRIGHT_FILE ${PROJECT_BINARY_DIR}/doc/copyright)
file(WRITE ${VARNOK_COPYRIGHT_FILE}.new
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: varnok

Files: *
Copyright: ${VARNOK_COPYRIGHT_HOLDER}
License: Expat

License: Expat${VARNOK_LICENSE_TEXT}
")
# Rewritten only when it changes, so that a new configure does not make the install stale.
configure_file(${VARNOK_COPYRIGHT_FILE}.new ${VARNOK_COPYRIGHT_FILE} COPYONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE)
