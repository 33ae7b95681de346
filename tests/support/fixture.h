#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// The bytes of a file in tests/fixtures; a missing fixture stops the test run.
inline QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(QUILLORY_FIXTURES "/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}
