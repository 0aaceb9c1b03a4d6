# The program looks for its lessons and help pages beside itself before the
# installed share folder; links in the build tree let a built program find
# the source folders, so an edited page shows without a rebuild.
foreach(pair "examples;examples" "help;Help")
  list(GET pair 0 from)
  list(GET pair 1 to)
  if(NOT EXISTS ${CMAKE_BINARY_DIR}/${to})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${from} ${CMAKE_BINARY_DIR}/${to} SYMBOLIC)
  endif()
endforeach()
