#include "core/names/pupilimport.h"

#include <QChar>
#include <QStringList>

#include <cstdlib>

namespace {

// Whatever the file, a pupil taken from it has names the class window could
// have made from typing: no control character to shift a row's columns, a
// full name that is the forenames and the surname, a form class that fits
// its field.
bool fitsTheList(const pupil &p)
{
    for (const QString &text : { p.forename(), p.surname(), p.fullname(), p.regClass() }) {
        for (const QChar c : text) {
            if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
                || c == QChar::ParagraphSeparator)
                return false;
        }
    }
    return !p.forename().isEmpty() && !p.surname().isEmpty()
        && p.fullname() == p.forename() + QLatin1Char(' ') + p.surname()
        && p.regClass().size() <= PupilImport::FormClassLimit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // A name already in the list, so that the refusal of duplicates runs too.
    const QStringList inList { QStringLiteral("Ann Smith") };
    const PupilImportResult result = PupilImport::fromBytes(bytes, inList);
    for (const pupil &p : result.pupils) {
        if (!fitsTheList(p))
            std::abort();
    }
    if (result.refusedWholeFile() && !result.pupils.isEmpty())
        std::abort();
    return 0;
}
