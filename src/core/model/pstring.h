#pragma once

#include <QByteArray>
#include <QString>

// A text field of a document or preferences file is a length byte and at
// most 255 bytes of UTF-8. The writer and every reader that must hand back
// what a saved file would hold (a calendar's names, a document's names) cut
// a text the same way.
namespace PString {

// The UTF-8 bytes of text, cut to at most 255 bytes without splitting a
// character.
QByteArray bytes(const QString &text);

} // namespace PString
