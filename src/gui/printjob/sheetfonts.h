#pragma once

class aClass;

// The sheet is set in Liberation Serif alone. Finding every font of the
// system costs a print command more than drawing its pages: fontconfig
// reads its whole configuration and the cache of every font folder before
// the first text. When every character that a class's sheet prints is one
// that Liberation has, the command can let fontconfig see the Liberation
// folder only; a name in another script keeps every font, so that the
// system's fallback fonts still draw it.
class SheetFonts {
public:
    // Call before anything draws text. True when fontconfig will see the
    // Liberation fonts only; false (nothing changed) when the fonts are not
    // where Debian's fonts-liberation puts them, when fontconfig was told
    // its configuration by the environment, or when the class needs more.
    static bool useOnlySheetFonts(const aClass &theClass);

    // True when Liberation Serif has every character the sheet of
    // theClass prints.
    static bool liberationCovers(const aClass &theClass);
};
