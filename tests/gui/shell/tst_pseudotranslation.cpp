/*
 * Builds a pseudo-translation once for the whole run, then checks every window, tab and common
 * message under it. initTestCase rewrites the translation sources so that each translation is
 * pseudo() of its source, compiles the result with lrelease and installs it application-wide, so
 * every later tr() call returns marked text. Each test opens a fresh WindowGallery on a fake
 * clock. problems() walks one window's visible widgets and menus, collecting texts without the
 * marks and controls smaller than their text needs. The message test drives the app into each
 * message and checks every part that DialogService recorded.
 */
#include "core/documents/recoverystore.h"
#include "gui/classwindow/classlistpreview.h"
#include "gui/classwindow/exportwindow.h"
#include "gui/dates/calendarpu.h"
#include "gui/platform/clock.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printdialogs.h"
#include "gui/shell/app.h"
#include "support/appfixture.h"
#include "support/childprocess.h"
#include "support/modaldriver.h"
#include "support/testfiles.h"
#include "support/windowgallery.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <QTreeView>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <memory>

// Every window, tab and message under a pseudo-translation: each text of the
// translation sources becomes "[!!text~~~!!]", a third longer. A visible
// text without the marks escaped translation; a control smaller than its
// text needs at that length is a layout that will clip a real translation.
class TestPseudoTranslation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void everyWindowIsTranslatedAndFits_data();
    void everyWindowIsTranslatedAndFits();
    void everyMessageIsTranslated_data();
    void everyMessageIsTranslated();

private:
    static QStringList problems(QWidget *window);

    QTemporaryDir m_dir;
    QTranslator m_translator;
    std::unique_ptr<WindowGallery> m_gallery;
};

namespace {

// isMarked() needs both marks somewhere in a text, so a text built around one translated part
// still counts as translated.
const QString Open = QStringLiteral("[!!");
const QString Close = QStringLiteral("!!]");

QString pseudo(const QString &source)
{
    // Integer division: "&File", five characters, gets one tilde and becomes "[!!&File~!!]"; a
    // text shorter than three characters gets no tilde.
    return Open + source + QString(source.size() / 3, QLatin1Char('~')) + Close;
}

// The translation sources with every entry translated by pseudo().
bool writePseudoSources(const QString &from, const QString &to)
{
    QFile in(from);
    QFile out(to);
    // Either file failing to open ends the conversion with false, before anything is read.
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    QXmlStreamReader reader(&in);
    QXmlStreamWriter writer(&out);
    // The header is written fresh, with a fixed version and language; none of the source header's
    // attributes are copied.
    writer.writeStartDocument();
    writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    writer.writeStartElement(QStringLiteral("TS"));
    writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    writer.writeAttribute(QStringLiteral("language"), QStringLiteral("de"));
    QString source;
    while (!reader.atEnd()) {
        reader.readNext();
        // End elements are dropped by the start-element filter below, so the end of a context has
        // to be handled before that filter.
        if (reader.isEndElement() && reader.name() == QLatin1String("context"))
            writer.writeEndElement();
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("context")) {
            writer.writeStartElement(QStringLiteral("context"));
        } else if (name == QLatin1String("name")) {
            writer.writeTextElement(QStringLiteral("name"), reader.readElementText());
        } else if (name == QLatin1String("message")) {
            // The message element stays open until its translation has been written.
            writer.writeStartElement(QStringLiteral("message"));
        } else if (name == QLatin1String("source")) {
            // The source is remembered for the translation element that follows it in the same
            // message.
            source = reader.readElementText();
            writer.writeTextElement(QStringLiteral("source"), source);
        } else if (name == QLatin1String("comment")) {
            writer.writeTextElement(QStringLiteral("comment"), reader.readElementText());
        } else if (name == QLatin1String("translation")) {
            // The existing translation, whatever state it is in, is skipped and replaced. The new
            // element has no attributes, so no entry is left marked unfinished.
            reader.skipCurrentElement();
            writer.writeTextElement(QStringLiteral("translation"), pseudo(source));
            writer.writeEndElement(); // message
        }
    }
    writer.writeEndDocument();
    // Success depends only on the reader reaching the end without an XML error.
    return !reader.hasError();
}

