# Run by CPack before it packs: compresses the staged manual pages as Debian wants them,
# gzip -9n (no name, no time stamp, so the same page always packs to the same bytes).
file(GLOB_RECURSE oldalak "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.[1-9]")
list(FILTER oldalak INCLUDE REGEX "/man/man[1-9]/[^/]+$")
foreach(oldal IN LISTS oldalak)
  execute_process(COMMAND gzip -9nf "${oldal}" RESULT_VARIABLE eredmeny)
  if(NOT eredmeny EQUAL 0)
    message(FATAL_ERROR "gzip ${oldal}: ${eredmeny}")
  endif()
endforeach()
