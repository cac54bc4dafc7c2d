# The resource every Windows program of ours carries: the icon (Explorer, the task bar, the
# Start menu) and the version and publisher that a file's Properties show.
set(RADIOPROG_PUBLISHER "The radioprog developers")

# radioprog_windows_resource(TARGET DESCRIPTION): gives TARGET's .exe the icon and the version.
function(radioprog_windows_resource target description)
  set(RC_DESCRIPTION "${description}")
  set(RC_FILE_NAME "${target}.exe")
  set(RC_ICON "${PROJECT_SOURCE_DIR}/dist/windows/radioprog.ico")
  set(RC_PUBLISHER "${RADIOPROG_PUBLISHER}")
  set(RC_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  set(RC_VERSION "${PROJECT_VERSION}")
  configure_file(${PROJECT_SOURCE_DIR}/dist/windows/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
