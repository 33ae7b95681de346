# The translations of the program's texts: one Qt Linguist file for each
# language in share/translations, compiled by lrelease into the .qm files
# that the program loads at start-up. Debian ships Qt's Linguist tools
# (qt6-l10n-tools) as programs without CMake files, so they are called here
# directly.
#
#   cmake --build build --target quillory_lupdate
#
# refreshes the .ts files from the sources: new texts come in unfinished,
# translations of texts that are still there stay, those of vanished texts
# go. No line numbers are written, so that a change to the code does not
# change every translation file.
#
# A regional form (Swiss German, Latin American Spanish) holds only the
# texts that differ from its language's and is loaded over it; lupdate
# leaves it alone, since it would fill it with every text of the program.
set(QUILLORY_LANGUAGES de fr es)
set(QUILLORY_REGIONAL_FORMS de_CH es_419)

find_program(QUILLORY_LRELEASE NAMES lrelease-qt6 lrelease
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
    NO_DEFAULT_PATH)
find_program(QUILLORY_LRELEASE NAMES lrelease-qt6 lrelease REQUIRED)
find_program(QUILLORY_LUPDATE NAMES lupdate-qt6 lupdate
    HINTS ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin
    NO_DEFAULT_PATH)
find_program(QUILLORY_LUPDATE NAMES lupdate-qt6 lupdate)

set(QUILLORY_TS_DIR ${PROJECT_SOURCE_DIR}/share/translations)
set(QUILLORY_QM_DIR ${PROJECT_BINARY_DIR}/translations)
set(quillory_ts_files)
set(quillory_regional_ts_files)
set(quillory_qm_files)
foreach(language ${QUILLORY_LANGUAGES} ${QUILLORY_REGIONAL_FORMS})
    set(ts ${QUILLORY_TS_DIR}/quillory_${language}.ts)
    set(qm ${QUILLORY_QM_DIR}/quillory_${language}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${QUILLORY_QM_DIR}
        COMMAND ${QUILLORY_LRELEASE} -silent ${ts} -qm ${qm}
        DEPENDS ${ts}
        COMMENT "Compiling the ${language} translation"
        VERBATIM)
    if(language IN_LIST QUILLORY_REGIONAL_FORMS)
        list(APPEND quillory_regional_ts_files ${ts})
    else()
        list(APPEND quillory_ts_files ${ts})
    endif()
    list(APPEND quillory_qm_files ${qm})
endforeach()
add_custom_target(quillory_translations ALL DEPENDS ${quillory_qm_files})

if(QUILLORY_LUPDATE)
    add_custom_target(quillory_lupdate
        COMMAND ${QUILLORY_LUPDATE} -silent -locations none -no-obsolete
            -extensions cpp,h src -ts ${quillory_ts_files}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Refreshing the translation sources"
        VERBATIM)
endif()