// Texts that are not Quillory's to translate: the program's name, the
// languages named in their own language, numbers and signs.
bool needsNoTranslation(const QString &text)
{
    static const QStringList names = { QStringLiteral("Quillory"), QStringLiteral("English"),
        QStringLiteral("Deutsch"), QStringLiteral("Français"), QStringLiteral("Español"),
        QStringLiteral("UTF-8"), QStringLiteral("UTF-16"), QStringLiteral("Windows-1252") };
    // Accelerator ampersands and outer spaces are removed first, so "&Deutsch " matches "Deutsch".
    const QString plain = QString(text).remove(QLatin1Char('&')).trimmed();
    if (names.contains(plain))
        return true;
    // A text with no letter at all, such as "12:30", "…" or "%", needs no translation; this also
    // covers a text that is nothing but ampersands or spaces.
    return std::none_of(plain.cbegin(), plain.cend(), [](QChar c) { return c.isLetter(); });
}

bool isMarked(const QString &text)
{
    return text.contains(Open) && text.contains(Close);
}

// The locale's names and dates (the calendar's months and day initials,
// a date spelled out) follow the locale, not the translation.
// Qt's own buttons (OK, Cancel, Help of a button box) speak Qt's
// translation, and a file's name and headings are the file's.
bool notOurs(const QWidget *widget)
{
    // Only direct children of a button box count, and only the buttons it knows as standard ones;
    // a custom button added to the box is still checked.
    if (const auto *box = qobject_cast<const QDialogButtonBox *>(widget->parentWidget())) {
        auto *button = qobject_cast<QAbstractButton *>(const_cast<QWidget *>(widget));
        if (button && box->standardButton(button) != QDialogButtonBox::NoButton)
            return true;
    }
    // Inside the class list preview window, only the widgets named fileName and rows are excused.
    return qobject_cast<const ClassListPreview *>(widget->window())
        && (widget->objectName() == QLatin1String("fileName")
            || widget->objectName() == QLatin1String("rows"));
}

bool followsTheLocale(const QWidget *widget)
{
    // Excused only inside the calendar popup; the prefix match covers every widget whose name
    // starts with StaticText1.
    if (!qobject_cast<const calendarPU *>(widget->window()))
        return false;
    const QString name = widget->objectName();
    return name == QLatin1String("PopupMonth") || name.startsWith(QLatin1String("StaticText1"))
        || name == QLatin1String("StaticText2");
}

void checkText(QStringList &found, const QString &where, const QString &text)
{
    // An empty text has nothing to translate and is never reported.
    if (!text.isEmpty() && !needsNoTranslation(text) && !isMarked(text))
        found << QStringLiteral("%1: “%2” is not translated").arg(where, text);
}

QString where(const QWidget *widget)
{
    // Gives, for example, "PushButton1 (QPushButton)".
    return QStringLiteral("%1 (%2)").arg(
        widget->objectName(), QLatin1String(widget->metaObject()->className()));
}

void checkMenu(QStringList &found, const QString &path, const QMenu *menu)
{
    // Submenus are walked recursively, and the path grows by " > " at each level.
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            continue;
        checkText(found, path + QStringLiteral(" > ") + action->objectName(), action->text());
        if (action->menu())
            checkMenu(found, path + QStringLiteral(" > ") + action->text(), action->menu());
    }
}

