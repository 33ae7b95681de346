/*
 * Builds one line per pupil from the chosen fields, separated by tabs, and joins the lines in
 * class order into UTF-8 text.
 */
#include "core/documents/nameexport.h"

#include "core/model/aclass.h"

QString NameExport::line(const pupil &p, const Fields &fields)
{
    QString text;
    const auto add = [&text](bool wanted, const QString &field) {
        if (!wanted)
            return;
        if (!text.isEmpty())
            text += QChar(u'\t');
        text += field;
    };
    add(fields.forenames, p.forename());
    add(fields.surname, p.surname());
    add(fields.fullName, p.fullname());
    add(fields.formClass, p.regClass());
    return text;
}

QByteArray NameExport::contents(const aClass &theClass, const Fields &fields)
{
    QString text;
    // Each line, the last included, ends with "\n"; a class with no pupils gives empty contents.
    for (int i = 0; i < theClass.pupilCount(); ++i)
        text += line(theClass.thePupil(i), fields) + QChar(u'\n');
    return text.toUtf8();
}
