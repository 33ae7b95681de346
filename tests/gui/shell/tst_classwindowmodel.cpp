#include "core/documents/documentstate.h"
#include "core/documents/registerdocument.h"
#include "gui/classwindow/classlistpreview.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

// What a register document holds of the class window's work, read either
// from the window's controls or from the file on disk.
struct Doc {
    QString className;
    QList<bool> days;
    QList<QStringList> pupils;

    bool operator==(const Doc &) const = default;
};

QDebug operator<<(QDebug debug, const Doc &doc)
{
    debug.nospace() << doc.className << ' ' << doc.days << ' ' << doc.pupils;
    return debug;
}

const QStringList Forenames = { "amy", "bob", "cy", "dee", "eve", "fay", "gus", "hal" };
const QStringList Surnames = { "adams", "mcbain", "o'neill", "smith-jones", "zed", "ng" };
const QStringList Forms = { "7A", "8B", "10C", "" };

} // namespace

// Seeded random walks of a teacher's actions through real keys and clicks,
// checked after every step against the document as the window shows it and
// as the file holds it: whenever the two differ, the modified mark shows,
// Save is offered and Quit asks; right after a Save or a Revert, or after
// Undo has gone back to the saved point with nothing else changed since,
// the mark is gone. The walk's seed names each row, so a failure can be
// replayed.
class TestClassWindowModel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void walk_data();
    void walk();

private:
    using Step = std::function<void()>;

    Doc shownDoc() const;
    Doc savedDoc() const;
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    int pick(int n) { return int(m_random.bounded(n)); }

    void addPupil();
    void deleteRow();
    void clearOrUndoClear();
    void undo();
    void redo();
    void typeClassName();
    void toggleDay();
    void changeFormYears();
    void importPupils();
    void save();
    void revert();
    void undoBackToTheSave();
    void checkQuitAsks();

    void check(const char *step);
    void checkClean(const char *step);

    AppFixture f;
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_file;
    QString m_importFile;
    QRandomGenerator m_random;
    // A change since the last save that no Undo takes back.
    bool m_pendingSinceSave = false;
    // Undoable edits made since the last save, in order.
    int m_editsSinceSave = 0;
    QStringList m_log;
};

void TestClassWindowModel::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_file = m_dir->filePath(QStringLiteral("Walk.qld"));
    m_importFile = m_dir->filePath(QStringLiteral("list.csv"));
    QFile csv(m_importFile);
    QVERIFY(csv.open(QIODevice::WriteOnly));
    csv.write("Surname,Forenames,Form\r\nquinn,ida,9D\r\nbaker,joe,9D\r\n");
    csv.close();
    f.start();
    DialogService::queueFileName(m_file);
    f.app->menuItem(QStringLiteral("FileSaveAs"))->trigger();
    QVERIFY(QFileInfo::exists(m_file));
    m_pendingSinceSave = false;
    m_editsSinceSave = 0;
    m_log.clear();
}

void TestClassWindowModel::cleanup()
{
    f.stop();
    m_dir.reset();
}

void TestClassWindowModel::walk_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("steps");
    for (quint32 seed : { 1u, 7u, 4242u, 20261213u })
        QTest::addRow("seed %u", seed) << seed << 300;
}