// A control is clipped when its place is smaller than its text needs:
// labels that wrap need their height for their width, others their hint.
void checkFits(QStringList &found, const QWidget *widget)
{
    QSize needed;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        // Empty labels and labels showing a pixmap are skipped, because they have no text to fit.
        if (label->text().isEmpty() || !label->pixmap().isNull())
            return;
        // A wrapping label is judged only on height, at its present width. For example, a label
        // 200 wide whose heightForWidth(200) is 48 but which is 32 high is reported as 200×32
        // needing 0×48.
        needed = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                   : label->sizeHint();
    } else if (qobject_cast<const QAbstractButton *>(widget)) {
        needed = widget->sizeHint();
    } else if (qobject_cast<const QComboBox *>(widget)) {
        // A combo box is held to its minimum size hint, not its full size hint.
        needed = widget->minimumSizeHint();
    } else {
        return;
    }
    // Falling short in either dimension is enough to be reported.
    if (widget->width() < needed.width() || widget->height() < needed.height())
        found << QStringLiteral("%1: %2×%3 is smaller than its text needs, %4×%5")
                     .arg(where(widget))
                     .arg(widget->width())
                     .arg(widget->height())
                     .arg(needed.width())
                     .arg(needed.height());
}

} // namespace

void TestPseudoTranslation::initTestCase()
{
    // Settings go to the temporary folder, and both dialog services are scripted so that no modal
    // dialog waits for a person.
    QVERIFY(m_dir.isValid());
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
    DialogService::setScripted(true);
    PrintDialogs::setScripted(true);

    const QString ts = m_dir.filePath(QStringLiteral("pseudo.ts"));
    const QString qm = m_dir.filePath(QStringLiteral("pseudo.qm"));
    // The sources path and the lrelease path below both come from macros defined for the build.
    QVERIFY(writePseudoSources(QStringLiteral(QUILLORY_TS_SOURCE), ts));
    // The compiled file is written next to the rewritten sources; on failure, lrelease's error
    // output becomes the failure message.
    const ChildRun lrelease = runChild(QStringLiteral(QUILLORY_LRELEASE),
        { QStringLiteral("-silent"), ts, QStringLiteral("-qm"), qm });
    QVERIFY2(lrelease.exitCode == 0, qPrintable(lrelease.err));
    QVERIFY(m_translator.load(qm));
    // Installed on the application, so every window opened by the tests is affected.
    QVERIFY(QCoreApplication::installTranslator(&m_translator));
    // A text known to be in the sources comes back marked.
    QCOMPARE(QCoreApplication::translate("MenuBar", "&File"), pseudo(QStringLiteral("&File")));
}

void TestPseudoTranslation::cleanupTestCase()
{
    QCoreApplication::removeTranslator(&m_translator);
}

void TestPseudoTranslation::init()
{
    // A fixed clock keeps the dates that windows show the same on every run.
    Clock::useFake(QDate(2006, 9, 27), 5000);
    DialogService::clearScript();
    // A new gallery is made for each test, so no window carries over from the previous one.
    m_gallery = std::make_unique<WindowGallery>(QStringLiteral("pseudotranslation"));
}

void TestPseudoTranslation::cleanup()
{
    // The gallery goes first, while the fake clock is still in use.
    m_gallery.reset();
    Clock::useReal();
}

