/*
 * Checks how a Variant reports its kind and reads as text, boolean, control and styled text for
 * each way it can be built. It also checks that a held control reads as null once it is destroyed,
 * and that a held styled text is shared, so later edits show through it. readingRules_data builds
 * one row per construction with all five expected readings, and readingRules compares every one of
 * them. Equality between variants is tested as identity of what they hold, not as equal content.
 */
#include "core/undo/styledtext.h"
#include "core/undo/undoprovider.h"
#include "core/undo/variant.h"

#include "inertcontrol.h"

#include <QTest>

#include <memory>

namespace {

using Control = InertControl;

// Returns one function-local static instance, so every row holding &control() and every comparison
// in readingRules refer to the same object.
Control &control()
{
    static Control instance;
    return instance;
}

} // namespace

// Lets QTest::addColumn<Variant> and QFETCH store Variant values in the data table.
Q_DECLARE_METATYPE(Variant)

class TestVariant : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readingRules_data();
    void readingRules();
    void aControlReadsAsNoneOnceItIsGone();
    void styledTextsAreSharedNotCopied();
};

void TestVariant::readingRules_data()
{
    QTest::addColumn<Variant>("value");
    QTest::addColumn<Variant::Kind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("boolean");
    QTest::addColumn<bool>("isControl");
    QTest::addColumn<bool>("styled");

    StyleRun bold;
    bold.bold = true;
    // The bold runs carry no text of their own, so the styled text reads as Smith, and after the
    // append named reads as Ann Smith, the text expected in the styled row.
    const auto styled = StyledText::create({ bold, bold });
    styled->insertRun(1, StyleRun{ QStringLiteral("Smith") });
    const auto named = StyledText::fromPlainText(QStringLiteral("Ann "), bold);
    named->append(*styled);

    using K = Variant::Kind;
    QTest::newRow("empty") << Variant() << K::Empty << "" << false << false << false;
    QTest::newRow("text") << Variant(QStringLiteral("Ann")) << K::Text << "Ann" << false << false << false;
    // A string literal must give Text kind, not the Boolean that a pointer could convert to.
    QTest::newRow("character pointer is text, not true")
        << Variant("Ann") << K::Text << "Ann" << false << false << false;
    // The text TRUE reads as boolean true, while Ann and the empty text read as false; the other
    // way, Boolean true reads as the text True.
    QTest::newRow("text true") << Variant("TRUE") << K::Text << "TRUE" << true << false << false;
    QTest::newRow("empty text") << Variant(QString()) << K::Text << "" << false << false << false;
    QTest::newRow("true") << Variant(true) << K::Boolean << "True" << true << false << false;
    QTest::newRow("false") << Variant(false) << K::Boolean << "False" << false << false << false;
    QTest::newRow("styled text") << Variant(named) << K::Object << "Ann Smith" << false << false << true;
    // A null shared pointer is still of Object kind, but it reads as empty text and not as styled.
    QTest::newRow("no styled text") << Variant(std::shared_ptr<StyledText>()) << K::Object << ""
                                    << false << false << false;
    QTest::newRow("control") << Variant(&control()) << K::Object << "" << false << true << false;
    QTest::newRow("no control") << Variant(static_cast<UndoProvider *>(nullptr)) << K::Object
                                << "" << false << false << false;
}

void TestVariant::readingRules()
{
    QFETCH(Variant, value);

    QTEST(value.kind(), "kind");
    QTEST(value.toText(), "text");
    QTEST(value.toBoolean(), "boolean");
    // The result is compared with the shared instance's address, not tested for null, so only the
    // control row expects true.
    QTEST(value.toControl() == &control(), "isControl");
    QTEST(value.isStyledText(), "styled");
}

void TestVariant::aControlReadsAsNoneOnceItIsGone()
{
    auto first = std::make_unique<Control>();
    const Variant held(first.get());
    const Variant again(first.get());
    QCOMPARE(held.toControl(), first.get());
    QVERIFY(held == again);

    // Once the control is gone, held reads as null but keeps Object kind.
    first.reset();
    QCOMPARE(held.toControl(), nullptr);
    QCOMPARE(held.kind(), Variant::Kind::Object);

    // Whatever address a new control gets, it is not the one that was held.
    auto second = std::make_unique<Control>();
    QVERIFY(!(held == Variant(second.get())));
    // Two variants built from the same control still compare equal after it is destroyed.
    QVERIFY(held == again);
}

void TestVariant::styledTextsAreSharedNotCopied()
{
    const auto removed = StyledText::create({ StyleRun{ QStringLiteral("b") } });
    const Variant held(removed);

    // The run is appended after held was built, so held's text bc proves the Variant keeps the
    // same StyledText rather than a copy.
    removed->appendRun(StyleRun{ QStringLiteral("c") });

    QCOMPARE(held.toText(), QStringLiteral("bc"));
    QVERIFY(held == Variant(removed));
    // A clone with the same content is not equal, so equality compares identity, not text.
    QVERIFY(!(held == Variant(removed->clone())));
}

QTEST_GUILESS_MAIN(TestVariant)
#include "tst_variant.moc"
