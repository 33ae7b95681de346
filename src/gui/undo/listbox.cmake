# Sources of the undo listbox; included from CMakeLists.txt.
target_sources(quillory_undo PRIVATE
    undoablelistbox.cpp undoablelistbox.h
    undoablelistboxdelegate.cpp undoablelistboxdelegate.h)
