/*
 * The program's side of a reader child, used once `requested` has found a hidden option that
 * `addOptions` registered. `run` turns off core files, reads the whole request from standard
 * input, decodes it with ReaderProtocol, caps the address space, reads the workbook or calendar in
 * process and writes the encoded answer to standard output. A request that does not decode, is too
 * large or cannot be answered ends with BadRequest, and a thrown bad_alloc ends with OutOfMemory;
 * ReaderChild turns these codes into words. The memory limit is set only after the request is in
 * memory, so the request's own bytes count in the mapped size rather than in the budget.
 */
#include "core/isolation/readermode.h"

#include "core/dates/icalendarreader.h"
#include "core/isolation/inprocessreaders.h"
#include "core/isolation/readerprotocol.h"
#include "core/names/workbookreader.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <memory>
#include <new>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QUILLORY_READER_UNDER_ASAN
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLORY_READER_UNDER_ASAN
#endif
#endif

namespace ReaderMode {
namespace {

// The largest request: a workbook at its size limit, with room to spare
// for the request's own fields.
constexpr qint64 MaxRequestBytes = WorkbookReader::MaxFileBytes + 1024 * 1024;

// A crashing reader leaves no core file behind in the user's folder.
void noCoreFiles()
{
    // Soft and hard limits are both zero, so the child cannot raise the limit again; a failing
    // setrlimit is ignored.
    const rlimit none { 0, 0 };
    setrlimit(RLIMIT_CORE, &none);
}

// The address space the program has mapped now, from the kernel's count.
qint64 mappedBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    // The first field of statm is the total program size in pages, so 50000 pages of 4096 bytes
    // give about 205 MB; an unreadable file or number gives -1.
    const qint64 pages = statm.readLine().split(' ').value(0).toLongLong(&ok);
    return ok ? pages * sysconf(_SC_PAGESIZE) : -1;
}

// AddressSanitizer maps terabytes of shadow memory and cannot run under an
// address-space limit, so the sanitized build reads without one.
void limitMemory()
{
#ifndef QUILLORY_READER_UNDER_ASAN
    const qint64 mapped = mappedBytes();
    if (mapped < 0)
        return;
    // With 300 MiB mapped the limit is 1.3 GiB; an allocation past it makes new throw bad_alloc,
    // which run reports as OutOfMemory. Equal soft and hard limits keep the child from raising it.
    const rlim_t limit = rlim_t(mapped + MemoryBudget);
    const rlimit space { limit, limit };
    setrlimit(RLIMIT_AS, &space);
#endif
}

void floodMemory()
{
    // Takes 64 MiB at a time until an allocation fails under the address-space limit.
    constexpr std::size_t Chunk = 64 * 1024 * 1024;
    std::vector<std::unique_ptr<char[]>> held;
    for (;;) {
        held.emplace_back(new char[Chunk]);
        // One byte written keeps the allocation from being optimised away
        // while the rest of the chunk stays unbacked.
        static_cast<volatile char *>(held.back().get())[0] = 1;
    }
}

void spewForever()
{
    const QByteArray block(1024 * 1024, 'x');
    for (;;) {
        // Stops only when a write fails; otherwise it ends only when the parent stops it.
        if (::write(STDOUT_FILENO, block.constData(), size_t(block.size())) < 0)
            return;
    }
}

void misbehaveIfAsked()
{
    const QByteArray fault = qgetenv("QUILLORY_READER_TEST_FAULT");
    // The default action lets the process end by the signal, which the parent sees as a crash exit
    // rather than an exit code.
    if (fault == "crash") {
        // As a wild read would, past any handler a sanitizer installed.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    } else if (fault == "hang") {
        for (;;)
            QThread::sleep(60);
    } else if (fault == "flood") {
        floodMemory();
    } else if (fault == "spew") {
        spewForever();
    }
}

std::optional<QByteArray> readRequest()
{
    QByteArray request;
    QByteArray part(1024 * 1024, Qt::Uninitialized);
    for (;;) {
        // Reads the raw descriptor to its end, retrying reads cut by a signal. The size is checked
        // after each append, so at most one part beyond the limit is held before the request is
        // refused.
        const ssize_t got = ::read(STDIN_FILENO, part.data(), size_t(part.size()));
        if (got == 0)
            return request;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return std::nullopt;
        }
        request.append(part.constData(), got);
        if (request.size() > MaxRequestBytes)
            return std::nullopt;
    }
}

bool writeAnswer(const QByteArray &answer)
{
    QFile out;
    // True only when the whole answer was written and flushed; anything less ends as BadRequest.
    return out.open(stdout, QIODevice::WriteOnly) && out.write(answer) == answer.size()
        && out.flush();
}

std::optional<QByteArray> answerTo(ReaderChild::Mode mode, const QByteArray &request)
{
    // The request is decoded before the limit and any fault, so a fault meets the limit just as a
    // hostile file would. A reader's own error travels inside the answer, not as an exit code.
    if (mode == ReaderChild::Mode::Workbook) {
        const std::optional<QByteArray> workbook = ReaderProtocol::readWorkbookRequest(request);
        if (!workbook)
            return std::nullopt;
        limitMemory();
        misbehaveIfAsked();
        return ReaderProtocol::workbookAnswer(InProcessWorkbookReader().read(*workbook));
    }
    const auto calendar = ReaderProtocol::readCalendarRequest(request);
    if (!calendar)
        return std::nullopt;
    limitMemory();
    misbehaveIfAsked();
    return ReaderProtocol::calendarAnswer(
        ICalendarReader::readFile(calendar->path, calendar->sessionStart, calendar->sessionStop));
}

QCommandLineOption optionOf(ReaderChild::Mode mode)
{
    QCommandLineOption option(ReaderChild::optionFor(mode));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    return option;
}

} // namespace

void addOptions(QCommandLineParser &parser)
{
    parser.addOption(optionOf(ReaderChild::Mode::Workbook));
    parser.addOption(optionOf(ReaderChild::Mode::Calendar));
}

std::optional<ReaderChild::Mode> requested(const QCommandLineParser &parser)
{
    for (const ReaderChild::Mode mode :
        { ReaderChild::Mode::Workbook, ReaderChild::Mode::Calendar }) {
        // When both options are given, Workbook is checked first and wins.
        if (parser.isSet(ReaderChild::optionFor(mode)))
            return mode;
    }
    return std::nullopt;
}

int run(ReaderChild::Mode mode)
{
    noCoreFiles();
    // A bad_alloc from reading the request to writing the answer becomes OutOfMemory; other
    // exceptions are not caught here.
    try {
        const std::optional<QByteArray> request = readRequest();
        if (!request)
            return ReaderChild::BadRequest;
        const std::optional<QByteArray> answer = answerTo(mode, *request);
        if (!answer)
            return ReaderChild::BadRequest;
        return writeAnswer(*answer) ? ReaderChild::Answered : ReaderChild::BadRequest;
    } catch (const std::bad_alloc &) {
        return ReaderChild::OutOfMemory;
    }
}

} // namespace ReaderMode
