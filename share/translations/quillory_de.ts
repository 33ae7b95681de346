<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>App</name>
    <message>
        <source>Some dates replaced</source>
        <translation>Einige Kalenderdaten ersetzt</translation>
    </message>
    <message>
        <source>Some default dates in your preferences could not be read.</source>
        <translation>Einige Standarddaten in Ihren Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Preferences not read</source>
        <translation>Einstellungen nicht gelesen</translation>
    </message>
    <message>
        <source>Your preferences could not be read.</source>
        <translation>Ihre Einstellungen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Quillory has started with its default preferences.</source>
        <translation>Quillory wurde mit den Standardeinstellungen gestartet.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Etwas ist schiefgegangen: %1</translation>
    </message>
    <message>
        <source>Quillory is still running and your document is still open; save it to keep your changes.</source>
        <translation>Quillory läuft weiter, und Ihr Dokument ist noch offen; speichern Sie es, um Ihre Änderungen zu behalten.</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Klassenliste</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>title of the file dialog that imports pupils</comment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>No Recent Documents</source>
        <translation>Keine zuletzt geöffneten Dokumente</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>Menü &amp;leeren</translation>
    </message>
    <message>
        <source>Recovery copies</source>
        <translation>Sicherungskopien</translation>
    </message>
    <message>
        <source>Quillory cannot keep a recovery copy of your changes</source>
        <translation>Quillory kann keine Sicherungskopie Ihrer Änderungen anlegen</translation>
    </message>
    <message>
        <source>The copies are kept in the folder “%1”. %2</source>
        <translation>Die Kopien werden im Ordner „%1“ abgelegt. %2</translation>
    </message>
    <message>
        <source>Your document is not affected, and File &gt; Save saves it as before. Until copies can be written again, changes that are not saved are lost if Quillory ends unexpectedly.</source>
        <translation>Ihr Dokument ist davon nicht betroffen, und Datei &gt; Speichern speichert es wie bisher. Bis wieder Kopien angelegt werden können, gehen ungespeicherte Änderungen verloren, wenn Quillory unerwartet beendet wird.</translation>
    </message>
    <message>
        <source>You will be told again if copies work again and then fail once more.</source>
        <translation>Sie werden erneut benachrichtigt, wenn die Kopien wieder gelingen und danach noch einmal scheitern.</translation>
    </message>
</context>
<context>
    <name>CalendarPreviewModel</name>
    <message>
        <source>Holiday</source>
        <extracomment>The kind of a calendar entry: a holiday (days off school) or an event (one day).</extracomment>
        <translation>Ferien</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Wird importiert</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Nicht importiert</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ChildProcessCalendarReader</name>
    <message>
        <source>“%1” could not be read: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>the reader&apos;s answer was broken</source>
        <translation>die Antwort des Leseprogramms war fehlerhaft</translation>
    </message>
</context>
<context>
    <name>ChildProcessWorkbookReader</name>
    <message>
        <source>The workbook could not be read: %1. Nothing was imported.</source>
        <translation>Die Arbeitsmappe konnte nicht gelesen werden: %1. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>the reader&apos;s answer was broken</source>
        <translation>die Antwort des Leseprogramms war fehlerhaft</translation>
    </message>
</context>
<context>
    <name>ClassDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
</context>
<context>
    <name>ClassListFile</name>
    <message>
        <source>The file is too large to be a list of pupils: it is over %1 MB. Nothing was imported.</source>
        <translation>Die Datei ist zu groß für eine Schülerliste: Sie ist größer als %1 MB. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The workbook has no sheets. Nothing was imported.</source>
        <translation>Die Arbeitsmappe hat keine Tabellenblätter. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file is not a text file of names nor a workbook: it holds characters that no list of names has. Nothing was imported.</source>
        <translation>Die Datei ist weder eine Textdatei mit Namen noch eine Arbeitsmappe: Sie enthält Zeichen, die in keiner Namensliste vorkommen. Es wurde nichts importiert.</translation>
    </message>
</context>
<context>
    <name>ClassListImport</name>
    <message>
        <source>Not imported</source>
        <translation>Nicht importiert</translation>
    </message>
    <message>
        <source>No pupils were imported from “%1”.</source>
        <translation>Aus „%1“ wurden keine Schüler importiert.</translation>
    </message>
</context>
<context>
    <name>ClassListPreview</name>
    <message>
        <source>Import pupils</source>
        <translation>Schüler importieren</translation>
    </message>
    <message>
        <source>Pupils from “%1”. Choose what each column holds; rows marked “Not imported” are left out. Nothing changes until you press OK.</source>
        <translation>Schüler aus „%1“. Wählen Sie, was jede Spalte enthält; mit „Nicht importiert“ markierte Zeilen werden ausgelassen. Erst mit „OK“ ändert sich etwas.</translation>
    </message>
    <message>
        <source>Import each column as:</source>
        <translation>Jede Spalte importieren als:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <translation>&amp;Tabellenblatt:</translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation>T&amp;rennzeichen:</translation>
    </message>
    <message>
        <source>Character s&amp;et:</source>
        <translation>&amp;Zeichensatz:</translation>
    </message>
    <message>
        <source>Headings in &amp;row:</source>
        <translation>&amp;Überschriften in Zeile:</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Tabellenblatt</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Komma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>None: one name a line</source>
        <translation>Keins: ein Name je Zeile</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Zeichensatz</translation>
    </message>
    <message>
        <source>Headings in row</source>
        <translation>Überschriften in Zeile</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Zu importierende Zeilen</translation>
    </message>
    <message>
        <source>Import column %1 (%2) as</source>
        <translation>Spalte %1 (%2) importieren als</translation>
    </message>
    <message>
        <source>1 pupil will be added.</source>
        <translation>1 Schüler wird hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 pupils will be added.</source>
        <translation>%1 Schüler werden hinzugefügt.</translation>
    </message>
    <message>
        <source>1 row will not be imported.</source>
        <translation>1 Zeile wird nicht importiert.</translation>
    </message>
    <message>
        <source>%1 rows will not be imported.</source>
        <translation>%1 Zeilen werden nicht importiert.</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <extracomment>A sheet the workbook keeps out of sight, in the list of sheets.</extracomment>
        <translation>%1 (ausgeblendet)</translation>
    </message>
    <message>
        <source>Choose another sheet.</source>
        <translation>Wählen Sie ein anderes Tabellenblatt.</translation>
    </message>
</context>
<context>
    <name>ClassListPreviewModel</name>
    <message>
        <source>A date</source>
        <translation>Ein Datum</translation>
    </message>
    <message>
        <source>A number</source>
        <translation>Eine Zahl</translation>
    </message>
    <message>
        <source>A true or false value</source>
        <translation>Ein Wahrheitswert</translation>
    </message>
    <message>
        <source>Forename(s)</source>
        <translation>Vorname(n)</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Form class</source>
        <translation>Stammklasse</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>%1 where a name should be</source>
        <translation>%1 statt eines Namens</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Leere Zeile</translation>
    </message>
    <message>
        <source>No column is chosen for the names</source>
        <translation>Keine Spalte für die Namen gewählt</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Nicht importiert: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Fügt %1 hinzu</translation>
    </message>
    <message>
        <source>Adds %1, %2</source>
        <translation>Fügt %1, %2 hinzu</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>The sheet “%1” is empty.</source>
        <translation>Das Tabellenblatt „%1“ ist leer.</translation>
    </message>
    <message>
        <source>The file “%1” is empty.</source>
        <translation>Die Datei „%1“ ist leer.</translation>
    </message>
</context>
<context>
    <name>ClassesPrintRun</name>
    <message>
        <source>Register sheets</source>
        <translation>Anwesenheitslisten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Register sheets for school teachers.</source>
        <translation>Anwesenheitslisten für Lehrkräfte.</translation>
    </message>
    <message>
        <source>A register document (.qld) to open, to print with --print-pdf, to export with --export-xlsx, or to make with --new-from.</source>
        <translation>Eine Klassendatei (.qld), die geöffnet, mit --print-pdf gedruckt, mit --export-xlsx exportiert oder mit --new-from angelegt werden soll.</translation>
    </message>
</context>
<context>
    <name>DateImport</name>
    <message>
        <source>Dates not imported</source>
        <translation>Kalenderdaten nicht importiert</translation>
    </message>
    <message>
        <source>The dates could not be imported.</source>
        <translation>Die Kalenderdaten konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>Import dates</source>
        <translation>Kalenderdaten importieren</translation>
    </message>
    <message>
        <source>Some dates replaced</source>
        <translation>Einige Kalenderdaten ersetzt</translation>
    </message>
    <message>
        <source>Dates read one way of several</source>
        <translation>Datumsangaben auf eine von mehreren Arten gelesen</translation>
    </message>
    <message>
        <source>Check the dates imported from “%1”.</source>
        <translation>Prüfen Sie die aus „%1“ importierten Kalenderdaten.</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>Jahr/Monat/Tag</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
</context>
<context>
    <name>DatesExport</name>
    <message>
        <source>Export dates as iCalendar</source>
        <translation>Kalenderdaten als iCalendar exportieren</translation>
    </message>
    <message>
        <source>Term dates</source>
        <translation>Ferien und Termine</translation>
    </message>
    <message>
        <source>the exported dates</source>
        <translation>die exportierten Kalenderdaten</translation>
    </message>
    <message>
        <source>The dates could not be exported</source>
        <translation>Die Kalenderdaten konnten nicht exportiert werden</translation>
    </message>
</context>
<context>
    <name>DatesWindow</name>
    <message>
        <source>Type in the new name for this holiday and then click on the &apos;OK&apos; button.</source>
        <translation>Geben Sie den neuen Namen dieser Ferien ein und klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <source>Type in the new name for this event and then click on the &apos;OK&apos; button.</source>
        <translation>Geben Sie den neuen Namen dieses Termins ein und klicken Sie dann auf „OK“.</translation>
    </message>
    <message>
        <source>Set Dates</source>
        <translation>Kalenderdaten festlegen</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Kalenderdaten</translation>
    </message>
    <message>
        <source>Session dates</source>
        <translation>Zeitraum</translation>
    </message>
    <message>
        <source>Holiday dates</source>
        <translation>Ferien</translation>
    </message>
    <message>
        <source>Event dates</source>
        <translation>Termine</translation>
    </message>
    <message>
        <source>Session Start Date</source>
        <translation>Beginn des Zeitraums</translation>
    </message>
    <message>
        <source>Session Stop Date</source>
        <translation>Ende des Zeitraums</translation>
    </message>
    <message>
        <source>Stopping Date</source>
        <translation>Letzter Schultag</translation>
    </message>
    <message>
        <source>Start Back date</source>
        <translation>Erster Schultag</translation>
    </message>
    <message>
        <source>Name of holiday %1</source>
        <translation>Name der Ferien %1</translation>
    </message>
    <message>
        <source>Stopping date of holiday %1</source>
        <translation>Letzter Schultag vor Ferien %1</translation>
    </message>
    <message>
        <source>Start back date of holiday %1</source>
        <translation>Erster Schultag nach Ferien %1</translation>
    </message>
    <message>
        <source>Holiday %1 enabled</source>
        <translation>Ferien %1 eingeschaltet</translation>
    </message>
    <message>
        <source>Name of event %1</source>
        <translation>Name von Termin %1</translation>
    </message>
    <message>
        <source>Date of event %1</source>
        <translation>Datum von Termin %1</translation>
    </message>
    <message>
        <source>Event %1 enabled</source>
        <translation>Termin %1 eingeschaltet</translation>
    </message>
    <message>
        <source>Set as default session dates</source>
        <translation>Zeitraum als Standard festlegen</translation>
    </message>
    <message>
        <source>Set as default holiday names and dates</source>
        <translation>Ferien als Standard festlegen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>All on</source>
        <translation>Alle ein</translation>
    </message>
    <message>
        <source>All off</source>
        <translation>Alle aus</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button that closes the dates window.</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The name of this holiday. Double click on the name to edit it.</source>
        <translation>Der Name dieser Ferien. Doppelklicken Sie auf den Namen, um ihn zu bearbeiten.</translation>
    </message>
    <message>
        <source>The date that we stop for this holiday. Click on this edit field to display the calendar and set the date.</source>
        <translation>Der letzte Schultag vor diesen Ferien. Klicken Sie auf dieses Feld, um den Kalender zu öffnen und das Datum festzulegen.</translation>
    </message>
    <message>
        <source>The date that we start back after this holiday. Click on this edit field to display the calendar and set the date.</source>
        <translation>Der erste Schultag nach diesen Ferien. Klicken Sie auf dieses Feld, um den Kalender zu öffnen und das Datum festzulegen.</translation>
    </message>
    <message>
        <source>Click here to enable or disable this holiday</source>
        <translation>Klicken Sie hier, um diese Ferien ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>The name of this event. Double click on the name to edit it.</source>
        <translation>Der Name dieses Termins. Doppelklicken Sie auf den Namen, um ihn zu bearbeiten.</translation>
    </message>
    <message>
        <source>The date of this event. Click on this edit field to display the calendar and set the date.</source>
        <translation>Das Datum dieses Termins. Klicken Sie auf dieses Feld, um den Kalender zu öffnen und das Datum festzulegen.</translation>
    </message>
    <message>
        <source>Click here to enable or disable this event</source>
        <translation>Klicken Sie hier, um diesen Termin ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>The date on which you want the register sheet to commence. Click on this edit field to display the calendar and set the date.</source>
        <translation>Der Tag, mit dem die Anwesenheitsliste beginnen soll. Klicken Sie auf dieses Feld, um den Kalender zu öffnen und das Datum festzulegen.</translation>
    </message>
    <message>
        <source>The date on which you want the register sheet to finish. Click on this edit field to display the calendar and set the date.</source>
        <translation>Der Tag, mit dem die Anwesenheitsliste enden soll. Klicken Sie auf dieses Feld, um den Kalender zu öffnen und das Datum festzulegen.</translation>
    </message>
    <message>
        <source>Click here to set the contents of this tab back to the values that existed when the window was opened</source>
        <translation>Klicken Sie hier, um den Inhalt dieser Registerkarte auf den Stand beim Öffnen des Fensters zurückzusetzen</translation>
    </message>
    <message>
        <source>Click here to sort the above dates
