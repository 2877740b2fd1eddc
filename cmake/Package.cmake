# `cpack` in the package preset's build makes a Debian package of what `cmake --install` lays out. The libraries it
# needs are read off the two programs by dpkg-shlibdeps; only what SDL opens by name at run time (OpenGL and Mesa's
# drivers, which no program links) has to be named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbo)
set(CPACK_PACKAGE_VERSION ${TUMBO_VERSION})
set(CPACK_PACKAGE_CONTACT "Tumbo's Tour developers <developers@tumbostour.example>"
    CACHE STRING "The package's maintainer")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match tiles on a tour of London's landmarks with Mr Tumbo")
# Debian reads this as the package's long description, line by line, so the lines stay under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Mr Tumbo, a small and polite elephant with a bowler hat and a teacup, tours
the landmarks of London with a cheerful palace guard. Each landmark holds a run
of levels on a tile board: swap two neighbouring tiles to line up three or more
of a colour, make special tiles from bigger shapes, and clear each level's
goals before the moves or the seconds run out. Lives, gems, boosters, chests, a
daily wheel and a tea table to decorate stand around the board. It plays
offline on its own data.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${TUMBO_HOMEPAGE})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libgl1-mesa-dri")
# Links from the game open in the desktop's browser through xdg-open; without it they are only logged.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
