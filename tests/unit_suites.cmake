# Writes the CTest file of the unit tests, one CTest test per GoogleTest suite, from the list the
# built test program gives (run after each link of it):
#
#   cmake -D TEST_PROGRAM=path -D OUTPUT=file -P unit_suites.cmake
#
# A suite's line of --gtest_list_tests is its name and a dot at the start of the line
# ("Survey.", "Overlap/Lens.", "Sweep/0.  # TypeParam = double"); its tests follow, indented.
execute_process(COMMAND "${TEST_PROGRAM}" --gtest_list_tests
                OUTPUT_VARIABLE listing RESULT_VARIABLE status TIMEOUT 60)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${TEST_PROGRAM} --gtest_list_tests: ${status}")
endif()
string(REPLACE "\n" ";" lines "${listing}")
set(tests "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ]+)\\.( |$)")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND tests "add_test([==[unit.${suite}]==] [==[${TEST_PROGRAM}]==] "
                        "[==[--gtest_filter=${suite}.*]==] --gtest_brief=1)\n")
  endif()
endforeach()
file(WRITE "${OUTPUT}" "${tests}")
