/*
 * Tests the window-modal prompt asked before a changed document closes: its texts, the order and
 * default of its buttons, and the value PromptToSave returns for each key and click. The answering
 * tests all go through answer, which shows a bare widget as the document, builds the prompt over
 * it and leaves the answering to a PromptAnswerer made with the test's act before PromptToSave is
 * called. The values checked are 1 for save, -1 for discard and 0 for cancel.
 */
#include "gui/undo/saveprompt.h"
#include "undowindowhost.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class TestSavePrompt : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsAndButtons();
    void keys_data();
    void keys();
    void clicks_data();
    void clicks();

private:
    int answer(const std::function<void(SavePrompt *)> &act);
};

// Runs the prompt over a document window and answers it with act.
int TestSavePrompt::answer(const std::function<void(SavePrompt *)> &act)
{
    // The document is shown so that the window-modal prompt has a visible window to open over.
    QWidget document;
    document.show();
    SavePrompt prompt(&document);
    PromptAnswerer answerer(act);
    // A prompt that never appeared only draws a warning here; the value is still returned, and the
    // caller's comparison is what judges it.
    const int result = prompt.PromptToSave();
    if (!answerer.wasShown())
        qWarning("the prompt was never shown");
    return result;
}

void TestSavePrompt::textsAndButtons()
{
    // This prompt is never shown; only the state it is built with is read, so the document can
    // stay hidden.
    QWidget document;
    SavePrompt prompt(&document);
    QCOMPARE(prompt.windowModality(), Qt::WindowModal);
    QCOMPARE(prompt.size(), QSize(450, 130));
    QCOMPARE(prompt.findChild<QLabel *>(QStringLiteral("prompt"))->text(),
             QStringLiteral("Do you want to save changes to this document before closing?"));
    QCOMPARE(prompt.findChild<QLabel *>(QStringLiteral("warning"))->text(),
             QStringLiteral("If you don't save, your changes will be lost."));
    const auto *discard = prompt.findChild<QPushButton *>(QStringLiteral("Discard"));
    const auto *cancel = prompt.findChild<QPushButton *>(QStringLiteral("Cancel"));
    const auto *save = prompt.findChild<QPushButton *>(QStringLiteral("Save"));
    QCOMPARE(discard->text(), QStringLiteral("Don't Save"));
    QCOMPARE(cancel->text(), QStringLiteral("Cancel"));
    QCOMPARE(save->text(), QStringLiteral("Save"));
    QVERIFY(save->isDefault());
    // Comparing x positions checks the left-to-right order Don't Save, Cancel, Save.
    QVERIFY(discard->x() < cancel->x() && cancel->x() < save->x());
}

void TestSavePrompt::keys_data()
{
    QTest::addColumn<QList<QKeyCombination>>("presses");
    QTest::addColumn<int>("result");

    const Qt::KeyboardModifier ctrl = Qt::ControlModifier;
    QTest::newRow("Ctrl+S saves") << QList<QKeyCombination>{ctrl | Qt::Key_S} << 1;
    QTest::newRow("Ctrl+D discards") << QList<QKeyCombination>{ctrl | Qt::Key_D} << -1;
    QTest::newRow("Ctrl+C cancels") << QList<QKeyCombination>{ctrl | Qt::Key_C} << 0;
    // Holding Shift as well does not stop Ctrl+S from saving.
    QTest::newRow("Ctrl+Shift+S saves")
        << QList<QKeyCombination>{Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_S} << 1;
    QTest::newRow("Return saves") << QList<QKeyCombination>{QKeyCombination(Qt::Key_Return)} << 1;
    // Enter is the keypad key, so it is sent with KeypadModifier as a keyboard sends it.
    QTest::newRow("Enter saves")
        << QList<QKeyCombination>{Qt::KeypadModifier | Qt::Key_Enter} << 1;
    QTest::newRow("Escape cancels") << QList<QKeyCombination>{QKeyCombination(Qt::Key_Escape)}
                                    << 0;
    // Plain D and S must not answer the prompt; the closing Ctrl+D is the press that answers,
    // giving -1.
    QTest::newRow("letters alone do nothing")
        << QList<QKeyCombination>{QKeyCombination(Qt::Key_D), QKeyCombination(Qt::Key_S),
                                  ctrl | Qt::Key_D}
        << -1;
    // Ctrl+X and Ctrl+1 are no answers, so the prompt stays open until Ctrl+C cancels it with 0.
    QTest::newRow("other Ctrl keys do nothing")
        << QList<QKeyCombination>{ctrl | Qt::Key_X, ctrl | Qt::Key_1, ctrl | Qt::Key_C} << 0;
}

void TestSavePrompt::keys()
{
    QFETCH(QList<QKeyCombination>, presses);
    QFETCH(int, result);

    // The presses are made inside act, so they reach the prompt while PromptToSave is still
    // waiting for an answer.
    const int answered = answer([&](SavePrompt *prompt) {
        for (const QKeyCombination &key : presses)
            PromptAnswerer::press(prompt, key);
    });
    QCOMPARE(answered, result);
}

void TestSavePrompt::clicks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");

    QTest::newRow("Save") << QStringLiteral("Save") << 1;
    // The row is named for the caption, but the button is found by its object name, Discard.
    QTest::newRow("Don't Save") << QStringLiteral("Discard") << -1;
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << 0;
}

void TestSavePrompt::clicks()
{
    QFETCH(QString, button);
    QFETCH(int, result);

    QCOMPARE(answer([&](SavePrompt *prompt) { PromptAnswerer::click(prompt, button); }), result);
}

QTEST_MAIN(TestSavePrompt)
#include "tst_saveprompt.moc"
