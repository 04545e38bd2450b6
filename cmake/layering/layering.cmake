# The build's layering check: a small tool of the standard library alone (check_includes.cpp)
# reads every include under src/ against the table of layers (src/layers.txt) and stops the
# build on one that breaks it, naming the file, the line, the include and the rule. It runs
# again whenever a source, a header or the table changes, before the program is linked, so that
# make run checks it as make test does.
function(varnok_check_layering table source_dir)
  add_executable(varnok_layering_check ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_includes.cpp)
  file(GLOB_RECURSE checked CONFIGURE_DEPENDS
       ${source_dir}/*.cpp ${source_dir}/*.h ${source_dir}/*.hpp ${source_dir}/*.in)
  set(stamp ${PROJECT_BINARY_DIR}/layering.checked)
  file(RELATIVE_PATH table_name ${PROJECT_SOURCE_DIR} ${table})
  file(RELATIVE_PATH source_name ${PROJECT_SOURCE_DIR} ${source_dir})
  add_custom_command(OUTPUT ${stamp}
                     COMMAND varnok_layering_check ${table_name} ${source_name}
                     COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
                     DEPENDS varnok_layering_check ${table} ${checked}
                     WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                     COMMENT "Checking the includes against the layers of ${table_name}"
                     VERBATIM)
  add_custom_target(varnok_layering ALL DEPENDS ${stamp})
endfunction()
