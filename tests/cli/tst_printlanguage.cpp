/*
 * Starts the built program as a child process with no display, and checks which language it
 * chooses: the desktop's LANGUAGE list, or a language stored in its settings file. The language is
 * read from the program's --help text, which comes from Qt's own command-line parser. qtSays gives
 * Qt's translation of one help line in the expected language. init gives each test row a fresh
 * folder holding config/Quillory and an owner-only runtime folder, and quillory() points the XDG
 * variables there. germanRegister writes a document in-process under a German default locale,
 * prints it to PDF through the child, and searches the extracted text.
 */
#include "core/documents/registerdocument.h"
#include "core/model/aclass.h"
#include "support/childprocess.h"
#include "support/pdftools.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

// The language the program starts in: the desktop's (LANGUAGE, LC_MESSAGES,
// LANG), or the one stored in the settings against it; and the register
// printed in it.
class TestPrintLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void startsInTheChosenLanguage_data();
    void startsInTheChosenLanguage();
    void germanRegister();

private:
    // The locale argument sets both LC_ALL and LANG; by default both stay British English, so only
    // the desktop language varies.
    ChildRun quillory(const QStringList &arguments, const QString &desktopLanguage,
        const QString &locale = QStringLiteral("en_GB.UTF-8"));
    QString path(const QString &name) const { return QDir(m_dir->path()).filePath(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// What Qt's own translation of a language says for text: the command
// line's help is Qt's, and shows which catalogue the program loaded.
QString qtSays(const QString &language, const char *context, const char *text)
{
    // English needs no catalogue, because Qt prints its source text as it is.
    if (language == QLatin1String("en"))
        return QString::fromUtf8(text);
    QTranslator translator;
    // If Qt's catalogue for the language is missing, the result is empty, and the test turns that
    // into a message naming the package that is needed.
    if (!translator.load(QStringLiteral("qtbase_") + language,
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return QString();
    return translator.translate(context, text);
}

} // namespace

void TestPrintLanguage::init()
{
    // init runs before every data row, so a language stored by one row never reaches the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("config/Quillory")));
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("runtime")));
    // Qt expects XDG_RUNTIME_DIR to be readable only by its owner, and warns otherwise.
    QFile::setPermissions(
        path(QStringLiteral("runtime")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// No display: the language is installed before the command line is read.
ChildRun TestPrintLanguage::quillory(
    const QStringList &arguments, const QString &desktopLanguage, const QString &locale)
{
    QProcessEnvironment env = environmentWithoutDisplay();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
    // LANGUAGE holds the desktop's list in order of preference, for example "it_IT:fr_FR".
    env.insert(QStringLiteral("LANGUAGE"), desktopLanguage);
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    return runChild(QStringLiteral(QUILLORY_EXECUTABLE), arguments, env, m_dir->path());
}

void TestPrintLanguage::startsInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("English desktop") << "en_GB" << QString() << "en";
    QTest::newRow("German desktop") << "de_DE" << QString() << "de";
    QTest::newRow("French desktop") << "fr_FR" << QString() << "fr";
    QTest::newRow("Spanish desktop") << "es_ES" << QString() << "es";
    // The second entry wins here, so Italian is passed over and French is used.
    QTest::newRow("Italian desktop, French second") << "it_IT:fr_FR" << QString() << "fr";
    QTest::newRow("French chosen on a German desktop") << "de_DE"
                                                       << "fr"
                                                       << "fr";
    QTest::newRow("English chosen on a Spanish desktop") << "es_ES"
                                                         << "en"
                                                         << "en";
}

void TestPrintLanguage::startsInTheChosenLanguage()
{
    QFETCH(QString, desktop);
    QFETCH(QString, stored);
    QFETCH(QString, expected);
    // The value goes into the INI file that XDG_CONFIG_HOME leads to. QSettings writes it when the
    // object is destroyed at the end of this block, before the child starts.
    if (!stored.isEmpty()) {
        QSettings settings(
            path(QStringLiteral("config/Quillory/Quillory.conf")), QSettings::IniFormat);
        settings.setValue(QStringLiteral("language"), stored);
    }
    const char *help = "Displays version information.";
    const QString wanted = qtSays(expected, "QCommandLineParser", help);
    QVERIFY2(!wanted.isEmpty(), "Qt's translations (qt6-translations-l10n) are needed");
    // Without this check, a translation equal to the English text would let English output pass
    // the test.
    if (expected != QLatin1String("en"))
        QVERIFY(wanted != QString::fromUtf8(help));

    const ChildRun run = quillory({ QStringLiteral("--help") }, desktop);
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.out.contains(wanted), qPrintable(run.out));
}

// The worked example (Monday, Wednesday and Friday, September to December
// 2006) printed on a German desktop: the months and weekdays are German,
// as German dates are.
void TestPrintLanguage::germanRegister()
{
    const QLocale german(QLocale::German);
    QLocale::setDefault(german);
    aClass c;
    c.setClassName(QStringLiteral("Mathe 7b"));
    // An even index marks Monday, Wednesday and Friday (0, 2 and 4).
    for (int i = 0; i < 5; ++i)
        c.setDaysClassIsSeen(i, i % 2 == 0);
    c.setSessionStartDate(QDate(2006, 9, 4));
    c.setSessionStopDate(QDate(2006, 12, 8));
    // Every holiday and event slot is cleared, so no shading or key appears on the sheet.
    for (int i = 0; i < aClass::TableSize; ++i) {
        c.setHolidayDateEnabled(i, false);
        c.setEventDateEnabled(i, false);
    }
    pupil p;
    p.setFullname(QStringLiteral("Anna Schmidt"));
    p.setRegClass(QStringLiteral("7B"));
    c.appendPupil(p);
    QFile document(path(QStringLiteral("Mathe.qld")));
    QVERIFY(document.open(QIODevice::WriteOnly));
    QVERIFY(RegisterDocument::write(c, &document));
    document.close();
    QLocale::setDefault(QLocale::c());

    const QString pdf = path(QStringLiteral("Mathe.pdf"));
    const ChildRun run = quillory({ QStringLiteral("--print-pdf"), pdf, document.fileName() },
        QStringLiteral("de_DE"), QStringLiteral("de_DE.UTF-8"));
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QString text = pdfText(pdf);
    QVERIFY2(text.contains(QStringLiteral("Oktober")), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("October")), qPrintable(text));

    // The weekday's letters stand one above another over each column:
    // Monday, Wednesday, Friday across, first letters on one line and
    // second letters on the next.
    const QString monday = german.standaloneDayName(1, QLocale::ShortFormat);
    const QString wednesday = german.standaloneDayName(3, QLocale::ShortFormat);
    const QString friday = german.standaloneDayName(5, QLocale::ShortFormat);
    // A check that the locale's short names are the expected two-letter ones before the letters
    // are taken apart.
    QCOMPARE(monday.left(2), QStringLiteral("Mo"));
    // The pattern repeats the three letters twice, so it must match two weeks side by side. With
    // German names the first pass looks for "M M F" and the second for "o i r".
    for (int letter = 0; letter < 2; ++letter) {
        const QRegularExpression row(QStringLiteral("%1\\s+%2\\s+%3\\s+%1\\s+%2\\s+%3")
                                         .arg(monday.at(letter))
                                         .arg(wednesday.at(letter))
                                         .arg(friday.at(letter)));
        QVERIFY2(text.contains(row), qPrintable(row.pattern() + QLatin1Char('\n') + text));
    }
    // English letters would read "M W F" and "o e r".
    QVERIFY2(!text.contains(QRegularExpression(QStringLiteral("o\\s+e\\s+r\\s+o\\s+e\\s+r"))),
        qPrintable(text));
}

QTEST_GUILESS_MAIN(TestPrintLanguage)
#include "tst_printlanguage.moc"
