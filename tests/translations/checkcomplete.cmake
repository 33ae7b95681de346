# cmake -DLRELEASE=<lrelease> -DTS_FILES=<a.ts;b.ts> -P checkcomplete.cmake
#
# Fails, naming each file and what it lacks, when lrelease cannot compile a
# translation or a translation has entries left to do.
set(problems)
foreach(ts ${TS_FILES})
    get_filename_component(name ${ts} NAME)
    execute_process(COMMAND ${LRELEASE} ${ts} -qm ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm
        RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT result EQUAL 0)
        list(APPEND problems "${name}: lrelease failed: ${out}")
    endif()
    file(READ ${ts} text)
    foreach(kind unfinished obsolete vanished)
        string(REGEX MATCHALL "type=\"${kind}\"" found "${text}")
        list(LENGTH found count)
        if(count GREATER 0)
            list(APPEND problems "${name}: ${count} ${kind} entries")
        endif()
    endforeach()
    # An entry with an empty translation that nobody marked unfinished.
    string(REGEX MATCHALL "<translation></translation>" empty "${text}")
    list(LENGTH empty count)
    if(count GREATER 0)
        list(APPEND problems "${name}: ${count} empty translations")
    endif()
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${name}.qm)
endforeach()
if(problems)
    list(JOIN problems "\n" report)
    message(FATAL_ERROR "Translations are not complete:\n${report}")
endif()
message(STATUS "Every translation is complete")
