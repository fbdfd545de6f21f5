# Writes the AppStream file from its template at build time:
#   cmake -DTEMPLATE=... -DOUTPUT=... -DCHANGELOG=... -DAPP_ID=... -DVERSION=...
#         [-DHOME_PAGE=https://...] -P metainfo.cmake
# <releases> come from the Debian changelog, newest first, one <li> for each
# "  * " item; the newest must be VERSION. With a home page the <url>s are
# it, <home>/issues (bugtracker) and <home>/help (help), and with an https
# one the two screenshots are <home>/docs/screenshot-en.png (English) and
# <home>/docs/screenshot.png (Russian): docs/ of the tree, published there.
foreach(var TEMPLATE OUTPUT CHANGELOG APP_ID VERSION)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "metainfo.cmake: ${var} is not set")
  endif()
endforeach()

function(xml_escape out text)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
file(READ "${CHANGELOG}" changelog)
# The lines as a CMake list: the changelog's own ';' are kept aside until
# the text is written.
string(REPLACE ";" "__semicolon__" changelog "${changelog}")
string(REPLACE "\n" ";" lines "${changelog}")

set(releases "")
set(newest "")
set(entry_version "")
set(items "")
set(item "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[a-z0-9.+-]+ \\(([^)]+)\\)")
    set(entry_version "${CMAKE_MATCH_1}")
    if(newest STREQUAL "")
      set(newest "${entry_version}")
    endif()
    set(items "")
    set(item "")
  elseif(line MATCHES "^  \\* (.*)$")
    if(NOT item STREQUAL "")
      list(APPEND items "${item}")
    endif()
    set(item "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^    +(.*)$" AND NOT item STREQUAL "")
    string(APPEND item " ${CMAKE_MATCH_1}")
  elseif(line MATCHES "^ -- .*>  [A-Za-z]+, ([0-9]+) ([A-Za-z]+) ([0-9]+) ")
    set(day "${CMAKE_MATCH_1}")
    set(year "${CMAKE_MATCH_3}")
    list(FIND months "${CMAKE_MATCH_2}" month)
    if(month LESS 0 OR entry_version STREQUAL "")
      message(FATAL_ERROR "metainfo.cmake: cannot read the changelog line '${line}'")
    endif()
    math(EXPR month "${month} + 1")
    if(month LESS 10)
      set(month "0${month}")
    endif()
    if(day LESS 10)
      set(day "0${day}")
    endif()
    if(NOT item STREQUAL "")
      list(APPEND items "${item}")
    endif()
    string(APPEND releases "    <release version=\"${entry_version}\" date=\"${year}-${month}-${day}\">\n"
           "      <description>\n        <ul>\n")
    foreach(text IN LISTS items)
      xml_escape(text "${text}")
      string(REPLACE "__semicolon__" ";" text "${text}")
      string(APPEND releases "          <li>${text}</li>\n")
    endforeach()
    string(APPEND releases "        </ul>\n      </description>\n    </release>\n")
    set(entry_version "")
    set(items "")
    set(item "")
  endif()
endforeach()
if(NOT newest STREQUAL VERSION)
  message(FATAL_ERROR "metainfo.cmake: the changelog's newest entry is '${newest}', the project's version ${VERSION}")
endif()
string(REGEX REPLACE "\n$" "" PELM_RELEASES "${releases}")

set(PELM_URLS "")
set(PELM_SCREENSHOTS "")
if(HOME_PAGE)
  string(REGEX REPLACE "/+$" "" base "${HOME_PAGE}")
  xml_escape(home "${HOME_PAGE}")
  xml_escape(base "${base}")
  string(CONCAT PELM_URLS
    "  <url type=\"homepage\">${home}</url>\n"
    "  <url type=\"bugtracker\">${base}/issues</url>\n"
    "  <url type=\"help\">${base}/help</url>\n")
  if(HOME_PAGE MATCHES "^https://")
    string(CONCAT PELM_SCREENSHOTS
      "  <screenshots>\n"
      "    <screenshot type=\"default\">\n"
      "      <caption>A game under way, in English</caption>\n"
      "      <image>${base}/docs/screenshot-en.png</image>\n"
      "    </screenshot>\n"
      "    <screenshot>\n"
      "      <caption>The same game in Russian, the game's first language</caption>\n"
      "      <image>${base}/docs/screenshot.png</image>\n"
      "    </screenshot>\n"
      "  </screenshots>\n")
  endif()
endif()
set(PELM_APP_ID "${APP_ID}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
