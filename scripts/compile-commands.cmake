# cmake -DDB=<compile_commands.json> -DFILES=<list file> -DOUT=<folder> -P compile-commands.cmake
# Writes, for each source named in FILES (one absolute path a line), a shell
# script into OUT that compiles it as the build would, but checks only (no object).
cmake_minimum_required(VERSION 3.25)
file(READ ${DB} json)
file(STRINGS ${FILES} wanted)
string(JSON count LENGTH "${json}")
math(EXPR last "${count} - 1")
set(index 0)
foreach(i RANGE ${last})
  string(JSON source GET "${json}" ${i} file)
  if(source IN_LIST wanted)
    string(JSON dir GET "${json}" ${i} directory)
    string(JSON command GET "${json}" ${i} command)
    # Neither an object nor a dependency file.
    string(REGEX REPLACE " -MD| -MT [^ ]+| -MF [^ ]+| -o [^ ]+" "" command "${command}")
    file(WRITE ${OUT}/${index}.sh "cd '${dir}' && ${command} -fsyntax-only || { echo 'does not compile on its own: ${source}' >&2; exit 1; }\n")
    math(EXPR index "${index} + 1")
  endif()
endforeach()
