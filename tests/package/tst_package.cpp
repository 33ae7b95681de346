/*
 * initTestCase packs the build tree into a single .deb once, records its dpkg-deb listing in
 * m_listing and extracts its files into m_root. Every test then reads that listing, the extracted
 * files through unpacked(), control fields through controlField(), or the metainfo through
 * metainfoText(). External tools run through run(), which keeps stdout and stderr apart and
 * reports -1 for timeouts and crashes. A missing tool fails the test instead of skipping it. A
 * failed initTestCase stops every test, since all of them depend on the one package.
 */
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Builds the Debian package from the build tree with cpack, as
// scripts/package.sh does, and checks what a Debian desktop and its
// software centre will see: the files and where they go, the control
// fields, and the verdicts of lintian, appstreamcli and
// desktop-file-validate on the packed files themselves.
class TestPackage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void packageIsNamedAfterItsVersion();
    void packsEveryFile_data();
    void packsEveryFile();
    void everythingIsUnderUsrAndOwnedByRoot();
    void leavesTheDesktopCachesToTheirTriggers();
    void controlFields_data();
    void controlFields();
    void lintianFindsNoError();
    void metainfoIsValid();
    void metainfoMatchesTheDesktopEntryAndMimeType();
    void releaseNotesNameThisVersion_data();
    void releaseNotesNameThisVersion();
    void desktopEntryIsValid();
    void manPageHasNoFormattingProblems();
    void manPageDescribesEveryOption();
    void packedProgramRuns();

private:
    // Filled by run(): code stays -1 unless the process exits normally, and err carries a message
    // of its own when the process timed out.
    struct Result {
        int code = -1;
        QString out;
        QString err;
    };
    // Callers that need a fixed locale or page width, such as the manual page tests, pass a
    // changed copy of the system environment.
    static Result run(const QString &program, const QStringList &arguments,
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment());
    static QString tool(const QString &name);
    QString unpacked(const QString &path) const { return m_root.filePath(path); }
    QString controlField(const QString &name) const;
    QString metainfoText(const QString &element, const QString &attribute = {}) const;
    QString manPageText() const;

    // Where cpack writes the package; both temporary folders are removed with the test object.
    QTemporaryDir m_output;
    // The root of the extracted package, so "usr/bin/quillory" maps to the packed program.
    QTemporaryDir m_root;
    // Full path of the one .deb found after packing.
    QString m_deb;
    // One line for each entry of dpkg-deb --contents.
    QStringList m_listing;
};

namespace {

// Paths below are relative to the package root without a leading "./", which suits unpacked();
// listing comparisons add the "./" themselves.
const QString appId = QStringLiteral("org.quillory.Quillory");
const QString version = QStringLiteral(QUILLORY_VERSION);
const QString metainfoPath = QStringLiteral("usr/share/metainfo/") + appId
    + QStringLiteral(".metainfo.xml");
// The module folder from the build, placed under usr/ as in the package.
const QString moduleDir = QStringLiteral("usr/" QUILLORY_WINDOW_MODULE_INSTALL_DIR);
const QString desktopPath = QStringLiteral("usr/share/applications/") + appId
    + QStringLiteral(".desktop");

// The path of a dpkg-deb --contents line, which ends the line after the
// permissions, the owner, the size, the date and the time.
QString listedPath(const QString &line)
{
    // Takes field 5 to the end with empty fields skipped, so the runs of spaces that align the
    // listing columns do not shift the count; the result keeps dpkg-deb's leading "./".
    return line.section(QLatin1Char(' '), 5, -1, QString::SectionSkipEmpty);
}

} // namespace

TestPackage::Result TestPackage::run(
    const QString &program, const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Result result;
    // Waits up to 240000 ms, four minutes; on timeout the process is killed and reaped so it does
    // not outlive the test.
    if (!process.waitForFinished(240000)) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("%1 did not finish").arg(program);
        return result;
    }
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    // A crash leaves code at -1, so every check against 0 fails.
    if (process.exitStatus() == QProcess::NormalExit)
        result.code = process.exitCode();
    return result;
}

