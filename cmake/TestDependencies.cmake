# The tests' own dependencies. Each one missing leaves out the tests that need it, said in one
# line, instead of failing the configure: a player's build needs none of them.
#   SHOOTER_TESTS        off when GoogleTest is missing: no tests at all
#   SHOOTER_X11_TESTS    the tests that play the built game in an X server (X11 and XTEST)
include(GoogleTest)
# A cross build (Windows) compiles Debian's GoogleTest sources with its own compiler, as the
# host's libgtest is for Linux.
if(CMAKE_CROSSCOMPILING)
  if(EXISTS /usr/src/googletest/CMakeLists.txt)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  endif()
else()
  find_package(GTest QUIET)
endif()
if(NOT TARGET GTest::gtest_main)
  message(STATUS "GoogleTest not found (libgtest-dev): no tests are built")
  set(SHOOTER_TESTS OFF)
  return()
endif()

set(SHOOTER_X11_TESTS OFF)
if(NOT WIN32)
  find_package(X11 QUIET)
  if(X11_FOUND AND X11_Xtst_FOUND)
    set(SHOOTER_X11_TESTS ON)
  else()
    message(STATUS "X11 or XTEST not found (libx11-dev, libxtst-dev): "
                   "the window, ending and installed-window tests are left out")
  endif()
endif()
