# Packs the browser build into SITE: the page, and beside it the program, the assets and the fonts under names that
# hold their contents' hash. So the page is asked for afresh at every load and the rest is kept for good, and a new
# build never mixes with a cached one. Each file has a gzipped twin that the server sends to browsers that take it.

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(
  COMMAND tar --create --format=ustar --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 --file=${WORK}/assets.tar .
  WORKING_DIRECTORY ${ASSETS} COMMAND_ERROR_IS_FATAL ANY)
file(COPY ${PROGRAM} DESTINATION ${WORK})
file(COPY ${PAGE}/potluck.js DESTINATION ${WORK})
file(COPY /usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
     DESTINATION ${WORK})
get_filename_component(program_name ${PROGRAM} NAME)

# name -> the hashed name, and its size before compression, for the page's download bar.
set(build "")
foreach(part ${program_name} assets.tar potluck.js Quicksand-Bold.ttf DejaVuSans-Bold.ttf)
  file(SHA256 ${WORK}/${part} hash)
  string(SUBSTRING ${hash} 0 16 hash)
  string(REGEX REPLACE "^([^.]+)\\.(.+)$" "\\1.${hash}.\\2" hashed ${part})
  file(RENAME ${WORK}/${part} ${WORK}/${hashed})
  file(SIZE ${WORK}/${hashed} size)
  string(REGEX REPLACE "[^A-Za-z]" "" key ${part})
  string(APPEND build "\"${key}\": {\"file\": \"${hashed}\", \"size\": ${size}}, ")
  string(APPEND build_id ${hash})
  if(NOT part MATCHES "\\.js$")
    string(APPEND preload "<link rel=\"preload\" href=\"${hashed}\" as=\"fetch\" crossorigin>\n")
  endif()
endforeach()
string(SHA256 build_id "${build_id}")
string(SUBSTRING ${build_id} 0 16 build_id)
string(APPEND build "\"id\": \"${build_id}\"")

file(READ ${PAGE}/index.html page_text)
string(REPLACE "@BUILD@" "{${build}}" page_text "${page_text}")
string(REGEX MATCH "potluck\\.[0-9a-f]+\\.js" script ${build})
string(REPLACE "@SCRIPT@" "${script}" page_text "${page_text}")
string(REPLACE "@PRELOAD@\n" "${preload}" page_text "${page_text}")
file(WRITE ${WORK}/index.html "${page_text}")

file(GLOB parts ${WORK}/*)
foreach(part ${parts})
  get_filename_component(name ${part} NAME)
  execute_process(COMMAND gzip -9 --no-name --keep --force ${name} WORKING_DIRECTORY ${WORK} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# The old site goes in one step, so that a server never serves half of each.
file(REMOVE_RECURSE ${SITE}.old)
if(EXISTS ${SITE})
  file(RENAME ${SITE} ${SITE}.old)
endif()
file(RENAME ${WORK} ${SITE})
file(REMOVE_RECURSE ${SITE}.old)
