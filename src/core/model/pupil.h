#pragma once

#include <QString>

// One pupil of a taught class. The full name is kept as its own field:
// a document read from disk keeps it exactly as stored.
class pupil
{
public:
    pupil() = default;

    QString forename() const { return mForename; }
    void setForename(const QString &s) { mForename = s; }
    QString surname() const { return mSurname; }
    void setSurname(const QString &s) { mSurname = s; }
    QString fullname() const { return mFullname; }
    void setFullname(const QString &s) { mFullname = s; }
    QString regClass() const { return mRegClass; }
    void setRegClass(const QString &s) { mRegClass = s; }

    bool operator==(const pupil &other) const = default;

private:
    QString mForename;
    QString mSurname;
    QString mFullname;
    QString mRegClass;
};
