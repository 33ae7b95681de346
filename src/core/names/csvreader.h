#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// One record of a delimited text: its fields, the 1-based line on which it
// starts and its text as it stands in the file, without the line break.
struct CsvRecord {
    QStringList fields;
    int lineNumber = 0;
    QString text;
};

// Reads delimited text the way spreadsheets write it: a field that starts
// with a double quote runs to the closing quote, may hold delimiters and
// line breaks, and writes a quote inside as two. Records end at CR LF, LF
// or a lone CR (the line break of older Mac programs). A quote opened and
// never closed is taken literally, so one stray quote cannot swallow the
// rest of the file. With a null delimiter every line is one field.
class CsvReader {
public:
    CsvReader(const QString &text, QChar delimiter);

    bool atEnd() const;
    CsvRecord next();

    static QList<CsvRecord> readAll(const QString &text, QChar delimiter);

    // The delimiter of a text: of tab, comma and semicolon, the one found
    // most often in its first line that is not blank (outside quotes), the
    // first of them in that order on a tie; null when the line has none.
    static QChar findDelimiter(const QString &text);
    static QList<QChar> delimiters();

private:
    CsvRecord readRecord(bool quotesAllowed);
    bool atLineBreak() const;
    void skipLineBreak();
    void readQuotedField(QString &field);

    QString m_text;
    QChar m_delimiter;
    qsizetype m_pos = 0;
    int m_line = 1;
};
