#pragma once

// The class window lives in a module of its own, loaded only when a window
// is wanted, so that --print-pdf, --help and --version never load the
// widget, print-dialog and network libraries.
namespace WindowEntry {

// The module's file name, without a folder.
inline constexpr const char *moduleFileName = "quillory-window.so";
// The one function the module exports: runs the application with its class
// window until the user quits, and returns the exit code.
inline constexpr const char *functionName = "quilloryRunWindow";
using Function = int (*)(int *argc, char **argv);

} // namespace WindowEntry
