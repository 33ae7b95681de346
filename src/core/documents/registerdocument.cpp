#include "core/documents/registerdocument.h"

#include "core/documents/fieldreader.h"
#include "core/documents/fieldwriter.h"
#include "core/model/aclass.h"
#include "core/model/pstring.h"
#include "core/names/namerules.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

// The names of the fields, told in the message about a damaged file; %1 is
// the record's number and %2 the field, as in "pupil 3's surname".
QString pupilField()
{
    //: Names a damaged field: %1 is a number, %2 a field such as "surname".
    return QCoreApplication::translate("RegisterDocument", "pupil %1's %2");
}

QString holidayField()
{
    //: Names a damaged field: %1 is a number, %2 a field such as "stopping date".
    return QCoreApplication::translate("RegisterDocument", "holiday %1's %2");
}

QString eventField()
{
    //: Names a damaged field: %1 is a number, %2 a field such as "name".
    return QCoreApplication::translate("RegisterDocument", "event %1's %2");
}

void writePupils(FieldWriter &out, const aClass &c)
{
    out.writeLong(c.pupilCount());
    for (int i = 0; i < c.pupilCount(); ++i) {
        const pupil p = c.thePupil(i);
        out.writePString(p.forename());
        out.writePString(p.surname());
        out.writePString(p.fullname());
        out.writePString(p.regClass());
    }
}

void writeDatesAndName(FieldWriter &out, const aClass &c)
{
    for (int i = 0; i < 5; ++i)
        out.writeBoolean(c.daysClassIsSeen(i));
    for (int i = 0; i < aClass::TableSize; ++i) {
        out.writeDate(c.HolidayStopDate(i));
        out.writeDate(c.HolidayStartDate(i));
        out.writePString(c.holidayName(i));
        out.writeBoolean(c.holidayDateEnabled(i));
        out.writeDate(c.eventDate(i));
        out.writePString(c.eventName(i));
        out.writeBoolean(c.eventDateEnabled(i));
    }
    out.writePString(c.className());
    out.writeDate(c.sessionStartDate());
    out.writeDate(c.sessionStopDate());
}

// Names are taken as stored, doubled or outer spaces and all: the teacher
// (or another program) wrote them so, and a save must give them back. Only a
// control character (a tab, a line break) is mended into a space, since it
// would shift the columns of the pupil's row in the list. The text is first
// cut as a save would cut it (unreadable bytes grow when replaced), so that
// saving what was read writes it back unchanged.
QString readNameField(FieldReader &in, const QString &number, const QString &what)
{
    const QString text = in.readPString(pupilField().arg(number, what));
    return NameRules::spacedControls(QString::fromUtf8(PString::bytes(text)));
}

pupil readPupil(FieldReader &in, const QString &number)
{
    pupil p;
    p.setForename(
        readNameField(in, number, QCoreApplication::translate("RegisterDocument", "forename")));
    p.setSurname(
        readNameField(in, number, QCoreApplication::translate("RegisterDocument", "surname")));
    p.setFullname(
        readNameField(in, number, QCoreApplication::translate("RegisterDocument", "full name")));
    p.setRegClass(
        readNameField(in, number, QCoreApplication::translate("RegisterDocument", "form class")));
    return p;
}

void readPupils(FieldReader &in, aClass &c)
{
    const qint32 n
        = in.readLong(QCoreApplication::translate("RegisterDocument", "the pupil count"));
    if (!in.ok())
        return;
    if (n < 0) {
        in.fail(QCoreApplication::translate("RegisterDocument", "its pupil count is negative (%1)")
                    .arg(n));
        return;
    }
    const qint64 left = in.bytesLeft();
    if (left >= 0 && qint64(n) * RegisterDocument::MinimumPupilBytes > left) {
        in.fail(QCoreApplication::translate(
            "RegisterDocument", "its pupil count (%1) is more than the file can hold")
                    .arg(n));
        return;
    }
    c.redimPupils(0);
    for (qint32 i = 0; i < n && in.ok(); ++i)
        c.appendPupil(readPupil(in, QString::number(i + 1)));
}

// The dates reach the record when the reader finishes: the form they are
// read in is decided from all of them together.
void readDatesAndName(FieldReader &in, aClass &c)
{
    for (int i = 0; i < 5; ++i)
        c.setDaysClassIsSeen(i,
            in.readBoolean(
                QCoreApplication::translate("RegisterDocument", "the days the class is seen")));
    for (int i = 0; i < aClass::TableSize; ++i) {
        const QString n = QString::number(i + 1);
        in.readDate(
            holidayField().arg(n, QCoreApplication::translate("RegisterDocument", "stopping date")),
            [&c, i](QDate d) { c.setHolidayStopDate(i, d); });
        in.readDate(holidayField().arg(
                        n, QCoreApplication::translate("RegisterDocument", "start back date")),
            [&c, i](QDate d) { c.setHolidayStartDate(i, d); });
        c.setHolidayName(i,
            in.readPString(
                holidayField().arg(n, QCoreApplication::translate("RegisterDocument", "name"))));
        c.setHolidayDateEnabled(i,
            in.readBoolean(
                holidayField().arg(n, QCoreApplication::translate("RegisterDocument", "switch"))));
        in.readDate(eventField().arg(n, QCoreApplication::translate("RegisterDocument", "date")),
            [&c, i](QDate d) { c.setEventDate(i, d); });
        c.setEventName(i,
            in.readPString(
                eventField().arg(n, QCoreApplication::translate("RegisterDocument", "name"))));
        c.setEventDateEnabled(i,
            in.readBoolean(
                eventField().arg(n, QCoreApplication::translate("RegisterDocument", "switch"))));
    }
    c.setClassName(
        in.readPString(QCoreApplication::translate("RegisterDocument", "the class name")));
    const int start
        = in.readDate(QCoreApplication::translate("RegisterDocument", "the session start date"),
            [&c](QDate d) { c.setSessionStartDate(d); });
    const int stop
        = in.readDate(QCoreApplication::translate("RegisterDocument", "the session stop date"),
            [&c](QDate d) { c.setSessionStopDate(d); });
    in.setSession(start, stop);
}

} // namespace

bool RegisterDocument::write(const aClass &theClass, QIODevice *device)
{
    FieldWriter out(device);
    writePupils(out, theClass);
    writeDatesAndName(out, theClass);
    return out.ok();
}

ReadResult RegisterDocument::read(QIODevice *device, const QString &fileName, aClass &target)
{
    FieldReader in(device);
    aClass fresh;
    readPupils(in, fresh);
    readDatesAndName(in, fresh);
    const ReadResult result = in.finish(QCoreApplication::translate("RegisterDocument", "document"),
        QCoreApplication::translate(
            "RegisterDocument", "“%1” is not a register document that Quillory can read: %2."),
        fileName);
    if (result.ok)
        target = fresh;
    return result;
}

ReadResult RegisterDocument::readFile(const QString &path, aClass &target)
{
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly)) {
        ReadResult result;
        result.error = QCoreApplication::translate("RegisterDocument", "“%1” cannot be opened: %2.")
                           .arg(name, file.errorString());
        return result;
    }
    return read(&file, name, target);
}
