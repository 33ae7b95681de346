/*
 * Tests the About window: its title and modality, the five widgets found by object name with their
 * texts, fonts and accessible names, and a pixmap logo. A click on OK, Return or Enter must accept
 * and hide it once. With a usual or a large application font, each text label and the OK button
 * must have at least their size hint and lie inside the window.
 */
#include "gui/shell/aboutwindow.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class TestAboutWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void showsNameVersionNoticeAndLogo();
    void closedBy_data();
    void closedBy();
    void everyTextFits_data();
    void everyTextFits();
};

void TestAboutWindow::initTestCase()
{
    // A fixed version so the version label can be compared word for word.
    QCoreApplication::setApplicationVersion(QStringLiteral("7.8.9"));
}

void TestAboutWindow::showsNameVersionNoticeAndLogo()
{
    aboutWindow window;
    QCOMPARE(window.windowTitle(), QStringLiteral("About Quillory"));
    QVERIFY(window.isModal());

    auto *name = window.findChild<QLabel *>(QStringLiteral("StaticText1"));
    auto *version = window.findChild<QLabel *>(QStringLiteral("StaticText2"));
    auto *notice = window.findChild<QLabel *>(QStringLiteral("StaticText3"));
    auto *logo = window.findChild<QLabel *>(QStringLiteral("ImageWell1"));
    auto *ok = window.findChild<QPushButton *>(QStringLiteral("PushButton1"));
    QVERIFY(name && version && notice && logo && ok);

    QCOMPARE(name->text(), QStringLiteral("Quillory"));
    // Family and point sizes are read from the label's font as set, not measured from the drawing.
    QCOMPARE(name->font().family(), QStringLiteral("Liberation Serif"));
    QCOMPARE(name->font().pointSize(), 36);
    QCOMPARE(version->text(), QStringLiteral("Version 7.8.9 for Linux"));
    QCOMPARE(version->font().pointSize(), 18);
    QVERIFY(!notice->text().isEmpty());
    QCOMPARE(ok->text(), QStringLiteral("OK"));
    // OK must be the dialog's default button; closedBy then expects Return and Enter to accept.
    QVERIFY(ok->isDefault());

    // The logo comes from the compiled-in resource, not from a file.
    QVERIFY(!logo->pixmap().isNull());
    QVERIFY(logo->pixmap().width() >= 64);
    // Each of the five widgets needs an accessible name; the failure message gives the object name
    // of the one without.
    for (QWidget *w : { static_cast<QWidget *>(name), static_cast<QWidget *>(version),
             static_cast<QWidget *>(notice), static_cast<QWidget *>(logo),
             static_cast<QWidget *>(ok) })
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
}

void TestAboutWindow::closedBy_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click on OK") << "click";
    QTest::newRow("Return") << "return";
    QTest::newRow("Enter") << "enter";
}

void TestAboutWindow::closedBy()
{
    QFETCH(QString, how);
    aboutWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The spy starts after the window is exposed, so only the acceptance from the click or key is
    // counted, and exactly one is expected.
    QSignalSpy accepted(&window, &QDialog::accepted);

    if (how == QLatin1String("click"))
        QTest::mouseClick(
            window.findChild<QPushButton *>(QStringLiteral("PushButton1")), Qt::LeftButton);
    else
        QTest::keyClick(&window, how == QLatin1String("return") ? Qt::Key_Return : Qt::Key_Enter);

    QCOMPARE(accepted.size(), 1);
    QVERIFY(!window.isVisible());
    QCOMPARE(window.result(), int(QDialog::Accepted));
}

void TestAboutWindow::everyTextFits_data()
{
    QTest::addColumn<int>("systemPoints");
    QTest::newRow("usual font") << 10;
    QTest::newRow("large font") << 20;
}

// Large system fonts must grow the window, never cut a text.
void TestAboutWindow::everyTextFits()
{
    // The application font is changed for the whole process and put back at the end. The window
    // lives in its own block so it is destroyed before that.
    QFETCH(int, systemPoints);
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSize(systemPoints);
    QApplication::setFont(large);
    {
        aboutWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        for (QLabel *label : window.findChildren<QLabel *>()) {
            // Labels without text, such as one holding only a pixmap, have nothing to cut and are
            // skipped.
            if (label->text().isEmpty())
                continue;
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            QVERIFY2(
                label->height() >= label->sizeHint().height(), qPrintable(label->objectName()));
            // Fitting means the full size hint both ways and a geometry wholly inside the window.
            QVERIFY(window.rect().contains(label->geometry()));
        }
        auto *ok = window.findChild<QPushButton *>(QStringLiteral("PushButton1"));
        QVERIFY(ok->width() >= ok->sizeHint().width());
        QVERIFY(window.rect().contains(ok->geometry()));
    }
    QApplication::setFont(before);
}

QTEST_MAIN(TestAboutWindow)
#include "tst_aboutwindow.moc"
