#pragma once

#include "core/documents/classdocument.h"
#include "core/documents/prefsstore.h"
#include "core/documents/recoveryscheduler.h"
#include "core/model/appsettings.h"
#include "gui/classwindow/hoverlistbox.h"
#include "gui/classwindow/inputwindow.h"
#include "gui/classwindow/pupilentry.h"
#include "gui/classwindow/pupillistcommands.h"
#include "gui/classwindow/selectallfield.h"
#include "gui/platform/dialogservice.h"
#include "gui/shell/app.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The settings (recent documents, the list of Print Several Classes) of
// this test program alone: test programs that run side by side must not
// see each other's, nor the user's.
inline void useOwnSettings()
{
    static QTemporaryDir folder;
    static const bool set = [] {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        return true;
    }();
    Q_UNUSED(set);
}

// A started application with its class window shown, preferences kept in
// the test folder and every dialog answered from the script.
class AppFixture {
public:
    void start()
    {
        QStandardPaths::setTestModeEnabled(true);
        useOwnSettings();
        QDir().mkpath(PrefsStore::folder());
        DialogService::setScripted(true);
        DialogService::clearScript();
        settings = std::make_unique<AppSettings>();
        app = std::make_unique<App>(*settings);
        app->startUp();
        window = app->inputWindow();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
    }

    void stop()
    {
        // A test's unsaved changes leave no recovery copy behind for the
        // next run of the test to find.
        if (app) {
            app->recovery().discard();
            app->recovery().finish();
        }
        app.reset();
        settings.reset();
        window = nullptr;
        DialogService::clearScript();
        QFile::remove(PrefsStore::path());
    }

    // Types a pupil as the teacher does: the form class first, then the
    // name, then Return in the name field.
    void addPupil(const QString &name, const QString &form = QString(),
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        if (!form.isEmpty() && window->regClass->isEnabled()) {
            window->regClass->setFocus();
            window->regClass->selectAll();
            QTest::keyClicks(window->regClass, form);
        }
        window->nameEditField->setFocus();
        QTest::keyClicks(window->nameEditField, name);
        QTest::keyClick(window->nameEditField, Qt::Key_Return, modifiers);
    }

    QStringList row(int i) const
    {
        return { window->ListBox1->cell(i, 0), window->ListBox1->cell(i, 1),
            window->ListBox1->cell(i, 2) };
    }

    QStringList surnames() const
    {
        QStringList names;
        for (int i = 0; i < window->ListBox1->rowCount(); ++i)
            names << window->ListBox1->cell(i, 1);
        return names;
    }

    QList<DialogService::Message> dialogs() const { return DialogService::shownMessages(); }

    ClassDocument &document() const { return app->document(); }

    // The run's settings, made before the application as a run makes them.
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<App> app;
    InputWindow *window = nullptr;
};
