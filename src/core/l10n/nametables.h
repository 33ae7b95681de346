#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The weekday and month names the printed sheet and the register workbook
// show. They are the locale's own, so that the sheet says what the dates
// window says and no translator has to type them again.
//
// The tables of the running program are made when its language is set at
// start-up, and only read afterwards: drawing a page never fills or changes
// them.
class NameTables {
public:
    // The names of locale, as headings show them.
    static NameTables forLocale(const QLocale &locale);

    // The tables of the language this process speaks (UiLanguage): the
    // teacher's whole locale where it speaks that language (de_AT gives
    // "Jänner"), else the language's own. English until a language is set.
    static const NameTables &current();
    // Makes the current tables for locale; UiLanguage calls it whenever the
    // language or the teacher's locale is set, which the program does once,
    // at start-up.
    static void install(const QLocale &locale);

    // A name as a heading shows it: capitalised, an abbreviation with its
    // full stop where the language writes one ("Janv.").
    static QString headingName(QString name);

    // Short weekday names, 1 (Sunday) to 7 (Saturday): "Mon", "Mo", "Lun".
    QString weekday(int day) const { return m_weekdays.value(day); }
    // Month names, 1 (January) to 12: the long and short forms and the
    // initial, for the narrowest month headings.
    QString longMonth(int month) const { return m_longMonths.value(month); }
    QString shortMonth(int month) const { return m_shortMonths.value(month); }
    QString monthInitial(int month) const { return m_longMonths.value(month).left(1); }

private:
    // Index 0 stays empty, so that the numbers above index the lists.
    QStringList m_weekdays;
    QStringList m_longMonths;
    QStringList m_shortMonths;
};
