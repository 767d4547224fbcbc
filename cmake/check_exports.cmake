# cmake -DLIB=<shared library> -DENTRY=<name> -P check_exports.cmake
# Fails unless the library's dynamic symbol table defines exactly one symbol, ENTRY: an
# engine library exports its entry point and nothing else (no helper, no template
# instantiation of the standard library).
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND nm -D --defined-only "${LIB}" OUTPUT_VARIABLE symbols RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "nm could not read ${LIB}")
endif()
string(REGEX REPLACE "[^\n]* ([^ \n]+)\n" "\\1;" names "${symbols}")
list(REMOVE_ITEM names "")
if(NOT names STREQUAL "${ENTRY}")
  message(FATAL_ERROR "${LIB} exports ${names}; only ${ENTRY} may be exported")
endif()
