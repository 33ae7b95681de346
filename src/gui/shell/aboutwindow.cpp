#include "gui/shell/aboutwindow.h"

#include "core/undo/exceptionreporter.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The logo's square, as the original layout has it; the picture behind it
// is large enough for a 200 % screen.
constexpr int logoSide = 82;

// Liberation Serif has the metrics of Times New Roman, the font of the
// original design.
QFont serif(int points)
{
    QFont font(QStringLiteral("Liberation Serif"), points);
    font.setStyleHint(QFont::Serif);
    return font;
}

} // namespace

aboutWindow::aboutWindow(QWidget *parent)
    : QDialog(parent)
{
    // The resource lives in a static library, so it is registered by hand.
    Q_INIT_RESOURCE(shell);
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(tr("About Quillory"));
    setModal(true);

    QLabel *logo = makeLogo();
    QLabel *name = makeLabel(QStringLiteral("StaticText1"), QStringLiteral("Quillory"), serif(36));
    QLabel *version = makeLabel(QStringLiteral("StaticText2"), versionText(), serif(18));
    QLabel *notice = makeLabel(
        QStringLiteral("StaticText3"), tr("Register sheets for school teachers."), font());
    QLabel *translations
        = makeLabel(QStringLiteral("translationCredits"), translationCredits(), font());

    auto *ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("PushButton1"));
    ok->setAccessibleName(tr("OK"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &aboutWindow::PushButton1_Action);

    layOut(logo, name, version, { notice, translations }, ok);
    ok->setFocus();
}

void aboutWindow::showModal(QWidget *parent)
{
    aboutWindow window(parent);
    window.setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);
    window.exec();
}

QString aboutWindow::versionText()
{
    QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        version = QStringLiteral(QUILLORY_VERSION);
    return tr("Version %1 for Linux").arg(version);
}

void aboutWindow::PushButton1_Action()
{
    ExceptionReporter::contain("aboutWindow.PushButton1_Action", [&] { accept(); });
}

// The languages in their own names, each with its translators.
QString aboutWindow::translationCredits()
{
    //: Names the people who translated Quillory into each language.
    const QString translators = tr("Quillory's translators");
    //: Heads the list of languages and who translated Quillory into them.
    return tr("Translations:") + QLatin1Char('\n')
        + QStringList { QStringLiteral("Deutsch: %1").arg(translators),
              QStringLiteral("Français: %1").arg(translators),
              QStringLiteral("Español: %1").arg(translators) }
              .join(QLatin1Char('\n'));
}

QLabel *aboutWindow::makeLogo()
{
    auto *logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("ImageWell1"));
    logo->setAccessibleName(tr("Quillory logo"));
    logo->setFrameShape(QFrame::Box);
    logo->setAlignment(Qt::AlignCenter);
    logo->setFixedSize(logoSide, logoSide);
    const qreal ratio = devicePixelRatioF();
    QPixmap picture = QPixmap(QStringLiteral(":/images/QuilLogo2.png"))
                          .scaled(QSize(logoSide - 4, logoSide - 4) * ratio, Qt::KeepAspectRatio,
                              Qt::SmoothTransformation);
    picture.setDevicePixelRatio(ratio);
    logo->setPixmap(picture);
    return logo;
}

QLabel *aboutWindow::makeLabel(const QString &name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(name);
    label->setAccessibleName(text);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// Logo at the left, the name, version, notice and credits beside it, OK at
// the bottom right. The
// layout grows with the fonts, so nothing is cut at large sizes or scales.
void aboutWindow::layOut(
    QLabel *logo, QLabel *name, QLabel *version, const QList<QLabel *> &notices, QPushButton *ok)
{
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    texts->addWidget(name);
    texts->addWidget(version);
    for (QLabel *notice : notices) {
        texts->addSpacing(6);
        texts->addWidget(notice);
    }
    texts->addStretch();

    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(logo, 0, Qt::AlignTop);
    top->addLayout(texts, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);

    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(20, 14, 20, 20);
    all->addLayout(top, 1);
    all->addLayout(buttons);
    setMinimumSize(466, 182);
    resize(minimumSizeHint().expandedTo(QSize(466, 182)));
}
