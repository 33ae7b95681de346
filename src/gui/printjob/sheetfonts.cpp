#include "gui/printjob/sheetfonts.h"

#include "core/model/aclass.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

const QString liberationFolder = QStringLiteral("/usr/share/fonts/truetype/liberation");

// Latin with its extensions, Greek and Cyrillic, and the punctuation and
// currency signs: the blocks Liberation Serif covers.
bool liberationHas(QChar c)
{
    const char16_t u = c.unicode();
    return u < 0x0530 || (u >= 0x1E00 && u < 0x2000) || (u >= 0x2000 && u < 0x20D0)
        || u == 0x2116 || u == 0x2122;
}

bool covered(const QString &text)
{
    return std::all_of(text.cbegin(), text.cend(), liberationHas);
}

QStringList printedTexts(const aClass &theClass)
{
    QStringList texts { theClass.className() };
    for (int i = 0; i < theClass.pupilCount(); ++i) {
        const pupil p = theClass.thePupil(i);
        texts << p.forename() << p.surname() << p.fullname() << p.regClass();
    }
    for (int i = 0; i < aClass::TableSize; ++i)
        texts << theClass.holidayName(i) << theClass.eventName(i);
    return texts;
}

const QString systemCache = QStringLiteral("/var/cache/fontconfig");

// fontconfig reads its configuration when the first font is looked for,
// which is after this. Even with a configuration of its own it reads every
// file of the system's configuration templates, which costs more than the
// rest of its start; under a root of our own (FONTCONFIG_SYSROOT) those
// templates are not there, and the root holds only the Liberation folder
// and the system's font cache, linked. The folder stays until the program
// ends.
bool prepareRoot(const QTemporaryDir &root)
{
    const QDir dir(root.path());
    const auto link = [&dir](const QString &target) {
        const QString place = dir.filePath(target.mid(1));
        return QDir().mkpath(QFileInfo(place).path()) && QFile::link(target, place);
    };
    if (!root.isValid() || !link(liberationFolder))
        return false;
    if (QFileInfo(systemCache).isDir() && !link(systemCache))
        return false;
    QFile configuration(dir.filePath(QStringLiteral("fonts.conf")));
    if (!configuration.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&configuration);
    out << "<?xml version=\"1.0\"?>\n"
           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
           "<fontconfig>\n"
           "  <dir>" << liberationFolder << "</dir>\n"
           "  <cachedir>" << systemCache << "</cachedir>\n"
           "</fontconfig>\n";
    out.flush();
    return out.status() == QTextStream::Ok && configuration.flush();
}

} // namespace

bool SheetFonts::liberationCovers(const aClass &theClass)
{
    const QStringList texts = printedTexts(theClass);
    return std::all_of(texts.cbegin(), texts.cend(), covered);
}

bool SheetFonts::useOnlySheetFonts(const aClass &theClass)
{
    const QString serif = QDir(liberationFolder).filePath(QStringLiteral("LiberationSerif-Regular.ttf"));
    if (qEnvironmentVariableIsSet("FONTCONFIG_FILE") || qEnvironmentVariableIsSet("FONTCONFIG_SYSROOT")
        || !QFileInfo(serif).isFile() || !liberationCovers(theClass))
        return false;
    static const auto root = std::make_unique<QTemporaryDir>(
        QDir::temp().filePath(QStringLiteral("quillory-fonts-XXXXXX")));
    if (!prepareRoot(*root))
        return false;
    qputenv("FONTCONFIG_SYSROOT", QFile::encodeName(root->path()));
    qputenv("FONTCONFIG_FILE", QFile::encodeName(root->filePath(QStringLiteral("fonts.conf"))));
    return true;
}
