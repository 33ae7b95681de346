/*
 * Runs the name rules through Qt Test data-driven cases. Each _data slot builds a table of named
 * rows, and its partner slot fetches one row at a time and compares the rule's output. The first
 * groups follow a typed entry through tidy, hasSpace and shapeName, with and without the
 * two-surname option, and check that fullName rejoins the parts. Sorting then orders the shaped
 * rows with sortsBefore. The remaining slots test single helpers alone: space collapsing,
 * trimming, form-class cleaning, case-insensitive lookup, splitting at the last space, title
 * casing and the Mc/Mac/O' surname rule.
 */
#include "core/names/namerules.h"

#include <QTest>

#include <algorithm>

// Qt Test runs every private slot. A slot named X_data runs first and fills the table that X then
// reads once per row, so each pair below must keep matching names.
class TestNameRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void typedEntryBecomesRow_data();
    void typedEntryBecomesRow();
    void removedDoubleSpaces_data();
    void removedDoubleSpaces();
    void trimmedTakesAllWhiteSpace_data();
    void trimmedTakesAllWhiteSpace();
    void formClassKeepsItsSpaces_data();
    void formClassKeepsItsSpaces();
    void findFullName_data();
    void findFullName();
    void twoSurnameRule_data();
    void twoSurnameRule();
    void sortByFirstSurname_data();
    void sortByFirstSurname();
    void separateNamesSplitsAtLastSpace_data();
    void separateNamesSplitsAtLastSpace();
    // This slot has no _data partner. It runs once to check that a failed split leaves the
    // caller's strings as they were.
    void separateNamesWithoutSpaceLeavesOutputs();
    void titleCased_data();
    void titleCased();
    void mcMacONames_data();
    void mcMacONames();
};

// The whole path of a typed entry from tidying to the row's two name
// cells; an empty expected forename means the entry is refused for having
// only one name.
void TestNameRules::typedEntryBecomesRow_data()
{
    // Columns must be declared in the same order that each newRow streams its values. optionHeld
    // goes straight in as shapeName's second argument.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("optionHeld");
    // tidied is what tidy must return, and it is also what shapeName receives, so spacing is
    // cleaned before the entry is split or cased.
    QTest::addColumn<QString>("tidied");
    QTest::addColumn<QString>("forenames");
    QTest::addColumn<QString>("surname");

    // tidy removes outer and doubled spaces but leaves case alone. Capitals only appear in the
    // shaped parts.
    QTest::newRow("spaces around O'") << "  mary  o'neill " << false << "mary o'neill"
                                      << "Mary"
                                      << "O'Neill";
    QTest::newRow("two forenames, Mc") << "anne marie mcdonald" << false << "anne marie mcdonald"
                                       << "Anne Marie"
                                       << "McDonald";
    // All-capital input is first title-cased to Macdonald, then the Mac rule raises the letter
    // after the prefix, giving MacDonald.
    QTest::newRow("capitals, Mac") << "IAN MACDONALD" << false << "IAN MACDONALD"
                                   << "Ian"
                                   << "MacDonald";
    // With the option held, title casing still happens but the Mac rule is skipped, so the surname
    // stays Mackay rather than MacKay.
    QTest::newRow("option keeps Mackay") << "jo mackay" << true << "jo mackay"
                                         << "Jo"
                                         << "Mackay";
    QTest::newRow("option still title-cases") << "ROB MACKAY" << true << "ROB MACKAY"
                                              << "Rob"
                                              << "Mackay";
    // Without the two-surname rule only the last word is the surname, so a particle such as de
    // stays in the forenames and is title-cased with them.
    QTest::newRow("surname is last word") << "mary ann de souza" << false << "mary ann de souza"
                                          << "Mary Ann De"
                                          << "Souza";
    QTest::newRow("one letter each") << "a b" << false << "a b"
                                     << "A"
                                     << "B";
    // The Mc rule is applied to the surname only, so a forename beginning with mc stays Mcdonald.
    QTest::newRow("Mc only on surname") << "mcdonald smith" << false << "mcdonald smith"
                                        << "Mcdonald"
                                        << "Smith";
    QTest::newRow("inner run of spaces") << "john   smith" << false << "john smith"
                                         << "John"
                                         << "Smith";
    // Tabs and line breaks count as white space, so at the ends they are trimmed like spaces.
    QTest::newRow("tab and newline at ends") << "\tjohn smith\n"
                                             << false << "john smith"
                                             << "John"
                                             << "Smith";
    QTest::newRow("tab between the names") << "john\tsmith" << false << "john smith"
                                           << "John"
                                           << "Smith";
    // A CR LF pair between words is one run of white space, so it becomes a single space, not two.
    QTest::newRow("pasted line break") << "mary\r\nann smith" << false << "mary ann smith"
                                       << "Mary Ann"
                                       << "Smith";
    QTest::newRow("tab beside the space") << "jo \t smith" << false << "jo smith"
                                          << "Jo"
                                          << "Smith";
    // Control characters act as word separators. Inside the entry each becomes a space, and the
    // one at the end is trimmed away.
    QTest::newRow("other control characters") << QString("ann\x01lee\x7fsmith\x1b") << false
                                              << "ann lee smith"
                                              << "Ann Lee"
                                              << "Smith";
    // Unicode line and paragraph separators split words just as a space does.
    QTest::newRow("line and paragraph separators")
        << QString("ann") + QChar(0x2028) + "lee" + QChar(0x2029) + "smith" << false
        << "ann lee smith"
        << "Ann Lee"
        << "Smith";
    QTest::newRow("C1 control from old encodings") << QString("ann") + QChar(0x85) + "smith"
                                                   << false << "ann smith"
                                                   << "Ann"
                                                   << "Smith";
    // Title casing treats a hyphen as the start of a new word, so both parts of the surname get a
    // capital.
    QTest::newRow("hyphenated surname") << "jo smith-jones" << false << "jo smith-jones"
                                        << "Jo"
                                        << "Smith-Jones";
    // An empty expected forename marks a refusal. hasSpace and shapeName must both return false,
    // and the outputs must stay empty.
    QTest::newRow("one name") << "smith" << false << "smith"
                              << ""
                              << "";
    // Spaces alone tidy to an empty string, which has no space and is therefore refused as well.
    QTest::newRow("spaces only") << "   " << false << ""
                                 << ""
                                 << "";
}

