/*
 * Opens each window from WindowGallery and walks its accessibility tree from the top interface,
 * gathering every problem as a line of text; only an empty list passes. walk recurses through
 * visible nodes, checking all four texts for carriage returns and interactive nodes for a name.
 * Through checkValue it also checks that labels, line edits and combo boxes expose what they show.
 * problems adds the window title check and a tooltip check over every widget. Message dialogs are
 * walked from inside their modal run with whenActive. Every test runs with a British English
 * locale, a fake clock and scripted dialogs.
 */
#include "core/model/globals.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/clock.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printdialogs.h"
#include "support/appfixture.h"
#include "support/modaldriver.h"
#include "support/windowgallery.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

#include <memory>

// Walks the accessibility tree of every window as a screen reader does
// (AT-SPI gives Orca what these interfaces answer) and checks that every
// interactive control has a name, that every control showing a value gives
// it, that no text carries a raw carriage return, and that dialogs have a
// title to announce.
class TestAccessibility : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void everyWindowReadsRight_data();
    void everyWindowReadsRight();
    void messageDialogReadsRight();
    void pupilCountIsReadWithItsNumber();
    void classWindowTipsBreakTheirLines_data();
    void classWindowTipsBreakTheirLines();

private:
    static QStringList problems(QWidget *window);
    static void walk(QAccessibleInterface *node, const QString &path, QStringList &found);
    static void checkValue(QAccessibleInterface *node, const QString &path, QStringList &found);

    std::unique_ptr<WindowGallery> m_gallery;
};

namespace {

// The listed roles count as controls whatever their state; any other node counts only if it can
// take focus. Interactive nodes are the ones that must have a name.
bool isInteractive(QAccessibleInterface *node)
{
    switch (node->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::EditableText:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::PageTab:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
        return true;
    default:
        return node->state().focusable;
    }
}

// What a label shows, as a reader would say it.
QString shownText(const QLabel *label)
{
    // Rich text, or auto text that looks rich, is turned to plain text through QTextDocument,
    // dropping its markup. A label with a buddy has every '&' removed, since those mark its
    // shortcut.
    QString text = label->text();
    if (label->textFormat() == Qt::RichText
        || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    if (label->buddy())
        text.remove(QLatin1Char('&'));
    return text.trimmed();
}

// Names a node by its object name, or by its class name when that is empty, and adds the role
// number and accessible name. A node with no object shows an empty name.
QString describe(QAccessibleInterface *node)
{
    const QObject *object = node->object();
    const QString name = object ? object->objectName() : QString();
    return QStringLiteral("%1 (role %2, “%3”)")
        .arg(name.isEmpty() && object ? QLatin1String(object->metaObject()->className()) : name)
        .arg(int(node->role()))
        .arg(node->text(QAccessible::Name));
}

} // namespace

// Dialog and print-dialog services are scripted for every test; messageDialogReadsRight turns
// dialog scripting off only for its own run.
void TestAccessibility::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    useOwnSettings();
    DialogService::setScripted(true);
    PrintDialogs::setScripted(true);
}

void TestAccessibility::init()
{
    // Each test starts from the same locale and fake clock, so what the windows show reads the
    // same on every run; cleanup goes back to the real clock.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    Clock::useFake(QDate(2006, 9, 27), 5000);
    DialogService::clearScript();
    m_gallery = std::make_unique<WindowGallery>(QStringLiteral("accessibility"));
}

void TestAccessibility::cleanup()
{
    m_gallery.reset();
    Clock::useReal();
}

// A label passes if its shown text appears within its name or its value. A line edit in Normal
// echo mode must give exactly its text as value, and other echo modes are not checked. A combo box
// must give its current text.
void TestAccessibility::checkValue(
    QAccessibleInterface *node, const QString &path, QStringList &found)
{
    QObject *object = node->object();
    const QString name = node->text(QAccessible::Name);
    const QString value = node->text(QAccessible::Value);
    if (auto *label = qobject_cast<QLabel *>(object)) {
        const QString shown = shownText(label);
        if (!shown.isEmpty() && !name.contains(shown) && !value.contains(shown))
            found << path + QStringLiteral(": shows “%1”, which a reader never reads").arg(shown);
    } else if (auto *edit = qobject_cast<QLineEdit *>(object)) {
        if (edit->echoMode() == QLineEdit::Normal && value != edit->text())
            found << path + QStringLiteral(": shows “%1” but its value is “%2”")
                                .arg(edit->text(), value);
    } else if (auto *combo = qobject_cast<QComboBox *>(object)) {
        if (value != combo->currentText())
            found << path + QStringLiteral(": shows “%1” but its value is “%2”")
                                .arg(combo->currentText(), value);
    }
}

// An invisible node is skipped together with everything under it. Each child gets the path so far,
// so a problem line reads as a chain from the window down to the node.
void TestAccessibility::walk(QAccessibleInterface *node, const QString &path, QStringList &found)
{
    if (!node || node->state().invisible)
        return;
    const QString here = path + QStringLiteral(" / ") + describe(node);
    for (const QAccessible::Text t : { QAccessible::Name, QAccessible::Description,
             QAccessible::Value, QAccessible::Help }) {
        if (node->text(t).contains(QChar(13)))
            found << here + QStringLiteral(": a raw carriage return in its texts");
    }
    if (isInteractive(node) && node->text(QAccessible::Name).trimmed().isEmpty())
        found << here + QStringLiteral(": no accessible name");
    checkValue(node, here, found);
    // The rows of a list are its data, read as they are.
    if (qobject_cast<QAbstractItemView *>(node->object()))
        return;
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), here, found);
}

