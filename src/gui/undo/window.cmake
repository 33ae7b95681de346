# Sources of the undo window; included from CMakeLists.txt.
target_sources(quillory_undo PRIVATE
    saveprompt.cpp saveprompt.h
    undoablecheckbox.cpp undoablecheckbox.h
    undoableradiobutton.cpp undoableradiobutton.h
    undowindow.cpp undowindow.h)
