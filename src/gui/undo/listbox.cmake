# Sources of the undo listbox; included from CMakeLists.txt.
target_sources(quillory_undo PRIVATE
    listboxrowdrag.cpp listboxrowdrag.h
    listboxrowsmodel.cpp listboxrowsmodel.h
    undoablelistbox.cpp undoablelistbox.h
    undoablelistboxdelegate.cpp undoablelistboxdelegate.h)
