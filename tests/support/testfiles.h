#pragma once

#include "core/documents/datetext.h"
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "core/model/pstring.h"

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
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

// A date as the locale's short date with years of yearDigits (2 or 4)
// digits: the form in which documents were written before they held ISO
// dates.
inline QString shortDateText(QDate date, const QLocale &locale, int yearDigits)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    format.replace(QRegularExpression(QStringLiteral("y+")),
        yearDigits == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

// The bytes of a file whose stored ISO dates, every one of dates, are put in
// the form dateText gives, as another locale or an older version wrote them.
// No other text of the file may look like one of those dates.
template<typename DateTextOf>
QByteArray withDateTexts(QByteArray bytes, const QList<QDate> &dates, DateTextOf dateText)
{
    for (const QDate d : dates) {
        const QByteArray iso = DateText::write(d).toUtf8();
        const QByteArray text = PString::bytes(dateText(d));
        bytes.replace(char(iso.size()) + iso, char(text.size()) + text);
    }
    return bytes;
}

// Every date of a class: its session, holidays and events.
inline QList<QDate> datesOf(const aClass &c)
{
    QList<QDate> dates { c.sessionStartDate(), c.sessionStopDate() };
    for (int i = 0; i < aClass::TableSize; ++i)
        dates << c.HolidayStopDate(i) << c.HolidayStartDate(i) << c.eventDate(i);
    return dates;
}

// A class as a document holding its dates in the form dateText gives.
template<typename DateTextOf>
QByteArray documentBytesWith(const aClass &c, DateTextOf dateText)
{
    return withDateTexts(documentBytes(c), datesOf(c), dateText);
}
