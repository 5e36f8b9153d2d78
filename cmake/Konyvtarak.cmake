# The libraries others may take: console/ (the console services), types/ (the bounded element and
# index types) and container/ (the checked array, header only), as TombProba::console,
# TombProba::types and TombProba::container both here and from an installed prefix. Their
# headers include one another as "console/…"; a consumer writes <tomb-proba/types/…>, found in
# the build tree through a link named tomb-proba to the sources.
set(tomb_beepitett ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${tomb_beepitett})
if(NOT EXISTS ${tomb_beepitett}/tomb-proba)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${tomb_beepitett}/tomb-proba SYMBOLIC)
endif()

# console/: in layers that depend downwards only. One device is built: the Win32 console on
# Windows; elsewhere the POSIX terminal, with its renderer, terminfo capabilities, signals,
# character widths and the locale's character set.
file(GLOB konzol_forras CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/console/*.cpp)
if(WIN32)
  list(FILTER konzol_forras EXCLUDE REGEX
       ".*/(Terminal.*|Megjelenito|Kepessegek|Vezerlok.*|Jelek|Rajzolando|Karakterkeszlet|VedettLekerdezes|BillentyuzetKerdes|Figyeles)\\.cpp$")
else()
  list(FILTER konzol_forras EXCLUDE REGEX ".*/Windows\\.cpp$")
endif()
add_library(tomb_console STATIC ${konzol_forras})
target_include_directories(tomb_console PUBLIC
  $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}> $<BUILD_INTERFACE:${tomb_beepitett}>
  $<INSTALL_INTERFACE:include> $<INSTALL_INTERFACE:include/tomb-proba>)
target_compile_features(tomb_console PUBLIC cxx_std_20)
if(NOT WIN32)
  # What the terminal in use can do comes from its terminfo entry (ncurses' libtinfo).
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(TINFO REQUIRED IMPORTED_TARGET tinfo)
  target_link_libraries(tomb_console PRIVATE PkgConfig::TINFO)
endif()

# types/: the bounded element and index types.
file(GLOB tipus_forras CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/types/*.cpp)
add_library(tomb_types STATIC ${tipus_forras})
target_link_libraries(tomb_types PUBLIC tomb_console)

# container/: the checked array.
add_library(tomb_container INTERFACE)
target_link_libraries(tomb_container INTERFACE tomb_types)

foreach(nev console types container)
  add_library(TombProba::${nev} ALIAS tomb_${nev})
  set_target_properties(tomb_${nev} PROPERTIES EXPORT_NAME ${nev})
endforeach()
set_target_properties(tomb_console PROPERTIES OUTPUT_NAME tomb-proba-console)
set_target_properties(tomb_types PROPERTIES OUTPUT_NAME tomb-proba-types)
