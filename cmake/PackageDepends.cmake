# Run by cpack before it builds the Debian package (CPACK_PRE_BUILD_SCRIPTS): the package's
# Depends, worked out by dpkg-shlibdeps over the staged program and libraries. CPack's own
# CPACK_DEBIAN_PACKAGE_SHLIBDEPS would also give the package a postinst and a postrm calling
# ldconfig for any library below /usr/lib, though ldconfig never reads a private folder.
set(root ${CPACK_TEMPORARY_DIRECTORY})
set(usr ${root}${CPACK_PACKAGING_INSTALL_PREFIX})
file(GLOB_RECURSE binaries RELATIVE ${root} ${usr}/bin/* ${usr}/lib/*.so)
# dpkg-shlibdeps reads a package's folders: an empty control file and the DEBIAN folder.
file(WRITE ${root}/debian/control "")
file(MAKE_DIRECTORY ${root}/DEBIAN)
execute_process(COMMAND dpkg-shlibdeps --ignore-missing-info -O ${binaries}
                WORKING_DIRECTORY ${root} RESULT_VARIABLE rc
                OUTPUT_VARIABLE depends ERROR_VARIABLE why OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${root}/debian ${root}/DEBIAN)
if(NOT rc EQUAL 0 OR NOT depends MATCHES "^shlibs:Depends=(.+)")
  message(FATAL_ERROR "dpkg-shlibdeps ${binaries}: ${why}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
