#include "gui/shell/recoveryoffer.h"

#include "core/documents/recoveryscheduler.h"
#include "core/model/globals.h"
#include "gui/platform/dialogservice.h"
#include "gui/shell/documentcommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString documentName(const RecoveryCopy &copy)
{
    if (copy.file.isEmpty()) {
        //: Stands for %1 in "Quillory has a recovery copy of %1, made %2." and
        //: "Really discard the recovery copy of %1?".
        return QCoreApplication::translate("RecoveryOffer", "an untitled document");
    }
    //: A document's file name (%1) in quotation marks, as it stands in the
    //: recovery messages.
    return QCoreApplication::translate("RecoveryOffer", "“%1”")
        .arg(QFileInfo(copy.file).fileName());
}

QString whenMade(const QDateTime &madeAt)
{
    const QLocale locale;
    const QDateTime local = madeAt.toLocalTime();
    //: When a recovery copy was made: %1 is the date, %2 the time of day.
    return QCoreApplication::translate("RecoveryOffer", "%1 at %2")
        .arg(locale.toString(local.date(), QLocale::LongFormat),
            locale.toString(local.time(), QLocale::ShortFormat));
}

QString fileWarning(const RecoveryCopy &copy)
{
    const QString name = QDir::toNativeSeparators(copy.file);
    if (!QFileInfo::exists(copy.file))
        return QCoreApplication::translate("RecoveryOffer",
            "The file “%1” is no longer there. Recovering the copy and saving "
            "it puts the file back.")
            .arg(name);
    return QCoreApplication::translate("RecoveryOffer",
        "The file “%1” has changed on disk since this document was last "
        "saved. Saving the recovered copy to it would replace those changes; "
        "use Save As to keep both.")
        .arg(name);
}

} // namespace

RecoveryOffer::RecoveryOffer(const RecoveryStore &store, RecoveryScheduler &scheduler,
    DocumentCommands &commands, QWidget *window)
    : m_store(store)
    , m_scheduler(scheduler)
    , m_commands(commands)
    , m_window(window)
{
}

void RecoveryOffer::offerAll(const QString &skipFile)
{
    const QString skipped = skipFile.isEmpty() ? QString() : QFileInfo(skipFile).absoluteFilePath();
    for (const RecoveryCopy &copy : readCopies()) {
        if (skipped.isEmpty() || copy.file != skipped)
            offer(copy, true);
    }
}

bool RecoveryOffer::offerCopiesOf(const QString &path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    for (const RecoveryCopy &copy : readCopies()) {
        if (copy.file == file && offer(copy, false))
            return true;
    }
    return false;
}

// Damaged copies are told of and moved aside as they are found, so each is
// told once only. This run's own copy is read at rest: half way through
// its write, its new document would look like an unfinished one, and the
// record like one that names a document no longer there.
QList<RecoveryCopy> RecoveryOffer::readCopies()
{
    m_scheduler.finish();
    const RecoveryStore::Listing listing = m_store.list();
    tellDamaged(listing.damaged);
    m_store.removeUnfinishedWrites();
    QList<RecoveryCopy> copies;
    for (const RecoveryCopy &copy : listing.copies) {
        if (copy.id != m_scheduler.copyId())
            copies.append(copy);
    }
    return copies;
}

bool RecoveryOffer::offer(const RecoveryCopy &copy, bool askFirst)
{
    for (;;) {
        switch (ask(copy)) {
        case Answer::Recover:
            if (askFirst && !m_commands.mayReplaceDocument())
                return false;
            if (!m_commands.openRecoveryCopy(copy))
                return false;
            m_scheduler.adopt(copy);
            return true;
        case Answer::Discard:
            if (!confirmDiscard(copy))
                continue;
            m_store.remove(copy.id);
            return false;
        case Answer::NotNow:
            return false;
        }
    }
}

