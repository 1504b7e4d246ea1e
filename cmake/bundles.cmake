# The two bundles, built from assets/ into the build folder by the target `bundles`.

find_program(NODE NAMES node nodejs REQUIRED)

set(GAMES_BUNDLE ${PROJECT_BINARY_DIR}/games.bundle)
set(LAUNCHER_BUNDLE ${PROJECT_BINARY_DIR}/launcher.bundle)

file(GLOB_RECURSE bundle_assets CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/*)
file(GLOB bundle_tool CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tools/bundle/*.js)

# The list changes when an asset is removed, which no remaining file's date would show.
set(bundle_asset_list ${PROJECT_BINARY_DIR}/bundle_assets.txt)
file(CONFIGURE OUTPUT ${bundle_asset_list} CONTENT "${bundle_assets}")

add_custom_command(
  OUTPUT ${GAMES_BUNDLE} ${LAUNCHER_BUNDLE}
  COMMAND ${NODE} ${PROJECT_SOURCE_DIR}/tools/bundle ${PROJECT_BINARY_DIR}
  DEPENDS ${bundle_assets} ${bundle_asset_list} ${bundle_tool}
  COMMENT "Building the bundles"
  VERBATIM)
add_custom_target(bundles ALL DEPENDS ${GAMES_BUNDLE} ${LAUNCHER_BUNDLE})
