# The libraries others may take: console/ (the console services), types/ (the bounded element and
# index types) and container/ (the checked array, header only), as TombProba::console,
# TombProba::types and TombProba::container both here and from an installed prefix. Their public
# headers (tomb_nyilvanos) include one another as <tomb-proba/…>, found in the build tree through
# a link named tomb-proba to the sources; nothing else of the sources is seen by a consumer.
# Static and position independent by default; BUILD_SHARED_LIBS=ON makes them shared, with a
# soname from the version, exporting only what is marked TOMB_API.
include(GNUInstallDirs)
set(tomb_beepitett ${PROJECT_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${tomb_beepitett})
if(NOT EXISTS ${tomb_beepitett}/tomb-proba)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${tomb_beepitett}/tomb-proba SYMBOLIC)
endif()
set(tomb_nyilvanos console/Konzol.hpp console/Kivitel.hpp console/Leallas.hpp types/OE_1_10_Unit.hpp types/OI_1_10_Unit.hpp
    container/OTomb.hpp)

if(NOT WIN32)
  set(tomb_fejlec_kell ON)
  include(${PROJECT_SOURCE_DIR}/cmake/TombProbaFuggosegek.cmake)
  if(tomb_fuggoseg_hiany)
    message(FATAL_ERROR "tomb-proba needs ${tomb_fuggoseg_hiany}")
  endif()
endif()

# console/: in layers that depend downwards only. One device is built: the Win32 console on
# Windows; elsewhere the POSIX terminal, with its renderer, terminfo capabilities, signals,
# character widths and the locale's character set.
file(GLOB konzol_forras CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/console/*.cpp)
if(WIN32)
  list(FILTER konzol_forras EXCLUDE REGEX
       ".*/(Terminal.*|Megjelenito|KurzorUt|Uresek|Kepessegek|Vezerlok.*|Jelek|Rajzolando|Karakterkeszlet|VedettLekerdezes|BillentyuzetKerdes|Figyeles|TerminfoFajl)\\.cpp$")
else()
  list(FILTER konzol_forras EXCLUDE REGEX ".*/Windows\\.cpp$")
endif()
file(GLOB tipus_forras CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/types/*.cpp)

# The objects, compiled once: for the libraries a consumer links and, at the top level, for the
# program and tests, which reach inside them (tomb_belso).
add_library(tomb_console_obj OBJECT ${konzol_forras})
add_library(tomb_types_obj OBJECT ${tipus_forras})
foreach(cel tomb_console_obj tomb_types_obj)
  set_target_properties(${cel} PROPERTIES POSITION_INDEPENDENT_CODE ON
                        CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${cel} PUBLIC ${PROJECT_SOURCE_DIR} ${tomb_beepitett})
  target_compile_features(${cel} PUBLIC cxx_std_20)
endforeach()
# The console is compiled with the terminfo library's own flags; what links it needs the library.
if(NOT WIN32)
  target_link_libraries(tomb_console_obj PRIVATE TombProba::tinfo Iconv::Iconv)
endif()

add_library(tomb_console $<TARGET_OBJECTS:tomb_console_obj>)
add_library(tomb_types $<TARGET_OBJECTS:tomb_types_obj>)
target_link_libraries(tomb_types PUBLIC tomb_console)
if(NOT WIN32)
  target_link_libraries(tomb_console PRIVATE TombProba::tinfo Iconv::Iconv)
endif()
get_target_property(tomb_tipus tomb_console TYPE)
if(tomb_tipus STREQUAL "SHARED_LIBRARY" AND NOT WIN32 AND NOT APPLE)
  foreach(cel tomb_console tomb_types)
    target_link_options(${cel} PRIVATE "LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/tomb-proba.map")
    set_property(TARGET ${cel} APPEND PROPERTY LINK_DEPENDS ${PROJECT_SOURCE_DIR}/cmake/tomb-proba.map)
  endforeach()
endif()
# container/: the checked array.
add_library(tomb_container INTERFACE)
target_link_libraries(tomb_container INTERFACE tomb_types)

foreach(nev console types container)
  add_library(TombProba::${nev} ALIAS tomb_${nev})
  set_target_properties(tomb_${nev} PROPERTIES EXPORT_NAME ${nev})
  target_include_directories(tomb_${nev} INTERFACE $<BUILD_INTERFACE:${tomb_beepitett}>
                             $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(tomb_${nev} INTERFACE cxx_std_20)
endforeach()
foreach(nev console types)
  set_target_properties(tomb_${nev} PROPERTIES OUTPUT_NAME tomb-proba-${nev} POSITION_INDEPENDENT_CODE ON
                        VERSION ${PROJECT_VERSION}
                        SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
endforeach()

# Installed with the libraries when asked: on at the top level, off as a subproject.
option(TOMB_INSTALL "Install the libraries, their headers and packages" ${tomb_fo})
if(TOMB_INSTALL)
  include(${PROJECT_SOURCE_DIR}/cmake/KonyvtarTelepites.cmake)
endif()

# The program, tests, benchmarks and tools: the libraries' objects with everything inside them.
if(tomb_fo)
  add_library(tomb_belso STATIC $<TARGET_OBJECTS:tomb_console_obj> $<TARGET_OBJECTS:tomb_types_obj>)
  target_include_directories(tomb_belso PUBLIC ${PROJECT_SOURCE_DIR} ${tomb_beepitett})
  target_compile_features(tomb_belso PUBLIC cxx_std_20)
  if(NOT WIN32)
    target_link_libraries(tomb_belso PUBLIC $<LINK_ONLY:TombProba::tinfo> Iconv::Iconv)
  endif()
endif()
