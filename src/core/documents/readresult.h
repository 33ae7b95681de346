#pragma once

#include <QString>
#include <QStringList>

// What a file reader tells its caller. On failure, error says what is wrong
// with which file and the caller's record was not touched.
struct ReadResult
{
    bool ok = false;
    QString error;
    // Date texts that read in no form and were set to today.
    int unreadableDates = 0;
    // The dates read in full in more than one form, which disagreed; the
    // reader's own locale's form was preferred.
    bool datesReadOneWayOfSeveral = false;
    // What the user should be told about how the dates were read, a
    // paragraph each; empty when they read in one way only.
    QStringList dateNotices;
};
