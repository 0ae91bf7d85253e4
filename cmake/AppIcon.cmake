# The application icon: one SVG of our own, rendered at build time to the PNG sizes of the
# hicolor theme. The PNGs are embedded (window icon, splash and about pages: no SVG plug-in
# needed at run time) and installed with the SVG for the desktop.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)

set(APP_ICON_SVG ${PROJECT_SOURCE_DIR}/assets/icons/${TESSALORAN_APP_ID}.svg)
set(APP_ICON_PNGS)
foreach(size 16 22 24 32 48 64 128 256 512)
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
  set(png ${folder}/${TESSALORAN_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${APP_ICON_SVG}
    DEPENDS ${APP_ICON_SVG}
    COMMENT "Rendering the ${size} px application icon"
    VERBATIM)
  list(APPEND APP_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${APP_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# qrc:/icons/hicolor/<size>x<size>/apps/<app id>.png
qt_add_resources(tessaloran_ui "app_icon" PREFIX "/" BASE ${CMAKE_CURRENT_BINARY_DIR} FILES ${APP_ICON_PNGS})
