# velsant_check_resource_ids(<target> <script.rc>)
# Before windres compiles the script of <target>, the script is preprocessed as windres would and
# rcidcheck (tools/rcids) stops the build when a resource id or a string id is defined twice,
# naming both places. The image fragments (tools/images) are found on the include path.
function(velsant_check_resource_ids target script)
  get_filename_component(script ${script} ABSOLUTE)
  set(preprocessed ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc.i)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.ids-checked)
  set(definitions $<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_C_COMPILER} -E -xc -DRC_INVOKED "$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},;-D>>"
            -I${CMAKE_SOURCE_DIR} -I${VELSANT_IMAGES_DIR} -MD -MF ${stamp}.d -MT ${stamp}
            -o ${preprocessed} ${script}
    COMMAND ${VELSANT_RCIDCHECK} ${preprocessed} ${stamp}
    DEPFILE ${stamp}.d
    DEPENDS ${script} ${VELSANT_RCIDCHECK} ${VELSANT_IMAGES_DIR}/images.stamp
    COMMENT "Resource ids of ${target}: each defined once"
    COMMAND_EXPAND_LISTS)
  add_custom_target(${target}_ids DEPENDS ${stamp})
  add_dependencies(${target} ${target}_ids)
  # windres reports neither the fragments nor the image files it reads: rebuild when the check
  # ran again (an included file changed) or the images were made anew.
  set_property(SOURCE ${script} APPEND PROPERTY OBJECT_DEPENDS ${stamp} ${VELSANT_IMAGES_DIR}/images.stamp)
endfunction()

# velsant_resource_script(<target> <script.rc>)
# Compiles one resource script, checked as above, as the object library <target>.
function(velsant_resource_script target script)
  add_library(${target} OBJECT ${script})
  target_include_directories(${target} PRIVATE ${VELSANT_IMAGES_DIR})
  velsant_check_resource_ids(${target} ${script})
endfunction()
