# Runs the game once and checks how it ended, for the program's own ctest entries:
#   cmake -DGAME=path -DARGS="a;b" [-DEXIT_CODE=n] [-DOUTPUT=regex] [-DNOT_OUTPUT=regex]
#         [-DLINES=n] [-DCREATES=file] -P RunGame.cmake
# EXIT_CODE is the exit code wanted (0 when not given); OUTPUT must match and NOT_OUTPUT must
# not match what it printed (standard output and error together); LINES is how many lines
# it printed; CREATES a file it must write.
if(NOT DEFINED EXIT_CODE)
  set(EXIT_CODE 0)
endif()
if(DEFINED CREATES)
  file(REMOVE "${CREATES}")
endif()
execute_process(COMMAND "${GAME}" ${ARGS} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
message("${out}")
set(failed "")
if(NOT code STREQUAL "${EXIT_CODE}")
  string(APPEND failed "exit code ${code}, not ${EXIT_CODE}\n")
endif()
if(DEFINED OUTPUT AND NOT out MATCHES "${OUTPUT}")
  string(APPEND failed "the output does not match \"${OUTPUT}\"\n")
endif()
if(DEFINED NOT_OUTPUT AND out MATCHES "${NOT_OUTPUT}")
  string(APPEND failed "the output matches \"${NOT_OUTPUT}\"\n")
endif()
if(DEFINED LINES)
  string(REPLACE ";" "," plain "${out}")  # a semicolon would split a line in two
  string(REGEX MATCHALL "[^\n]+" lines "${plain}")
  list(LENGTH lines count)
  if(NOT count EQUAL LINES)
    string(APPEND failed "${count} lines printed, not ${LINES}\n")
  endif()
endif()
if(DEFINED CREATES AND NOT EXISTS "${CREATES}")
  string(APPEND failed "${CREATES} was not written\n")
endif()
if(failed)
  message(FATAL_ERROR "${failed}")
endif()
