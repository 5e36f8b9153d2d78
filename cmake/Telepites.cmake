# Installing and packaging: the program into bin/, its manual page into share/man/man1/, and the
# Debian package that CPack makes of the two (make install, make package).
include(GNUInstallDirs)

install(TARGETS tomb-proba RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${CMAKE_SOURCE_DIR}/docs/tomb-proba.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tomb-proba)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "tomb-proba <dev@tomb-proba>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "interactive console test of the checked types OE_1_10, OI_1_10 and OTomb")
# The extended description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "tomb-proba works through six sections on an 80x25 terminal screen,
in Hungarian: an element bounded to 1..10, an index over 1..10, and a
checked array of elements indexed by it. After every operation it shows
the value produced and its error flag: (TRUE) when it is faulty.")
set(CPACK_DEBIAN_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Depends come from the binary itself, through dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
# A Debian package holds its manual pages compressed (gzip -9n), the staged copy only.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/KezikonyvTomorites.cmake)

include(CPack)
