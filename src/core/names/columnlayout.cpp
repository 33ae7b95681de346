/*
 * Works out what each field of a class list holds, either from a heading row or, without one, by
 * trying fixed layouts against the data. Headings are reduced by headingKey to lower-case letters
 * and looked up in headings(); fromHeader accepts a row only when the columns it finds give a
 * name, as makesName decides. Without headings, guessExportColumns scores each candidate layout
 * for the field count by how many rows fits accepts and keeps the best one.
 */
#include "core/names/columnlayout.h"

#include "core/names/pupilimport.h"

#include <QHash>

namespace {

using Column = PupilImportResult::Column;
using Layout = QList<Column>;

const QHash<QString, Column> &headings()
{
    // Keys hold only lower-case letters, as headingKey makes them, and a key that is absent means
    // Ignored. Year headings are not listed; fromHeader handles them through isYearHeading.
    static const QHash<QString, Column> table {
        { QStringLiteral("forename"), Column::Forenames },
        { QStringLiteral("forenames"), Column::Forenames },
        { QStringLiteral("firstname"), Column::Forenames },
        { QStringLiteral("firstnames"), Column::Forenames },
        { QStringLiteral("givenname"), Column::Forenames },
        { QStringLiteral("givennames"), Column::Forenames },
        { QStringLiteral("legalforename"), Column::Forenames },
        { QStringLiteral("legalforenames"), Column::Forenames },
        { QStringLiteral("legalfirstname"), Column::Forenames },
        { QStringLiteral("preferredforename"), Column::Forenames },
        { QStringLiteral("preferredforenames"), Column::Forenames },
        { QStringLiteral("preferredfirstname"), Column::Forenames },
        { QStringLiteral("surname"), Column::Surname },
        { QStringLiteral("lastname"), Column::Surname },
        { QStringLiteral("familyname"), Column::Surname },
        { QStringLiteral("legalsurname"), Column::Surname },
        { QStringLiteral("legallastname"), Column::Surname },
        { QStringLiteral("preferredsurname"), Column::Surname },
        { QStringLiteral("preferredlastname"), Column::Surname },
        { QStringLiteral("fullname"), Column::FullName },
        { QStringLiteral("name"), Column::FullName },
        { QStringLiteral("pupil"), Column::FullName },
        { QStringLiteral("pupilname"), Column::FullName },
        { QStringLiteral("student"), Column::FullName },
        { QStringLiteral("studentname"), Column::FullName },
        { QStringLiteral("formclass"), Column::FormClass },
        { QStringLiteral("class"), Column::FormClass },
        { QStringLiteral("form"), Column::FormClass },
        { QStringLiteral("regclass"), Column::FormClass },
        { QStringLiteral("registrationclass"), Column::FormClass },
        { QStringLiteral("reggroup"), Column::FormClass },
        { QStringLiteral("formgroup"), Column::FormClass },
        { QStringLiteral("tutorgroup"), Column::FormClass },
        { QStringLiteral("registrationgroup"), Column::FormClass },
        { QStringLiteral("homeroom"), Column::FormClass },
    };
    return table;
}

// Headings that give a form class only when no column names one more
// closely: a year group is coarser than a registration group.
bool isYearHeading(const QString &key)
{
    return key == QLatin1String("yeargroup") || key == QLatin1String("year");
}

QString headingKey(const QString &heading)
{
    // Drops everything that is not a letter, digits included: "First Name(s)" gives "firstnames",
    // "Reg. Class" gives "regclass", "Year 7" gives "year".
    QString key;
    for (const QChar c : heading) {
        if (c.isLetter())
            key += c.toLower();
    }
    return key;
}

const QList<Layout> &candidates(qsizetype fieldCount)
{
    using C = Column;
    // Entry n - 1 holds the layouts tried for n fields, in order of preference, since a tie keeps
    // the earlier layout.
    static const QList<QList<Layout>> byCount {
        { { C::FullName } },
        { { C::Forenames, C::Surname }, { C::FullName, C::FormClass },
            { C::Forenames, C::FullName }, { C::Surname, C::FullName } },
        { { C::Forenames, C::Surname, C::FormClass }, { C::Forenames, C::Surname, C::FullName },
            { C::Forenames, C::FullName, C::FormClass },
            { C::Surname, C::FullName, C::FormClass } },
        { { C::Forenames, C::Surname, C::FullName, C::FormClass } },
    };
    // Counts are clamped to 1..4: zero fields use the one-field list, and five or more use the
    // four-field layout, with their extra fields left Ignored.
    return byCount.at(std::clamp<qsizetype>(fieldCount, 1, 4) - 1);
}

bool holdsDigit(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

bool plausibleField(Column column, const QString &field)
{
    // A forename may hold spaces but no digits; a surname may hold neither; a full name needs a
    // space to split at; a form class only has to fit FormClassLimit and may be empty.
    switch (column) {
    case Column::Forenames:
        return !field.isEmpty() && !holdsDigit(field);
    case Column::Surname:
        return !field.isEmpty() && !holdsDigit(field) && !field.contains(QLatin1Char(' '));
    case Column::FullName:
        return field.contains(QLatin1Char(' ')) && !holdsDigit(field);
    case Column::FormClass:
        return field.size() <= PupilImport::FormClassLimit;
    case Column::Ignored:
        return true;
    }
    return true;
}

QString fieldOf(const Layout &layout, const QStringList &row, Column column)
{
    const qsizetype i = layout.indexOf(column);
    // Simplified, so extra spaces do not spoil the comparisons in fits; empty when the layout
    // lacks the column or the row is too short.
    return i >= 0 && i < row.size() ? row.at(i).simplified() : QString();
}

bool fits(const Layout &layout, const QStringList &row)
{
    for (qsizetype i = 0; i < layout.size(); ++i) {
        // A missing field is tested as empty, which fails Forenames, Surname and FullName.
        if (!plausibleField(layout.at(i), i < row.size() ? row.at(i).simplified() : QString()))
            return false;
    }
    const QString full = fieldOf(layout, row, Column::FullName);
    if (full.isEmpty())
        return true;
    const QString forenames = fieldOf(layout, row, Column::Forenames);
    const QString surname = fieldOf(layout, row, Column::Surname);
    // The full name must agree with the separate parts, case aside: "Ann", "Lee", "ann lee" fits,
    // but "Ann", "Lee", "Bob Lee" does not.
    if (!forenames.isEmpty() && !full.startsWith(forenames + QLatin1Char(' '), Qt::CaseInsensitive))
        return false;
    return surname.isEmpty() || full.endsWith(QLatin1Char(' ') + surname, Qt::CaseInsensitive);
}

} // namespace

namespace ColumnLayout {

Column headingColumn(const QString &heading)
{
    return headings().value(headingKey(heading), Column::Ignored);
}

bool makesName(const QList<Column> &columns)
{
    return columns.contains(Column::FullName)
        || (columns.contains(Column::Forenames) && columns.contains(Column::Surname));
}

std::optional<QList<Column>> fromHeader(const QStringList &fields)
{
    QList<Column> columns;
    for (const QString &field : fields) {
        const Column column = headingColumn(field);
        // A second column naming the same kind becomes Ignored, so the first one wins.
        columns.append(columns.contains(column) ? Column::Ignored : column);
    }
    // A year heading gives the form class only when no heading named one, and only the first year
    // column counts.
    if (!columns.contains(Column::FormClass)) {
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (isYearHeading(headingKey(fields.at(i)))) {
                columns[i] = Column::FormClass;
                break;
            }
        }
    }
    // A header that names only a class, or nothing known, is not taken as a heading row.
    if (!makesName(columns))
        return std::nullopt;
    return columns;
}

QList<Column> guessExportColumns(const QList<QStringList> &rows, qsizetype fieldCount)
{
    const QList<Layout> &layouts = candidates(fieldCount);
    Layout best = layouts.first();
    qsizetype bestFits = -1;
    // A layout must beat the best count strictly and bestFits starts at -1, so with no rows the
    // first layout is returned.
    for (const Layout &layout : layouts) {
        // With two fields and rows like "Ann Lee", "7B", Forenames and Surname fails on the digit
        // in the surname, while FullName and FormClass fits as long as "7B" is within
        // FormClassLimit.
        const auto fitting = std::count_if(
            rows.begin(), rows.end(), [&](const QStringList &row) { return fits(layout, row); });
        if (fitting > bestFits) {
            best = layout;
            bestFits = fitting;
        }
    }
    return best;
}

} // namespace ColumnLayout
