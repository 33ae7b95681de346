/*
 * Builds the preferences dialog as five tabs (printing, form class, tool tips, recovery, language)
 * and ties each control straight to a Preferences or AppSettings value, so a change is written the
 * moment it happens. The constructor first makes every tab, then chains the tab order across all
 * pages, sets the orientation text and tips, sizes the pages, connects the handlers and only then
 * shows the stored preferences, so that showing them runs through the same handlers. The pages are
 * sized again on every show, once fonts are final. OK saves the preferences file and accepts; the
 * Close shortcut rejects, leaving what was already written in place.
 */
#include "gui/shell/prefswindow.h"

#include "core/documents/preferences.h"
#include "core/l10n/uilanguage.h"
#include "core/model/appsettings.h"
#include "core/model/globals.h"
#include "core/model/linebreaks.h"
#include "core/undo/exceptionreporter.h"
#include "gui/platform/dialogservice.h"
#include "gui/platform/printsetup.h"
#include "gui/platform/valuelabelaccessible.h"
#include "gui/undo/undoablecheckbox.h"
#include "gui/windowkit/helpkey.h"
#include "gui/windowkit/tooltipswitch.h"
#include "gui/windowkit/widgetnames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

using ExceptionReporter::contain;
using WidgetNames::named;

namespace {

// The explanations are set a little smaller than the controls they explain.
QLabel *smallText(const QString &name, const QString &text)
{
    QLabel *label = named(new QLabel(LineBreaks::shown(text)), name, LineBreaks::shown(text));
    label->setWordWrap(true);
    QFont font = label->font();
    // Scales the label's own point size by ten twelfths, so a 12 pt font becomes 10 pt and a 13 pt
    // font about 10.83 pt.
    font.setPointSizeF(font.pointSizeF() * 10 / 12);
    label->setFont(font);
    return label;
}

QLabel *centredCaption(const QString &name, const QString &text)
{
    // Centred so that the caption sits over the pop-up placed below it in the same grid column.
    QLabel *label = named(new QLabel(text), name, text);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

int itemFor(int value, int count)
{
    // Maps a stored value counted from one to a pop-up index counted from zero, clamped into the
    // list: value 3 with 6 items gives index 2, value 0 gives 0, and value 12 with 9 items gives
    // 8.
    return qBound(0, value - 1, count - 1);
}

QString explanation()
{
    // Two translated paragraphs joined by Globals::CR2(), shown as the explanation at the top of
    // the form class tab.
    return QCoreApplication::translate("prefsWindow",
               "The program allows a single digit within the form/registration "
               "class to be increased or decreased. This is particularly useful "
               "where a class contains a year group. e.g 2.X where the initial "
               "character is a digit that denotes that the class is a second year "
               "class. If you have the same class the following year when it is "
               "known as 3.X then a simple menu choice enables you to update the "
               "whole class to this new value.")
        + Globals::CR2()
        + QCoreApplication::translate("prefsWindow",
            "The popup menus below allow you to choose which character will be "
            "updated and its minimum and maximum allowed value.");
}

} // namespace

prefsWindow::prefsWindow(
    Preferences &preferences, PrintSetup &setup, AppSettings &settings, QWidget *parent)
    : QDialog(parent)
    , m_preferences(preferences)
    , m_setup(setup)
    , m_settings(settings)
{
    setObjectName(QStringLiteral("prefsWindow"));
    HelpKey::install(this, [] { return QStringLiteral("preferences.htm"); });
    setWindowTitle(tr("Preferences"));
    // With a parent only that window is blocked; without one the whole application is.
    setWindowModality(parent ? Qt::WindowModal : Qt::ApplicationModal);

    // The tabs are added in a fixed order, and fitTabsToText walks them by index, so every page
    // added here is measured with the rest.
    TabPanel1 = named(new QTabWidget, QStringLiteral("TabPanel1"), tr("Preferences"));
    TabPanel1->addTab(makePrintingTab(), tr("Printing"));
    //: A tab about the form class (a pupil's registration group).
    TabPanel1->addTab(makeFormTab(), tr("Form/Reg Class"));

    TabPanel1->addTab(makeToolTipsTab(), tr("Tool Tips"));
    TabPanel1->addTab(makeRecoveryTab(), tr("Recovery"));
    TabPanel1->addTab(makeLanguageTab(), tr("Language"));

    PushButton1 = named(new QPushButton(tr("OK")), QStringLiteral("PushButton1"), tr("OK"));

    // As default button, OK takes the Enter key while focus is on a control that is not itself a
    // default button.
    PushButton1->setDefault(true);
    PushButton1->setAutoDefault(true);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(PushButton1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(TabPanel1);
    layout->addLayout(buttons);

    // The chain runs through every page in tab order and ends at OK; it can only be set here, once
    // all tabs and their controls exist.
    setTabOrder(TabPanel1, freeLeftCB);
    setTabOrder(freeLeftCB, freeBottomCB);
    setTabOrder(freeBottomCB, blankRowsField);
    setTabOrder(blankRowsField, numberRowsCB);
    setTabOrder(numberRowsCB, BevelButton1);
    setTabOrder(BevelButton1, digitPopUp);
    setTabOrder(digitPopUp, regClassMinValue);
    setTabOrder(regClassMinValue, regClassMaxValue);
    setTabOrder(regClassMaxValue, ShowToolTips);
    setTabOrder(ShowToolTips, keepRecoveryCopies);
    setTabOrder(keepRecoveryCopies, languagePopUp);
    setTabOrder(languagePopUp, twoSurnamesCB);
    setTabOrder(twoSurnamesCB, PushButton1);

    // The controls open first: the orientation text and the tips.
    setSettingsText();
    freeLeftCB->setToolTip(tr("Select this to leave a blank area, for teacher\n"
                              "use, at the right hand side of the printed page."));
    freeBottomCB->setToolTip(tr("Select this to leave a blank area, for teacher\n"
                                "use, at the bottom of the printed page."));
    // A first fit at construction, so the dialog's size before it is shown already allows for the
    // tallest page.
    fitTabsToText();
    // Connecting before showThePrefs matters: the pop-ups start with no item, so setting them
    // emits currentIndexChanged and the handlers write the shown value back; a stored value that
    // was clamped is thereby stored clamped.
    connectControls();
    showThePrefs();
}

// A tab panel sizes itself by the page on show and does not ask the others
// how tall their wrapped texts grow, so every page is given room for the
// tallest at a width that follows the font.
// The texts take their final fonts only when the window is polished for
// showing, so the pages are measured again then.
void prefsWindow::showEvent(QShowEvent *event)
{
    // Fits before the base class shows the window, so the minimum sizes apply to the first layout
    // the user sees.
    fitTabsToText();
    QDialog::showEvent(event);
}

void prefsWindow::fitTabsToText()
{
    // Wide enough for the tabs' captions too, so that no translation hides
    // a tab behind scroll arrows.
    const int width
        = qMax(fontMetrics().averageCharWidth() * 66, TabPanel1->tabBar()->sizeHint().width());
    int tallest = 0;
    for (int i = 0; i < TabPanel1->count(); ++i) {
        const QLayout *layout = TabPanel1->widget(i)->layout();
        // A page in a tab panel does not pass on height for width, so a
        // wrapped text is told how tall it grows at the page's width.
        const QMargins margins = layout->contentsMargins();
        // Every wrapped label's minimum height is its height at the page's inner width; with width
        // 462 and margins of 11 on each side, heightForWidth is asked at 440.
        for (QLabel *label : TabPanel1->widget(i)->findChildren<QLabel *>()) {
            if (label->wordWrap()) {
                label->setMinimumHeight(
                    label->heightForWidth(width - margins.left() - margins.right()));
            }
        }
        // A layout with height for width is measured at the chosen width; any other falls back to
        // its size hint's height.
        tallest = qMax(tallest,
            layout->hasHeightForWidth() ? layout->totalHeightForWidth(width)
                                        : layout->totalSizeHint().height());
    }
    // Every page gets the same minimum, so switching tabs never grows or shrinks the dialog.
    for (int i = 0; i < TabPanel1->count(); ++i)
        TabPanel1->widget(i)->setMinimumSize(width, tallest);
}

QWidget *prefsWindow::makePrintingTab()
{
    StaticText4 = smallText(QStringLiteral("StaticText4"),
        tr("Selecting the checkbox below will leave an area at the "
           "right hand side of the printed sheet free of date "
           "columns thus giving you space to use as you see fit."));
    freeLeftCB = named(new QCheckBox(tr("Working area at right of printed page")),
        QStringLiteral("freeLeftCB"), tr("Working area at right of printed page"));
    StaticText5 = smallText(QStringLiteral("StaticText5"),
        tr("Selecting the checkbox below will leave an area at the "
           "bottom of the printed sheet free of rows thus giving "
           "you space to use as you see fit."));
    freeBottomCB = named(new QCheckBox(tr("Working area at bottom of printed page")),
        QStringLiteral("freeBottomCB"), tr("Working area at bottom of printed page"));
    blankRowsLabel = named(new QLabel(tr("Blank rows at the end of the list")),
        QStringLiteral("blankRowsLabel"), QString());
    blankRowsField = named(new QSpinBox, QStringLiteral("blankRowsField"),
        tr("Blank rows at the end of the list"));
    // The spin box keeps the value between 0 and prefs::MaxBlankRows, so the handler never
    // receives a count outside that range.
    blankRowsField->setRange(0, prefs::MaxBlankRows);
    // The buddy ties the label to the field, so activating the label moves focus to the field.
    blankRowsLabel->setBuddy(blankRowsField);
    blankRowsField->setToolTip(tr("Rows ruled under the pupils, for pupils who join\n"
                                  "the class later. They are not counted as pupils."));
    numberRowsCB = named(new QCheckBox(tr("Number the rows")), QStringLiteral("numberRowsCB"),
        tr("Number the rows"));
    numberRowsCB->setToolTip(tr("Prints a number at the head of every row,\n"
                                "counting on from one page of names to the next."));
    auto *blankRows = new QHBoxLayout;
    blankRows->addWidget(blankRowsLabel);
    blankRows->addWidget(blankRowsField);
    blankRows->addStretch(1);

    BevelButton1 = named(new QPushButton(tr("Set the page orientation")),
        QStringLiteral("BevelButton1"), tr("Set the page orientation"));
    // Without this, the button could take the Enter key as default while it has focus, instead of
    // OK.
    BevelButton1->setAutoDefault(false);
    printSettingsLabel
        = named(new QLabel(tr("Label:")), QStringLiteral("printSettingsLabel"), QString());
    // Gives the orientation label the accessible description of what its value is about, since its
    // text alone is a sentence.
    ValueLabelAccessible::describe(printSettingsLabel, tr("Page orientation"));

    auto *orientation = new QHBoxLayout;
    orientation->addWidget(BevelButton1);
    orientation->addWidget(printSettingsLabel, 1);
    // A long caption in another language wraps instead of being cut.
    printSettingsLabel->setWordWrap(true);

    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(StaticText4);
    layout->addWidget(freeLeftCB);
    // An extra gap of one spacing sets the right hand area's group apart from the bottom area's
    // group.
    layout->addSpacing(layout->spacing());
    layout->addWidget(StaticText5);
    layout->addWidget(freeBottomCB);
    layout->addSpacing(layout->spacing());
    layout->addLayout(blankRows);
    layout->addWidget(numberRowsCB);
    // The stretch pushes the orientation row to the foot of the page, whatever height
    // fitTabsToText gives it.
    layout->addStretch();
    layout->addLayout(orientation);
    return tab;
}

QComboBox *prefsWindow::makePopUp(const QString &name, const QStringList &items)
{
    QComboBox *popUp = named(new QComboBox, name, name);
    popUp->addItems(items);
    // No item until the window shows the preference, so that showing it is
    // a change like any other.
    popUp->setCurrentIndex(-1);
    return popUp;
}

QWidget *prefsWindow::makeFormTab()
{
    StaticText6 = smallText(QStringLiteral("StaticText6"), explanation());
    StaticText1 = centredCaption(QStringLiteral("StaticText1"), tr("Character"));
    //: Which character of the form class the Options menu increases: the first, the second...
    digitPopUp = makePopUp(QStringLiteral("digitPopUp"),
        { tr("First"), tr("Second"), tr("Third"), tr("Fourth"), tr("Fifth"), tr("Sixth") });
    StaticText2 = centredCaption(QStringLiteral("StaticText2"), tr("Min. Value"));
    StaticText3 = centredCaption(QStringLiteral("StaticText3"), tr("Max. Value"));
    QStringList digits;
    // Nine digits, 1 to 9, so index i in either pop-up stands for value i + 1.
    for (int i = 1; i <= 9; ++i)
        digits << QString::number(i);
    regClassMinValue = makePopUp(QStringLiteral("regClassMinValue"), digits);
    regClassMaxValue = makePopUp(QStringLiteral("regClassMaxValue"), digits);
    digitPopUp->setAccessibleName(tr("Character"));
    regClassMinValue->setAccessibleName(tr("Min. Value"));
    regClassMaxValue->setAccessibleName(tr("Max. Value"));
    StaticText1->setBuddy(digitPopUp);
    StaticText2->setBuddy(regClassMinValue);
    StaticText3->setBuddy(regClassMaxValue);

    // Captions sit in row 0 and their pop-ups in row 1, one column per setting.
    auto *grid = new QGridLayout;
    grid->addWidget(StaticText1, 0, 0);
    grid->addWidget(digitPopUp, 1, 0, Qt::AlignHCenter);
    grid->addWidget(StaticText2, 0, 1);
    grid->addWidget(regClassMinValue, 1, 1, Qt::AlignHCenter);
    grid->addWidget(StaticText3, 0, 2);
    grid->addWidget(regClassMaxValue, 1, 2, Qt::AlignHCenter);

    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(StaticText6);
    // The stretch keeps the explanation at the top and the pop-ups at the bottom.
    layout->addStretch();
    layout->addLayout(grid);
    return tab;
}

QWidget *prefsWindow::makeToolTipsTab()
{
    // An UndoableCheckBox, whose Action signal, not toggled, is connected to the handler.
    ShowToolTips = named(new UndoableCheckBox(tr("Show Tool Tips at Startup")),
        QStringLiteral("ShowToolTips"), tr("Show Tool Tips at Startup"));
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(ShowToolTips);
    layout->addStretch();
    return tab;
}

// Kept in the application's settings, not in the preferences file: the
// switch holds from the moment it is clicked, as every preference does.
QWidget *prefsWindow::makeRecoveryTab()
{
    keepRecoveryCopies
        = named(new QCheckBox(tr("Keep a recovery copy of unsaved changes")),
            QStringLiteral("keepRecoveryCopies"),
            tr("Keep a recovery copy of unsaved changes"));
    // Set before the toggled connection, so the initial state is not written back to the settings.
    keepRecoveryCopies->setChecked(m_settings.value(AppSettings::KeepRecoveryCopies));
    connect(keepRecoveryCopies, &QCheckBox::toggled, this,
        [this](bool on) { m_settings.setValue(AppSettings::KeepRecoveryCopies, on); });
    QLabel *about = smallText(QStringLiteral("recoveryExplanation"),
        tr("While a document has changes that are not saved, Quillory keeps a "
           "copy of it in your own folder a few seconds after you stop typing. "
           "If Quillory or the computer stops before you save, the next start "
           "offers the changes back. Saving the document, or leaving Quillory "
           "without saving, removes the copy."));
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(about);
    layout->addWidget(keepRecoveryCopies);
    layout->addStretch();
    return tab;
}

// The languages are named in their own language, so that a teacher finds
// theirs whatever the window speaks now.
QWidget *prefsWindow::makeLanguageTab()
{
    languagePopUp = named(new QComboBox, QStringLiteral("languagePopUp"), tr("Language"));
    //: The language choice that follows the desktop's language.
    languagePopUp->addItem(tr("System"), QString());
    languagePopUp->addItem(QStringLiteral("English"), QStringLiteral("en"));
    languagePopUp->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    languagePopUp->addItem(QStringLiteral("Français"), QStringLiteral("fr"));
    languagePopUp->addItem(QStringLiteral("Español"), QStringLiteral("es"));
    // findData gives -1 for a stored choice that none of the items carries, and qMax turns that
    // into index 0, System; this happens before connectControls, so nothing is stored.
    languagePopUp->setCurrentIndex(qMax(0, languagePopUp->findData(UiLanguage::storedChoice(m_settings))));
    const QString caption = tr("&Language:");
    // The ampersand marks the mnemonic in the caption and is removed from the text passed to
    // named.
    languageLabel = named(new QLabel(caption), QStringLiteral("languageLabel"),
        QString(caption).remove(QLatin1Char('&')));
    languageLabel->setBuddy(languagePopUp);
    languageNote = smallText(QStringLiteral("languageNote"),
        tr("Quillory speaks the chosen language from the next time it starts. "
           "System follows the language of the desktop."));

    auto *row = new QHBoxLayout;
    row->addWidget(languageLabel);
    row->addWidget(languagePopUp);
    row->addStretch();
    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addLayout(row);
    layout->addWidget(languageNote);
    addTwoSurnames(layout);
    layout->addStretch();
    return tab;
}

// Spanish names have two surnames, so the rule is offered where the window
// speaks Spanish; where it is on, it stays in view to be turned off.
void prefsWindow::addTwoSurnames(QVBoxLayout *layout)
{
    //: A preference for names with two surnames, as in Spanish.
    const QString caption = tr("&Two surnames: the last two words of a full name");
    twoSurnamesCB = named(new QCheckBox(caption), QStringLiteral("twoSurnamesCB"),
        QString(caption).remove(QLatin1Char('&')));
    // Set before connectControls, so reading the preference does not write it back.
    twoSurnamesCB->setChecked(m_preferences.twoSurnames());
    twoSurnamesNote = smallText(QStringLiteral("twoSurnamesNote"),
        tr("“María José García López” then has the forenames “María José” and the surname "
           "“García López”, and the list is sorted by “García”. Join the words of a surname "
           "of several words with hyphens: “Juan de-la-Fuente García”."));
    // The rule is offered when the window speaks Spanish, or when it is already on in any language
    // so that it can be turned off.
    const bool offered
        = UiLanguage::current() == QLatin1String("es") || m_preferences.twoSurnames();
    twoSurnamesCB->setVisible(offered);
    twoSurnamesNote->setVisible(offered);
    // A fixed 12 pixel gap separates the surname rule from the language choice above it.
    layout->addSpacing(12);
    layout->addWidget(twoSurnamesCB);
    layout->addWidget(twoSurnamesNote);
}

void prefsWindow::connectControls()
{
    // Each handler reads its control's current state rather than the signal's argument, so every
    // handler takes no parameters.
    connect(freeLeftCB, &QCheckBox::toggled, this, &prefsWindow::freeLeftCB_Action);
    connect(freeBottomCB, &QCheckBox::toggled, this, &prefsWindow::freeBottomCB_Action);
    connect(blankRowsField, &QSpinBox::valueChanged, this, &prefsWindow::blankRowsField_Change);
    connect(numberRowsCB, &QCheckBox::toggled, this, &prefsWindow::numberRowsCB_Action);
    connect(digitPopUp, &QComboBox::currentIndexChanged, this, &prefsWindow::digitPopUp_Change);
    connect(regClassMinValue, &QComboBox::currentIndexChanged, this,
        &prefsWindow::regClassMinValue_Change);
    connect(regClassMaxValue, &QComboBox::currentIndexChanged, this,
        &prefsWindow::regClassMaxValue_Change);
    connect(ShowToolTips, &UndoableCheckBox::Action, this, &prefsWindow::ShowToolTips_Action);
    connect(BevelButton1, &QPushButton::clicked, this, &prefsWindow::BevelButton1_Action);
    connect(PushButton1, &QPushButton::clicked, this, &prefsWindow::PushButton1_Action);
    connect(
        languagePopUp, &QComboBox::currentIndexChanged, this, &prefsWindow::languagePopUp_Change);
    connect(twoSurnamesCB, &QCheckBox::toggled, this, &prefsWindow::twoSurnamesCB_Action);

    // The platform's Close key closes the dialog without saving the file; the shortcut's object
    // name is FileClose.
    auto *close = new QShortcut(QKeySequence::Close, this);
    close->setObjectName(QStringLiteral("FileClose"));
    connect(close, &QShortcut::activated, this, &prefsWindow::FileClose_Action);
}

// Stored values outside a pop-up's range show its nearest item, which the
// change handling then writes back.
void prefsWindow::showThePrefs()
{
    // Reads the whole record once and sets each control from it; a control whose value does not
    // change emits nothing.
    const prefs &p = m_preferences.record();
    freeLeftCB->setChecked(p.freeWorkingAreaAtLeft);
    freeBottomCB->setChecked(p.freeWorkingAreaAtBottom);
    blankRowsField->setValue(p.blankRows);
    numberRowsCB->setChecked(p.numberRows);
    // The three form class pop-ups always end with an item chosen, because itemFor clamps even a
    // zero or oversized stored value.
    digitPopUp->setCurrentIndex(itemFor(p.pFormUpdatePosition, digitPopUp->count()));
    regClassMinValue->setCurrentIndex(itemFor(p.pRegClassMinValue, regClassMinValue->count()));
    regClassMaxValue->setCurrentIndex(itemFor(p.pRegClassMaxValue, regClassMaxValue->count()));
    ShowToolTips->setChecked(p.toolTipsWanted);
}

void prefsWindow::setSettingsText()
{
    // The text is chosen from the print setup's current orientation, and is refreshed after the
    // page setup dialog.
    printSettingsLabel->setText(m_setup.isPortrait() ? tr("Orientation is set to Portrait")
                                                     : tr("Orientation is set to Landscape"));
}

void prefsWindow::freeLeftCB_Action()
{
    // Each handler runs its write inside ExceptionReporter::contain, under a name of the form
    // window.handler.
    contain("prefsWindow.freeLeftCB_Action",
        [&] { m_preferences.setFreeWorkingAreaAtLeft(freeLeftCB->isChecked()); });
}

void prefsWindow::freeBottomCB_Action()
{
    contain("prefsWindow.freeBottomCB_Action",
        [&] { m_preferences.setFreeWorkingAreaAtBottom(freeBottomCB->isChecked()); });
}

void prefsWindow::blankRowsField_Change()
{
    contain("prefsWindow.blankRowsField_Change",
        [&] { m_preferences.setBlankRows(blankRowsField->value()); });
}

void prefsWindow::numberRowsCB_Action()
{
    contain("prefsWindow.numberRowsCB_Action",
        [&] { m_preferences.setNumberRows(numberRowsCB->isChecked()); });
}

// No check that the minimum stays below the maximum: the form-year tools
// take the two as given.
void prefsWindow::digitPopUp_Change()
{
    contain("prefsWindow.digitPopUp_Change", [&] {
        // Index -1, the empty state makePopUp leaves, is skipped; index 0 is stored as position 1,
        // index 5 as 6.
        if (digitPopUp->currentIndex() >= 0)
            m_preferences.setFormUpdatePosition(digitPopUp->currentIndex() + 1);
    });
}

void prefsWindow::regClassMinValue_Change()
{
    contain("prefsWindow.regClassMinValue_Change", [&] {
        // Index 0 stores minimum value 1 and index 8 stores 9; the same mapping holds for the
        // maximum.
        if (regClassMinValue->currentIndex() >= 0)
            m_preferences.setRegClassMinValue(regClassMinValue->currentIndex() + 1);
    });
}

void prefsWindow::regClassMaxValue_Change()
{
    contain("prefsWindow.regClassMaxValue_Change", [&] {
        if (regClassMaxValue->currentIndex() >= 0)
            m_preferences.setRegClassMaxValue(regClassMaxValue->currentIndex() + 1);
    });
}

// The wish for the next start is also this run's state, whatever the menu
// had made it.
void prefsWindow::ShowToolTips_Action()
{
    contain("prefsWindow.ShowToolTips_Action", [&] {
        const bool wanted = ShowToolTips->isChecked();
        // The preference records the wish for the next start, and the setting switches tips for
        // this run at once.
        m_preferences.setToolTipsWanted(wanted);
        m_settings.setValue(AppSettings::ToolTipsShown, wanted);
    });
}

void prefsWindow::BevelButton1_Action()
{
    contain("prefsWindow.BevelButton1_Action", [&] {
        // Only an accepted page setup dialog stores its chosen text as the default; the label is
        // refreshed either way.
        if (m_setup.pageSetupDialog(this))
            m_preferences.setDefaultPageSetup(m_setup.chosenText());
        setSettingsText();
    });
}

// A preferences file that cannot be written keeps the new values for this
// run; the message says why they will not last.
void prefsWindow::PushButton1_Action()
{
    contain("prefsWindow.PushButton1_Action", [&] {
        QString error;
        // save reports false with a reason in error; the message then names the preferences file's
        // path and that reason.
        if (!m_preferences.save(&error)) {
            DialogService::tell(this, DialogService::Icon::Note, tr("Preferences"),
                tr("The preferences could not be saved"),
                QStringLiteral("%1: %2").arg(PrefsStore::path(), error) + Globals::CR2()
                    + tr("The changes hold until Quillory quits."));
        }
        // The dialog is accepted whether or not the save worked, since every value is already in
        // effect.
        accept();
    });
}

void prefsWindow::languagePopUp_Change()
{
    contain("prefsWindow.languagePopUp_Change",
        [&] { UiLanguage::storeChoice(m_settings, languagePopUp->currentData().toString()); });
}

void prefsWindow::twoSurnamesCB_Action()
{
    contain("prefsWindow.twoSurnamesCB_Action",
        [&] { m_preferences.setTwoSurnames(twoSurnamesCB->isChecked()); });
}

void prefsWindow::FileClose_Action()
{
    // Rejecting closes the dialog; every change already made through the handlers stays in effect.
    contain("prefsWindow.FileClose_Action", [&] { reject(); });
}

