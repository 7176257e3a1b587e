# cmake -DSIM= -DDATA= -DSCRIPT= -DWORK= -DOUT= -DNAMES= -P screenshots.cmake
# Runs the scenario runner's SCRIPT with a fixed seed in WORK, a fresh copy of
# the data tree DATA (so a save left in the build folder's tree changes
# nothing), and moves the pictures NAMES it took into OUT.
file(REMOVE_RECURSE ${WORK})
file(COPY ${DATA}/ DESTINATION ${WORK})
# A sanitizer build's runner takes the pictures too; its leak report at exit
# is the tests' business, not the build's.
set(ENV{ASAN_OPTIONS} "$ENV{ASAN_OPTIONS}:detect_leaks=0")
execute_process(COMMAND ${SIM} --seed 1 ${SCRIPT} WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
file(MAKE_DIRECTORY ${OUT})
foreach(name ${NAMES})
  file(RENAME ${WORK}/${name} ${OUT}/${name})
endforeach()
file(REMOVE_RECURSE ${WORK})
