#include "core/model/filetypes.h"

namespace FileTypes {

const FileType &pQuilloryDocument()
{
    static const FileType t{QStringLiteral("Quillory Document"), QStringLiteral(".qld"),
                            QStringLiteral("quld"), QStringLiteral("qUiL")};
    return t;
}

const FileType &pQuilloryPreferences()
{
    static const FileType t{QStringLiteral("Quillory Preferences"), QStringLiteral(".qlp"),
                            QStringLiteral("qulp"), QStringLiteral("qUiL")};
    return t;
}

const FileType &pApplicationText()
{
    static const FileType t{QStringLiteral("application/text"), QStringLiteral(".txt"),
                            QStringLiteral("TEXT"), QStringLiteral("ttxt")};
    return t;
}

} // namespace FileTypes