into chronological order</source>
        <translation>Klicken Sie hier, um die Kalenderdaten oben
nach Datum zu ordnen</translation>
    </message>
    <message>
        <source>Click here to enable all of the above dates</source>
        <translation>Klicken Sie hier, um alle Kalenderdaten oben einzuschalten</translation>
    </message>
    <message>
        <source>Click here to disable all of the above dates</source>
        <translation>Klicken Sie hier, um alle Kalenderdaten oben auszuschalten</translation>
    </message>
    <message>
        <source>Click here to close the window</source>
        <translation>Klicken Sie hier, um das Fenster zu schließen</translation>
    </message>
    <message>
        <source>Click here to make the above names and dates the default holiday names and dates for all new register sheets</source>
        <translation>Klicken Sie hier, um die Namen und Kalenderdaten oben zu den Standardferien aller neuen Anwesenheitslisten zu machen</translation>
    </message>
    <message>
        <source>Set as default event names and dates</source>
        <translation>Termine als Standard festlegen</translation>
    </message>
    <message>
        <source>Click here to make the above names and dates the default event names and dates for all new register sheets</source>
        <translation>Klicken Sie hier, um die Namen und Kalenderdaten oben zu den Standardterminen aller neuen Anwesenheitslisten zu machen</translation>
    </message>
    <message>
        <source>Click here to make the above dates the
default dates for all new register sheets</source>
        <translation>Klicken Sie hier, um die Kalenderdaten oben zum
Standardzeitraum aller neuen Anwesenheitslisten zu machen</translation>
    </message>
    <message>
        <source>Defaults not saved</source>
        <translation>Standard nicht gespeichert</translation>
    </message>
    <message>
        <source>The default dates could not be saved in the preferences file.</source>
        <translation>Die Standarddaten konnten nicht in der Einstellungsdatei gespeichert werden.</translation>
    </message>
    <message>
        <source>Throw away changes?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>&amp;Throw away</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the holidays?</source>
        <translation>Wirklich alle Änderungen an den Ferien verwerfen?</translation>
    </message>
    <message>
        <source>All changes made to the holidays since the window was opened will be lost</source>
        <translation>Alle Änderungen an den Ferien seit dem Öffnen des Fensters gehen verloren</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the events?</source>
        <translation>Wirklich alle Änderungen an den Terminen verwerfen?</translation>
    </message>
    <message>
        <source>All changes made to the events since the window was opened will be lost</source>
        <translation>Alle Änderungen an den Terminen seit dem Öffnen des Fensters gehen verloren</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the session dates?</source>
        <translation>Wirklich alle Änderungen am Zeitraum verwerfen?</translation>
    </message>
    <message>
        <source>All changes made to the dates since the window was opened will be lost</source>
        <translation>Alle Änderungen an den Kalenderdaten seit dem Öffnen des Fensters gehen verloren</translation>
    </message>
    <message>
        <source>Click here to make the above dates the default dates for all new register sheets</source>
        <translation>Klicken Sie hier, um die Kalenderdaten oben zum Standardzeitraum aller neuen Anwesenheitslisten zu machen</translation>
    </message>
</context>
<context>
    <name>DialogService</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Datei ersetzen</translation>
    </message>
    <message>
        <source>“%1” already exists</source>
        <translation>„%1“ ist bereits vorhanden</translation>
    </message>
    <message>
        <source>Do you want to replace it with %1?</source>
        <translation>Möchten Sie die Datei durch %1 ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Do you want to save changes to this document before creating a new one?</source>
        <translation>Möchten Sie die Änderungen an diesem Dokument speichern, bevor Sie ein neues anlegen?</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before opening another one?</source>
        <translation>Möchten Sie die Änderungen an diesem Dokument speichern, bevor Sie ein anderes öffnen?</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before quitting?</source>
        <translation>Möchten Sie die Änderungen an diesem Dokument speichern, bevor Sie Quillory beenden?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the current document before opening another one?</source>
        <translation>Möchten Sie die Änderungen am aktuellen Dokument speichern, bevor Sie ein anderes öffnen?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost.</source>
        <translation>Wenn Sie nicht speichern, gehen Ihre Änderungen verloren.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Really throw away all the changes you have made?</source>
        <translation>Wirklich alle Ihre Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>This action will revert to the last saved version of the current file and result in all changes made since it was last saved being lost</source>
        <translation>Damit wird die zuletzt gespeicherte Fassung der Datei wieder geladen; alle Änderungen seit dem letzten Speichern gehen verloren</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;Behalten</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>this document</source>
        <translation>dieses Dokument</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>The document could not be saved as “%1”.</source>
        <translation>Das Dokument konnte nicht als „%1“ gespeichert werden.</translation>
    </message>
    <message>
        <source>Your changes are still open in Quillory. Try saving to another folder with Save As.</source>
        <translation>Ihre Änderungen sind in Quillory noch offen. Versuchen Sie, mit „Speichern unter“ in einem anderen Ordner zu speichern.</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>Nicht geöffnet</translation>
    </message>
    <message>
        <source>The document could not be opened.</source>
        <translation>Das Dokument konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Some dates replaced</source>
        <translation>Einige Kalenderdaten ersetzt</translation>
    </message>
    <message>
        <source>Dates read one way of several</source>
        <translation>Datumsangaben auf eine von mehreren Arten gelesen</translation>
    </message>
    <message>
        <source>Check the dates of “%1”.</source>
        <translation>Prüfen Sie die Kalenderdaten von „%1“.</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file dialog</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Not recovered</source>
        <translation>Nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>The recovery copy could not be opened.</source>
        <translation>Die Sicherungskopie konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>„%1“ ist nicht mehr da.</translation>
    </message>
    <message>
        <source>It was moved, renamed or deleted since it was last opened (%1). It has been taken off File &gt; Open Recent.</source>
        <translation>Die Datei wurde verschoben, umbenannt oder gelöscht, seit sie zuletzt geöffnet wurde (%1). Sie wurde aus Datei &gt; Zuletzt geöffnet entfernt.</translation>
    </message>
    <message>
        <source>the recovery copy</source>
        <extracomment>Stands for the file name in &quot;“%1” is not a register document that Quillory can read: %2.&quot;</extracomment>
        <translation>die Sicherungskopie</translation>
    </message>
</context>
<context>
    <name>ExceptionReporter</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Ein unbekannter Fehler ist aufgetreten.</translation>
    </message>
    <message>
        <source>Unexpected error in %1: %2</source>
        <translation>Unerwarteter Fehler in %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportNames</name>
    <message>
        <source>Export Names</source>
        <extracomment>The save dialog&apos;s title, then the file name it suggests.</extracomment>
        <translation>Namen exportieren</translation>
    </message>
    <message>
        <source>Exported names</source>
        <translation>Exportierte Namen</translation>
    </message>
    <message>
        <source>the exported names</source>
        <extracomment>Completes &quot;Do you want to replace it with %1?&quot;.</extracomment>
        <translation>die exportierten Namen</translation>
    </message>
    <message>
        <source>The names could not be exported</source>
        <translation>Die Namen konnten nicht exportiert werden</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>it ends early, in %1</source>
        <translation>sie endet vorzeitig, im Feld „%1“</translation>
    </message>
    <message>
        <source>there are unexpected bytes after the end of the %1</source>
        <translation>nach dem Ende %1 folgen unerwartete Bytes</translation>
    </message>
</context>
<context>
    <name>FileDates</name>
    <message>
        <source>%1, the way this computer writes dates</source>
        <translation>%1, wie dieser Computer Datumsangaben schreibt</translation>
    </message>
    <message>
        <source>The dates in this file could be read in more than one way. They were read as %1, so %2 is %3</source>
        <translation>Die Datumsangaben in dieser Datei lassen sich auf mehr als eine Art lesen. Sie wurden als %1 gelesen, also %2: %3</translation>
    </message>
    <message>
        <source>; read as %1, it would be %2</source>
        <translation>; als %1 gelesen: %2</translation>
    </message>
    <message>
        <source>%1 date(s) in this file could not be read in any form and were set to today, %2.</source>
        <translation>%1 Datumsangabe(n) in dieser Datei ließen sich auf keine Art lesen und wurden auf heute gesetzt, %2.</translation>
    </message>
    <message>
        <source>Check the session, holiday and event dates with Options &gt; Set Dates.</source>
        <translation>Prüfen Sie Zeitraum, Ferien und Termine mit Optionen &gt; Kalenderdaten festlegen.</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillory Document</source>
        <translation>Quillory-Dokument</translation>
    </message>
    <message>
        <source>Quillory Preferences</source>
        <translation>Quillory-Einstellungen</translation>
    </message>
    <message>
        <source>Register documents and calendars</source>
        <translation>Klassendateien und Kalender</translation>
    </message>
    <message>
        <source>application/text</source>
        <extracomment>The type of the exported names file, as the save dialog names it.</extracomment>
        <translation>Textdatei</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>PDF-Dokument</translation>
    </message>
    <message>
        <source>Spreadsheet workbook</source>
        <translation>Arbeitsmappe einer Tabellenkalkulation</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Help Not Found</source>
        <translation>Hilfe nicht gefunden</translation>
    </message>
    <message>
        <source>The help pages of Quillory cannot be found</source>
        <translation>Die Hilfeseiten von Quillory wurden nicht gefunden</translation>
    </message>
    <message>
        <source>Quillory looked for “%1” in these folders:</source>
        <translation>Quillory hat „%1“ in diesen Ordnern gesucht:</translation>
    </message>
    <message>
        <source>Installing Quillory again puts the help back in place.</source>
        <translation>Wenn Sie Quillory neu installieren, ist die Hilfe wieder da.</translation>
    </message>
    <message>
        <source>No Web Browser</source>
        <translation>Kein Webbrowser</translation>
    </message>
    <message>
        <source>The help could not be shown in a web browser</source>
        <translation>Die Hilfe konnte nicht in einem Webbrowser angezeigt werden</translation>
    </message>
    <message>
        <source>Quillory asked the desktop to open the help, but no web browser took it. You can open this page in a browser yourself:</source>
        <translation>Quillory hat die Arbeitsumgebung gebeten, die Hilfe zu öffnen, aber kein Webbrowser hat sie angezeigt. Sie können diese Seite selbst in einem Browser öffnen:</translation>
    </message>
