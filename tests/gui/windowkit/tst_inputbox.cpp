/*
 * Drives the input box dialog through QTest over a main window that is freshly shown and exposed
 * for each test. One test shows the dialog without blocking and reads its child widgets by object
 * name. The other tests must register their callback with whenActive before the blocking ask() or
 * exec() call, because nothing after that call runs until the dialog closes. For the same reason
 * each callback must close the dialog itself.
 */
#include "gui/windowkit/inputbox.h"
#include "support/modaldriver.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>

class TestInputBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void opensWithTheCurrentNameSelected();
    void answers_data();
    void answers();
    void isWindowModalOnItsParent();

private:
    // Owned by the test: init creates it before every test function and cleanup deletes it after,
    // so no dialog outlives its parent.
    QMainWindow *m_parent = nullptr;
};

void TestInputBox::init()
{
    m_parent = new QMainWindow;
    m_parent->show();
    // The parent must be on screen before a dialog opens over it, or the modality and focus checks
    // would run against a window that is not yet mapped.
    QVERIFY(QTest::qWaitForWindowExposed(m_parent));
}

void TestInputBox::cleanup()
{
    delete m_parent;
}

void TestInputBox::opensWithTheCurrentNameSelected()
{
    // Shown with show() rather than ask(), so the test keeps control and can inspect the widgets
    // while the dialog is open.
    inputBox box(m_parent);
    box.setPrompt(QStringLiteral("Type in the new name for this holiday."));
    box.setName(QStringLiteral("Holiday 4"));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    auto *field = box.findChild<QLineEdit *>(QStringLiteral("EditField1"));
    QVERIFY(field);
    QCOMPARE(field->text(), QStringLiteral("Holiday 4"));
    // A selection equal to the whole text proves the full name is selected, which is why typing in
    // answers() replaces the name instead of adding to it.
    QCOMPARE(field->selectedText(), QStringLiteral("Holiday 4"));
    QCOMPARE(box.findChild<QLabel *>(QStringLiteral("StaticText1"))->text(),
        QStringLiteral("Type in the new name for this holiday."));
    QCOMPARE(box.windowTitle(), QStringLiteral("New Holiday Name"));
    // The default button is the one Return triggers, which the "return" rows of answers() depend
    // on.
    QVERIFY(box.findChild<QPushButton *>(QStringLiteral("OKButton"))->isDefault());
    QCOMPARE(box.findChild<QPushButton *>(QStringLiteral("PushButton2"))->text(),
        QStringLiteral("Cancel"));
}

// Each row types into the selected name (replacing it) and leaves the dialog
// one way; the answer must be exactly what OK saw, or nothing.
void TestInputBox::answers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("answered");
    QTest::addColumn<QString>("handedBack");

    QTest::newRow("Return takes the new name")
        << QStringLiteral("Half term") << QStringLiteral("return") << true
        << QStringLiteral("Half term");
    QTest::newRow("OK button takes the new name")
        << QStringLiteral("Half term") << QStringLiteral("ok") << true
        << QStringLiteral("Half term");
    QTest::newRow("spaces are kept as typed")
        << QStringLiteral("  Half term ") << QStringLiteral("return") << true
        << QStringLiteral("  Half term ");
    QTest::newRow("an emptied field hands back the empty text")
        << QStringLiteral("") << QStringLiteral("clear-ok") << true << QString();
    QTest::newRow("Cancel answers nothing")
        << QStringLiteral("Half term") << QStringLiteral("cancel") << false << QString();
    QTest::newRow("Escape answers nothing")
        << QStringLiteral("Half term") << QStringLiteral("escape") << false << QString();
    QTest::newRow("Command-period answers nothing")
        << QStringLiteral("Half term") << QStringLiteral("command-period") << false << QString();
}

void TestInputBox::answers()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(bool, answered);
    QFETCH(QString, handedBack);

    bool closed = false;
    whenActive<inputBox>([&](inputBox *box) {
        auto *field = box->findChild<QLineEdit *>(QStringLiteral("EditField1"));
        // For clear-ok, Delete removes the selected name and leaves the field empty, and the final
        // else branch then clicks OK.
        if (how == QLatin1String("clear-ok"))
            QTest::keyClick(field, Qt::Key_Delete);
        else
            QTest::keyClicks(field, typed);
        if (how == QLatin1String("return"))
            QTest::keyClick(field, Qt::Key_Return);
        else if (how == QLatin1String("escape"))
            QTest::keyClick(field, Qt::Key_Escape);
        else if (how == QLatin1String("command-period"))
            QTest::keyClick(field, Qt::Key_Period, Qt::ControlModifier);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(
                box->findChild<QPushButton *>(QStringLiteral("PushButton2")), Qt::LeftButton);
        else
            QTest::mouseClick(
                box->findChild<QPushButton *>(QStringLiteral("OKButton")), Qt::LeftButton);
        // Checked inside the callback while the dialog still exists; if it stayed open, reject()
        // lets ask() return so QVERIFY(closed) reports the failure instead of hanging.
        closed = !box->isVisible();
        if (!closed)
            box->reject();
    });
    inputBox box(m_parent);
    box.setPrompt(QStringLiteral("Type in the form class."));
    box.setName(QStringLiteral("Holiday 4"));
    // Going by the rows, ask() gives an empty optional when the dialog is dismissed and the field
    // text when it is accepted.
    const std::optional<QString> answer = box.ask();
    QVERIFY(closed);
    QCOMPARE(answer.has_value(), answered);
    // A null QString and an empty one compare equal, so the emptied-field row can expect QString()
    // while still being answered.
    QCOMPARE(answer.value_or(QString()), handedBack);
}

void TestInputBox::isWindowModalOnItsParent()
{
    bool modal = false;
    whenActive<inputBox>([&](inputBox *box) {
        modal = box->windowModality() == Qt::WindowModal && box->parentWidget() == m_parent;
        box->reject();
    });
    inputBox box(m_parent);
    // Application modality is set first, so the check in the callback passes only if the dialog
    // itself switches to window modality on its parent when run.
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
    QVERIFY(modal);
}

QTEST_MAIN(TestInputBox)
#include "tst_inputbox.moc"
