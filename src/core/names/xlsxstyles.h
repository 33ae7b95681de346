#pragma once

#include "core/names/workbook.h"

#include <QByteArray>
#include <QList>

// What an Excel workbook's cell styles say of the numbers they show: a
// date is stored as a number of days and known only by its style's number
// format, so without this a birth date reads as 41699.
class XlsxStyles {
public:
    enum class Shows { Number, DateTime, Duration };

    // The styles part (xl/styles.xml); empty or unreadable gives plain
    // numbers throughout.
    static XlsxStyles read(const QByteArray &part);

    Shows shows(int style) const { return m_shows.value(style, Shows::Number); }
    // The date system: days counted from 1904 rather than 1900.
    void setFrom1904(bool from1904) { m_from1904 = from1904; }

    // A number cell of the given style, as a date or time when its style
    // shows one and the number is one, otherwise as a number.
    WorkbookCell cell(double value, int style) const;

    // What a number format code shows: its first section read with quoted
    // text, escaped characters and bracketed colours left out.
    static Shows showsFormat(const QString &code);
    static Shows showsBuiltIn(int id);

private:
    QList<Shows> m_shows;
    bool m_from1904 = false;
};
