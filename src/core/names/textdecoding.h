#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Turns the bytes of a list of names from another program into text. Such
// lists come from spreadsheets and school systems as UTF-8 (with or without
// a byte order mark), as UTF-16 with its mark ("Unicode text"), or as
// Windows-1252 from older Windows programs.
class TextDecoding {
public:
    enum class Encoding { Utf8, Utf8WithBom, Utf16, Windows1252 };

    struct Decoded {
        QString text;
        Encoding encoding = Encoding::Utf8;
    };

    // Empty when the bytes are not text in any of the encodings: invalid
    // in every one of them, or holding control characters other than tab,
    // line breaks and form feed (NUL bytes mark most binary files).
    static std::optional<Decoded> decode(const QByteArray &bytes);

    // Empty when the bytes hold one of the five values Windows-1252 leaves
    // undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D).
    static std::optional<QString> fromWindows1252(const QByteArray &bytes);

    // The bytes read in the given encoding, as a teacher may choose it over
    // the one found: a byte order mark of that encoding is skipped, UTF-16
    // without a mark is taken as little-endian (as Windows writes it), and
    // what cannot be read shows as the replacement character.
    static QString decodeAs(const QByteArray &bytes, Encoding encoding);

    static bool holdsBinaryControls(const QString &text);
    static QString encodingName(Encoding encoding);
};
