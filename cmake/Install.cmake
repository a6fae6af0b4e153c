# What `cmake --install` puts where. Every destination is relative, so the
# same rules serve /usr/local, /usr for the Debian package, any --prefix and
# a DESTDIR. The desktop entry, the metainfo and the icon share one id: that
# is how desktops and software centres tie the three to one program.
include(GNUInstallDirs)

set(VARNEL_APP_ID org.varnel.Varnel)
# Whole multiples of the 32 x 32 picture only: the one-pixel strokes must
# stay sharp, and the theme and AppStream look for these sizes.
set(VARNEL_ICON_SIZES 32 64 128 256)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

if(TARGET varnel)
  install(TARGETS varnel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

install(FILES data/${VARNEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# One address for the project, which the metainfo builds every other on: the
# homepage, the bug tracker (/issues) and the screenshots (/screenshots/,
# where the folder scripts/screenshot writes is published). The placeholder
# under varnel.invalid, as the winget manifest's, until a build names one;
# a fresh build folder (scripts/package makes one each time) takes it from
# the environment's VARNEL_PROJECT_URL.
set(project_url "https://varnel.invalid")
if(DEFINED ENV{VARNEL_PROJECT_URL})
  set(project_url "$ENV{VARNEL_PROJECT_URL}")
endif()
set(VARNEL_PROJECT_URL "${project_url}" CACHE STRING
    "The project's web address: the metainfo's homepage, bug tracker (/issues) and screenshots (/screenshots/)")
set(VARNEL_METAINFO ${PROJECT_BINARY_DIR}/metainfo/${VARNEL_APP_ID}.metainfo.xml)
add_custom_command(
  OUTPUT ${VARNEL_METAINFO}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/metainfo
  COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/metainfo.py
          --template ${PROJECT_SOURCE_DIR}/data/${VARNEL_APP_ID}.metainfo.xml.in
          --desktop ${PROJECT_SOURCE_DIR}/data/${VARNEL_APP_ID}.desktop
          --changelog ${PROJECT_SOURCE_DIR}/CHANGELOG.md
          --project-url ${VARNEL_PROJECT_URL} --version ${PROJECT_VERSION} --out ${VARNEL_METAINFO}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/metainfo.py ${PROJECT_SOURCE_DIR}/data/${VARNEL_APP_ID}.metainfo.xml.in
          ${PROJECT_SOURCE_DIR}/data/${VARNEL_APP_ID}.desktop ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  COMMENT "Writing the metainfo for ${VARNEL_PROJECT_URL}"
  VERBATIM)
install(FILES ${VARNEL_METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
set(VARNEL_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
set(icons "")
foreach(size IN LISTS VARNEL_ICON_SIZES)
  set(png ${VARNEL_ICON_DIR}/${VARNEL_APP_ID}-${size}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VARNEL_ICON_DIR}
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tools/scale-icon.py
            ${PROJECT_SOURCE_DIR}/data/varnel.xpm ${size} ${png}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/scale-icon.py ${PROJECT_SOURCE_DIR}/tools/xpm.py ${PROJECT_SOURCE_DIR}/data/varnel.xpm
    COMMENT "Scaling the icon to ${size} x ${size}"
    VERBATIM)
  list(APPEND icons ${png})
  install(FILES ${png}
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VARNEL_APP_ID}.png)
endforeach()

# Compressed with -n so that two builds of one source give the same bytes.
set(VARNEL_MAN_PAGE ${PROJECT_BINARY_DIR}/man/varnel.1.gz)
add_custom_command(
  OUTPUT ${VARNEL_MAN_PAGE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/data/varnel.1 > ${VARNEL_MAN_PAGE}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/varnel.1
  VERBATIM)
install(FILES ${VARNEL_MAN_PAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

add_custom_target(varnel_install_data ALL DEPENDS ${icons} ${VARNEL_MAN_PAGE} ${VARNEL_METAINFO})