void TestNameRules::typedEntryBecomesRow()
{
    QFETCH(QString, typed);
    QFETCH(bool, optionHeld);
    QFETCH(QString, tidied);
    QFETCH(QString, forenames);
    QFETCH(QString, surname);

    const QString entry = NameRules::tidy(typed);
    QCOMPARE(entry, tidied);
    // hasSpace on the tidied entry must predict acceptance: it is true exactly for the rows that
    // expect forenames.
    QCOMPARE(NameRules::hasSpace(entry), !forenames.isEmpty());

    QString gotForenames;
    QString gotSurname;
    // The return value is compared with whether forenames are expected, so the same row checks
    // both acceptance and refusal.
    QCOMPARE(
        NameRules::shapeName(entry, optionHeld, gotForenames, gotSurname), !forenames.isEmpty());
    QCOMPARE(gotForenames, forenames);
    QCOMPARE(gotSurname, surname);
}

// The two-surname rule, as a Spanish teacher switches it on: the last two
// words are the surname. The option to keep a surname's case still holds.
void TestNameRules::twoSurnameRule_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("twoSurnames");
    QTest::addColumn<bool>("optionHeld");
    QTest::addColumn<QString>("forenames");
    QTest::addColumn<QString>("surname");

    // With the rule on, the last two words form the surname and each word is title-cased. Accented
    // letters survive both tidy and title casing.
    QTest::newRow("two forenames, two surnames")
        << "maría josé garcía lópez" << true << false << "María José" << "García López";
    QTest::newRow("rule off: the last word alone")
        << "maría josé garcía lópez" << false << false << "María José García" << "López";
    QTest::newRow("one forename, two surnames")
        << "ana garcía lópez" << true << false << "Ana" << "García López";
    // With only two words, taking two surnames would leave no forename, so the rule falls back to
    // a single surname.
    QTest::newRow("two words: one surname") << "ana garcía" << true << false << "Ana" << "García";
    // The Mc and O' rules apply to each surname word separately.
    QTest::newRow("Mc and O' on each surname")
        << "sean mcdonald o'neill" << true << false << "Sean" << "McDonald O'Neill";
    QTest::newRow("option keeps the surnames' case")
        << "jo mackay macleod" << true << true << "Jo" << "Mackay Macleod";
    // Hyphens keep de-la-fuente as one word, so it counts as one of the two surname words, and
    // each hyphen part is capitalised.
    QTest::newRow("a surname of several words, hyphenated")
        << "juan de-la-fuente garcía" << true << false << "Juan" << "De-La-Fuente García";
    QTest::newRow("capitals") << "PEDRO ÁLVAREZ RUIZ" << true << false << "Pedro"
                              << "Álvarez Ruiz";
    // A single word is refused whichever way the rule is set.
    QTest::newRow("one name is still refused") << "garcía" << true << false << "" << "";
}

