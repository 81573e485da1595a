# The Debian package: `cpack -G DEB` in the build directory, or the `package`
# target. Include this after every add_subdirectory(), because it installs the
# program target, and after data/, because it reuses the desktop id.
include(GNUInstallDirs)

if(NOT DEFINED TORVELA_APP_ID)
    message(FATAL_ERROR "Include cmake/Packaging.cmake after add_subdirectory(data)")
endif()

if(TARGET torvela)
    # qt_standard_project_setup() appends $ORIGIN entries to the install RPATH
    # for programs that carry their own Qt. This one uses the system's Qt from
    # the default library path, and Debian forbids a needless RPATH.
    set_property(TARGET torvela PROPERTY INSTALL_RPATH "")
    install(TARGETS torvela RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# GNUInstallDirs would name the folder after the project, capitalised; Debian
# wants the licence at /usr/share/doc/<package>/copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/torvela
        RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME torvela)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Torvela developers")
set(CPACK_PACKAGE_CONTACT "The Torvela developers <dev@torvela.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "pendulum laboratory: watch a pendulum swing and time it")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Torvela is a small pendulum laboratory for physics students and teachers.\n"
    "A mathematical pendulum swings in a window in real time. Set the bob's\n"
    "initial speed, the rod's length and the initial angle, start and stop the\n"
    "swing, and time it by hand. The readings go into a log beside the picture.\n"
    "It speaks Slovak, English and Czech, following the desktop's language.")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The library scan finds the Qt libraries but not what Qt loads at run time:
# the platform plugins that open a window, and the fonts the program asks for.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
# Qt's own menu, dialog and button texts in the program's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)

include(CPack)

# The test builds the package from this build tree, so it covers the install
# rules of every directory as well as the package's metadata.
add_test(NAME package_deb
         COMMAND sh ${PROJECT_SOURCE_DIR}/tests/package_deb.sh
                 ${CMAKE_CPACK_COMMAND} ${PROJECT_BINARY_DIR}/CPackConfig.cmake
                 ${TORVELA_APP_ID} ${PROJECT_VERSION})
set_tests_properties(package_deb PROPERTIES LABELS package)
