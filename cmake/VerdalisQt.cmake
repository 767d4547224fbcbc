# verdalis_autogen_follows_sources(TARGET)
# A library whose sources come from a CONFIGURE_DEPENDS glob gets new files on the next
# build, but Qt's moc step of an existing build tree only re-runs for files it already
# knew. Making the moc step depend on every source and its header means a new file is
# always newer than the step's stamp, so it is scanned.
function(verdalis_autogen_follows_sources TARGET)
  get_target_property(sources ${TARGET} SOURCES)
  get_target_property(folder ${TARGET} SOURCE_DIR)
  set(files)
  foreach(source IN LISTS sources)
    if(NOT IS_ABSOLUTE ${source})
      set(source ${folder}/${source})
    endif()
    list(APPEND files ${source})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${source})
    if(NOT header STREQUAL source AND EXISTS ${header})
      list(APPEND files ${header})
    endif()
  endforeach()
  set_property(TARGET ${TARGET} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${files})
endfunction()

# add_verdalis_window_test(NAME SOURCES... PREFIX prefix LABEL label LIBS libs... [PCH])
# A GoogleTest program that shows widgets: it runs off screen, with the help topics and
# sample data files beside it as beside the program, and ctest knows its test suites as
# <prefix>.<Suite> (verdalis_test_suites). With PCH, the headers every window test
# includes (GoogleTest, Qt Test, the window test fixture with the window base under it)
# are parsed once for the program, not once a source. The test sources declare no Qt objects of their own, so
# the program has no moc step: the libraries they link carry their own.
function(add_verdalis_window_test NAME)
  cmake_parse_arguments(T "PCH" "PREFIX;LABEL" "LIBS" ${ARGN})
  add_executable(${NAME} ${T_UNPARSED_ARGUMENTS})
  target_link_libraries(${NAME} PRIVATE ${T_LIBS})
  target_compile_options(${NAME} PRIVATE -O1)
  set_target_properties(${NAME} PROPERTIES AUTOMOC OFF)
  if(T_PCH)
    # The fixture by its name on the include path, not by its path: the generated header
    # then reads the same in every clone, and the compiler cache serves a clone in another
    # folder the same precompiled header, and with it every test compiled against it.
    target_link_libraries(${NAME} PRIVATE verdalis_window_test_support verdalis_test_support)
    target_precompile_headers(${NAME} PRIVATE <gtest/gtest.h> <QTest> <window_fixture.h>)
  endif()
  add_dependencies(${NAME} verdalis_resources)
  verdalis_test_suites(${NAME} PREFIX ${T_PREFIX} LABEL ${T_LABEL} ENVIRONMENT QT_QPA_PLATFORM=offscreen)
endfunction()

# verdalis_window_pch(TARGET)
# The window base's header (with the Qt Widgets headers under it) precompiled once for a
# library of windows: compiling a window is mostly parsing those headers. Named as on the
# include path, not by its path, so the generated header reads the same in every clone
# and the compiler cache serves a clone in another folder.
function(verdalis_window_pch TARGET)
  target_precompile_headers(${TARGET} PRIVATE <procedure_window.h>)
endfunction()

# add_window_chapter(CHAPTER [LIBS...])
# The procedure windows of one chapter folder (windows/CHAPTER): one static library,
# verdalis_windows_CHAPTER, of every source in the folder, which the program links. It
# links every engine library (the program binds them all anyway) and LIBS.
function(add_window_chapter CHAPTER)
  set(target verdalis_windows_${CHAPTER})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${target} STATIC ${sources})
  verdalis_autogen_follows_sources(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  verdalis_window_pch(${target})
  # Windows stand on the window base (with the shell's services and the platform widgets)
  # and call their engines through the typed bindings.
  get_property(engines GLOBAL PROPERTY VERDALIS_ENGINES)
  target_link_libraries(${target} PUBLIC verdalis_windows_common ${engines} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VERDALIS_WINDOW_LIBS ${target})
  if(VERDALIS_BUILD_TESTS AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/CMakeLists.txt)
    add_subdirectory(tests)
  endif()
endfunction()

# add_window_chapter_tests(CHAPTER)
# One test program, CHAPTER_window_tests, of every tests/test_NAME.cpp of a chapter folder,
# linked with the chapter's windows and the window test support: one link and one
# precompiled header a chapter instead of one a source.
function(add_window_chapter_tests CHAPTER)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp)
  add_verdalis_window_test(${CHAPTER}_window_tests ${tests} PREFIX ${CHAPTER} LABEL windows PCH
    LIBS verdalis_windows_${CHAPTER})
endfunction()
