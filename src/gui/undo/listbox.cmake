# Sources of the undo listbox; included from CMakeLists.txt.
