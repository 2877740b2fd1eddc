# `cpack` in the package preset's build makes three Debian packages of what `cmake --install` lays out, one of each
# component (Install.cmake): tumbo, the programs; tumbo-data, the resources, for every processor; and tumbo-webview,
# the helper that shows web pages inside the game, which alone brings WebKitGTK and which the game does without (its
# pages then open in the desktop's browser). The libraries that they need are read off the programs by
# dpkg-shlibdeps; only what SDL opens by name at run time (OpenGL and Mesa's drivers, which no program links) has to be
# named here.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tumbo)
set(CPACK_PACKAGE_VERSION ${TUMBO_VERSION})
set(CPACK_PACKAGE_CONTACT ${TUMBO_MAINTAINER})
# Debian reads these as each package's summary and long description, line by line, so the lines stay under 80
# columns. Each names its own summary on its first line; the summary of the whole is left empty, or CPack would put it
# before all three.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_COMPONENT_TUMBO_DESCRIPTION
    "match tiles on a tour of London's landmarks with Mr Tumbo
Mr Tumbo, a small and polite elephant with a bowler hat and a teacup, tours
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
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL tumbo data webview)
set(same_version "(= ${CPACK_PACKAGE_VERSION})")

set(CPACK_DEBIAN_TUMBO_PACKAGE_NAME tumbo)
set(CPACK_DEBIAN_TUMBO_PACKAGE_DEPENDS "tumbo-data ${same_version}, libgl1, libgl1-mesa-dri")
# Links from the game open in the desktop's browser through xdg-open; without it they are only logged.
set(CPACK_DEBIAN_TUMBO_PACKAGE_RECOMMENDS "tumbo-webview ${same_version}, xdg-utils")

set(CPACK_DEBIAN_DATA_PACKAGE_NAME tumbo-data)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)
set(CPACK_COMPONENT_DATA_DESCRIPTION "data for Tumbo's Tour
The pictures, sounds, music, clips, levels, texts and font of Tumbo's Tour, a
match-3 game on a tour of London's landmarks. The game is in the package
tumbo.")

set(CPACK_DEBIAN_WEBVIEW_PACKAGE_NAME tumbo-webview)
set(CPACK_DEBIAN_WEBVIEW_PACKAGE_DEPENDS "tumbo ${same_version}")
set(CPACK_COMPONENT_WEBVIEW_DESCRIPTION "web view for Tumbo's Tour
Shows the game's web pages (the player's account, the voucher shop, the rules
and help) inside the window of Tumbo's Tour, a match-3 game on a tour of
London's landmarks. Without it those pages open in the desktop's browser, and
the account page, which only the game's own view can show, cannot be opened.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