void TestNameRules::twoSurnameRule()
{
    QFETCH(QString, typed);
    QFETCH(bool, twoSurnames);
    QFETCH(bool, optionHeld);
    QFETCH(QString, forenames);
    QFETCH(QString, surname);

    // Options is default-constructed, and then only these two fields are set from the row.
    NameRules::Options options;
    options.keepSurnameAsCased = optionHeld;
    options.twoSurnames = twoSurnames;
    QString gotForenames;
    QString gotSurname;
    QCOMPARE(NameRules::shapeName(NameRules::tidy(typed), options, gotForenames, gotSurname),
             !forenames.isEmpty());
    QCOMPARE(gotForenames, forenames);
    QCOMPARE(gotSurname, surname);
    // For accepted rows, joining the parts with fullName must give back the typed text apart from
    // case. This shows no word was lost or moved. It holds because every typed row here uses
    // single spaces.
    if (!forenames.isEmpty())
        QCOMPARE(NameRules::fullName(gotForenames, gotSurname).toLower(), typed.toLower());
}

// Names typed in this order, shaped under the rule, sort as expected: by
// the first surname, then the second, then the forenames.
void TestNameRules::sortByFirstSurname_data()
{
    QTest::addColumn<bool>("twoSurnames");
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QStringList>("sorted");

    // Only the first surname decides here: García, López, Pérez, whatever the second surnames and
    // forenames are.
    QTest::newRow("first surname decides")
        << true
        << QStringList{"ana pérez abad", "luis garcía zapata", "eva lópez garcía"}
        << QStringList{"Luis García Zapata", "Eva López García", "Ana Pérez Abad"};
    // The first surnames are equal, so the second surname decides: Abad, Martín, Ruiz.
    QTest::newRow("second surname next")
        << true << QStringList{"ana garcía ruiz", "luis garcía abad", "eva garcía martín"}
        << QStringList{"Luis García Abad", "Eva García Martín", "Ana García Ruiz"};
    // García is a prefix of Garcíaz. García must still come first, even though Garcíaz's second
    // surname (Abad) would sort earlier than Zapata.
    QTest::newRow("a first surname that begins another")
        << true << QStringList{"ana garcíaz abad", "luis garcía zapata"}
        << QStringList{"Luis García Zapata", "Ana Garcíaz Abad"};
    // Surnames match, so the forenames break the tie. Ana comes before Pablo.
    QTest::newRow("then the forenames, without regard to case")
        << true << QStringList{"pablo garcía lópez", "ana garcía lópez"}
        << QStringList{"Ana García López", "Pablo García López"};
    // With the rule off, each surname is the last word alone, so the order follows Abad, García,
    // Zapata.
    QTest::newRow("rule off: the last word")
        << false << QStringList{"ana pérez abad", "luis garcía zapata", "eva lópez garcía"}
        << QStringList{"Ana Pérez Abad", "Eva López García", "Luis García Zapata"};
}

