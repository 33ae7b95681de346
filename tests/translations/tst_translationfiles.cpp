#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// The rules every translation keeps, checked over the translation sources
// themselves: the placeholders and access keys of each message, the
// typography of French, the glossary's words, and the regional forms that
// hold only what differs from their language.
class TestTranslationFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void messagesKeepTheirPlaceholdersAndAccessKeys_data();
    void messagesKeepTheirPlaceholdersAndAccessKeys();
    void frenchPunctuationHasItsNonBreakingSpace();
    void onlyTheGlossarysWordsStayEnglish_data();
    void onlyTheGlossarysWordsStayEnglish();
    void wordsTheGlossaryRulesOut_data();
    void wordsTheGlossaryRulesOut();
    void regionalFormsHoldOnlyWhatDiffers_data();
    void regionalFormsHoldOnlyWhatDiffers();
    void swissGermanWritesNoSharpS();
};

namespace {

const QString folder = QStringLiteral(QUILLORY_TS_DIR);

struct Message {
    QString context;
    QString source;
    QStringList translations; // one, or each plural form
};

// A translation's text, or each of its plural forms.
QStringList readTranslation(QXmlStreamReader &xml)
{
    QString text;
    QStringList forms;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
            break;
        if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
        else if (xml.isCharacters())
            text += xml.text();
    }
    return forms.isEmpty() ? QStringList { text } : forms;
}

QList<Message> readMessages(const QString &language)
{
    QFile file(folder + QStringLiteral("/quillory_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message { context, {}, {} };
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.translations = readTranslation(xml);
            messages << message;
        }
    }
    return messages;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?[0-9]+|%n"));
    QStringList found;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text))
        found << m.captured();
    found.removeDuplicates();
    found.sort();
    return found;
}

// "&Save" marks S; "&&" is a plain ampersand.
int accessKeys(const QString &text)
{
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != QLatin1Char('&'))
            continue;
        if (text.at(i + 1) == QLatin1Char('&')) {
            ++i;
            continue;
        }
        if (text.at(i + 1).isLetterOrNumber())
            ++keys;
    }
    return keys;
}

QString where(const Message &m)
{
    return m.context + QStringLiteral(": \"") + m.source.left(60) + QLatin1Char('"');
}

// The words a glossary lists as written the same in both languages: the
// comma-separated list after the colon in its last section.
QStringList sameWords(const QString &language)
{
    QFile file(folder + QStringLiteral("/glossary_%1.md").arg(language));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    static const QRegularExpression section(
        QStringLiteral("## (Same word as in English|Mots identiques à l'anglais|Palabras "
                       "iguales que en inglés)\\n\\n([^#]*)"));
    const QRegularExpressionMatch m = section.match(text);
    if (!m.hasMatch())
        return {};
    QString list = m.captured(2).simplified();
    list = list.mid(list.lastIndexOf(QLatin1Char(':')) + 1);
    if (list.endsWith(QLatin1Char('.')))
        list.chop(1);
    QStringList words;
    for (const QString &word : list.split(QLatin1Char(',')))
        words << word.trimmed();
    return words;
}

// The text of every element an XML file marks as the language's
// (xml:lang="de"), with what it holds.
QString textInLanguage(const QString &path, const QString &language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QString text;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (depth > 0 || xml.attributes().value(QLatin1String("xml:lang")) == language)
                ++depth;
        } else if (xml.isEndElement()) {
            depth = qMax(0, depth - 1);
        } else if (xml.isCharacters() && depth > 0) {
            text += xml.text();
            text += u' ';
        }
    }
    return text;
}

// The language's texts outside the translation: its help pages, its lines
// of the launcher entry, and its texts in the software centre's metainfo
// and the file types.
QList<std::pair<QString, QString>> otherTexts(const QString &language)
{
    const QString share = QStringLiteral(QUILLORY_SHARE_DIR);
    QList<std::pair<QString, QString>> texts;
    const QDir help(share + QStringLiteral("/help/") + language);
    for (const QString &page : help.entryList({ QStringLiteral("*.htm") })) {
        QFile file(help.filePath(page));
        if (file.open(QIODevice::ReadOnly))
            texts.append({ language + QLatin1Char('/') + page, QString::fromUtf8(file.readAll()) });
    }
    QFile desktop(share + QStringLiteral("/applications/org.quillory.Quillory.desktop"));
    if (desktop.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QString own;
        const QString key = QLatin1Char('[') + language + QStringLiteral("]=");
        for (const QString &line : QString::fromUtf8(desktop.readAll()).split(u'\n')) {
            if (line.contains(key))
                own += line + u'\n';
        }
        texts.append({ QStringLiteral("the launcher entry"), own });
    }
    for (const QString &file : { QStringLiteral("/metainfo/org.quillory.Quillory.metainfo.xml"),
             QStringLiteral("/mime/quillory.xml") })
        texts.append({ file.mid(1), textInLanguage(share + file, language) });
    return texts;
}

