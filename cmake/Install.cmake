# The program finds its data at ../share/daybook/data, so an installation can be moved as a whole.

set(data "${PROJECT_BINARY_DIR}/data")
install(TARGETS daybook RUNTIME DESTINATION bin)
install(DIRECTORY "${data}/resource" "${data}/books" "${data}/specialgames" DESTINATION share/daybook/data)
install(FILES packaging/daybook.desktop DESTINATION share/applications)
install(FILES "${data}/resource/icon/daybook.png" DESTINATION share/icons/hicolor/256x256/apps)
