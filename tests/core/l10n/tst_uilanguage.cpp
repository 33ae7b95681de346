/*
 * Tests UiLanguage and Translations: resolve picks the interface language from a stored choice or
 * the desktop's list, storeChoice and storedChoice keep that choice in the application's
 * QSettings, and setCurrent with setTeacherLocale decide the printed month and weekday names.
 * regionalForm picks a regional translation from the teacher's locale, and installOwn lays it over
 * the language's own. initTestCase points user settings at a temporary directory. cleanup restores
 * an empty choice, English and the system locale after each test function, so no test depends on
 * the order they run in.
 */
#include "core/l10n/nametables.h"
#include "core/l10n/translations.h"
#include "core/l10n/uilanguage.h"
#include "core/model/appsettings.h"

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
    void regionalForm_data();
    void regionalForm();
    void regionalTranslationGoesOverTheLanguage_data();
    void regionalTranslationGoesOverTheLanguage();

private:
    // Holds this run's settings files; it is a member so that it outlives every test function.
    QTemporaryDir m_settings;
    // The application settings handed to storeChoice and storedChoice.
    AppSettings m_appSettings;
};

void TestUiLanguage::initTestCase()
{
    QVERIFY(m_settings.isValid());
    // The real user's settings are never touched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
}

void TestUiLanguage::cleanup()
{
    // An empty choice means following the desktop, as the system row of choiceIsStored shows.
    UiLanguage::storeChoice(m_appSettings, QString());
    UiLanguage::setCurrent(QStringLiteral("en"));
    UiLanguage::setTeacherLocale(QLocale::system());
}

void TestUiLanguage::resolve_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("desktop");
    QTest::addColumn<QString>("expected");

    // Desktop entries are accepted with a hyphen or an underscore, and the region is dropped to
    // find a spoken language.
    QTest::newRow("desktop German") << QString() << QStringList { "de-DE", "de" } << "de";
    QTest::newRow("desktop Austrian German") << QString() << QStringList { "de_AT" } << "de";
    QTest::newRow("desktop Canadian French") << QString() << QStringList { "fr-CA" } << "fr";
    QTest::newRow("desktop Mexican Spanish") << QString() << QStringList { "es-MX" } << "es";
    QTest::newRow("desktop British English") << QString() << QStringList { "en-GB" } << "en";
    // LANGUAGE=it:fr: the first language that Quillory speaks.
    QTest::newRow("first spoken of several")
        << QString() << QStringList { "it", "fr", "de" } << "fr";
    // When no listed language is spoken, or the list is empty or only "C", English is the answer.
    QTest::newRow("none spoken") << QString() << QStringList { "it-IT", "pl" } << "en";
    QTest::newRow("C locale") << QString() << QStringList { "C" } << "en";
    QTest::newRow("no desktop languages") << QString() << QStringList() << "en";
    // A known choice wins over the desktop, English on a German desktop included; an unknown one
    // such as "xx" is ignored and the desktop decides.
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
    // Storing "fr" first means the empty row must overwrite an earlier choice, rather than read
    // back nothing from a fresh store.
    UiLanguage::storeChoice(m_appSettings, QStringLiteral("fr"));
    UiLanguage::storeChoice(m_appSettings, choice);
    QCOMPARE(UiLanguage::storedChoice(m_appSettings), choice);
    // Where every other setting of the application is.
    const QSettings settings(QStringLiteral("Quillory"), QStringLiteral("Quillory"));
    QVERIFY(settings.fileName().startsWith(m_settings.path()));
    QCOMPARE(settings.value(QStringLiteral("language")).toString(), choice);
}

void TestUiLanguage::unknownStoredChoiceFollowsTheDesktop()
{
    // A value written straight into the settings that names no known language reads back as empty,
    // that is, follow the desktop.
    QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory"))
        .setValue(QStringLiteral("language"), QStringLiteral("klingon"));
    QCOMPARE(UiLanguage::storedChoice(m_appSettings), QString());
}

// The locale's own names, capitalised, for the language the program
// speaks in the teacher's own regional form; English as it always was,
// whatever English the desktop speaks.
void TestUiLanguage::sheetNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("january");
    QTest::addColumn<QString>("shortSeptember");
    QTest::addColumn<QString>("monday");

    // "C" and en_GB as the teacher's locale both give the same English names, so English ignores
    // the region.
    QTest::newRow("English") << "en" << "C" << "January" << "Sep" << "Mon";
    QTest::newRow("English on a British desktop") << "en" << "en_GB" << "January" << "Sep"
                                                  << "Mon";
    QTest::newRow("German") << "de" << "de_DE" << "Januar" << "Sep" << "Mo";
    QTest::newRow("Austrian German") << "de" << "de_AT" << "Jänner" << "Sep" << "Mo";
    // A German interface on a French desktop still prints German names: the teacher locale only
    // picks the regional form within the interface's language.
    QTest::newRow("German on a French desktop") << "de" << "fr_FR" << "Januar" << "Sep" << "Mo";
    // French keeps the full stop of its abbreviations.
    QTest::newRow("French") << "fr" << "fr_FR" << "Janvier" << "Sept." << "Lun.";
    // The expected short September comes from QLocale through headingName rather than being
    // written out, so the row holds whatever the locale data gives.
    QTest::newRow("Spanish") << "es" << "es_ES" << "Enero"
                             << NameTables::headingName(
                                    QLocale(QStringLiteral("es_ES"))
                                        .standaloneMonthName(9, QLocale::ShortFormat))
                             << "Lun";
}

