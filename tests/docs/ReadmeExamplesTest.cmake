# Runs the examples of ${README}, each a line "$ COMMAND" in an indented
# block followed by the lines the command prints, and compares what the
# command prints with those lines, so that the README cannot drift from the
# program. The examples run in their order in one folder (${WORK}) that
# holds a copy of ${SAMPLES}, so a file one example makes is there for the
# ones after it. The commands known here:
#   voronoi-cli ARGS [| tail -N | head -N] [> FILE]    runs ${CLI}
#   awk PROGRAM > FILE                                 the README's way to make a file
# Any other "$ " line fails the test: an example that is not checked must
# not slip in unnoticed. What the command shows is its standard output
# (or none, when it goes to FILE), then its standard error. The timings and
# the memory of --stats vary from run to run: in an example with --stats, a
# number matches any number, and a run of spaces any run.

# The last (tail) or first (head) Count lines of Text.
function(some_lines Text Which Count Result)
  string(REGEX REPLACE "\n$" "" Rest "${Text}")
  set(Kept "")
  foreach(I RANGE 1 ${Count})
    if(Rest STREQUAL "")
      break()
    endif()
    if(Which STREQUAL "tail")
      string(FIND "${Rest}" "\n" At REVERSE)
    else()
      string(FIND "${Rest}" "\n" At)
    endif()
    if(At EQUAL -1)
      set(Line "${Rest}")
      set(Rest "")
    elseif(Which STREQUAL "tail")
      math(EXPR Next "${At} + 1")
      string(SUBSTRING "${Rest}" ${Next} -1 Line)
      string(SUBSTRING "${Rest}" 0 ${At} Rest)
    else()
      math(EXPR Next "${At} + 1")
      string(SUBSTRING "${Rest}" 0 ${At} Line)
      string(SUBSTRING "${Rest}" ${Next} -1 Rest)
    endif()
    if(Which STREQUAL "tail")
      set(Kept "${Line}\n${Kept}")
    else()
      string(APPEND Kept "${Line}\n")
    endif()
  endforeach()
  set(${Result} "${Kept}" PARENT_SCOPE)
endfunction()

# A pattern that matches Text with any number where it has a number and
# any run of spaces where it has one.
function(shape_of Text Result)
  string(REGEX REPLACE "([][.*+?^$()|\\\\])" "\\\\\\1" Pattern "${Text}")
  string(REGEX REPLACE "-?[0-9]+(\\\\\\.[0-9]+)?" "-?[0-9]+(\\\\.[0-9]+)?" Pattern "${Pattern}")
  string(REGEX REPLACE " +" " +" Pattern "${Pattern}")
  set(${Result} "^${Pattern}$" PARENT_SCOPE)
endfunction()

