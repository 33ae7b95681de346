/*
 * Tests PupilListModel, a three-column item model over a ClassDocument's pupils. One data-driven
 * test applies a Change, a function that edits either the document or the model. It then compares
 * the rows while QAbstractItemModelTester watches the model's signals. The other tests check that
 * selections follow pupils that move, that edits made through the model go on the document's
 * history, and the column headings.
 */
#include "core/documents/classdocument.h"
#include "core/documents/pupillistmodel.h"
#include "core/model/pupil.h"

#include <QAbstractItemModelTester>
#include <QItemSelectionModel>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Change = std::function<void(ClassDocument &, PupilListModel &)>;

// Unlike the name-export helper, this one always adds the space to the full name, and the form
// class defaults to empty.
pupil pupilNamed(const QString &forename, const QString &surname, const QString &form = {})
{
    pupil p;
    p.setForename(forename);
    p.setSurname(surname);
    p.setFullname(forename + QLatin1Char(' ') + surname);
    p.setRegClass(form);
    return p;
}

aClass classOf(const QList<pupil> &pupils)
{
    aClass c;
    c.setPupils(pupils);
    return c;
}

// The model's rows as "forenames/surname/form".
QStringList rowsOf(const QAbstractItemModel &model)
{
    // Reads each cell's display data and joins a row with '/', so an empty form class leaves a
    // trailing slash, as in "Ann/Adams/".
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < model.columnCount(); ++column)
            cells << model.index(row, column).data().toString();
        rows << cells.join(QLatin1Char('/'));
    }
    return rows;
}

} // namespace

// Lets a Change be stored in a QTest data column, which holds its values as QVariant.
Q_DECLARE_METATYPE(Change)

class TestPupilListModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void followsEveryChange_data();
    void followsEveryChange();
    void selectionStaysWithItsPupils();
    void editsThroughTheModelAreTheHistorys();
    void headings();
};

void TestPupilListModel::followsEveryChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QStringList>("rows");

    // Captured by value in the lambdas, so it outlives this function.
    const pupil eve
        = pupilNamed(QStringLiteral("Eve"), QStringLiteral("Eden"), QStringLiteral("7C"));
    // Every row starts from Cy Cole 7A, Ann Adams with no form, and Bob Baker 7B, as
    // followsEveryChange opens them.
    QTest::newRow("document adds")
        << Change([eve](ClassDocument &d, PupilListModel &) { d.addPupil(eve); })
        << QStringList { "Cy/Cole/7A", "Ann/Adams/", "Bob/Baker/7B", "Eve/Eden/7C" };
    // Removes two pupils from row 0, Cy and Ann, leaving Bob.
    QTest::newRow("document removes")
        << Change([](ClassDocument &d, PupilListModel &) { d.removePupils(0, 2); })
        << QStringList { "Bob/Baker/7B" };
    QTest::newRow("document moves")
        << Change([](ClassDocument &d, PupilListModel &) { d.movePupil(2, 0); })
        << QStringList { "Bob/Baker/7B", "Cy/Cole/7A", "Ann/Adams/" };
    QTest::newRow("document sorts")
        << Change([](ClassDocument &d, PupilListModel &) { d.sortPupils(); })
        << QStringList { "Ann/Adams/", "Bob/Baker/7B", "Cy/Cole/7A" };
    QTest::newRow("document renames") << Change([](ClassDocument &d, PupilListModel &) {
        d.setFormClass(1, QStringLiteral("9Z"));
    }) << QStringList { "Cy/Cole/7A", "Ann/Adams/9Z", "Bob/Baker/7B" };
    // Clearing and then restoring must bring the same three rows back in the same order.
    QTest::newRow("document clears and restores") << Change([](ClassDocument &d, PupilListModel &) {
        d.clearPupils();
        d.restoreClearedPupils();
    }) << QStringList { "Cy/Cole/7A", "Ann/Adams/", "Bob/Baker/7B" };
    QTest::newRow("document replaced")
        << Change([eve](ClassDocument &d, PupilListModel &) { d.open(classOf({ eve }), {}); })
        << QStringList { "Eve/Eden/7C" };
    // insertRows adds a blank pupil at row 1. Setting columns 0 and 1 fills in the forenames and
    // surname, and the form stays empty.
    QTest::newRow("model inserts and sets") << Change([](ClassDocument &, PupilListModel &m) {
        QVERIFY(m.insertRows(1, 1));
        QVERIFY(m.setData(m.index(1, 0), QStringLiteral("Di")));
        QVERIFY(m.setData(m.index(1, 1), QStringLiteral("Dunn")));
    }) << QStringList { "Cy/Cole/7A", "Di/Dunn/", "Ann/Adams/", "Bob/Baker/7B" };
    QTest::newRow("model removes")
        << Change([](ClassDocument &, PupilListModel &m) { QVERIFY(m.removeRows(1, 2)); })
        << QStringList { "Cy/Cole/7A" };
    // Qt counts the destination before the move, so row 0 placed before row 3 ends up last.
    QTest::newRow("model moves a row down")
        << Change([](ClassDocument &, PupilListModel &m) { QVERIFY(m.moveRows({}, 0, 1, {}, 3)); })
        << QStringList { "Ann/Adams/", "Bob/Baker/7B", "Cy/Cole/7A" };
    // Destination 2 lies just past row 1 itself, a move that changes nothing. Qt's move rules
    // reject it, so moveRows returns false and the rows stay.
    QTest::newRow("model refuses a move onto itself")
        << Change([](ClassDocument &, PupilListModel &m) { QVERIFY(!m.moveRows({}, 1, 1, {}, 2)); })
        << QStringList { "Cy/Cole/7A", "Ann/Adams/", "Bob/Baker/7B" };
}