</context>
<context>
    <name>ICalendarPreview</name>
    <message>
        <source>Import dates</source>
        <translation>Kalenderdaten importieren</translation>
    </message>
    <message>
        <source>These entries of “%1” fall within the session, %2 to %3. The ticked ones replace the holidays and events of the class; whole-day entries are proposed as holidays, entries at a time of day as events.</source>
        <translation>Diese Einträge aus „%1“ liegen im Zeitraum vom %2 bis %3. Die angekreuzten ersetzen die Ferien und Termine der Klasse; ganztägige Einträge werden als Ferien vorgeschlagen, Einträge mit Uhrzeit als Termine.</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Zu importierende Einträge</translation>
    </message>
    <message>
        <source>Only ten holidays and ten events fit in a class: the later ones are left unticked.</source>
        <translation>Eine Klasse fasst nur zehn Ferienabschnitte und zehn Termine: Die späteren bleiben ohne Kreuz.</translation>
    </message>
    <message>
        <source>Ten holidays are already ticked, as many as a class holds: untick one first.</source>
        <translation>Schon zehn Ferienabschnitte sind angekreuzt, so viele, wie eine Klasse fasst: Entfernen Sie zuerst ein Kreuz.</translation>
    </message>
    <message>
        <source>Ten events are already ticked, as many as a class holds: untick one first.</source>
        <translation>Schon zehn Termine sind angekreuzt, so viele, wie eine Klasse fasst: Entfernen Sie zuerst ein Kreuz.</translation>
    </message>
</context>
<context>
    <name>ICalendarReader</name>
    <message>
        <source>an entry lasts longer than ten years</source>
        <translation>ein Eintrag dauert länger als zehn Jahre</translation>
    </message>
    <message>
        <source>a repeat rule cannot be read</source>
        <translation>eine Wiederholungsregel lässt sich nicht lesen</translation>
    </message>
    <message>
        <source>an entry repeats too often to be a school&apos;s calendar</source>
        <translation>ein Eintrag wiederholt sich zu oft für einen Schulkalender</translation>
    </message>
    <message>
        <source>an entry has no start date</source>
        <translation>ein Eintrag hat kein Anfangsdatum</translation>
    </message>
    <message>
        <source>an entry has a start date that cannot be read</source>
        <translation>ein Eintrag hat ein Anfangsdatum, das sich nicht lesen lässt</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Ferien</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>“%1” is not an iCalendar file.</source>
        <translation>„%1“ ist keine iCalendar-Datei.</translation>
    </message>
    <message>
        <source>“%1” is damaged: it ends before its calendar does.</source>
        <translation>„%1“ ist beschädigt: Die Datei endet vor ihrem Kalender.</translation>
    </message>
    <message>
        <source>“%1” is damaged: %2.</source>
        <translation>„%1“ ist beschädigt: %2.</translation>
    </message>
    <message>
        <source>“%1” has no entry between %2 and %3, the session of this class.</source>
        <translation>„%1“ hat keinen Eintrag zwischen %2 und %3, dem Zeitraum dieser Klasse.</translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2.</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, too large for a calendar of term dates.</source>
        <translation>„%1“ ist größer als %2 MB, zu groß für einen Kalender mit Ferien und Terminen.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2.</source>
        <translation>„%1“ konnte nicht gelesen werden: %2.</translation>
    </message>
</context>
<context>
    <name>InputWindow</name>
    <message>
        <source>No Student Name</source>
        <translation>Kein Schülername</translation>
    </message>
    <message>
        <source>The student name edit field is empty</source>
        <translation>Das Feld Schülername ist leer</translation>
    </message>
    <message>
        <source>You must first have a name in the student name edit field before you can enter it into the list.</source>
        <translation>Geben Sie zuerst einen Namen in das Feld Schülername ein, bevor Sie ihn in die Liste aufnehmen.</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>Zu wenige Angaben</translation>
    </message>
    <message>
        <source>Only one name</source>
        <translation>Nur ein Name</translation>
    </message>
    <message>
        <source>Each pupil must have at least one forename and a surname</source>
        <translation>Jeder Schüler braucht mindestens einen Vornamen und einen Nachnamen</translation>
    </message>
    <message>
        <source>Name already in list</source>
        <translation>Name schon in der Liste</translation>
    </message>
    <message>
        <source>Names must be unique</source>
        <translation>Namen müssen eindeutig sein</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; already exists in the list.</source>
        <extracomment>%1 is a pupil&apos;s full name.</extracomment>
        <translation>Der Name „%1“ steht schon in der Liste.</translation>
    </message>
    <message>
        <source>Add a prefix, or suffix, to make the name unique and then enter it again.</source>
        <translation>Ergänzen Sie den Namen vorn oder hinten, damit er eindeutig ist, und geben Sie ihn dann erneut ein.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A row of the pupil list&apos;s context menu: import pupils from a file.</extracomment>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A row of the pupil list&apos;s context menu: export the names to a file.</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Edit Pupil</source>
        <translation>Schüler bearbeiten</translation>
    </message>
    <message>
        <source>Sort</source>
        <extracomment>A row of the pupil list&apos;s context menu: sort the list by name.</extracomment>
        <translation>Sortieren</translation>
    </message>
    <message>
        <source>Forenames</source>
        <translation>Vornamen</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Class</source>
        <comment>form class column</comment>
        <extracomment>The pupil list&apos;s column of form classes (a pupil&apos;s registration group).</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Gitter anzeigen</translation>
    </message>
    <message>
        <source>Number of students in the list = </source>
        <translation>Anzahl der Schüler in der Liste = </translation>
    </message>
    <message>
        <source>Class details</source>
        <translation>Angaben zur Klasse</translation>
    </message>
    <message>
        <source>Class name</source>
        <extracomment>The name of the taught class, e.g. &quot;Physics 5&quot;.</extracomment>
        <translation>Klassenname</translation>
    </message>
    <message>
        <source>Days that you see this class</source>
        <translation>Unterrichtstage dieser Klasse</translation>
    </message>
    <message>
        <source>Student details</source>
        <translation>Angaben zum Schüler</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Schülername</translation>
    </message>
    <message>
        <source>Form class</source>
        <extracomment>A pupil&apos;s form class (registration group), e.g. &quot;2.X&quot;.</extracomment>
        <translation>Stammklasse</translation>
    </message>
    <message>
        <source>All students have the same form class</source>
        <translation>Alle Schüler haben dieselbe Stammklasse</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Schüler</translation>
    </message>
    <message>
        <source>Number of students in the list</source>
        <translation>Anzahl der Schüler in der Liste</translation>
    </message>
    <message>
        <source>The list of students.

Double click on a name to edit it.</source>
        <translation>Die Liste der Schüler.

Doppelklicken Sie auf einen Namen, um ihn zu bearbeiten.</translation>
    </message>
    <message>
        <source>Type the class name here.
e.g. Physics 5, Maths 3 etc.</source>
        <translation>Geben Sie hier den Klassennamen ein,
z. B. Physik 5, Mathe 3 usw.</translation>
    </message>
    <message>
        <source>Click here to select %1 as
a day that you see this class.</source>
        <extracomment>%1 is a weekday, e.g. Monday.</extracomment>
        <translation>Klicken Sie hier, um %1 als
Unterrichtstag dieser Klasse zu wählen.</translation>
    </message>
    <message>
        <source>Type in the student&apos;s full name</source>
        <translation>Geben Sie den vollständigen Namen des Schülers ein</translation>
    </message>
    <message>
        <source>Type in the student&apos;s form class</source>
        <translation>Geben Sie die Stammklasse des Schülers ein</translation>
    </message>
    <message>
        <source>Shows the total number
of students in the list.</source>
        <translation>Zeigt die Gesamtzahl
der Schüler in der Liste.</translation>
    </message>
    <message>
        <source>Click this to delete, or undelete,
all the names in the list</source>
        <translation>Klicken Sie hier, um alle Namen
der Liste zu löschen oder zurückzuholen</translation>
    </message>
    <message>
        <source>When checked, a grid will
be displayed in the list box.</source>
        <translation>Wenn angekreuzt, zeigt die
Liste ein Gitter.</translation>
    </message>
    <message>
        <source>Type in the form class.</source>
        <translation>Geben Sie die Stammklasse ein.</translation>
    </message>
    <message>
        <source>Replace text?</source>
        <translation>Text ersetzen?</translation>
    </message>
    <message>
        <source>There is text in the student name edit field.</source>
        <translation>Im Feld Schülername steht bereits Text.</translation>
    </message>
    <message>
        <source>The text in the student name edit field will be replaced by the name you have just double clicked on.</source>
        <translation>Der Text im Feld Schülername wird durch den Namen ersetzt, auf den Sie gerade doppelgeklickt haben.</translation>
    </message>
    <message>
        <source>This action cannot be undone. Do you wish to continue?</source>
        <translation>Dies lässt sich nicht rückgängig machen. Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;Nicht ersetzen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>The button under the pupil list that deletes every name in it.</extracomment>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Undo Clear</source>
        <extracomment>The Clear List button&apos;s caption while the deleted names can be put back.</extracomment>
        <translation>Leeren rückgängig</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
</context>
<context>
    <name>KindDelegate</name>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Try “quillory --help”.</source>
        <translation>Versuchen Sie „quillory --help“.</translation>
    </message>
    <message>
        <source>quillory: cannot open the class window: </source>
        <translation>quillory: Das Klassenfenster lässt sich nicht öffnen: </translation>
    </message>
    <message>
        <source>quillory: the running Quillory did not open “%1”.</source>
        <translation>quillory: Das laufende Quillory hat „%1“ nicht geöffnet.</translation>
    </message>
    <message>
        <source>--new-from and --print-pdf cannot go together.</source>
        <translation>--new-from und --print-pdf lassen sich nicht zusammen verwenden.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Namen exportieren</translation>
    </message>
    <message>
        <source>Import dates</source>
        <translation>Kalenderdaten importieren</translation>
    </message>
    <message>
        <source>Export dates as iCalendar...</source>
        <translation>Kalenderdaten als iCalendar exportieren…</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Gespeicherte Fassung laden</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Seite ein&amp;richten…</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Druckvorschau…</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Als PDF exportieren…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>Alles a&amp;uswählen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Set Dates</source>
        <translation>&amp;Kalenderdaten festlegen…</translation>
    </message>
    <message>
        <source>&amp;Increase Form Year</source>
        <translation>Klassenstufe &amp;erhöhen</translation>
    </message>
    <message>
        <source>&amp;Decrease Form Year</source>
        <translation>Klassenstufe &amp;senken</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Quillory Help</source>
        <translation>Quillory-Hilfe</translation>
    </message>
    <message>
        <source>About Quillory</source>
        <translation>Über Quillory</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>Print Se&amp;veral Classes...</source>
        <translation>&amp;Mehrere Klassen drucken…</translation>
    </message>
    <message>
        <source>Export Register as Spreadsheet...</source>
        <translation>Anwesenheitsliste als Tabelle exportieren…</translation>
    </message>
    <message>
        <source>Print Sign-in Sheet...</source>
        <translation>Unterschriftenliste drucken…</translation>
    </message>
