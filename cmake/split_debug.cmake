# cmake -DELF= -DOUT= -P split_debug.cmake
# The program as a package ships it: OUT/bin/<name> stripped of its symbols
# and of the compiler's .comment, with a link to its debug symbols, which go
# to OUT/debug/.build-id/xx/yyyy.debug, where gdb looks for them by build id.
find_program(OBJCOPY objcopy REQUIRED)
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -n ${ELF} OUTPUT_VARIABLE notes COMMAND_ERROR_IS_FATAL ANY)
if(NOT notes MATCHES "Build ID: ([0-9a-f][0-9a-f])([0-9a-f]+)")
  message(FATAL_ERROR "${ELF} has no build id")
endif()
set(debug ${OUT}/debug/.build-id/${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.debug)
get_filename_component(name ${ELF} NAME)
file(REMOVE_RECURSE ${OUT}/debug ${OUT}/bin)
file(MAKE_DIRECTORY ${OUT}/debug/.build-id/${CMAKE_MATCH_1} ${OUT}/bin)
execute_process(COMMAND ${OBJCOPY} --only-keep-debug --compress-debug-sections ${ELF} ${debug} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${OBJCOPY} --strip-all --remove-section=.comment --remove-section=.note
                        --add-gnu-debuglink=${debug} ${ELF} ${OUT}/bin/${name} COMMAND_ERROR_IS_FATAL ANY)
