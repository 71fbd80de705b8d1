# Removes every file named in the install manifest, under DESTDIR when it
# is set (the manifest names the files without it, as they will be on the
# target system); a file already gone is only mentioned.
if(NOT EXISTS "${MANIFEST}")
  message(FATAL_ERROR "no install manifest at ${MANIFEST}: nothing was installed from this build")
endif()
file(STRINGS "${MANIFEST}" files)
foreach(name ${files})
  set(f "$ENV{DESTDIR}${name}")
  if(EXISTS "${f}" OR IS_SYMLINK "${f}")
    message(STATUS "Removing ${f}")
    file(REMOVE "${f}")
  else()
    message(STATUS "Already gone: ${f}")
  endif()
endforeach()
