# Runs the window program (${CLI}) with the command lines that end it before
# a window opens: help and the version need no screen, so they are run with
# none; a wrong command line is found once the toolkit has taken its own
# options, so it is run on the offscreen screen.
include(${CMAKE_CURRENT_LIST_DIR}/../support/CliExpect.cmake)

set(ENV{QT_QPA_PLATFORM} "")
unset(ENV{DISPLAY})
unset(ENV{WAYLAND_DISPLAY})
foreach(Help --help -h)
  expect_run(ARGS ${Help} STATUS 0 STDOUT_MATCHES "^usage: voronoi \\[FILE\\]\n.*--version")
endforeach()
expect_run(ARGS --version STATUS 0 STDOUT "voronoi ${VERSION}\n")
# A file named like an option, after --, is a file: here a missing one, so
# the window would open with the error box; --help before it still helps.
expect_run(ARGS --help -- --version STATUS 0 STDOUT_MATCHES "^usage: voronoi")

set(ENV{QT_QPA_PLATFORM} offscreen)
expect_run(ARGS --bogus STATUS 2 STDOUT "" STDERR_MATCHES "voronoi: unknown option '--bogus'\nusage: voronoi")
expect_run(ARGS one.txt two.txt STATUS 2 STDOUT "" STDERR_MATCHES "voronoi: one file at most, not 2\nusage:")
