# Tests of the undo window; included from CMakeLists.txt.