QString TestPackage::tool(const QString &name)
{
    // Empty when the program is not found on PATH.
    return QStandardPaths::findExecutable(name);
}

void TestPackage::initTestCase()
{
    QVERIFY(m_output.isValid());
    QVERIFY(m_root.isValid());
    // Without these tools no package can be built or read, so this fails instead of skipping, and
    // a packaging check cannot pass unnoticed.
    for (const char *name : { "cpack", "dpkg-deb", "dpkg-shlibdeps" }) {
        if (tool(QLatin1String(name)).isEmpty())
            QFAIL(qPrintable(QStringLiteral("%1 is missing: run scripts/setup.sh").arg(name)));
    }
    // Uses the DEB generator with the build tree's CPack configuration and writes the output into
    // m_output instead of the build tree.
    const Result packed = run(QStringLiteral(QUILLORY_CPACK),
        { QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("--config"),
            QStringLiteral(QUILLORY_BUILD_DIR "/CPackConfig.cmake"), QStringLiteral("-B"),
            m_output.path() });
    QVERIFY2(packed.code == 0, qPrintable(packed.out + packed.err));

    const QStringList debs
        = QDir(m_output.path()).entryList({ QStringLiteral("*.deb") }, QDir::Files);
    // Exactly one package is expected, so m_deb cannot pick up a stray or stale .deb.
    QCOMPARE(debs.size(), 1);
    m_deb = QDir(m_output.path()).filePath(debs.first());
    // The full run installs this very package afterwards rather than
    // packing the same tree a second time.
    const QString keepIn = qEnvironmentVariable("QUILLORY_KEEP_PACKAGE_IN");
    if (!keepIn.isEmpty()) {
        const QString kept = QDir(keepIn).filePath(debs.first());
        // QFile::copy does not overwrite an existing file, so any earlier copy is removed first.
        QFile::remove(kept);
        QVERIFY2(QFile::copy(m_deb, kept), qPrintable(kept));
    }

    const Result listing = run(QStringLiteral("dpkg-deb"), { QStringLiteral("--contents"), m_deb });
    QVERIFY2(listing.code == 0, qPrintable(listing.err));
    // SkipEmptyParts drops the empty piece after the final newline, so every entry is a real
    // listing line.
    m_listing = listing.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const Result unpack
        = run(QStringLiteral("dpkg-deb"), { QStringLiteral("-x"), m_deb, m_root.path() });
    QVERIFY2(unpack.code == 0, qPrintable(unpack.err));
}

QString TestPackage::controlField(const QString &name) const
{
    // dpkg-deb -f prints the value of one control field.
    const Result field = run(QStringLiteral("dpkg-deb"), { QStringLiteral("-f"), m_deb, name });
    // A failure gives an empty value, which no pattern in controlFields_data matches. trimmed()
    // removes only the outer whitespace, so a multi-line Description keeps its inner newline.
    return field.code == 0 ? field.out.trimmed() : QString();
}

void TestPackage::packageIsNamedAfterItsVersion()
{
    // The architecture comes from dpkg itself, so the expected name is
    // quillory_<version>_<arch>.deb for whatever machine builds it.
    const Result arch = run(QStringLiteral("dpkg"), { QStringLiteral("--print-architecture") });
    QCOMPARE(arch.code, 0);
    QCOMPARE(QFileInfo(m_deb).fileName(),
        QStringLiteral("quillory_%1_%2.deb").arg(version, arch.out.trimmed()));
}

