# Sources of the undo window; included from CMakeLists.txt.
