<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>App</name>
    <message>
        <source>Some dates replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some default dates in your preferences could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your preferences could not be read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory has started with its default preferences.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory is still running and your document is still open; save it to keep your changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <comment>title of the file dialog that imports pupils</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarPreviewModel</name>
    <message>
        <source>Holiday</source>
        <extracomment>The kind of a calendar entry: a holiday (days off school) or an event (one day).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassDocument</name>
    <message>
        <source>Untitled</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassListFile</name>
    <message>
        <source>The file is too large to be a list of pupils: it is over %1 MB. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook has no sheets. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a text file of names nor a workbook: it holds characters that no list of names has. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassListImport</name>
    <message>
        <source>Not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No pupils were imported from “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassListPreview</name>
    <message>
        <source>Import pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils from “%1”. Choose what each column holds; rows marked “Not imported” are left out. Nothing changes until you press OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import each column as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character s&amp;et:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headings in &amp;row:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None: one name a line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headings in row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import column %1 (%2) as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 pupil will be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pupils will be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 row will not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows will not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClassListPreviewModel</name>
    <message>
        <source>A date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A true or false value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forename(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 where a name should be</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No column is chosen for the names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Register sheets for school teachers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A register document (.qld) to open, or to print with --print-pdf.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateImport</name>
    <message>
        <source>Dates not imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some dates replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates read one way of several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the dates imported from “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>month/day/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatesExport</name>
    <message>
        <source>Export dates as iCalendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Term dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the exported dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates could not be exported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DatesWindow</name>
    <message>
        <source>Type in the new name for this holiday and then click on the &apos;OK&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in the new name for this event and then click on the &apos;OK&apos; button.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Start Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Stop Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Back date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of holiday %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stopping date of holiday %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start back date of holiday %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday %1 enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date of event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event %1 enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as default session dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as default holiday names and dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button that closes the dates window.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of this holiday. Double click on the name to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date that we stop for this holiday. Click on this edit field to display the calendar and set the date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date that we start back after this holiday. Click on this edit field to display the calendar and set the date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to enable or disable this holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name of this event. Double click on the name to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date of this event. Click on this edit field to display the calendar and set the date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to enable or disable this event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date on which you want the register sheet to commence. Click on this edit field to display the calendar and set the date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The date on which you want the register sheet to finish. Click on this edit field to display the calendar and set the date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to set the contents of this tab back to the values that existed when the window was opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to sort the above dates
into chronological order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to enable all of the above dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to disable all of the above dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to close the window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to make the above names and dates the default holiday names and dates for all new register sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as default event names and dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to make the above names and dates the default event names and dates for all new register sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to make the above dates the
default dates for all new register sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default dates could not be saved in the preferences file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Throw away changes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Throw away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the holidays?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All changes made to the holidays since the window was opened will be lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the events?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All changes made to the events since the window was opened will be lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the session dates?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All changes made to the dates since the window was opened will be lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to make the above dates the default dates for all new register sheets</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogService</name>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to replace it with %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Do you want to save changes to this document before creating a new one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before opening another one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before quitting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the changes to the current document before opening another one?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Really throw away all the changes you have made?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action will revert to the last saved version of the current file and result in all changes made since it was last saved being lost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be saved as “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes are still open in Quillory. Try saving to another folder with Save As.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The document could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some dates replaced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates read one way of several</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the dates of “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file dialog</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the recovery copy</source>
        <extracomment>Stands for the file name in &quot;“%1” is not a register document that Quillory can read: %2.&quot;</extracomment>
        <translation>die Sicherungskopie</translation>
    </message>
    <message>
        <source>Not recovered</source>
        <translation>Nicht wiederhergestellt</translation>
    </message>
    <message>
        <source>The recovery copy could not be opened.</source>
        <translation>Die Sicherungskopie konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ExceptionReporter</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected error in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportNames</name>
    <message>
        <source>Export Names</source>
        <extracomment>The save dialog&apos;s title, then the file name it suggests.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the exported names</source>
        <extracomment>Completes &quot;Do you want to replace it with %1?&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The names could not be exported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>it ends early, in %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>there are unexpected bytes after the end of the %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDates</name>
    <message>
        <source>%1, the way this computer writes dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The dates in this file could be read in more than one way. They were read as %1, so %2 is %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; read as %1, it would be %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 date(s) in this file could not be read in any form and were set to today, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check the session, holiday and event dates with Options &gt; Set Dates.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillory Document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register documents and calendars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>application/text</source>
        <extracomment>The type of the exported names file, as the save dialog names it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Help Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages of Quillory cannot be found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory looked for “%1” in these folders:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installing Quillory again puts the help back in place.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Web Browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help could not be shown in a web browser</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory asked the desktop to open the help, but no web browser took it. You can open this page in a browser yourself:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ICalendarPreview</name>
    <message>
        <source>Import dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These entries of “%1” fall within the session, %2 to %3. The ticked ones replace the holidays and events of the class; whole-day entries are proposed as holidays, entries at a time of day as events.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only ten holidays and ten events fit in a class: the later ones are left unticked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten holidays are already ticked, as many as a class holds: untick one first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ten events are already ticked, as many as a class holds: untick one first.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ICalendarReader</name>
    <message>
        <source>an entry lasts longer than ten years</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a repeat rule cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry repeats too often to be a school&apos;s calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry has no start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an entry has a start date that cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not an iCalendar file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is damaged: it ends before its calendar does.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is damaged: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” has no entry between %2 and %3, the session of this class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, too large for a calendar of term dates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>InputWindow</name>
    <message>
        <source>No Student Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The student name edit field is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must first have a name in the student name edit field before you can enter it into the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each pupil must have at least one forename and a surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already in list</source>
        <extracomment>%1 is a pupil&apos;s full name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names must be unique</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; already exists in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a prefix, or suffix, to make the name unique and then enter it again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A row of the pupil list&apos;s context menu: import pupils from a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A row of the pupil list&apos;s context menu: export the names to a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Pupil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <extracomment>A row of the pupil list&apos;s context menu: sort the list by name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forenames</source>
        <extracomment>The pupil list&apos;s column of form classes (a pupil&apos;s registration group).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <comment>form class column</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of students in the list = </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class name</source>
        <extracomment>The name of the taught class, e.g. &quot;Physics 5&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days that you see this class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form class</source>
        <extracomment>A pupil&apos;s form class (registration group), e.g. &quot;2.X&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All students have the same form class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of students in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list of students.

Double click on a name to edit it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type the class name here.
e.g. Physics 5, Maths 3 etc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to select %1 as
a day that you see this class.</source>
        <extracomment>%1 is a weekday, e.g. Monday.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in the student&apos;s full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in the student&apos;s form class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the total number
of students in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click this to delete, or undelete,
all the names in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, a grid will
be displayed in the list box.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type in the form class.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace text?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is text in the student name edit field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The text in the student name edit field will be replaced by the name you have just double clicked on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action cannot be undone. Do you wish to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>The button under the pupil list that deletes every name in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Clear</source>
        <extracomment>The Clear List button&apos;s caption while the deleted names can be put back.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Friday</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KindDelegate</name>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Try “quillory --help”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillory: cannot open the class window: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>quillory: the running Quillory did not open “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export dates as iCalendar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Set Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Increase Form Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Decrease Form Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillory</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrcusCollector</name>
    <message>
        <source>The workbook holds more than %L1 cells, more than any class list. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook has more than %1 sheets, more than any class list. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrcusSheetCollector</name>
    <message>
        <source>The sheet “%1” has more than %L2 rows, more than any class list. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrcusWorkbookReader</name>
    <message>
        <source>The workbook is too large to be a class list: it is over %1 MB. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook has too many parts to be a class list. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a workbook that can be read: a part of it is damaged. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is packed like a workbook but is neither an Excel (.xlsx) nor an OpenDocument (.ods) spreadsheet. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook is too large to be read. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The workbook could not be read: it is damaged, or not a spreadsheet. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PdfPrintCommand</name>
    <message>
        <source>Print the register sheets of &lt;document&gt; to the PDF &lt;file&gt;, as Print would, without opening a window. With several documents, or a folder as &lt;file&gt;, writes one PDF for each document into that folder, named after the document. Exits with 0 when every PDF was written, 1 when a document cannot be printed (no PDF is written for it), 2 for a mistake on the command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --print-pdf: the paper, A4, Letter, Legal, A3 or A5. The default is the default page setup of the preferences, if one was stored, else the paper of the locale (Letter in the US, A4 elsewhere).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --print-pdf: turn the paper to landscape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --print-pdf: portrait, even if the default page setup is landscape.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --print-pdf: print only these pages, such as 2 or 2-3. Pages count date pages, as in the print dialog; every name page of a date page comes with it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>from-to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --print-pdf: how many copies of the pages to print, 1 to 999.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --print-pdf: leave a working area at the right of the grid, whatever the preferences say.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --print-pdf: leave a working area at the bottom of the grid, whatever the preferences say.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--paper, --landscape, --portrait, --pages, --copies and the working-area options go with --print-pdf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--print-pdf needs one register document to print, or several: name them after the options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown paper “%1”: use A4, Letter, Legal, A3 or A5.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose either --landscape or --portrait.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--pages takes a page or a range such as 2-3, counted from 1, not “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to %1, not “%2”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no names in the list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There must be at least one name in the list box before you can print a register sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No days chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not set a day when you see this class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must have chosen at least one day when you see the class before you can print a register sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--print-pdf prints one register document into a PDF file; to print several, name an existing folder for the PDFs instead of “%1”.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two documents would both be printed to “%1”; print them into different folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” was not printed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: %1 The defaults are used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: the default page setup of the preferences cannot be read; the locale&apos;s paper is used instead.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>warning: “%1”: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is the document itself; name another file for the PDF.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper is too small for a register sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session of “%1” ends before it starts: there is nothing to print.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register sheet has %1 page(s); the pages asked for hold none of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefsFile</name>
    <message>
        <source>default holiday %1&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>default event %1&apos;s %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopping date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start back date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the default session start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the default session stop date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page setup length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its page setup length is negative (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the page setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the right working area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the bottom working area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the default page setup switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the tool tip switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>preferences</source>
        <extracomment>Fills &quot;after the end of the %1&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences file “%1” is damaged and was not used: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrefsStore</name>
    <message>
        <source>The preferences file “%1” cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 date(s) in “%2” were set to today&apos;s date instead. New documents get these dates: check them in Options &gt; Set Dates and use Set as default on each tab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences folder “%1” cannot be made.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>PDF document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the register sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the printer “%1”</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The register sheets were not printed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The print system did not accept the job for %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no register sheet to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no register sheet to print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The paper of the page setup is too small for a register sheet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session ends before it starts. Set the session dates with Set Dates first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <comment>title of a message</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PupilImport</name>
    <message>
        <source>row</source>
        <extracomment>Fills %1 in &quot;Same name as %1 %2&quot;: a row of a workbook.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Fills %1 in &quot;Same name as %1 %2&quot;: a line of a text file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too large to be a list of pupils: it is over 5 MB. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a text file of names: it holds characters that no list of names has. Nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forenames</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only one name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form class longer than %1 characters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name already in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Same name as %1 %2</source>
        <extracomment>%1 is the word &quot;line&quot; or &quot;row&quot; (translated), %2 its number in the file.</extracomment>
        <translation type="unfinished"></translation>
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
</context>
<context>
    <name>RegisterDocument</name>
    <message>
        <source>pupil %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;surname&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holiday %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;stopping date&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>event %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;name&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>forename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>form class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the pupil count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its pupil count is negative (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its pupil count (%1) is more than the file can hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the days the class is seen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopping date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start back date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the class name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the session stop date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” is not a register document that Quillory can read: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” cannot be opened: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegisterSheet</name>
    <message>
        <source>Register sheet printed by Quillory</source>
        <extracomment>Printed small under every sheet.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of pupils = %1</source>
        <extracomment>Printed under the sheet&apos;s last row; %1 is the number of pupils in the class.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form</source>
        <extracomment>First of two words, one above the other, heading the sheet&apos;s narrow column of form classes (a pupil&apos;s registration group): &quot;Form&quot; / &quot;Class&quot;. Keep each short.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>Second of the two words heading the column of form classes: &quot;Form&quot; / &quot;Class&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= Holiday</source>
        <extracomment>The key beside a grey square on the sheet: grey columns are holidays.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>= an Event</source>
        <extracomment>The key beside a dark square on the sheet: dark columns are events.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>not every byte could be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its contents could not be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>the PDF could not be drawn</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not an absolute path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no such file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not readable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StyledEditField</name>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TextDecoding</name>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ToolTipSwitch</name>
    <message>
        <source>Turn Tool Tips Off</source>
        <extracomment>An Options menu item, shown while tool tips are on.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn Tool Tips On</source>
        <extracomment>An Options menu item, shown while tool tips are off.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>The Edit menu&apos;s Undo item when there is nothing to undo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>The Edit menu&apos;s Redo item when there is nothing to redo.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>An Edit menu item; %1 names the change to take back, e.g. Typing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>An Edit menu item; %1 names the change to make again, e.g. Typing.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Student Name Field Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form Class Field Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Class Name Field Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List Box Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Typing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UndoWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>menu item: close the window</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZipDirectory</name>
    <message>
        <source>The file is not a workbook that can be read: its table of contents is damaged.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a workbook that can be read: it is packed in a way meant for far larger files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aClass</name>
    <message>
        <source>Event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>aboutWindow</name>
    <message>
        <source>About Quillory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Register sheets for school teachers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1 for Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory&apos;s translators</source>
        <extracomment>Names the people who translated Quillory into each language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Translations:</source>
        <extracomment>Heads the list of languages and who translated Quillory into them.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>calendarPU</name>
    <message>
        <source>Calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Year forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month forward</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exportWindow</name>
    <message>
        <source>Export Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Forename(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, the forenames of the list of names will be included in the exported file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Surname</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, the surname of the list of names will be included in the exported file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Full Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, the full name of the list of names will be included in the exported file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Form Class</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When checked, the form class will
be included in the exported file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A button: write the chosen items to a file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to export the selected items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to close the window
without exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items have been selected to export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>inputBox</name>
    <message>
        <source>New Holiday Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>prefsWindow</name>
    <message>
        <source>The program allows a single digit within the form/registration class to be increased or decreased. This is particularly useful where a class contains a year group. e.g 2.X where the initial character is a digit that denotes that the class is a second year class. If you have the same class the following year when it is known as 3.X then a simple menu choice enables you to update the whole class to this new value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The popup menus below allow you to choose which character will be updated and its minimum and maximum allowed value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Form/Reg Class</source>
        <extracomment>A tab about the form class (a pupil&apos;s registration group).</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool Tips</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this to leave a blank area, for teacher
use, at the right hand side of the printed page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select this to leave a blank area, for teacher
use, at the bottom of the printed page.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting the checkbox below will leave an area at the right hand side of the printed sheet free of date columns thus giving you space to use as you see fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area at right of printed page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting the checkbox below will leave an area at the bottom of the printed sheet free of rows thus giving you space to use as you see fit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area at bottom of printed page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the page orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Which character of the form class the Options menu increases: the first, the second...</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fifth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min. Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tool Tips at Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation is set to Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientation is set to Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The preferences could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The changes hold until Quillory quits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language choice that follows the desktop&apos;s language.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillory speaks the chosen language from the next time it starts. System follows the language of the desktop.</source>
        <translation type="unfinished"></translation>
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
        <translation>Solange ein Dokument ungespeicherte Änderungen hat, legt Quillory einige Sekunden nach Ihrer letzten Eingabe eine Kopie davon in Ihrem eigenen Ordner an. Endet Quillory oder fällt der Computer aus, bevor Sie speichern, bietet der nächste Start die Änderungen wieder an. Speichern Sie das Dokument oder beenden Sie Quillory ohne zu speichern, wird die Kopie entfernt.</translation>
    </message>
</context>
</TS>
