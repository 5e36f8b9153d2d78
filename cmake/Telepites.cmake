# Installing the program: into bin/ and its manual page (with the version in its footer) into
# share/man/man1/; the libraries' part is cmake/KonyvtarTelepites.cmake (TOMB_INSTALL). The
# Debian packages come from debian/ (make package).
install(TARGETS tomb-proba RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TOMB_KEZIKONYV} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
