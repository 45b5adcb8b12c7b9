# The Windows version resource of a program, with the project's version.

# The version as the four numbers a version resource holds: 1.0 is 1,0,0,0.
set(version_numbers)
foreach(part MAJOR MINOR PATCH TWEAK)
  if("${PROJECT_VERSION_${part}}" STREQUAL "")
    list(APPEND version_numbers 0)
  else()
    list(APPEND version_numbers ${PROJECT_VERSION_${part}})
  endif()
endforeach()
list(JOIN version_numbers "," version_numbers)

# Gives `program` a version resource whose file description is `description`
# (Russian, as the operators read it).
function(add_version_resource program description)
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${program}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version.rc.in ${resource} @ONLY)
  target_sources(${program} PRIVATE ${resource})
endfunction()
