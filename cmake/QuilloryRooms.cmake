# quillory_room(<target> <folder below src> [SEES <rooms below>...])
#
# Every room of the source tree is a static library of its own, and its
# headers are included by their path below src ("gui/dates/dateswindow.h").
# If src itself were an include folder, every file could include every
# header, and a window that reached up into the shell would still build.
# So no target gets src: each room gets an include root of its own in the
# build tree (rooms/<target>) holding one symbolic link, <folder> -> the
# room's sources, and hands that root on to whoever links it. A file thus
# finds the headers of its own room and of the rooms its library links,
# and no others: an include that runs up a floor, or across to a room of
# the same floor, fails to compile ("No such file or directory"). The link
# order of the libraries follows from the same SEES lists.
#
# A quoted include is also looked for beside the including file, but the
# paths are all written from src ("gui/shell/app.h"), which never exists
# below a room's own folder. tests/rooms checks that an upward include
# really fails.
function(quillory_room target folder)
    cmake_parse_arguments(R "" "" "SEES" ${ARGN})
    set(root ${PROJECT_BINARY_DIR}/rooms/${target})
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${root})
    if(R_SEES)
        target_link_libraries(${target} PUBLIC ${R_SEES})
    endif()
endfunction()
