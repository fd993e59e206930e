# report --pdf from an installed tree: installs the build tree into a fresh
# prefix and runs the installed karteno-cli from a folder that holds the
# reference files and a project file. Then the same without the installed PDF
# program, which must fail with exit status 2 and write no file.
#   cmake -DBUILD_DIR=... -DWORK=... -DCASE_DIR=... -P installedpdf.cmake

file(REMOVE_RECURSE ${WORK})
set(prefix ${WORK}/prefix)
set(run ${WORK}/run)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()
file(COPY ${CASE_DIR}/data ${CASE_DIR}/case.ktn DESTINATION ${run})

function(report_pdf name expected_status)
  execute_process(COMMAND ${prefix}/bin/karteno-cli report case.ktn --calc --pdf ${name}
                  WORKING_DIRECTORY ${run} RESULT_VARIABLE status ERROR_VARIABLE errors)
  if(NOT status EQUAL expected_status)
    message(FATAL_ERROR "report --pdf ${name}: exit status ${status}, not ${expected_status}\n${errors}")
  endif()
  set(errors "${errors}" PARENT_SCOPE)
endfunction()

report_pdf(sheet.pdf 0)
file(READ ${run}/sheet.pdf head LIMIT 5 HEX)
if(NOT head STREQUAL "255044462d") # %PDF-
  message(FATAL_ERROR "sheet.pdf is no PDF file: '${head}'")
endif()

file(GLOB pdf_programs ${prefix}/*/karteno-cli-pdf)
if(NOT pdf_programs)
  message(FATAL_ERROR "no karteno-cli-pdf under ${prefix}")
endif()
file(REMOVE ${pdf_programs})
report_pdf(none.pdf 2)
if(EXISTS ${run}/none.pdf OR NOT errors MATCHES "PDF")
  message(FATAL_ERROR "without karteno-cli-pdf: a file was written or the message says nothing of PDF: ${errors}")
endif()
