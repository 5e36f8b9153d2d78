# What the POSIX console links, found the same way in this build and by the installed package:
# the terminfo library as TombProba::tinfo (by pkg-config where it knows tinfo, else by name as
# CMake's Curses module looks: tinfo, then ncursesw, ncurses) and iconv through CMake's Iconv
# package. Leaves tomb_fuggoseg_hiany empty, or naming what is missing. The build needs term.h
# too (tomb_fejlec_kell); a program linking the built libraries needs the library alone.
set(tomb_fuggoseg_hiany "")
if(NOT TARGET TombProba::tinfo)
  find_package(PkgConfig QUIET)
  if(PkgConfig_FOUND)
    pkg_check_modules(TOMB_TINFO QUIET tinfo)
  endif()
  if(TOMB_TINFO_FOUND)
    set(tomb_tinfo_konyvtar "${TOMB_TINFO_LINK_LIBRARIES}")
    set(tomb_tinfo_fejlec "${TOMB_TINFO_INCLUDE_DIRS}")
    set(tomb_tinfo_jelzok "${TOMB_TINFO_CFLAGS_OTHER}")  # ncurses' feature macros (XSI)
    set(tomb_fejlec_megvan ON)  # pkg-config's folders, the system's own left out
  else()
    find_library(TOMB_TINFO_KONYVTAR NAMES tinfo ncursesw ncurses)
    find_path(TOMB_TINFO_FEJLEC term.h)  # the plain folder first, then ncurses' own
    find_path(TOMB_TINFO_FEJLEC term.h PATH_SUFFIXES ncursesw ncurses)
    set(tomb_tinfo_konyvtar "${TOMB_TINFO_KONYVTAR}")
    set(tomb_tinfo_fejlec "${TOMB_TINFO_FEJLEC}")
    set(tomb_tinfo_jelzok "")
    set(tomb_fejlec_megvan "${TOMB_TINFO_FEJLEC}")
  endif()
  if(tomb_tinfo_konyvtar AND (tomb_fejlec_megvan OR NOT tomb_fejlec_kell))
    add_library(TombProba::tinfo INTERFACE IMPORTED)
    set_target_properties(TombProba::tinfo PROPERTIES INTERFACE_LINK_LIBRARIES "${tomb_tinfo_konyvtar}"
                          INTERFACE_COMPILE_OPTIONS "${tomb_tinfo_jelzok}")
    # The system's own folder needs no -I (and must not get one: it would come before the
    # compiler's own headers).
    list(REMOVE_ITEM tomb_tinfo_fejlec /usr/include)
    if(tomb_tinfo_fejlec)
      set_target_properties(TombProba::tinfo PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${tomb_tinfo_fejlec}")
    endif()
  else()
    if(tomb_fejlec_kell)
      list(APPEND tomb_fuggoseg_hiany "the terminfo library (libtinfo or ncurses, with term.h)")
    else()
      list(APPEND tomb_fuggoseg_hiany "the terminfo library (libtinfo or ncurses)")
    endif()
  endif()
endif()
if(NOT TARGET Iconv::Iconv)
  find_package(Iconv QUIET)
  if(NOT Iconv_FOUND)
    list(APPEND tomb_fuggoseg_hiany "iconv")
  endif()
endif()
