# cmake -DMAPPA=dir -DNEV=name -DIDO=epoch -P Zip.cmake: dir/name.zip from dir/name/'s files,
# the same bytes whatever the umask, time zone or locale: every file at the time IDO (seconds
# since 1970, UTC) with fixed permissions, no extra fields (zip -X), the DOS times in UTC.
set(fajlok ${NEV}/tomb-proba.exe ${NEV}/README.txt ${NEV}/LICENSE.txt)
foreach(f ${fajlok})
  if(f MATCHES "\\.exe$")
    file(CHMOD ${MAPPA}/${f} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
         WORLD_READ WORLD_EXECUTE)
  else()
    file(CHMOD ${MAPPA}/${f} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  execute_process(COMMAND touch -d @${IDO} ${MAPPA}/${f} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE ${MAPPA}/${NEV}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E env TZ=UTC0 LC_ALL=C zip -X -q ${NEV}.zip ${fajlok}
                WORKING_DIRECTORY ${MAPPA} COMMAND_ERROR_IS_FATAL ANY)
