#include "core/l10n/translations.h"
#include "core/l10n/uilanguage.h"
#include "core/model/aclass.h"
#include "core/printing/recordingsurface.h"
#include "core/printing/registersheet.h"
#include "gui/printjob/paintersurface.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>

#include <algorithm>
#include <memory>

// Every text the sheet prints in a language (the headings, the keys, the
// month and weekday names, the count and the footer) lies inside its box,
// measured in the sheet's font as the printer measures it. A translation or
// a locale's names that run over a rule or into the next key fail here.
class TestSheetTextFit : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();

private:
    void speak(const QString &language, const QLocale &teacher);

    std::unique_ptr<QObject> m_translations;
};

namespace {

constexpr int cell = Printing::cellSize;
constexpr int grid = Printing::gridLeft;
// A text may touch a rule or a square, never cross it.
constexpr double air = 0.0;

// The kinds of printed text, each with the box it must keep to.
enum class Text { FormHeading, Keys, MonthNames, WeekdayLetters, Count, Footer };

double measure(const QString &font, int size, const QString &text)
{
    return QFontMetricsF(PainterSurface::fontFor(font, size)).horizontalAdvance(text);
}

// Where the ink of a text drawn at x begins and ends: what touches a rule
// is the ink, not the space a letter keeps beside it.
std::pair<double, double> inkOf(const SurfaceCall &s)
{
    const QRectF ink
        = QFontMetricsF(PainterSurface::fontFor(s.fontName, s.textSize)).boundingRect(s.text);
    return { s.at.x() + ink.left(), s.at.x() + ink.right() };
}

// A class of 120 pupils seen on the days of the mask, over a whole school
// year, with a holiday and an event in its first fortnight so that both keys
// are on the first page.
struct Sheet {
    SheetInputs inputs;
    aClass theClass;
    RecordingSurface surface;

    explicit Sheet(const QString &days)
    {
        inputs.paperWidth = 595;
        inputs.paperHeight = 842;
        inputs.paperLeft = -18;
        inputs.paperTop = -18;
        inputs.lastPage = 9999;
        for (int i = 0; i < 5; ++i)
            inputs.daysClassIsSeen.at(i) = days.at(i) == QLatin1Char('1');
        inputs.sessionStartDate = QDate(2025, 9, 1);
        inputs.sessionStopDate = QDate(2026, 8, 31);
        inputs.pupilCount = 120;
        theClass.setClassName(QStringLiteral("Maths 3X"));
        theClass.redimPupils(inputs.pupilCount);
        for (int i = 0; i < inputs.pupilCount; ++i) {
            pupil p;
            p.setFullname(QStringLiteral("P %1").arg(i + 1));
            p.setRegClass(QStringLiteral("7B"));
            theClass.setThePupil(i, p);
        }
        for (int i = 0; i < aClass::TableSize; ++i) {
            theClass.setHolidayDateEnabled(i, false);
            theClass.setEventDateEnabled(i, false);
        }
        theClass.setHolidayStopDate(0, QDate(2025, 9, 2));
        theClass.setHolidayStartDate(0, QDate(2025, 9, 4));
        theClass.setHolidayDateEnabled(0, true);
        theClass.setEventDate(0, QDate(2025, 9, 8));
        theClass.setEventDateEnabled(0, true);
        surface.setWidthFunction(measure);
        RegisterSheet(surface, inputs, theClass).printPage();
        geometry = Printing::calcSizes(inputs);
    }