QStringList TestPseudoTranslation::problems(QWidget *window)
{
    QStringList found;
    // The "[*]" placeholder for unsaved changes is removed so that only the title's own text is
    // judged.
    checkText(found, QStringLiteral("window title"),
        QString(window->windowTitle()).remove(QStringLiteral("[*]")));
    // findChildren returns every descendant, including widgets on hidden tabs; the visibility test
    // below leaves those out.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(window) || followsTheLocale(widget))
            continue;
        // Widgets whose text comes from Qt or from the file are still held to the size rule.
        if (notOurs(widget)) {
            checkFits(found, widget);
            continue;
        }
        const QString place = where(widget);
        if (!widget->toolTip().isEmpty())
            checkText(found, place + QStringLiteral(" tip"), widget->toolTip());
        // Accessible names are checked as well; an empty one passes.
        checkText(found, place + QStringLiteral(" accessible name"), widget->accessibleName());
        // Only the first matching kind is checked, so a widget is judged by its most specific
        // text.
        if (const auto *label = qobject_cast<QLabel *>(widget))
            checkText(found, place, label->text());
        else if (const auto *button = qobject_cast<QAbstractButton *>(widget))
            checkText(found, place, button->text());
        else if (const auto *group = qobject_cast<QGroupBox *>(widget))
            checkText(found, place, group->title());
        else if (const auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                checkText(found, place, combo->itemText(i));
        } else if (const auto *tabs = qobject_cast<QTabWidget *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                checkText(found, place + QStringLiteral(" tab"), tabs->tabText(i));
        } else if (const auto *tree = qobject_cast<QTreeView *>(widget)) {
            // Headings come from the model's horizontal header data, one per column.
            for (int i = 0; i < tree->model()->columnCount(); ++i)
                checkText(found, place + QStringLiteral(" heading"),
                    tree->model()->headerData(i, Qt::Horizontal).toString());
        } else if (const auto *table = qobject_cast<QTableView *>(widget)) {
            for (int i = 0; i < table->model()->columnCount(); ++i)
                checkText(found, place + QStringLiteral(" heading"),
                    table->model()->headerData(i, Qt::Horizontal).toString());
        } else if (const auto *bar = qobject_cast<QMenuBar *>(widget)) {
            // The menu bar's titles are reported under "menu", and each of its menus is walked
            // with its title as the path.
            for (const QAction *menu : bar->actions()) {
                checkText(found, QStringLiteral("menu"), menu->text());
                if (menu->menu())
                    checkMenu(found, menu->text(), menu->menu());
            }
        }
        checkFits(found, widget);
    }
    // Menus whose parent is not the menu bar, such as context menus, are walked on their own, with
    // their object name as the path.
    for (const QMenu *menu : window->findChildren<QMenu *>()) {
        if (!qobject_cast<QMenuBar *>(menu->parentWidget()))
            checkMenu(found, menu->objectName(), menu);
    }
    return found;
}

void TestPseudoTranslation::everyWindowIsTranslatedAndFits_data()
{
    // Adds the window and tab columns that the test fetches.
    WindowGallery::addWindowRows();
}

void TestPseudoTranslation::everyWindowIsTranslatedAndFits()
{
    QFETCH(QString, window);
    QFETCH(int, tab);
    // A null result means the gallery could not open that row; the window's name becomes the
    // failure message.
    QWidget *shown = m_gallery->open(window, tab);
    QVERIFY2(shown, qPrintable(window));
    const QStringList found = problems(shown);
    // All problems are joined into one failure, so a single run lists every one of them.
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

// The messages a teacher meets most, reached as the teacher reaches them;
// every part of each says what the translation says.
void TestPseudoTranslation::everyMessageIsTranslated_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("no name typed") << "empty name";
    QTest::newRow("one name only") << "one name";
    QTest::newRow("name twice") << "same name";
    QTest::newRow("print with no pupils") << "print";
    QTest::newRow("new with changes") << "new";
    QTest::newRow("export with nothing chosen") << "export";
    QTest::newRow("recovery copy offered, discarded") << "recovery offer";
    QTest::newRow("recovery copy not read") << "damaged recovery copy";
}