void TestPackage::packsEveryFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("program") << "usr/bin/quillory";
    QTest::newRow("class window") << moduleDir + QStringLiteral("/quillory-window.so");
    QTest::newRow("desktop entry") << desktopPath;
    QTest::newRow("metainfo") << metainfoPath;
    QTest::newRow("MIME type") << "usr/share/mime/packages/quillory.xml";
    QTest::newRow("manual page") << "usr/share/man/man1/quillory.1.gz";
    QTest::newRow("copyright") << "usr/share/doc/quillory/copyright";
    QTest::newRow("changelog") << "usr/share/doc/quillory/changelog.gz";
    QTest::newRow("help") << "usr/share/quillory/help/quilloryhelp.htm";
    QTest::newRow("help stylesheet") << "usr/share/quillory/help/help.css";
    QTest::newRow("scalable icon") << "usr/share/icons/hicolor/scalable/apps/quillory.svg";
    QTest::newRow("small icon") << "usr/share/icons/hicolor/16x16/apps/quillory.png";
    QTest::newRow("large icon") << "usr/share/icons/hicolor/256x256/apps/quillory.png";
}

void TestPackage::packsEveryFile()
{
    QFETCH(QString, path);
    bool listed = false;
    for (const QString &line : std::as_const(m_listing))
        listed = listed || listedPath(line) == QStringLiteral("./") + path;
    QVERIFY2(listed, qPrintable(path));
    // QFileInfo gives size 0 for a file that does not exist, so this also catches entries that
    // were listed but not extracted.
    QVERIFY2(QFileInfo(unpacked(path)).size() > 0, qPrintable(path));
}

// Nothing may land in /usr/local or outside /usr, every file belongs to
// root, and only the program is executable.
void TestPackage::everythingIsUnderUsrAndOwnedByRoot()
{
    // A small floor, so an empty or truncated listing cannot pass the loop without checking
    // anything.
    QVERIFY(m_listing.size() > 20);
    for (const QString &line : std::as_const(m_listing)) {
        const QString path = listedPath(line);
        // The mode is taken without skipping empties because each line starts with it; the owner
        // needs SkipEmpty because padding may follow the mode.
        const QString mode = line.section(QLatin1Char(' '), 0, 0);
        const QString owner = line.section(QLatin1Char(' '), 1, 1, QString::SectionSkipEmpty);
        // "./" alone is the archive's root directory entry, the one path allowed outside ./usr/.
        QVERIFY2(path == QLatin1String("./") || path.startsWith(QLatin1String("./usr/")),
            qPrintable(line));
        QVERIFY2(!path.startsWith(QLatin1String("./usr/local")), qPrintable(line));
        QCOMPARE(owner, QStringLiteral("root/root"));
        // Directories must be 0755, the program 0755, and every other entry, the window module
        // included, 0644.
        if (mode.startsWith(u'd'))
            QCOMPARE(mode, QStringLiteral("drwxr-xr-x"));
        else if (path == QLatin1String("./usr/bin/quillory"))
            QCOMPARE(mode, QStringLiteral("-rwxr-xr-x"));
        else
            QVERIFY2(mode == QLatin1String("-rw-r--r--"), qPrintable(line));
    }
}

// The caches that update-mime-database and update-desktop-database write
// belong to the system; dpkg triggers rebuild them. A package that carried
// them would overwrite every other program's types.
void TestPackage::leavesTheDesktopCachesToTheirTriggers()
{
    for (const QString &line : std::as_const(m_listing)) {
        const QString path = listedPath(line);
        // Under usr/share/mime only the folder itself and the packages/ definitions may appear;
        // anything else would be generated database output.
        if (path.startsWith(QLatin1String("./usr/share/mime/")))
            QVERIFY2(path == QLatin1String("./usr/share/mime/")
                    || path.startsWith(QLatin1String("./usr/share/mime/packages/")),
                qPrintable(path));
        QVERIFY2(!path.endsWith(QLatin1String("mimeinfo.cache")), qPrintable(path));
    }
    const Result info = run(QStringLiteral("dpkg-deb"), { QStringLiteral("--info"), m_deb });
    QCOMPARE(info.code, 0);
    // Finding the control member shows that --info really listed the control archive, so the
    // script-name checks that follow are meaningful.
    QVERIFY2(info.out.contains(QLatin1String(" control")), qPrintable(info.out));
    // A plain substring check: any maintainer script name appearing in the --info output fails.
    for (const char *script : { "preinst", "postinst", "prerm", "postrm" })
        QVERIFY2(!info.out.contains(QLatin1String(script)), qPrintable(info.out));
}

