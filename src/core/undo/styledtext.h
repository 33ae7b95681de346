#pragma once

#include "core/undo/stylerun.h"

#include <QList>
#include <QString>

#include <memory>

// A sequence of style runs. Styled texts are shared: an action holds the
// same object that the edit field keeps extending during a run of deleting,
// so they are handed around as std::shared_ptr and changed in place.
// Positions are 0-based character positions in the joined text.
class StyledText
{
public:
    StyledText() = default;
    explicit StyledText(const QList<StyleRun> &runs);

    static std::shared_ptr<StyledText> create(const QList<StyleRun> &runs = {});
    // One run with the given style holding text.
    static std::shared_ptr<StyledText> fromPlainText(const QString &text, const StyleRun &style);

    int runCount() const { return int(m_runs.size()); }
    const StyleRun &run(int index) const { return m_runs.at(index); }
    const QList<StyleRun> &runs() const { return m_runs; }
    // Where run index begins; its end is runStart(index) + its text's length.
    int runStart(int index) const;

    QString text() const;
    int length() const;
    bool isEmpty() const { return length() == 0; }

    void appendRun(const StyleRun &run);
    void insertRun(int index, const StyleRun &run);
    void removeRun(int index);
    // Every run of other, in order, after the last run / before the first.
    void append(const StyledText &other);
    void prepend(const StyledText &other);

    // A new styled text of the characters [start, start + length): a copy of
    // every run that overlaps the range, cut to the overlapping part. Parts
    // of the range outside the text are ignored, so a range before the
    // start or past the end gives an empty styled text.
    std::shared_ptr<StyledText> slice(int start, int length) const;
    // A snapshot that later changes to this text do not reach.
    std::shared_ptr<StyledText> clone() const;

    friend bool operator==(const StyledText &a, const StyledText &b) = default;

private:
    QList<StyleRun> m_runs;
};
