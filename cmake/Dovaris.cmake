# One function per kind of target: module programs and tests.

# dovaris_add_module(<name> DESCRIPTOR <file> SOURCES <src>...)
# Builds the module program into PlugIn/ of the suite folder and puts its
# descriptor file beside it.
function(dovaris_add_module name)
  cmake_parse_arguments(ARG "" "DESCRIPTOR" "SOURCES" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE dvlshared)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${DOVARIS_PLUGIN_DIR}")
  if(ARG_DESCRIPTOR)
    get_filename_component(desc_name "${ARG_DESCRIPTOR}" NAME)
    add_custom_command(
      OUTPUT "${DOVARIS_PLUGIN_DIR}/${desc_name}"
      COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DESCRIPTOR}"
              "${DOVARIS_PLUGIN_DIR}/${desc_name}"
      DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DESCRIPTOR}")
    add_custom_target(${name}_descriptor ALL DEPENDS "${DOVARIS_PLUGIN_DIR}/${desc_name}")
    add_dependencies(${name} ${name}_descriptor)
    install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/${ARG_DESCRIPTOR}" DESTINATION PlugIn)
  endif()
  install(TARGETS ${name} RUNTIME DESTINATION PlugIn)
  set_property(GLOBAL APPEND PROPERTY DOVARIS_MODULES ${name})
endfunction()

# dovaris_add_test(<name> SOURCES <src>... [LIBS <lib>...] [DEPENDS <target>...])
# One GoogleTest binary with the common test main (QApplication, German
# locale, offscreen platform); each test case becomes a CTest test.
function(dovaris_add_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;LIBS;DEPENDS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE dvltestsupport ${ARG_LIBS})
  if(ARG_DEPENDS)
    add_dependencies(${name} ${ARG_DEPENDS})
  endif()
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 120)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT ${ARG_TIMEOUT}
               ENVIRONMENT "DOVARIS_SUITE_DIR=${DOVARIS_SUITE_DIR};DOVARIS_BINARY_DIR=${CMAKE_BINARY_DIR}")
endfunction()
