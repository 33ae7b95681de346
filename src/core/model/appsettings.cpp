#include "core/model/appsettings.h"

AppSettings::AppSettings(QObject *parent)
    : QObject(parent)
{
}

// Opened for each read and write: QSettings keeps one copy of a file for
// the whole process, so this costs little, and a value written by another
// run of Quillory is read as it stands now.
QSettings AppSettings::store()
{
    return QSettings(QStringLiteral("Quillory"), QStringLiteral("Quillory"));
}

QVariant AppSettings::read(QLatin1StringView key, bool forTheRun, const QVariant &byDefault) const
{
    if (forTheRun)
        return m_forTheRun.value(QString(key), byDefault);
    // The file keeps text ("true", "3"): the value is turned back into its
    // type, and one that does not turn (written by hand, say) is the default.
    QVariant stored = store().value(key, byDefault);
    return stored.convert(byDefault.metaType()) ? stored : byDefault;
}

// A default is not written but removed, so that the file holds only what
// the teacher changed and a later default reaches them.
void AppSettings::write(
    QLatin1StringView key, bool forTheRun, const QVariant &byDefault, const QVariant &value)
{
    if (read(key, forTheRun, byDefault) == value)
        return;
    if (forTheRun) {
        m_forTheRun.insert(QString(key), value);
    } else {
        QSettings settings = store();
        if (value == byDefault)
            settings.remove(key);
        else
            settings.setValue(key, value);
    }
    Q_EMIT changed(QString(key));
}
