# Fails the build when a file includes from a layer above its own, or when anything but the renderer and
# the desktop back ends includes a library that a phone build would replace.

set(game "gameplay|screens|monetisation|live")
set(system_libraries "<(SDL|GLES|EGL|AL/|libav|libsw)|\"platform/(render|desktop)/")

function(forbid folders pattern)
  string(REPLACE "|" ";" folders "${folders}")
  foreach(folder ${folders})
    file(GLOB_RECURSE sources ${folder}/*.h ${folder}/*.cpp)
    foreach(source ${sources})
      file(STRINGS ${source} includes REGEX "^#include (${pattern})")
      if(includes)
        message(SEND_ERROR "${source} reaches outside its layer: ${includes}")
      endif()
    endforeach()
  endforeach()
endfunction()

forbid(platform "\"(framework|${game}|scenes|app|tests|tools)/")
forbid(framework "\"(${game}|scenes|app|tests|tools)/")
forbid("${game}" "\"(scenes|app|tests|tools)/")
forbid(scenes "\"(app|tests|tools)/")
forbid("platform/core|platform/scene|platform/ui|platform/text|platform/tweening|platform/services"
       "${system_libraries}")
forbid("framework|${game}|scenes" "${system_libraries}")
