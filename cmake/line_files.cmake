# The line files are written by hand (lines/) and copied into the data tree
# after the art generator has made it: KZ_LINE_FILES lists the copies.
set(KZ_LINE_FILES ${KZ_DATA_DIR}/Data/Linka20.txt)
add_custom_command(
  OUTPUT ${KZ_LINE_FILES}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/lines/20.txt ${KZ_DATA_DIR}/Data/Linka20.txt
  DEPENDS ${CMAKE_SOURCE_DIR}/lines/20.txt ${KZ_DATA_STAMP}
  COMMENT "Copying the line files into the data tree")
