# Tests of the undo window; included from CMakeLists.txt.
foreach(test tst_undowindow tst_undoablecheckbox tst_undoableradiobutton)
    quillory_add_test(NAME ${test} SOURCES ${test}.cpp undowindowhost.h LIBS quillory_undo)
endforeach()
