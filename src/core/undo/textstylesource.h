#pragma once

#include <QString>

// What a StyleAction snapshots from an edit field: its whole text and its
// style data (an opaque text that only the field itself reads back).
class TextStyleSource
{
public:
    virtual ~TextStyleSource() = default;

    virtual QString wholeText() const = 0;
    virtual QString textStyleData() const = 0;
};
