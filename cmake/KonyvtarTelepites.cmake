# Installing the libraries (TOMB_INSTALL): the public headers alone under include/tomb-proba/,
# the libraries, the CMake package TombProba (find_package(TombProba CONFIG), targets
# TombProba::console, ::types, ::container, with the script that finds what they link), the
# pkg-config file tomb-proba.pc and the licence in share/doc/tomb-proba/.
include(CMakePackageConfigHelpers)

foreach(fejlec ${tomb_nyilvanos})
  get_filename_component(mappa ${fejlec} DIRECTORY)
  install(FILES ${PROJECT_SOURCE_DIR}/${fejlec} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tomb-proba/${mappa}
          COMPONENT fejlesztes)
endforeach()
install(TARGETS tomb_console tomb_types tomb_container EXPORT TombProbaCelok
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT fejlesztes
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT futtatas NAMELINK_COMPONENT fejlesztes
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT futtatas)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/tomb-proba
        COMPONENT fejlesztes)

set(tomb_cmake_cel ${CMAKE_INSTALL_LIBDIR}/cmake/TombProba)
install(EXPORT TombProbaCelok NAMESPACE TombProba:: FILE TombProbaTargets.cmake
        DESTINATION ${tomb_cmake_cel} COMPONENT fejlesztes)
# A shared build links its dependencies into the libraries; a static one hands them on.
get_target_property(tomb_tipus tomb_console TYPE)
if(tomb_tipus STREQUAL "STATIC_LIBRARY" AND NOT WIN32)
  set(TOMB_FUGGOSEGEK_KELL ON)
else()
  set(TOMB_FUGGOSEGEK_KELL OFF)
endif()
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/TombProbaConfig.cmake.in
                              ${PROJECT_BINARY_DIR}/TombProbaConfig.cmake INSTALL_DESTINATION ${tomb_cmake_cel})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TombProbaConfigVersion.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TombProbaConfig.cmake ${PROJECT_BINARY_DIR}/TombProbaConfigVersion.cmake
              ${PROJECT_SOURCE_DIR}/cmake/TombProbaFuggosegek.cmake
        DESTINATION ${tomb_cmake_cel} COMPONENT fejlesztes)

# The prefix as seen from the .pc file, so that the tree works wherever it is installed.
file(RELATIVE_PATH TOMB_PC_VISSZA /p/${CMAKE_INSTALL_LIBDIR}/pkgconfig /p)
# Static libraries hand on the terminfo library: pkg-config's tinfo where it has one, else the
# library found by name.
set(TOMB_PC_FUGGOSEG "")
set(TOMB_PC_KONYVTARAK "")
if(TOMB_FUGGOSEGEK_KELL AND TOMB_TINFO_FOUND)
  set(TOMB_PC_FUGGOSEG "Requires: tinfo")
elseif(TOMB_FUGGOSEGEK_KELL)
  set(TOMB_PC_KONYVTARAK " ${tomb_tinfo_konyvtar}")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/tomb-proba.pc.in ${PROJECT_BINARY_DIR}/tomb-proba.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/tomb-proba.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig
        COMPONENT fejlesztes)
