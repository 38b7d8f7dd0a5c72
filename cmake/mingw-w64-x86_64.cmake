# The project's build for 64-bit Windows: the compilers and libraries of Qt for Windows, found in
# NUMORA_QT_WINDOWS when the build has windows, and Wine to run what it builds, the tests'
# listing included.
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64-x86_64-compilers.cmake)
if(NUMORA_QT_WINDOWS)
  list(APPEND CMAKE_FIND_ROOT_PATH ${NUMORA_QT_WINDOWS})
  list(APPEND CMAKE_PREFIX_PATH ${NUMORA_QT_WINDOWS})
endif()

find_program(NUMORA_WINE64 wine64 PATHS /usr/lib/wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${NUMORA_WINE64})
# The tests are listed when ctest runs rather than when they are built, so that a build needs no
# Wine.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
