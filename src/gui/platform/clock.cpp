#include "gui/platform/clock.h"

#include "core/model/dates.h"

#include <QElapsedTimer>

namespace {

struct State {
    bool fake = false;
    QDate date;
    int ticks = 0;
};

State &state()
{
    static State s;
    return s;
}

// The first real tick count lies an hour past 0, so that the first click
// is never taken for the second half of a double click at tick 0, the
// value a fresh window remembers.
constexpr qint64 RealBase = 60 * 60 * 60;

int realTicks()
{
    static QElapsedTimer timer;
    if (!timer.isValid())
        timer.start();
    // Wraps after about a year of uptime; a double click across the wrap is
    // simply missed.
    return int((RealBase + timer.elapsed() * 60 / 1000) & 0x7fffffff);
}

} // namespace

namespace Clock {

QDate today()
{
    return state().fake ? state().date : Dates::today();
}

int ticks()
{
    return state().fake ? state().ticks : realTicks();
}

void useFake(QDate date, int startTicks)
{
    state() = { true, date, startTicks };
}

void advanceTicks(int n)
{
    state().ticks += n;
}

void useReal()
{
    state() = State();
}

bool isFake()
{
    return state().fake;
}

} // namespace Clock