</context>
<context>
    <name>NewFromCommand</name>
    <message>
        <source>Make the register document &lt;document&gt; from a class list (a CSV or text file, .xlsx, .ods or .xls workbook) without opening a window, with the choices the import&apos;s preview makes: the sheet, the row of headings and what each column holds. The document takes the default dates of the preferences, as File &gt; New does. Rows that are not imported are listed on standard error. An existing document is never written over. Exits with 0 when the document was written, 1 when it could not be made, 2 for a mistake on the command line.</source>
        <translation>Legt die Klassendatei &lt;document&gt; aus einer Klassenliste (einer CSV- oder Textdatei, einer .xlsx-, .ods- oder .xls-Arbeitsmappe) an, ohne ein Fenster zu öffnen, mit der Auswahl, die die Vorschau des Imports trifft: das Tabellenblatt, die Zeile mit den Überschriften und was jede Spalte enthält. Die Klassendatei erhält die in den Einstellungen als Standard festgelegten Kalenderdaten, wie bei Datei &gt; Neu. Nicht importierte Zeilen werden in der Standardfehlerausgabe aufgeführt. Eine vorhandene Klassendatei wird nie überschrieben. Endet mit 0, wenn die Klassendatei geschrieben wurde, mit 1, wenn sie nicht angelegt werden konnte, mit 2 bei einem Fehler in der Befehlszeile.</translation>
    </message>
    <message>
        <source>With --new-from and a workbook: make one document for each sheet that the workbook shows (not hidden sheets nor charts) in &lt;folder&gt;, named after the sheet and with its name as the class name. Sheets that hold no pupils are passed over. Exits with 0 when every document was written.</source>
        <translation>Mit --new-from und einer Arbeitsmappe: für jedes sichtbare Tabellenblatt der Arbeitsmappe (keine ausgeblendeten Blätter und keine Diagrammblätter) eine Klassendatei in &lt;folder&gt; anlegen, benannt nach dem Tabellenblatt und mit dessen Namen als Klassenname. Tabellenblätter ohne Schüler werden übersprungen. Endet mit 0, wenn jede Klassendatei geschrieben wurde.</translation>
    </message>
    <message>
        <source>With --new-from: read this sheet of the workbook, by its name or its number from 1, instead of the one the preview opens on.</source>
        <translation>Mit --new-from: dieses Tabellenblatt der Arbeitsmappe lesen, angegeben mit seinem Namen oder seiner Nummer ab 1, statt des Tabellenblatts, mit dem die Vorschau öffnet.</translation>
    </message>
    <message>
        <source>With --new-from: the row (or line) that holds the headings, 0 for none, instead of the one the preview finds.</source>
        <translation>Mit --new-from: die Zeile mit den Überschriften, 0 für keine, statt der Zeile, die die Vorschau findet.</translation>
    </message>
    <message>
        <source>--each-sheet, --sheet and --headings-row go with --new-from.</source>
        <translation>--each-sheet, --sheet und --headings-row gehören zu --new-from.</translation>
    </message>
    <message>
        <source>--new-from needs the class list to read.</source>
        <translation>--new-from braucht die zu lesende Klassenliste.</translation>
    </message>
    <message>
        <source>--each-sheet takes the folder for the documents, and goes with no document and no --sheet.</source>
        <translation>--each-sheet erwartet den Ordner für die Klassendateien und wird ohne Klassendatei und ohne --sheet verwendet.</translation>
    </message>
    <message>
        <source>--new-from makes one register document: name it after the options, or name a folder with --each-sheet for one document per sheet.</source>
        <translation>--new-from legt eine Klassendatei an: Nennen Sie sie nach den Optionen, oder nennen Sie mit --each-sheet einen Ordner für eine Klassendatei je Tabellenblatt.</translation>
    </message>
    <message>
        <source>--sheet takes a sheet&apos;s name or its number.</source>
        <translation>--sheet erwartet den Namen oder die Nummer eines Tabellenblatts.</translation>
    </message>
    <message>
        <source>--headings-row takes a row number, or 0 for none, not “%1”.</source>
        <translation>--headings-row erwartet eine Zeilennummer oder 0 für keine, nicht „%1“.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>warning: %1 The default dates of a new document are used instead.</source>
        <translation>Warnung: %1 Stattdessen erhält die Klassendatei die Kalenderdaten, die ein neues Dokument ohne Einstellungen hat.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>“%1”, sheet “%2”</source>
        <translation>„%1“, Tabellenblatt „%2“</translation>
    </message>
    <message>
        <source>%1 holds no pupil that can be imported; no document was made.</source>
        <translation>%1 enthält keine Schüler, die sich importieren lassen; es wurde keine Klassendatei angelegt.</translation>
    </message>
    <message>
        <source>“%1” is a text file, which holds one list: name the document to make instead of --each-sheet.</source>
        <translation>„%1“ ist eine Textdatei und enthält nur eine Liste: Nennen Sie statt --each-sheet die anzulegende Klassendatei.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>%1 is hidden: passed over.</source>
        <translation>%1 ist ausgeblendet: übersprungen.</translation>
    </message>
    <message>
        <source>%1 holds no pupils: passed over.</source>
        <translation>%1 enthält keine Schüler: übersprungen.</translation>
    </message>
    <message>
        <source>No sheet of “%1” holds pupils that can be imported; no document was made.</source>
        <translation>Kein Tabellenblatt von „%1“ enthält Schüler, die sich importieren lassen; es wurde keine Klassendatei angelegt.</translation>
    </message>
    <message>
        <source>“%1” is a text file, which has no sheets: leave out --sheet.</source>
        <translation>„%1“ ist eine Textdatei und hat keine Tabellenblätter: Lassen Sie --sheet weg.</translation>
    </message>
    <message>
        <source>“%1” has no sheet “%2”; its sheets are: %3.</source>
        <translation>„%1“ hat kein Tabellenblatt „%2“; seine Tabellenblätter sind: %3.</translation>
    </message>
    <message>
        <source>%1 has no row %2 for the headings.</source>
        <translation>%1 hat keine Zeile %2 für die Überschriften.</translation>
    </message>
    <message>
        <source>“%1” already exists and was left as it is: Quillory does not write over a document. Remove it, or name another.</source>
        <translation>„%1“ ist bereits vorhanden und blieb unverändert: Quillory überschreibt kein Dokument. Entfernen Sie es oder nennen Sie ein anderes.</translation>
    </message>
    <message>
        <source>“%1”: 1 pupil from %2.</source>
        <translation>„%1“: 1 Schüler aus %2.</translation>
    </message>
    <message>
        <source>“%1”: %2 pupils from %3.</source>
        <translation>„%1“: %2 Schüler aus %3.</translation>
    </message>
    <message>
        <source>row</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>%1, %2 %3 (%4): %5</source>
        <translation>%1, %2 %3 (%4): %5</translation>
    </message>
</context>
<context>
    <name>OdsReader</name>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Die Arbeitsmappe wird beim Entpacken weit größer, als eine Klassenliste je sein muss (insgesamt über %1 MB oder ein Teil über %2 MB): Sie könnte darauf angelegt sein, den Arbeitsspeicher des Computers zu füllen.</translation>
    </message>
    <message>
        <source>The file is not a workbook that can be read: a part of it is damaged.</source>
        <translation>Die Datei ist keine lesbare Arbeitsmappe: Ein Teil davon ist beschädigt.</translation>
    </message>
    <message>
        <source>The workbook has more than %1 sheets, more than any class list.</source>
        <translation>Die Arbeitsmappe hat mehr als %1 Tabellenblätter, mehr als jede Klassenliste.</translation>
    </message>
</context>
<context>
    <name>PdfPrintCommand</name>
    <message>
        <source>Print the register sheets of &lt;document&gt; to the PDF &lt;file&gt;, as Print would, without opening a window. With several documents, or a folder as &lt;file&gt;, writes one PDF for each document into that folder, named after the document. Exits with 0 when every PDF was written, 1 when a document cannot be printed (no PDF is written for it), 2 for a mistake on the command line.</source>
        <translation>Druckt die Anwesenheitslisten von &lt;document&gt; in die PDF-Datei &lt;file&gt;, wie Drucken es täte, ohne ein Fenster zu öffnen. Bei mehreren Dokumenten oder einem Ordner als &lt;file&gt; wird für jedes Dokument eine PDF-Datei, benannt nach dem Dokument, in diesen Ordner geschrieben. Endet mit 0, wenn jede PDF-Datei geschrieben wurde, mit 1, wenn ein Dokument nicht gedruckt werden kann (für dieses wird keine PDF-Datei geschrieben), mit 2 bei einem Fehler in der Befehlszeile.</translation>
    </message>
    <message>
        <source>With --print-pdf: the paper, A4, Letter, Legal, A3 or A5. The default is the default page setup of the preferences, if one was stored, else the paper of the locale (Letter in the US, A4 elsewhere).</source>
        <translation>Mit --print-pdf: das Papier, A4, Letter, Legal, A3 oder A5. Standard ist die Standard-Seiteneinrichtung der Einstellungen, falls eine gespeichert wurde, sonst das Papier des Gebietsschemas (Letter in den USA, sonst A4).</translation>
    </message>
    <message>
        <source>With --print-pdf: turn the paper to landscape.</source>
        <translation>Mit --print-pdf: das Papier ins Querformat drehen.</translation>
    </message>
    <message>
        <source>With --print-pdf: portrait, even if the default page setup is landscape.</source>
        <translation>Mit --print-pdf: Hochformat, auch wenn die Standard-Seiteneinrichtung Querformat ist.</translation>
    </message>
    <message>
        <source>With --print-pdf: print only these pages, such as 2 or 2-3. Pages count date pages, as in the print dialog; every name page of a date page comes with it.</source>
        <translation>Mit --print-pdf: nur diese Seiten drucken, etwa 2 oder 2-3. Gezählt werden Seiten mit Tagen, wie im Druckdialog; jede Namensseite einer solchen Seite wird mitgedruckt.</translation>
    </message>
    <message>
        <source>from-to</source>
        <translation>von-bis</translation>
    </message>
    <message>
        <source>With --print-pdf: how many copies of the pages to print, 1 to 999.</source>
        <translation>Mit --print-pdf: wie viele Exemplare der Seiten gedruckt werden, 1 bis 999.</translation>
    </message>
    <message>
        <source>With --print-pdf: leave a working area at the right of the grid, whatever the preferences say.</source>
        <translation>Mit --print-pdf: rechts neben dem Raster einen freien Bereich lassen, unabhängig von den Einstellungen.</translation>
    </message>
    <message>
        <source>With --print-pdf: leave a working area at the bottom of the grid, whatever the preferences say.</source>
        <translation>Mit --print-pdf: unter dem Raster einen freien Bereich lassen, unabhängig von den Einstellungen.</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write.</source>
        <translation>--print-pdf braucht den Namen der zu schreibenden PDF-Datei.</translation>
    </message>
    <message>
        <source>--print-pdf needs one register document to print, or several: name them after the options.</source>
        <translation>--print-pdf braucht eine zu druckende Klassendatei oder mehrere: Nennen Sie sie nach den Optionen.</translation>
    </message>
    <message>
        <source>Unknown paper “%1”: use A4, Letter, Legal, A3 or A5.</source>
        <translation>Unbekanntes Papier „%1“: Verwenden Sie A4, Letter, Legal, A3 oder A5.</translation>
    </message>
    <message>
        <source>Choose either --landscape or --portrait.</source>
        <translation>Wählen Sie entweder --landscape oder --portrait.</translation>
    </message>
    <message>
        <source>--pages takes a page or a range such as 2-3, counted from 1, not “%1”.</source>
        <translation>--pages erwartet eine Seite oder einen Bereich wie 2-3, gezählt ab 1, nicht „%1“.</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to %1, not “%2”.</source>
        <translation>--copies erwartet eine ganze Zahl von 1 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--print-pdf prints one register document into a PDF file; to print several, name an existing folder for the PDFs instead of “%1”.</source>
        <translation>--print-pdf druckt eine Klassendatei in eine PDF-Datei; um mehrere zu drucken, nennen Sie statt „%1“ einen vorhandenen Ordner für die PDF-Dateien.</translation>
    </message>
    <message>
        <source>Two documents would both be printed to “%1”; print them into different folders.</source>
        <translation>Zwei Dokumente würden beide nach „%1“ gedruckt; drucken Sie sie in verschiedene Ordner.</translation>
    </message>
    <message>
        <source>“%1” was not printed.</source>
        <translation>„%1“ wurde nicht gedruckt.</translation>
    </message>
    <message>
        <source>warning: %1 The defaults are used instead.</source>
        <translation>Warnung: %1 Stattdessen werden die Standardwerte verwendet.</translation>
    </message>
    <message>
        <source>warning: the default page setup of the preferences cannot be read; the locale&apos;s paper is used instead.</source>
        <translation>Warnung: Die Standard-Seiteneinrichtung der Einstellungen lässt sich nicht lesen; stattdessen wird das Papier des Gebietsschemas verwendet.</translation>
    </message>
    <message>
        <source>warning: “%1”: %2</source>
        <translation>Warnung: „%1“: %2</translation>
    </message>
    <message>
        <source>“%1” is the document itself; name another file for the PDF.</source>
        <translation>„%1“ ist das Dokument selbst; nennen Sie eine andere Datei für die PDF-Ausgabe.</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2.</source>
        <translation>„%1“ kann nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>With --print-pdf: rule this many blank rows, 0 to 20, under the pupils for pupils who join later, whatever the preferences say.</source>
        <translation>Mit --print-pdf: so viele leere Zeilen (0 bis 20) unter den Schülern anfügen, für Schüler, die später dazukommen, unabhängig von den Einstellungen.</translation>
    </message>
    <message>
        <source>With --print-pdf: number the rows, whatever the preferences say.</source>
        <translation>Mit --print-pdf: die Zeilen nummerieren, unabhängig von den Einstellungen.</translation>
    </message>
    <message>
        <source>With --print-pdf: print the sign-in sheet for the day &lt;date&gt; (such as 2026-09-14, or today) instead of the register: a row for each pupil with a column to sign in.</source>
        <translation>Mit --print-pdf: statt der Anwesenheitsliste die Unterschriftenliste für den Tag &lt;date&gt; (etwa 2026-09-14 oder today) drucken: eine Zeile je Schüler mit einer Spalte zum Unterschreiben.</translation>
    </message>
    <message>
        <source>--paper, --landscape, --portrait, --pages, --copies, the working-area options, --blank-rows and --number-rows go with --print-pdf.</source>
        <translation>--paper, --landscape, --portrait, --pages, --copies, die Optionen für den freien Bereich, --blank-rows und --number-rows gehören zu --print-pdf.</translation>
    </message>
    <message>
        <source>--blank-rows takes a whole number from 0 to %1, not “%2”.</source>
        <translation>--blank-rows erwartet eine ganze Zahl von 0 bis %1, nicht „%2“.</translation>
    </message>
    <message>
        <source>--sign-in takes a day written as 2026-09-14, or today, not “%1”.</source>
        <translation>--sign-in erwartet einen Tag in der Form 2026-09-14 oder today, nicht „%1“.</translation>
    </message>
