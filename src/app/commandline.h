#pragma once

class QCommandLineParser;

// Quillory's command line, read both by the program, which decides from it
// what to start, and by the class window's module, which takes the document
// from it.
namespace CommandLine {

// The name and version that --version, the preferences' folder and the
// desktop see.
void describeApplication();
void define(QCommandLineParser &parser);

} // namespace CommandLine
