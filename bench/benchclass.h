#pragma once

#include "core/model/aclass.h"

#include <QList>
#include <QString>

// Classes for the benchmarks: every weekday seen from September of the
// first year to July of the last, with the usual holidays and a few events
// so that the shading and the keys are drawn as in real use.
aClass benchClass(int pupils, int schoolYears);

// A name of letters only, different for every n, that never looks like a
// form class: stem followed by n written in the letters a to z.
QString benchWord(int n, const QString &stem);

// The middle of the figures, which a stray slow run cannot move.
double median(QList<double> values);