# Runs the voronoi-cli example Command (what follows "voronoi-cli") and sets
# Result to what it shows.
function(run_cli_example Command Result)
  separate_arguments(Words UNIX_COMMAND "${Command}")
  set(Args "")
  set(Filter "")
  set(Into "")
  set(Expect "")
  foreach(Word IN LISTS Words)
    if(Expect STREQUAL "filter")
      if(NOT Word MATCHES "^(tail|head)$")
        message(FATAL_ERROR "README.md: `voronoi-cli ${Command}` pipes into ${Word}; only tail and head are known here")
      endif()
      set(Filter ${Word})
      set(Expect "count")
    elseif(Expect STREQUAL "count")
      if(NOT Word MATCHES "^-([0-9]+)$")
        message(FATAL_ERROR "README.md: `voronoi-cli ${Command}`: ${Filter} ${Word} is not ${Filter} -N")
      endif()
      set(Count ${CMAKE_MATCH_1})
      set(Expect "")
    elseif(Expect STREQUAL "file")
      set(Into ${Word})
      set(Expect "")
    elseif(Word STREQUAL "|")
      set(Expect "filter")
    elseif(Word STREQUAL ">")
      set(Expect "file")
    else()
      list(APPEND Args ${Word})
    endif()
  endforeach()
  if(NOT Expect STREQUAL "")
    message(FATAL_ERROR "README.md: `voronoi-cli ${Command}` ends too early")
  endif()

  if(Into STREQUAL "")
    execute_process(COMMAND ${CLI} ${Args} WORKING_DIRECTORY ${WORK} OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
  else()
    execute_process(COMMAND ${CLI} ${Args} WORKING_DIRECTORY ${WORK} OUTPUT_FILE ${WORK}/${Into} ERROR_VARIABLE Err)
    set(Out "")
  endif()
  if(NOT Filter STREQUAL "")
    some_lines("${Out}" ${Filter} ${Count} Out)
  endif()
  set(${Result} "${Out}${Err}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY ${SAMPLES} DESTINATION ${WORK})
file(READ ${README} Text)
# Every line that looks like an example, however indented, must be one.
string(REGEX MATCHALL "(^|\n)[ \t]*\\$ " Prompts "${Text}")
list(LENGTH Prompts PromptCount)

set(Examples 0)
set(Failures "")
while(Text MATCHES "\n    \\$ ([^\n]*)((\n    [^$\n][^\n]*)*)")
  set(Command "${CMAKE_MATCH_1}")
  set(Shown "${CMAKE_MATCH_2}")
  string(FIND "${Text}" "${CMAKE_MATCH_0}" At)
  string(LENGTH "${CMAKE_MATCH_0}" Length)
  math(EXPR At "${At} + ${Length}")
  string(SUBSTRING "${Text}" ${At} -1 Text)
  math(EXPR Examples "${Examples} + 1")

  if(Shown STREQUAL "")
    set(Expected "")
  else()
    string(REPLACE "\n    " "\n" Expected "${Shown}")
    string(SUBSTRING "${Expected}" 1 -1 Expected)
    string(APPEND Expected "\n")
  endif()

  if(Command MATCHES "^voronoi-cli (.*)$")
    run_cli_example("${CMAKE_MATCH_1}" Actual)
  elseif(Command MATCHES "^awk .* > [^ ]+$")
    execute_process(COMMAND sh -c "${Command}" WORKING_DIRECTORY ${WORK}
                    RESULT_VARIABLE Status OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
    if(NOT Status EQUAL 0)
      message(FATAL_ERROR "README.md: `${Command}`: exit ${Status}\n${Err}")
    endif()
    set(Actual "${Out}${Err}")
  else()
    message(FATAL_ERROR "README.md shows `$ ${Command}`, which this test does not know how to run: "
                        "teach ${CMAKE_CURRENT_LIST_FILE} to run it, or show it without `$ `")
  endif()

  if(Command MATCHES " --stats( |$)")
    shape_of("${Expected}" Pattern)
    if(NOT Actual MATCHES "${Pattern}")
      string(APPEND Failures "`$ ${Command}` shows\n${Actual}which is not of the shape of the README's\n${Expected}\n")
    endif()
  elseif(NOT Actual STREQUAL Expected)
    string(APPEND Failures "`$ ${Command}` shows\n${Actual}where the README shows\n${Expected}\n")
  endif()
endwhile()

if(Examples EQUAL 0)
  message(FATAL_ERROR "README.md: no examples found; has their form changed?")
endif()
if(NOT Examples EQUAL PromptCount)
  message(FATAL_ERROR "README.md has ${PromptCount} lines that start with `$ `, and ${Examples} of them are "
                      "examples in an indented block, four spaces in: show the others that way too")
endif()
if(NOT Failures STREQUAL "")
  message(FATAL_ERROR "README.md's examples differ from what the programs print:\n${Failures}")
endif()
message("${Examples} examples of README.md print what it shows")
# The examples' files may be large.
file(REMOVE_RECURSE ${WORK})
