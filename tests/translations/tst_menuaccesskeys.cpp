#include "core/l10n/translations.h"
#include "gui/shell/commandrouter.h"
#include "gui/shell/menubar.h"
#include "gui/undo/undowindow.h"

#include <QAction>
#include <QLocale>
#include <QMenu>
#include <QTest>

#include <memory>

// In every language and regional form, the menu titles and the items of
// each menu have access keys of their own: Alt and a letter reach one
// command, never two.
class TestMenuAccessKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void noTwoItemsShareAKey_data();
    void noTwoItemsShareAKey();
};

namespace {

QChar accessKey(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) != QLatin1Char('&'))
            return caption.at(i + 1).toLower();
        ++i;
    }
    return QChar();
}

// The captions of one menu (or of the bar) that share a key with another.
QStringList clashes(const QList<QAction *> &actions)
{
    QHash<QChar, QString> taken;
    QStringList found;
    for (const QAction *action : actions) {
        const QString caption = action->menu() ? action->menu()->title() : action->text();
        const QChar key = accessKey(caption);
        if (key.isNull())
            continue;
        if (taken.contains(key))
            found << QStringLiteral("\"%1\" and \"%2\"").arg(taken.value(key), caption);
        else
            taken.insert(key, caption);
    }
    return found;
}

} // namespace

void TestMenuAccessKeys::noTwoItemsShareAKey_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::newRow("en") << "en"
                        << "en_GB";
    QTest::newRow("de") << "de"
                        << "de_DE";
    QTest::newRow("de_CH") << "de"
                           << "de_CH";
    QTest::newRow("fr") << "fr"
                        << "fr_FR";
    QTest::newRow("es") << "es"
                        << "es_ES";
    QTest::newRow("es_419") << "es"
                            << "es_MX";
}

void TestMenuAccessKeys::noTwoItemsShareAKey()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QObject translations;
    QVERIFY(Translations::installOwn(
        &translations, language, QLocale(locale), { QStringLiteral(QUILLORY_QM_DIR) }));
    UndoWindow window;
    CommandRouter router;
    MenuBar bar(&window, router);
    // The bar speaks the language, or the test would check English alone.
    const QString file = bar.actions().constFirst()->menu()->title();
    QCOMPARE(file == QLatin1String("&File"), language == QLatin1String("en"));

    QStringList faults = clashes(bar.actions());
    for (const QAction *menuAction : bar.actions()) {
        if (!menuAction->menu())
            continue;
        for (const QString &clash : clashes(menuAction->menu()->actions()))
            faults << menuAction->menu()->title() + QStringLiteral(": ") + clash;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TestMenuAccessKeys)
#include "tst_menuaccesskeys.moc"
