#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>

// A printed PDF read back with the poppler tools (pdftotext, pdfinfo,
// pdftoppm, pdffonts), as a reader of the file sees it.

// What a tool wrote, or a note saying why it wrote nothing: the note names
// the tool and its complaint, so that a check on the text shows the cause,
// and two failed runs on different files never read as equal.
inline QString runTool(const QString &program, const QStringList &arguments, int timeout = 30000)
{
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(timeout)) {
        p.kill();
        p.waitForFinished();
        return QStringLiteral("<%1 did not finish: %2>").arg(program, arguments.join(u' '));
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>")
            .arg(program, QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the pages firstPage to lastPage (counted from 1; 0 for the
// first or the last page), laid out as on the page.
inline QString pdfText(const QString &pdf, int firstPage = 0, int lastPage = 0)
{
    QStringList arguments { QStringLiteral("-layout") };
    if (firstPage > 0)
        arguments << QStringLiteral("-f") << QString::number(firstPage);
    if (lastPage > 0)
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    arguments << pdf << QStringLiteral("-");
    return runTool(QStringLiteral("pdftotext"), arguments);
}

inline QString pdfPageText(const QString &pdf, int page)
{
    return pdfText(pdf, page, page);
}

// One field of pdfinfo's report ("Pages", "Page size"...), or an empty
// string when it has none.
inline QString pdfInfo(const QString &pdf, const QString &field)
{
    const QRegularExpression line(
        QStringLiteral("^%1:\\s+(.*)$").arg(QRegularExpression::escape(field)),
        QRegularExpression::MultilineOption);
    return line.match(runTool(QStringLiteral("pdfinfo"), { pdf })).captured(1).trimmed();
}

inline int pdfPageCount(const QString &pdf)
{
    return pdfInfo(pdf, QStringLiteral("Pages")).toInt();
}

// The first page's width and height in whole points.
inline QSize pdfPageSize(const QString &pdf)
{
    static const QRegularExpression size(QStringLiteral("^([\\d.]+) x ([\\d.]+) pts"));
    const QRegularExpressionMatch m = size.match(pdfInfo(pdf, QStringLiteral("Page size")));
    return QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble()));
}

inline QStringList pdfPageTexts(const QString &pdf)
{
    QStringList texts;
    const int count = pdfPageCount(pdf);
    for (int page = 1; page <= count; ++page)
        texts << pdfPageText(pdf, page);
    return texts;
}
