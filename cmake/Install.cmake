# What `cmake --install` puts where, as Linux desktop programs keep it, and the Debian package
# made of exactly those files (`cpack -G DEB` in the build tree).
set(DECKMOOR_APP_ID com.quorin.deckmoor)

# The command is lowercase, as commands are; the build tree keeps the program's own name. It
# links only system libraries, so it needs no run path.
install(PROGRAMS $<TARGET_FILE:Deckmoor> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME deckmoor)
# A program copied by name is not stripped with the targets (`cmake --install --strip`, the
# package): it is stripped here as they are.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/deckmoor\"
    COMMAND_ERROR_IS_FATAL ANY)
endif()")
install(TARGETS deckmoor deckmoor_sound deckmoor_chart
        LIBRARY DESTINATION ${DECKMOOR_INSTALL_PRIVATE_LIBDIR})
install(DIRECTORY ${DECKMOOR_HELP_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/deckmoor)

install(FILES packaging/${DECKMOOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${DECKMOOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
get_directory_property(icon_sizes DIRECTORY art DEFINITION DECKMOOR_ART_ICONS)
foreach(size ${icon_sizes})
  install(FILES ${CMAKE_BINARY_DIR}/art/gen/icons/${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${DECKMOOR_APP_ID}.png)
endforeach()
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/deckmoor)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME deckmoor)
set(CPACK_PACKAGE_VENDOR "Quorin")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "350 patience (solitaire) card games")
set(CPACK_PACKAGE_DESCRIPTION "A collection of 350 patience card games in 11 families, played by \
one data-driven engine, with statistics, high scores, players and favourite deals.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Deckmoor developers <developers@deckmoor.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The dependencies come from dpkg-shlibdeps, run by our own script: CPack's would add
# maintainer scripts that call ldconfig in vain (cmake/PackageDepends.cmake).
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/PackageDepends.cmake)
set(CPACK_DEBIAN_PACKAGE_LICENSE GPL-2.0-or-later)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# Only the program's own files: nothing the test or benchmark libraries might bring.
set(CPACK_DEB_COMPONENT_INSTALL OFF)
# The package carries no debug information: the build tree keeps it.
set(CPACK_STRIP_FILES TRUE)
include(CPack)
