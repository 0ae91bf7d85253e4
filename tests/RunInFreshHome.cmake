# Runs one test program in a home folder of its own, emptied first, as on a new
# user's account: no Documents folder, no settings, no database.
# -DHOME_DIR=<folder> -DPROGRAM=<executable> [-DARGUMENT=<one argument>]
file(REMOVE_RECURSE "${HOME_DIR}")
file(MAKE_DIRECTORY "${HOME_DIR}")
execute_process(COMMAND "${PROGRAM}" ${ARGUMENT} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} ${ARGUMENT} ended with ${result}")
endif()
