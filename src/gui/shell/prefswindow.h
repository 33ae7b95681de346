#pragma once

#include <QDialog>

class AppSettings;
class Preferences;
class PrintSetup;
class QCheckBox;
class QVBoxLayout;
class QComboBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class UndoableCheckBox;

// The preferences: working areas of the printed sheet, the default page
// orientation, the form-year rule, tool tips at start-up and the language
// (kept in the application's settings, applied at the next start), tool tips
// and recovery copies at once (through the settings). Every control
// writes its preference the moment it changes; OK also writes the file,
// while File > Close keeps the changes for this run only. There is no
// Cancel.
class prefsWindow : public QDialog {
    Q_OBJECT

public:
    prefsWindow(Preferences &preferences, PrintSetup &setup, AppSettings &settings,
        QWidget *parent = nullptr);

    void setSettingsText();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *makePrintingTab();
    QWidget *makeFormTab();
    QWidget *makeToolTipsTab();
    QWidget *makeRecoveryTab();
    QWidget *makeLanguageTab();
    void addTwoSurnames(QVBoxLayout *layout);
    QComboBox *makePopUp(const QString &name, const QStringList &items);
    void fitTabsToText();
    void connectControls();
    void showThePrefs();

    void freeLeftCB_Action();
    void freeBottomCB_Action();
    void blankRowsField_Change();
    void numberRowsCB_Action();
    void digitPopUp_Change();
    void regClassMinValue_Change();
    void regClassMaxValue_Change();
    void ShowToolTips_Action();
    void BevelButton1_Action();
    void PushButton1_Action();
    void FileClose_Action();
    void languagePopUp_Change();
    void twoSurnamesCB_Action();

    Preferences &m_preferences;
    PrintSetup &m_setup;
    AppSettings &m_settings;

    QTabWidget *TabPanel1;
    QPushButton *PushButton1;
    QLabel *StaticText4;
    QCheckBox *freeLeftCB;
    QLabel *StaticText5;
    QCheckBox *freeBottomCB;
    QLabel *blankRowsLabel;
    QSpinBox *blankRowsField;
    QCheckBox *numberRowsCB;
    QPushButton *BevelButton1;
    QLabel *printSettingsLabel;
    QLabel *StaticText6;
    QLabel *StaticText1;
    QComboBox *digitPopUp;
    QLabel *StaticText2;
    QComboBox *regClassMinValue;
    QLabel *StaticText3;
    QComboBox *regClassMaxValue;
    UndoableCheckBox *ShowToolTips;
    QCheckBox *keepRecoveryCopies;
    QLabel *languageLabel;
    QComboBox *languagePopUp;
    QLabel *languageNote;
    QCheckBox *twoSurnamesCB;
    QLabel *twoSurnamesNote;
};
