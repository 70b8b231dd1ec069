# Runs `voronoi-cli route` as a user would and checks its output and exit
# status. Computed node coordinates are not pinned to their last bits: the
# expected dump part is made from the output of `voronoi-cli dump`.
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/CliExpect.cmake)

# The dump of FILE with ADD_NODES more nodes (NODE_LINES appended to the
# nodes) and ADD_EDGES more edges (EDGE_LINES appended to the edges).
function(joined_dump File AddNodes NodeLines AddEdges EdgeLines Result)
  run_cli(ARGS dump ${File} STATUS Status OUT Dump ERR Err)
  if(NOT Status EQUAL 0)
    message(FATAL_ERROR "voronoi-cli dump ${File}: exit ${Status}\n${Err}")
  endif()
  string(REGEX MATCH "nodes ([0-9]+)\nedges ([0-9]+)\n" Counts "${Dump}")
  math(EXPR Nodes "${CMAKE_MATCH_1} + ${AddNodes}")
  math(EXPR Edges "${CMAKE_MATCH_2} + ${AddEdges}")
  string(REPLACE "${Counts}" "nodes ${Nodes}\nedges ${Edges}\n" Dump "${Dump}")
  string(FIND "${Dump}" "\nE " FirstEdge)
  math(EXPR FirstEdge "${FirstEdge} + 1")
  string(SUBSTRING "${Dump}" 0 ${FirstEdge} Head)
  string(SUBSTRING "${Dump}" ${FirstEdge} -1 Tail)
  set(${Result} "${Head}${NodeLines}${Tail}${EdgeLines}" PARENT_SCOPE)
endfunction()

file(WRITE ${WORK}/frame.txt "G\r\n5000\r\n26213\r\nG\r\n-23371\r\n-15607\r\nG\r\n23371\r\n-15607\r\n")
file(WRITE ${WORK}/row.txt
  "G\r\n5000\r\n26213\r\nG\r\n-23371\r\n-15607\r\nG\r\n23371\r\n-15607\r\n"
  "G\r\n200\r\n240\r\nG\r\n400\r\n250\r\nG\r\n600\r\n230\r\n")

# One cell: Start and Target are the two new nodes, joined by one edge with
# no generators; the route is that edge.
joined_dump(${WORK}/frame.txt 2 "N 100 100\nN 103 104\n" 1 "E 4 5 -1 -1\n" OneCell)
# The edge lies in the cell of (5000, 26213), which comes nearest to its
# end (103, 104).
set(OneCellClearance 26564.270929201124)
expect_run(ARGS route ${WORK}/frame.txt 100 100 103 104 STATUS 0
           STDOUT "${OneCell}route 2\nP 100 100\nP 103 104\nlength 5\nclearance ${OneCellClearance}\n" STDERR "")

# --stats: the same output, and the time of every phase on standard error.
set(Seconds " +[0-9]+\\.[0-9]+ s\n")
run_cli(ARGS route --stats ${WORK}/frame.txt 100 100 103 104 STATUS Status OUT Out ERR Err)
if(NOT Status EQUAL 0 OR NOT Out STREQUAL "${OneCell}route 2\nP 100 100\nP 103 104\nlength 5\nclearance ${OneCellClearance}\n"
   OR NOT Err MATCHES "^read${Seconds}build${Seconds}join${Seconds}search${Seconds}write${Seconds}peak memory ")
  message(FATAL_ERROR "voronoi-cli route --stats: exit ${Status}\n${Out}\n${Err}")
endif()

# Neighbouring cells: one crossing node between Start and Target.
set(Number "-?[0-9][0-9.e+-]*")
expect_run(ARGS route ${WORK}/row.txt 150 240 450 250 STATUS 0 STDERR ""
           STDOUT_MATCHES "\nroute 3\nP 150 240\nP ${Number} ${Number}\nP 450 250\nlength ${Number}\nclearance ${Number}\n$")
# Cells that do not touch: two crossings at least between them.
expect_run(ARGS route ${WORK}/row.txt 150 240 650 230 STATUS 0 STDERR ""
           STDOUT_MATCHES "\nroute [4-9]\nP 150 240\n(P ${Number} ${Number}\n)+P 650 230\nlength ${Number}\nclearance ${Number}\n$")

# Start and Target on one pixel: nothing joined, no route, and the
# window's words for why.
joined_dump(${WORK}/frame.txt 2 "N 100 100\nN 100 100\n" 0 "" OnePixel)
expect_run(ARGS route ${WORK}/frame.txt 100 100 100 100 STATUS 3
           STDOUT "${OnePixel}route none\n" STDERR "Cesta nebyla nalezena\n\nStart and Target are on one pixel.\n")

# Routes far out: no distance closes a way, only a far node would, and no
# route runs through one. Start 10000001 from Target in Target's cell of
# the frame (with or without more points near the origin): the two are
# joined directly.
foreach(File ${WORK}/frame.txt ${CMAKE_CURRENT_LIST_DIR}/../../samples/frame.txt)
  expect_run(ARGS route ${File} 10023372 -15607 23371 -15607 STATUS 0 STDERR ""
             STDOUT_MATCHES "\nroute 2\nP 10023372 -15607\nP 23371 -15607\nlength 10000001\nclearance ${Number}\n$")
