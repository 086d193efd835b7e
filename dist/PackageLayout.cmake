# Run by CPack on the staged files before it builds the Debian package, for what only the
# package has. The program of a game goes where Debian keeps games; it finds its data
# relative to itself (../share/tessarin), which /usr/games keeps as /usr/bin did. A plain
# install keeps bin/. The package's changelog and its lintian overrides join it.
set(stage "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${stage}/games")
file(RENAME "${stage}/bin/tessarin" "${stage}/games/tessarin")
file(GLOB left "${stage}/bin/*")
if(left)
  message(FATAL_ERROR "bin/ holds more than the game's program: ${left}")
endif()
file(REMOVE_RECURSE "${stage}/bin")

# Copied, not installed: an install here would put CPack's staging folder in front again.
foreach(pair IN ITEMS "${CPACK_TESSARIN_DEBIAN_CHANGELOG}|share/doc/tessarin/changelog.Debian.gz"
                      "${CPACK_TESSARIN_LINTIAN_OVERRIDES}|share/lintian/overrides/tessarin")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 to)
  get_filename_component(folder "${stage}/${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${folder}")
  file(COPY_FILE "${from}" "${stage}/${to}")
  file(CHMOD "${stage}/${to}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endforeach()
