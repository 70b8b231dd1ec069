# What `cmake --install` puts on a system, and the Debian package that
# `cpack -G DEB` makes of it: the two programs, the window's desktop entry
# and icons, and a man page for each program. Nothing else is installed: the
# libraries are static and private to the programs, and the tests and
# benchmarks are for the build tree only.
include(GNUInstallDirs)

# Installing and packaging take the programs as built: they do not first
# build the whole tree (every test and benchmark) for the sake of two
# programs, and a check of the package, run among the tests, builds nothing.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(VORONOI_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR})

# A program with its man page, whose footer names the version it documents.
function(voronoi_install_program Program)
  install(TARGETS ${Program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  set(Page ${PROJECT_BINARY_DIR}/packaging/man/${Program}.1)
  configure_file(${VORONOI_PACKAGING_DIR}/man/${Program}.1 ${Page} @ONLY)
  install(FILES ${Page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

voronoi_install_program(voronoi-cli)
if(TARGET voronoi)
  voronoi_install_program(voronoi)
  install(FILES ${VORONOI_PACKAGING_DIR}/voronoi.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  set(Icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${VORONOI_PACKAGING_DIR}/icons/voronoi.svg DESTINATION ${Icons}/scalable/apps)
  foreach(Size 48 256)
    install(FILES ${VORONOI_PACKAGING_DIR}/icons/voronoi-${Size}.png
            DESTINATION ${Icons}/${Size}x${Size}/apps RENAME voronoi.png)
  endforeach()
endif()

set(VORONOI_MAINTAINER "Voronoi Diagram maintainers <maintainers@voronoi-diagram.invalid>"
    CACHE STRING "The Maintainer line of the Debian package")

set(CPACK_PACKAGE_NAME voronoi)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "interactive planar Voronoi diagrams and route planning on them")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# voronoi_VERSION_ARCH.deb, as Debian names its packages.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VORONOI_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# CPack puts the summary above this and indents it as a control file wants;
# an empty line parts paragraphs.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "A desktop tool in which points are placed by clicking or by typing their
coordinates; their Voronoi diagram is kept up to date one insertion at a
time. A Start and a Target point are joined into the diagram's edge graph,
and an A* search draws a route along the Voronoi edges between them, also
for a round robot that must keep its distance from every point. Point sets
are saved to and read from plain text files.

voronoi-cli builds the same diagrams and routes from point files, for
scripts, and writes them as text or as SVG pictures.")
# dpkg-shlibdeps finds the libraries the programs link (Qt 6, GMP, the C++
# runtime) with their lowest versions; the platform plugins are loaded at
# run time, so it cannot see that the window needs them to open at all.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARGET voronoi)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
endif()
include(CPack)
