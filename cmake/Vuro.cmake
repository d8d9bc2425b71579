# Helpers shared by every folder's CMakeLists.txt.
#
# The sanitizer, fuzz and release presets build in unity mode
# (CMAKE_UNITY_BUILD): the .cpp files of a target are compiled a few at a time
# as one file, which saves most of the repeated work on the standard library,
# GoogleTest and JSON headers (it more than halves their compile time). Names in
# an anonymous namespace (or static) are then shared with the other files of the
# batch; a file whose such name is also used by another file of the same target
# is listed after ALONE, which compiles it on its own. Optimised, a batch lets
# GCC inline more across files, and GCC 12 then reports some uninitialised reads
# inside std::string that cannot happen; the code is written so that it does not.
#
# The batch files are our own (vuro_unity_batches), not CMake's: CMake's include
# each source by its absolute path, which then shows in the preprocessed text and
# in __FILE__, so a checkout at another path missed the compiler cache for every
# batch. Ours include each source by its path relative to the batch file, and the
# compiler cache (CCACHE_BASEDIR) turns the batch file's own path into one
# relative to the build folder, so every checkout compiles the same text.

# vuro_add_folders(<root> [EXCLUDE_FROM_ALL] [EXCEPT <folders>...])
# Adds every folder under <root> that has a CMakeLists.txt, but those listed
# (relative to the repository root) that were added already. EXCLUDE_FROM_ALL:
# their targets are built only when named.
function(vuro_add_folders root)
  cmake_parse_arguments(A "EXCLUDE_FROM_ALL" "" "EXCEPT" ${ARGN})
  set(exclude "")
  if(A_EXCLUDE_FROM_ALL)
    set(exclude EXCLUDE_FROM_ALL)
  endif()
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    if(NOT rel IN_LIST A_EXCEPT)
      add_subdirectory(${dir} ${PROJECT_BINARY_DIR}/${rel} ${exclude})
    endif()
  endforeach()
endfunction()

# vuro_unity_batches(<target>)
# In a unity build, replaces the target's .cpp files (but those kept out with
# SKIP_UNITY_BUILD_INCLUSION) by batch files of UNITY_BUILD_BATCH_SIZE (16) files
# each, written to batches/<target>/ in the build folder, turns CMake's own
# batching off for the target and gives it its precompiled header
# (vuro_precompiled_headers). Nothing happens for a target whose UNITY_BUILD is
# off. Every target of a unity build goes through it.
function(vuro_unity_batches target)
  get_target_property(unity ${target} UNITY_BUILD)
  if(NOT unity)
    return()
  endif()
  get_target_property(size ${target} UNITY_BUILD_BATCH_SIZE)
  if(NOT size OR size EQUAL 8)
    # CMake's default of 8 leaves much of a batch's time to the headers and
    # templates every batch compiles again; 16 roughly halves that share.
    set(size 16)
  endif()
  get_target_property(sources ${target} SOURCES)
  set(kept "")
  set(batched "")
  foreach(src IN LISTS sources)
    get_filename_component(path ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    # As CMake's batches do, a file with settings of its own is compiled alone.
    set(skip OFF)
    foreach(property SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS COMPILE_FLAGS INCLUDE_DIRECTORIES)
      get_source_file_property(value ${src} ${property})
      if(value)
        set(skip ON)
      endif()
    endforeach()
    if(path MATCHES "\\.cpp$" AND NOT skip)
      list(APPEND batched ${path})
    else()
      list(APPEND kept ${src})
    endif()
  endforeach()
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/batches/${target})
  list(LENGTH batched count)
  set(index 0)
  set(batch 0)
  set(text "")
  foreach(path IN LISTS batched)
    file(RELATIVE_PATH relative ${folder} ${path})
    string(APPEND text "#include \"${relative}\"\n")
    math(EXPR index "${index} + 1")
    math(EXPR full "${index} % ${size}")
    if(full EQUAL 0 OR index EQUAL count)
      # Written only when its text changes, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${folder}/batch_${batch}.cpp CONTENT "${text}" @ONLY)
      list(APPEND kept ${folder}/batch_${batch}.cpp)
      math(EXPR batch "${batch} + 1")
      set(text "")
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
  set_property(TARGET ${target} PROPERTY UNITY_BUILD OFF)
  vuro_precompiled_headers(${target})
endfunction()

# vuro_defer_unity_batches(<target>)
# vuro_unity_batches(<target>) once the calling folder's CMakeLists.txt has run,
# so that it sees the source properties set after the target was made.
function(vuro_defer_unity_batches target)
  cmake_language(EVAL CODE "cmake_language(DEFER CALL vuro_unity_batches [[${target}]])")
