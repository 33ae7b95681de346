# Sources of the undo editfield; included from CMakeLists.txt.