QString plainWord(QString text)
{
    text.remove(QLatin1Char('&'));
    return text.trimmed();
}

} // namespace

void TestTranslationFiles::messagesKeepTheirPlaceholdersAndAccessKeys_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "de", "fr", "es", "de_CH", "es_419" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Each %1 of the source is in the translation, and nothing else; a text
// with an access key keeps exactly one, a text without gets none.
void TestTranslationFiles::messagesKeepTheirPlaceholdersAndAccessKeys()
{
    QFETCH(QString, language);
    const QList<Message> messages = readMessages(language);
    QVERIFY(!messages.isEmpty());
    QStringList faults;
    for (const Message &m : messages) {
        for (const QString &translation : m.translations) {
            if (placeholders(translation) != placeholders(m.source)) {
                faults << where(m)
                        + QStringLiteral(" has %1 instead of %2")
                              .arg(placeholders(translation).join(u' '),
                                  placeholders(m.source).join(u' '));
            }
            const int wanted = accessKeys(m.source) > 0 ? 1 : 0;
            if (accessKeys(translation) != wanted) {
                faults << where(m)
                        + QStringLiteral(" has %1 access keys instead of %2")
                              .arg(accessKeys(translation))
                              .arg(wanted);
            }
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// French puts a non-breaking space before : ; ? ! and inside « », so that
// a sign never wraps onto a line of its own; one kind of space, U+00A0,
// everywhere.
void TestTranslationFiles::frenchPunctuationHasItsNonBreakingSpace()
{
    static const QRegularExpression fault(
        QStringLiteral("(?<!\\x{00A0})[;?!»]|(?<![\\x{00A0}/])[:](?!//)|«(?!\\x{00A0})|\\x{202F}"));
    QStringList faults;
    for (const Message &m : readMessages(QStringLiteral("fr"))) {
        for (const QString &translation : m.translations) {
            // A command line's example and a URL keep their own signs.
            QString text = translation;
            text.remove(QRegularExpression(QStringLiteral("https?://\\S*|--\\S+")));
            const QRegularExpressionMatch found = fault.match(text);
            if (found.hasMatch())
                faults << where(m)
                        + QStringLiteral(": \"…%1…\"")
                              .arg(text.mid(qMax(0, found.capturedStart() - 12), 16));
        }
    }
    // The software centre's French and the file type's name.
    for (const auto &[file, text] : otherTexts(QStringLiteral("fr"))) {
        if (!file.startsWith(QLatin1String("metainfo/"))
            && !file.startsWith(QLatin1String("mime/")))
            continue;
        const QRegularExpressionMatch found = fault.match(text);
        if (found.hasMatch())
            faults << file
                    + QStringLiteral(": \"…%1…\"")
                          .arg(text.mid(qMax(0, found.capturedStart() - 12), 16));
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslationFiles::onlyTheGlossarysWordsStayEnglish_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : { "de", "fr", "es" })
        QTest::newRow(language) << QString::fromLatin1(language);
}

// A translation that is its source again is a text nobody translated,
// unless the glossary says the word is the same in both languages. A text
// of placeholders and signs alone ("%1, %2 %3 (%4): %5") has no word to
// translate and may well read the same.
void TestTranslationFiles::onlyTheGlossarysWordsStayEnglish()
{
    QFETCH(QString, language);
    const QStringList same = sameWords(language);
    static const QRegularExpression word(QStringLiteral("(?<!%)\\p{L}"));
    QStringList faults;
    for (const Message &m : readMessages(language)) {
        const QString &translation = m.translations.constFirst();
        if (translation == m.source && m.source.contains(word)
            && !same.contains(plainWord(translation)))
            faults << where(m);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslationFiles::wordsTheGlossaryRulesOut_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("pattern");

    // "Daten" reads as data: dates are "Kalenderdaten" or "Datumsangaben".
    QTest::newRow("German: Daten") << "de"
                                   << "\\bDaten\\b";
    QTest::newRow("German: Jahrgangsstufe") << "de"
                                            << "Jahrgangsstufe";
    QTest::newRow("German: Tippen Sie") << "de"
                                        << "\\b[Tt]ippen Sie\\b";
    QTest::newRow("German: Lerngruppe") << "de"
                                        << "Lerngruppe";
    QTest::newRow("German: Kommandozeile") << "de"
                                           << "Kommandozeile";
    QTest::newRow("French: abîmé") << "fr"
                                   << "abîmé";
    QTest::newRow("French: form year as a level") << "fr"
                                                  << "(Augmenter|Diminuer) le niveau";
    QTest::newRow("Spanish: eventos") << "es"
                                      << "\\beventos?\\b";
    QTest::newRow("Spanish: Abrir reciente") << "es"
                                             << "Abrir &?reciente";
    // The teacher is "tú" everywhere, the software centre too.
    QTest::newRow("Spanish: usted") << "es"
                                    << "\\b(usted|Escriba|Marque|Fije|Imprima|guárdelas)\\b";
    QTest::newRow("Latin American Spanish: ordenador") << "es_419"
                                                       << "ordenador";
}

// The words a glossary rules out appear in no message, no help page and no
// text of the launcher entry or the software centre in that language.
void TestTranslationFiles::wordsTheGlossaryRulesOut()
{
    QFETCH(QString, language);
    QFETCH(QString, pattern);
    const QRegularExpression ruledOut(pattern);
    QStringList faults;
    for (const Message &m : readMessages(language)) {
        for (const QString &translation : m.translations) {
            if (ruledOut.match(translation).hasMatch())
                faults << where(m);
        }
    }
    for (const auto &[file, text] : otherTexts(language)) {
        const QRegularExpressionMatch found = ruledOut.match(text);
        if (found.hasMatch())
            faults << file + QStringLiteral(": ") + found.captured();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestTranslationFiles::regionalFormsHoldOnlyWhatDiffers_data()
{
    QTest::addColumn<QString>("region");
    QTest::addColumn<QString>("language");
    QTest::newRow("de_CH") << "de_CH"
                           << "de";
    QTest::newRow("es_419") << "es_419"
                            << "es";
}

// A regional form goes over its language and holds only the texts that
// differ from it. lupdate does not refresh it, so a text the program no
// longer has, or one that now reads the same, shows here.
void TestTranslationFiles::regionalFormsHoldOnlyWhatDiffers()
{
    QFETCH(QString, region);
    QFETCH(QString, language);
    QHash<QString, QStringList> base;
    for (const Message &m : readMessages(language))
        base.insert(m.context + QChar(0) + m.source, m.translations);
    const QList<Message> regional = readMessages(region);
    QVERIFY(!regional.isEmpty());
    QStringList faults;
    for (const Message &m : regional) {
        const QString key = m.context + QChar(0) + m.source;
        if (!base.contains(key))
            faults << where(m) + QStringLiteral(" is not a text of the program");
        else if (base.value(key) == m.translations)
            faults << where(m) + QStringLiteral(" reads as it does in ") + language;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Swiss German writes "ss" for "ß": every German text that has one is in
// the Swiss translation, without it.
void TestTranslationFiles::swissGermanWritesNoSharpS()
{
    const QChar sharpS(0x00DF);
    QHash<QString, QStringList> swiss;
    for (const Message &m : readMessages(QStringLiteral("de_CH")))
        swiss.insert(m.context + QChar(0) + m.source, m.translations);
    QStringList faults;
    for (const Message &m : readMessages(QStringLiteral("de"))) {
        if (!m.translations.join(QString()).contains(sharpS))
            continue;
        const QStringList own = swiss.value(m.context + QChar(0) + m.source);
        if (own.isEmpty())
            faults << where(m) + QStringLiteral(" has no Swiss form");
        else if (own.join(QString()).contains(sharpS))
            faults << where(m) + QStringLiteral(" keeps its ß in Swiss German");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"
