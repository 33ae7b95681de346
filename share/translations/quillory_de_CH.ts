<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_CH">
<context>
    <name>ClassListFile</name>
    <message>
        <source>The file is too large to be a list of pupils: it is over %1 MB. Nothing was imported.</source>
        <translation>Die Datei ist zu gross für eine Schülerliste: Sie ist grösser als %1 MB. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>DatesWindow</name>
    <message>
        <source>Close</source>
        <extracomment>A button that closes the dates window.</extracomment>
        <translation>Schliessen</translation>
    </message>
    <message>
        <source>Click here to close the window</source>
        <translation>Klicken Sie hier, um das Fenster zu schliessen</translation>
    </message>
</context>
<context>
    <name>FileDates</name>
    <message>
        <source>%1 date(s) in this file could not be read in any form and were set to today, %2.</source>
        <translation>%1 Datumsangabe(n) in dieser Datei liessen sich auf keine Art lesen und wurden auf heute gesetzt, %2.</translation>
    </message>
</context>
<context>
    <name>ICalendarReader</name>
    <message>
        <source>“%1” is larger than %2 MB, too large for a calendar of term dates.</source>
        <translation>„%1“ ist grösser als %2 MB, zu gross für einen Kalender mit Ferien und Terminen.</translation>
    </message>
</context>
<context>
    <name>OdsReader</name>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Die Arbeitsmappe wird beim Entpacken weit grösser, als eine Klassenliste je sein muss (insgesamt über %1 MB oder ein Teil über %2 MB): Sie könnte darauf angelegt sein, den Arbeitsspeicher des Computers zu füllen.</translation>
    </message>
</context>
<context>
    <name>PrintSeveralWindow</name>
    <message>
        <source>Close</source>
        <translation>Schliessen</translation>
    </message>
</context>
<context>
    <name>PupilImport</name>
    <message>
        <source>The file is too large to be a list of pupils: it is over 5 MB. Nothing was imported.</source>
        <translation>Die Datei ist zu gross für eine Schülerliste: Sie ist grösser als 5 MB. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>RegisterDocument</name>
    <message>
        <source>its pupil count (%1) is more than the file can hold</source>
        <translation>die Schülerzahl (%1) ist grösser, als die Datei fassen kann</translation>
    </message>
</context>
<context>
    <name>RegisterWorkbook</name>
    <message>
        <source>The workbook came out incomplete: the disk may be full, or a file too large</source>
        <translation>Die Arbeitsmappe ist unvollständig geblieben: Vielleicht ist der Datenträger voll oder eine Datei zu gross</translation>
    </message>
</context>
<context>
    <name>UndoWindow</name>
    <message>
        <source>&amp;Close</source>
        <comment>menu item: close the window</comment>
        <translation>S&amp;chliessen</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Die Arbeitsmappe wird beim Entpacken weit grösser, als eine Klassenliste je sein muss (insgesamt über %1 MB oder ein Teil über %2 MB): Sie könnte darauf angelegt sein, den Arbeitsspeicher des Computers zu füllen.</translation>
    </message>
    <message>
        <source>The sheet “%1” is too large to be read as a class list.</source>
        <translation>Das Tabellenblatt „%1“ ist zu gross, um als Klassenliste gelesen zu werden.</translation>
    </message>
</context>
<context>
    <name>XmlWorkbookReader</name>
    <message>
        <source>The workbook is too large to be a class list: it is over %1 MB.</source>
        <translation>Die Arbeitsmappe ist zu gross für eine Klassenliste: Sie ist grösser als %1 MB.</translation>
    </message>
    <message>
        <source>The workbook is too large to be read.</source>
        <translation>Die Arbeitsmappe ist zu gross, um gelesen zu werden.</translation>
    </message>
</context>
<context>
    <name>exportWindow</name>
    <message>
        <source>Click here to close the window
without exporting</source>
        <translation>Klicken Sie hier, um das Fenster
ohne Export zu schliessen</translation>
    </message>
</context>
<context>
    <name>prefsWindow</name>
    <message>
        <source>The program allows a single digit within the form/registration class to be increased or decreased. This is particularly useful where a class contains a year group. e.g 2.X where the initial character is a digit that denotes that the class is a second year class. If you have the same class the following year when it is known as 3.X then a simple menu choice enables you to update the whole class to this new value.</source>
        <translation>Das Programm kann eine einzelne Ziffer der Stammklasse erhöhen oder senken. Das ist besonders nützlich, wenn die Stammklasse die Klassenstufe enthält, z. B. 2a, deren erstes Zeichen eine Ziffer ist, die angibt, dass es eine Klasse der zweiten Klassenstufe ist. Haben Sie dieselbe Klasse im folgenden Schuljahr, wenn sie 3a heisst, bringt ein einfacher Menübefehl die ganze Klasse auf den neuen Stand.</translation>
    </message>
    <message>
        <source>The popup menus below allow you to choose which character will be updated and its minimum and maximum allowed value.</source>
        <translation>In den Auswahllisten unten wählen Sie, welches Zeichen geändert wird und welchen kleinsten und grössten Wert es annehmen darf.</translation>
    </message>
</context>
</TS>
