#include "core/model/appsettings.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The settings' keys are those earlier versions wrote, so a teacher's
// settings still read; a value changes once and tells of it once; the
// tool-tip switch lasts for the run alone.
class TestAppSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void defaultsWhenNothingIsStored();
    void valuesStoredByEarlierVersionsRead();
    void valueThatDoesNotReadIsTheDefault();
    void changeIsToldOnceAndLasts_data();
    void changeIsToldOnceAndLasts();
    void defaultIsNotWritten();
    void toolTipSwitchLastsForTheRun();

private:
    static QSettings store()
    {
        return QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory"));
    }

    QTemporaryDir m_folder;
};

void TestAppSettings::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // The real user's settings are never touched.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
}

void TestAppSettings::cleanup()
{
    store().clear();
}

void TestAppSettings::defaultsWhenNothingIsStored()
{
    const AppSettings settings;
    QCOMPARE(settings.value(AppSettings::RecentFiles), QStringList());
    QCOMPARE(settings.value(AppSettings::PrintSeveralDocuments), QStringList());
    QCOMPARE(settings.value(AppSettings::Language), QString());
    QCOMPARE(settings.value(AppSettings::KeepRecoveryCopies), true);
    QCOMPARE(settings.value(AppSettings::TwoSurnames), false);
    QCOMPARE(settings.value(AppSettings::BlankRows), 0);
    QCOMPARE(settings.value(AppSettings::NumberRows), false);
    QCOMPARE(settings.value(AppSettings::ToolTipsShown), true);
}

// Written as the earlier versions wrote them, each with QSettings under its
// own key: the file keeps them as text.
void TestAppSettings::valuesStoredByEarlierVersionsRead()
{
    {
        QSettings old = store();
        old.setValue(QStringLiteral("recentFiles"), QStringList { "/a/7A.qld", "/b/8B.qld" });
        old.setValue(QStringLiteral("printSeveral/documents"), QStringList { "/a/7A.qld" });
        old.setValue(QStringLiteral("language"), QStringLiteral("de"));
        old.setValue(QStringLiteral("recovery/keepCopies"), false);
        old.setValue(QStringLiteral("twoSurnames"), true);
        old.setValue(QStringLiteral("sheet/blankRows"), 3);
        old.setValue(QStringLiteral("sheet/numberRows"), true);
    }
    const AppSettings settings;
    QCOMPARE(settings.value(AppSettings::RecentFiles), (QStringList { "/a/7A.qld", "/b/8B.qld" }));
    // A list of one is kept as a plain text in the file.
    QCOMPARE(settings.value(AppSettings::PrintSeveralDocuments), QStringList { "/a/7A.qld" });
    QCOMPARE(settings.value(AppSettings::Language), QStringLiteral("de"));
    QCOMPARE(settings.value(AppSettings::KeepRecoveryCopies), false);
    QCOMPARE(settings.value(AppSettings::TwoSurnames), true);
    QCOMPARE(settings.value(AppSettings::BlankRows), 3);
    QCOMPARE(settings.value(AppSettings::NumberRows), true);
}

void TestAppSettings::valueThatDoesNotReadIsTheDefault()
{
    store().setValue(QStringLiteral("sheet/blankRows"), QStringLiteral("many"));
    QCOMPARE(AppSettings().value(AppSettings::BlankRows), 0);
}

void TestAppSettings::changeIsToldOnceAndLasts_data()
{
    QTest::addColumn<QString>("key");
    QTest::newRow("recovery copies") << "recovery/keepCopies";
    QTest::newRow("language") << "language";
    QTest::newRow("recent files") << "recentFiles";
    QTest::newRow("blank rows") << "sheet/blankRows";
}

// Setting the value it has tells nothing: a window that follows the signal
// does no work for nothing, and a loop of two windows ends.
void TestAppSettings::changeIsToldOnceAndLasts()
{
    QFETCH(QString, key);
    AppSettings settings;
    QSignalSpy changed(&settings, &AppSettings::changed);
    auto setBoth = [&] {
        if (key == QLatin1String("recovery/keepCopies"))
            settings.setValue(AppSettings::KeepRecoveryCopies, false);
        else if (key == QLatin1String("language"))
            settings.setValue(AppSettings::Language, QStringLiteral("es"));
        else if (key == QLatin1String("recentFiles"))
            settings.setValue(AppSettings::RecentFiles, QStringList { "/x.qld" });
        else
            settings.setValue(AppSettings::BlankRows, 5);
    };
    setBoth();
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), key);
    setBoth();
    QCOMPARE(changed.size(), 1);

    // Another run reads what this one wrote, from the same place.
    const AppSettings next;
    QVERIFY(store().contains(key));
    QCOMPARE(
        next.value(AppSettings::KeepRecoveryCopies), key != QLatin1String("recovery/keepCopies"));
    QCOMPARE(next.value(AppSettings::Language),
        key == QLatin1String("language") ? QStringLiteral("es") : QString());
    QCOMPARE(next.value(AppSettings::RecentFiles),
        key == QLatin1String("recentFiles") ? QStringList { "/x.qld" } : QStringList());
    QCOMPARE(next.value(AppSettings::BlankRows), key == QLatin1String("sheet/blankRows") ? 5 : 0);
}

// The file holds only what differs from the defaults, so a default that
// changes in a later version reaches the teacher who never chose.
void TestAppSettings::defaultIsNotWritten()
{
    AppSettings settings;
    QSignalSpy changed(&settings, &AppSettings::changed);
    settings.setValue(AppSettings::TwoSurnames, false);
    QVERIFY(!store().contains(QStringLiteral("twoSurnames")));
    QCOMPARE(changed.size(), 0);
    settings.setValue(AppSettings::TwoSurnames, true);
    QVERIFY(store().contains(QStringLiteral("twoSurnames")));
    settings.reset(AppSettings::TwoSurnames);
    QVERIFY(!store().contains(QStringLiteral("twoSurnames")));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(settings.value(AppSettings::TwoSurnames), false);
}

void TestAppSettings::toolTipSwitchLastsForTheRun()
{
    AppSettings settings;
    QSignalSpy changed(&settings, &AppSettings::changed);
    settings.setValue(AppSettings::ToolTipsShown, false);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toString(), QStringLiteral("toolTipsShown"));
    QCOMPARE(settings.value(AppSettings::ToolTipsShown), false);
    QVERIFY(store().allKeys().isEmpty());
    QCOMPARE(AppSettings().value(AppSettings::ToolTipsShown), true);
}

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_appsettings.moc"
