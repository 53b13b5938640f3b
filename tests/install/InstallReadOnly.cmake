# cmake -DBUILD_DIR=... -DPREFIX=... -DAPPDIR=... -P InstallReadOnly.cmake
# A fresh install of the build under PREFIX, with the program folder made
# read-only the way a package installed by root is for learners.
if(EXISTS ${PREFIX})
  execute_process(COMMAND chmod -R u+w ${PREFIX})
  file(REMOVE_RECURSE ${PREFIX})
endif()
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()
execute_process(COMMAND chmod -R a-w ${APPDIR} RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cannot make ${APPDIR} read-only")
endif()
