#pragma once

#include "support/workbookfiles.h"

#include <QByteArray>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

// Class lists as schools' systems and teachers' spreadsheets give them,
// each small enough to read at a glance; the tests make them themselves.
namespace ClassListFixtures {

// A title above the headings, a blank row, headings as a management
// system writes them, a date of birth never to be stored; a second sheet
// for the other class.
inline QList<WorkbookFiles::Sheet> twoClasses()
{
    return {
        { QStringLiteral("7A"),
            { { QStringLiteral("Class list 7A, autumn term") }, {},
                { "Legal Surname", "Preferred Forename", "Reg Group", "Date of Birth", "UPN" },
                { "o'neill", "mary", "7A", "#d:2013-04-02", "K801200001" },
                { "SMITH", "John", "7A", "#d:2013-01-20", "K801200002" } },
            { QStringLiteral("A1:E1") } },
        { QStringLiteral("7B"),
            { { QStringLiteral("Class list 7B, autumn term") },
                { "Surname", "Forename", "Tutor Group" }, { "Lind", "Åsa", "7B" },
                { "mackay", "jo", "7B" } },
            {} },
    };
}

inline QByteArray xlsxTwoClasses()
{
    return WorkbookFiles::xlsx(twoClasses());
}

inline QByteArray odsTwoClasses()
{
    return WorkbookFiles::ods(twoClasses());
}

// OneRoster's users.csv, as Microsoft School Data Sync reads it.
inline QByteArray oneRosterUsers()
{
    return "sourcedId,status,dateLastModified,enabledUser,orgSourcedIds,role,username,"
           "userIds,givenName,familyName,middleName,identifier,email,sms,phone,"
           "agentSourcedIds,grades,password\r\n"
           "u1,active,2026-09-01,true,s1,student,zmorgan,,Zara,Morgan,Louise,1001,,,,,07,\r\n"
           "u2,active,2026-09-01,true,s1,student,bokafor,,Ben,Okafor,,1002,,,,,07,\r\n";
}

inline QByteArray oneRosterWorkbook()
{
    QList<QStringList> rows;
    for (const QByteArray &line : oneRosterUsers().split('\n')) {
        if (!line.trimmed().isEmpty())
            rows.append(QString::fromUtf8(line.trimmed()).split(u','));
    }
    return WorkbookFiles::xlsx({ { QStringLiteral("users"), rows, {} } });
}

// A German spreadsheet's CSV: semicolons, Windows-1252.
inline QByteArray semicolonWindows1252()
{
    return "Surname;Forename;Form\r\nM\xfc"
           "ller;J\xfcrgen;5A\r\nO\x92"
           "Brien;Ren\xe9"
           "e;5A\r\n";
}

// Excel's "Unicode text": UTF-16 with its mark, tabs between fields.
inline QByteArray utf16WithMark()
{
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(QStringLiteral(
        "Forename\tSurname\tTutor Group\r\nÅsa\tLind\t8C\r\nSeán\tÓ Briain\t8C\r\n"));
}

} // namespace ClassListFixtures
