/*
 * Checks TextDecoding::decode against bytes paired with the text and encoding it must report, and
 * against bytes it must refuse as binary. A last case checks that fromWindows1252 maps every byte
 * from 0xA0 to 0xFF as Latin-1 does. Each _data slot fills a QTest table, and the slot of the same
 * name without _data fetches one row of it per run.
 */
#include "core/names/textdecoding.h"

#include <QTest>

using Encoding = TextDecoding::Encoding;

class TestTextDecoding : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void decodes_data();
    void decodes();
    void refusesBinary_data();
    void refusesBinary();
    void windows1252UpperHalfIsLatin1();
};

void TestTextDecoding::decodes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Encoding>("encoding");

    QTest::newRow("ASCII") << QByteArray("Ann Brown\r\n") << "Ann Brown\r\n" << Encoding::Utf8;
    QTest::newRow("UTF-8") << QByteArray("\xC3\x89lodie") << QString::fromUtf8("Élodie")
                           << Encoding::Utf8;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF\xC3\x85sa")
                                     << QString::fromUtf8("Åsa") << Encoding::Utf8WithBom;
    // The explicit length of 6 keeps the NUL bytes, where a plain char pointer would stop at the
    // first one; after the two mark bytes, "A\0" and "\xE9\0" are two little-endian code units.
    QTest::newRow("UTF-16 LE") << QByteArray("\xFF\xFE"
                                             "A\0\xE9\0",
        6) << QString::fromUtf8("Aé")
                               << Encoding::Utf16;
    // The same two characters big-endian; both rows expect plain Utf16, so the byte order is not
    // part of the reported encoding.
    QTest::newRow("UTF-16 BE") << QByteArray("\xFE\xFF\0A\0\xE9", 6) << QString::fromUtf8("Aé")
                               << Encoding::Utf16;
    QTest::newRow("Windows-1252 letter")
        << QByteArray("\xE9lodie") << QString::fromUtf8("élodie") << Encoding::Windows1252;
    QTest::newRow("Windows-1252 punctuation")
        << QByteArray("\x80\x92\x93\x94\x8A\x9F") << QString::fromUtf8("€’“”ŠŸ")
        << Encoding::Windows1252;
    // A lead byte 0xC3 with nothing after it is not valid UTF-8, so the whole input falls to
    // Windows-1252, where 0xC3 reads as Ã.
    QTest::newRow("UTF-8 cut short is Windows-1252")
        << QByteArray("Ann\xC3") << QString::fromUtf8("AnnÃ") << Encoding::Windows1252;
    QTest::newRow("tab and form feed are text")
        << QByteArray("a\tb\f") << "a\tb\f" << Encoding::Utf8;
    // Empty input is text rather than refused, and is reported as UTF-8.
    QTest::newRow("empty") << QByteArray() << "" << Encoding::Utf8;
}

void TestTextDecoding::decodes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(Encoding, encoding);
    const auto decoded = TextDecoding::decode(bytes);
    QVERIFY(decoded.has_value());
    QCOMPARE(decoded->text, text);
    QCOMPARE(decoded->encoding, encoding);
}

void TestTextDecoding::refusesBinary_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("NUL") << QByteArray("Ann\0Brown", 9);
    QTest::newRow("control character") << QByteArray("Ann\x01");
    QTest::newRow("delete") << QByteArray("Ann\x7F");
    // 0x8D has no character in Windows-1252 and is not valid UTF-8 alone, so no decoding is left.
    QTest::newRow("undefined in Windows-1252") << QByteArray("Ann\x8D");
    // The mark is followed by one NUL code unit: a NUL character is refused even when the UTF-16
    // itself is well formed.
    QTest::newRow("UTF-16 with NUL characters") << QByteArray("\xFF\xFE\0\0", 4);
    // Three bytes leave a single byte after the mark, half a code unit.
    QTest::newRow("odd UTF-16") << QByteArray("\xFF\xFE"
                                              "A",
        3);
}

void TestTextDecoding::refusesBinary()
{
    QFETCH(QByteArray, bytes);
    QVERIFY(!TextDecoding::decode(bytes).has_value());
}

void TestTextDecoding::windows1252UpperHalfIsLatin1()
{
    QByteArray bytes;
    // The 96 bytes from 0xA0 to 0xFF, each once; the expected text is their Latin-1 reading.
    for (int b = 0xA0; b <= 0xFF; ++b)
        bytes += char(b);
    const auto text = TextDecoding::fromWindows1252(bytes);
    QVERIFY(text.has_value());
    QCOMPARE(*text, QString::fromLatin1(bytes));
}

QTEST_GUILESS_MAIN(TestTextDecoding)
#include "tst_textdecoding.moc"
