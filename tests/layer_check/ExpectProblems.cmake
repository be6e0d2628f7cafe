# Runs the layer check on a manifest and requires it to fail with exactly the
# expected report.
execute_process(COMMAND "${CHECK}" "${MANIFEST}" OUTPUT_VARIABLE report RESULT_VARIABLE result)
file(READ "${EXPECTED}" expected)
if(result EQUAL 0)
    message(FATAL_ERROR "the layer check passed a tree that breaks its rules:\n${report}")
endif()
if(NOT report STREQUAL expected)
    message(FATAL_ERROR "the layer check reported:\n${report}\ninstead of:\n${expected}")
endif()
