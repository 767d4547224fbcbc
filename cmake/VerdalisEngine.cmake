# add_engine(NAME SOURCES...)
# Builds engine library NAME as a shared library. Only its extern "C" entry point, named
# NAME, is exported; everything else has hidden visibility. Engines compute with
# -ffp-contract=off and never with -ffast-math, so a result does not depend on whether
# the compiler fused a multiply and an add.
set(VERDALIS_ENGINE_FLAGS -ffp-contract=off -fno-fast-math -fvisibility=hidden -fvisibility-inlines-hidden)

function(add_engine NAME)
  add_library(${NAME} SHARED ${ARGN})
  set_target_properties(${NAME} PROPERTIES
    OUTPUT_NAME ${NAME}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_compile_options(${NAME} PRIVATE ${VERDALIS_ENGINE_FLAGS})
  target_include_directories(${NAME} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${NAME} PUBLIC verdalis_engine_common)
  # Refuse to link while a symbol is left undefined.
  target_link_options(${NAME} PRIVATE -Wl,--no-undefined)
  install(TARGETS ${NAME} LIBRARY DESTINATION bin)
  set_property(GLOBAL APPEND PROPERTY VERDALIS_ENGINES ${NAME})
  if(VERDALIS_BUILD_TESTS)
    # The library exports its entry point and nothing else.
    add_test(NAME ${NAME}_exports_only_its_entry
             COMMAND ${CMAKE_COMMAND} -DLIB=$<TARGET_FILE:${NAME}> -DENTRY=${NAME}
                     -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check_exports.cmake)
    set_tests_properties(${NAME}_exports_only_its_entry PROPERTIES LABELS engine)
  endif()
endfunction()

# add_engine_routines(TARGET SOURCES...): routines of one engine that its tests reach
# directly, as a static library built with the engines' flags. The engine library links
# it privately and still exports only its entry point.
function(add_engine_routines TARGET)
  add_library(${TARGET} STATIC ${ARGN})
  target_compile_options(${TARGET} PRIVATE ${VERDALIS_ENGINE_FLAGS})
  target_include_directories(${TARGET} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${TARGET} PUBLIC verdalis_engine_common)
endfunction()

# add_verdalis_test(NAME SOURCES... LIBS ...): a GoogleTest program run by ctest.
function(add_verdalis_test NAME)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  add_executable(${NAME} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${NAME} PRIVATE verdalis_test_support GTest::gtest GTest::gtest_main ${T_LIBS})
  # Test programs are mostly tables and assertions: light optimisation builds them
  # much faster and costs nothing at run time that matters.
  target_compile_options(${NAME} PRIVATE -O1)
  verdalis_test_suites(${NAME} LABEL engine)
endfunction()
