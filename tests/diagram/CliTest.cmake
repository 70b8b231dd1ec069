# Runs voronoi-cli as a user would and checks its output and exit status.
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/CliExpect.cmake)

file(WRITE ${WORK}/frame.txt "G\r\n5000\r\n26213\r\nG\r\n-23371\r\n-15607\r\nG\r\n23371\r\n-15607\r\n")
string(CONCAT Frame
  "generators 3\nnodes 4\nedges 3\n"
  "G 5000 26213\nG -23371 -15607\nG 23371 -15607\n"
  "N -10000018371 6784086139.963665\n"
  "N 10000028371 4392885757.371604\n"
  "N 0 -928.5117288378766\n"
  "N 0 -10000031214\n"
  "E 1 2 0 2\nE 2 3 2 1\nE 0 2 0 1\n")
expect_run(ARGS dump ${WORK}/frame.txt STATUS 0 STDOUT "${Frame}" STDERR "")

file(WRITE ${WORK}/bad.txt "G\n1\n2\nG\n3\nfour\n")
expect_run(ARGS dump ${WORK}/bad.txt STATUS 1 STDOUT "" STDERR "'four' is not a valid integer value\n")
expect_run(ARGS dump ${WORK}/missing.txt STATUS 1 STDOUT "" STDERR "File not found\n")
expect_run(ARGS STATUS 2 STDOUT "")
expect_run(ARGS dump STATUS 2 STDOUT "")
expect_run(ARGS frobnicate ${WORK}/frame.txt STATUS 2 STDOUT "")
