# Helpers shared by every folder's CMakeLists.txt.

function(vuro_add_folders root)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${root}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file IN LISTS lists)
    get_filename_component(dir ${list_file} DIRECTORY)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${dir})
    add_subdirectory(${dir} ${PROJECT_BINARY_DIR}/${rel})
  endforeach()
endfunction()

# vuro_library(<target> [WHOLE | SCREENS] [DEPS <targets>...])
# A static library made of every .cpp in the calling folder.
# WHOLE: every object file goes into each program that links the library (the
# static objects made by <target>_code), so classes that register themselves
# (view classes for layout files, screens) are kept although no code names them.
# SCREENS: a folder of screens; WHOLE, and part of `screens`, which the client
# and the tests link to have every screen.
function(vuro_library name)
  cmake_parse_arguments(A "WHOLE;SCREENS" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(A_WHOLE OR A_SCREENS)
    set(code ${name}_code)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${code}>")
  else()
    set(code ${name})
  endif()
  add_library(${code} STATIC ${srcs})
  target_include_directories(${code} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${code} PUBLIC ${A_DEPS})
  if(A_SCREENS)
    target_link_libraries(screens INTERFACE ${name})
  endif()
endfunction()

# vuro_test(<target> [THREADED] [DEPS <targets>...])
# One test program made of every .cpp in the calling folder. THREADED tests run a
# second time under ThreadSanitizer.
function(vuro_test name)
  cmake_parse_arguments(A "THREADED" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  # Tests find their fixtures here rather than through __FILE__, which the compiler
  # cache may turn into a path relative to the build folder.
  target_compile_definitions(${name} PRIVATE VURO_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  target_link_libraries(${name} PRIVATE ${A_DEPS} test_support GTest::gmock_main)
  set(labels unit)
  if(A_THREADED)
    set(labels threaded)
    set_property(GLOBAL APPEND PROPERTY VURO_THREADED_TESTS ${name})
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    PROPERTIES LABELS "${labels}" ENVIRONMENT "VURO_RESOURCES=${PROJECT_SOURCE_DIR}/resources")
endfunction()

# vuro_bench(<target> [DEPS <targets>...])
function(vuro_bench name)
  cmake_parse_arguments(A "" "" "DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${A_DEPS} benchmark::benchmark_main)
endfunction()
