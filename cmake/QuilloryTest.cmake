# quillory_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>])
# One executable per test file, run on the offscreen platform under a fixed
# locale so that results never depend on the machine's settings.
function(quillory_add_test)
    cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
    add_executable(${T_NAME} ${T_SOURCES})
    if(NOT T_LIBS)
        set(T_LIBS quillory_core)
    endif()
    target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} Qt6::Test)
    target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_compile_definitions(${T_NAME} PRIVATE
        QUILLORY_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
    add_test(NAME ${T_NAME} COMMAND ${T_NAME})
    set(environment QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 LANG=en_GB.UTF-8 LANGUAGE=en_GB TZ=UTC)
    # Class lists and calendars are read by the program in a reader mode,
    # which a test program does not have: it runs the built program's.
    if(TARGET quillory)
        list(APPEND environment QUILLORY_READER_PROGRAM=$<TARGET_FILE:quillory>)
        add_dependencies(${T_NAME} quillory)
    endif()
    set_tests_properties(${T_NAME} PROPERTIES TIMEOUT 120 ENVIRONMENT "${environment}")
endfunction()