void TestUiLanguage::sheetNamesFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, teacher);
    QFETCH(QString, january);
    QFETCH(QString, shortSeptember);
    QFETCH(QString, monday);
    UiLanguage::setCurrent(language);
    UiLanguage::setTeacherLocale(QLocale(teacher));
    const NameTables &tables = NameTables::current();
    QCOMPARE(tables.longMonth(1), january);
    QCOMPARE(tables.shortMonth(9), shortSeptember);
    // The month initial is the first letter of the long name, here the first letter of January in
    // each row.
    QCOMPARE(tables.monthInitial(1), january.left(1));
    QCOMPARE(tables.weekday(2), monday);
}

// The regional translation that goes over the language's: only where the
// teacher's locale speaks the interface's language.
void TestUiLanguage::regionalForm_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Swiss German") << "de" << "de_CH" << "de_CH";
    // Liechtenstein shares the Swiss German translation de_CH.
    QTest::newRow("Liechtenstein") << "de" << "de_LI" << "de_CH";
    // An empty string means no regional translation: Austrian German and German of Germany get
    // none.
    QTest::newRow("Austrian German") << "de" << "de_AT" << "";
    QTest::newRow("German") << "de" << "de_DE" << "";
    // fr_CH is Swiss but not German, so a German interface gets no regional form from it.
    QTest::newRow("German on a Swiss French desktop") << "de" << "fr_CH" << "";
    // Mexican, Argentinian and es_419 itself all map to es_419.
    QTest::newRow("Mexican Spanish") << "es" << "es_MX" << "es_419";
    QTest::newRow("Argentinian Spanish") << "es" << "es_AR" << "es_419";
    QTest::newRow("Latin American Spanish") << "es" << "es_419" << "es_419";
    QTest::newRow("Spanish of Spain") << "es" << "es_ES" << "";
    QTest::newRow("Spanish on an American English desktop") << "es" << "en_US" << "";
    // French and English get no regional translation, even for Swiss French.
    QTest::newRow("Swiss French") << "fr" << "fr_CH" << "";
    QTest::newRow("English") << "en" << "en_GB" << "";
}

void TestUiLanguage::regionalForm()
{
    QFETCH(QString, language);
    QFETCH(QString, teacher);
    QFETCH(QString, expected);
    QCOMPARE(UiLanguage::regionalForm(language, QLocale(teacher)), expected);
}

void TestUiLanguage::regionalTranslationGoesOverTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("teacher");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    const QString close = QStringLiteral("Close");
    const QString computer = QStringLiteral("%1, the way this computer writes dates");
    // Close becomes Schliessen only for de_CH, while MenuBar's &File still comes from the German
    // translation, so the regional file holds only what differs.
    QTest::newRow("Swiss German writes ss") << "de" << "de_CH" << "PrintSeveralWindow" << close
                                            << "Schliessen";
    QTest::newRow("German keeps ß") << "de" << "de_DE" << "PrintSeveralWindow" << close
                                    << "Schließen";
    QTest::newRow("Austrian German keeps ß") << "de" << "de_AT" << "PrintSeveralWindow" << close
                                             << "Schließen";
    QTest::newRow("German on a Swiss French desktop")
        << "de" << "fr_CH" << "PrintSeveralWindow" << close << "Schließen";
    QTest::newRow("Swiss German keeps the rest") << "de" << "de_CH" << "MenuBar" << "&File"
                                                 << "&Datei";
    // The FileDates string keeps its %1 placeholder in both Spanish forms.
    QTest::newRow("Mexican Spanish") << "es" << "es_MX" << "FileDates" << computer
                                     << "%1, como escribe las fechas esta computadora";
    QTest::newRow("Spanish of Spain") << "es" << "es_ES" << "FileDates" << computer
                                      << "%1, como escribe las fechas este ordenador";
}

// The regional translation holds only what differs; everything else still
// comes from the language's own.
void TestUiLanguage::regionalTranslationGoesOverTheLanguage()
{
#ifndef QUILLORY_QM_DIR
    // Without QUILLORY_QM_DIR there is no directory to load translations from, so the test is
    // skipped.
    QSKIP("The translations are built with the program only");
#else
    QFETCH(QString, language);
    QFETCH(QString, teacher);
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    // installOwn is given this object, which lives only until the test function returns.
    QObject translations;
    QVERIFY(Translations::installOwn(&translations, language, QLocale(teacher),
                                     { QStringLiteral(QUILLORY_QM_DIR) }));
    // The contexts here are ASCII class names, so Latin-1 bytes give the same key; the source text
    // goes as UTF-8.
    QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                         source.toUtf8().constData()),
             expected);
#endif
}

QTEST_GUILESS_MAIN(TestUiLanguage)
#include "tst_uilanguage.moc"
