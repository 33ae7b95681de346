// Importing a large list of pupils: 5,000 names read from a headed CSV file
// and from an Export Names text file, into a list that already holds 5,000
// other names, so that both uniqueness checks carry their full weight. The
// goal is at most one second per import. Run by hand:
//
//     build/bench/bench_import [runs]

#include "benchclass.h"
#include "core/names/pupilimport.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>

namespace {

constexpr int Pupils = 5000;
constexpr double GoalSeconds = 1.0;

QString forenames(int i)
{
    return benchWord(i % 70, i % 3 == 0 ? QStringLiteral("ann marie") : QStringLiteral("jo"));
}

QString surname(int i)
{
    return benchWord(i, i % 4 == 0 ? QStringLiteral("mac") : QStringLiteral("smith"));
}

QByteArray csvFile(int first)
{
    QString text = QStringLiteral("Surname,\"First Name(s)\",Reg Class\r\n");
    for (int i = first; i < first + Pupils; ++i)
        text += QStringLiteral("\"%1\",%2,%3\r\n")
                    .arg(surname(i), forenames(i), QStringLiteral("3B"));
    return text.toUtf8();
}

QByteArray exportedFile(int first)
{
    QString text;
    for (int i = first; i < first + Pupils; ++i)
        text += forenames(i) + u'\t' + surname(i) + u'\t' + QStringLiteral("7KH") + u'\r';
    return text.toUtf8();
}

QStringList namesInList()
{
    QStringList names;
    for (int i = Pupils; i < 2 * Pupils; ++i)
        names << forenames(i) + u' ' + surname(i);
    return names;
}

double medianSeconds(const QByteArray &bytes, const QStringList &inList, int runs)
{
    QList<double> times;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer clock;
        clock.start();
        const PupilImportResult result = PupilImport::fromBytes(bytes, inList);
        times << clock.nsecsElapsed() / 1e9;
        if (result.pupils.size() != Pupils)
            qFatal("imported %lld pupils, not %d", qlonglong(result.pupils.size()), Pupils);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

void report(QTextStream &out, const char *what, double seconds)
{
    out << what << ": " << QString::number(seconds * 1000, 'f', 1) << " ms for " << Pupils
        << " pupils (goal " << GoalSeconds * 1000 << " ms) "
        << (seconds <= GoalSeconds ? "met" : "MISSED") << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 11;
    const QStringList inList = namesInList();
    QTextStream out(stdout);
    out << "median of " << runs << " runs, " << inList.size() << " names already in the list"
        << Qt::endl;
    report(out, "headed CSV     ", medianSeconds(csvFile(0), inList, runs));
    report(out, "exported names ", medianSeconds(exportedFile(0), inList, runs));
    return 0;
}
