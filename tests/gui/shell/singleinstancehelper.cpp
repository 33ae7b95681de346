// Starts as quillory does with one instance for each user: hands the
// document named second on the command line to the instance listening on
// the socket named first, else becomes that instance and prints every
// request it takes, one a line.
#include "gui/shell/singleinstance.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    SingleInstance::setServerName(arguments.value(1));
    QTextStream out(stdout);

    switch (SingleInstance::handOver(arguments.value(2))) {
    case SingleInstance::HandOver::Taken:
        out << "handed over" << Qt::endl;
        return 0;
    case SingleInstance::HandOver::Refused:
        out << "refused" << Qt::endl;
        return 1;
    case SingleInstance::HandOver::NoInstance:
        break;
    }
    SingleInstance instance;
    if (!instance.listen())
        return 2;
    QObject::connect(&instance, &SingleInstance::openRequested, &app,
        [&out](const QString &path) { out << "open:" << path << Qt::endl; });
    out << "listening" << Qt::endl;
    return app.exec();
}
