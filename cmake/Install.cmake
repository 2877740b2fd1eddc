# What `cmake --install` lays out: the game, its web view helper, the resources it reads, and what a desktop needs
# to list and start it. The game finds its resources and helper relative to its own program, so the prefix can lie
# anywhere (see BuildInfo.cpp).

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
  install(FILES ${picture} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(tumbo_icons ALL DEPENDS ${icon_pictures})

install(TARGETS tumbo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tumbo-webview RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tumbo)

# The shipped sources first, then what the build rendered and joined from them. The text forms of sounds and clips
# stay behind: the game reads only what was made of them.
install(
  DIRECTORY ${PROJECT_SOURCE_DIR}/assets/
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tumbo
  PATTERN CMakeLists.txt EXCLUDE
  PATTERN README.md EXCLUDE
  PATTERN settings.development.json EXCLUDE
  PATTERN __pycache__ EXCLUDE
  PATTERN audio/ambience EXCLUDE
  PATTERN audio/effects EXCLUDE
  PATTERN audio/tunes EXCLUDE
  PATTERN video/rigs EXCLUDE
  PATTERN *.clip EXCLUDE
  PATTERN *.acts EXCLUDE)
install(
  DIRECTORY ${CMAKE_BINARY_DIR}/assets/audio ${CMAKE_BINARY_DIR}/assets/video ${CMAKE_BINARY_DIR}/assets/data
  DESTINATION ${CMAKE_INSTALL_DATADIR}/tumbo)

install(FILES ${PROJECT_SOURCE_DIR}/src/app/desktop/tumbo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${icon_source} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME tumbo.svg)