</context>
<context>
    <name>PrefsFile</name>
    <message>
        <source>default holiday %1&apos;s %2</source>
        <translation>Standardferien %1, %2</translation>
    </message>
    <message>
        <source>default event %1&apos;s %2</source>
        <translation>Standardtermin %1, %2</translation>
    </message>
    <message>
        <source>stopping date</source>
        <translation>letzter Schultag</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>start back date</source>
        <translation>erster Schultag</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>the default session start date</source>
        <translation>Standardbeginn des Zeitraums</translation>
    </message>
    <message>
        <source>the default session stop date</source>
        <translation>Standardende des Zeitraums</translation>
    </message>
    <message>
        <source>the page setup length</source>
        <translation>Länge der Seiteneinrichtung</translation>
    </message>
    <message>
        <source>its page setup length is negative (%1)</source>
        <translation>die Länge der Seiteneinrichtung ist negativ (%1)</translation>
    </message>
    <message>
        <source>the page setup</source>
        <translation>Seiteneinrichtung</translation>
    </message>
    <message>
        <source>the right working area</source>
        <translation>freier Bereich rechts</translation>
    </message>
    <message>
        <source>the bottom working area</source>
        <translation>freier Bereich unten</translation>
    </message>
    <message>
        <source>the default page setup switch</source>
        <translation>Schalter für die Standard-Seiteneinrichtung</translation>
    </message>
    <message>
        <source>the tool tip switch</source>
        <translation>Schalter für Tooltips</translation>
    </message>
    <message>
        <source>preferences</source>
        <extracomment>Fills &quot;after the end of the %1&quot;.</extracomment>
        <translation>der Einstellungen</translation>
    </message>
    <message>
        <source>The preferences file “%1” is damaged and was not used: %2.</source>
        <translation>Die Einstellungsdatei „%1“ ist beschädigt und wurde nicht verwendet: %2.</translation>
    </message>
</context>
<context>
    <name>PrefsStore</name>
    <message>
        <source>The preferences file “%1” cannot be opened: %2.</source>
        <translation>Die Einstellungsdatei „%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
    <message>
        <source>%1 date(s) in “%2” were set to today&apos;s date instead. New documents get these dates: check them in Options &gt; Set Dates and use Set as default on each tab.</source>
        <translation>%1 Datumsangabe(n) in „%2“ wurden stattdessen auf das heutige Datum gesetzt. Neue Dokumente erhalten diese Kalenderdaten: Prüfen Sie sie unter Optionen &gt; Kalenderdaten festlegen und klicken Sie auf jeder Registerkarte auf „… als Standard festlegen“.</translation>
    </message>
    <message>
        <source>The preferences folder “%1” cannot be made.</source>
        <translation>Der Einstellungsordner „%1“ lässt sich nicht anlegen.</translation>
    </message>
</context>
<context>
    <name>PrintCheck</name>
    <message>
        <source>No Names</source>
        <translation>Keine Namen</translation>
    </message>
    <message>
        <source>There are no names in the list</source>
        <translation>Die Liste enthält keine Namen</translation>
    </message>
    <message>
        <source>There must be at least one name in the list box before you can print a register sheet</source>
        <translation>Die Liste muss mindestens einen Namen enthalten, bevor Sie eine Anwesenheitsliste drucken können</translation>
    </message>
    <message>
        <source>No days chosen</source>
        <translation>Keine Tage gewählt</translation>
    </message>
    <message>
        <source>You have not set a day when you see this class</source>
        <translation>Sie haben keinen Unterrichtstag für diese Klasse angekreuzt</translation>
    </message>
    <message>
        <source>You must have chosen at least one day when you see the class before you can print a register sheet</source>
        <translation>Sie müssen mindestens einen Unterrichtstag der Klasse ankreuzen, bevor Sie eine Anwesenheitsliste drucken können</translation>
    </message>
    <message>
        <source>The paper is too small for a sign-in sheet.</source>
        <translation>Das Papier ist zu klein für eine Unterschriftenliste.</translation>
    </message>
    <message>
        <source>The paper is too small for a register sheet.</source>
        <translation>Das Papier ist zu klein für eine Anwesenheitsliste.</translation>
    </message>
    <message>
        <source>The session ends before it starts.</source>
        <translation>Der Zeitraum endet, bevor er beginnt.</translation>
    </message>
    <message>
        <source>The register sheet has %1 page(s); the pages asked for hold none of them.</source>
        <translation>Die Anwesenheitsliste hat %1 Seite(n); die angegebenen Seiten enthalten keine davon.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>A document&apos;s file name in quotation marks, then why it was left out.</extracomment>
        <translation>„%1“: %2</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>the register sheets</source>
        <translation>die Anwesenheitslisten</translation>
    </message>
    <message>
        <source>the printer “%1”</source>
        <translation>den Drucker „%1“</translation>
    </message>
    <message>
        <source>The register sheets were not printed</source>
        <translation>Die Anwesenheitslisten wurden nicht gedruckt</translation>
    </message>
    <message>
        <source>The print system did not accept the job for %1.</source>
        <translation>Das Drucksystem hat den Auftrag für %1 nicht angenommen.</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Nichts zu drucken</translation>
    </message>
    <message>
        <source>There is no register sheet to export</source>
        <translation>Es gibt keine Anwesenheitsliste zum Exportieren</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>„%1“ konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation>%1: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Register sheets</source>
        <translation>Anwesenheitslisten</translation>
    </message>
    <message>
        <source>There is no register sheet to print</source>
        <translation>Es gibt keine Anwesenheitsliste zum Drucken</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>title of a message</comment>
        <translation>Drucken</translation>
    </message>
</context>
<context>
    <name>PrintSeveralWindow</name>
    <message>
        <source>Print Several Classes</source>
        <translation>Mehrere Klassen drucken</translation>
    </message>
    <message>
        <source>Classes to print</source>
        <translation>Zu druckende Klassen</translation>
    </message>
    <message>
        <source>&amp;Classes to print, in this order (each starts on a new sheet; drop register documents here to add them):</source>
        <translation>Zu druckende &amp;Klassen, in dieser Reihenfolge (jede beginnt auf einem neuen Blatt; legen Sie Klassendateien hier ab, um sie hinzuzufügen):</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Hinzufügen…</translation>
    </message>
    <message>
        <source>Add documents</source>
        <translation>Klassendateien hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Hi&amp;lfe</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vorschau…</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren…</translation>
    </message>
    <message>
        <source>Export as one PDF</source>
        <translation>In eine einzige PDF-Datei exportieren</translation>
    </message>
    <message>
        <source>One PDF &amp;Each...</source>
        <translation>Eine PDF &amp;je Klasse…</translation>
    </message>
    <message>
        <source>Export one PDF for each class into a folder</source>
        <translation>Für jede Klasse eine PDF-Datei in einen Ordner exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Add Register Documents</source>
        <translation>Klassendateien hinzufügen</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A file&apos;s name in quotation marks.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>Nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Only register documents can be printed.</source>
        <translation>Nur Klassendateien können gedruckt werden.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Ausgelassen: %1.</translation>
    </message>
    <message>
        <source>No class could be %1.</source>
        <translation>Keine Klasse konnte %1 werden.</translation>
    </message>
    <message>
        <source>Some classes were left out.</source>
        <translation>Einige Klassen wurden ausgelassen.</translation>
    </message>
    <message>
        <source>Nothing was printed for these; the other classes were printed.</source>
        <translation>Für diese wurde nichts gedruckt; die übrigen Klassen wurden gedruckt.</translation>
    </message>
    <message>
        <source>printed</source>
        <translation>gedruckt</translation>
    </message>
    <message>
        <source>The register sheets were not printed</source>
        <translation>Die Anwesenheitslisten wurden nicht gedruckt</translation>
    </message>
    <message>
        <source>The print system did not accept the job for the printer “%1”.</source>
        <translation>Das Drucksystem hat den Auftrag für den Drucker „%1“ nicht angenommen.</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>exportiert</translation>
    </message>
    <message>
        <source>Register sheets</source>
        <translation>Anwesenheitslisten</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>the register sheets</source>
        <translation>die Anwesenheitslisten</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>„%1“ konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation>%1: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Replace Files</source>
        <translation>Dateien ersetzen</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existiert bereits</translation>
    </message>
    <message numerus="yes">
        <source>%n of the PDFs already exist</source>
        <translation>
            <numerusform>%n der PDF-Dateien existiert bereits</numerusform>
            <numerusform>%n der PDF-Dateien existieren bereits</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to replace %1 in “%2” with the register sheets?</source>
        <translation>Möchten Sie %1 in „%2“ durch die Anwesenheitslisten ersetzen?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Choose a Folder for the PDFs</source>
        <translation>Ordner für die PDF-Dateien wählen</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Printing was cancelled</source>
        <translation>Das Drucken wurde abgebrochen</translation>
    </message>
    <message>
        <source>Nothing was sent to the printer.</source>
        <translation>An den Drucker wurde nichts gesendet.</translation>
    </message>
    <message numerus="yes">
        <source>The print system could not withdraw the job: the sheets of the first %n classes may still be printed.</source>
        <translation>
            <numerusform>Das Drucksystem konnte den Auftrag nicht zurückziehen: %n Klasse wird möglicherweise trotzdem gedruckt.</numerusform>
            <numerusform>Das Drucksystem konnte den Auftrag nicht zurückziehen: %n Klassen werden möglicherweise trotzdem gedruckt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The export was cancelled</source>
        <translation>Der Export wurde abgebrochen</translation>
    </message>
    <message>
        <source>Nothing was written: “%1” is as it was before.</source>
        <translation>Es wurde nichts geschrieben: „%1“ ist unverändert.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the PDFs were written, each whole; the others were not.</source>
        <translation>
            <numerusform>%n PDF-Datei wurde vollständig geschrieben, die anderen nicht.</numerusform>
            <numerusform>%n PDF-Dateien wurden vollständig geschrieben, die anderen nicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Den Durchlauf abbrechen</translation>
    </message>
    <message>
        <source>Classes done</source>
        <translation>Erledigte Klassen</translation>
    </message>
    <message>
        <source>%1: class %2 of %3</source>
        <translation>%1: Klasse %2 von %3</translation>
    </message>
