/*
 * Text rules for pupils' names. Control characters become spaces and entries are tidied; a name is
 * split at a space into forenames and surname, title-cased, and given Mc, Mac and O' capitals.
 * Keys, lookups and sorting ignore case. shapeName runs the split and casing steps on text that is
 * already tidied.
 */
#include "core/names/namerules.h"

namespace {

const QChar Space = QLatin1Char(' ');
const QChar Hyphen = QLatin1Char('-');
const QChar Apostrophe = QLatin1Char('\'');
const QChar RightQuote = QChar(0x2019);

bool isControl(QChar c)
{
    // Tabs and other control characters count, as do line and paragraph separators; each is
    // swapped for one space, so length and positions do not change.
    switch (c.category()) {
    case QChar::Other_Control:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        return false;
    }
}

bool startsWord(QChar previous)
{
    // Whitespace and hyphens start a new word, so "anne-marie" becomes "Anne-Marie".
    return previous.isSpace() || previous == Hyphen;
}

// Reads the code point at i, which may be a surrogate pair, and moves i past it.
char32_t takeCodePoint(const QString &text, qsizetype &i)
{
    const QChar c = text.at(i++);
    if (c.isHighSurrogate() && i < text.size() && text.at(i).isLowSurrogate())
        return QChar::surrogateToUcs4(c, text.at(i++));
    return c.unicode();
}

void upperCaseAt(QString &text, qsizetype i)
{
    if (i < text.size())
        text[i] = text.at(i).toUpper();
}

bool beginsWith(const QString &text, QLatin1StringView prefix)
{
    return text.startsWith(prefix, Qt::CaseInsensitive);
}

bool beginsWithO(const QString &surname)
{
    return surname.size() >= 2 && surname.at(0).toLower() == QLatin1Char('o')
        && (surname.at(1) == Apostrophe || surname.at(1) == RightQuote);
}

} // namespace

namespace NameRules {

QString spacedControls(const QString &text)
{
    QString out = text;
    for (QChar &c : out) {
        if (isControl(c))
            c = Space;
    }
    return out;
}

QString trimmed(const QString &text)
{
    return spacedControls(text).trimmed();
}

QString removedDoubleSpaces(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // Only ordinary spaces are collapsed, once controls have become spaces: "Ann\t Lee" gives "Ann
    // Lee".
    for (const QChar c : spacedControls(text)) {
        if (c == Space && out.endsWith(Space))
            continue;
        out += c;
    }
    return out;
}

QString tidy(const QString &text)
{
    return removedDoubleSpaces(trimmed(text));
}

QString formClass(const QString &text)
{
    // Controls become spaces, but nothing is trimmed or collapsed.
    return spacedControls(text);
}

bool hasSpace(const QString &text)
{
    return text.contains(Space);
}

QString fullName(const QString &forenames, const QString &surname)
{
    return forenames + Space + surname;
}

QString fullNameKey(const QString &fullName)
{
    // Keys differ only in case, so findFullName matches "ann lee" with "Ann Lee" and returns the
    // first such index, or -1.
    return fullName.toLower();
}

int findFullName(const QString &entry, const QStringList &fullNames)
{
    const QString key = fullNameKey(entry);
    for (qsizetype i = 0; i < fullNames.size(); ++i) {
        if (fullNameKey(fullNames.at(i)) == key)
            return int(i);
    }
    return -1;
}

bool separateNames(const QString &text, QString &forenames, QString &surname)
{
    // The last space divides: "Mary Ann Lee" gives "Mary Ann" and "Lee". Text without a space
    // fails, and the outputs are left as they were.
    const qsizetype space = text.lastIndexOf(Space);
    if (space < 0)
        return false;
    forenames = text.left(space);
    surname = text.mid(space + 1);
    return true;
}

bool separateNames(
    const QString &text, const Options &options, QString &forenames, QString &surname)
{
    qsizetype space = text.lastIndexOf(Space);
    if (space < 0)
        return false;
    // With two surnames the split moves back one space: "Ana Maria Lopez Garcia" gives "Ana Maria"
    // and "Lopez Garcia". With a single space, or when the earlier space is at the very start, the
    // split stays.
    if (options.twoSurnames) {
        const qsizetype before = text.lastIndexOf(Space, space - 1);
        if (before > 0)
            space = before;
    }
    forenames = text.left(space);
    surname = text.mid(space + 1);
    return true;
}

QString titleCased(const QString &text)
{
    QString out;
    out.reserve(text.size());
    bool letterSeen = false;
    QChar previous = Space;
    for (qsizetype i = 0; i < text.size();) {
        // previous is the last UTF-16 unit read, so a new word begins only after whitespace or a
        // hyphen; any other non-letter, such as an apostrophe, leaves letterSeen set, so "o'brien"
        // gives "O'brien".
        if (startsWord(previous))
            letterSeen = false;
        previous = text.at(i);
        const char32_t c = takeCodePoint(text, i);
        if (!QChar::isLetter(c)) {
            out += QChar::fromUcs4(c);
            continue;
        }
        // The first letter of a word is title-cased and the rest are lowered: "MCDONALD" gives
        // "Mcdonald".
        out += QChar::fromUcs4(letterSeen ? QChar::toLower(c) : QChar::toTitleCase(c));
        letterSeen = true;
    }
    return out;
}

void capitaliseNames(QString &forenames, QString &surname)
{
    forenames = titleCased(forenames);
    surname = titleCased(surname);
}

void mcMacONames(QString &surname)
{
    // Expects title-cased text: "Mcdonald" gives "McDonald", "O'brien" gives "O'Brien",
    // "Macdonald" gives "MacDonald".
    if (beginsWith(surname, QLatin1StringView("mc")) || beginsWithO(surname))
        upperCaseAt(surname, 2);
    if (beginsWith(surname, QLatin1StringView("mac")))
        upperCaseAt(surname, 3);
}

bool shapeName(
    const QString &tidiedEntry, bool keepSurnameAsCased, QString &forenames, QString &surname)
{
    return shapeName(tidiedEntry, Options { keepSurnameAsCased, false }, forenames, surname);
}

bool shapeName(
    const QString &tidiedEntry, const Options &options, QString &forenames, QString &surname)
{
    QString first;
    QString last;
    if (!separateNames(tidiedEntry, options, first, last))
        return false;
    capitaliseNames(first, last);
    // Title-casing above happens either way; keeping the surname as cased only skips the Mc, Mac
    // and O' step. With two surnames that step applies to each word, so "Mcdonald Macleod" becomes
    // "McDonald MacLeod".
    if (!options.keepSurnameAsCased) {
        QStringList words = last.split(Space);
        if (!options.twoSurnames)
            words = QStringList { last };
        for (QString &word : words)
            mcMacONames(word);
        last = words.join(Space);
    }
    forenames = first;
    surname = last;
    return true;
}

bool sortsBefore(const QString &forenamesA, const QString &surnameA, const QString &forenamesB,
    const QString &surnameB)
{
    // Orders by surname first and then by forenames, both ignoring case; two equal names never
    // sort before each other.
    const int bySurname = surnameA.compare(surnameB, Qt::CaseInsensitive);
    if (bySurname != 0)
        return bySurname < 0;
    return forenamesA.compare(forenamesB, Qt::CaseInsensitive) < 0;
}

} // namespace NameRules
