# What make install puts under the prefix (bin/, share/man/man1/, share/doc/varnok/,
# share/bash-completion/completions/), all relative to it, so that cmake --install --prefix and
# DESTDIR place the same tree anywhere.
include(GNUInstallDirs)

install(TARGETS varnok RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Installed stripped, as Debian's dh_strip leaves a program: no symbols, and no .comment (the
# compiler's name) or .note section, which nothing reads at run time.
find_program(VARNOK_STRIP NAMES ${CMAKE_STRIP} strip)
if(NOT VARNOK_STRIP)
  message(FATAL_ERROR "make install strips the program with strip: install the Debian package binutils")
endif()
install(CODE "execute_process(COMMAND \"${VARNOK_STRIP}\" --remove-section=.comment --remove-section=.note
                \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/varnok\"
                COMMAND_ERROR_IS_FATAL ANY)")

# The manual page carries the version in its title line. It is installed compressed with
# gzip -9n, as Debian's policy asks of manual pages (no name or time stamp in the header, so
# the same page gives the same bytes); man reads it as it is.
configure_file(${PROJECT_SOURCE_DIR}/man/varnok.1.in ${PROJECT_BINARY_DIR}/man/varnok.1 @ONLY)
find_program(GZIP_PROGRAM gzip)
if(NOT GZIP_PROGRAM)
  message(FATAL_ERROR "the manual page is installed compressed with gzip: install the Debian package gzip")
endif()
set(VARNOK_MAN_PAGE ${PROJECT_BINARY_DIR}/man/man1/varnok.1.gz)
add_custom_command(OUTPUT ${VARNOK_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man/man1
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/man/varnok.1 ${PROJECT_BINARY_DIR}/man/man1/varnok.1
  COMMAND ${GZIP_PROGRAM} -9 -n -f ${PROJECT_BINARY_DIR}/man/man1/varnok.1
  DEPENDS ${PROJECT_BINARY_DIR}/man/varnok.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(varnok_man ALL DEPENDS ${VARNOK_MAN_PAGE})
install(FILES ${VARNOK_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The licence, in the machine-readable form Debian reads from share/doc/varnok/copyright.
include(${CMAKE_CURRENT_LIST_DIR}/copyright.cmake)
install(FILES ${VARNOK_COPYRIGHT_FILE} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# bash-completion loads a command's script by the command's name from this directory.
install(FILES ${PROJECT_SOURCE_DIR}/completion/varnok
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
