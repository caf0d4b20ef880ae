# Assembles the program folder ${ORV_PROGRAM_FOLDER} (the executables are built straight into it
# by their own targets). orv_assetgen draws and generates everything the installation ships into
# a staging folder, again only when the tool or a file under assets/ changed; every build then
# copies the staging folder into the program folder. Pictures, cursors, icons and sounds are
# refreshed there; the user's data files (the eight store files, value.zor and menu.dll) are
# only copied when they are missing, so what the programs have written is never overwritten.
set(_orv_assets_stamp "${CMAKE_BINARY_DIR}/assets-staging.stamp")

file(GLOB_RECURSE _orv_asset_sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/assets/*")

add_custom_command(
  OUTPUT "${_orv_assets_stamp}"
  COMMAND "${CMAKE_COMMAND}" -E rm -rf "${ORV_ASSETS_STAGING}"
  COMMAND "${CMAKE_COMMAND}" -E env QT_QPA_PLATFORM=offscreen
          "$<TARGET_FILE:orv_assetgen>" "${ORV_ASSETS_STAGING}" --assets "${PROJECT_SOURCE_DIR}/assets"
  COMMAND "${CMAKE_COMMAND}" -E touch "${_orv_assets_stamp}"
  DEPENDS orv_assetgen ${_orv_asset_sources}
  COMMENT "Drawing the pictures, cursors, icons and sounds and converting the first data files"
  VERBATIM)

add_custom_target(program_folder ALL
  COMMAND "${CMAKE_COMMAND}" "-DSTAGING=${ORV_ASSETS_STAGING}" "-DDEST=${ORV_PROGRAM_FOLDER}"
          -P "${CMAKE_CURRENT_LIST_DIR}/CopyProgramFiles.cmake"
  DEPENDS "${_orv_assets_stamp}"
  COMMENT "Assembling the program folder ${ORV_PROGRAM_FOLDER}"
  VERBATIM)