endfunction()

# Every .cpp in the calling folder, with those named in `alone` kept out of
# unity batches.
function(vuro_folder_sources out alone)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(alone)
    set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# vuro_library(<target> [WHOLE | SCREENS | GAME] [ALONE <files>...] [DEPS <targets>...])
# A static library made of every .cpp in the calling folder.
# WHOLE: every object file goes into each program that links the library (the
# static objects made by <target>_code), so classes that register themselves
# (view classes for layout files, screens) are kept although no code names them.
# SCREENS: a folder of screens; WHOLE, and part of `screens`, which the client
# and the tests link to have every screen. A screen whose small helpers of its own
# (text(), setLabel()) share their names with another screen's is listed ALONE.
# GAME: the folder that registers a game (VURO_REGISTER_GAME); WHOLE, and part of
# `games`, which the tests link to know every game without its screens.
function(vuro_library name)
  cmake_parse_arguments(A "WHOLE;SCREENS;GAME" "" "ALONE;DEPS" ${ARGN})
  vuro_folder_sources(srcs "${A_ALONE}")
  if(A_WHOLE OR A_SCREENS OR A_GAME)
    set(code ${name}_code)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${code}>")
  else()
    set(code ${name})
  endif()
  add_library(${code} STATIC ${srcs})
  target_include_directories(${code} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${code} PUBLIC ${A_DEPS})
  if(A_GAME)
    target_link_libraries(games INTERFACE ${name})
  endif()
  if(A_SCREENS)
    target_link_libraries(screens INTERFACE ${name})
  endif()
  vuro_defer_unity_batches(${code})
endfunction()

# vuro_test(<target> [THREADED] [SHARDS <n>] [ALONE <files>...] [DEPS <targets>...])
# One test program made of every .cpp in the calling folder, registered as one
# test: its cases run in one process, which under the sanitizers costs far less
# than starting one per case. THREADED tests run a second time under
# ThreadSanitizer. SHARDS splits a long program's cases into <n> tests,
# <target>-1 .. <target>-<n> (GoogleTest's shards), which CTest runs side by
# side: no test should take much more than a minute on two slow cores. To run
# some cases only, start the program itself with --gtest_filter (from the
# repository root, where the tests look for files).
function(vuro_test name)
  cmake_parse_arguments(A "THREADED" "SHARDS" "ALONE;DEPS" ${ARGN})
  vuro_folder_sources(srcs "${A_ALONE}")
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Tests find their fixtures here rather than through __FILE__, which the compiler
  # cache may turn into a path relative to the build folder. The folder is given
  # relative to the repository root, where the tests run, so that every checkout
  # compiles the same command and shares the compiler cache.
  file(RELATIVE_PATH test_dir ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${name} PRIVATE VURO_TEST_DIR="${test_dir}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} test_support GTest::gmock_main)
  set(labels unit)
  if(A_THREADED)
    set(labels threaded)
    set_property(GLOBAL APPEND PROPERTY VURO_THREADED_TESTS ${name})
  endif()
  set(env "VURO_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
  if(NOT A_SHARDS OR A_SHARDS LESS 2)
    add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" ENVIRONMENT "${env}")
  else()
    foreach(shard RANGE 1 ${A_SHARDS})
      math(EXPR index "${shard} - 1")
      add_test(NAME ${name}-${shard} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
      set_tests_properties(${name}-${shard} PROPERTIES LABELS "${labels}"
        ENVIRONMENT "${env};GTEST_TOTAL_SHARDS=${A_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
  endif()
  vuro_defer_unity_batches(${name})
endfunction()

# vuro_bench(<target> [FLOOR] [DEPS <targets>...])
# One benchmark program; scripts/bench builds and runs them all. FLOOR adds the
# floors (a bare SDL frame and a drawing one, at phone and at tablet size,
# bench/support/FrameBench.h)
# to a program that does not time them itself, so that each of its figures has
# the floor beside it in the same process (scripts/bench-guard).
function(vuro_bench name)
  cmake_parse_arguments(A "FLOOR" "" "DEPS" ${ARGN})
  vuro_folder_sources(srcs "")
  if(A_FLOOR)
    list(APPEND srcs ${PROJECT_SOURCE_DIR}/bench/support/FloorBench.cpp)
    list(APPEND A_DEPS platform_desktop)
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/bench)
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark_main)
  set_property(GLOBAL APPEND PROPERTY VURO_BENCHMARKS ${name})
  vuro_defer_unity_batches(${name})
endfunction()

