# tintwright_install_man_page(<page>): installs a manual page (a file named like name.1) in the
# folder of its section, compressed as Debian wants it: gzip -9n, the best compression with no
# file name or time stamp inside, so that the same page always gives the same bytes.
function(tintwright_install_man_page page)
  get_filename_component(name ${page} NAME)
  string(REGEX MATCH "[1-9]$" section ${name})
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/man/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${page} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${page}
    COMMENT "Compressing the manual page ${name}")
  add_custom_target(man_${name} ALL DEPENDS ${copy}.gz)
  install(FILES ${copy}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section})
endfunction()
