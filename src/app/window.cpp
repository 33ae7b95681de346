#include "app/commandline.h"
#include "app/windowentry.h"
#include "core/l10n/translations.h"
#include "core/model/appsettings.h"
#include "core/undo/exceptionreporter.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/shell/app.h"
#include "gui/shell/quilloryapplication.h"
#include "gui/shell/singleinstance.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QTextStream>
#include <QTimer>

#include <optional>

namespace {

// A document named while Quillory already runs goes to that instance, which
// opens it in its own window; this process then ends.
std::optional<int> handOverToRunningInstance(const QString &document)
{
    switch (SingleInstance::handOver(document)) {
    case SingleInstance::HandOver::Taken:
        return 0;
    case SingleInstance::HandOver::Refused:
        QTextStream(stderr) << QCoreApplication::translate(
            "Main", "quillory: the running Quillory did not open “%1”.")
                                   .arg(document)
                            << Qt::endl;
        return 1;
    case SingleInstance::HandOver::NoInstance:
        break;
    }
    return std::nullopt;
}

// The command line was checked before the module was loaded; only the
// document is still wanted from it.
QString documentNamed(const QStringList &arguments)
{
    QCommandLineParser parser;
    CommandLine::define(parser);
    parser.parse(arguments);
    const QStringList documents = parser.positionalArguments();
    return documents.isEmpty() ? QString() : QFileInfo(documents.first()).absoluteFilePath();
}

// The class window opens first; a document named on the command line then
// opens in it as any document the desktop hands over does.
int runApplication(int &argc, char *argv[])
{
    QuilloryApplication application(argc, argv);
    CommandLine::describeApplication();
    AppSettings settings;
    Translations::installChosen(&application, settings);
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLORY_APP_ID));
    QGuiApplication::setWindowIcon(QIcon::fromTheme(
        QStringLiteral("quillory"), QIcon(QStringLiteral(":/images/QuilLogo2.png"))));
    const QString document = documentNamed(QCoreApplication::arguments());
    if (const std::optional<int> handedOver = handOverToRunningInstance(document))
        return *handedOver;

    App app(settings);
    app.startUp();
    SingleInstance instance;
    instance.listen();
    QObject::connect(&instance, &SingleInstance::openRequested, &app,
        [&app](const QString &path) { app.OpenDocument(path); });
    app.inputWindow()->show();
    QTimer::singleShot(0, &app, [&app, document] {
        ExceptionReporter::contain(
            "App.ReportStartUpProblems", [&] { app.reportStartUpProblems(); });
        ExceptionReporter::contain(
            "App.OfferRecoveryCopies", [&] { app.offerRecoveryCopies(document); });
        if (!document.isEmpty())
            app.OpenDocument(document);
    });
    return application.exec();
}

} // namespace

extern "C" Q_DECL_EXPORT int quilloryRunWindow(int *argc, char **argv)
{
    static_assert(std::is_same_v<decltype(&quilloryRunWindow), WindowEntry::Function>);
    return runApplication(*argc, argv);
}
