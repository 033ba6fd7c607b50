# Makes the Windows installer: installs the build into a staging folder,
# lists what the uninstaller is to remove, and runs makensis for 64-bit
# Windows with Unicode texts:
#   cmake -DBUILD_DIR=dir -DMAKENSIS=path -DSCRIPT=installer.nsi -DVERSION=x.y.z
#         -DOUTFILE=setup.exe -P windows_installer.cmake
set(staging ${BUILD_DIR}/installer/staging)
file(REMOVE_RECURSE ${BUILD_DIR}/installer)
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${staging}
                RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install into ${staging} failed")
endif()

# The uninstaller removes exactly the files put there, then each folder once
# it is empty, the deepest first: nothing the user added is taken.
file(GLOB_RECURSE files RELATIVE ${staging} ${staging}/*)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${staging} ${staging}/*)
list(REMOVE_ITEM folders ${files})
list(SORT folders)
list(REVERSE folders)
set(lines "")
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" file "${file}")
  string(APPEND lines "  Delete \"$INSTDIR\\${file}\"\n")
endforeach()
foreach(folder IN LISTS folders)
  string(REPLACE "/" "\\" folder "${folder}")
  string(APPEND lines "  RMDir \"$INSTDIR\\${folder}\"\n")
endforeach()
file(WRITE ${BUILD_DIR}/installer/uninstall-files.nsh "${lines}")

execute_process(
  COMMAND ${MAKENSIS} -V2 -WX "-XTarget amd64-unicode" -DVERSION=${VERSION}
    -DSTAGING=${staging} -DLISTING=${BUILD_DIR}/installer/uninstall-files.nsh
    -DOUTFILE=${OUTFILE} ${SCRIPT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "makensis could not make ${OUTFILE}")
endif()
