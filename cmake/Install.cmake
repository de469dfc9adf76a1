# What `cmake --install` and `cpack -G DEB` put where: the game in games/, its pictures and starting progress
# (and the sounds, from their own rule) in share/games/kruszarka/, the menu entry, icons and metainfo in the desktop's usual folders,
# the manual page and the package's documents. The developers' tools (scenario runner, soak, bench, self-play)
# stay in the build folder.
set(KRUSZARKA_RELEASE_DATE 2026-12-06)
set(kruszarka_desktop ${PROJECT_SOURCE_DIR}/assets/desktop)
set(kruszarka_docdir ${CMAKE_INSTALL_DATAROOTDIR}/doc/kruszarka)

install(TARGETS kruszarka RUNTIME DESTINATION ${KRUSZARKA_INSTALL_GAMESDIR})
# A stripped install (cpack, cmake --install --strip) also drops the compiler's notes, as Debian's own strip does.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KRUSZARKA_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:kruszarka>\"
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/pictures DESTINATION ${KRUSZARKA_INSTALL_DATADIR}/assets
        FILES_MATCHING PATTERN "*.svg")
install(FILES ${PROJECT_SOURCE_DIR}/assets/starting-progress.cfg DESTINATION ${KRUSZARKA_INSTALL_DATADIR}/assets)
install(FILES ${kruszarka_desktop}/${KRUSZARKA_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${kruszarka_desktop}/${KRUSZARKA_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION ${kruszarka_docdir})

# Debian wants the manual page and the changelog compressed, without a name or time stamp that would make
# two builds differ.
find_program(KRUSZARKA_GZIP gzip REQUIRED)
configure_file(${PROJECT_SOURCE_DIR}/docs/kruszarka.6.in ${PROJECT_BINARY_DIR}/docs/kruszarka.6 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog ${PROJECT_BINARY_DIR}/docs/changelog COPYONLY)
set(kruszarka_compressed_docs)
foreach(document kruszarka.6 changelog)
  set(compressed ${PROJECT_BINARY_DIR}/docs/${document}.gz)
  add_custom_command(
    OUTPUT ${compressed}
    COMMAND ${KRUSZARKA_GZIP} -9nkf ${PROJECT_BINARY_DIR}/docs/${document}
    DEPENDS ${PROJECT_BINARY_DIR}/docs/${document}
    COMMENT "Compressing ${document}"
    VERBATIM)
  list(APPEND kruszarka_compressed_docs ${compressed})
endforeach()
add_custom_target(kruszarka_docs ALL DEPENDS ${kruszarka_compressed_docs})
install(FILES ${PROJECT_BINARY_DIR}/docs/kruszarka.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${PROJECT_BINARY_DIR}/docs/changelog.gz DESTINATION ${kruszarka_docdir})

# The menu icon is the window icon without its black backdrop, which only the game's own window wants: the
# SVG, and fixed sizes drawn from it at build time.
set(kruszarka_window_icon ${PROJECT_SOURCE_DIR}/assets/pictures/icon.svg)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${kruszarka_window_icon})
file(READ ${kruszarka_window_icon} kruszarka_window_icon_text)
string(REGEX REPLACE "<rect id=\"backdrop\"[^>]*/>\n" "" kruszarka_menu_icon_text "${kruszarka_window_icon_text}")
if(kruszarka_menu_icon_text STREQUAL kruszarka_window_icon_text)
  message(FATAL_ERROR "${kruszarka_window_icon}: no <rect id=\"backdrop\" .../> line to leave out of the menu icon")
endif()
set(kruszarka_icon_svg ${PROJECT_BINARY_DIR}/icons/${KRUSZARKA_ID}.svg)
file(CONFIGURE OUTPUT ${kruszarka_icon_svg} CONTENT "${kruszarka_menu_icon_text}" @ONLY)
set(kruszarka_icons ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${kruszarka_icon_svg} DESTINATION ${kruszarka_icons}/scalable/apps)
add_executable(kruszarka-rasterise tools/rasterise_icon.cpp)
target_link_libraries(kruszarka-rasterise PRIVATE kruszarka_sdl)
kruszarka_warnings(kruszarka-rasterise)
set(kruszarka_icon_pngs)
foreach(size 16 24 32 48 64 128 256)
  set(png ${PROJECT_BINARY_DIR}/icons/${size}x${size}/${KRUSZARKA_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/icons/${size}x${size}
    COMMAND kruszarka-rasterise ${kruszarka_icon_svg} ${size} ${png}
    DEPENDS kruszarka-rasterise ${kruszarka_icon_svg}
    COMMENT "Drawing the ${size}x${size} menu icon"
    VERBATIM)
  list(APPEND kruszarka_icon_pngs ${png})
  install(FILES ${png} DESTINATION ${kruszarka_icons}/${size}x${size}/apps)
endforeach()
add_custom_target(kruszarka_icons ALL DEPENDS ${kruszarka_icon_pngs})

if(BUILD_TESTING)
  # The installed tree, moved elsewhere and started from a foreign folder, finds all the build folder finds.
  add_test(NAME installed_tree
           COMMAND ${PROJECT_SOURCE_DIR}/tests/installed_tree_test.sh ${PROJECT_BINARY_DIR} ${KRUSZARKA_ID})
  set_tests_properties(installed_tree PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=offscreen;SDL_AUDIODRIVER=dummy")
  # A sanitized build is no package's.
  if(NOT KRUSZARKA_SANITIZE)
    add_test(NAME package COMMAND ${PROJECT_SOURCE_DIR}/tests/package_test.sh ${PROJECT_BINARY_DIR} ${KRUSZARKA_ID})
  endif()
endif()

# cpack -G DEB: a package for Debian 12 whose dependencies dpkg-shlibdeps reads off the executable.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kruszarka)
set(CPACK_PACKAGE_VENDOR "Kruszarka")
set(CPACK_PACKAGE_CONTACT "Kruszarka developers <kruszarka@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-3 battles in a short military campaign (in Polish)")
# One line of the package's description each; CPack indents them as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION [=[
A single-player desktop game that joins a match-3 board to a short campaign
of ten missions. Every stage sets one to three goals beside the board: an
enemy to shoot down, a terminal or a door to open, a bomb to disarm before
its countdown runs out.

The only way to act is the board: runs of brown bullets shoot the enemy,
wrenches work on doors, terminals and bombs, red crosses heal, and the other
icons pay for seven skills. Winning a mission unlocks the next one and lets
the hero raise one of five attributes. The game's texts are in Polish.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The fonts are data, which no library dependency reveals.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
include(CPack)
