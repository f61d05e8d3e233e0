# cmake -DBUILD_DIR=<build tree> -DPROBES=<probe;...> -DHEADERS=<header;...> -P refuses_widgets.cmake
# Builds each probe, a file that includes one spelling of a widget header (HEADERS, in the same order) like a rule
# file would. Passes only when every probe fails to compile because the widget is out of reach: the header is not
# found, or the library's fence stopped it.
set(wrong)
foreach(probe header IN ZIP_LISTS PROBES HEADERS)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(FIND "${output}" "${header}: No such file or directory" missing)
  if(result EQUAL 0)
    string(APPEND wrong "<${header}> compiled: a rule file of this library can include a widget header.\n")
  elseif(output MATCHES "widget header in a rule library" OR NOT missing EQUAL -1)
    message("<${header}> refused")
  else()
    string(APPEND wrong "<${header}> failed for another reason than the widget being out of reach:\n${output}\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
