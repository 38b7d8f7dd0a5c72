# Gives a Windows executable the program's icon, its version information and a manifest, and
# with that the description Explorer shows for it.
function(numora_windows_resources target description manifest)
  set(NUMORA_RC_NAME ${target})
  set(NUMORA_RC_DESCRIPTION "${description}")
  set(NUMORA_RC_ICON ${PROJECT_SOURCE_DIR}/resources/numora.ico)
  set(NUMORA_RC_MANIFEST ${manifest})
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/executable.rc.in ${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
endfunction()
