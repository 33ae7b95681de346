# Tests of the undo listbox; included from CMakeLists.txt.
quillory_add_test(NAME tst_undoablelistbox SOURCES tst_undoablelistbox.cpp LIBS quillory_undo)
