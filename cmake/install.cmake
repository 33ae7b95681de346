# Where `cmake --install` puts Quillory, and the help copied beside the
# executable in the build tree, so that a build runs with its help as an
# installation does. HelpPages looks in both places.
include(GNUInstallDirs)

install(TARGETS quillory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/share/help/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quillory/help)
install(FILES ${PROJECT_SOURCE_DIR}/share/applications/quillory.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/share/mime/quillory.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/share/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# A package's own scripts refresh the desktop's caches; a plain install into
# a prefix does it here, so that .qld files open in Quillory at once. Staged
# installs (DESTDIR) leave it to the package.
install(CODE "set(quillory_datadir \"${CMAKE_INSTALL_DATADIR}\")")
install(CODE [[
    if(NOT DEFINED ENV{DESTDIR} OR "$ENV{DESTDIR}" STREQUAL "")
        find_program(QUILLORY_UPDATE_MIME update-mime-database)
        find_program(QUILLORY_UPDATE_DESKTOP update-desktop-database)
        if(QUILLORY_UPDATE_MIME)
            execute_process(COMMAND ${QUILLORY_UPDATE_MIME} "${CMAKE_INSTALL_PREFIX}/${quillory_datadir}/mime"
                RESULT_VARIABLE result ERROR_QUIET OUTPUT_QUIET)
        endif()
        if(QUILLORY_UPDATE_DESKTOP)
            execute_process(COMMAND ${QUILLORY_UPDATE_DESKTOP} -q
                "${CMAKE_INSTALL_PREFIX}/${quillory_datadir}/applications"
                RESULT_VARIABLE result ERROR_QUIET OUTPUT_QUIET)
        endif()
    endif()
]])

file(GLOB quillory_help_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/share/help/*)
set(quillory_help_stamp ${CMAKE_CURRENT_BINARY_DIR}/quillory_help.stamp)
add_custom_command(OUTPUT ${quillory_help_stamp}
    COMMAND ${CMAKE_COMMAND} -E rm -rf $<TARGET_FILE_DIR:quillory>/WebHelp
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/share/help
        $<TARGET_FILE_DIR:quillory>/WebHelp
    COMMAND ${CMAKE_COMMAND} -E touch ${quillory_help_stamp}
    DEPENDS ${quillory_help_files}
    COMMENT "Copying the help pages beside quillory"
    VERBATIM)
add_custom_target(quillory_help ALL DEPENDS ${quillory_help_stamp})
add_dependencies(quillory quillory_help)
