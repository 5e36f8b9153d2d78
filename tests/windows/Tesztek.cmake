# The Windows build's tests: every unit test file that needs no terminal, each an .exe that ctest
# runs through TOMB_WINE (tests/windows/wine.sh). GoogleTest is built here from Debian's source
# (the googletest package, which libgtest-dev brings).
set(TOMB_GTEST_FORRAS /usr/src/googletest CACHE PATH "GoogleTest's source, built for the target")
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${TOMB_GTEST_FORRAS} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine.sh)

# The test support as on POSIX, less libvterm. The scripted device renders its frames with the
# terminal's renderer, which is pure (model in, bytes out): it comes along, though the .exe has
# no use for it.
file(GLOB tamogatas_forras CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
add_library(teszt_tamogatas STATIC ${tamogatas_forras} ${PROJECT_SOURCE_DIR}/console/Megjelenito.cpp
            ${PROJECT_SOURCE_DIR}/console/KurzorUt.cpp ${PROJECT_SOURCE_DIR}/console/Uresek.cpp
            ${PROJECT_SOURCE_DIR}/console/Vezerlok.cpp ${PROJECT_SOURCE_DIR}/console/VezerlokSajat.cpp)
target_link_libraries(teszt_tamogatas PUBLIC tomb_driver gtest)
target_include_directories(teszt_tamogatas PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})

# The terminal device, its capabilities, signals, character set and widths are not in a Windows
# build.
file(GLOB teszt_fajlok CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
list(FILTER teszt_fajlok EXCLUDE REGEX ".*/(Kepessegek|Terminal|TerminfoFajl|Jelek|Karakterkeszlet|Rajzolando)[^/]*_test\\.cpp$")
foreach(fajl ${teszt_fajlok})
  get_filename_component(nev ${fajl} NAME_WE)
  add_executable(${nev} ${fajl})
  target_link_libraries(${nev} PRIVATE teszt_tamogatas gtest_main)
  add_test(NAME ${nev} COMMAND ${nev})
  set_tests_properties(${nev} PROPERTIES TIMEOUT 120)
endforeach()

# The .exe in a terminal under wine, through the same end-to-end scripts and expected screens as
# on POSIX: the walkthrough and the failed writes; and the keys with no character, and the
# end-of-input message on a legacy code page. Wine's console
# host decodes the terminal's escape sequences and sizes itself, and a Ctrl-C also reaches the
# host, which may close the console first: the tests of those stay POSIX's.
set(TOMB_WINEPREFIX ${PROJECT_BINARY_DIR}/wineprefix)
set(vegponti
    ${CMAKE_CURRENT_SOURCE_DIR}/e2e/walkthrough_test.sh
    ${CMAKE_CURRENT_SOURCE_DIR}/e2e/write_failure_test.sh
    ${CMAKE_CURRENT_LIST_DIR}/keys_test.sh
    ${CMAKE_CURRENT_LIST_DIR}/message_test.sh)
foreach(fajl ${vegponti})
  get_filename_component(nev ${fajl} NAME_WE)
  add_test(NAME wine_${nev} COMMAND bash ${fajl} ${CMAKE_CURRENT_LIST_DIR}/tomb-proba.sh)
  set_tests_properties(wine_${nev} PROPERTIES TIMEOUT 300 ENVIRONMENT
                       "TOMB_EXE=$<TARGET_FILE:tomb-proba>;HOST_CLEARS=1")
endforeach()
# The zip a Windows user downloads (make windows-release): its files and the .exe's resources.
add_test(NAME windows_release
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/delivery/windows_release_test.sh ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
set_tests_properties(windows_release PROPERTIES TIMEOUT 300)

# Every test, the unit tests too, runs in the build's own prefix.
get_property(tesztek DIRECTORY PROPERTY TESTS)
set_property(TEST ${tesztek} APPEND PROPERTY ENVIRONMENT "WINEPREFIX=${TOMB_WINEPREFIX}")
