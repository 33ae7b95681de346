#pragma once

#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

// Files on disk as the tests set them up and read them back.

// Writes bytes to path, making its folder first; a file that cannot be
// written stops the test run.
inline void putFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The bytes of path, or "<missing>" when it cannot be read.
inline QByteArray contents(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// A class as the register document writer stores it.
inline QByteArray documentBytes(const aClass &c)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    RegisterDocument::write(c, &buffer);
    return bytes;
}
