# The files an install puts under its prefix, and nothing else: no library,
# header, test or benchmark. WINDOW says whether the window was built.
set(Installed
  bin/voronoi-cli
  share/man/man1/voronoi-cli.1)
if(WINDOW)
  list(APPEND Installed
    bin/voronoi
    share/man/man1/voronoi.1
    share/applications/voronoi.desktop
    share/icons/hicolor/scalable/apps/voronoi.svg
    share/icons/hicolor/48x48/apps/voronoi.png
    share/icons/hicolor/256x256/apps/voronoi.png)
endif()
list(SORT Installed)
