# Each library shows its users only its own headers. tintwright_expose_headers(target) gives the
# target one include directory, a staging folder in the build tree that holds, under the
# library's folder name (markup/, editor/core/, ...), a forwarding header for every header among
# the target's sources. A source that includes a header of a library it does not link therefore
# fails to compile, and the include style stays "markup/File.h". Forwarding headers rather than
# a link to the source folder: they work on every host and generator, and a folder link that
# cannot be made would be copied empty.
function(tintwright_expose_headers target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(stage ${PROJECT_BINARY_DIR}/include/${target})
  set(manifest ${stage}/headers.txt)

  get_target_property(sources ${target} SOURCES)
  set(headers)
  foreach(source IN LISTS sources)
    if(source MATCHES "\\.h$")
      list(APPEND headers ${folder}/${source})
      # file(CONFIGURE) rewrites only on change, so a new configure rebuilds nothing.
      file(CONFIGURE OUTPUT ${stage}/${folder}/${source}
        CONTENT "#include \"${CMAKE_CURRENT_SOURCE_DIR}/${source}\"\n" @ONLY)
    endif()
  endforeach()

  # A header taken off the list must stop being includable.
  if(EXISTS ${manifest})
    file(STRINGS ${manifest} previous)
    foreach(header IN LISTS previous)
      if(NOT header IN_LIST headers)
        file(REMOVE ${stage}/${header})
      endif()
    endforeach()
  endif()
  list(JOIN headers "\n" manifest_text)
  file(CONFIGURE OUTPUT ${manifest} CONTENT "${manifest_text}\n" @ONLY)

  target_include_directories(${target} PUBLIC ${stage})
endfunction()