</context>
<context>
    <name>PupilImport</name>
    <message>
        <source>row</source>
        <extracomment>Fills %1 in &quot;Same name as %1 %2&quot;: a row of a workbook.</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Fills %1 in &quot;Same name as %1 %2&quot;: a line of a text file.</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>The file is too large to be a list of pupils: it is over 5 MB. Nothing was imported.</source>
        <translation>Die Datei ist zu groß für eine Schülerliste: Sie ist größer als 5 MB. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file is not a text file of names: it holds characters that no list of names has. Nothing was imported.</source>
        <translation>Die Datei ist keine Textdatei mit Namen: Sie enthält Zeichen, die in keiner Namensliste vorkommen. Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Die Datei konnte nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Forenames</source>
        <translation>Vornamen</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Kein Name</translation>
    </message>
    <message>
        <source>Only one name</source>
        <translation>Nur ein Name</translation>
    </message>
    <message>
        <source>Form class longer than %1 characters</source>
        <translation>Stammklasse länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>Name already in list</source>
        <translation>Name schon in der Liste</translation>
    </message>
    <message>
        <source>Same name as %1 %2</source>
        <extracomment>%1 is the word &quot;line&quot; or &quot;row&quot; (translated), %2 its number in the file.</extracomment>
        <translation>Gleicher Name wie %1 %2</translation>
    </message>
</context>
<context>
    <name>ReaderChild</name>
    <message>
        <source>the reader was stopped after 1 second</source>
        <translation>das Leseprogramm wurde nach 1 Sekunde angehalten</translation>
    </message>
    <message>
        <source>the reader was stopped after %1 seconds</source>
        <translation>das Leseprogramm wurde nach %1 Sekunden angehalten</translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation>das Leseprogramm ist abgestürzt</translation>
    </message>
    <message>
        <source>the reader ran out of memory</source>
        <translation>dem Leseprogramm ist der Arbeitsspeicher ausgegangen</translation>
    </message>
    <message>
        <source>the reader stopped without an answer</source>
        <translation>das Leseprogramm hat sich ohne Antwort beendet</translation>
    </message>
    <message>
        <source>the reader could not be started (%1)</source>
        <translation>das Leseprogramm konnte nicht gestartet werden (%1)</translation>
    </message>
    <message>
        <source>the reader gave far more than any file of this kind holds</source>
        <translation>das Leseprogramm hat weit mehr geliefert, als eine Datei dieser Art je enthält</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>an untitled document</source>
        <extracomment>Stands for %1 in &quot;Quillory has a recovery copy of %1, made %2.&quot; and &quot;Really discard the recovery copy of %1?&quot;.</extracomment>
        <translation>einem unbenannten Dokument</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A document&apos;s file name (%1) in quotation marks, as it stands in the recovery messages.</extracomment>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>When a recovery copy was made: %1 is the date, %2 the time of day.</extracomment>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>The file “%1” is no longer there. Recovering the copy and saving it puts the file back.</source>
        <translation>Die Datei „%1“ ist nicht mehr vorhanden. Wenn Sie die Kopie wiederherstellen und speichern, wird die Datei neu angelegt.</translation>
    </message>
    <message>
        <source>The file “%1” has changed on disk since this document was last saved. Saving the recovered copy to it would replace those changes; use Save As to keep both.</source>
        <translation>Die Datei „%1“ wurde auf dem Datenträger geändert, seit dieses Dokument zuletzt gespeichert wurde. Wird die wiederhergestellte Kopie darin gespeichert, gehen diese Änderungen verloren; mit „Speichern unter“ behalten Sie beides.</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen wiederherstellen</translation>
    </message>
    <message>
        <source>Quillory has a recovery copy of %1, made %2.</source>
        <extracomment>%1 is the document (&quot;an untitled document&quot; or its quoted file name), %2 when the copy was made (&quot;&lt;date&gt; at &lt;time&gt;&quot;).</extracomment>
        <translation>Quillory hat eine Sicherungskopie von %1, angelegt am %2.</translation>
    </message>
    <message>
        <source>Quillory ended before these changes were saved. Recover opens the copy with your changes, ready to save. Not Now keeps it for the next time Quillory starts.</source>
        <extracomment>&quot;Recover&quot; and &quot;Not Now&quot; name this message&apos;s buttons.</extracomment>
        <translation>Quillory wurde beendet, bevor diese Änderungen gespeichert waren. „Wiederherstellen“ öffnet die Kopie mit Ihren Änderungen, bereit zum Speichern. „Nicht jetzt“ behält sie für den nächsten Start von Quillory.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Discard…</source>
        <translation>&amp;Verwerfen…</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Nicht jetzt</translation>
    </message>
    <message>
        <source>Discard Recovery Copy</source>
        <translation>Sicherungskopie verwerfen</translation>
    </message>
    <message>
        <source>Really discard the recovery copy of %1?</source>
        <extracomment>%1 is the document (&quot;an untitled document&quot; or its quoted file name).</extracomment>
        <translation>Die Sicherungskopie von %1 wirklich verwerfen?</translation>
    </message>
    <message>
        <source>The changes it holds will be lost.</source>
        <translation>Die darin enthaltenen Änderungen gehen verloren.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>It is kept as “%1”.</source>
        <extracomment>Follows the reason a recovery copy could not be read; %1 is the file it was moved to.</extracomment>
        <translation>Sie wird als „%1“ aufbewahrt.</translation>
    </message>
    <message>
        <source>Quillory will not offer it again.</source>
        <extracomment>&quot;it&quot; is the one recovery copy that could not be read.</extracomment>
        <translation>Quillory wird sie nicht wieder anbieten.</translation>
    </message>
    <message>
        <source>Quillory will not offer them again.</source>
        <extracomment>&quot;them&quot; are the recovery copies that could not be read.</extracomment>
        <translation>Quillory wird sie nicht wieder anbieten.</translation>
    </message>
    <message>
        <source>A recovery copy could not be read.</source>
        <translation>Eine Sicherungskopie konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 recovery copies could not be read.</source>
        <extracomment>%1 is a number of recovery copies, always more than one.</extracomment>
        <translation>%1 Sicherungskopien konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Recovery copy not read</source>
        <translation>Sicherungskopie nicht gelesen</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Its record cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Die zugehörige Beschreibung kann nicht gelesen werden: %1.</translation>
    </message>
    <message>
        <source>Its record is not one that Quillory writes.</source>
        <translation>Die zugehörige Beschreibung stammt nicht von Quillory.</translation>
    </message>
    <message>
        <source>It was made by another version of Quillory.</source>
        <translation>Sie wurde von einer anderen Version von Quillory angelegt.</translation>
    </message>
    <message>
        <source>Its record names no document of its own.</source>
        <translation>Die zugehörige Beschreibung nennt kein eigenes Dokument.</translation>
    </message>
    <message>
        <source>Its document is missing.</source>
        <translation>Das zugehörige Dokument fehlt.</translation>
    </message>
    <message>
        <source>Its document is not the one its record describes.</source>
        <translation>Das zugehörige Dokument ist nicht das, das die Beschreibung angibt.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a folder</source>
        <translation>„%1“ ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>der Ordner konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made private.</source>
        <translation>Der Ordner „%1“ konnte nicht nur für Sie lesbar gemacht werden.</translation>
    </message>
</context>
<context>
    <name>RegisterDocument</name>
    <message>
        <source>pupil %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;surname&quot;.</extracomment>
        <translation>Schüler %1, %2</translation>
    </message>
    <message>
        <source>holiday %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;stopping date&quot;.</extracomment>
        <translation>Ferien %1, %2</translation>
    </message>
    <message>
        <source>event %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;name&quot;.</extracomment>
        <translation>Termin %1, %2</translation>
    </message>
    <message>
        <source>forename</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>full name</source>
        <translation>vollständiger Name</translation>
    </message>
    <message>
        <source>form class</source>
        <translation>Stammklasse</translation>
    </message>
    <message>
        <source>the pupil count</source>
        <translation>Schülerzahl</translation>
    </message>
    <message>
        <source>its pupil count is negative (%1)</source>
        <translation>die Schülerzahl ist negativ (%1)</translation>
    </message>
    <message>
        <source>its pupil count (%1) is more than the file can hold</source>
        <translation>die Schülerzahl (%1) ist größer, als die Datei fassen kann</translation>
    </message>
    <message>
        <source>the days the class is seen</source>
        <translation>Unterrichtstage der Klasse</translation>
    </message>
    <message>
        <source>stopping date</source>
        <translation>letzter Schultag</translation>
    </message>
    <message>
        <source>start back date</source>
        <translation>erster Schultag</translation>
    </message>
    <message>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>Schalter</translation>
    </message>
    <message>
        <source>date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>the class name</source>
        <translation>Klassenname</translation>
    </message>
    <message>
        <source>the session start date</source>
        <translation>Beginn des Zeitraums</translation>
    </message>
    <message>
        <source>the session stop date</source>
        <translation>Ende des Zeitraums</translation>
    </message>
    <message>
        <source>document</source>
        <translation>des Dokuments</translation>
    </message>
    <message>
        <source>“%1” is not a register document that Quillory can read: %2.</source>
        <translation>„%1“ ist keine Klassendatei, die Quillory lesen kann: %2.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: %2.</source>
        <translation>„%1“ lässt sich nicht öffnen: %2.</translation>
    </message>
</context>
<context>
    <name>RegisterSheet</name>
    <message>
        <source>Register sheet printed by Quillory</source>
        <extracomment>Printed small under every sheet.</extracomment>
        <translation>Anwesenheitsliste, gedruckt mit Quillory</translation>
    </message>
    <message>
        <source>Number of pupils = %1</source>
        <extracomment>Printed under the sheet&apos;s last row; %1 is the number of pupils in the class.</extracomment>
        <translation>Anzahl der Schüler = %1</translation>
    </message>
    <message>
        <source>Form</source>
        <extracomment>First of two words, one above the other, heading the sheet&apos;s narrow column of form classes (a pupil&apos;s registration group): &quot;Form&quot; / &quot;Class&quot;. Keep each short.</extracomment>
        <translation>Klas-</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>Second of the two words heading the column of form classes: &quot;Form&quot; / &quot;Class&quot;.</extracomment>
        <translation>se</translation>
    </message>
    <message>
        <source>= Holiday</source>
        <extracomment>The key beside a grey square on the sheet: grey columns are holidays. The keys share the space left of the month names with each other; a long text is printed smaller.</extracomment>
        <translation>= Ferien</translation>
    </message>
    <message>
        <source>= an Event</source>
        <extracomment>The key beside a dark square on the sheet: dark columns are events.</extracomment>
        <translation>= Termin</translation>
    </message>
