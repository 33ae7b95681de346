#pragma once

#include <QString>

// What a file reader tells its caller. On failure, error says what is wrong
// with which file and the caller's record was not touched.
struct ReadResult
{
    bool ok = false;
    QString error;
    // Date texts that could not be read and took the previous date instead.
    int unreadableDates = 0;
};
