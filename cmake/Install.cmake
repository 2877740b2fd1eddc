# What `cmake --install` lays out: the game, its web view helper, the resources it reads, and what a desktop needs
# to list and start it. The game finds its resources and helper relative to its own program, so the prefix can lie
# anywhere (see BuildInfo.cpp). Each file belongs to one of three components, which cpack makes into a package each
# (Package.cmake): the programs and what a desktop reads of them (tumbo), the resources, the same on every processor
# (data), and the web view helper, which alone brings the browser's toolkit (webview).

set(icon_source ${PROJECT_SOURCE_DIR}/assets/art/ui/app_icon.svg)
set(icon_sizes 16 24 32 48 64 128 256 512)
find_program(TUMBO_RSVG_CONVERT rsvg-convert REQUIRED)
set(icon_pictures)
foreach(size IN LISTS icon_sizes)
  set(picture ${CMAKE_BINARY_DIR}/icons/${size}x${size}/tumbo.png)
  add_custom_command(
    OUTPUT ${picture}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
    COMMAND ${TUMBO_RSVG_CONVERT} -w ${size} -h ${size} -o ${picture} ${icon_source}
    DEPENDS ${icon_source}
    VERBATIM)
  list(APPEND icon_pictures ${picture})
  install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps COMPONENT tumbo)
endforeach()
add_custom_target(tumbo_icons ALL DEPENDS ${icon_pictures})

install(TARGETS tumbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tumbo)
install(TARGETS tumbo-webview RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tumbo COMPONENT webview)
# The helper loads its frame watcher from the folder beside it, wherever the prefix lies.
install(TARGETS tumbo-frame-watch LIBRARY DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tumbo/webview-extension
        COMPONENT webview)

# The shipped sources first, then what the build rendered and joined from them. The text forms of sounds and clips
# stay behind: the game reads only what was made of them. So do the drawings that the levels are made from, which
# only the authors' tool reads.
install(
  DIRECTORY ${PROJECT_SOURCE_DIR}/assets/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tumbo
  COMPONENT data
  PATTERN CMakeLists.txt EXCLUDE
  PATTERN README.md EXCLUDE
  PATTERN settings.development.json EXCLUDE
  PATTERN __pycache__ EXCLUDE
  PATTERN audio/ambience EXCLUDE
  PATTERN audio/effects EXCLUDE
  PATTERN audio/tunes EXCLUDE
  PATTERN video/rigs EXCLUDE
  PATTERN levels/design EXCLUDE
  PATTERN *.clip EXCLUDE
  PATTERN *.acts EXCLUDE)
install(
  DIRECTORY ${CMAKE_BINARY_DIR}/assets/audio ${CMAKE_BINARY_DIR}/assets/video ${CMAKE_BINARY_DIR}/assets/data
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tumbo
  COMPONENT data)

install(FILES ${PROJECT_SOURCE_DIR}/src/app/desktop/tumbo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        COMPONENT tumbo)
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tumbo.svg
        COMPONENT tumbo)

# The manual page, made from the program's own --help so that the two cannot disagree. The defaults that --help
# prints are the player's folders, so the page is made with a home of "~" rather than the builder's.
find_program(TUMBO_HELP2MAN help2man REQUIRED)
set(manual_dir ${CMAKE_BINARY_DIR}/manual)
set(SHIPPED_SETTINGS ${CMAKE_INSTALL_FULL_DATADIR}/tumbo/settings.json)
configure_file(${PROJECT_SOURCE_DIR}/src/app/desktop/tumbo.h2m ${manual_dir}/tumbo.h2m @ONLY)
add_custom_command(
  OUTPUT ${manual_dir}/tumbo.6.gz
  COMMAND ${CMAKE_COMMAND} -E env --unset=XDG_DATA_HOME --unset=XDG_CACHE_HOME --unset=XDG_CONFIG_HOME HOME=~
          ${TUMBO_HELP2MAN} --no-info --section=6 "--source=Tumbo's Tour" --include=${manual_dir}/tumbo.h2m
          --output=${manual_dir}/tumbo.6 $<TARGET_FILE:tumbo>
  COMMAND gzip -9nf ${manual_dir}/tumbo.6
  DEPENDS tumbo ${manual_dir}/tumbo.h2m
  VERBATIM)
add_custom_target(tumbo_manual ALL DEPENDS ${manual_dir}/tumbo.6.gz)
install(FILES ${manual_dir}/tumbo.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT tumbo)

# What a software centre lists. The address is the publisher's to set; the invented one stands in until then, as the
# social pages' addresses do in the settings.
set(TUMBO_HOMEPAGE "https://tumbostour.example" CACHE STRING "The game's home page, where its screenshots lie")
set(TUMBO_APP_ID "example.tumbostour.tumbo" CACHE STRING "The reverse-domain name that software centres know it by")
set(metainfo ${CMAKE_BINARY_DIR}/metainfo/${TUMBO_APP_ID}.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/src/app/desktop/tumbo.metainfo.xml.in ${metainfo} @ONLY)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT tumbo)

# Each package carries the copyright file and the changelog, which is written from the releases that the metainfo
# lists.
set(TUMBO_MAINTAINER "Tumbo's Tour developers <developers@tumbostour.example>" CACHE STRING "The packages' maintainer")
set(changelog ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(
  OUTPUT ${changelog}
  COMMAND ${TUMBO_PYTHON} -B ${PROJECT_SOURCE_DIR}/scripts/debian-changelog ${metainfo} tumbo ${TUMBO_MAINTAINER}
          ${changelog}
  DEPENDS ${metainfo} ${PROJECT_SOURCE_DIR}/scripts/debian-changelog
  VERBATIM)
add_custom_target(tumbo_changelog ALL DEPENDS ${changelog})
foreach(component tumbo data webview)
  set(package tumbo-${component})
  if(component STREQUAL "tumbo")
    set(package tumbo)
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/src/app/desktop/copyright ${changelog}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package} COMPONENT ${component})
endforeach()
# What lintian is told to pass over in each package, and why.
install(FILES ${PROJECT_SOURCE_DIR}/src/app/desktop/lintian/tumbo-data
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
        COMPONENT data)
install(FILES ${PROJECT_SOURCE_DIR}/src/app/desktop/lintian/tumbo-webview
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides COMPONENT webview)
