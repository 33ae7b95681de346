#include "core/l10n/uilanguage.h"
#include "core/model/globals.h"
#include "core/model/nametables.h"

#include <QLocale>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Which language Quillory speaks for a stored choice and the desktop's
// languages, where the choice is kept, and the printed names that follow
// the language.
class TestUiLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void resolve_data();
    void resolve();
    void choiceIsStored_data();
    void choiceIsStored();
    void unknownStoredChoiceFollowsTheDesktop();
    void sheetNamesFollowTheLanguage_data();
    void sheetNamesFollowTheLanguage();

private:
    QTemporaryDir m_settings;
};

void TestUiLanguage::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // The real user's settings are never touched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestUiLanguage::cleanup()
{
    UiLanguage::storeChoice(QString());
    UiLanguage::setCurrent(QStringLiteral("en"));
}

void TestUiLanguage::resolve_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("expected");

    QTest::newRow("desktop German") << QString() << QStringList { "de-DE", "de" } << "de";
    QTest::newRow("desktop Austrian German") << QString() << QStringList { "de_AT" } << "de";
    QTest::newRow("desktop Canadian French") << QString() << QStringList { "fr-CA" } << "fr";
    QTest::newRow("desktop Mexican Spanish") << QString() << QStringList { "es-MX" } << "es";
    QTest::newRow("desktop British English") << QString() << QStringList { "en-GB" } << "en";
    // LANGUAGE=it:fr: the first language that Quillory speaks.
    QTest::newRow("first spoken of several")
        << QString() << QStringList { "it", "fr", "de" } << "fr";
    QTest::newRow("none spoken") << QString() << QStringList { "it-IT", "pl" } << "en";
    QTest::newRow("C locale") << QString() << QStringList { "C" } << "en";
    QTest::newRow("no desktop languages") << QString() << QStringList() << "en";
    QTest::newRow("choice against the desktop") << "es" << QStringList { "de-DE" } << "es";
    QTest::newRow("English chosen on a German desktop") << "en" << QStringList { "de" } << "en";
    QTest::newRow("unknown choice") << "xx" << QStringList { "fr" } << "fr";
}

void TestUiLanguage::resolve()
{
    QFETCH(QString, choice);
    QFETCH(QStringList, desktop);
    QFETCH(QString, expected);
    QCOMPARE(UiLanguage::resolve(choice, desktop), expected);
}

void TestUiLanguage::choiceIsStored_data()
{
    QTest::addColumn<QString>("choice");
    QTest::newRow("system") << QString();
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
    QTest::newRow("Spanish") << "es";
}

void TestUiLanguage::choiceIsStored()
{
    QFETCH(QString, choice);
    UiLanguage::storeChoice(QStringLiteral("fr"));
    UiLanguage::storeChoice(choice);
    QCOMPARE(UiLanguage::storedChoice(), choice);
    // Where every other setting of the application is.
    const QSettings settings(QStringLiteral("Quillory"), QStringLiteral("Quillory"));
    QVERIFY(settings.fileName().startsWith(m_settings.path()));
    QCOMPARE(settings.value(QStringLiteral("language")).toString(), choice);
}

void TestUiLanguage::unknownStoredChoiceFollowsTheDesktop()
{
    QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory"))
        .setValue(QStringLiteral("language"), QStringLiteral("klingon"));
    QCOMPARE(UiLanguage::storedChoice(), QString());
}

// The locale's own names, capitalised and without a full stop, for the
// language the program speaks; English as it always was.
void TestUiLanguage::sheetNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("october");
    QTest::addColumn<QString>("shortOctober");
    QTest::addColumn<QString>("monday");

    QTest::newRow("English") << "en"
                             << "October"
                             << "Oct"
                             << "Mon";
    QTest::newRow("German") << "de"
                            << "Oktober"
                            << "Okt"
                            << "Mo";
    const QLocale french(QLocale::French);
    QTest::newRow("French") << "fr"
                            << "Octobre"
                            << Printing::headingName(
                                   french.standaloneMonthName(10, QLocale::ShortFormat))
                            << Printing::headingName(
                                   french.standaloneDayName(1, QLocale::ShortFormat));
    const QLocale spanish(QLocale::Spanish);
    QTest::newRow("Spanish") << "es"
                             << "Octubre"
                             << Printing::headingName(
                                    spanish.standaloneMonthName(10, QLocale::ShortFormat))
                             << Printing::headingName(
                                    spanish.standaloneDayName(1, QLocale::ShortFormat));
}

void TestUiLanguage::sheetNamesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, october);
    QFETCH(QString, shortOctober);
    QFETCH(QString, monday);
    UiLanguage::setCurrent(language);
    Globals::reset();
    QCOMPARE(Printing::longMonth.at(10), october);
    QCOMPARE(Printing::shortMonth.at(10), shortOctober);
    QCOMPARE(Printing::abbMonth.at(10), october.left(1));
    QCOMPARE(Globals::dayOfWeek.at(2), monday);
    QVERIFY(!shortOctober.endsWith(QLatin1Char('.')));
    QVERIFY(shortOctober.at(0).isUpper());
}

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