void TestNameRules::sortByFirstSurname()
{
    QFETCH(bool, twoSurnames);
    QFETCH(QStringList, typed);
    QFETCH(QStringList, sorted);

    NameRules::Options options;
    options.twoSurnames = twoSurnames;
    QList<std::pair<QString, QString>> rows;
    for (const QString &name : typed) {
        QString forenames;
        QString surname;
        // Every typed name here has at least two words, so shapeName must accept each one.
        QVERIFY(NameRules::shapeName(name, options, forenames, surname));
        rows.append({forenames, surname});
    }
    // sortsBefore is used as a strict less-than. stable_sort keeps input order for rows that
    // compare equal, though no two rows here do.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) {
        return NameRules::sortsBefore(a.first, a.second, b.first, b.second);
    });
    QStringList got;
    // fullName rejoins each row so the expected list reads like the typed names.
    for (const auto &[forenames, surname] : rows)
        got << NameRules::fullName(forenames, surname);
    QCOMPARE(got, sorted);
}

void TestNameRules::removedDoubleSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // Any run of white space becomes exactly one space. Unlike tidy, this does not trim.
    QTest::newRow("pair") << "a  b"
                          << "a b";
    QTest::newRow("run of three") << "a   b"
                                  << "a b";
    QTest::newRow("run of seven") << "a       b"
                                  << "a b";
    QTest::newRow("several runs") << "a  b   c    d"
                                  << "a b c d";
    QTest::newRow("single spaces stay") << " a b "
                                        << " a b ";
    // Runs at the ends shrink to one space each but stay in place.
    QTest::newRow("runs at the ends") << "   a   "
                                      << " a ";
    QTest::newRow("spaces only") << "    "
                                 << " ";
    // Tabs, CR and LF join the surrounding run and collapse into the same single space.
    QTest::newRow("tabs become one space") << "a\t\tb"
                                           << "a b";
    QTest::newRow("line break beside spaces") << "a \r\n b"
                                              << "a b";
    QTest::newRow("empty") << ""
                           << "";
}

void TestNameRules::removedDoubleSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NameRules::removedDoubleSpaces(text), expected);
}

void TestNameRules::trimmedTakesAllWhiteSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // trimmed strips every kind of white space at the ends.
    QTest::newRow("spaces") << "  a b  "
                            << "a b";
    QTest::newRow("tab, CR, LF") << "\t\r\na b\r\n"
                                 << "a b";
    // A no-break space counts as white space at the ends but is kept inside the text.
    QTest::newRow("no-break space") << QString(QChar(0xA0)) + "a b" + QChar(0xA0) << "a b";
    QTest::newRow("inner no-break space stays") << QString("a") + QChar(0xA0) + "b"
                                                << QString("a") + QChar(0xA0) + "b";
    // Inside the text each tab becomes one space without collapsing, so space, tab, space gives
    // three spaces.
    QTest::newRow("inner tab becomes a space") << "a \t b"
                                               << "a   b";
    // Control characters at either end are trimmed like white space.
    QTest::newRow("control characters at the ends") << QString("\x01\x1b") + "a b" + QChar(0x7f)
                                                    << "a b";
}

void TestNameRules::trimmedTakesAllWhiteSpace()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NameRules::trimmed(text), expected);
}

void TestNameRules::formClassKeepsItsSpaces_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // formClass never collapses or trims: inner spaces, outer spaces and case are all kept.
    QTest::newRow("inner run of spaces") << "S  1"
                                         << "S  1";
    QTest::newRow("spaces at the ends") << " 3B "
                                        << " 3B ";
    QTest::newRow("case kept") << "3b.x"
                               << "3b.x";
    QTest::newRow("tab becomes a space") << "S\t1"
                                         << "S 1";
    // Each character of CR LF becomes its own space, so the class ends in two spaces.
    QTest::newRow("line break at the end") << "2.X\r\n"
                                           << "2.X  ";
    // Each control character and separator maps to exactly one space, wherever it stands.
    QTest::newRow("other controls and separators")
        << QString("\x01") + "4" + QChar(0x2028) + "C" + QChar(0x85) << " 4 C ";
    // A no-break space is left alone, unlike the controls and separators above.
    QTest::newRow("no-break space stays")
        << QString("5") + QChar(0xA0) + "D" << QString("5") + QChar(0xA0) + "D";
}

