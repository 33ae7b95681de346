#include "core/documents/prefsstore.h"

#include "core/documents/prefsfile.h"
#include "core/documents/safesave.h"
#include "core/model/prefs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

QString PrefsStore::folder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QString PrefsStore::path()
{
    return QDir(folder()).filePath(QString::fromLatin1(FileName));
}

PrefsStore::LoadResult PrefsStore::loadThePrefs(prefs &into)
{
    LoadResult result;
    QFile file(path());
    if (!file.exists())
        return result;
    result.outcome = LoadOutcome::Damaged;
    if (!file.open(QIODevice::ReadOnly)) {
        result.message = QCoreApplication::translate(
            "PrefsStore", "The preferences file “%1” cannot be opened: %2.")
                             .arg(QString::fromLatin1(FileName), file.errorString());
        return result;
    }
    const ReadResult read = PrefsFile::read(&file, QString::fromLatin1(FileName), into);
    if (!read.ok) {
        result.message = read.error;
        return result;
    }
    result.outcome = LoadOutcome::Loaded;
    // The file was written on this machine, so where its dates read in more
    // than one form the reader's own, which was taken, is nearly always the
    // one meant: only dates that read in no form are worth a word.
    result.unreadableDates = read.unreadableDates;
    return result;
}

QString PrefsStore::unreadableDatesExplanation(int count)
{
    return QCoreApplication::translate("PrefsStore",
        "%1 date(s) in “%2” were set to today's date instead. New "
        "documents get these dates: check them in Options > Set Dates and "
        "use Set as default on each tab.")
        .arg(count)
        .arg(QString::fromLatin1(FileName));
}

bool PrefsStore::saveThePrefs(const prefs &p, QString *error)
{
    if (!QDir().mkpath(folder())) {
        *error = QCoreApplication::translate(
            "PrefsStore", "The preferences folder “%1” cannot be made.")
                     .arg(folder());
        return false;
    }
    return SafeSave::save(
        path(), [&p](QIODevice *device) { return PrefsFile::write(p, device); }, error);
}
