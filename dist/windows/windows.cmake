# The resource every Windows program of ours carries: the icon (Explorer, the task bar, the
# Start menu) and the version and publisher that a file's Properties show.
set(RADIOPROG_PUBLISHER "The radioprog developers")

# radioprog_windows_program(TARGET DESCRIPTION): gives TARGET's .exe the icon, the version and the
# start-up objects below.
function(radioprog_windows_program target description)
  set(RC_DESCRIPTION "${description}")
  set(RC_FILE_NAME "${target}.exe")
  set(RC_ICON "${PROJECT_SOURCE_DIR}/dist/windows/radioprog.ico")
  set(RC_PUBLISHER "${RADIOPROG_PUBLISHER}")
  set(RC_VERSION_COMMAS "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
  set(RC_VERSION "${PROJECT_VERSION}")
  configure_file(${PROJECT_SOURCE_DIR}/dist/windows/version.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  target_link_libraries(${target} PRIVATE radioprog_windows_startup)
endfunction()

# What every Windows program of ours runs before main (dist/windows/startup.cpp); an object
# library, so that its objects are linked in although nothing calls them.
add_library(radioprog_windows_startup OBJECT ${PROJECT_SOURCE_DIR}/dist/windows/startup.cpp)
target_link_libraries(radioprog_windows_startup PRIVATE Qt6::Core radioprog_build_flags)