void TestPackage::controlFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("package") << "Package"
                             << "^quillory$";
    // The version is escaped so its dots match only dots, and the anchors require the whole field
    // to be the version.
    QTest::newRow("version") << "Version" << QStringLiteral("^%1$").arg(QRegularExpression::escape(version));
    QTest::newRow("section") << "Section"
                             << "^education$";
    QTest::newRow("priority") << "Priority"
                              << "^optional$";
    QTest::newRow("maintainer") << "Maintainer"
                                << "^[^<>]+ <[^@ ]+@[^@ ]+>$";
    QTest::newRow("summary") << "Description"
                             << "^register sheets for school teachers\n";
    // dpkg-shlibdeps found the libraries the program is linked against.
    QTest::newRow("C library") << "Depends"
                               << "(^|, )libc6 \\(>= [^)]+\\)";
    QTest::newRow("Qt widgets") << "Depends"
                                << "(^|, )libqt6widgets6 \\(>= [^)]+\\)";
    QTest::newRow("Qt printing") << "Depends"
                                 << "(^|, )libqt6printsupport6 \\(>= [^)]+\\)";
    // The class window's module unpacks workbooks with zlib. A library's
    // shlibs file may give no least version; the name is what must be there.
    QTest::newRow("workbook reader") << "Depends"
                                     << "(^|, )zlib1g( \\(>= [^)]+\\))?(,|$)";
    QTest::newRow("the sheet's font") << "Depends"
                                      << "(^|, )fonts-liberation(,|$)";
    QTest::newRow("Qt's platforms") << "Depends"
                                    << "(^|, )qt6-qpa-plugins(,|$)";
    QTest::newRow("Qt's translations") << "Recommends"
                                       << "(^|, )qt6-translations-l10n(,|$)";
    // Wayland desktops get Qt's own Wayland platform, not XWayland.
    QTest::newRow("Qt's Wayland platform") << "Recommends"
                                           << "(^|, )qt6-wayland(,|$)";
    QTest::newRow("installed size") << "Installed-Size"
                                    << "^[1-9][0-9]*$";
}

void TestPackage::controlFields()
{
    QFETCH(QString, field);
    QFETCH(QString, pattern);
    const QString value = controlField(field);
    // Patterns are searched anywhere in the value unless they anchor themselves, which is why the
    // Depends rows carry their own separators.
    QVERIFY2(QRegularExpression(pattern).match(value).hasMatch(),
        qPrintable(field + QStringLiteral(": ") + value));
}

// Warnings are listed in the README with the reason each one stays; an
// error fails.
void TestPackage::lintianFindsNoError()
{
    if (tool(QStringLiteral("lintian")).isEmpty())
        QFAIL("lintian is missing: run scripts/setup.sh");
    const Result lintian = run(QStringLiteral("lintian"),
        { QStringLiteral("--fail-on"), QStringLiteral("error"), QStringLiteral("--no-tag-display-limit"),
            m_deb });
    const QString report = lintian.out + lintian.err;
    QVERIFY2(lintian.code == 0, qPrintable(report));
    for (const QString &line : report.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // Error lines fail even if the exit code were 0. Warning lines are echoed into the test
        // log, so they stay visible in a passing run.
        QVERIFY2(!line.startsWith(QLatin1String("E: ")), qPrintable(report));
        if (line.startsWith(QLatin1String("W: ")))
            qInfo("%s", qPrintable(line));
    }
}