void TestClassWindowModel::walk()
{
    QFETCH(quint32, seed);
    QFETCH(int, steps);
    m_random.seed(seed);
    const QList<std::pair<const char *, Step>> actions = {
        { "add pupil", [this] { addPupil(); } },
        { "add pupil", [this] { addPupil(); } },
        { "delete row", [this] { deleteRow(); } },
        { "delete row", [this] { deleteRow(); } },
        { "clear list", [this] { clearOrUndoClear(); } },
        { "undo", [this] { undo(); } },
        { "undo", [this] { undo(); } },
        { "redo", [this] { redo(); } },
        { "type class name", [this] { typeClassName(); } },
        { "type class name", [this] { typeClassName(); } },
        { "toggle day", [this] { toggleDay(); } },
        { "form years", [this] { changeFormYears(); } },
        { "import", [this] { importPupils(); } },
        { "save", [this] { save(); } },
        { "revert", [this] { revert(); } },
        { "undo back to the save", [this] { undoBackToTheSave(); } },
        { "quit", [this] { checkQuitAsks(); } },
    };
    for (int i = 0; i < steps; ++i) {
        const auto &[name, step] = actions.at(pick(int(actions.size())));
        m_log.append(QString::fromLatin1(name));
        step();
        if (QTest::currentTestFailed())
            break;
        check(name);
        if (QTest::currentTestFailed())
            break;
    }
    if (QTest::currentTestFailed())
        qWarning("seed %u, steps: %s", seed, qPrintable(m_log.join(QStringLiteral(", "))));
}

Doc TestClassWindowModel::shownDoc() const
{
    Doc doc;
    doc.className = f.window->className->text();
    for (QCheckBox *day : f.window->daySeen)
        doc.days.append(day->isChecked());
    for (int i = 0; i < f.window->ListBox1->rowCount(); ++i)
        doc.pupils.append(f.row(i));
    return doc;
}

Doc TestClassWindowModel::savedDoc() const
{
    aClass c;
    if (!RegisterDocument::readFile(m_file, c).ok)
        return Doc { QStringLiteral("<unreadable>"), {}, {} };
    Doc doc;
    doc.className = c.className();
    for (int i = 0; i < 5; ++i)
        doc.days.append(c.daysClassIsSeen(i));
    for (int i = 0; i < c.pupilCount(); ++i) {
        const pupil p = c.thePupil(i);
        doc.pupils.append({ p.forename(), p.surname(), p.regClass() });
    }
    return doc;
}

// As the teacher's keys do, a key reaches the window only while it is the
// active one.
void TestClassWindowModel::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    f.window->activateWindow();
    QTRY_VERIFY(f.window->isActiveWindow());
    QWidget *to = QApplication::focusWidget() ? QApplication::focusWidget() : f.window;
    QTest::keyClick(to, key, modifiers);
}

// Typing in the name field is undoable until Return adds the pupil, which
// empties the history.
void TestClassWindowModel::addPupil()
{
    const QString name = Forenames.at(pick(int(Forenames.size()))) + QLatin1Char(' ')
        + Surnames.at(pick(int(Surnames.size())));
    f.addPupil(name, Forms.at(pick(int(Forms.size()))));
    DialogService::clearScript();
    m_pendingSinceSave = true;
    m_editsSinceSave = 0;
}

void TestClassWindowModel::deleteRow()
{
    HoverListbox *list = f.window->ListBox1;
    if (list->rowCount() == 0)
        return;
    // Selected from the keyboard: two clicks in quick succession would be
    // a double click, which takes the row back into the name field.
    const int row = pick(list->rowCount());
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Delete);
    if (m_editsSinceSave >= 0)
        ++m_editsSinceSave;
}

void TestClassWindowModel::clearOrUndoClear()
{
    if (!f.window->clearListBox->isEnabled())
        return;
    QTest::mouseClick(f.window->clearListBox, Qt::LeftButton);
    m_pendingSinceSave = true;
    m_editsSinceSave = 0;
}

void TestClassWindowModel::undo()
{
    f.window->nameEditField->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier);
    m_editsSinceSave = -1;
}

void TestClassWindowModel::redo()
{
    f.window->nameEditField->setFocus();
    press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    m_editsSinceSave = -1;
}

void TestClassWindowModel::typeClassName()
{
    SelectAllField *field = f.window->className;
    field->setFocus();
    field->end(false);
    const int letters = 1 + pick(3);
    for (int i = 0; i < letters; ++i)
        QTest::keyClick(field, char('a' + pick(26)));
    if (m_editsSinceSave >= 0)
        ++m_editsSinceSave;
}

