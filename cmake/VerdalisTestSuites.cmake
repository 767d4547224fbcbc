# verdalis_test_suites(TARGET [PREFIX prefix] LABEL label [ENVIRONMENT var=value...])
# Lists the GoogleTest program TARGET's tests to ctest one test suite at a time, as
# <prefix>.<Suite> (or <Suite> without a prefix): each suite runs in a process of its own
# with --gtest_filter=<Suite>.*, so a window test program starts Qt and loads the engine
# libraries once a suite rather than once a test case, and ctest -j still spreads the
# suites over the processors. The suites are found after each link, by running the program
# with --gtest_list_tests. With -DVERDALIS_TEST_EACH_CASE=ON ctest lists every test case
# on its own instead (one process a case: slower, but ctest names each case).
option(VERDALIS_TEST_EACH_CASE "ctest runs every test case in a process of its own" OFF)
set(VERDALIS_LIST_SUITES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/list_test_suites.cmake)

function(verdalis_test_suites TARGET)
  cmake_parse_arguments(T "" "PREFIX;LABEL" "ENVIRONMENT" ${ARGN})
  if(VERDALIS_TEST_EACH_CASE)
    set(prefix)
    if(T_PREFIX)
      set(prefix TEST_PREFIX "${T_PREFIX}.")
    endif()
    gtest_discover_tests(${TARGET} ${prefix} DISCOVERY_TIMEOUT 60
      PROPERTIES LABELS "${T_LABEL}" ENVIRONMENT "${T_ENVIRONMENT}")
    return()
  endif()
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_suites_include.cmake")
  add_custom_command(TARGET ${TARGET} POST_BUILD
    COMMAND ${CMAKE_COMMAND} "-DPROGRAM=$<TARGET_FILE:${TARGET}>" "-DPREFIX=${T_PREFIX}"
            "-DLABEL=${T_LABEL}" "-DENVIRONMENT=${T_ENVIRONMENT}" "-DOUT=${list_file}"
            -P ${VERDALIS_LIST_SUITES_SCRIPT}
    BYPRODUCTS ${list_file}
    VERBATIM)
  file(WRITE ${include_file}
    "if(EXISTS \"${list_file}\")\n"
    "  include(\"${list_file}\")\n"
    "else()\n"
    "  add_test(${TARGET}_NOT_BUILT ${TARGET}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
