#pragma once

#include <QAccessibleWidget>

class QLabel;

// What a screen reader reads for a label that shows a value, such as the
// pupil count or a holiday's name: what the value is and the value itself
// ("Number of students in the list: 30"), the value alone as its accessible
// value. A fixed accessible name would hide the value, and the label's text
// alone would not say what it is.
class ValueLabelAccessible : public QAccessibleWidget {
public:
    explicit ValueLabelAccessible(QLabel *label);

    // Makes label read so; what says what its value is.
    static void describe(QLabel *label, const QString &what);

    QString text(QAccessible::Text t) const override;

private:
    QLabel *label() const;
    QString shownValue() const;
};