</context>
<context>
    <name>RegisterWorkbook</name>
    <message>
        <source>Register</source>
        <translation>Anwesenheitsliste</translation>
    </message>
    <message>
        <source>Register written by Quillory</source>
        <translation>Anwesenheitsliste, erstellt mit Quillory</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>present marks of a pupil or a day</comment>
        <translation>Summe</translation>
    </message>
    <message>
        <source>Counts the present marks, “/” or “P”, in the pupil&apos;s row; the last row counts them in each day&apos;s column.</source>
        <translation>Zählt die Anwesenheitszeichen „/“ oder „P“ in der Zeile des Schülers; die letzte Zeile zählt sie in der Spalte jedes Tages.</translation>
    </message>
    <message>
        <source>No temporary folder could be made: %1</source>
        <translation>Es konnte kein temporärer Ordner angelegt werden: %1</translation>
    </message>
    <message>
        <source>The workbook could not be made: %1</source>
        <translation>Die Arbeitsmappe konnte nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>The workbook came out incomplete: the disk may be full, or a file too large</source>
        <translation>Die Arbeitsmappe ist unvollständig geblieben: Vielleicht ist der Datenträger voll oder eine Datei zu groß</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>die Arbeitsmappe konnte nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>not every byte could be written</source>
        <translation>nicht alle Bytes konnten geschrieben werden</translation>
    </message>
    <message>
        <source>its contents could not be written</source>
        <translation>der Inhalt konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2.</translation>
    </message>
</context>
<context>
    <name>SheetBuilder</name>
    <message>
        <source>The sheet “%1” has more than %L2 rows, more than any class list.</source>
        <translation>Das Tabellenblatt „%1“ hat mehr als %L2 Zeilen, mehr als jede Klassenliste.</translation>
    </message>
    <message>
        <source>The sheet “%1” has more cells than a class list has, or the workbook&apos;s other sheets have taken all the cells that are read.</source>
        <translation>Das Tabellenblatt „%1“ hat mehr Zellen als eine Klassenliste, oder die anderen Tabellenblätter der Arbeitsmappe haben schon alle Zellen verbraucht, die gelesen werden.</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>die PDF-Datei konnte nicht gezeichnet werden</translation>
    </message>
</context>
<context>
    <name>SignInSheet</name>
    <message>
        <source>Sign-in sheet: %1</source>
        <extracomment>The title of the sign-in sheet, then the day it is for, e.g. &quot;Sign-in sheet: Tuesday 3 March 2026&quot;.</extracomment>
        <translation>Unterschriftenliste: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Heading of the column of row numbers on the sign-in sheet.</extracomment>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Form class</source>
        <extracomment>Heading of the sign-in sheet&apos;s column of form classes (a pupil&apos;s registration group).</extracomment>
        <translation>Klasse</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Unterschrift</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not an absolute path</source>
        <translation>kein absoluter Pfad</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>Datei nicht vorhanden</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>keine Datei</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>nicht lesbar</translation>
    </message>
</context>
<context>
    <name>StyledEditField</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>TextDecoding</name>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 mit Byte-Order-Mark</translation>
    </message>
</context>
<context>
    <name>ToolTipSwitch</name>
    <message>
        <source>Turn Tool Tips Off</source>
        <extracomment>An Options menu item, shown while tool tips are on.</extracomment>
        <translation>Tooltips ausschalten</translation>
    </message>
    <message>
        <source>Turn Tool Tips On</source>
        <extracomment>An Options menu item, shown while tool tips are off.</extracomment>
        <translation>Tooltips einschalten</translation>
    </message>
</context>
<context>
    <name>UndoStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>The Edit menu&apos;s Undo item when there is nothing to undo.</extracomment>
        <translation>Rückgängig nicht möglich</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>The Edit menu&apos;s Redo item when there is nothing to redo.</extracomment>
        <translation>Wiederholen nicht möglich</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>An Edit menu item; %1 names the change to take back, e.g. Typing.</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>An Edit menu item; %1 names the change to make again, e.g. Typing.</extracomment>
        <translation>Wiederholen: %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Student Name Field Text</source>
        <translation>Text im Feld Schülername</translation>
    </message>
    <message>
        <source>Form Class Field Text</source>
        <translation>Text im Feld Stammklasse</translation>
    </message>
    <message>
        <source>Class Name Field Text</source>
        <translation>Text im Feld Klassenname</translation>
    </message>
    <message>
        <source>List Box Delete</source>
        <translation>Löschen in der Liste</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>Ziehen</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>Kästchen</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Schriftstil</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
</context>
<context>
    <name>UndoWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>menu item: close the window</comment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
</context>
<context>
    <name>WindowFileDrop</name>
    <message>
        <source>Drop one file at a time.</source>
        <translation>Legen Sie immer nur eine Datei ab.</translation>
    </message>
    <message>
        <source>To print several classes, use File &gt; Print Several Classes and drop their documents on its list.</source>
        <translation>Um mehrere Klassen zu drucken, wählen Sie Datei &gt; Mehrere Klassen drucken und legen Sie ihre Dokumente auf der Liste dieses Fensters ab.</translation>
    </message>
    <message>
        <source>“%1” was not imported.</source>
        <translation>„%1“ wurde nicht importiert.</translation>
    </message>
    <message>
        <source>To import the pupils of a class list, drop it on the list of pupils.</source>
        <translation>Um die Schülerinnen und Schüler einer Klassenliste zu importieren, legen Sie sie auf der Schülerliste ab.</translation>
    </message>
    <message>
        <source>Quillory cannot use “%1”.</source>
        <translation>Quillory kann „%1“ nicht verwenden.</translation>
    </message>
    <message>
        <source>Drop a register document (.qld) to open it, a calendar (.ics) to import its dates, or a class list (.csv, .txt, .xlsx, .ods) on the list of pupils.</source>
        <translation>Legen Sie eine Klassendatei (.qld) ab, um sie zu öffnen, einen Kalender (.ics), um seine Ferien und Termine zu importieren, oder eine Klassenliste (.csv, .txt, .xlsx, .ods) auf der Schülerliste.</translation>
    </message>
    <message>
        <source>File not used</source>
        <translation>Datei nicht verwendet</translation>
    </message>
</context>
<context>
    <name>WorkbookExport</name>
    <message>
        <source>Export Register as Spreadsheet</source>
        <extracomment>The save dialog&apos;s title, and the title of its failure&apos;s report.</extracomment>
        <translation>Anwesenheitsliste als Tabelle exportieren</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Anwesenheitsliste</translation>
    </message>
    <message>
        <source>the register workbook</source>
        <extracomment>Completes &quot;Do you want to replace it with %1?&quot;.</extracomment>
        <translation>die Arbeitsmappe mit der Anwesenheitsliste</translation>
    </message>
    <message>
        <source>The register could not be exported</source>
        <translation>Die Anwesenheitsliste konnte nicht exportiert werden</translation>
    </message>
</context>
<context>
    <name>WorkbookExportCommand</name>
    <message>
        <source>Write the register of &lt;document&gt; as a spreadsheet workbook (.xlsx) to &lt;file&gt;, as Export Register as Spreadsheet would, without opening a window. With several documents, or a folder as &lt;file&gt;, writes one workbook for each document into that folder, named after the document. Exits with 0 when every workbook was written, 1 when one could not be, 2 for a mistake on the command line.</source>
        <translation>Schreibt die Anwesenheitsliste von &lt;document&gt; als Arbeitsmappe einer Tabellenkalkulation (.xlsx) nach &lt;file&gt;, wie „Anwesenheitsliste als Tabelle exportieren“ es täte, ohne ein Fenster zu öffnen. Bei mehreren Dokumenten oder einem Ordner als &lt;file&gt; wird für jedes Dokument eine Arbeitsmappe, benannt nach dem Dokument, in diesen Ordner geschrieben. Endet mit 0, wenn jede Arbeitsmappe geschrieben wurde, mit 1, wenn eine nicht geschrieben werden konnte, mit 2 bei einem Fehler in der Befehlszeile.</translation>
    </message>
    <message>
        <source>--export-xlsx and --print-pdf cannot be used together.</source>
        <translation>--export-xlsx und --print-pdf lassen sich nicht zusammen verwenden.</translation>
    </message>
    <message>
        <source>--export-xlsx needs a register document to export.</source>
        <translation>--export-xlsx braucht eine zu exportierende Klassendatei.</translation>
    </message>
    <message>
        <source>--export-xlsx writes one register document into a workbook; to export several, name an existing folder for the workbooks instead of “%1”.</source>
        <translation>--export-xlsx schreibt eine Klassendatei in eine Arbeitsmappe; um mehrere zu exportieren, nennen Sie statt „%1“ einen vorhandenen Ordner für die Arbeitsmappen.</translation>
    </message>
    <message>
        <source>Two documents would both be written to “%1”; export them into different folders.</source>
        <translation>Zwei Dokumente würden beide nach „%1“ geschrieben; exportieren Sie sie in verschiedene Ordner.</translation>
    </message>
    <message>
        <source>“%1” was not exported.</source>
        <translation>„%1“ wurde nicht exportiert.</translation>
    </message>
    <message>
        <source>“%1” is the document itself; name another file for the workbook.</source>
        <translation>„%1“ ist das Dokument selbst; nennen Sie eine andere Datei für die Arbeitsmappe.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>„%1“ konnte nicht geschrieben werden: %2.</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The file is not a workbook that can be read: a part of it is damaged.</source>
        <translation>Die Datei ist keine lesbare Arbeitsmappe: Ein Teil davon ist beschädigt.</translation>
    </message>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Die Arbeitsmappe wird beim Entpacken weit größer, als eine Klassenliste je sein muss (insgesamt über %1 MB oder ein Teil über %2 MB): Sie könnte darauf angelegt sein, den Arbeitsspeicher des Computers zu füllen.</translation>
    </message>
    <message>
        <source>The file is an Excel binary workbook (.xlsb), which cannot be read here. Open it in your spreadsheet program and save it as an Excel workbook (.xlsx), then import that file.</source>
        <translation>Die Datei ist eine binäre Excel-Arbeitsmappe (.xlsb), die hier nicht gelesen werden kann. Öffnen Sie sie in Ihrer Tabellenkalkulation, speichern Sie sie als Excel-Arbeitsmappe (.xlsx) und importieren Sie dann diese Datei.</translation>
    </message>
    <message>
        <source>The file is packed like an Excel workbook, but its list of sheets is missing or damaged.</source>
        <translation>Die Datei ist wie eine Excel-Arbeitsmappe gepackt, aber ihre Liste der Tabellenblätter fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The workbook has more than %1 sheets, more than any class list.</source>
        <translation>Die Arbeitsmappe hat mehr als %1 Tabellenblätter, mehr als jede Klassenliste.</translation>
    </message>
    <message>
        <source>The workbook cannot be read: it does not say where its sheets are (a part of it is missing).</source>
        <translation>Die Arbeitsmappe kann nicht gelesen werden: Sie gibt nicht an, wo ihre Tabellenblätter liegen (ein Teil davon fehlt).</translation>
    </message>
    <message>
        <source>The sheet “%1” is too large to be read as a class list.</source>
        <translation>Das Tabellenblatt „%1“ ist zu groß, um als Klassenliste gelesen zu werden.</translation>
    </message>
    <message>
        <source>The sheet “%1” cannot be read: its part of the file is missing or damaged.</source>
        <translation>Das Tabellenblatt „%1“ kann nicht gelesen werden: Sein Teil der Datei fehlt oder ist beschädigt.</translation>
    </message>
    <message>
        <source>The sheet “%1” cannot be read: its part of the file is damaged.</source>
        <translation>Das Tabellenblatt „%1“ kann nicht gelesen werden: Sein Teil der Datei ist beschädigt.</translation>
    </message>
    <message>
        <source>The workbook cannot be read: the sheets it lists are missing from the file.</source>
        <translation>Die Arbeitsmappe kann nicht gelesen werden: Die Tabellenblätter, die sie aufführt, fehlen in der Datei.</translation>
    </message>
