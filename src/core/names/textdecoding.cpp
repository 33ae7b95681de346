/*
 * Turns the bytes of a text file into a QString and reports which encoding it used. decode follows
 * a byte order mark when there is one; otherwise it tries strict UTF-8 and falls back to
 * Windows-1252. It refuses the result if it holds control characters other than tab, line feed,
 * carriage return and form feed. decodeAs decodes again with an encoding already chosen and never
 * fails, putting the replacement character where a byte has no meaning. encodingName gives each
 * encoding's name, translating only the one with a byte order mark.
 */
#include "core/names/textdecoding.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; zero marks the
// five bytes it leaves undefined.
constexpr char16_t Windows1252High[32] = {
    0x20AC,
    0,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0,
    0x017D,
    0,
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0,
    0x017E,
    0x0178,
};

// Any invalid sequence makes the whole decode fail, so the caller can try another encoding instead
// of getting replacement characters.
std::optional<QString> decodedWith(QStringConverter::Encoding encoding, const QByteArray &bytes)
{
    // The stateless decoder drops a last half code unit without a word.
    const bool utf16
        = encoding == QStringConverter::Utf16LE || encoding == QStringConverter::Utf16BE;
    if (utf16 && bytes.size() % 2 != 0)
        return std::nullopt;
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool startsWithBytes(const QByteArray &bytes, const char *mark, int length)
{
    // Compares the first length bytes exactly; a file shorter than the mark never matches.
    return bytes.size() >= length && bytes.left(length) == QByteArray(mark, length);
}

} // namespace

std::optional<QString> TextDecoding::fromWindows1252(const QByteArray &bytes)
{
    // Each byte gives exactly one UTF-16 unit, so the string is sized to the byte count and
    // written in place.
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        char16_t c = b;
        // Bytes outside this span keep their own number as the code point. A byte the table leaves
        // undefined makes the whole decode fail, so a file holding one is not text.
        if (b >= 0x80 && b <= 0x9F) {
            c = Windows1252High[b - 0x80];
            if (c == 0)
                return std::nullopt;
        }
        *out++ = QChar(c);
    }
    return text;
}

bool TextDecoding::holdsBinaryControls(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        // Tab, line feed, carriage return and form feed are allowed; any other control below 0x20,
        // or DEL, marks the text as binary.
        if (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r' && u != u'\f')
            return true;
        if (u == 0x7F)
            return true;
    }
    return false;
}

std::optional<TextDecoding::Decoded> TextDecoding::decode(const QByteArray &bytes)
{
    std::optional<QString> text;
    Encoding encoding = Encoding::Utf8;
    // A byte order mark decides the encoding outright and is left out of the text. Invalid UTF-8
    // after a UTF-8 mark refuses the file rather than falling back to Windows-1252.
    if (startsWithBytes(bytes, "\xEF\xBB\xBF", 3)) {
        encoding = Encoding::Utf8WithBom;
        text = decodedWith(QStringConverter::Utf8, bytes.mid(3));
    } else if (startsWithBytes(bytes, "\xFF\xFE", 2)) {
        encoding = Encoding::Utf16;
        text = decodedWith(QStringConverter::Utf16LE, bytes.mid(2));
    } else if (startsWithBytes(bytes, "\xFE\xFF", 2)) {
        encoding = Encoding::Utf16;
        text = decodedWith(QStringConverter::Utf16BE, bytes.mid(2));
    } else {
        // With no mark, valid UTF-8 wins; plain ASCII is valid UTF-8, so it is reported as UTF-8.
        text = decodedWith(QStringConverter::Utf8, bytes);
        if (!text) {
            // Windows-1252 is tried only when UTF-8 fails, and it fails itself only on the
            // undefined bytes.
            encoding = Encoding::Windows1252;
            text = fromWindows1252(bytes);
        }
    }
    // The control test runs on every encoding's result, so a UTF-16 file holding a NUL is refused
    // as well.
    if (!text || holdsBinaryControls(*text))
        return std::nullopt;
    return Decoded { *text, encoding };
}

QString TextDecoding::decodeAs(const QByteArray &bytes, Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
    case Encoding::Utf8WithBom:
        // Unlike decode, this uses the default decoder with no error check, so bad sequences come
        // out as replacement characters instead of failing.
        return QStringDecoder(QStringConverter::Utf8)
            .decode(startsWithBytes(bytes, "\xEF\xBB\xBF", 3) ? bytes.mid(3) : bytes);
    case Encoding::Utf16:
        // For Utf16 the mark chooses the byte order; with no mark, little-endian is assumed.
        if (startsWithBytes(bytes, "\xFE\xFF", 2))
            return QStringDecoder(QStringConverter::Utf16BE).decode(bytes.mid(2));
        return QStringDecoder(QStringConverter::Utf16LE)
            .decode(startsWithBytes(bytes, "\xFF\xFE", 2) ? bytes.mid(2) : bytes);
    case Encoding::Windows1252: {
        QString text(bytes.size(), Qt::Uninitialized);
        QChar *out = text.data();
        for (const char byte : bytes) {
            const auto b = static_cast<unsigned char>(byte);
            // Undefined bytes become the replacement character here, where fromWindows1252 would
            // fail.
            const char16_t c = b >= 0x80 && b <= 0x9F ? Windows1252High[b - 0x80] : b;
            *out++ = QChar(c == 0 ? char16_t(QChar::ReplacementCharacter) : c);
        }
        return text;
    }
    }
    // Reached only for a value outside the enum.
    return QString();
}

QString TextDecoding::encodingName(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Utf8:
        return QStringLiteral("UTF-8");
    case Encoding::Utf8WithBom:
        // Only this name is translated; the other three are standard names and stay as they are.
        return QCoreApplication::translate("TextDecoding", "UTF-8 with byte order mark");
    case Encoding::Utf16:
        return QStringLiteral("UTF-16");
    case Encoding::Windows1252:
        return QStringLiteral("Windows-1252");
    }
    return QString();
}
