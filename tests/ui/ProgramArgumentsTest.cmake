# Runs the window program (${CLI}) with the command lines that end it before
# a window opens, all with no screen: help, the version and a wrong command
# line are answered before the toolkit looks for one.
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
# Help is given on a line that is wrong elsewhere.
expect_run(ARGS --bogus --help -platform STATUS 0 STDOUT_MATCHES "^usage: voronoi")

# Wrong command lines: the toolkit's options and their values are no files,
# and its options are known by name with one dash or two.
set(Usage "\nusage: voronoi \\[FILE\\]\n")
foreach(Case
    "--bogus|unknown option '--bogus'"
    "-platform;offscreen;-bogus|unknown option '-bogus'"
    "-platform=offscreen|unknown option '-platform=offscreen'"
    "-stylesheet=a.qss;--style=fusion;-x|unknown option '-x'"
    "one.txt;two.txt|one file at most, not 2"
    "-platform;offscreen;--style;fusion;-reverse;one.txt;two.txt|one file at most, not 2"
    "one.txt;--;-platform|one file at most, not 2"
    "one.txt;-platform|option '-platform' needs a value"
    "--geometry|option '--geometry' needs a value")
  string(REPLACE "|" ";" Case "${Case}")
  list(POP_BACK Case Error)
  expect_run(ARGS ${Case} STATUS 2 STDOUT "" STDERR_MATCHES "^voronoi: ${Error}${Usage}")
endforeach()

# A right command line reaches the toolkit with the toolkit's options: a
# platform that does not exist is what stops it, as the toolkit says.
foreach(Platform "-platform;nowhere" "--platform;nowhere" "-style=fusion;-platform;nowhere;one.txt")
  run_cli(ARGS ${Platform} STATUS Status OUT Out ERR Err)
  if(Status EQUAL 0 OR Status EQUAL 2 OR NOT Err MATCHES "platform plugin \"nowhere\"")
    message(FATAL_ERROR "voronoi ${Platform}: exit ${Status}, expected the toolkit's refusal of the platform\n${Err}")
  endif()
endforeach()
