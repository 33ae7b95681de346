// Changes a document without pause, one step after another, while a
// recovery scheduler keeps its copy in FOLDER, until it is killed. Prints
// "copied N" each time a copy of step N is on the disk.
//
//   recoverychild FOLDER
#include "core/documents/classdocument.h"
#include "core/documents/recoveryscheduler.h"
#include "core/documents/recoverystore.h"
#include "core/documents/registerdocument.h"
#include "support/recoverysteps.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 2;
    // A child nobody kills must not outlive its test.
    QTimer::singleShot(20000, [] { std::_Exit(30); });

    ClassDocument document;
    RecoveryScheduler scheduler(document, RecoveryStore(QString::fromLocal8Bit(argv[1])));
    scheduler.setTiming({ 1, 2, 2 });
    QObject::connect(&scheduler, &RecoveryScheduler::copyWritten, [](const QByteArray &bytes) {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        aClass copied;
        RegisterDocument::read(&buffer, QStringLiteral("copy"), copied);
        std::printf("copied %d\n", recoveryStepOf(copied));
        std::fflush(stdout);
    });
    QObject::connect(&scheduler, &RecoveryScheduler::copyFailed, [](const QString &error) {
        std::printf("failed %s\n", qPrintable(error));
        std::fflush(stdout);
        std::_Exit(3);
    });

    int step = 0;
    QTimer stepper;
    QObject::connect(&stepper, &QTimer::timeout, [&] {
        const aClass next = recoveryStep(++step);
        document.removePupils(0, document.pupilCount());
        document.insertPupils(0, next.pupils());
        document.setClassName(next.className());
        document.markModified();
    });
    stepper.start(0);
    return app.exec();
}