void TestClassWindowModel::toggleDay()
{
    QTest::mouseClick(f.window->daySeen[pick(5)], Qt::LeftButton);
    m_pendingSinceSave = true;
}

void TestClassWindowModel::changeFormYears()
{
    f.window->nameEditField->setFocus();
    press(pick(2) ? Qt::Key_Plus : Qt::Key_Minus, Qt::ControlModifier);
    m_pendingSinceSave = true;
}

// The list's context menu, opened from the keyboard: its first row; the
// preview is taken with Return, or left with Escape when every row is
// already in the list and there is nothing to take.
void TestClassWindowModel::importPupils()
{
    DialogService::queueFileName(m_importFile);
    whenActive<QMenu>([](QMenu *menu) {
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    whenActive<ClassListPreview>([](ClassListPreview *preview) {
        const bool any = preview->model()->addedCount() > 0;
        QTest::keyClick(preview, any ? Qt::Key_Return : Qt::Key_Escape);
    });
    f.window->ListBox1->setFocus();
    QTest::keyClick(f.window->ListBox1, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    DialogService::clearScript();
    if (m_editsSinceSave >= 0)
        ++m_editsSinceSave;
}

// Saved from wherever the focus is, so typing can go on in the same field.
void TestClassWindowModel::save()
{
    press(Qt::Key_S, Qt::ControlModifier);
    checkClean("save");
}

void TestClassWindowModel::revert()
{
    QAction *item = f.app->menuItem(QStringLiteral("FileRevert"));
    f.app->enableMenuItems();
    if (!item->isEnabled())
        return;
    DialogService::queueButton(0);
    item->trigger();
    DialogService::clearScript();
    checkClean("revert");
}

// Undoable edits alone since the save: as many Undos as it takes bring the
// window back to the file, and the mark goes with them.
void TestClassWindowModel::undoBackToTheSave()
{
    if (m_pendingSinceSave || m_editsSinceSave < 0)
        return;
    for (int i = 0; i < m_editsSinceSave && shownDoc() != savedDoc(); ++i) {
        f.window->nameEditField->setFocus();
        press(Qt::Key_Z, Qt::ControlModifier);
    }
    QCOMPARE(shownDoc(), savedDoc());
    m_editsSinceSave = 0;
    checkClean("undo back to the save");
}

// Quit with unsaved work asks, and Cancel keeps everything.
void TestClassWindowModel::checkQuitAsks()
{
    if (!f.window->isWindowModified())
        return;
    const Doc before = shownDoc();
    DialogService::clearScript();
    DialogService::queueButton(2);
    f.window->nameEditField->setFocus();
    press(Qt::Key_Q, Qt::ControlModifier);
    const QList<DialogService::Message> shown = f.dialogs();
    DialogService::clearScript();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().message.contains(QStringLiteral("before quitting")));
    QVERIFY(f.window->isVisible());
    QCOMPARE(shownDoc(), before);
}


void TestClassWindowModel::check(const char *step)
{
    f.app->enableMenuItems();
    const bool marked = f.window->isWindowModified();
    QVERIFY2(marked == Globals::gAppNeedsSaved(), step);
    QVERIFY2(f.app->menuItem(QStringLiteral("FileSave"))->isEnabled() == marked, step);
    if (shownDoc() != savedDoc()) {
        QVERIFY2(marked,
            qPrintable(QStringLiteral("after %1 the window differs from the file, unmarked")
                    .arg(QLatin1String(step))));
    }
}

void TestClassWindowModel::checkClean(const char *step)
{
    QCOMPARE(shownDoc(), savedDoc());
    QVERIFY2(!f.window->isWindowModified(), step);
    QVERIFY2(!Globals::gAppNeedsSaved(), step);
    m_pendingSinceSave = false;
    m_editsSinceSave = 0;
}

QTEST_MAIN(TestClassWindowModel)
#include "tst_classwindowmodel.moc"
