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

  # One time for everything of a release: SOURCE_DATE_EPOCH when set, else the last commit's,
  # else a fixed one (a tree without git). The linker takes it as the .exe's time stamp.
  if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(tomb_ido $ENV{SOURCE_DATE_EPOCH})
  else()
    execute_process(COMMAND git log -1 --format=%ct WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                    OUTPUT_VARIABLE tomb_ido OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE tomb_git)
    if(NOT tomb_git EQUAL 0 OR NOT tomb_ido MATCHES "^[0-9]+$")
      set(tomb_ido 1767225600)  # 2026-01-01 00:00:00 UTC
    endif()
  endif()
  set_target_properties(tomb-proba PROPERTIES CXX_LINKER_LAUNCHER
                        "${CMAKE_COMMAND};-E;env;SOURCE_DATE_EPOCH=${tomb_ido}")

  # The zip holds the .exe, the text for Windows users and the licence, with CRLF line ends,
  # the same bytes for one commit (cmake/windows/Zip.cmake).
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
    COMMAND ${CMAKE_COMMAND} -DMAPPA=${PROJECT_BINARY_DIR} -DNEV=${tomb_zip_nev} -DIDO=${tomb_ido}
            -P ${PROJECT_SOURCE_DIR}/cmake/windows/Zip.cmake
    COMMAND ${CMAKE_COMMAND} -E echo "${tomb_zip_dir}.zip"
    DEPENDS tomb-proba VERBATIM)
endif()
