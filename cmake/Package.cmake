# The Debian package, built by `cpack -G DEB` (scripts/package does it all).
# It carries what cmake/Install.cmake installs; with VARNEL_DEBIAN_DOCS on it
# also carries the two files Debian wants in every package's doc folder.
option(VARNEL_DEBIAN_DOCS "Install the copyright file and changelog a Debian package carries" OFF)

if(VARNEL_DEBIAN_DOCS)
  set(copyright ${PROJECT_BINARY_DIR}/debian/copyright)
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
  file(WRITE ${copyright}
       "Varnel, a tiny colour mixer, built from its own sources with CMake.\n\n"
       "Copyright: 2026 The Varnel developers\n"
       "License: MIT, as follows.\n\n"
       "${license}")
  set(changelog ${PROJECT_BINARY_DIR}/debian/changelog.gz)
  add_custom_command(
    OUTPUT ${changelog}
    COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/data/debian/changelog > ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/debian/changelog
    VERBATIM)
  add_custom_target(varnel_debian_docs ALL DEPENDS ${changelog})
  install(FILES ${copyright} ${changelog} DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

set(CPACK_PACKAGE_NAME varnel)
set(CPACK_PACKAGE_VENDOR "The Varnel developers")
set(CPACK_PACKAGE_CONTACT "The Varnel developers <varnel@varnel.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "tiny colour mixer for red, green and blue")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Type the red, green and blue parts of a screen colour, each a whole number
from 0 to 255, and Varnel shows the mixed colour, tints each box with its own
channel and shows the six-digit hex code in large type. Input that is not
such a number is rewritten at once.")
# The libraries come from dpkg-shlibdeps; the IPA fonts are the ones the
# window's layout was measured with, so they are hard dependencies too, and
# so are the fonts that draw the languages the IPA fonts lack (Latin and
# Cyrillic, Korean, Simplified Chinese): without them those texts are empty
# boxes.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-ipafont-mincho, fonts-ipafont-gothic, fonts-dejavu-core, fonts-nanum, fonts-wqy-microhei")
# The magnifier reads the screens' native geometry through Qt's platform
# interface, which Qt keeps the same only within one version; Debian's Qt
# names that version for the programs that use it.
if(Qt6_VERSION)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", qt6-base-abi (= ${Qt6_VERSION})")
endif()
# Qt's Wayland plugin: without it a Wayland session runs the program through
# Xwayland, or not at all where there is none. Qt's own translations give the
# boxes' menus in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, qt6-translations-l10n")

include(CPack)
