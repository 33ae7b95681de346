#pragma once

#include "core/isolation/readerchild.h"

#include <optional>

class QCommandLineParser;

// The program's side of a reader child: started with a hidden option, it
// reads one request from standard input, limits itself, reads the file
// with the in-process reader and writes the answer to standard output.
// It loads nothing of the window and touches no display.
namespace ReaderMode {

// Beyond what the program has mapped when reading starts; a class list or
// a calendar that needs more is a memory bomb.
constexpr qint64 MemoryBudget = qint64(1024) * 1024 * 1024;

// The hidden options; they show in no help.
void addOptions(QCommandLineParser &parser);
std::optional<ReaderChild::Mode> requested(const QCommandLineParser &parser);

// Runs the mode to its end and returns the exit code (ReaderChild's).
//
// QUILLORY_READER_TEST_FAULT makes the child misbehave on purpose, after it
// has read its request and set its limits, as a hostile file might: crash,
// hang, flood (memory until none is left) or spew (output without end).
// Only the reader modes look at it.
int run(ReaderChild::Mode mode);

} // namespace ReaderMode
