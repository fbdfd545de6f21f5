# The AppStream file written from the changelog and the home page: each entry
# a <release> (newest first, its date from the trailer line, each item a <li>
# with its ';' and '&' kept), the <url>s and https screenshots under the home
# page, none without one, and a changelog whose newest entry is not the
# project's version refused.
#   cmake -DSCRIPT=<data>/metainfo.cmake -DTEMPLATE=<data>/<id>.metainfo.xml.in -DSCRATCH=<dir> -P metainfo_releases.cmake
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${SCRATCH}/changelog [=[
pelm-balls (1.1) unstable; urgency=medium

  * Saved games open from the file manager; the settings moved to
    ~/.config/pelm-balls.
  * Balls & bombs.

 -- A Maintainer <a@example.org>  Tue, 5 Jan 2027 10:00:00 +0000

pelm-balls (1.0) unstable; urgency=medium

  * First release.

 -- A Maintainer <a@example.org>  Fri, 18 Dec 2026 00:00:00 +0000
]=])
set(failures "")
function(write out version home)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${TEMPLATE} -DOUTPUT=${SCRATCH}/${out} -DCHANGELOG=${SCRATCH}/changelog
            -DAPP_ID=org.example.Test -DVERSION=${version} -DHOME_PAGE=${home} -P ${SCRIPT}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
  set(status ${status} PARENT_SCOPE)
endfunction()

write(with.xml 1.1 "https://example.org/balls/")
file(READ ${SCRATCH}/with.xml text)
foreach(expected
    "<id>org.example.Test</id>"
    "<release version=\"1.1\" date=\"2027-01-05\">\n      <description>\n        <ul>\n          <li>Saved games open from the file manager; the settings moved to ~/.config/pelm-balls.</li>\n          <li>Balls &amp; bombs.</li>\n        </ul>"
    "<release version=\"1.0\" date=\"2026-12-18\">\n      <description>\n        <ul>\n          <li>First release.</li>"
    "<url type=\"homepage\">https://example.org/balls/</url>"
    "<url type=\"bugtracker\">https://example.org/balls/issues</url>"
    "<url type=\"help\">https://example.org/balls/help</url>"
    "<image>https://example.org/balls/docs/screenshot-en.png</image>"
    "<image>https://example.org/balls/docs/screenshot.png</image>")
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    string(APPEND failures "with a home page, no\n${expected}\nin\n${text}\n")
  endif()
endforeach()
string(FIND "${text}" "<release version=\"1.1\"" newer)
string(FIND "${text}" "<release version=\"1.0\"" older)
if(NOT newer LESS older)
  string(APPEND failures "the newest release is not first\n")
endif()

write(without.xml 1.1 "")
file(READ ${SCRATCH}/without.xml text)
foreach(unexpected "<url" "<screenshot" "@")
  string(FIND "${text}" "${unexpected}" at)
  if(at GREATER_EQUAL 0)
    string(APPEND failures "without a home page: ${unexpected} in\n${text}\n")
  endif()
endforeach()

# A home page without https: the <url>s, but no screenshots (software centres take https images only).
write(plain.xml 1.1 "http://example.org")
file(READ ${SCRATCH}/plain.xml text)
string(FIND "${text}" "<url type=\"bugtracker\">http://example.org/issues</url>" url)
string(FIND "${text}" "<screenshot" shot)
if(url LESS 0 OR shot GREATER_EQUAL 0)
  string(APPEND failures "with an http home page:\n${text}\n")
endif()

write(stale.xml 1.2 "")
if(status EQUAL 0)
  string(APPEND failures "a changelog whose newest entry is 1.1 was taken for version 1.2\n")
endif()

if(failures)
  message(FATAL_ERROR "${failures}")
endif()
