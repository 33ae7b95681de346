#pragma once

#include <QDate>

// Today's date and the tick count (1/60 s) that the hand-made double-click
// rules compare. Tests switch to a fake whose date and ticks they set.
namespace Clock {

QDate today();
int ticks();

// Fake time for tests: today() answers date and ticks() answers startTicks
// until advanced.
void useFake(QDate date, int startTicks = 10000);
void advanceTicks(int n);
void useReal();
bool isFake();

} // namespace Clock
