# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts where, and the Debian package CPack builds from it.
include(GNUInstallDirs)

set(TERVALONDA_APP_ID io.github.tervalonda.Tervalonda)

install(TARGETS tervalonda RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The measurement module (--analyze): the program loads it on demand from its own folder
# in the build tree, and from <libdir>/tervalonda once installed, found relative to itself.
get_target_property(tervalonda_binary_dir tervalonda BINARY_DIR)
set_target_properties(tervalonda-measurement PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${tervalonda_binary_dir})
add_dependencies(tervalonda tervalonda-measurement)
file(RELATIVE_PATH tervalonda_module_folder ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/tervalonda)
target_compile_definitions(tervalonda PRIVATE
  TERVALONDA_MODULE_FOLDER="${tervalonda_module_folder}")
install(TARGETS tervalonda-measurement LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tervalonda)
# The export module (SVG and printing), loaded on first use: built beside the program.
add_dependencies(tervalonda tervalonda-export)
install(TARGETS tervalonda-export LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tervalonda)
# The measurement window's module, loaded when the first measurement is opened.
add_dependencies(tervalonda tervalonda-measurement-window)
install(TARGETS tervalonda-measurement-window
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tervalonda)
install(FILES ${PROJECT_SOURCE_DIR}/data/${TERVALONDA_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/data/${TERVALONDA_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/data/${TERVALONDA_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tervalonda)

set(CPACK_PACKAGE_NAME tervalonda)
set(CPACK_PACKAGE_VENDOR "Projektteam Leistungslehre")
set(CPACK_PACKAGE_CONTACT "Projektteam Leistungslehre <tervalonda@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Teaching tool: electrical power when voltage and current are not sinusoidal")
set(CPACK_PACKAGE_DESCRIPTION
    "A German-language teaching tool for electrical power with non-sinusoidal signals: \
effective values, distortion factors, waveforms, spectra and the split of S² into P, Qf and Qd².")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/tervalonda/Tervalonda")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# The shared libraries (also the modules', Qt SVG and Qt Print Support among them) come from
# dpkg-shlibdeps; the fonts and Qt's German texts are loaded at run time, so they are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n")
include(CPack)
