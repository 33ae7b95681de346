#pragma once

#include "core/model/setting.h"

#include <QHash>
#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QVariant>

// The settings the preferences file has no room for (the language, recovery
// copies, Open Recent, the classes to print together, the rules kept beside
// the preferences) and the run's tool-tip switch: their keys, their types
// and one change signal. The application makes one at start-up and hands it
// to every window that reads or writes a setting, so a change made in one
// window reaches the others at once. The store is the same whatever name
// the application object carries.
class AppSettings : public QObject {
    Q_OBJECT

public:
    // The documents of File > Open Recent, newest first.
    static inline const Setting<QStringList> RecentFiles { QLatin1StringView("recentFiles"), {} };
    // The documents Print Several Classes had in its list when it closed.
    static inline const Setting<QStringList> PrintSeveralDocuments {
        QLatin1StringView("printSeveral/documents"), {}
    };
    // The language chosen in the preferences; "" follows the desktop.
    static inline const Setting<QString> Language { QLatin1StringView("language"), {} };
    // Whether recovery copies of unsaved changes are kept.
    static inline const Setting<bool> KeepRecoveryCopies { QLatin1StringView("recovery/keepCopies"),
        true };
    // The preferences kept beside the preferences file, whose format is
    // fixed: the two-surname rule, blank and numbered rows on the sheet.
    static inline const Setting<bool> TwoSurnames { QLatin1StringView("twoSurnames"), false };
    static inline const Setting<int> BlankRows { QLatin1StringView("sheet/blankRows"), 0 };
    static inline const Setting<bool> NumberRows { QLatin1StringView("sheet/numberRows"), false };
    // Whether the windows show their tool tips. Each run starts it from the
    // preferences; Options > Turn Tool Tips Off/On changes it for the run.
    static inline const Setting<bool> ToolTipsShown { QLatin1StringView("toolTipsShown"), true,
        Setting<bool>::Kept::ForTheRun };

    explicit AppSettings(QObject *parent = nullptr);

    template <typename T> T value(const Setting<T> &setting) const
    {
        return read(setting.key, setting.kept == Setting<T>::Kept::ForTheRun,
            QVariant::fromValue(setting.byDefault))
            .template value<T>();
    }

    // Sets the value and tells of the change; setting the value it has
    // already changes nothing and tells nothing.
    template <typename T> void setValue(const Setting<T> &setting, const T &value)
    {
        write(setting.key, setting.kept == Setting<T>::Kept::ForTheRun,
            QVariant::fromValue(setting.byDefault), QVariant::fromValue(value));
    }

    // Forgets the stored value, so that the setting has its default again.
    template <typename T> void reset(const Setting<T> &setting)
    {
        setValue(setting, setting.byDefault);
    }

Q_SIGNALS:
    // key is the Setting's key; the new value is read from the settings.
    void changed(const QString &key);

private:
    QVariant read(QLatin1StringView key, bool forTheRun, const QVariant &byDefault) const;
    void write(
        QLatin1StringView key, bool forTheRun, const QVariant &byDefault, const QVariant &value);
    static QSettings store();

    QHash<QString, QVariant> m_forTheRun;
};
