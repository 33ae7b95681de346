#pragma once

#include "core/names/pupilimportresult.h"

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

struct CsvRecord;

// Reads pupils from a text file made by another program or by Export Names,
// so that a class need not be typed in name by name. Every name goes through
// the same rules as a typed one, and a name already in the list, or earlier
// in the file, is refused like a typed duplicate.
//
// Which format a file is in is decided from its first line that is not
// blank:
// - A line whose fields name the columns (forenames, surname, full name,
//   form class, and the usual other words for them, in any order and case,
//   as in "First Name,Last Name,Reg Class") is a header row. Columns it does
//   not name are ignored.
// - Otherwise a line holding a tab, a comma or a semicolon (the one found
//   most often; on a tie, the first in that order) makes a file of fields in the order Export Names
//   writes them: forenames, surname, full name, form class, any of them left out. Which ones a file
//   holds is guessed from the number of fields and from what they hold over the whole file: a
//   surname holds no space and no digit, a full name holds a space and begins with the forenames or
//   ends with the surname beside it, a form class has at most 6 characters. One field is a full
//   name. Two are forenames and surname, unless the lines fit full name and form class better (a
//   surname holds no digit, so 3B is a form class) or forenames or surname beside a full name.
//   Three are forenames, surname and form class, unless the lines fit one of the other three
//   choices better. Four are all of them. On a tie the order given wins. Fields beyond the fourth
//   are ignored.
// - Otherwise every line is one full name.
//
// Where a line gives forenames and surname as fields of their own they are
// kept apart as given (a surname of two words stays so); a full name alone
// is split at its last space. Every run of white space and control
// characters in a field becomes one space and the ends are trimmed, the form
// class included. Blank lines,
// and lines whose fields are all empty, are skipped without a word.
class PupilImport {
public:
    static constexpr qint64 MaxFileBytes = 5 * 1024 * 1024;
    static constexpr int FormClassLimit = 6;

    // keepSurnamesAsCased does for the whole file what holding Option does
    // for a typed name: the surname is title-cased but the Mc, O' and Mac
    // rule is left out, so a list that holds Mackay keeps it.
    static PupilImportResult fromBytes(const QByteArray &bytes, const QStringList &fullNamesInList,
        bool keepSurnamesAsCased = false);
    static PupilImportResult fromFile(
        const QString &path, const QStringList &fullNamesInList, bool keepSurnamesAsCased = false);

    // Records whose columns are already chosen, each read as a line of a
    // file is; a duplicate within them is named by lineWord and its number
    // ("Same name as row 4").
    static PupilImportResult fromRecords(const QList<CsvRecord> &records,
        const QList<PupilImportResult::Column> &columns, const QStringList &fullNamesInList,
        bool keepSurnamesAsCased, const QString &lineWord);

    static QString columnName(PupilImportResult::Column column);

private:
    PupilImport(
        const QStringList &fullNamesInList, bool keepSurnamesAsCased, const QString &lineWord);

    void read(const QString &text, PupilImportResult &result);
    void readRecord(const CsvRecord &record, const QList<PupilImportResult::Column> &columns,
        PupilImportResult &result);
    QString whyRefused(const QStringList &fields, const QList<PupilImportResult::Column> &columns,
        pupil &taken) const;

    QSet<QString> m_namesInList;
    QHash<QString, int> m_linesTaken;
    bool m_keepSurnamesAsCased = false;
    QString m_lineWord;
};
