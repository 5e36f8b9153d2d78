# The one version, project(VERSION), where the program shows it: the manual page's footer (the
# page is written into the build with it), and on Windows the .exe's version resource and the
# name of the zip a Windows user downloads (make windows-release).
file(READ ${PROJECT_SOURCE_DIR}/docs/tomb-proba.1 tomb_oldal)
set(tomb_th_minta "\\.TH TOMB-PROBA 1 ([0-9-]+) tomb-proba ")
if(NOT tomb_oldal MATCHES "${tomb_th_minta}")
  message(FATAL_ERROR "docs/tomb-proba.1: no '.TH TOMB-PROBA 1 date tomb-proba …' line to put the version in")
endif()
string(REGEX REPLACE "${tomb_th_minta}" ".TH TOMB-PROBA 1 \\1 \"tomb-proba ${PROJECT_VERSION}\" "
       tomb_oldal "${tomb_oldal}")
file(WRITE ${PROJECT_BINARY_DIR}/tomb-proba.1.uj "${tomb_oldal}")
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_if_different
                ${PROJECT_BINARY_DIR}/tomb-proba.1.uj ${PROJECT_BINARY_DIR}/tomb-proba.1)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/tomb-proba.1)
set(TOMB_KEZIKONYV ${PROJECT_BINARY_DIR}/tomb-proba.1)

if(WIN32)
  enable_language(RC)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/tomb-proba.rc.in ${PROJECT_BINARY_DIR}/tomb-proba.rc @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/tomb-proba.manifest.in
                 ${PROJECT_BINARY_DIR}/tomb-proba.manifest @ONLY)
  target_sources(tomb-proba PRIVATE ${PROJECT_BINARY_DIR}/tomb-proba.rc)

  # The zip holds the .exe, the text for Windows users and the licence, with CRLF line ends and
  # one fixed time stamp, so that one commit always gives the same zip.
  set(tomb_zip_nev tomb-proba-${PROJECT_VERSION}-windows-x86_64)
  set(tomb_zip_dir ${PROJECT_BINARY_DIR}/${tomb_zip_nev})
  add_custom_target(windows-release
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${tomb_zip_dir} ${tomb_zip_dir}.zip
    COMMAND ${CMAKE_COMMAND} -E make_directory ${tomb_zip_dir}
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tomb-proba> ${tomb_zip_dir}/
    COMMAND ${CMAKE_COMMAND} -DBE=${PROJECT_SOURCE_DIR}/docs/README-Windows.txt
            -DKI=${tomb_zip_dir}/README.txt -DVERZIO=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/windows/Crlf.cmake
    COMMAND ${CMAKE_COMMAND} -DBE=${PROJECT_SOURCE_DIR}/LICENSE
            -DKI=${tomb_zip_dir}/LICENSE.txt -DVERZIO=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/cmake/windows/Crlf.cmake
    COMMAND ${CMAKE_COMMAND} -E chdir ${PROJECT_BINARY_DIR} ${CMAKE_COMMAND} -E tar cf ${tomb_zip_nev}.zip
            --format=zip "--mtime=2026-01-01 00:00:00" ${tomb_zip_nev}/tomb-proba.exe
            ${tomb_zip_nev}/README.txt ${tomb_zip_nev}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E echo "${tomb_zip_dir}.zip"
    DEPENDS tomb-proba VERBATIM)
endif()