    SheetGeometry geometry;
};

struct Overlap {
    QString text;
    double start;
    double end;
    double boxStart;
    double boxEnd;
};

QString describe(const QList<Overlap> &overlaps)
{
    QStringList lines;
    for (const Overlap &o : overlaps) {
        lines << QStringLiteral("\"%1\" spans %2 to %3, its box %4 to %5")
                     .arg(o.text)
                     .arg(o.start, 0, 'f', 1)
                     .arg(o.end, 0, 'f', 1)
                     .arg(o.boxStart, 0, 'f', 1)
                     .arg(o.boxEnd, 0, 'f', 1);
    }
    return lines.join(QLatin1String("; "));
}

void check(QList<Overlap> &overlaps, const SurfaceCall &s, double boxStart, double boxEnd)
{
    const auto [start, end] = inkOf(s);
    if (start < boxStart || end > boxEnd)
        overlaps << Overlap { s.text, start, end, boxStart, boxEnd };
}

// The vertical rules of the month band on a page: x and pen width.
QList<std::pair<int, int>> monthRules(const RecordingSurface &surface, int page, int top)
{
    QList<std::pair<int, int>> rules;
    for (const SurfaceCall &line : surface.calls(SurfaceCall::Line, page)) {
        if (line.line.x1() == line.line.x2() && line.line.y1() == top - 20 && line.line.y2() == top)
            rules << std::pair { line.line.x1(), line.penWidth };
    }
    std::sort(rules.begin(), rules.end());
    return rules;
}

QList<Overlap> monthNameOverlaps(const Sheet &sheet)
{
    QList<Overlap> overlaps;
    const int left = sheet.geometry.pageLeft;
    const int top = sheet.geometry.pageTop;
    for (int page = 1; page <= sheet.surface.pageCount(); ++page) {
        const auto rules = monthRules(sheet.surface, page, top);
        for (const SurfaceCall &s : sheet.surface.strings(page)) {
            if (s.at.y() != top - 5 || s.at.x() < left + grid)
                continue;
            // Between the rule before the name and the rule after it.
            double boxStart = left + grid;
            double boxEnd = left + sheet.geometry.pageWidth;
            for (const auto &[x, pen] : rules) {
                if (x <= s.at.x())
                    boxStart = x + pen;
                else if (x < boxEnd)
                    boxEnd = x;
            }
            check(overlaps, s, boxStart + air, boxEnd - air);
        }
    }
    return overlaps;
}

QList<Overlap> weekdayOverlaps(const Sheet &sheet)
{
    QList<Overlap> overlaps;
    const int left = sheet.geometry.pageLeft;
    const int top = sheet.geometry.pageTop;
    for (const SurfaceCall &s : sheet.surface.strings(1)) {
        const int y = s.at.y() - top;
        if (y != 12 && y != 20 && y != 28)
            continue;
        // From the column's rule on its left to its right edge, where the
        // next rule begins; a week's heavy rule straddles that edge.
        const int column = (s.at.x() - left - grid) / cell;
        const double columnLeft = left + grid + cell * column;
        check(overlaps, s, columnLeft + 1 + air, columnLeft + cell - air);
    }
    return overlaps;
}

// The form class column lies between the names' rule and the grid.
QList<Overlap> formHeadingOverlaps(const Sheet &sheet)
{
    QList<Overlap> overlaps;
    const int left = sheet.geometry.pageLeft;
    const int top = sheet.geometry.pageTop;
    for (const SurfaceCall &s : sheet.surface.strings(1)) {
        if (s.at.x() == left + 138 && (s.at.y() == top + 32 || s.at.y() == top + 42))
            check(overlaps, s, left + 135 + 1 + air, left + grid - air);
    }
    return overlaps;
}

// Each key's text ends before the next key's square; the last before the
// month band.
QList<Overlap> keyOverlaps(const Sheet &sheet)
{
    QList<Overlap> overlaps;
    const int left = sheet.geometry.pageLeft;
    const int top = sheet.geometry.pageTop;
    QList<int> squares;
    for (const SurfaceCall &fill : sheet.surface.calls(SurfaceCall::FillRect, 1)) {
        if (fill.rect.y() == top - 15)
            squares << fill.rect.x();
    }
    std::sort(squares.begin(), squares.end());
    if (squares.size() != 2)
        qWarning("The sheet shows %d keys instead of two", int(squares.size()));
    for (const SurfaceCall &s : sheet.surface.strings(1)) {
        if (s.at.y() != top - 5 || s.at.x() >= left + grid)
            continue;
        double boxStart = left;
        double boxEnd = left + grid;
        for (const int x : squares) {
            if (x < s.at.x())
                boxStart = x + cell;
            else if (x < boxEnd)
                boxEnd = x;
        }
        check(overlaps, s, boxStart + air, boxEnd - air);
    }
    if (squares.size() != 2)
        overlaps << Overlap { QStringLiteral("(a key is missing)"), 0, 0, 0, 0 };
    return overlaps;
}

// The count sits in the names' column; the footer under the outline.
QList<Overlap> lineOverlaps(const Sheet &sheet, Text which)
{
    QList<Overlap> overlaps;
    const SheetGeometry &g = sheet.geometry;
    for (int page = 1; page <= sheet.surface.pageCount(); ++page) {
        for (const SurfaceCall &s : sheet.surface.strings(page)) {
            if (which == Text::Count && s.at.x() == g.pageLeft + 10 && s.textSize == 12
                && s.text.contains(QString::number(sheet.inputs.pupilCount)))
                check(overlaps, s, g.pageLeft + 2 + air, g.pageLeft + 135 - air);
            if (which == Text::Footer && s.at.y() == g.pageTop + g.pageHeight + 7)
                check(overlaps, s, g.pageLeft, g.pageLeft + g.pageWidth);
        }
    }
    return overlaps;
}

QList<Overlap> overlapsOf(const Sheet &sheet, Text which)
{
    switch (which) {
    case Text::FormHeading:
        return formHeadingOverlaps(sheet);
    case Text::Keys:
        return keyOverlaps(sheet);
    case Text::MonthNames:
        return monthNameOverlaps(sheet);
    case Text::WeekdayLetters:
        return weekdayOverlaps(sheet);
    case Text::Count:
    case Text::Footer:
        return lineOverlaps(sheet, which);
    }
    return {};
}

// How many texts of the kind the sheet printed, so that a kind that was not
// found at all cannot pass.
int printedCount(const Sheet &sheet, Text which)
{
    const int top = sheet.geometry.pageTop;
    const int left = sheet.geometry.pageLeft;
    int count = 0;
    for (const SurfaceCall &s : sheet.surface.strings(1)) {
        const int y = s.at.y() - top;
        switch (which) {
        case Text::FormHeading:
            count += s.at.x() == left + 138 && (y == 32 || y == 42);
            break;
        case Text::Keys:
            count += y == -5 && s.at.x() < left + grid;
            break;
        case Text::MonthNames:
            count += y == -5 && s.at.x() >= left + grid;
            break;
        case Text::WeekdayLetters:
            count += y == 12 || y == 20 || y == 28;
            break;
        case Text::Count:
            count += s.at.x() == left + 10 && s.textSize == 12
                && s.text.contains(QString::number(sheet.inputs.pupilCount));
            break;
        case Text::Footer:
            count += s.at.y() == top + sheet.geometry.pageHeight + 7;
            break;
        }
    }
    return count;
}

} // namespace

