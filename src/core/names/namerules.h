#pragma once

#include <QString>
#include <QStringList>

// The rules that turn a typed pupil name into forenames and a surname. They
// are pure functions of texts, so the class window only supplies the field
// texts, the rows and the dialogs, and a file import can share them.
namespace NameRules {

// Turns every tab, line break and other control character into a space, so
// that a name, however it arrived, never holds one: a row of the list is
// written as tab-separated fields on one line, and a tab or line break in a
// name would shift its columns. Line and paragraph separators count too.
QString spacedControls(const QString &text);

// Spaces the control characters, then removes the white space at both ends:
// spaces and the other Unicode spaces (QChar::isSpace), since a pasted name
// may carry them.
QString trimmed(const QString &text);

// Spaces the control characters, then collapses every run of spaces
// (U+0020) to a single space.
QString removedDoubleSpaces(const QString &text);

// trimmed, then removedDoubleSpaces: the entry as the name field shows it
// once it has been tidied.
QString tidy(const QString &text);

// The form class as the form class field shows it: only the control
// characters become spaces, for the same reason as in a name. Nothing is
// trimmed or collapsed, since Increase and Decrease Form Year find the year
// digit by its position in the text as typed.
QString formClass(const QString &text);

// The test inside nameHasFandS: a forename and a surname need a space
// between them.
bool hasSpace(const QString &text);

// The full name of a row: the forenames, one space, the surname.
QString fullName(const QString &forenames, const QString &surname);

// The form in which full names are compared: lower case.
QString fullNameKey(const QString &fullName);

// The test inside nameIsUnique: the index of the first of fullNames that
// equals entry without regard to case, or -1 when none does.
int findFullName(const QString &entry, const QStringList &fullNames);

// Splits at the last space: the surname is the text after it, the forenames
// the text before it. Without a space the outputs are left as they were and
// the result is false.
bool separateNames(const QString &text, QString &forenames, QString &surname);

// How a full name is split and shaped. Under the two-surname rule, which
// Spanish names want ("María José García López"), the last two words are
// the surname and the rest the forenames; a name of two words still has one
// surname. The Mc, O' and Mac rule then applies to each surname word.
struct Options {
    bool keepSurnameAsCased = false;
    bool twoSurnames = false;
};

// Splits as the options say: at the last space, or under the two-surname
// rule at the last space but one where the name has three words or more.
bool separateNames(
    const QString &text, const Options &options, QString &forenames, QString &surname);

// Title-cases one text: the first letter of every word upper case, every
// other letter lower case. Words are separated by spaces and hyphens, so
// smith-jones gives Smith-Jones; an apostrophe does not start a word, so
// d'arcy gives D'arcy.
QString titleCased(const QString &text);

void capitaliseNames(QString &forenames, QString &surname);

// Upper-cases the letter after a leading "Mc" or "O'" (a typographic
// apostrophe counts too) and then the letter after a leading "Mac", each
// compared without regard to case. Applies to any surname that so begins:
// Macey gives MacEy, which is why the caller may skip it.
void mcMacONames(QString &surname);

// Steps that follow the checks when a tidied entry is added: split, title
// case, and unless keepSurnameAsCased, the Mc, O' and Mac rule. False, with
// the outputs left alone, when the entry has no space.
bool shapeName(
    const QString &tidiedEntry, bool keepSurnameAsCased, QString &forenames, QString &surname);
bool shapeName(
    const QString &tidiedEntry, const Options &options, QString &forenames, QString &surname);

// The order of the pupil list: by surname, then by forenames, without
// regard to case. Two surnames sort by the first of them, then the second,
// since a space sorts before every letter.
bool sortsBefore(const QString &forenamesA, const QString &surnameA, const QString &forenamesB,
    const QString &surnameB);

} // namespace NameRules