RecoveryOffer::Answer RecoveryOffer::ask(const RecoveryCopy &copy) const
{
    DialogService::Message m;
    m.title = QCoreApplication::translate("RecoveryOffer", "Recover Unsaved Changes");
    //: %1 is the document ("an untitled document" or its quoted file name),
    //: %2 when the copy was made ("<date> at <time>").
    m.message = QCoreApplication::translate(
        "RecoveryOffer", "Quillory has a recovery copy of %1, made %2.")
                    .arg(documentName(copy), whenMade(copy.madeAt));
    //: "Recover" and "Not Now" name this message's buttons.
    m.explanation = QCoreApplication::translate("RecoveryOffer",
        "Quillory ended before these changes were saved. Recover "
        "opens the copy with your changes, ready to save. Not Now "
        "keeps it for the next time Quillory starts.");
    if (copy.fileChangedOnDisk())
        m.explanation += Globals::CR2() + fileWarning(copy);
    m.icon = DialogService::Icon::Caution;
    m.buttons = { QCoreApplication::translate("RecoveryOffer", "&Recover"),
        QCoreApplication::translate("RecoveryOffer", "&Discard…"),
        QCoreApplication::translate("RecoveryOffer", "&Not Now") };
    m.defaultButton = 0;
    m.cancelButton = 2;
    m.beep = false;
    switch (DialogService::showMessage(m_window, m)) {
    case 0:
        return Answer::Recover;
    case 1:
        return Answer::Discard;
    default:
        return Answer::NotNow;
    }
}

bool RecoveryOffer::confirmDiscard(const RecoveryCopy &copy) const
{
    DialogService::Message m;
    m.title = QCoreApplication::translate("RecoveryOffer", "Discard Recovery Copy");
    //: %1 is the document ("an untitled document" or its quoted file name).
    m.message
        = QCoreApplication::translate("RecoveryOffer", "Really discard the recovery copy of %1?")
              .arg(documentName(copy));
    m.explanation
        = QCoreApplication::translate("RecoveryOffer", "The changes it holds will be lost.");
    m.icon = DialogService::Icon::Caution;
    m.buttons = { QCoreApplication::translate("RecoveryOffer", "&Discard"),
        QCoreApplication::translate("RecoveryOffer", "&Cancel") };
    m.defaultButton = 1;
    m.cancelButton = 1;
    return DialogService::showMessage(m_window, m) == 0;
}

void RecoveryOffer::tellDamaged(const QList<DamagedRecoveryCopy> &damaged)
{
    if (damaged.isEmpty())
        return;
    QStringList paragraphs;
    for (const DamagedRecoveryCopy &copy : damaged) {
        const QStringList moved = m_store.moveAside(copy.id);
        //: Follows the reason a recovery copy could not be read; %1 is
        //: the file it was moved to.
        const QString kept = QCoreApplication::translate("RecoveryOffer", "It is kept as “%1”.")
                                 .arg(QDir::toNativeSeparators(moved.value(0, copy.id)));
        paragraphs.append(copy.reason + QLatin1Char(' ') + kept);
    }
    // Whole sentences for one copy and for several: "it" and "them" take
    // other forms, and other words around them, in other languages.
    if (damaged.size() == 1) {
        //: "it" is the one recovery copy that could not be read.
        paragraphs.append(
            QCoreApplication::translate("RecoveryOffer", "Quillory will not offer it again."));
    } else {
        //: "them" are the recovery copies that could not be read.
        paragraphs.append(
            QCoreApplication::translate("RecoveryOffer", "Quillory will not offer them again."));
    }
    QString message;
    if (damaged.size() == 1) {
        message
            = QCoreApplication::translate("RecoveryOffer", "A recovery copy could not be read.");
    } else {
        //: %1 is a number of recovery copies, always more than one.
        message
            = QCoreApplication::translate("RecoveryOffer", "%1 recovery copies could not be read.")
                  .arg(damaged.size());
    }
    DialogService::tell(m_window, DialogService::Icon::Caution,
        QCoreApplication::translate("RecoveryOffer", "Recovery copy not read"), message,
        paragraphs.join(Globals::CR2()));
}
