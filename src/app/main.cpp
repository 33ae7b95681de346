#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>

namespace {

void describeApplication()
{
    // No organisation name: the preferences live in ~/.config/Quillory.
    QCoreApplication::setApplicationName(QStringLiteral("Quillory"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLORY_VERSION));
}

void defineOptions(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral("Register sheets for school teachers."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("document"),
                                 QStringLiteral("A register document (.qld) to open."),
                                 QStringLiteral("[document]"));
}

} // namespace

int main(int argc, char *argv[])
{
    // The command line is read before any window system is touched, so that
    // --help and --version work without a display.
    {
        QCoreApplication parsing(argc, argv);
        describeApplication();
        QCommandLineParser parser;
        defineOptions(parser);
        parser.process(parsing);
    }

    QApplication app(argc, argv);
    describeApplication();

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Untitled[*]"));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
