#pragma once

#include "core/model/aclass.h"

#include <QString>

// The document a child being killed has reached at step n: its class name
// says the step, so a copy tells which step it holds.
inline aClass recoveryStep(int n)
{
    aClass c;
    c.setClassName(QStringLiteral("Step %1").arg(n));
    for (int i = 0; i < n % 40; ++i) {
        pupil p;
        p.setForename(QStringLiteral("Kim"));
        p.setSurname(QStringLiteral("Pupil%1").arg(i, 3, 10, QLatin1Char('0')));
        p.setFullname(QStringLiteral("Kim ") + p.surname());
        p.setRegClass(QStringLiteral("%1B").arg(i % 6 + 1));
        c.appendPupil(p);
    }
    return c;
}

// The step a document is at, or -1 for one no step gives.
inline int recoveryStepOf(const aClass &c)
{
    const QString name = c.className();
    if (!name.startsWith(QLatin1String("Step ")))
        return -1;
    bool ok = false;
    const int n = name.mid(5).toInt(&ok);
    return ok ? n : -1;
}