</context>
<context>
    <name>XmlWorkbookReader</name>
    <message>
        <source> Nothing was imported.</source>
        <translation> Es wurde nichts importiert.</translation>
    </message>
    <message>
        <source>The workbook is too large to be a class list: it is over %1 MB.</source>
        <translation>Die Arbeitsmappe ist zu groß für eine Klassenliste: Sie ist größer als %1 MB.</translation>
    </message>
    <message>
        <source>The workbook has too many parts to be a class list.</source>
        <translation>Die Arbeitsmappe hat zu viele Teile für eine Klassenliste.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password, so it cannot be read. Open it in your spreadsheet program, remove the password (or save a copy without one), then import that file.</source>
        <translation>Die Arbeitsmappe ist durch ein Kennwort geschützt und kann daher nicht gelesen werden. Öffnen Sie sie in Ihrer Tabellenkalkulation, entfernen Sie das Kennwort (oder speichern Sie eine Kopie ohne Kennwort) und importieren Sie dann diese Datei.</translation>
    </message>
    <message>
        <source>The file is an Excel 97–2003 workbook (.xls), which cannot be read here. Open it in your spreadsheet program and save it as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), then import that file.</source>
        <translation>Die Datei ist eine Arbeitsmappe von Excel 97–2003 (.xls), die hier nicht gelesen werden kann. Öffnen Sie sie in Ihrer Tabellenkalkulation, speichern Sie sie als Excel-Arbeitsmappe (.xlsx) oder als OpenDocument-Tabelle (.ods) und importieren Sie dann diese Datei.</translation>
    </message>
    <message>
        <source>The file is packed like a workbook but is neither an Excel (.xlsx) nor an OpenDocument (.ods) spreadsheet.</source>
        <translation>Die Datei ist wie eine Arbeitsmappe gepackt, ist aber weder eine Excel-Tabelle (.xlsx) noch eine OpenDocument-Tabelle (.ods).</translation>
    </message>
    <message>
        <source>The workbook is too large to be read.</source>
        <translation>Die Arbeitsmappe ist zu groß, um gelesen zu werden.</translation>
    </message>
</context>
<context>
    <name>ZipDirectory</name>
    <message>
        <source>The file is not a workbook that can be read: its table of contents is damaged.</source>
        <translation>Die Datei ist keine lesbare Arbeitsmappe: Ihr Inhaltsverzeichnis ist beschädigt.</translation>
    </message>
</context>
<context>
    <name>aClass</name>
    <message>
        <source>Event %1</source>
        <translation>Termin %1</translation>
    </message>
    <message>
        <source>Holiday %1</source>
        <translation>Ferien %1</translation>
    </message>
</context>
<context>
    <name>aboutWindow</name>
    <message>
        <source>About Quillory</source>
        <translation>Über Quillory</translation>
    </message>
    <message>
        <source>Register sheets for school teachers.</source>
        <translation>Anwesenheitslisten für Lehrkräfte.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 for Linux</source>
        <translation>Version %1 für Linux</translation>
    </message>
    <message>
        <source>Quillory logo</source>
        <translation>Quillory-Logo</translation>
    </message>
    <message>
        <source>Quillory&apos;s translators</source>
        <extracomment>Names the people who translated Quillory into each language.</extracomment>
        <translation>Quillory-Übersetzungsteam</translation>
    </message>
    <message>
        <source>Translations:</source>
        <extracomment>Heads the list of languages and who translated Quillory into them.</extracomment>
        <translation>Übersetzungen:</translation>
    </message>
</context>
<context>
    <name>calendarPU</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Year back</source>
        <translation>Ein Jahr zurück</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Year forward</source>
        <translation>Ein Jahr vor</translation>
    </message>
    <message>
        <source>Month back</source>
        <translation>Ein Monat zurück</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Month forward</source>
        <translation>Ein Monat vor</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Tage des Monats</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>exportWindow</name>
    <message>
        <source>Export Names</source>
        <translation>Namen exportieren</translation>
    </message>
    <message>
        <source>Include Forename(s)</source>
        <translation>Mit Vorname(n)</translation>
    </message>
    <message>
        <source>When checked, the forenames of the list of names will be included in the exported file</source>
        <translation>Wenn angekreuzt, enthält die exportierte Datei die Vornamen</translation>
    </message>
    <message>
        <source>Include Surname</source>
        <translation>Mit Nachname</translation>
    </message>
    <message>
        <source>When checked, the surname of the list of names will be included in the exported file</source>
        <translation>Wenn angekreuzt, enthält die exportierte Datei die Nachnamen</translation>
    </message>
    <message>
        <source>Include Full Name</source>
        <translation>Mit vollständigem Namen</translation>
    </message>
    <message>
        <source>When checked, the full name of the list of names will be included in the exported file</source>
        <translation>Wenn angekreuzt, enthält die exportierte Datei die vollständigen Namen</translation>
    </message>
    <message>
        <source>Include Form Class</source>
        <translation>Mit Stammklasse</translation>
    </message>
    <message>
        <source>When checked, the form class will
be included in the exported file</source>
        <translation>Wenn angekreuzt, enthält die
exportierte Datei die Stammklasse</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A button: write the chosen items to a file.</extracomment>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Click here to export the selected items</source>
        <translation>Klicken Sie hier, um die gewählten Angaben zu exportieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click here to close the window
without exporting</source>
        <translation>Klicken Sie hier, um das Fenster
ohne Export zu schließen</translation>
    </message>
    <message>
        <source>No items have been selected to export</source>
        <translation>Es ist nichts zum Exportieren ausgewählt</translation>
    </message>
</context>
<context>
    <name>inputBox</name>
    <message>
        <source>New Holiday Name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>prefsWindow</name>
    <message>
        <source>The program allows a single digit within the form/registration class to be increased or decreased. This is particularly useful where a class contains a year group. e.g 2.X where the initial character is a digit that denotes that the class is a second year class. If you have the same class the following year when it is known as 3.X then a simple menu choice enables you to update the whole class to this new value.</source>
        <translation>Das Programm kann eine einzelne Ziffer der Stammklasse erhöhen oder senken. Das ist besonders nützlich, wenn die Stammklasse die Klassenstufe enthält, z. B. 2a, deren erstes Zeichen eine Ziffer ist, die angibt, dass es eine Klasse der zweiten Klassenstufe ist. Haben Sie dieselbe Klasse im folgenden Schuljahr, wenn sie 3a heißt, bringt ein einfacher Menübefehl die ganze Klasse auf den neuen Stand.</translation>
    </message>
    <message>
        <source>The popup menus below allow you to choose which character will be updated and its minimum and maximum allowed value.</source>
        <translation>In den Auswahllisten unten wählen Sie, welches Zeichen geändert wird und welchen kleinsten und größten Wert es annehmen darf.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Form/Reg Class</source>
        <extracomment>A tab about the form class (a pupil&apos;s registration group).</extracomment>
        <translation>Stammklasse</translation>
    </message>
    <message>
        <source>Tool Tips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select this to leave a blank area, for teacher
use, at the right hand side of the printed page.</source>
        <translation>Kreuzen Sie dies an, um rechts auf der gedruckten
Seite einen freien Bereich für eigene Notizen zu lassen.</translation>
    </message>
    <message>
        <source>Select this to leave a blank area, for teacher
use, at the bottom of the printed page.</source>
        <translation>Kreuzen Sie dies an, um unten auf der gedruckten
Seite einen freien Bereich für eigene Notizen zu lassen.</translation>
    </message>
    <message>
        <source>Selecting the checkbox below will leave an area at the right hand side of the printed sheet free of date columns thus giving you space to use as you see fit.</source>
        <translation>Wenn Sie das Kästchen unten ankreuzen, bleibt rechts auf der gedruckten Liste ein Bereich ohne Datumsspalten frei, den Sie nach Belieben nutzen können.</translation>
    </message>
    <message>
        <source>Working area at right of printed page</source>
        <translation>Freier Bereich rechts auf der Seite</translation>
    </message>
    <message>
        <source>Selecting the checkbox below will leave an area at the bottom of the printed sheet free of rows thus giving you space to use as you see fit.</source>
        <translation>Wenn Sie das Kästchen unten ankreuzen, bleibt unten auf der gedruckten Liste ein Bereich ohne Zeilen frei, den Sie nach Belieben nutzen können.</translation>
    </message>
    <message>
        <source>Working area at bottom of printed page</source>
        <translation>Freier Bereich unten auf der Seite</translation>
    </message>
    <message>
        <source>Set the page orientation</source>
        <translation>Seitenausrichtung festlegen</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Beschriftung:</translation>
    </message>
    <message>
        <source>Page orientation</source>
        <translation>Seitenausrichtung</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Zeichen</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Which character of the form class the Options menu increases: the first, the second...</extracomment>
        <translation>Erstes</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Zweites</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Drittes</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Viertes</translation>
    </message>
    <message>
        <source>Fifth</source>
        <translation>Fünftes</translation>
    </message>
    <message>
        <source>Sixth</source>
        <translation>Sechstes</translation>
    </message>
    <message>
        <source>Min. Value</source>
        <translation>Min. Wert</translation>
    </message>
    <message>
        <source>Max. Value</source>
        <translation>Max. Wert</translation>
    </message>
    <message>
        <source>Show Tool Tips at Startup</source>
        <translation>Tooltips beim Start anzeigen</translation>
    </message>
    <message>
        <source>Orientation is set to Portrait</source>
        <translation>Ausrichtung: Hochformat</translation>
    </message>
    <message>
        <source>Orientation is set to Landscape</source>
        <translation>Ausrichtung: Querformat</translation>
    </message>
    <message>
        <source>The preferences could not be saved</source>
        <translation>Die Einstellungen konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The changes hold until Quillory quits.</source>
        <translation>Die Änderungen gelten, bis Quillory beendet wird.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language choice that follows the desktop&apos;s language.</extracomment>
        <translation>System</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Sprache:</translation>
    </message>
    <message>
        <source>Quillory speaks the chosen language from the next time it starts. System follows the language of the desktop.</source>
        <translation>Quillory verwendet die gewählte Sprache ab dem nächsten Start. „System“ folgt der Sprache der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Wiederherstellung</translation>
    </message>
    <message>
        <source>Keep a recovery copy of unsaved changes</source>
        <translation>Sicherungskopie ungespeicherter Änderungen anlegen</translation>
    </message>
    <message>
        <source>While a document has changes that are not saved, Quillory keeps a copy of it in your own folder a few seconds after you stop typing. If Quillory or the computer stops before you save, the next start offers the changes back. Saving the document, or leaving Quillory without saving, removes the copy.</source>
        <translation>Solange ein Dokument ungespeicherte Änderungen hat, legt Quillory wenige Sekunden nach Ihrer letzten Eingabe eine Kopie davon in Ihrem eigenen Ordner an. Halten Quillory oder der Computer an, bevor Sie speichern, bietet der nächste Start die Änderungen wieder an. Wenn Sie das Dokument speichern oder Quillory ohne Speichern beenden, wird die Kopie entfernt.</translation>
    </message>
    <message>
        <source>&amp;Two surnames: the last two words of a full name</source>
        <extracomment>A preference for names with two surnames, as in Spanish.</extracomment>
        <translation>&amp;Zwei Nachnamen: die letzten beiden Wörter eines vollständigen Namens</translation>
    </message>
    <message>
        <source>“María José García López” then has the forenames “María José” and the surname “García López”, and the list is sorted by “García”. Join the words of a surname of several words with hyphens: “Juan de-la-Fuente García”.</source>
        <translation>„María José García López“ hat dann die Vornamen „María José“ und den Nachnamen „García López“, und die Liste wird nach „García“ geordnet. Verbinden Sie die Wörter eines Nachnamens aus mehreren Wörtern mit Bindestrichen: „Juan de-la-Fuente García“.</translation>
    </message>
    <message>
        <source>Blank rows at the end of the list</source>
        <translation>Leere Zeilen am Ende der Liste</translation>
    </message>
    <message>
        <source>Rows ruled under the pupils, for pupils who join
the class later. They are not counted as pupils.</source>
        <translation>Linierte Zeilen unter den Schülern, für Schüler, die später
in die Klasse kommen. Sie zählen nicht als Schüler.</translation>
    </message>
    <message>
        <source>Number the rows</source>
        <translation>Zeilen nummerieren</translation>
    </message>
    <message>
        <source>Prints a number at the head of every row,
counting on from one page of names to the next.</source>
        <translation>Druckt eine Nummer am Anfang jeder Zeile,
über alle Seiten mit Namen fortlaufend.</translation>
    </message>
</context>
</TS>
