# Makes the Linux packages from a build tree and checks what they hold and,
# for the Debian package, what its control fields say.
#   cmake -DCPACK=path -DBUILD_DIR=dir -DOUT_DIR=dir -DVERSION=x.y.z [-DLINTIAN=path]
#         [-DWEB_PAGE=ON] -P check_packages.cmake
# WEB_PAGE: the web preset has made its page, which the packages must then hold.
file(REMOVE_RECURSE ${OUT_DIR})
execute_process(
  COMMAND ${CPACK} -G "TGZ;DEB" -B ${OUT_DIR}
  WORKING_DIRECTORY ${BUILD_DIR}
  RESULT_VARIABLE status
  OUTPUT_VARIABLE log
  ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${log}")
endif()

set(programs termplan twinserve listmeet heapmerge termplan-view)
set(doc share/doc/console-programs)
set(expected ${doc}/README.md ${doc}/LICENSE ${doc}/copyright ${doc}/changelog.gz
    ${doc}/CHANGELOG.md ${doc}/catalogue.txt)
foreach(program IN LISTS programs)
  list(APPEND expected bin/${program} share/man/man1/${program}.1.gz)
endforeach()
if(WEB_PAGE)
  list(APPEND expected share/console-programs/termplan-web.html)
endif()

# Fails unless every expected path, under `prefix`, is a line of `listing`,
# the programs executable by all.
function(expect_entries what listing prefix)
  foreach(entry IN LISTS expected)
    if(NOT listing MATCHES "[ \n]\\.?/?${prefix}${entry}\n")
      message(FATAL_ERROR "${what} holds no ${prefix}${entry}:\n${listing}")
    endif()
  endforeach()
  foreach(program IN LISTS programs)
    if(NOT listing MATCHES "\n-rwxr-xr-x [^\n]* \\.?/?${prefix}bin/${program}\n")
      message(FATAL_ERROR "${what}: ${prefix}bin/${program} is not executable by all")
    endif()
  endforeach()
endfunction()

set(tarball ${OUT_DIR}/console-programs-${VERSION}-linux-x86_64.tar.gz)
execute_process(COMMAND tar tzvf ${tarball} RESULT_VARIABLE status OUTPUT_VARIABLE listing)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "no tarball ${tarball}")
endif()
expect_entries("the tarball" "\n${listing}" "console-programs-${VERSION}-linux-x86_64/")

set(deb ${OUT_DIR}/console-programs_${VERSION}_amd64.deb)
execute_process(COMMAND dpkg-deb -c ${deb} RESULT_VARIABLE status OUTPUT_VARIABLE listing)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "no Debian package ${deb}")
endif()
expect_entries("the Debian package" "\n${listing}" "usr/")

execute_process(COMMAND dpkg-deb -I ${deb} OUTPUT_VARIABLE control)
foreach(field
    "Package: console-programs"
    "Version: ${VERSION}"
    "Architecture: amd64"
    "Section: utils"
    "Maintainer: [^\n]+"
    "Depends: [^\n]*libc6 \\(>= 2\\.[0-9]+\\)[^\n]*"
    "Depends: [^\n]*libstdc\\+\\+6 \\(>= [^\n]*"
    "Description: timetable planner and viewer[^\n]*")
  if(NOT control MATCHES "\n ${field}\n")
    message(FATAL_ERROR "the Debian package's control has no '${field}':\n${control}")
  endif()
endforeach()
# termplan-view carries CLI11 and utf8proc inside it, so that it runs where
# their -dev packages are not installed: it needs no library of theirs, and
# the package depends on none.
set(unpacked ${OUT_DIR}/unpacked)
file(REMOVE_RECURSE ${unpacked})
execute_process(COMMAND dpkg-deb -x ${deb} ${unpacked} RESULT_VARIABLE status)
execute_process(COMMAND objdump -p ${unpacked}/usr/bin/termplan-view
  RESULT_VARIABLE status OUTPUT_VARIABLE headers)
if(NOT status EQUAL 0 OR headers MATCHES "NEEDED +libutf8proc" OR control MATCHES "utf8proc")
  message(FATAL_ERROR "termplan-view in the package needs utf8proc's library:\n${headers}")
endif()
execute_process(COMMAND ${unpacked}/usr/bin/termplan-view --version
  RESULT_VARIABLE status OUTPUT_VARIABLE version)
if(NOT status EQUAL 0 OR NOT version STREQUAL "termplan-view ${VERSION}\n")
  message(FATAL_ERROR "the packaged termplan-view does not run: ${version}")
endif()
# Debian's own checker finds nothing to say: no error and no warning.
if(LINTIAN)
  execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 ${deb}
    OUTPUT_VARIABLE told ERROR_VARIABLE ignored)
  if(told MATCHES "(^|\n)[EW]: ")
    message(FATAL_ERROR "lintian finds fault with ${deb}:\n${told}")
  endif()
endif()
message(STATUS "${tarball} and ${deb} hold what they should")
