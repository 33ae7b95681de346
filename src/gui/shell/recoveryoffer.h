#pragma once

#include "core/documents/recoverystore.h"

#include <QString>

class DocumentCommands;
class QWidget;
class RecoveryScheduler;

// Offers the recovery copies that a run ended without a word left behind:
// each in turn, with its document's name and when it was made, to be
// recovered, discarded or kept for another time. A copy that cannot be read
// is told of once and moved aside, never removed.
class RecoveryOffer {
public:
    enum class Answer { Recover, Discard, NotNow };

    RecoveryOffer(const RecoveryStore &store, RecoveryScheduler &scheduler,
        DocumentCommands &commands, QWidget *window);

    // Every copy but this run's own, oldest first. Copies of skipFile are
    // left for the opening of that file, which offers them.
    void offerAll(const QString &skipFile = QString());
    // Offers the copies of the file about to be opened; true when one was
    // recovered and is now the open document in place of the file.
    bool offerCopiesOf(const QString &path);

private:
    // True when the copy was recovered. askFirst: the document open now
    // has not yet had its save question.
    bool offer(const RecoveryCopy &copy, bool askFirst);
    Answer ask(const RecoveryCopy &copy) const;
    bool confirmDiscard(const RecoveryCopy &copy) const;
    QList<RecoveryCopy> readCopies();
    void tellDamaged(const QList<DamagedRecoveryCopy> &damaged);

    RecoveryStore m_store;
    RecoveryScheduler &m_scheduler;
    DocumentCommands &m_commands;
    QWidget *m_window;
};