void TestNameRules::formClassKeepsItsSpaces()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NameRules::formClass(text), expected);
}

void TestNameRules::findFullName_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("fullNames");
    QTest::addColumn<int>("index");

    // John Smith appears twice so the lookup's choice between equal rows can be checked.
    const QStringList list { "Ann Brown", "John Smith", "Mary O'Neill", "John Smith" };
    QTest::newRow("lower-case entry") << "john smith" << list << 1;
    QTest::newRow("upper-case entry") << "JOHN SMITH" << list << 1;
    // The first match wins: index 1, not 3.
    QTest::newRow("first of two equal rows") << "John Smith" << list << 1;
    QTest::newRow("first row") << "ann brown" << list << 0;
    QTest::newRow("apostrophe name") << "mary o'neill" << list << 2;
    // Matching is whole-string equality ignoring case, so a prefix or a longer name gives -1.
    QTest::newRow("prefix is not equal") << "john smit" << list << -1;
    QTest::newRow("longer is not equal") << "john smithson" << list << -1;
    QTest::newRow("empty list") << "john smith" << QStringList() << -1;
    // Case folding reaches beyond ASCII, so an accented capital matches its lower-case form.
    QTest::newRow("non-ASCII case") << QString::fromUtf8("élodie durand")
                                    << QStringList { QString::fromUtf8("Élodie Durand") } << 0;
}

void TestNameRules::findFullName()
{
    QFETCH(QString, entry);
    QFETCH(QStringList, fullNames);
    QFETCH(int, index);
    QCOMPARE(NameRules::findFullName(entry, fullNames), index);
}

void TestNameRules::separateNamesSplitsAtLastSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("forenames");
    QTest::addColumn<QString>("surname");
    QTest::newRow("two words") << "john smith"
                               << "john"
                               << "smith";
    QTest::newRow("four words") << "mary ann de souza"
                                << "mary ann de"
                                << "souza";
    // The split is at the last space with no trimming, so a trailing space gives an empty surname
    // and a leading space gives empty forenames.
    QTest::newRow("trailing space") << "john "
                                    << "john"
                                    << "";
    QTest::newRow("leading space") << " smith"
                                   << ""
                                   << "smith";
}

void TestNameRules::separateNamesSplitsAtLastSpace()
{
    QFETCH(QString, text);
    QFETCH(QString, forenames);
    QFETCH(QString, surname);
    // Both outputs start as old so the test can prove that a successful split overwrites both.
    QString gotForenames = "old";
    QString gotSurname = "old";
    QVERIFY(NameRules::separateNames(text, gotForenames, gotSurname));
    QCOMPARE(gotForenames, forenames);
    QCOMPARE(gotSurname, surname);
}

void TestNameRules::separateNamesWithoutSpaceLeavesOutputs()
{
    QString forenames = "Ann";
    QString surname = "Brown";
    // With no space the call returns false and both outputs keep their earlier values.
    QVERIFY(!NameRules::separateNames("smith", forenames, surname));
    QCOMPARE(forenames, QString("Ann"));
    QCOMPARE(surname, QString("Brown"));
}

