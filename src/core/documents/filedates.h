#pragma once

#include "core/documents/datetext.h"

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The dates of one file, read together. Files are written with ISO dates,
// but every file written before that holds the short dates of its writer's
// locale, which need not be the reader's: 02/09/2026 is September in one and
// February in another. One date alone cannot say which; all of a file's
// dates together nearly always can, so the form is decided for the whole
// file: the one under which every date reads and the session does not stop
// before it starts.
class FileDates {
public:
    FileDates(const QLocale &locale, QDate today);

    // Keeps a date's text; field names the date for the user, as in "the
    // session start date". Returns the date's index.
    int add(const QString &text, const QString &field);
    // Which two of the dates are the session's start and stop.
    void setSession(int start, int stop);

    // Decides the form; afterwards date() gives each date, and a text that
    // reads under no form gives today.
    void decide();
    QDate date(int index) const;
    qsizetype count() const { return m_texts.size(); }

    // How many texts read under no form.
    int unreadable() const { return m_unreadable; }
    // When two forms both read the dates and disagree: which reading was
    // taken, with one date as it was read. Empty otherwise.
    QString ambiguity() const { return m_ambiguity; }
    // What the user should be told about the dates, a paragraph each; empty
    // when they read in one way only.
    QStringList notices() const;

private:
    struct Form {
        DateText::Order order;
        // Lower is preferred when forms disagree: the reader's own form
        // first, then its order of fields.
        int rank;
        // Taken only when no other form reads as many dates.
        bool lastResort;
        std::function<std::optional<QDate>(const QString &)> read;
    };

    struct Reading {
        const Form *form = nullptr;
        QList<std::optional<QDate>> dates;
        int readCount = 0;
        bool sessionInOrder = true;
    };

    QList<Form> forms() const;
    Reading readAll(const Form &form) const;
    bool allIso();
    QList<Reading> bestReadings(const QList<Form> &forms) const;
    void tellAmbiguity(const Reading &taken, const Reading &other);
    QString spelled(QDate date) const;

    QLocale m_locale;
    QDate m_today;
    QStringList m_texts;
    QStringList m_fields;
    int m_sessionStart = -1;
    int m_sessionStop = -1;
    QList<QDate> m_dates;
    int m_unreadable = 0;
    QString m_ambiguity;
};