void TestPackage::metainfoIsValid()
{
    if (tool(QStringLiteral("appstreamcli")).isEmpty())
        QFAIL("appstreamcli is missing: run scripts/setup.sh");
    const Result validate = run(QStringLiteral("appstreamcli"),
        { QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--no-color"),
            unpacked(metainfoPath) });
    QVERIFY2(validate.code == 0, qPrintable(validate.out + validate.err));
    // Warnings fail the validation too; infos, only shown, are not wanted.
    QVERIFY2(!validate.out.contains(QLatin1String("I: ")), qPrintable(validate.out));
}

// The text of the first element of that name, or of its attribute.
QString TestPackage::metainfoText(const QString &element, const QString &attribute) const
{
    QFile file(unpacked(metainfoPath));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // Scans in document order and stops at the first start element of that name anywhere in
        // the tree; for "release", that is the first release listed.
        if (!xml.isStartElement() || xml.name() != element)
            continue;
        if (!attribute.isEmpty())
            return xml.attributes().value(attribute).toString();
        // IncludeChildElements joins the text of nested elements, so an element holding paragraphs
        // gives all of their text.
        return xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
    }
    // Empty when the file cannot be opened or no such element exists, which makes the comparisons
    // that use it fail.
    return {};
}

// The software centre finds the program through its launchable, and opens
// documents of the type the metainfo says it provides.
void TestPackage::metainfoMatchesTheDesktopEntryAndMimeType()
{
    QCOMPARE(metainfoText(QStringLiteral("id")), appId);
    QCOMPARE(metainfoText(QStringLiteral("launchable")), appId + QStringLiteral(".desktop"));
    // The launchable names a desktop file, which must exist in the package's applications folder.
    QVERIFY(QFileInfo(unpacked(QStringLiteral("usr/share/applications/")
                          + metainfoText(QStringLiteral("launchable"))))
                .isFile());
    const QString type = metainfoText(QStringLiteral("mediatype"));
    QCOMPARE(type, QStringLiteral("application/x-quillory-document"));

    QFile desktop(unpacked(desktopPath));
    QVERIFY(desktop.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString entry = QString::fromUtf8(desktop.readAll());
    // The leading newline makes the key start a line, and the ";" right after the type requires it
    // to be the first entry of the list.
    QVERIFY2(entry.contains(QStringLiteral("\nMimeType=") + type + u';'), qPrintable(entry));
    QFile mime(unpacked(QStringLiteral("usr/share/mime/packages/quillory.xml")));
    QVERIFY(mime.open(QIODevice::ReadOnly));
    // The MIME package must declare the same type that the desktop entry and the metainfo name.
    QVERIFY(QString::fromUtf8(mime.readAll())
                .contains(QStringLiteral("<mime-type type=\"%1\">").arg(type)));
    QCOMPARE(metainfoText(QStringLiteral("content_rating"), QStringLiteral("type")),
        QStringLiteral("oars-1.1"));
    // Only the first category element is read; it must have some text.
    QVERIFY(!metainfoText(QStringLiteral("category")).isEmpty());
}

// Both the software centre's release list and the Debian changelog must
// have an entry for the version being packed.
void TestPackage::releaseNotesNameThisVersion_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("metainfo release") << "metainfo";
    QTest::newRow("Debian changelog") << "changelog";
}

void TestPackage::releaseNotesNameThisVersion()
{
    QFETCH(QString, what);
    if (what == QLatin1String("metainfo")) {
        // The version attribute of the first release element must equal the packed version.
        QCOMPARE(metainfoText(QStringLiteral("release"), QStringLiteral("version")), version);
        return;
    }
    // gzip -dc decompresses the changelog to stdout, leaving the extracted file as it is.
    const Result changelog = run(QStringLiteral("gzip"),
        { QStringLiteral("-dc"), unpacked(QStringLiteral("usr/share/doc/quillory/changelog.gz")) });
    QCOMPARE(changelog.code, 0);
    // A Debian changelog entry opens with the package name and the version in parentheses, so the
    // topmost entry must be this version's.
    QVERIFY2(changelog.out.startsWith(QStringLiteral("quillory (%1) ").arg(version)),
        qPrintable(changelog.out));
}

