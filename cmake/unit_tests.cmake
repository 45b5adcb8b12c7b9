# How the GoogleTest programs become tests. Natively each case is a test of
# its own. The Windows build runs each program whole under Wine (the
# crosscompiling emulator), once in each system language the Wine tests know,
# in the build tree's Wine prefix: a start of Wine per case would take
# minutes, and listing the cases at build time would start Wine outside
# that prefix.
if(CMAKE_CROSSCOMPILING)
  # GoogleTest from the sources of the Debian package googletest, built with
  # the cross compiler like the programs; nothing of it is installed.
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # Its customisation header comes first: the toolchain's win32 thread model
  # lacks the std::mutex that GoogleTest wants (see the header).
  target_include_directories(gtest BEFORE PUBLIC ${CMAKE_CURRENT_LIST_DIR}/googletest)
  # The tests start under Wine through tests/tools/wine_start.py.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# The Wine prefix of the Windows build's tests, made once inside the build
# tree by the test wine.prepare, and the system languages the tests run in
# (see tests/e2e/wine.py): Russian, the operators' own, and English, where
# the programs must give the same bytes.
set(WINE_ROOT ${CMAKE_BINARY_DIR}/wine)
set(WINE_LOCALES ru_RU.UTF-8 en_US.UTF-8)

# Registers the cases of the GoogleTest program `target` with the label unit.
function(add_unit_tests target)
  if(NOT CMAKE_CROSSCOMPILING)
    gtest_discover_tests(${target} PROPERTIES LABELS unit)
    return()
  endif()
  foreach(locale ${WINE_LOCALES})
    string(REGEX REPLACE "\\..*" "" language ${locale})
    set(name unit.wine.${language}.${target})
    add_test(NAME ${name}
      COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/tools/wine_start.py
        $<TARGET_FILE:${target}>)
    # The environment of tests/e2e/wine.py; one test at a time in the
    # prefix, since the tests of the Desktop lookup set its registry.
    set_tests_properties(${name} PROPERTIES
      LABELS "wine;unit"
      ENVIRONMENT "WINEPREFIX=${WINE_ROOT}/prefix;HOME=${WINE_ROOT}/home;WINEDEBUG=-all;WINEDLLOVERRIDES=mscoree,mshtml=;LANG=${locale};LC_ALL=${locale}"
      FIXTURES_REQUIRED wine_prefix RESOURCE_LOCK wine_prefix)
  endforeach()
endfunction()
