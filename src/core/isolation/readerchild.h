#pragma once

#include <QByteArray>
#include <QString>

// Runs Quillory itself in one of its reader modes as a child process, hands
// it a request on its standard input and takes its answer from its
// standard output. Whatever a file does to the reader there (a crash, a
// hang, a memory bomb, an answer without end) ends the child, never the
// caller: the caller gets the reason in words instead of an answer.
//
// The child limits its own address space before it reads (ReaderMode);
// the time limit and the size of the answer are kept here.
class ReaderChild {
public:
    enum class Mode { Workbook, Calendar };

    // How the child tells what happened when it could not answer.
    enum ExitCode { Answered = 0, OutOfMemory = 3, BadRequest = 4 };

    static constexpr int TimeLimitMs = 10000;
    // Far more than any class list's sheets or a calendar's entries make.
    static constexpr qint64 MaxAnswerBytes = 256 * 1024 * 1024;

    struct Answer {
        QByteArray bytes;
        // Why there is no answer, as a clause: "the reader crashed".
        QString failure;

        bool ok() const { return failure.isEmpty(); }
    };

    explicit ReaderChild(const QString &program = defaultProgram(), int timeLimitMs = TimeLimitMs);

    Answer run(Mode mode, const QByteArray &request) const;

    // The program itself; QUILLORY_READER_PROGRAM names another one for
    // test programs, which are not Quillory and have no reader mode.
    static QString defaultProgram();
    // The hidden command-line option that starts a mode: "read-workbook".
    static QString optionFor(Mode mode);

private:
    QString m_program;
    int m_timeLimitMs;
};
