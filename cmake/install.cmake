# make install: the programs, their manual pages and the README, under
# CMAKE_INSTALL_PREFIX (the Makefile's PREFIX), with DESTDIR for packagers.
# A later program joins by adding its target to T88_INSTALLED_PROGRAMS and
# its page (man/NAME.1) to T88_MANUAL_PAGES.
include(GNUInstallDirs)

set(T88_INSTALLED_PROGRAMS t88 t88-data t88-script t88-pdf t88-calc)
set(T88_MANUAL_PAGES t88.1 t88-data.1 t88-script.1 t88-pdf.1 t88-calc.1)

install(TARGETS ${T88_INSTALLED_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(page ${T88_MANUAL_PAGES})
  install(FILES ${CMAKE_SOURCE_DIR}/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# make uninstall: removes what the last install wrote, as listed in
# install_manifest.txt.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${CMAKE_SOURCE_DIR}/cmake/uninstall.cmake
  COMMENT "Removing the installed files")
