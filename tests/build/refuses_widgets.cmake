# cmake -DBUILD_DIR=<build tree> -DTARGET=<probe> -P refuses_widgets.cmake
# Builds a probe that includes <QWidget> like a rule file would. Exits with an error (the expected outcome of a
# WILL_FAIL test) only when the compile failed because the widget header is out of reach.
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 AND output MATCHES "QWidget: No such file or directory")
  message(FATAL_ERROR "${TARGET}: <QWidget> is not found, as it must not be:\n${output}")
endif()
if(result EQUAL 0)
  message("${TARGET} compiled: a rule file of this library can include a widget header.")
else()
  message("${TARGET} failed for another reason than the missing widget header:\n${output}")
endif()
