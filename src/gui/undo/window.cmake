# Sources of the undo window; included from CMakeLists.txt.
target_sources(quillory_undo PRIVATE
    undoablecheckbox.cpp undoablecheckbox.h
    undoableradiobutton.cpp undoableradiobutton.h
    undowindow.cpp undowindow.h)
