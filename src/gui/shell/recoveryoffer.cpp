#include "gui/shell/recoveryoffer.h"

#include "core/documents/recoveryscheduler.h"
#include "core/model/globals.h"
#include "gui/platform/dialogservice.h"
#include "gui/shell/documentcommands.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QString documentName(const RecoveryCopy &copy)
{
    return copy.file.isEmpty() ? QStringLiteral("an untitled document")
                               : QStringLiteral("“%1”").arg(QFileInfo(copy.file).fileName());
}

QString whenMade(const QDateTime &madeAt)
{
    const QLocale locale;
    const QDateTime local = madeAt.toLocalTime();
    return QStringLiteral("%1 at %2")
        .arg(locale.toString(local.date(), QLocale::LongFormat),
            locale.toString(local.time(), QLocale::ShortFormat));
}

QString fileWarning(const RecoveryCopy &copy)
{
    const QString name = QDir::toNativeSeparators(copy.file);
    if (!QFileInfo::exists(copy.file))
        return QStringLiteral("The file “%1” is no longer there. Recovering the copy and saving "
                              "it puts the file back.")
            .arg(name);
    return QStringLiteral("The file “%1” has changed on disk since this document was last "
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
    m.title = QStringLiteral("Recover Unsaved Changes");
    m.message = QStringLiteral("Quillory has a recovery copy of %1, made %2.")
                    .arg(documentName(copy), whenMade(copy.madeAt));
    m.explanation = QStringLiteral("Quillory ended before these changes were saved. Recover "
                                   "opens the copy with your changes, ready to save. Not Now "
                                   "keeps it for the next time Quillory starts.");
    if (copy.fileChangedOnDisk())
        m.explanation += Globals::CR2() + fileWarning(copy);
    m.icon = DialogService::Icon::Caution;
    m.buttons
        = { QStringLiteral("&Recover"), QStringLiteral("&Discard…"), QStringLiteral("&Not Now") };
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
    m.title = QStringLiteral("Discard Recovery Copy");
    m.message = QStringLiteral("Really discard the recovery copy of %1?").arg(documentName(copy));
    m.explanation = QStringLiteral("The changes it holds will be lost.");
    m.icon = DialogService::Icon::Caution;
    m.buttons = { QStringLiteral("&Discard"), QStringLiteral("&Cancel") };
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
        paragraphs.append(copy.reason + QLatin1Char(' ')
            + QStringLiteral("It is kept as “%1”.")
                  .arg(QDir::toNativeSeparators(moved.value(0, copy.id))));
    }
    paragraphs.append(
        QStringLiteral("Quillory will not offer %1 again.")
            .arg(damaged.size() == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    DialogService::tell(m_window, DialogService::Icon::Caution,
        QStringLiteral("Recovery copy not read"),
        damaged.size() == 1
            ? QStringLiteral("A recovery copy could not be read.")
            : QStringLiteral("%1 recovery copies could not be read.").arg(damaged.size()),
        paragraphs.join(Globals::CR2()));
}
