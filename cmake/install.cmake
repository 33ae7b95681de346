# Where `cmake --install` and the Debian package put Quillory, and the help
# copied beside the executable in the build tree, so that a build runs with
# its help as an installation does. HelpPages looks in both places.
include(GNUInstallDirs)

install(TARGETS quillory RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# A module, loaded by the program, not run: no execute bit.
install(TARGETS quillory_window LIBRARY DESTINATION ${QUILLORY_WINDOW_MODULE_INSTALL_DIR}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/share/help/
    DESTINATION ${CMAKE_INSTALL_DATADIR}/quillory/help)
install(FILES ${quillory_qm_files} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillory/translations)
install(FILES ${PROJECT_SOURCE_DIR}/share/applications/${QUILLORY_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/share/metainfo/${QUILLORY_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/share/mime/quillory.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/share/icons/hicolor
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# Debian wants manual pages and changelogs compressed, with no time stamp in
# the compressed file so that two builds give the same package, and a
# package's documents in a folder named after the package.
find_program(QUILLORY_GZIP gzip REQUIRED)
set(quillory_compressed ${CMAKE_CURRENT_BINARY_DIR}/compressed)
set(quillory_compressed_files)
foreach(source man/quillory.1 doc/changelog)
    get_filename_component(name ${source} NAME)
    set(output ${quillory_compressed}/${name}.gz)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${quillory_compressed}
        COMMAND ${QUILLORY_GZIP} -9nc ${PROJECT_SOURCE_DIR}/share/${source} > ${output}
        DEPENDS ${PROJECT_SOURCE_DIR}/share/${source}
        COMMENT "Compressing ${name}")
    list(APPEND quillory_compressed_files ${output})
endforeach()
add_custom_target(quillory_compressed ALL DEPENDS ${quillory_compressed_files})
install(FILES ${quillory_compressed}/quillory.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${quillory_compressed}/changelog.gz ${PROJECT_SOURCE_DIR}/share/doc/copyright
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/quillory)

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

file(GLOB_RECURSE quillory_help_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/share/help/*)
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

# The compiled translations beside the executable too, as the help.
set(quillory_qm_stamp ${CMAKE_CURRENT_BINARY_DIR}/quillory_qm.stamp)
add_custom_command(OUTPUT ${quillory_qm_stamp}
    COMMAND ${CMAKE_COMMAND} -E make_directory $<TARGET_FILE_DIR:quillory>/translations
    COMMAND ${CMAKE_COMMAND} -E copy ${quillory_qm_files} $<TARGET_FILE_DIR:quillory>/translations
    COMMAND ${CMAKE_COMMAND} -E touch ${quillory_qm_stamp}
    DEPENDS ${quillory_qm_files}
    COMMENT "Copying the translations beside quillory"
    VERBATIM)
add_custom_target(quillory_translations_beside ALL DEPENDS ${quillory_qm_stamp})
add_dependencies(quillory quillory_translations_beside)
