#pragma once

#include "benchclass.h"
#include "support/workbookfiles.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// A school's roll as its office exports it: a title row, the headings, and
// one row per pupil with a pupil number, the names, the form class and a
// date of birth.
inline QList<WorkbookFiles::Sheet> benchRoll(int pupils)
{
    QList<QStringList> rows { { QStringLiteral("School roll, autumn term") },
        { "UPN", "Legal Surname", "Preferred Forename", "Reg Group", "Date of Birth" } };
    for (int i = 0; i < pupils; ++i)
        rows.append({ QStringLiteral("K8012%1").arg(i, 5, 10, QChar(u'0')),
            benchWord(i, QStringLiteral("smith")), benchWord(i % 70, QStringLiteral("jo")),
            QStringLiteral("7A"), QStringLiteral("#d:2013-04-02") });
    return { { QStringLiteral("Roll"), rows, {} } };
}
