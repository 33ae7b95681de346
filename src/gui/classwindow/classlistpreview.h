#pragma once

#include "core/names/classlistpreviewmodel.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QTableView;
class QWidget;

// Shows what a class list file would bring into the list before anything
// changes: the file's name, its sheet (a choice when a workbook has
// several), the row that holds the headings, the separator and character
// set of a text file, and its rows with a choice above each column of what
// it holds. The last column says what becomes of each row, and why a
// refused row is refused. OK imports; Cancel changes nothing.
class ClassListPreview : public QDialog {
    Q_OBJECT

public:
    static inline const QString helpPage = QStringLiteral("input_dialog_box.htm#importing");

    ClassListPreview(ClassListFile file, const QStringList &fullNamesInList,
        bool keepSurnamesAsCased, QWidget *parent = nullptr);

    ClassListPreviewModel *model() const { return m_model; }
    QTableView *table() const { return m_table; }
    // The choice above each column of the file, in its order.
    QList<QComboBox *> columnChoices() const { return m_choices; }
    QList<pupil> chosen() const { return m_model->chosen(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makeSettings();
    QComboBox *makeSheetChoice();
    QComboBox *makeSeparatorChoice();
    QComboBox *makeCharacterSetChoice();
    QSpinBox *makeHeadingRowChoice();
    void makeTable();
    void makeColumnChoices();
    void showColumnChoices();
    void alignColumnChoices();
    void showHeadingRow();
    void showSummary();

    ClassListPreviewModel *m_model;
    QTableView *m_table = nullptr;
    QScrollArea *m_choiceArea = nullptr;
    QWidget *m_choiceStrip = nullptr;
    QWidget *m_choiceIndent = nullptr;
    QList<QComboBox *> m_choices;
    QSpinBox *m_headingRow = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_ok = nullptr;
};
