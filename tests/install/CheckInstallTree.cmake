# Installs the build into a fresh DESTDIR under a prefix of its own and checks
# the tree: exactly the expected files, all below the prefix (an absolute
# destination would escape it), and the desktop entry, metainfo, icon and
# program agreeing on their names.
#   cmake -DBUILD_DIR= -DWORK_DIR= -DAPP_ID= -DVERSION= -DWITH_PROGRAM=0|1
#         -DWITH_DEBIAN_DOCS=ON|OFF -P CheckInstallTree.cmake

set(prefix /opt/varnel-test)
set(destdir ${WORK_DIR}/root)
set(root ${destdir}${prefix})
file(REMOVE_RECURSE ${WORK_DIR})

execute_process(COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${destdir}
                        ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                OUTPUT_QUIET RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
    share/applications/${APP_ID}.desktop
    share/metainfo/${APP_ID}.metainfo.xml
    share/man/man1/varnel.1.gz)
foreach(size 32 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
if(WITH_PROGRAM)
  list(APPEND expected bin/varnel)
endif()
if(WITH_DEBIAN_DOCS)
  list(APPEND expected share/doc/varnel/copyright share/doc/varnel/changelog.gz)
endif()

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${destdir} ${destdir}/*)
set(outside ${installed})
# Paths relative to DESTDIR have no leading slash.
list(FILTER outside EXCLUDE REGEX "^opt/varnel-test/")
list(FILTER installed INCLUDE REGEX "^opt/varnel-test/")
list(TRANSFORM installed REPLACE "^opt/varnel-test/" "")
set(missing ${expected})
if(installed)
  list(REMOVE_ITEM missing ${installed})
endif()
set(unexpected ${installed})
list(REMOVE_ITEM unexpected ${expected})
set(faults "")
foreach(kind outside missing unexpected)
  if(${kind})
    string(APPEND faults "\n  ${kind}: ${${kind}}")
  endif()
endforeach()

if(WITH_PROGRAM)
  execute_process(COMMAND test -x ${root}/bin/varnel RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(APPEND faults "\n  bin/varnel is not executable")
  endif()
endif()

if(faults)
  message(FATAL_ERROR "The installed tree under ${root} is wrong:${faults}")
endif()

# Desktops find the icon and the program by these names, and the action
# Pick a Colour by its group; software centres the desktop entry by the
# launchable, and the release is the one we build.
file(READ ${root}/share/applications/${APP_ID}.desktop entry)
file(READ ${root}/share/metainfo/${APP_ID}.metainfo.xml metainfo)
foreach(pair "entry;\nExec=varnel\n" "entry;\nIcon=${APP_ID}\n" "entry;\nActions=pick\;\n"
        "entry;\n[Desktop Action pick]\n" "metainfo;<id>${APP_ID}</id>"
        "metainfo;<launchable type=\"desktop-id\">${APP_ID}.desktop</launchable>"
        "metainfo;<binary>varnel</binary>" "metainfo;<release version=\"${VERSION}\"")
  list(GET pair 0 file)
  list(GET pair 1 line)
  string(FIND "${${file}}" "${line}" at)
  if(at EQUAL -1)
    string(STRIP "${line}" line)
    string(APPEND faults "\n  the ${file} lacks ${line}")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "The installed tree under ${root} is wrong:${faults}")
endif()

# The metainfo seen with what surrounds it: its desktop entry must be there.
find_program(appstreamcli appstreamcli REQUIRED)
execute_process(COMMAND ${appstreamcli} validate-tree --no-net --strict ${root} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "appstreamcli validate-tree failed on ${root}")
endif()
message(STATUS "Installed tree under ${root} is complete")
