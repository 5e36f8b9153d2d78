# Installing: the program into bin/ and its manual page (with the version in its footer) into
# share/man/man1/; for library users the headers under include/tomb-proba/, the static libraries,
# the CMake package TombProba (find_package(TombProba CONFIG), targets TombProba::console,
# ::types, ::container) and the pkg-config file tomb-proba.pc. The Debian packages come from
# debian/ (make package).
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS tomb-proba RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TOMB_KEZIKONYV} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(tomb_fejlecek ${CMAKE_INSTALL_INCLUDEDIR}/tomb-proba)
foreach(mappa console types container)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/${mappa}/ DESTINATION ${tomb_fejlecek}/${mappa}
          COMPONENT fejlesztes FILES_MATCHING PATTERN "*.hpp")
endforeach()
install(TARGETS tomb_console tomb_types tomb_container EXPORT TombProbaCelok
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT fejlesztes
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

set(tomb_cmake_cel ${CMAKE_INSTALL_LIBDIR}/cmake/TombProba)
install(EXPORT TombProbaCelok NAMESPACE TombProba:: FILE TombProbaTargets.cmake
        DESTINATION ${tomb_cmake_cel} COMPONENT fejlesztes)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TombProbaConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/TombProbaConfig.cmake INSTALL_DESTINATION ${tomb_cmake_cel})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TombProbaConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TombProbaConfig.cmake ${PROJECT_BINARY_DIR}/TombProbaConfigVersion.cmake
        DESTINATION ${tomb_cmake_cel} COMPONENT fejlesztes)

# The prefix as seen from the .pc file, so that the tree works wherever it is installed.
file(RELATIVE_PATH TOMB_PC_VISSZA /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
configure_file(${PROJECT_SOURCE_DIR}/cmake/tomb-proba.pc.in ${PROJECT_BINARY_DIR}/tomb-proba.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tomb-proba.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT fejlesztes)