Q_DECLARE_METATYPE(Text)

void TestSheetTextFit::initTestCase()
{
    QCOMPARE(QFontInfo(PainterSurface::fontFor(Printing::sheetFont, 12)).family(),
        QStringLiteral("Liberation Serif"));
}

void TestSheetTextFit::cleanup()
{
    m_translations.reset();
    UiLanguage::setCurrent(QStringLiteral("en"));
    UiLanguage::setTeacherLocale(QLocale::system());
}

void TestSheetTextFit::speak(const QString &language, const QLocale &teacher)
{
    m_translations = std::make_unique<QObject>();
    UiLanguage::setCurrent(language);
    UiLanguage::setTeacherLocale(teacher);
    QVERIFY(Translations::installOwn(
        m_translations.get(), language, teacher, { QStringLiteral(QUILLORY_QM_DIR) }));
}

void TestSheetTextFit::everyTextFitsItsBox_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Text>("text");
    QTest::addColumn<QString>("days");

    const QList<std::pair<QString, QString>> forms = {
        { "en", "en_GB" },
        { "en", "en_US" },
        { "de", "de_DE" },
        { "de", "de_AT" },
        { "de", "de_CH" },
        { "fr", "fr_FR" },
        { "fr", "fr_BE" },
        { "fr", "fr_CA" },
        { "fr", "fr_CH" },
        { "es", "es_ES" },
        { "es", "es_MX" },
        { "es", "es_AR" },
        { "es", "es_419" },
    };
    const QList<std::pair<const char *, Text>> texts = {
        { "form class heading", Text::FormHeading },
        { "keys", Text::Keys },
        { "month names", Text::MonthNames },
        { "weekday letters", Text::WeekdayLetters },
        { "count", Text::Count },
        { "footer", Text::Footer },
    };
    for (const auto &[language, locale] : forms) {
        for (const auto &[name, text] : texts) {
            const QByteArray row = locale.toLatin1() + ": " + name;
            QTest::newRow(row.constData()) << language << locale << text << "11111";
        }
        // Months of a class seen once a week have few columns and so
        // shorter names; Wednesdays have the widest letters.
        QTest::newRow(QByteArray(locale.toLatin1() + ": month names, one day a week").constData())
            << language << locale << Text::MonthNames << "00100";
        QTest::newRow(QByteArray(locale.toLatin1() + ": month names, two days a week").constData())
            << language << locale << Text::MonthNames << "10100";
        QTest::newRow(
            QByteArray(locale.toLatin1() + ": weekday letters, a week of two days").constData())
            << language << locale << Text::WeekdayLetters << "01100";
    }
}

void TestSheetTextFit::everyTextFitsItsBox()
{
    QFETCH(QString, language);
    QFETCH(QString, locale);
    QFETCH(Text, text);
    QFETCH(QString, days);
    speak(language, QLocale(locale));

    const Sheet sheet(days);
    QVERIFY(printedCount(sheet, text) > 0);
    const QList<Overlap> overlaps = overlapsOf(sheet, text);
    QVERIFY2(overlaps.isEmpty(), qPrintable(describe(overlaps)));
}

QTEST_MAIN(TestSheetTextFit)
#include "tst_sheettextfit.moc"
