# Installs the build tree ${BUILD} under a prefix in ${WORK} as a user
# would, and checks what lands there: exactly the programs, the desktop
# entry, its icons and the man pages, each usable, and the installed
# programs naming ${VERSION}.
include(${CMAKE_CURRENT_LIST_DIR}/Installed.cmake)
set(Prefix ${WORK}/prefix)
file(REMOVE_RECURSE ${WORK})

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${Prefix}
                RESULT_VARIABLE Status OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
if(NOT Status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${Status}):\n${Out}\n${Err}")
endif()

file(GLOB_RECURSE Found LIST_DIRECTORIES false RELATIVE ${Prefix} ${Prefix}/*)
list(SORT Found)
if(NOT Found STREQUAL Installed)
  list(JOIN Found "\n  " Found)
  list(JOIN Installed "\n  " Expected)
  message(FATAL_ERROR "installed:\n  ${Found}\nexpected:\n  ${Expected}")
endif()

set(Failures "")
foreach(File IN LISTS Installed)
  if(File MATCHES "^bin/")
    execute_process(COMMAND test -x ${Prefix}/${File} RESULT_VARIABLE NotExecutable)
    if(NOT NotExecutable EQUAL 0)
      string(APPEND Failures "${File} is not executable\n")
    endif()
  endif()
endforeach()

# The installed programs, not the ones in the build tree, answer: they run
# from where they were put, and know the version they were built as.
set(Programs voronoi-cli)
if(WINDOW)
  list(APPEND Programs voronoi)
endif()
foreach(Program IN LISTS Programs)
  execute_process(COMMAND ${Prefix}/bin/${Program} --version
                  RESULT_VARIABLE Status OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
  if(NOT Status EQUAL 0 OR NOT Out STREQUAL "${Program} ${VERSION}\n")
    string(APPEND Failures "installed ${Program} --version: exit ${Status}, \"${Out}\" ${Err}\n")
  endif()
endforeach()

# A man page renders without a warning and names the version it documents.
find_program(GROFF groff)
foreach(File IN LISTS Installed)
  if(NOT File MATCHES "\\.1$")
    continue()
  endif()
  file(READ ${Prefix}/${File} Page)
  if(NOT Page MATCHES "Voronoi Diagram ${VERSION}\"")
    string(APPEND Failures "${File} does not name version ${VERSION}\n")
  endif()
  if(GROFF)
    execute_process(COMMAND ${GROFF} -man -Tutf8 -ww -z ${Prefix}/${File}
                    RESULT_VARIABLE Status ERROR_VARIABLE Err)
    if(NOT Status EQUAL 0 OR NOT Err STREQUAL "")
      string(APPEND Failures "groff on ${File}: exit ${Status}\n${Err}\n")
    endif()
  else()
    message(NOTICE "groff not found: ${File} was not rendered (scripts/install-deps.sh installs groff-base)")
  endif()
endforeach()

if(WINDOW)
  set(Entry ${Prefix}/share/applications/voronoi.desktop)
  file(STRINGS ${Entry} Exec REGEX "^Exec=")
  file(STRINGS ${Entry} Icon REGEX "^Icon=")
  # The entry starts the installed program and shows the installed icon.
  if(NOT Exec MATCHES "^Exec=([^ ]+)" OR NOT EXISTS ${Prefix}/bin/${CMAKE_MATCH_1})
    string(APPEND Failures "${Exec} names no installed program\n")
  endif()
  string(REGEX REPLACE "^Icon=" "" Icon "${Icon}")
  foreach(Theme scalable/apps/${Icon}.svg 48x48/apps/${Icon}.png 256x256/apps/${Icon}.png)
    if(NOT EXISTS ${Prefix}/share/icons/hicolor/${Theme})
      string(APPEND Failures "Icon=${Icon}: no ${Theme}\n")
    endif()
  endforeach()
  # A PNG's width and height stand in its header, each as 4 bytes from
  # byte 16 on; a theme folder promises a size.
  foreach(Size 48 256)
    file(READ ${Prefix}/share/icons/hicolor/${Size}x${Size}/apps/voronoi.png Header LIMIT 24 HEX)
    math(EXPR Hex "${Size}" OUTPUT_FORMAT HEXADECIMAL)
    string(REGEX REPLACE "^0x" "" Hex "${Hex}")
    string(LENGTH "${Hex}" Digits)
    math(EXPR Zeros "8 - ${Digits}")
    string(REPEAT "0" ${Zeros} Pad)
    if(NOT Header MATCHES "^89504e470d0a1a0a0000000d49484452${Pad}${Hex}${Pad}${Hex}$")
      string(APPEND Failures "${Size}x${Size}/apps/voronoi.png is no ${Size} by ${Size} PNG: ${Header}\n")
    endif()
  endforeach()
  find_program(VALIDATE desktop-file-validate)
  if(VALIDATE)
    execute_process(COMMAND ${VALIDATE} ${Entry} RESULT_VARIABLE Status OUTPUT_VARIABLE Out ERROR_VARIABLE Err)
    # Hints are advice; warnings and errors are faults.
    string(REGEX REPLACE "[^\n]*: hint: [^\n]*\n?" "" Complaints "${Out}${Err}")
    if(NOT Status EQUAL 0 OR NOT Complaints STREQUAL "")
      string(APPEND Failures "desktop-file-validate: exit ${Status}\n${Out}${Err}\n")
    endif()
  else()
    message(NOTICE "desktop-file-validate not found: the desktop entry was not validated "
                   "(scripts/install-deps.sh installs desktop-file-utils)")
  endif()
endif()

if(NOT Failures STREQUAL "")
  message(FATAL_ERROR "${Failures}")
endif()
