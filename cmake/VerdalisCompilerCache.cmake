# The compiler cache (ccache), set up by the project so that it works the same for every
# developer, for test.sh and for CI, whatever their own ccache configuration:
#   base_dir    the folder holding the source and build trees: paths under it are passed
#               to the compiler relative to the build folder, so a clone in another folder
#               compiles the same command lines and hits what an earlier clone left;
#   hash_dir    off: the working folder (only hashed for debug builds) does not count;
#   sloppiness  the precompiled headers are made during the build, so they are newer than
#               the compiles that use them, and carry their own definitions and time
#               macros: without these the cache refuses every compile that uses one;
#   compile_cached.sh  removes the precompiled header an earlier build left before the
#               new one is made, so the cache keys it on the headers it is made from.
# A developer's CCACHE_DIR, CCACHE_DISABLE and the like still apply.
find_program(CCACHE_PROGRAM ccache)
find_program(VERDALIS_ENV_PROGRAM env)

# The deepest folder holding both the source and the build tree (never "/").
function(verdalis_cache_base_dir OUT)
  cmake_path(SET base NORMALIZE "${CMAKE_SOURCE_DIR}")
  cmake_path(SET build NORMALIZE "${CMAKE_BINARY_DIR}")
  while(NOT base STREQUAL "/")
    cmake_path(IS_PREFIX base "${build}" NORMALIZE inside)
    if(inside)
      break()
    endif()
    cmake_path(GET base PARENT_PATH base)
  endwhile()
  if(base STREQUAL "/")
    set(base "${CMAKE_SOURCE_DIR}")
  endif()
  set(${OUT} "${base}" PARENT_SCOPE)
endfunction()

if(CCACHE_PROGRAM AND VERDALIS_ENV_PROGRAM)
  verdalis_cache_base_dir(VERDALIS_CACHE_BASE_DIR)
  set(VERDALIS_CACHE_LAUNCHER ${VERDALIS_ENV_PROGRAM} "CCACHE_BASEDIR=${VERDALIS_CACHE_BASE_DIR}" CCACHE_NOHASHDIR=1
      "CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime"
      ${CMAKE_CURRENT_LIST_DIR}/compile_cached.sh ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${VERDALIS_CACHE_LAUNCHER})
  set(CMAKE_C_COMPILER_LAUNCHER ${VERDALIS_CACHE_LAUNCHER})
elseif(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
  set(CMAKE_C_COMPILER_LAUNCHER "${CCACHE_PROGRAM}")
endif()

# Qt Test puts the absolute build and source folders of each test program into its
# compile definitions (for QFINDTESTDATA, which no test here uses): command lines that
# differ from one clone to the next, so not one test compile would hit the cache from
# another folder. They are dropped.
function(verdalis_qt_test_without_folders)
  if(NOT TARGET Qt6::Test)
    return()
  endif()
  get_target_property(definitions Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
  if(NOT definitions)
    return()
  endif()
  list(FILTER definitions EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
  set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${definitions}")
endfunction()
