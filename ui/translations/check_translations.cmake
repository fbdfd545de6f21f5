# Fails when a text of the game has no translation in one of the .ts files:
# runs lupdate over the sources into a scratch copy of each .ts and looks for
# unfinished entries.
#   cmake -DLUPDATE=... -DTS_FILES=a.ts|b.ts -DSOURCES_LIST=... -DINCLUDE_DIR=... -DSCRATCH=... -P check_translations.cmake
string(REPLACE "|" ";" TS_FILES "${TS_FILES}")
if(NOT TS_FILES)
  message(FATAL_ERROR "no .ts files given")
endif()
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(failed "")
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  set(copy ${SCRATCH}/${name})
  file(COPY_FILE ${ts} ${copy})
  execute_process(
    COMMAND ${LUPDATE} -locations none -no-obsolete -I ${INCLUDE_DIR} @${SOURCES_LIST} -ts ${copy}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed on ${name}:\n${output}")
  endif()
  file(READ ${copy} text)
  # Each <message> whose <translation> is unfinished or empty, with its source.
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\"" open "${text}")
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation></translation>" empty "${text}")
  foreach(entry IN LISTS open empty)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" source "${entry}")
    string(APPEND failed "  ${name}: \"${source}\"\n")
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "texts without a translation (write them in the .ts, see ui/translations/CMakeLists.txt):\n${failed}")
endif()
message(STATUS "every text has its translation")
