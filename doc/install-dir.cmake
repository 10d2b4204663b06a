# Enters each installed manual into share/info/dir with the dirkeeper just
# installed beside it; dirkeeper creates dir when it is missing and replaces
# an entry it already holds, so a second install leaves dir as it was.
set(infodir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/info")
set(dirkeeper "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/bin/dirkeeper")
foreach(manual info viewerdoc scrivel)
  message(STATUS "Entering ${manual} into ${infodir}/dir")
  execute_process(COMMAND "${dirkeeper}" "--info-dir=${infodir}" "${infodir}/${manual}.info"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dirkeeper could not enter ${manual} into ${infodir}/dir")
  endif()
endforeach()
