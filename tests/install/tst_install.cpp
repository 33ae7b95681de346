/*
 * Checks one cmake --install into a temporary prefix. initTestCase runs the install once, and
 * every later test reads files under that prefix through installed(), or runs the installed
 * program or an outside tool on them through run(). Rows come from fixed lists, from the help and
 * icon folders of the source tree, and from a list of icon sizes. Tests that need readelf,
 * xmllint, desktop-file-validate or update-mime-database skip when the tool is not found.
 * QTemporaryDir removes the whole prefix when the test object is destroyed.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

// Installs the build into a fresh prefix, as a user or a package would, and
// checks what a desktop needs finds its place and is valid.
class TestInstall : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void installsEveryFile_data();
    void installsEveryFile();
    void helpIsWhereTheInstalledProgramLooks();
    void installedFilesMatchTheSources_data();
    void installedFilesMatchTheSources();
    void installedProgramRuns();
    void windowModuleIsWhereTheProgramLooks();
    void programLoadsNoWidgets_data();
    void programLoadsNoWidgets();
    void scalableIconIsValid();
    void iconsHaveTheirSizes_data();
    void iconsHaveTheirSizes();
    void desktopEntryIsValid();
    void desktopEntryOpensDocuments();
    void mimeTypeIsValid();
    void mimeDatabaseKnowsTheExtensions_data();
    void mimeDatabaseKnowsTheExtensions();

private:
    // Joins a path relative to the prefix, so "bin/quillory" becomes "<prefix>/bin/quillory"; it
    // does not check that the file exists.
    QString installed(const QString &path) const { return m_prefix.filePath(path); }
    // Runs a program, failing the test when it cannot start; gives its exit
    // code and what it wrote.
    static int run(const QString &program, const QStringList &arguments, QString *output);

    // Lives as long as the test object, so every test function reads the same installation.
    QTemporaryDir m_prefix;
};

int TestInstall::run(const QString &program, const QStringList &arguments, QString *output)
{
    QProcess process;
    // Merged, so the returned output also holds error messages, which QVERIFY2 then prints on
    // failure.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits up to 120000 ms, two minutes. This returns false both when the program never starts
    // and when it times out; output is then left as it was.
    if (!process.waitForFinished(120000))
        return -1;
    *output = QString::fromLocal8Bit(process.readAll());
    // A crash gives -1 even if the exit code reads 0, so callers comparing with 0 see it as a
    // failure.
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

void TestInstall::initTestCase()
{
    QVERIFY(m_prefix.isValid());
    QString output;
    // --prefix sends the installation into the temporary directory instead of the configured
    // prefix.
    const int code = run(QStringLiteral(QUILLORY_CMAKE),
        { QStringLiteral("--install"), QStringLiteral(QUILLORY_BUILD_DIR),
            QStringLiteral("--prefix"), m_prefix.path() },
        &output);
    // Every later test reads this installation; QTest skips all test functions when initTestCase
    // fails, so a broken install gives one clear failure instead of many.
    QVERIFY2(code == 0, qPrintable(output));
}

void TestInstall::installsEveryFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("executable") << "bin/quillory";
    QTest::newRow("desktop entry") << "share/applications/org.quillory.Quillory.desktop";
    QTest::newRow("MIME type") << "share/mime/packages/quillory.xml";
    QTest::newRow("metainfo") << "share/metainfo/org.quillory.Quillory.metainfo.xml";
    QTest::newRow("manual page") << "share/man/man1/quillory.1.gz";
    QTest::newRow("scalable icon") << "share/icons/hicolor/scalable/apps/quillory.svg";
    QTest::newRow("stylesheet") << "share/quillory/help/help.css";
    // One row per help page, named after the page file, all under share/quillory/help.
    for (const char *page : { "quilloryhelp.htm", "input_dialog_box.htm",
             "start_and_stop_dates.htm", "holiday_dates.htm", "event_dates.htm", "calendar.htm",
             "preferences.htm", "export_names.htm", "school_calendar.htm" })
        QTest::newRow(page) << QStringLiteral("share/quillory/help/") + QLatin1String(page);
}

void TestInstall::installsEveryFile()
{
    QFETCH(QString, path);
    const QFileInfo file(installed(path));
    QVERIFY2(file.isFile(), qPrintable(path));
    // A zero size catches files that were created but never filled.
    QVERIFY(file.size() > 0);
    // Only the rows under bin/ must be executable; data files are not checked for it.
    if (path.startsWith(QLatin1String("bin/")))
        QVERIFY(file.isExecutable());
}

// The installed program looks for its help at ../share/quillory/help from
// its own folder; the installation must put it exactly there.
void TestInstall::helpIsWhereTheInstalledProgramLooks()
{
    const QDir bin(installed(QStringLiteral("bin")));
    // The path is built from bin, so the check fails if bin is missing or the help sits at a
    // different depth, even when the file exists elsewhere in the prefix.
    QVERIFY(QFileInfo(bin.filePath(QStringLiteral("../share/quillory/help/quilloryhelp.htm")))
                .isFile());
}

// Every help page, stylesheet and icon of the source tree, whatever is
// added later, is installed as it is.
void TestInstall::installedFilesMatchTheSources_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("path");
    const QDir share(QStringLiteral(QUILLORY_SOURCE_DIR "/share"));
    const QList<std::pair<QString, QString>> folders {
        { QStringLiteral("help"), QStringLiteral("share/quillory/help") },
        { QStringLiteral("icons"), QStringLiteral("share/icons") },
    };
    int files = 0;
    for (const auto &[from, to] : folders) {
        // Walks the folder and all its subfolders, listing files only, so new help pages or icon
        // sizes get rows without any change here.
        QDirIterator it(share.filePath(from), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            // For example, icons/hicolor/48x48/apps/quillory.png is relative
            // "hicolor/48x48/apps/quillory.png" and is expected at
            // share/icons/hicolor/48x48/apps/quillory.png.
            const QString relative = QDir(share.filePath(from)).relativeFilePath(source);
            QTest::newRow(qPrintable(relative)) << source << to + u'/' + relative;
            ++files;
        }
    }
    // Without this, a wrong source path would give zero rows and the comparison test would pass
    // without checking anything.
    QVERIFY(files > 0);
}

void TestInstall::installedFilesMatchTheSources()
{
    QFETCH(QString, source);
    QFETCH(QString, path);
    QFile original(source);
    QFile copy(installed(path));
    QVERIFY(original.open(QIODevice::ReadOnly));
    QVERIFY2(copy.open(QIODevice::ReadOnly), qPrintable(path));
    // Byte-for-byte equality, so any change made during install, such as a substituted line or
    // converted line endings, fails.
    QVERIFY2(copy.readAll() == original.readAll(), qPrintable(path));
}

// The installed program, away from the build tree, starts and answers.
void TestInstall::installedProgramRuns()
{
    QString output;
    const int code
        = run(installed(QStringLiteral("bin/quillory")), { QStringLiteral("--version") }, &output);
    QVERIFY2(code == 0, qPrintable(output));
    QVERIFY2(output.contains(QLatin1String("Quillory")), qPrintable(output));
}

// The class window is a module that the program loads from its library
// folder, found from the program's own.
void TestInstall::windowModuleIsWhereTheProgramLooks()
{
    const QDir bin(installed(QStringLiteral("bin")));
    // QUILLORY_WINDOW_MODULE_DIR is joined to bin, and cleanPath collapses any ".." so the path in
    // the failure message is readable.
    const QString path = QDir::cleanPath(
        bin.filePath(QStringLiteral(QUILLORY_WINDOW_MODULE_DIR "/quillory-window.so")));
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    QLibrary module(path);
    // resolve() loads the library and looks up the symbol, returning null on either failure;
    // errorString() then says why, for example an unresolved dependency.
    QVERIFY2(module.resolve("quilloryRunWindow"), qPrintable(module.errorString()));
}

void TestInstall::programLoadsNoWidgets_data()
{
    QTest::addColumn<QString>("library");
    QTest::newRow("widgets") << "libQt6Widgets";
    QTest::newRow("print dialogs") << "libQt6PrintSupport";
    QTest::newRow("network") << "libQt6Network";
}

// --print-pdf, --help and --version start only Qt Core and Gui: the rest
// comes with the window's module.
void TestInstall::programLoadsNoWidgets()
{
    QFETCH(QString, library);
    // readelf -d prints the dynamic section, whose NEEDED entries name the libraries the program
    // links directly.
    const QString readelf = QStandardPaths::findExecutable(QStringLiteral("readelf"));
    if (readelf.isEmpty())
        QSKIP("readelf is missing: run scripts/setup.sh");
    QString output;
    QCOMPARE(run(readelf, { QStringLiteral("-d"), installed(QStringLiteral("bin/quillory")) },
                 &output),
        0);
    // Finding libQt6Gui proves the output really is the dynamic listing, so the absence checked
    // next is meaningful and not the result of an error message.
    QVERIFY2(output.contains(QLatin1String("libQt6Gui")), qPrintable(output));
    QVERIFY2(!output.contains(library), qPrintable(output));
}

void TestInstall::scalableIconIsValid()
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        QSKIP("xmllint is missing: run scripts/setup.sh");
    const QString icon
        = installed(QStringLiteral("share/icons/hicolor/scalable/apps/quillory.svg"));
    QString output;
    // --noout only parses the file, so exit code 0 means the SVG is well-formed XML.
    QVERIFY2(run(xmllint, { QStringLiteral("--noout"), icon }, &output) == 0, qPrintable(output));
    QVERIFY2(
        run(xmllint, { QStringLiteral("--xpath"), QStringLiteral("local-name(/*)"), icon }, &output)
            == 0,
        qPrintable(output));
    QCOMPARE(output.trimmed(), QStringLiteral("svg"));
}

void TestInstall::iconsHaveTheirSizes_data()
{
    QTest::addColumn<int>("size");
    for (int size : { 16, 22, 24, 32, 48, 64, 128, 256 })
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestInstall::iconsHaveTheirSizes()
{
    QFETCH(int, size);
    const QImage icon(
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/quillory.png").arg(size)));
    // QImage is null when the file is missing or cannot be decoded.
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    // Icons need transparency around the shape, so an opaque image fails.
    QVERIFY(icon.hasAlphaChannel());
}

void TestInstall::desktopEntryIsValid()
{
    const QString validator
        = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is missing: run scripts/setup.sh");
    QString output;
    const int code = run(
        validator, { installed(QStringLiteral("share/applications/org.quillory.Quillory.desktop")) }, &output);
    QCOMPARE(code, 0);
    // Hints and warnings are printed without failing; none are wanted.
    QVERIFY2(output.trimmed().isEmpty(), qPrintable(output));
}

void TestInstall::desktopEntryOpensDocuments()
{
    QFile entry(installed(QStringLiteral("share/applications/org.quillory.Quillory.desktop")));
    QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList lines;
    // Lines are trimmed, so surrounding whitespace is ignored, but each expected line must
    // otherwise match a whole line exactly.
    while (!entry.atEnd())
        lines << QString::fromUtf8(entry.readLine()).trimmed();
    // %f is the desktop entry field code for a single file path, which lets a file manager open
    // one document with the program.
    QVERIFY(lines.contains(QStringLiteral("Exec=quillory %f")));
    QVERIFY(lines.contains(QStringLiteral("Icon=quillory")));
    QVERIFY(lines.contains(QStringLiteral("MimeType=application/x-quillory-document;")));
    QVERIFY(lines.contains(QStringLiteral("Categories=Education;")));
}

void TestInstall::mimeTypeIsValid()
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        QSKIP("xmllint is missing: run scripts/setup.sh");
    QString output;
    // Validated against the schema file named by QUILLORY_MIME_SCHEMA, not only for
    // well-formedness.
    const int code = run(xmllint,
        { QStringLiteral("--noout"), QStringLiteral("--schema"),
            QStringLiteral(QUILLORY_MIME_SCHEMA),
            installed(QStringLiteral("share/mime/packages/quillory.xml")) },
        &output);
    QVERIFY2(code == 0, qPrintable(output));
}

void TestInstall::mimeDatabaseKnowsTheExtensions_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("type");
    QTest::newRow("document") << "*.qld"
                              << "application/x-quillory-document";
    QTest::newRow("preferences") << "*.qlp"
                                 << "application/x-quillory-preferences";
}

// update-mime-database is what the desktop itself runs on the file; it
// turns the definitions into the globs a file manager reads.
void TestInstall::mimeDatabaseKnowsTheExtensions()
{
    QFETCH(QString, pattern);
    QFETCH(QString, type);
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    if (updater.isEmpty())
        QSKIP("update-mime-database is missing: run scripts/setup.sh");
    QString output;
    // Writes the generated database into the prefix's own share/mime, leaving the system database
    // alone; each row runs it again on the same folder.
    QCOMPARE(run(updater, { installed(QStringLiteral("share/mime")) }, &output), 0);
    // The fragments "rror" and "arning" match "Error" and "error", and "Warning" and "warning",
    // alike.
    QVERIFY2(!output.contains(QLatin1String("rror")) && !output.contains(QLatin1String("arning")),
        qPrintable(output));

    QFile globs(installed(QStringLiteral("share/mime/globs2")));
    QVERIFY(globs.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString text = QString::fromUtf8(globs.readAll());
    // globs2 holds lines of the form weight:type:pattern, so the first row looks for
    // "application/x-quillory-document:*.qld".
    QVERIFY2(text.contains(type + u':' + pattern), qPrintable(text));
    // The updater also writes one file per type under its media folder, for example
    // share/mime/application/x-quillory-document.xml.
    QVERIFY(QFileInfo(installed(QStringLiteral("share/mime/") + type + QStringLiteral(".xml")))
                .isFile());
}

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
