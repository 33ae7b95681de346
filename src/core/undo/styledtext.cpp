/*
 * Keeps a styled text as a list of runs and works out positions by summing run lengths, so no
 * offsets are stored. Slice and clone return new shared objects, and every other edit changes this
 * object in place.
 */
#include "core/undo/styledtext.h"

#include <algorithm>

StyledText::StyledText(const QList<StyleRun> &runs)
    : m_runs(runs)
{
}

std::shared_ptr<StyledText> StyledText::create(const QList<StyleRun> &runs)
{
    return std::make_shared<StyledText>(runs);
}

std::shared_ptr<StyledText> StyledText::fromPlainText(const QString &text, const StyleRun &style)
{
    StyleRun run = style;
    run.text = text;
    return create({ run });
}

int StyledText::runStart(int index) const
{
    // Sums the lengths of the runs before index. For example, with runs "ab" and "cde",
    // runStart(1) is 2 and runStart(2) is 5.
    int start = 0;
    for (int i = 0; i < index; ++i)
        start += int(m_runs.at(i).text.size());
    return start;
}

QString StyledText::text() const
{
    QString joined;
    for (const StyleRun &run : m_runs)
        joined += run.text;
    return joined;
}

int StyledText::length() const
{
    return runStart(runCount());
}

void StyledText::appendRun(const StyleRun &run)
{
    m_runs.append(run);
}

void StyledText::insertRun(int index, const StyleRun &run)
{
    m_runs.insert(index, run);
}

void StyledText::removeRun(int index)
{
    m_runs.removeAt(index);
}

void StyledText::append(const StyledText &other)
{
    // A copy first: other may be this very text.
    const QList<StyleRun> added = other.m_runs;
    m_runs.append(added);
}

void StyledText::prepend(const StyledText &other)
{
    // This copies first for the same reason as append.
    const QList<StyleRun> added = other.m_runs;
    m_runs = added + m_runs;
}

std::shared_ptr<StyledText> StyledText::slice(int start, int length) const
{
    auto piece = create();
    // A negative length counts as zero, so end is never before start.
    const int end = start + std::max(length, 0);
    int runBegin = 0;
    for (const StyleRun &run : m_runs) {
        const int runEnd = runBegin + int(run.text.size());
        const int from = std::max(runBegin, start);
        const int to = std::min(runEnd, end);
        // For example, runs "ab" and "cde" with slice(1, 3) give end 4, so the first run yields
        // "b" (from 1 to 2) and the second yields "cd" (from 2 to 4).
        if (from < to) {
            StyleRun cut = run;
            cut.text = run.text.mid(from - runBegin, to - from);
            piece->m_runs.append(cut);
        }
        runBegin = runEnd;
    }
    return piece;
}

std::shared_ptr<StyledText> StyledText::clone() const
{
    return create(m_runs);
}