// Whoever changes the document, the model shows it, and Qt's model tester
// finds every change announced as a view needs it.
void TestPupilListModel::followsEveryChange()
{
    QFETCH(Change, change);
    QFETCH(QStringList, rows);

    ClassDocument document;
    document.open(
        classOf({ pupilNamed(QStringLiteral("Cy"), QStringLiteral("Cole"), QStringLiteral("7A")),
            pupilNamed(QStringLiteral("Ann"), QStringLiteral("Adams")),
            pupilNamed(QStringLiteral("Bob"), QStringLiteral("Baker"), QStringLiteral("7B")) }),
        QString());
    PupilListModel model(document);
    // Attached before the change so it sees every signal. QtTest mode turns a signal that
    // disagrees with the data into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    change(document, model);
    QCOMPARE(rowsOf(model), rows);
    QCOMPARE(model.rowCount(), document.pupilCount());
}

void TestPupilListModel::selectionStaysWithItsPupils()
{
    ClassDocument document;
    document.open(classOf({ pupilNamed(QStringLiteral("Cy"), QStringLiteral("Cole")),
                      pupilNamed(QStringLiteral("Ann"), QStringLiteral("Adams")),
                      pupilNamed(QStringLiteral("Bob"), QStringLiteral("Baker")) }),
        QString());
    PupilListModel model(document);
    QItemSelectionModel selection(&model);
    // The current index is Cy's surname cell. After sorting, Cy is last, so the persistent index
    // must follow to row 2 and still read "Cole". Moving him to the front brings it to row 0,
    // still selected.
    selection.setCurrentIndex(model.index(0, 1), QItemSelectionModel::SelectCurrent);
    document.sortPupils();
    QCOMPARE(selection.currentIndex().row(), 2);
    QCOMPARE(selection.currentIndex().data().toString(), QStringLiteral("Cole"));
    document.movePupil(2, 0);
    QCOMPARE(selection.currentIndex().row(), 0);
    QVERIFY(selection.isSelected(model.index(0, 1)));
}

// The list records what it changes through the model on the document's
// history, so those changes leave the mark to the history.
void TestPupilListModel::editsThroughTheModelAreTheHistorys()
{
    ClassDocument document;
    document.open(classOf({ pupilNamed(QStringLiteral("Ann"), QStringLiteral("Adams")) }), {});
    PupilListModel model(document);
    QVERIFY(model.insertRows(1, 1));
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("Baker")));
    // A blank row at 1 gets surname Baker, moves to the top and is removed. The document ends as
    // it began, with Adams alone, and is not modified.
    QVERIFY(model.moveRows({}, 1, 1, {}, 0));
    QVERIFY(model.removeRows(0, 1));
    QVERIFY(!document.isModified());
    QCOMPARE(document.pupilCount(), 1);
    QCOMPARE(document.pupilAt(0).surname(), QStringLiteral("Adams"));
    // setData refuses DecorationRole and returns false.
    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("x"), Qt::DecorationRole));
}

void TestPupilListModel::headings()
{
    ClassDocument document;
    PupilListModel model(document);
    QStringList headings;
    for (int column = 0; column < model.columnCount(); ++column)
        headings << model.headerData(column, Qt::Horizontal).toString();
    // Checked on an empty document, so the columns and their headings don't depend on having
    // pupils.
    QCOMPARE(headings, (QStringList { "Forenames", "Surname", "Class" }));
}

QTEST_GUILESS_MAIN(TestPupilListModel)
#include "tst_pupillistmodel.moc"
