# What `cmake --install` and the Debian package hold: the program, its manual page, the README
# with its screenshots.

include(GNUInstallDirs)

# The manual page with the version filled in, gzip'd as Debian installs manual pages.
set(PARAYAGI_MANUAL_PAGE ${PROJECT_BINARY_DIR}/man/parayagi.1)
configure_file(${PROJECT_SOURCE_DIR}/docs/parayagi.1 ${PARAYAGI_MANUAL_PAGE} @ONLY)
add_custom_command(OUTPUT ${PARAYAGI_MANUAL_PAGE}.gz
  COMMAND gzip -9 -n -k -f ${PARAYAGI_MANUAL_PAGE}
  DEPENDS ${PARAYAGI_MANUAL_PAGE}
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(parayagi_manual_page ALL DEPENDS ${PARAYAGI_MANUAL_PAGE}.gz)

install(TARGETS parayagi RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PARAYAGI_MANUAL_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The licence as Debian states it, machine-readable, pointing to the system's GPL-3 text.
install(FILES ${PROJECT_SOURCE_DIR}/docs/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})
# What the README's links open, where they look for it: the screenshots, the figures of the
# Yagi methods, the schemas of the JSON a user reads and writes, the code map.
file(GLOB PARAYAGI_SCREENSHOTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.png)
install(FILES ${PARAYAGI_SCREENSHOTS} ${PROJECT_SOURCE_DIR}/docs/yagi-figures.md
  ${PROJECT_SOURCE_DIR}/docs/CODEMAP.md ${PROJECT_SOURCE_DIR}/docs/design.schema.json
  ${PROJECT_SOURCE_DIR}/docs/results.schema.json
  DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# The Debian package (cpack -G DEB, ./build.sh deb).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parayagi)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_CONTACT "parayagi developers <parayagi@example.org>"
  CACHE STRING "Maintainer of the Debian package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "antenna calculator for parabolic dishes and VHF Yagis, in the terminal")
# The long description in lines of under 80 columns, as Debian's tools show it.
set(CPACK_PACKAGE_DESCRIPTION
  "parayagi is an interactive antenna calculator for radio amateurs.
From a dish's diameter, focal length and frequency it computes the depth
profile, the gain and the beam width, shows them or prints a report, and
draws the dish. From a Yagi's centre frequency and number of elements
(3 to 15) it computes the element lengths, spacings and boom length, shows
them in a table and draws the antenna. Its German full-screen dialogue is
an 80 x 25 PC text screen in PC colours, shown in any terminal; drawings
appear as kitty, sixel or iTerm2 graphics or as braille characters.
Its commands, for scripts, add what a builder cuts metal to: a Yagi cut
list for the real element and boom diameters on every band from 50 MHz
to 2.4 GHz, DL6WU long Yagis, a design check, an optimiser, a tolerance
run and 50 ohm matches, all checked with nec2c; for dishes the aperture
efficiency from the feed, surface and blockage, a 1:1 rib template, the
fit of a measured dish and a coffee-can feed; charts in the terminal or
as PNG, SVG and PDF.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# nec2c checks a Yagi (yagi --analyse); lp prints the report when PARAYAGI_PRINTER is unset.
# nec2c for the Yagi analysis; DejaVu, the font the charts and templates name.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "nec2c, fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS cups-client)
# dpkg-shlibdeps reads the libraries the program links (terminfo, libsixel, libpng, the C++
# runtime) from the binary; without it they are named here.
find_program(PARAYAGI_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(PARAYAGI_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libc6, libgcc-s1, libstdc++6, libtinfo6, libsixel1, libpng16-16")
endif()
include(CPack)