void TestPseudoTranslation::everyMessageIsTranslated()
{
    QFETCH(QString, action);
    // Every action starts from the class window, which the gallery opens.
    QVERIFY(m_gallery->open(QStringLiteral("class window"), 0));
    AppFixture &fixture = m_gallery->app();
    if (action == QLatin1String("empty name")) {
        // Adding a pupil with an empty name brings up the message about a missing name.
        fixture.addPupil(QString());
    } else if (action == QLatin1String("one name")) {
        fixture.addPupil(QStringLiteral("ann"));
    } else if (action == QLatin1String("same name")) {
        fixture.addPupil(QStringLiteral("ann smith"));
        fixture.addPupil(QStringLiteral("ann smith"));
    } else if (action == QLatin1String("print")) {
        fixture.app->menuItem(QStringLiteral("FilePrint"))->trigger();
    } else if (action == QLatin1String("new") || action == QLatin1String("revert")) {
        fixture.addPupil(QStringLiteral("ann smith"));
        // The queued button answers the save question that appears because a pupil was added.
        DialogService::queueButton(action == QLatin1String("new") ? 2 : 1);
        fixture.app
            ->menuItem(action == QLatin1String("new") ? QStringLiteral("FileNew")
                                                      : QStringLiteral("FileRevert"))
            ->trigger();
    } else if (action == QLatin1String("export")) {
        fixture.addPupil(QStringLiteral("ann smith"));
        bool answered = false;
        // whenActive runs the lambda while the export dialog is active in its own modal loop.
        // answered proves that it ran, since a failure inside the lambda cannot stop the test by
        // itself.
        whenActive<exportWindow>([&](exportWindow *dialog) {
            answered = true;
            const QStringList found = problems(dialog);
            QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
            QTest::mouseClick(
                dialog->findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);
            // The dialog is rejected after the click, so that the menu action returns.
            dialog->reject();
        });
        fixture.app->menuItem(QStringLiteral("FileExportNames"))->trigger();
        QVERIFY(answered);
    } else if (action == QLatin1String("recovery offer")) {
        // A copy of a file that is gone, so that the offer says so too;
        // Discard… and then Discard reach the question before discarding.
        RecoveryCopy copy;
        // The record points at a file that was never created, so the offer's explanation says the
        // file is gone.
        copy.id = QStringLiteral("earlier");
        copy.file = m_dir.filePath(QStringLiteral("gone.qld"));
        copy.madeAt = QDateTime::currentDateTimeUtc().addSecs(-600);
        copy.fileSize = 10;
        copy.fileModified = copy.madeAt;
        copy.document = documentBytes(aClass());
        QString error;
        const RecoveryStore store(RecoveryStore::defaultFolder());
        QVERIFY2(store.write(copy, &error), qPrintable(error));
        DialogService::queueButton(1);
        DialogService::queueButton(0);
        fixture.app->offerRecoveryCopies();
        // The folder is removed straight away so that later rows find no copies.
        QDir(RecoveryStore::defaultFolder()).removeRecursively();
        QCOMPARE(DialogService::shownMessages().size(), 2);
        // The placeholder survives pseudo() unchanged, so arg() fills the marked text with the
        // path, just as the app does.
        QVERIFY(DialogService::shownMessages().first().explanation.contains(
            pseudo(QStringLiteral("The file “%1” is no longer there. Recovering the copy and "
                                  "saving it puts the file back."))
                .arg(QDir::toNativeSeparators(copy.file))));
    } else if (action == QLatin1String("damaged recovery copy")) {
        // Any file in the store's folder whose content is not a record counts as a damaged copy.
        const QString bad
            = QDir(RecoveryStore::defaultFolder()).filePath(QStringLiteral("bad.record"));
        QVERIFY(QDir().mkpath(RecoveryStore::defaultFolder()));
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("not a record") > 0);
        file.close();
        DialogService::queueButton(0);
        fixture.app->offerRecoveryCopies();
        QDir(RecoveryStore::defaultFolder()).removeRecursively();
        QCOMPARE(DialogService::shownMessages().size(), 1);
        // The reason comes from the store, the rest from the offer: each
        // part translated on its own.
        const QString told = DialogService::shownMessages().first().explanation;
        QVERIFY2(
            told.startsWith(pseudo(QStringLiteral("Its record is not one that Quillory writes."))),
            qPrintable(told));
        QVERIFY2(told.contains(pseudo(QStringLiteral("Quillory will not offer it again."))),
            qPrintable(told));
    }
    // Every row must show at least one message; otherwise the action did not reach it.
    const QList<DialogService::Message> shown = DialogService::shownMessages();
    QVERIFY2(!shown.isEmpty(), qPrintable(action + QStringLiteral(": no message was shown")));
    QStringList found;
    // Title, message, explanation and each button are checked separately, because each is
    // translated separately.
    for (const DialogService::Message &m : shown) {
        checkText(found, QStringLiteral("title"), m.title);
        checkText(found, QStringLiteral("message"), m.message);
        checkText(found, QStringLiteral("explanation"), m.explanation);
        for (const QString &button : m.buttons)
            checkText(found, QStringLiteral("button"), button);
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestPseudoTranslation)
#include "tst_pseudotranslation.moc"