void TestNameRules::titleCased_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("lower") << "anne marie"
                           << "Anne Marie";
    QTest::newRow("upper") << "ANNE MARIE"
                           << "Anne Marie";
    QTest::newRow("mixed") << "aNnE mArIe"
                           << "Anne Marie";
    QTest::newRow("hyphen starts a word") << "smith-jones"
                                          << "Smith-Jones";
    // After an apostrophe the next letter stays lower. This is why O'Neill needs its own rule in
    // mcMacONames.
    QTest::newRow("apostrophe does not") << "d'arcy"
                                         << "D'arcy";
    QTest::newRow("O' before its rule") << "o'neill"
                                        << "O'neill";
    QTest::newRow("accented lower") << QString::fromUtf8("élodie") << QString::fromUtf8("Élodie");
    QTest::newRow("accented upper")
        << QString::fromUtf8("ÅSA ØSTERGÅRD") << QString::fromUtf8("Åsa Østergård");
    // Greek capitals after the first letter are lowered like Latin ones.
    QTest::newRow("Greek") << QString::fromUtf8("ΣΟΦΙΑ") << QString::fromUtf8("Σοφια");
    // A digraph at the start takes its title-case form, which differs from its upper-case form.
    QTest::newRow("digraph takes title case")
        << QString::fromUtf8("ǆemal") << QString::fromUtf8("ǅemal");
    // The first letter is capitalised even when punctuation comes before it.
    QTest::newRow("first letter after a mark") << "(jo)"
                                               << "(Jo)";
    // A letter stored as a surrogate pair is cased as one character: the second one is lowered and
    // the first stays a capital.
    QTest::newRow("letter outside the BMP")
        << QString::fromUtf8("𐐀𐐀 x") << QString::fromUtf8("𐐀𐐨 X");
    QTest::newRow("empty") << ""
                           << "";
}

void TestNameRules::titleCased()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(NameRules::titleCased(text), expected);

    // capitaliseNames must apply the same title casing in place to both of its arguments.
    QString forenames = text;
    QString surname = text;
    NameRules::capitaliseNames(forenames, surname);
    QCOMPARE(forenames, expected);
    QCOMPARE(surname, expected);
}

void TestNameRules::mcMacONames_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("expected");
    // The rule raises the letter right after a Mc, Mac or O' prefix at the start of the surname.
    QTest::newRow("Mc") << "Mcdonald"
                        << "McDonald";
    QTest::newRow("Mac") << "Macdonald"
                         << "MacDonald";
    QTest::newRow("O'") << "O'neill"
                        << "O'Neill";
    // A typographic apostrophe after O works the same as the plain one.
    QTest::newRow("typographic O'") << QString::fromUtf8("O’neill") << QString::fromUtf8("O’Neill");
    // The rule cannot tell a real Mac prefix from chance letters, so Macey and Mackay are raised
    // too. The keep-case option is the only way to keep such a surname as typed.
    QTest::newRow("Macey too") << "Macey"
                               << "MacEy";
    QTest::newRow("Mackay too") << "Mackay"
                                << "MacKay";
    // A prefix with nothing after it is left alone, but a single following letter is enough to be
    // raised.
    QTest::newRow("Mc alone") << "Mc"
                              << "Mc";
    QTest::newRow("O' alone") << "O'"
                              << "O'";
    QTest::newRow("Mc and one letter") << "Mcx"
                                       << "McX";
    QTest::newRow("Mac alone") << "Mac"
                               << "Mac";
    QTest::newRow("Mac and one letter") << "Macx"
                                        << "MacX";
    // The prefix is matched whatever its case, and it is not recased itself. This is why shapeName
    // title-cases before applying this rule.
    QTest::newRow("lower-case mc") << "mcdonald"
                                   << "mcDonald";
    QTest::newRow("upper-case MAC") << "MACdonald"
                                    << "MACDonald";
    // The prefix only counts at the very start of the surname.
    QTest::newRow("only at the start") << "Carmichael"
                                       << "Carmichael";
    QTest::newRow("Ma is not Mac") << "Mann"
                                   << "Mann";
    // O is only a prefix when an apostrophe follows it.
    QTest::newRow("O without apostrophe") << "Oneill"
                                          << "Oneill";
    QTest::newRow("single letter") << "M"
                                   << "M";
    QTest::newRow("empty") << ""
                           << "";
    // A non-ASCII letter after the prefix is raised too.
    QTest::newRow("non-ASCII after Mc")
        << QString::fromUtf8("Mcélan") << QString::fromUtf8("McÉlan");
}

void TestNameRules::mcMacONames()
{
    QFETCH(QString, surname);
    QFETCH(QString, expected);
    QString s = surname;
    NameRules::mcMacONames(s);
    QCOMPARE(s, expected);
}

// QTEST_GUILESS_MAIN provides a main that runs every slot without a GUI application. The moc
// include supplies the Q_OBJECT code for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestNameRules)
#include "tst_namerules.moc"
