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

# The order of the N and E lines, and of the two nodes and the two
# generators within an E line, is not part of the format: the dump is
# compared with its nodes sorted and each edge given by the coordinates of
# its nodes and the positions of its generators, both pairs sorted.
function(canonical_dump Text Result)
  string(REPLACE "\n" ";" Lines "${Text}")
  set(Head "")
  set(Nodes "")
  set(Edges "")
  foreach(Line IN LISTS Lines)
    if(Line MATCHES "^N (.*)$")
      list(APPEND Nodes "${CMAKE_MATCH_1}")
    elseif(Line MATCHES "^E (-?[0-9]+) (-?[0-9]+) (-?[0-9]+) (-?[0-9]+)$")
      set(G1 "${CMAKE_MATCH_3}")
      set(G2 "${CMAKE_MATCH_4}")
      list(GET Nodes ${CMAKE_MATCH_1} N1)
      list(GET Nodes ${CMAKE_MATCH_2} N2)
      set(Ends "${N1}" "${N2}")
      set(Generators "${G1}" "${G2}")
      list(SORT Ends)
      list(SORT Generators)
      list(JOIN Ends " / " Ends)
      list(JOIN Generators " " Generators)
      list(APPEND Edges "E ${Ends} : ${Generators}")
    elseif(NOT Line STREQUAL "")
      string(APPEND Head "${Line}\n")
    endif()
  endforeach()
  list(SORT Nodes)
  list(SORT Edges)
  list(JOIN Nodes "\nN " Nodes)
  list(JOIN Edges "\n" Edges)
  set(${Result} "${Head}N ${Nodes}\n${Edges}\n" PARENT_SCOPE)
endfunction()

run_cli(ARGS dump ${WORK}/frame.txt STATUS Status OUT Dump ERR Err)
canonical_dump("${Dump}" Got)
canonical_dump("${Frame}" Expected)
if(NOT Status EQUAL 0 OR NOT Err STREQUAL "" OR NOT Got STREQUAL Expected)
  message(FATAL_ERROR "voronoi-cli dump: exit ${Status}\n${Dump}\nexpected, in any order,\n${Frame}\n${Err}")
endif()

file(WRITE ${WORK}/bad.txt "G\n1\n2\nG\n3\nfour\n")
# A bad file's message names the file, and the line for a line that stopped
# the read; a folder and a line that never ends are bad files too.
expect_run(ARGS dump ${WORK}/bad.txt STATUS 1 STDOUT "" STDERR "${WORK}/bad.txt:6: 'four' is not a valid integer value\n")
expect_run(ARGS dump ${WORK}/missing.txt STATUS 1 STDOUT "" STDERR "${WORK}/missing.txt: File not found\n")
expect_run(ARGS dump ${WORK} STATUS 1 STDOUT "" STDERR "${WORK}: Is a folder, not a file\n")
string(REPEAT "7" 300 Long)
file(WRITE ${WORK}/long.txt "G\r\n1\r\n${Long}\r\n")
expect_run(ARGS dump ${WORK}/long.txt STATUS 1 STDOUT "" STDERR "${WORK}/long.txt:3: line longer than 255 characters\n")
# A file that is no point file is refused whole, as one that cannot be
# read: a binary file (the program itself, whose first line holds a NUL
# byte) and records after the end mark.
expect_run(ARGS dump ${CLI} STATUS 1 STDOUT "" STDERR "${CLI}: not a point file: line 1 holds a NUL byte\n")
string(ASCII 26 CtrlZ)
file(WRITE ${WORK}/after-mark.txt "G\r\n1\r\n2\r\n${CtrlZ}\r\nG\r\n3\r\n4\r\n")
expect_run(ARGS dump ${WORK}/after-mark.txt STATUS 1 STDOUT ""
           STDERR "${WORK}/after-mark.txt: not a point file: text follows the end mark (Ctrl-Z) on line 5\n")
expect_run(ARGS STATUS 2 STDOUT "")
expect_run(ARGS dump STATUS 2 STDOUT "")
expect_run(ARGS frobnicate ${WORK}/frame.txt STATUS 2 STDOUT "")

# --stats leaves standard output as it is and adds the time of each phase
# and the peak memory on standard error; a bad file still gives only its
# message.
set(Seconds " +[0-9]+\\.[0-9]+ s\n")
run_cli(ARGS dump --stats ${WORK}/frame.txt STATUS Status OUT Out ERR Err)
if(NOT Status EQUAL 0 OR NOT Out STREQUAL "${Dump}"
   OR NOT Err MATCHES "^read${Seconds}build${Seconds}write${Seconds}peak memory [0-9]+\\.[0-9] MiB\n$")
  message(FATAL_ERROR "voronoi-cli dump --stats: exit ${Status}\n${Out}\n${Err}")
endif()
expect_run(ARGS dump --stats ${WORK}/bad.txt STATUS 1 STDOUT ""
           STDERR "${WORK}/bad.txt:6: 'four' is not a valid integer value\n")
expect_run(ARGS dump --stats STATUS 2 STDOUT "")

# --help answers on standard output with the very text a wrong command line
# gets on standard error, alone or within a command; --version names the
# program and a dotted version. Either one with more after it is a wrong
# command line again. (The usage holds a ";", which expect_run's list of
# arguments would split, so it is compared here.)
run_cli(ARGS STATUS Status OUT Out ERR Usage)
if(NOT Usage MATCHES "^usage: voronoi-cli dump " OR NOT Usage MATCHES "--version")
  message(FATAL_ERROR "voronoi-cli without arguments: standard error\n${Usage}\nis not the usage")
endif()
foreach(Help "--help" "-h" "route;--help" "dump;--stats;--help")
  run_cli(ARGS ${Help} STATUS Status OUT Out ERR Err)
  if(NOT Status EQUAL 0 OR NOT Out STREQUAL Usage OR NOT Err STREQUAL "")
    message(FATAL_ERROR "voronoi-cli ${Help}: exit ${Status}\n${Out}\n${Err}\nexpected the usage on standard output")
  endif()
endforeach()
expect_run(ARGS --version STATUS 0 STDOUT_MATCHES "^voronoi-cli [0-9]+(\\.[0-9]+)+\n$" STDERR "")
foreach(Wrong "--version;${WORK}/frame.txt" "--help;dump" "frobnicate;--help" "--stats;--help" "-v")
  run_cli(ARGS ${Wrong} STATUS Status OUT Out ERR Err)
  if(NOT Status EQUAL 2 OR NOT Out STREQUAL "" OR NOT Err STREQUAL Usage)
    message(FATAL_ERROR "voronoi-cli ${Wrong}: exit ${Status}\n${Out}\n${Err}\nexpected exit 2 and the usage on standard error")
  endif()
endforeach()
