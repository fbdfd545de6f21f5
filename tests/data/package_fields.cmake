# The .deb's fields as cpack will write them: its Homepage is the home page
# the game's help menu opens, and none when the build names none; it depends
# on Qt's translations, which give Qt's own dialogs the game's Russian, and on
# SDL and the sound mixer, which the game loads itself and dpkg-shlibdeps cannot see.
#   cmake -DCPACK_CONFIG=<build>/CPackConfig.cmake -DHOME_PAGE=<PELM_HOME_PAGE> -P package_fields.cmake
cmake_minimum_required(VERSION 3.25)
include(${CPACK_CONFIG})
set(failures "")
if(NOT "${CPACK_DEBIAN_PACKAGE_HOMEPAGE}" STREQUAL "${HOME_PAGE}")
  string(APPEND failures "Homepage is \"${CPACK_DEBIAN_PACKAGE_HOMEPAGE}\", the game's home page \"${HOME_PAGE}\"\n")
endif()
# The packages' names, without their versions.
string(REPLACE ", " ";" depends "${CPACK_DEBIAN_PACKAGE_DEPENDS}")
list(TRANSFORM depends REPLACE " *\\(.*\\)$" "")
foreach(package qt6-translations-l10n fonts-dejavu-core qt6-wayland libsdl2-2.0-0 libsdl2-mixer-2.0-0)
  if(NOT package IN_LIST depends)
    string(APPEND failures "Depends (${CPACK_DEBIAN_PACKAGE_DEPENDS}) lacks ${package}\n")
  endif()
endforeach()
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
