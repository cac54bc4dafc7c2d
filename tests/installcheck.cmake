cmake_minimum_required(VERSION 3.25)

# Installs the build BUILD_DIR into the empty folder PREFIX, as `cmake --install` would for a user,
# and checks that everything an installed radioprog needs is there, that the programs start from
# there and name this version, and that nothing points back into the build.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DVERSION=... -P installcheck.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}):\n${output}")
endif()

set(id io.github.radioprog.radioprog)
set(expected
    bin/radioprog
    bin/radioprog-cli
    bin/radioprog-sim
    share/applications/${id}.desktop
    share/metainfo/${id}.metainfo.xml
    share/icons/hicolor/scalable/apps/${id}.svg
    share/man/man1/radioprog.1.gz
    share/man/man1/radioprog-cli.1.gz
    share/man/man1/radioprog-sim.1.gz
    share/doc/radioprog/copyright
    share/doc/radioprog/changelog.gz
    share/doc/radioprog/README.md)
foreach(size IN ITEMS 16 24 32 48 64 128 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${id}.png)
endforeach()

set(problems)
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}" OR IS_DIRECTORY "${PREFIX}/${file}")
    list(APPEND problems "missing: ${file}")
  endif()
endforeach()

# Every installed file is one of those: nothing of the tests, benchmarks or tools slips in.
file(GLOB_RECURSE installed RELATIVE "${PREFIX}" "${PREFIX}/*")
foreach(file IN LISTS installed)
  if(NOT file IN_LIST expected)
    list(APPEND problems "unexpected: ${file}")
  endif()
endforeach()

# A menu entry that starts a program of this install, and an icon by the same name.
file(READ "${PREFIX}/share/applications/${id}.desktop" desktop)
foreach(line IN ITEMS "Exec=radioprog" "Icon=${id}" "Type=Application" "Categories=[^\n]*HamRadio;[^\n]*")
  if(NOT desktop MATCHES "\n${line}\n")
    list(APPEND problems "${id}.desktop lacks ${line}")
  endif()
endforeach()
file(READ "${PREFIX}/share/metainfo/${id}.metainfo.xml" metainfo)
foreach(part IN ITEMS "<id>${id}</id>" "<launchable type=\"desktop-id\">${id}.desktop</launchable>"
                      "<release version=\"${VERSION}\"" "<screenshot type=\"default\">")
  string(FIND "${metainfo}" "${part}" at)
  if(at EQUAL -1)
    list(APPEND problems "metainfo lacks ${part}")
  endif()
endforeach()

# The installed programs answer --version without a display or a terminal.
foreach(program IN ITEMS radioprog radioprog-cli radioprog-sim)
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY
                          --unset=QT_QPA_PLATFORM "${PREFIX}/bin/${program}" --version
                  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors TIMEOUT 60)
  if(NOT status EQUAL 0 OR NOT output STREQUAL "${program} ${VERSION}\n")
    list(APPEND problems "${program} --version gave '${output}' (status ${status}) ${errors}")
  endif()
endforeach()

find_program(READELF readelf)
if(READELF)
  foreach(program IN ITEMS radioprog radioprog-cli radioprog-sim)
    execute_process(COMMAND "${READELF}" -d "${PREFIX}/bin/${program}" OUTPUT_VARIABLE dynamic)
    if(dynamic MATCHES "R(UN)?PATH")
      list(APPEND problems "${program} keeps an RPATH")
    endif()
  endforeach()
endif()

if(problems)
  list(JOIN problems "\n  " text)
  message(FATAL_ERROR "The install into ${PREFIX} is not complete:\n  ${text}")
endif()
list(LENGTH installed count)
message(STATUS "${count} files installed into ${PREFIX}, all as expected")
