// The floor of bench_printcommand: the least a Qt program can do to write
// a PDF page with text on it. It starts Qt Gui on the offscreen platform,
// draws one line of Liberation Serif and a rule on an A4 landscape page and
// writes the file. Linked against Qt Gui alone, as a bare program would be.
//
//     bench_pdffloor OUT.pdf

#include <QFont>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char *argv[])
{
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF()));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Liberation Serif"), 10));
    painter.drawText(QPointF(400, 400), QStringLiteral("Year 10 Science"));
    painter.drawLine(QPointF(400, 450), QPointF(4000, 450));
    return painter.end() ? 0 : 1;
}
