# Precompiled headers for the unity presets.
#
# Even in batches of 16 files, a third of a batch's compile time goes to the
# standard library, JSON and GoogleTest headers that every batch reads again.
# With clang, each program and library of a unity build compiles with one of two
# precompiled headers made once per build folder: vuro_source_pch (the standard
# library and JSON) for the client's code, vuro_test_pch (the same and
# GoogleTest) for the tests and fuzz targets.
#
# The headers are compiled from standard input in the root folder and written to
# standard output, so that the file holds no path of the checkout: a checkout at
# another path makes the same bytes, and the compiler cache, which hashes the
# precompiled header a file uses, still finds what another checkout compiled.
#
# A precompiled header hides a missing #include of the headers it holds; the
# include check (scripts/check-includes, preset plain) compiles every file on its
# own without one.

set(VURO_SOURCE_PCH_HEADERS
  algorithm array atomic charconv chrono cctype cmath condition_variable cstddef cstdint cstdio cstdlib
  cstring deque exception filesystem fstream functional iterator limits map memory mutex numbers
  optional random set span sstream stdexcept string string_view thread tuple unordered_map utility
  variant vector nlohmann/json.hpp)
set(VURO_TEST_PCH_HEADERS ${VURO_SOURCE_PCH_HEADERS} gtest/gtest.h gmock/gmock.h)

# vuro_precompiled_headers_setup()
# Makes the two headers from the flags every file of this build compiles with.
# Call it once, after the last add_compile_options() of the root folder.
function(vuro_precompiled_headers_setup)
  string(TOUPPER "${CMAKE_BUILD_TYPE}" type)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${type}}")
  get_directory_property(options DIRECTORY ${PROJECT_SOURCE_DIR} COMPILE_OPTIONS)
  list(APPEND flags ${options} ${CMAKE_CXX${CMAKE_CXX_STANDARD}_STANDARD_COMPILE_OPTION} -Xclang -fno-pch-timestamp)
  foreach(kind source test)
    string(TOUPPER ${kind} upper)
    set(text "")
    foreach(header IN LISTS VURO_${upper}_PCH_HEADERS)
      string(APPEND text "#include <${header}>\n")
    endforeach()
    set(header_file ${CMAKE_BINARY_DIR}/pch/${kind}.hpp)
    file(CONFIGURE OUTPUT ${header_file} CONTENT "${text}" @ONLY)
    set(kind_flags ${flags})
    if(kind STREQUAL test)
      # As GoogleTest's own target tells the files that use it.
      list(APPEND kind_flags -DGTEST_HAS_PTHREAD=1)
    endif()
    set(pch ${CMAKE_BINARY_DIR}/pch/${kind}.pch)
    add_custom_command(OUTPUT ${pch}
      COMMAND sh -c "cd / && \"$0\" \"$@\" -x c++-header - -o - <'${header_file}' >'${pch}.part' && mv '${pch}.part' '${pch}'"
        ${CMAKE_CXX_COMPILER} ${kind_flags}
      DEPENDS ${header_file}
      COMMENT "Precompiling the ${kind} headers"
      VERBATIM)
    add_custom_target(vuro_${kind}_pch DEPENDS ${pch})
  endforeach()
endfunction()

# vuro_precompiled_headers(<target>)
# Compiles the target's C++ files with the test header if the target is made
# under tests/ or fuzz/, else with the source header; call it once the target's
# sources are final. Nothing happens where vuro_precompiled_headers_setup() made
# none.
function(vuro_precompiled_headers target)
  if(NOT TARGET vuro_source_pch)
    return()
  endif()
  set(kind source)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "^${PROJECT_SOURCE_DIR}/(tests|fuzz)(/|$)")
    set(kind test)
  endif()
  set(pch ${CMAKE_BINARY_DIR}/pch/${kind}.pch)
  add_dependencies(${target} vuro_${kind}_pch)
  target_compile_options(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:SHELL:-include-pch ${pch}>")
  # The compiler's list of a file's headers leaves the precompiled one out: each
  # file is rebuilt when it changes.
  get_target_property(sources ${target} SOURCES)
  set_property(SOURCE ${sources} TARGET_DIRECTORY ${target} APPEND PROPERTY OBJECT_DEPENDS ${pch})
endfunction()
