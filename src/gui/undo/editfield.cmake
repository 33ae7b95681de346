# Sources of the undo editfield; included from CMakeLists.txt.
target_sources(quillory_undo PRIVATE
    droptexttimer.cpp droptexttimer.h
    stylededitfield.cpp stylededitfield.h
    undoableeditfield.cpp undoableeditfield.h
    undoglobals.cpp undoglobals.h)