// Gives a single problem when Qt has no accessible interface for the window. A window needs a name
// to announce. A dialog must announce exactly its window title, and "Untitled" fails even when it
// matches. Tooltips are read from the widgets found by findChildren, the window included.
QStringList TestAccessibility::problems(QWidget *window)
{
    QStringList found;
    QAccessibleInterface *top = QAccessible::queryAccessibleInterface(window);
    if (!top)
        return { QStringLiteral("no accessible interface for the window") };
    const QString title = top->text(QAccessible::Name);
    if (title.trimmed().isEmpty())
        found << QStringLiteral("the window has no name to announce");
    if (qobject_cast<QDialog *>(window)
        && (title == QLatin1String("Untitled") || title != window->windowTitle()))
        found << QStringLiteral("the dialog announces “%1” as its title “%2”")
                     .arg(title, window->windowTitle());
    walk(top, QString(), found);
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets << window;
    for (const QWidget *w : std::as_const(widgets)) {
        if (w->toolTip().contains(QChar(13)))
            found << w->objectName() + QStringLiteral(": a raw carriage return in its tip");
    }
    return found;
}

void TestAccessibility::everyWindowReadsRight_data()
{
    WindowGallery::addWindowRows();
}

void TestAccessibility::everyWindowReadsRight()
{
    // Rows come from WindowGallery::addWindowRows, each naming a window and a tab to open.
    QFETCH(QString, window);
    QFETCH(int, tab);
    QWidget *shown = m_gallery->open(window, tab);
    QVERIFY2(shown, qPrintable(window));
    const QStringList found = problems(shown);
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// Message dialogs only exist while they run; the walk happens inside that
// run, and the driver ends it if the dialog never becomes active.
void TestAccessibility::messageDialogReadsRight()
{
    // With scripting off, showMessage really runs the dialog. The handler walks it, then rejects
    // it to end the modal run, and scripting goes back on for the tests that follow.
    DialogService::setScripted(false);
    QStringList found;
    bool walked = false;
    whenActive<QDialog>([&](QDialog *dialog) {
        walked = true;
        found = problems(dialog);
        dialog->reject();
    });
    DialogService::Message m;
    m.title = QStringLiteral("No Names");
    m.message = QStringLiteral("There are no names in the list");
    // Globals::CR() joins the explanation's two lines; the walk then requires that no text the
    // dialog exposes carries character 13.
    m.explanation = QStringLiteral("There must be at least one name in the list box") + Globals::CR()
        + QStringLiteral("before you can print a register sheet");
    m.buttons = { QStringLiteral("&OK") };
    m.cancelButton = 0;
    m.beep = false;
    QWidget parent;
    DialogService::showMessage(&parent, m);
    DialogService::setScripted(true);
    QVERIFY2(walked, "the message dialog never showed");
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// The count is read with its number, and follows the list.
void TestAccessibility::pupilCountIsReadWithItsNumber()
{
    // After two names are entered with Return, the count label must show "2", give it as its
    // value, and end its name with it after a colon.
    InputWindow *window
        = qobject_cast<InputWindow *>(m_gallery->open(QStringLiteral("class window"), 0));
    QVERIFY(window);
    for (const QString &name : { QStringLiteral("ann smith"), QStringLiteral("bob jones") }) {
        window->nameEditField->setText(name);
        QTest::keyClick(window->nameEditField, Qt::Key_Return);
    }
    QAccessibleInterface *count
        = QAccessible::queryAccessibleInterface(window->numberOfStudentsinTheList);
    QVERIFY(count);
    QCOMPARE(window->numberOfStudentsinTheList->text(), QStringLiteral("2"));
    QCOMPARE(count->text(QAccessible::Value), QStringLiteral("2"));
    QCOMPARE(count->text(QAccessible::Name), QStringLiteral("Number of students in the list: 2"));
}

void TestAccessibility::classWindowTipsBreakTheirLines_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("tip");
    // The expected tips break lines with '\n', which the walk in problems accepts and where
    // character 13 would be reported. Controls are looked up in the class window by object name.
    QTest::newRow("class name") << "className"
                                << "Type the class name here.\ne.g. Physics 5, Maths 3 etc.";
    QTest::newRow("Monday") << "daySeen0"
                            << "Click here to select Monday as\na day that you see this class.";
    QTest::newRow("count") << "numberOfStudentsinTheList"
                           << "Shows the total number\nof students in the list.";
    QTest::newRow("list") << "ListBox1"
                          << "The list of students.\n\nDouble click on a name to edit it.";
}

void TestAccessibility::classWindowTipsBreakTheirLines()
{
    QFETCH(QString, control);
    QFETCH(QString, tip);
    QWidget *window = m_gallery->open(QStringLiteral("class window"), 0);
    QVERIFY(window);
    auto *widget = window->findChild<QWidget *>(control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(widget->toolTip(), tip);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