endforeach()
# Target 20000000 away, and across the whole 32-bit range both ways.
expect_run(ARGS route ${WORK}/frame.txt 0 0 20000000 0 STATUS 0 STDERR ""
           STDOUT_MATCHES "\nroute [3-9]\nP 0 0\n(P ${Number} ${Number}\n)+P 20000000 0\nlength ${Number}\nclearance ${Number}\n$")
set(Between "(P ${Number} ${Number}\n)*")
expect_run(ARGS route ${WORK}/frame.txt -2147483648 -2147483648 2147483647 2147483647 STATUS 0 STDERR ""
           STDOUT_MATCHES "\nroute [2-9]\nP -2147483648 -2147483648\n${Between}P 2147483647 2147483647\nlength ")
expect_run(ARGS route ${WORK}/frame.txt 2147483647 -2147483648 -2147483648 2147483647 STATUS 0 STDERR ""
           STDOUT_MATCHES "\nroute [2-9]\nP 2147483647 -2147483648\n${Between}P -2147483648 2147483647\nlength ")
# Without the frame, Start and Target far out in unbounded cells: two
# generators, one bisector to cross at x = 5.
file(WRITE ${WORK}/pair.txt "G\n0\n0\nG\n10\n0\n")
expect_run(ARGS route ${WORK}/pair.txt -100000 0 100000 0 STATUS 0 STDERR ""
           STDOUT_MATCHES "\nroute 3\nP -100000 0\nP 5 0\nP 100000 0\nlength 200000\nclearance ${Number}\n$")
# Generators on one line: parallel borders, which meet only at infinity.
# Neighbouring cells share the border crossed; cells with one between them
# are joined to borders that meet only at infinity, so there is no route.
file(WRITE ${WORK}/line.txt "G\n0\n0\nG\n0\n10\nG\n0\n30\n")
expect_run(ARGS route ${WORK}/line.txt 7 -50000 -3 12 STATUS 0 STDERR ""
           STDOUT_MATCHES "\nroute 3\nP 7 -50000\nP ${Number} 5\nP -3 12\nlength ${Number}\nclearance ${Number}\n$")
expect_run(ARGS route ${WORK}/line.txt 7 -50000 7 50000 STATUS 3 STDERR "Cesta nenalezena\n"
           STDOUT_MATCHES "\nroute none\n$")

# An empty file: one free region, Start and Target joined directly.
file(WRITE ${WORK}/empty.txt "")
expect_run(ARGS route ${WORK}/empty.txt -3 -4 0 0 STATUS 0 STDERR ""
           STDOUT "generators 0\nnodes 2\nedges 1\nN -3 -4\nN 0 0\nE 0 1 -1 -1\nroute 2\nP -3 -4\nP 0 0\nlength 5\nclearance inf\n")

# Wrong command lines and unreadable files.
file(WRITE ${WORK}/bad.txt "G\n1\n2\nG\n3\nfour\n")
expect_run(ARGS route ${WORK}/bad.txt 1 2 3 4 STATUS 1 STDOUT ""
           STDERR "${WORK}/bad.txt:6: 'four' is not a valid integer value\n")
expect_run(ARGS route ${WORK}/missing.txt 1 2 3 4 STATUS 1 STDOUT "" STDERR "${WORK}/missing.txt: File not found\n")
expect_run(ARGS route ${WORK} 1 2 3 4 STATUS 1 STDOUT "" STDERR "${WORK}: Is a folder, not a file\n")
expect_run(ARGS route ${WORK}/frame.txt 1 2 3 STATUS 2 STDOUT "")
expect_run(ARGS route ${WORK}/frame.txt 1 2 3 4 5 STATUS 2 STDOUT "")
expect_run(ARGS route ${WORK}/frame.txt 1 2 3 x STATUS 2 STDOUT "")
expect_run(ARGS route ${WORK}/frame.txt 1 2 3 4.5 STATUS 2 STDOUT "")
expect_run(ARGS route ${WORK}/frame.txt 1 2 3 2147483648 STATUS 2 STDOUT "")
# The smallest 32-bit value is a coordinate, and a route reaches it.
expect_run(ARGS route ${WORK}/frame.txt 1 2 3 -2147483648 STATUS 0 STDERR ""
           STDOUT_MATCHES "\nP 3 -2147483648\nlength ${Number}\nclearance ${Number}\n$")
expect_run(ARGS route STATUS 2 STDOUT "")

# A robot's radius: 0 is no radius at all; one larger than Start's distance
# from the nearest point gives no route and says why; anything but a number
# of 0 or more is a wrong command line.
run_cli(ARGS route ${WORK}/row.txt 150 240 450 250 STATUS Status OUT Plain ERR Err)
expect_run(ARGS route --radius 0 ${WORK}/row.txt 150 240 450 250 STATUS 0 STDOUT "${Plain}" STDERR "")
expect_run(ARGS route --stats --radius 1e6 ${WORK}/row.txt 150 240 450 250 STATUS 3
           STDOUT_MATCHES "\nroute none\n$"
           STDERR_MATCHES "^Cesta nenalezena\n\nStart is nearer to a point than the robot's radius.\nread")
foreach(Bad -1 x 1e400 nan inf 5x)
  expect_run(ARGS route --radius ${Bad} ${WORK}/row.txt 150 240 450 250 STATUS 2 STDOUT "")
endforeach()
expect_run(ARGS route ${WORK}/row.txt 150 240 450 250 --radius STATUS 2 STDOUT "")
expect_run(ARGS dump --radius 5 ${WORK}/row.txt STATUS 2 STDOUT "")
