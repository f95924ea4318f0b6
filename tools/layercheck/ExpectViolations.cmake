# Runs the layer check on its fixture tree: it must end with exit code 1 and report the
# fixture's lowest engine folder including a higher one.
execute_process(COMMAND "${CHECK}" "${TREE}" --libraries "${TREE}/libraries.txt"
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NOT rc EQUAL 1)
  message(FATAL_ERROR "expected exit code 1, got ${rc}")
endif()
string(FIND "${out}" "engine/core/Clock.h:2: #include \"engine/ui/Canvas.h\": engine/core sits below engine/ui" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the wrong include of engine/core/Clock.h is not reported")
endif()
