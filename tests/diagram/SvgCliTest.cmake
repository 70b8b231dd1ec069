# Runs `voronoi-cli svg` as a user would and checks the picture it writes
# and its exit status.
file(MAKE_DIRECTORY ${WORK})

include(${CMAKE_CURRENT_LIST_DIR}/../support/CliExpect.cmake)

set(Sample ${CMAKE_CURRENT_LIST_DIR}/../../samples/frame.txt)
set(Head "^<\\?xml version=\"1.0\" encoding=\"UTF-8\"\\?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1024\" height=\"768\" viewBox=\"0 0 1024 768\">\n")
set(Tail "</svg>\n$")

# How many elements of Picture match Pattern.
function(count_in Picture Pattern Result)
  string(REGEX MATCHALL "${Pattern}" Found "${Picture}")
  list(LENGTH Found Count)
  set(${Result} ${Count} PARENT_SCOPE)
endfunction()

# The sample's three points fill the picture, with the borders of the
# middle one's cell; the three points that frame them lie far outside.
run_cli(ARGS svg ${Sample} STATUS Status OUT Picture ERR Err)
count_in("${Picture}" "<circle[^>]*stroke=\"#000000\"" Circles)
count_in("${Picture}" "<line " Lines)
if(NOT Status EQUAL 0 OR NOT Err STREQUAL "" OR NOT Picture MATCHES "${Head}" OR NOT Picture MATCHES "${Tail}"
   OR NOT Circles EQUAL 3 OR NOT Lines EQUAL 2)
  message(FATAL_ERROR "voronoi-cli svg: exit ${Status}, ${Circles} circles, ${Lines} lines\n${Picture}\n${Err}")
endif()

# Every line lies within the picture and the 4-pixel margin where lines are
# cut, though the frame's edges run tens of thousands of pixels past it,
# and without the frame unbounded edges end beyond 1e10; some lines end on
# the margin.
function(expect_lines_within Picture What)
  string(REGEX MATCHALL "<line [^>]*>" Lines "${Picture}")
  set(OnMargin 0)
  foreach(Line IN LISTS Lines)
    foreach(End 1 2)
      if(NOT Line MATCHES " x${End}=\"(-?[0-9.]+)\" y${End}=\"(-?[0-9.]+)\"")
        message(FATAL_ERROR "voronoi-cli svg ${What}: no end ${End} in ${Line}")
      endif()
      set(X ${CMAKE_MATCH_1})
      set(Y ${CMAKE_MATCH_2})
      if(X LESS -4 OR X GREATER 1028 OR Y LESS -4 OR Y GREATER 772)
        message(FATAL_ERROR "voronoi-cli svg ${What}: ${Line} reaches past the margin")
      endif()
      if(X EQUAL -4 OR X EQUAL 1028 OR Y EQUAL -4 OR Y EQUAL 772)
        math(EXPR OnMargin "${OnMargin} + 1")
      endif()
    endforeach()
  endforeach()
  if(OnMargin EQUAL 0)
    message(FATAL_ERROR "voronoi-cli svg ${What}: no line was cut\n${Picture}")
  endif()
endfunction()
expect_lines_within("${Picture}" "of ${Sample}")
file(WRITE ${WORK}/no-frame.txt "G\n400\n240\nG\n300\n120\nG\n520\n330\nG\n100\n500\nG\n700\n100\n")
run_cli(ARGS svg ${WORK}/no-frame.txt STATUS Status OUT Unframed ERR Err)
count_in("${Unframed}" "<line " Lines)
if(NOT Status EQUAL 0 OR NOT Err STREQUAL "" OR NOT Lines EQUAL 7)
  message(FATAL_ERROR "voronoi-cli svg without the frame: exit ${Status}, ${Lines} lines\n${Unframed}\n${Err}")
endif()
expect_lines_within("${Unframed}" "without the frame")

# With Start and Target: their markers and the route in navy.
run_cli(ARGS svg ${Sample} 310 130 510 320 STATUS Status OUT Picture ERR Err)
count_in("${Picture}" "<circle[^>]*stroke=\"#00ff00\"" Starts)
count_in("${Picture}" "<circle[^>]*stroke=\"#ff0000\"" Targets)
count_in("${Picture}" "<line [^>]*stroke=\"#000080\"" RouteLines)
if(NOT Status EQUAL 0 OR NOT Err STREQUAL "" OR NOT Picture MATCHES "${Head}" OR NOT Picture MATCHES "${Tail}"
   OR NOT Starts EQUAL 1 OR NOT Targets EQUAL 1 OR RouteLines LESS 2)
  message(FATAL_ERROR "voronoi-cli svg with a route: exit ${Status}\n${Picture}\n${Err}")
endif()

# --stats leaves the picture as it is and times every phase.
set(Seconds " +[0-9]+\\.[0-9]+ s\n")
run_cli(ARGS svg --stats ${Sample} 310 130 510 320 STATUS Status OUT Timed ERR Err)
if(NOT Status EQUAL 0 OR NOT Timed STREQUAL Picture
   OR NOT Err MATCHES "^read${Seconds}build${Seconds}join${Seconds}search${Seconds}write${Seconds}peak memory ")
  message(FATAL_ERROR "voronoi-cli svg --stats: exit ${Status}\n${Err}")
endif()

# No route: said as route says it, and the picture is written without one.
file(WRITE ${WORK}/line.txt "G\n0\n0\nG\n0\n10\nG\n0\n30\n")
run_cli(ARGS svg ${WORK}/line.txt 7 -50000 7 50000 STATUS Status OUT Picture ERR Err)
if(NOT Status EQUAL 3 OR NOT Err STREQUAL "Cesta nenalezena\n" OR NOT Picture MATCHES "${Head}"
   OR NOT Picture MATCHES "${Tail}" OR Picture MATCHES "#000080")
  message(FATAL_ERROR "voronoi-cli svg without a route: exit ${Status}\n${Picture}\n${Err}")
endif()

# Unreadable files, as dump reports them, and wrong command lines.
file(WRITE ${WORK}/bad.txt "G\n1\n2\nG\n3\nfour\n")
expect_run(ARGS svg ${WORK}/bad.txt STATUS 1 STDOUT "" STDERR "${WORK}/bad.txt:6: 'four' is not a valid integer value\n")
expect_run(ARGS svg ${WORK}/missing.txt STATUS 1 STDOUT "" STDERR "${WORK}/missing.txt: File not found\n")
expect_run(ARGS svg ${WORK}/missing.txt 1 2 3 4 STATUS 1 STDOUT "" STDERR "${WORK}/missing.txt: File not found\n")
foreach(Arguments "svg" "svg;${Sample};1" "svg;${Sample};1;2;3" "svg;${Sample};1;2;3;4;5" "svg;${Sample};1;2;3;x"
                  "svg;--radius;1;${Sample};1;2;3;4")
  expect_run(ARGS ${Arguments} STATUS 2 STDOUT "")
endforeach()
