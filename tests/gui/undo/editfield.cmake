# Tests of the undo editfield; included from CMakeLists.txt.
quillory_add_test(NAME tst_undoableeditfield
    SOURCES tst_undoableeditfield.cpp editfieldhost.h
    LIBS quillory_undo)
quillory_add_test(NAME tst_stylededitfield SOURCES tst_stylededitfield.cpp LIBS quillory_undo)