void TestPackage::desktopEntryIsValid()
{
    if (tool(QStringLiteral("desktop-file-validate")).isEmpty())
        QFAIL("desktop-file-validate is missing: run scripts/setup.sh");
    const Result validate
        = run(QStringLiteral("desktop-file-validate"), { unpacked(desktopPath) });
    QCOMPARE(validate.code, 0);
    QVERIFY2(validate.out.trimmed().isEmpty(), qPrintable(validate.out + validate.err));
}

QString TestPackage::manPageText() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // 200 columns keep the lines of options from wrapping or hyphenating, and C.UTF-8 fixes the
    // language and encoding of the rendered text.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("200"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const Result man = run(QStringLiteral("man"),
        { QStringLiteral("-l"), QStringLiteral("-Tutf8"),
            unpacked(QStringLiteral("usr/share/man/man1/quillory.1.gz")) },
        environment);
    QString text = man.out;
    // Bold and underlined letters come as overstrikes.
    return text.remove(QRegularExpression(QStringLiteral(".\b")));
}

// What lintian's check of manual pages runs, with every warning shown.
void TestPackage::manPageHasNoFormattingProblems()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Rendered at 80 columns, so over-long lines are judged at a common terminal width.
    environment.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const Result man = run(QStringLiteral("man"),
        { QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
            QStringLiteral("-l"), QStringLiteral("-Tutf8"), QStringLiteral("-Z"),
            unpacked(QStringLiteral("usr/share/man/man1/quillory.1.gz")) },
        environment);
    QCOMPARE(man.code, 0);
    // Formatter warnings arrive on stderr, so any text there fails even when man exits with 0.
    QVERIFY2(man.err.trimmed().isEmpty(), qPrintable(man.err));
}

// Every option that quillory --help lists, as the program lists it today,
// has its entry in the manual page, and so do the exit codes.
void TestPackage::manPageDescribesEveryOption()
{
    // Runs the build's executable, so its current --help text is the reference the packed manual
    // page must keep up with.
    const Result help = run(QStringLiteral(QUILLORY_EXECUTABLE), { QStringLiteral("--help") });
    QCOMPARE(help.code, 0);
    const QString page = manPageText();
    QVERIFY2(page.contains(QLatin1String("EXIT STATUS")), qPrintable(page));
    QRegularExpression option(QStringLiteral("(?:^|[ ,])(--?[a-z][a-z-]*)"),
        QRegularExpression::MultilineOption);
    QStringList options;
    for (const QString &line : help.out.split(QLatin1Char('\n'))) {
        // Option lines of --help begin with two spaces and a dash; every other line is skipped.
        if (!line.startsWith(QLatin1String("  -")))
            continue;
        // Field 1 between double spaces is the option column. In "  -h, --help  Displays help.",
        // the column is "-h, --help", which yields "-h" and "--help", while the description is
        // never scanned.
        auto it = option.globalMatch(line.section(QStringLiteral("  "), 1, 1));
        while (it.hasNext())
            options << it.next().captured(1);
    }
    // Guards the parsing: if the format of --help changed and no option were found, the loop below
    // would pass with nothing to check.
    QVERIFY2(options.contains(QStringLiteral("--print-pdf")), qPrintable(help.out));
    for (const QString &name : std::as_const(options))
        QVERIFY2(page.contains(name), qPrintable(name));
    for (const char *section : { "SYNOPSIS", "OPTIONS", "FILES", "EXAMPLES" })
        QVERIFY2(page.contains(QLatin1String(section)), section);
}

// The program as packed, stripped and away from the build tree, starts.
void TestPackage::packedProgramRuns()
{
    const Result answer
        = run(unpacked(QStringLiteral("usr/bin/quillory")), { QStringLiteral("--version") });
    QCOMPARE(answer.code, 0);
    QVERIFY2(answer.out.contains(QStringLiteral("Quillory %1").arg(version)),
        qPrintable(answer.out + answer.err));
}

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
