<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>App</name>
    <message>
        <source>Some dates replaced</source>
        <translation>Algunas fechas sustituidas</translation>
    </message>
    <message>
        <source>Some default dates in your preferences could not be read.</source>
        <translation>No se han podido leer algunas fechas predeterminadas de tus preferencias.</translation>
    </message>
    <message>
        <source>Preferences not read</source>
        <translation>Preferencias no leídas</translation>
    </message>
    <message>
        <source>Your preferences could not be read.</source>
        <translation>No se han podido leer tus preferencias.</translation>
    </message>
    <message>
        <source>Quillory has started with its default preferences.</source>
        <translation>Quillory se ha iniciado con sus preferencias predeterminadas.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Error inesperado</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Algo ha fallado: %1</translation>
    </message>
    <message>
        <source>Quillory is still running and your document is still open; save it to keep your changes.</source>
        <translation>Quillory sigue abierto y tu documento también; guárdalo para conservar los cambios.</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Lista de clase</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>title of the file dialog that imports pupils</comment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>No Recent Documents</source>
        <translation>No hay documentos recientes</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Borrar menú</translation>
    </message>
    <message>
        <source>Recovery copies</source>
        <translation>Copias de recuperación</translation>
    </message>
    <message>
        <source>Quillory cannot keep a recovery copy of your changes</source>
        <translation>Quillory no puede guardar una copia de recuperación de tus cambios</translation>
    </message>
    <message>
        <source>The copies are kept in the folder “%1”. %2</source>
        <translation>Las copias se guardan en la carpeta «%1». %2</translation>
    </message>
    <message>
        <source>Your document is not affected, and File &gt; Save saves it as before. Until copies can be written again, changes that are not saved are lost if Quillory ends unexpectedly.</source>
        <translation>Tu documento no se ve afectado, y Archivo &gt; Guardar lo guarda como siempre. Hasta que se puedan volver a escribir copias, los cambios sin guardar se pierden si Quillory se cierra inesperadamente.</translation>
    </message>
    <message>
        <source>You will be told again if copies work again and then fail once more.</source>
        <translation>Se te volverá a avisar si las copias vuelven a funcionar y luego fallan otra vez.</translation>
    </message>
</context>
<context>
    <name>CalendarPreviewModel</name>
    <message>
        <source>Holiday</source>
        <extracomment>The kind of a calendar entry: a holiday (days off school) or an event (one day).</extracomment>
        <translation>Vacaciones</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Se importa</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>No se importa</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>ChildProcessCalendarReader</name>
    <message>
        <source>“%1” could not be read: %2.</source>
        <translation>No se ha podido leer «%1»: %2.</translation>
    </message>
    <message>
        <source>the reader&apos;s answer was broken</source>
        <translation>la respuesta del proceso de lectura no era válida</translation>
    </message>
</context>
<context>
    <name>ChildProcessWorkbookReader</name>
    <message>
        <source>The workbook could not be read: %1. Nothing was imported.</source>
        <translation>No se ha podido leer el libro: %1. No se ha importado nada.</translation>
    </message>
    <message>
        <source>the reader&apos;s answer was broken</source>
        <translation>la respuesta del proceso de lectura no era válida</translation>
    </message>
</context>
<context>
    <name>ClassDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sin título</translation>
    </message>
</context>
<context>
    <name>ClassListFile</name>
    <message>
        <source>The file is too large to be a list of pupils: it is over %1 MB. Nothing was imported.</source>
        <translation>El archivo es demasiado grande para ser una lista de alumnos: ocupa más de %1 MB. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>No se ha podido leer el archivo: %1</translation>
    </message>
    <message>
        <source>The workbook has no sheets. Nothing was imported.</source>
        <translation>El libro no tiene hojas. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file is not a text file of names nor a workbook: it holds characters that no list of names has. Nothing was imported.</source>
        <translation>El archivo no es ni un archivo de texto con nombres ni un libro de hoja de cálculo: contiene caracteres que ninguna lista de nombres tiene. No se ha importado nada.</translation>
    </message>
</context>
<context>
    <name>ClassListImport</name>
    <message>
        <source>Not imported</source>
        <translation>No se importa</translation>
    </message>
    <message>
        <source>No pupils were imported from “%1”.</source>
        <translation>No se ha importado ningún alumno de «%1».</translation>
    </message>
</context>
<context>
    <name>ClassListPreview</name>
    <message>
        <source>Import pupils</source>
        <translation>Importar alumnos</translation>
    </message>
    <message>
        <source>Pupils from “%1”. Choose what each column holds; rows marked “Not imported” are left out. Nothing changes until you press OK.</source>
        <translation>Alumnos de «%1». Elige qué contiene cada columna; las filas marcadas con «No se importa» se omiten. No cambia nada hasta que pulses «Aceptar».</translation>
    </message>
    <message>
        <source>Import each column as:</source>
        <translation>Importar cada columna como:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <translation>&amp;Hoja:</translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation>Se&amp;parador:</translation>
    </message>
    <message>
        <source>Character s&amp;et:</source>
        <translation>&amp;Juego de caracteres:</translation>
    </message>
    <message>
        <source>Headings in &amp;row:</source>
        <translation>Encabezados en la &amp;fila:</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Hoja</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Separador</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Coma</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Punto y coma</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulador</translation>
    </message>
    <message>
        <source>None: one name a line</source>
        <translation>Ninguno: un nombre por línea</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Juego de caracteres</translation>
    </message>
    <message>
        <source>Headings in row</source>
        <translation>Encabezados en la fila</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Filas que se importan</translation>
    </message>
    <message>
        <source>Import column %1 (%2) as</source>
        <translation>Importar la columna %1 (%2) como</translation>
    </message>
    <message>
        <source>1 pupil will be added.</source>
        <translation>Se añadirá 1 alumno.</translation>
    </message>
    <message>
        <source>%1 pupils will be added.</source>
        <translation>Se añadirán %1 alumnos.</translation>
    </message>
    <message>
        <source>1 row will not be imported.</source>
        <translation>1 fila no se importará.</translation>
    </message>
    <message>
        <source>%1 rows will not be imported.</source>
        <translation>%1 filas no se importarán.</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <extracomment>A sheet the workbook keeps out of sight, in the list of sheets.</extracomment>
        <translation>%1 (oculta)</translation>
    </message>
    <message>
        <source>Choose another sheet.</source>
        <translation>Elige otra hoja.</translation>
    </message>
</context>
<context>
    <name>ClassListPreviewModel</name>
    <message>
        <source>A date</source>
        <translation>Una fecha</translation>
    </message>
    <message>
        <source>A number</source>
        <translation>Un número</translation>
    </message>
    <message>
        <source>A true or false value</source>
        <translation>Un valor verdadero o falso</translation>
    </message>
    <message>
        <source>Forename(s)</source>
        <translation>Nombre(s)</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Form class</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>%1 where a name should be</source>
        <translation>%1 donde debería haber un nombre</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Fila vacía</translation>
    </message>
    <message>
        <source>No column is chosen for the names</source>
        <translation>No se ha elegido ninguna columna para los nombres</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>No se importa: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Añade a %1</translation>
    </message>
    <message>
        <source>Adds %1, %2</source>
        <translation>Añade a %1, %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>The sheet “%1” is empty.</source>
        <translation>La hoja «%1» está vacía.</translation>
    </message>
    <message>
        <source>The file “%1” is empty.</source>
        <translation>El archivo «%1» está vacío.</translation>
    </message>
</context>
<context>
    <name>ClassesPrintRun</name>
    <message>
        <source>Register sheets</source>
        <translation>Hojas de asistencia</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Register sheets for school teachers.</source>
        <translation>Hojas de asistencia para el profesorado.</translation>
    </message>
    <message>
        <source>A register document (.qld) to open, to print with --print-pdf, to export with --export-xlsx, or to make with --new-from.</source>
        <translation>Un documento de asistencia (.qld) que abrir, que imprimir con --print-pdf, que exportar con --export-xlsx o que crear con --new-from.</translation>
    </message>
</context>
<context>
    <name>DateImport</name>
    <message>
        <source>Dates not imported</source>
        <translation>Fechas no importadas</translation>
    </message>
    <message>
        <source>The dates could not be imported.</source>
        <translation>No se han podido importar las fechas.</translation>
    </message>
    <message>
        <source>Import dates</source>
        <translation>Importar fechas</translation>
    </message>
    <message>
        <source>Some dates replaced</source>
        <translation>Algunas fechas sustituidas</translation>
    </message>
    <message>
        <source>Dates read one way of several</source>
        <translation>Fechas leídas de una de varias formas</translation>
    </message>
    <message>
        <source>Check the dates imported from “%1”.</source>
        <translation>Revisa las fechas importadas de «%1».</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>month/day/year</source>
        <translation>mes/día/año</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>año/mes/día</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>día/mes/año</translation>
    </message>
</context>
<context>
    <name>DatesExport</name>
    <message>
        <source>Export dates as iCalendar</source>
        <translation>Exportar fechas como iCalendar</translation>
    </message>
    <message>
        <source>Term dates</source>
        <translation>Calendario escolar</translation>
    </message>
    <message>
        <source>the exported dates</source>
        <translation>las fechas exportadas</translation>
    </message>
    <message>
        <source>The dates could not be exported</source>
        <translation>No se han podido exportar las fechas</translation>
    </message>
</context>
<context>
    <name>DatesWindow</name>
    <message>
        <source>Type in the new name for this holiday and then click on the &apos;OK&apos; button.</source>
        <translation>Escribe el nuevo nombre de estas vacaciones y haz clic en el botón «Aceptar».</translation>
    </message>
    <message>
        <source>Type in the new name for this event and then click on the &apos;OK&apos; button.</source>
        <translation>Escribe el nuevo nombre de esta actividad y haz clic en el botón «Aceptar».</translation>
    </message>
    <message>
        <source>Set Dates</source>
        <translation>Establecer fechas</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Session dates</source>
        <translation>Fechas del periodo</translation>
    </message>
    <message>
        <source>Holiday dates</source>
        <translation>Vacaciones</translation>
    </message>
    <message>
        <source>Event dates</source>
        <translation>Actividades</translation>
    </message>
    <message>
        <source>Session Start Date</source>
        <translation>Inicio del periodo</translation>
    </message>
    <message>
        <source>Session Stop Date</source>
        <translation>Fin del periodo</translation>
    </message>
    <message>
        <source>Stopping Date</source>
        <translation>Último día de clase</translation>
    </message>
    <message>
        <source>Start Back date</source>
        <translation>Vuelta a clase</translation>
    </message>
    <message>
        <source>Name of holiday %1</source>
        <translation>Nombre de las vacaciones %1</translation>
    </message>
    <message>
        <source>Stopping date of holiday %1</source>
        <translation>Último día de clase de las vacaciones %1</translation>
    </message>
    <message>
        <source>Start back date of holiday %1</source>
        <translation>Vuelta a clase de las vacaciones %1</translation>
    </message>
    <message>
        <source>Holiday %1 enabled</source>
        <translation>Vacaciones %1 activadas</translation>
    </message>
    <message>
        <source>Name of event %1</source>
        <translation>Nombre de la actividad %1</translation>
    </message>
    <message>
        <source>Date of event %1</source>
        <translation>Fecha de la actividad %1</translation>
    </message>
    <message>
        <source>Event %1 enabled</source>
        <translation>Actividad %1 activada</translation>
    </message>
    <message>
        <source>Set as default session dates</source>
        <translation>Guardar como periodo predeterminado</translation>
    </message>
    <message>
        <source>Set as default holiday names and dates</source>
        <translation>Guardar como vacaciones predeterminadas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>All on</source>
        <translation>Activar todas</translation>
    </message>
    <message>
        <source>All off</source>
        <translation>Desactivar todas</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button that closes the dates window.</extracomment>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>The name of this holiday. Double click on the name to edit it.</source>
        <translation>El nombre de estas vacaciones. Haz doble clic en el nombre para editarlo.</translation>
    </message>
    <message>
        <source>The date that we stop for this holiday. Click on this edit field to display the calendar and set the date.</source>
        <translation>El último día de clase antes de estas vacaciones. Haz clic en este campo para abrir el calendario y elegir la fecha.</translation>
    </message>
    <message>
        <source>The date that we start back after this holiday. Click on this edit field to display the calendar and set the date.</source>
        <translation>El día de vuelta a clase después de estas vacaciones. Haz clic en este campo para abrir el calendario y elegir la fecha.</translation>
    </message>
    <message>
        <source>Click here to enable or disable this holiday</source>
        <translation>Haz clic aquí para activar o desactivar estas vacaciones</translation>
    </message>
    <message>
        <source>The name of this event. Double click on the name to edit it.</source>
        <translation>El nombre de esta actividad. Haz doble clic en el nombre para editarlo.</translation>
    </message>
    <message>
        <source>The date of this event. Click on this edit field to display the calendar and set the date.</source>
        <translation>La fecha de esta actividad. Haz clic en este campo para abrir el calendario y elegir la fecha.</translation>
    </message>
    <message>
        <source>Click here to enable or disable this event</source>
        <translation>Haz clic aquí para activar o desactivar esta actividad</translation>
    </message>
    <message>
        <source>The date on which you want the register sheet to commence. Click on this edit field to display the calendar and set the date.</source>
        <translation>El día en que quieres que empiece la hoja de asistencia. Haz clic en este campo para abrir el calendario y elegir la fecha.</translation>
    </message>
    <message>
        <source>The date on which you want the register sheet to finish. Click on this edit field to display the calendar and set the date.</source>
        <translation>El día en que quieres que termine la hoja de asistencia. Haz clic en este campo para abrir el calendario y elegir la fecha.</translation>
    </message>
    <message>
        <source>Click here to set the contents of this tab back to the values that existed when the window was opened</source>
        <translation>Haz clic aquí para devolver esta pestaña a los valores que tenía al abrir la ventana</translation>
    </message>
    <message>
        <source>Click here to sort the above dates
into chronological order</source>
        <translation>Haz clic aquí para ordenar
las fechas de arriba por fecha</translation>
    </message>
    <message>
        <source>Click here to enable all of the above dates</source>
        <translation>Haz clic aquí para activar todas las fechas de arriba</translation>
    </message>
    <message>
        <source>Click here to disable all of the above dates</source>
        <translation>Haz clic aquí para desactivar todas las fechas de arriba</translation>
    </message>
    <message>
        <source>Click here to close the window</source>
        <translation>Haz clic aquí para cerrar la ventana</translation>
    </message>
    <message>
        <source>Click here to make the above names and dates the default holiday names and dates for all new register sheets</source>
        <translation>Haz clic aquí para que estos nombres y fechas sean las vacaciones predeterminadas de todas las hojas de asistencia nuevas</translation>
    </message>
    <message>
        <source>Set as default event names and dates</source>
        <translation>Guardar como actividades predeterminadas</translation>
    </message>
    <message>
        <source>Click here to make the above names and dates the default event names and dates for all new register sheets</source>
        <translation>Haz clic aquí para que estos nombres y fechas sean las actividades predeterminadas de todas las hojas de asistencia nuevas</translation>
    </message>
    <message>
        <source>Click here to make the above dates the
default dates for all new register sheets</source>
        <translation>Haz clic aquí para que estas fechas sean las
predeterminadas de todas las hojas de asistencia nuevas</translation>
    </message>
    <message>
        <source>Defaults not saved</source>
        <translation>Valores predeterminados no guardados</translation>
    </message>
    <message>
        <source>The default dates could not be saved in the preferences file.</source>
        <translation>No se han podido guardar las fechas predeterminadas en el archivo de preferencias.</translation>
    </message>
    <message>
        <source>Throw away changes?</source>
        <translation>¿Descartar los cambios?</translation>
    </message>
    <message>
        <source>&amp;Throw away</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;No descartar</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the holidays?</source>
        <translation>¿Seguro que quieres descartar todos los cambios que has hecho en las vacaciones?</translation>
    </message>
    <message>
        <source>All changes made to the holidays since the window was opened will be lost</source>
        <translation>Se perderán todos los cambios hechos en las vacaciones desde que se abrió la ventana</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the events?</source>
        <translation>¿Seguro que quieres descartar todos los cambios que has hecho en las actividades?</translation>
    </message>
    <message>
        <source>All changes made to the events since the window was opened will be lost</source>
        <translation>Se perderán todos los cambios hechos en las actividades desde que se abrió la ventana</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the session dates?</source>
        <translation>¿Seguro que quieres descartar todos los cambios que has hecho en las fechas del periodo?</translation>
    </message>
    <message>
        <source>All changes made to the dates since the window was opened will be lost</source>
        <translation>Se perderán todos los cambios hechos en las fechas desde que se abrió la ventana</translation>
    </message>
    <message>
        <source>Click here to make the above dates the default dates for all new register sheets</source>
        <translation>Haz clic aquí para que estas fechas sean las predeterminadas de todas las hojas de asistencia nuevas</translation>
    </message>
</context>
<context>
    <name>DialogService</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Replace File</source>
        <translation>Sustituir archivo</translation>
    </message>
    <message>
        <source>“%1” already exists</source>
        <translation>«%1» ya existe</translation>
    </message>
    <message>
        <source>Do you want to replace it with %1?</source>
        <translation>¿Quieres sustituirlo por %1?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sustituir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Cualquier archivo (*)</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Do you want to save changes to this document before creating a new one?</source>
        <translation>¿Quieres guardar los cambios de este documento antes de crear uno nuevo?</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before opening another one?</source>
        <translation>¿Quieres guardar los cambios de este documento antes de abrir otro?</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before quitting?</source>
        <translation>¿Quieres guardar los cambios de este documento antes de salir?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the current document before opening another one?</source>
        <translation>¿Quieres guardar los cambios del documento actual antes de abrir otro?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost.</source>
        <translation>Si no los guardas, los cambios se perderán.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;No guardar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Really throw away all the changes you have made?</source>
        <translation>¿Seguro que quieres descartar todos los cambios que has hecho?</translation>
    </message>
    <message>
        <source>This action will revert to the last saved version of the current file and result in all changes made since it was last saved being lost</source>
        <translation>Se volverá a la última versión guardada del archivo actual y se perderán todos los cambios hechos desde que se guardó por última vez</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revertir</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;No revertir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>this document</source>
        <translation>este documento</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>No guardado</translation>
    </message>
    <message>
        <source>The document could not be saved as “%1”.</source>
        <translation>No se ha podido guardar el documento como «%1».</translation>
    </message>
    <message>
        <source>Your changes are still open in Quillory. Try saving to another folder with Save As.</source>
        <translation>Tus cambios siguen abiertos en Quillory. Prueba a guardar en otra carpeta con «Guardar como».</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>No abierto</translation>
    </message>
    <message>
        <source>The document could not be opened.</source>
        <translation>No se ha podido abrir el documento.</translation>
    </message>
    <message>
        <source>Some dates replaced</source>
        <translation>Algunas fechas sustituidas</translation>
    </message>
    <message>
        <source>Dates read one way of several</source>
        <translation>Fechas leídas de una de varias formas</translation>
    </message>
    <message>
        <source>Check the dates of “%1”.</source>
        <translation>Revisa las fechas de «%1».</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file dialog</comment>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>the recovery copy</source>
        <extracomment>Stands for the file name in &quot;“%1” is not a register document that Quillory can read: %2.&quot;</extracomment>
        <translation>la copia de recuperación</translation>
    </message>
    <message>
        <source>Not recovered</source>
        <translation>No recuperado</translation>
    </message>
    <message>
        <source>The recovery copy could not be opened.</source>
        <translation>No se ha podido abrir la copia de recuperación.</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>«%1» ya no está.</translation>
    </message>
    <message>
        <source>It was moved, renamed or deleted since it was last opened (%1). It has been taken off File &gt; Open Recent.</source>
        <translation>Se ha movido, cambiado de nombre o borrado desde la última vez que se abrió (%1). Se ha quitado de Archivo &gt; Archivos recientes.</translation>
    </message>
</context>
<context>
    <name>ExceptionReporter</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Se ha producido un error desconocido.</translation>
    </message>
    <message>
        <source>Unexpected error in %1: %2</source>
        <translation>Error inesperado en %1: %2</translation>
    </message>
</context>
<context>
    <name>ExportNames</name>
    <message>
        <source>Export Names</source>
        <extracomment>The save dialog&apos;s title, then the file name it suggests.</extracomment>
        <translation>Exportar nombres</translation>
    </message>
    <message>
        <source>Exported names</source>
        <translation>Nombres exportados</translation>
    </message>
    <message>
        <source>the exported names</source>
        <extracomment>Completes &quot;Do you want to replace it with %1?&quot;.</extracomment>
        <translation>los nombres exportados</translation>
    </message>
    <message>
        <source>The names could not be exported</source>
        <translation>No se han podido exportar los nombres</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>it ends early, in %1</source>
        <translation>termina antes de tiempo, en %1</translation>
    </message>
    <message>
        <source>there are unexpected bytes after the end of the %1</source>
        <translation>hay bytes inesperados después del final del %1</translation>
    </message>
</context>
<context>
    <name>FileDates</name>
    <message>
        <source>%1, the way this computer writes dates</source>
        <translation>%1, como escribe las fechas este ordenador</translation>
    </message>
    <message>
        <source>The dates in this file could be read in more than one way. They were read as %1, so %2 is %3</source>
        <translation>Las fechas de este archivo se podían leer de más de una manera. Se han leído como %1, así que %2 es %3</translation>
    </message>
    <message>
        <source>; read as %1, it would be %2</source>
        <translation>; leída como %1, sería %2</translation>
    </message>
    <message>
        <source>%1 date(s) in this file could not be read in any form and were set to today, %2.</source>
        <translation>No se ha podido leer de ninguna forma %1 fecha(s) de este archivo, que se han cambiado por la de hoy, %2.</translation>
    </message>
    <message>
        <source>Check the session, holiday and event dates with Options &gt; Set Dates.</source>
        <translation>Revisa las fechas del periodo, las vacaciones y las actividades con Opciones &gt; Establecer fechas.</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>No se ha podido escribir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillory Document</source>
        <translation>Documento de Quillory</translation>
    </message>
    <message>
        <source>Quillory Preferences</source>
        <translation>Preferencias de Quillory</translation>
    </message>
    <message>
        <source>Register documents and calendars</source>
        <translation>Documentos de asistencia y calendarios</translation>
    </message>
    <message>
        <source>application/text</source>
        <extracomment>The type of the exported names file, as the save dialog names it.</extracomment>
        <translation>Archivo de texto</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Documento PDF</translation>
    </message>
    <message>
        <source>Spreadsheet workbook</source>
        <translation>Libro de hoja de cálculo</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Help Not Found</source>
        <translation>Ayuda no encontrada</translation>
    </message>
    <message>
        <source>The help pages of Quillory cannot be found</source>
        <translation>No se encuentran las páginas de ayuda de Quillory</translation>
    </message>
    <message>
        <source>Quillory looked for “%1” in these folders:</source>
        <translation>Quillory ha buscado «%1» en estas carpetas:</translation>
    </message>
    <message>
        <source>Installing Quillory again puts the help back in place.</source>
        <translation>Si vuelves a instalar Quillory, la ayuda vuelve a su sitio.</translation>
    </message>
    <message>
        <source>No Web Browser</source>
        <translation>No hay navegador web</translation>
    </message>
    <message>
        <source>The help could not be shown in a web browser</source>
        <translation>No se ha podido mostrar la ayuda en un navegador web</translation>
    </message>
    <message>
        <source>Quillory asked the desktop to open the help, but no web browser took it. You can open this page in a browser yourself:</source>
        <translation>Quillory ha pedido al escritorio que abra la ayuda, pero ningún navegador web la ha abierto. Puedes abrir tú mismo esta página en un navegador:</translation>
    </message>
</context>
<context>
    <name>ICalendarPreview</name>
    <message>
        <source>Import dates</source>
        <translation>Importar fechas</translation>
    </message>
    <message>
        <source>These entries of “%1” fall within the session, %2 to %3. The ticked ones replace the holidays and events of the class; whole-day entries are proposed as holidays, entries at a time of day as events.</source>
        <translation>Estas entradas de «%1» caen dentro del periodo, del %2 al %3. Las marcadas sustituyen las vacaciones y las actividades de la clase; las entradas de días completos se proponen como vacaciones, y las que tienen hora, como actividades.</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Entradas que se importan</translation>
    </message>
    <message>
        <source>Only ten holidays and ten events fit in a class: the later ones are left unticked.</source>
        <translation>En una clase solo caben diez periodos de vacaciones y diez actividades: los posteriores quedan sin marcar.</translation>
    </message>
    <message>
        <source>Ten holidays are already ticked, as many as a class holds: untick one first.</source>
        <translation>Ya hay diez periodos de vacaciones marcados, todos los que caben en una clase: desmarca uno antes.</translation>
    </message>
    <message>
        <source>Ten events are already ticked, as many as a class holds: untick one first.</source>
        <translation>Ya hay diez actividades marcadas, todas las que caben en una clase: desmarca una antes.</translation>
    </message>
</context>
<context>
    <name>ICalendarReader</name>
    <message>
        <source>an entry lasts longer than ten years</source>
        <translation>una entrada dura más de diez años</translation>
    </message>
    <message>
        <source>a repeat rule cannot be read</source>
        <translation>no se puede leer una regla de repetición</translation>
    </message>
    <message>
        <source>an entry repeats too often to be a school&apos;s calendar</source>
        <translation>una entrada se repite demasiadas veces para ser un calendario escolar</translation>
    </message>
    <message>
        <source>an entry has no start date</source>
        <translation>una entrada no tiene fecha de inicio</translation>
    </message>
    <message>
        <source>an entry has a start date that cannot be read</source>
        <translation>una entrada tiene una fecha de inicio que no se puede leer</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Vacaciones</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>“%1” is not an iCalendar file.</source>
        <translation>«%1» no es un archivo iCalendar.</translation>
    </message>
    <message>
        <source>“%1” is damaged: it ends before its calendar does.</source>
        <translation>«%1» está dañado: termina antes que su calendario.</translation>
    </message>
    <message>
        <source>“%1” is damaged: %2.</source>
        <translation>«%1» está dañado: %2.</translation>
    </message>
    <message>
        <source>“%1” has no entry between %2 and %3, the session of this class.</source>
        <translation>«%1» no tiene ninguna entrada entre el %2 y el %3, el periodo de esta clase.</translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2.</source>
        <translation>No se ha podido abrir «%1»: %2.</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, too large for a calendar of term dates.</source>
        <translation>«%1» ocupa más de %2 MB, demasiado para un calendario escolar.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2.</source>
        <translation>No se ha podido leer «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>InputWindow</name>
    <message>
        <source>No Student Name</source>
        <translation>Falta el nombre del alumno</translation>
    </message>
    <message>
        <source>The student name edit field is empty</source>
        <translation>El campo del nombre del alumno está vacío</translation>
    </message>
    <message>
        <source>You must first have a name in the student name edit field before you can enter it into the list.</source>
        <translation>Antes de añadir un nombre a la lista tienes que escribirlo en el campo del nombre del alumno.</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>Only one name</source>
        <translation>Solo hay un nombre</translation>
    </message>
    <message>
        <source>Each pupil must have at least one forename and a surname</source>
        <translation>Cada alumno tiene que tener al menos un nombre y un apellido</translation>
    </message>
    <message>
        <source>Name already in list</source>
        <translation>El nombre ya está en la lista</translation>
    </message>
    <message>
        <source>Names must be unique</source>
        <translation>Los nombres no se pueden repetir</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; already exists in the list.</source>
        <extracomment>%1 is a pupil&apos;s full name.</extracomment>
        <translation>El nombre «%1» ya está en la lista.</translation>
    </message>
    <message>
        <source>Add a prefix, or suffix, to make the name unique and then enter it again.</source>
        <translation>Añade algo delante o detrás para que el nombre no se repita y vuelve a introducirlo.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A row of the pupil list&apos;s context menu: import pupils from a file.</extracomment>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A row of the pupil list&apos;s context menu: export the names to a file.</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Edit Pupil</source>
        <translation>Editar alumno</translation>
    </message>
    <message>
        <source>Sort</source>
        <extracomment>A row of the pupil list&apos;s context menu: sort the list by name.</extracomment>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Forenames</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Class</source>
        <comment>form class column</comment>
        <extracomment>The pupil list&apos;s column of form classes (a pupil&apos;s registration group).</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Mostrar cuadrícula</translation>
    </message>
    <message>
        <source>Number of students in the list = </source>
        <translation>Número de alumnos de la lista = </translation>
    </message>
    <message>
        <source>Class details</source>
        <translation>Datos de la clase</translation>
    </message>
    <message>
        <source>Class name</source>
        <extracomment>The name of the taught class, e.g. &quot;Physics 5&quot;.</extracomment>
        <translation>Nombre de la clase</translation>
    </message>
    <message>
        <source>Days that you see this class</source>
        <translation>Días que tienes esta clase</translation>
    </message>
    <message>
        <source>Student details</source>
        <translation>Datos del alumno</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Nombre del alumno</translation>
    </message>
    <message>
        <source>Form class</source>
        <extracomment>A pupil&apos;s form class (registration group), e.g. &quot;2.X&quot;.</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>All students have the same form class</source>
        <translation>Todos los alumnos son del mismo grupo</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Alumnos</translation>
    </message>
    <message>
        <source>Number of students in the list</source>
        <translation>Número de alumnos de la lista</translation>
    </message>
    <message>
        <source>The list of students.

Double click on a name to edit it.</source>
        <translation>La lista de alumnos.

Haz doble clic en un nombre para editarlo.</translation>
    </message>
    <message>
        <source>Type the class name here.
e.g. Physics 5, Maths 3 etc.</source>
        <translation>Escribe aquí el nombre de la clase.
Por ejemplo: Física 5, Matemáticas 3, etc.</translation>
    </message>
    <message>
        <source>Click here to select %1 as
a day that you see this class.</source>
        <extracomment>%1 is a weekday, e.g. Monday.</extracomment>
        <translation>Haz clic aquí para marcar %1 como
un día en que tienes esta clase.</translation>
    </message>
    <message>
        <source>Type in the student&apos;s full name</source>
        <translation>Escribe el nombre completo del alumno</translation>
    </message>
    <message>
        <source>Type in the student&apos;s form class</source>
        <translation>Escribe el grupo del alumno</translation>
    </message>
    <message>
        <source>Shows the total number
of students in the list.</source>
        <translation>Muestra el número total
de alumnos de la lista.</translation>
    </message>
    <message>
        <source>Click this to delete, or undelete,
all the names in the list</source>
        <translation>Haz clic aquí para borrar, o recuperar,
todos los nombres de la lista</translation>
    </message>
    <message>
        <source>When checked, a grid will
be displayed in the list box.</source>
        <translation>Si está marcada, la lista
se muestra con cuadrícula.</translation>
    </message>
    <message>
        <source>Type in the form class.</source>
        <translation>Escribe el grupo.</translation>
    </message>
    <message>
        <source>Replace text?</source>
        <translation>¿Sustituir el texto?</translation>
    </message>
    <message>
        <source>There is text in the student name edit field.</source>
        <translation>Hay texto en el campo del nombre del alumno.</translation>
    </message>
    <message>
        <source>The text in the student name edit field will be replaced by the name you have just double clicked on.</source>
        <translation>El texto del campo del nombre del alumno se sustituirá por el nombre en el que acabas de hacer doble clic.</translation>
    </message>
    <message>
        <source>This action cannot be undone. Do you wish to continue?</source>
        <translation>Esta acción no se puede deshacer. ¿Quieres continuar?</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Sustituirlo</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;No sustituir</translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>The button under the pupil list that deletes every name in it.</extracomment>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Undo Clear</source>
        <extracomment>The Clear List button&apos;s caption while the deleted names can be put back.</extracomment>
        <translation>Recuperar lista</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
</context>
<context>
    <name>KindDelegate</name>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Try “quillory --help”.</source>
        <translation>Prueba «quillory --help».</translation>
    </message>
    <message>
        <source>quillory: cannot open the class window: </source>
        <translation>quillory: no se puede abrir la ventana de la clase: </translation>
    </message>
    <message>
        <source>quillory: the running Quillory did not open “%1”.</source>
        <translation>quillory: el Quillory que ya está abierto no ha abierto «%1».</translation>
    </message>
    <message>
        <source>--new-from and --print-pdf cannot go together.</source>
        <translation>--new-from y --print-pdf no se pueden usar juntos.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Abrir</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exportar nombres</translation>
    </message>
    <message>
        <source>Import dates</source>
        <translation>Importar fechas</translation>
    </message>
    <message>
        <source>Export dates as iCalendar...</source>
        <translation>Exportar fechas como iCalendar...</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revertir</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Con&amp;figurar página...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Vista previa de impresión...</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Exportar como PDF...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Borrar</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opciones</translation>
    </message>
    <message>
        <source>&amp;Set Dates</source>
        <translation>&amp;Establecer fechas</translation>
    </message>
    <message>
        <source>&amp;Increase Form Year</source>
        <translation>&amp;Subir de curso</translation>
    </message>
    <message>
        <source>&amp;Decrease Form Year</source>
        <translation>&amp;Bajar de curso</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Quillory Help</source>
        <translation>Ayuda de Quillory</translation>
    </message>
    <message>
        <source>About Quillory</source>
        <translation>Acerca de Quillory</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Archivos &amp;recientes</translation>
    </message>
    <message>
        <source>Print Se&amp;veral Classes...</source>
        <translation>Imprimir &amp;varias clases...</translation>
    </message>
    <message>
        <source>Export Register as Spreadsheet...</source>
        <translation>Exportar registro de asistencia como hoja de cálculo...</translation>
    </message>
    <message>
        <source>Print Sign-in Sheet...</source>
        <translation>Imprimir hoja de firmas...</translation>
    </message>
</context>
<context>
    <name>NewFromCommand</name>
    <message>
        <source>Make the register document &lt;document&gt; from a class list (a CSV or text file, .xlsx, .ods or .xls workbook) without opening a window, with the choices the import&apos;s preview makes: the sheet, the row of headings and what each column holds. The document takes the default dates of the preferences, as File &gt; New does. Rows that are not imported are listed on standard error. An existing document is never written over. Exits with 0 when the document was written, 1 when it could not be made, 2 for a mistake on the command line.</source>
        <translation>Crea el documento de asistencia &lt;document&gt; a partir de una lista de clase (un archivo CSV o de texto, o un libro .xlsx, .ods o .xls) sin abrir ninguna ventana, con lo que elige la vista previa de la importación: la hoja, la fila de encabezados y qué contiene cada columna. El documento toma las fechas predeterminadas de las preferencias, como Archivo &gt; Nuevo. Las filas que no se importan se listan en la salida de error estándar. Nunca se sobrescribe un documento que ya exista. Termina con 0 si se ha escrito el documento, con 1 si no se ha podido crear y con 2 si hay un error en la línea de órdenes.</translation>
    </message>
    <message>
        <source>With --new-from and a workbook: make one document for each sheet that the workbook shows (not hidden sheets nor charts) in &lt;folder&gt;, named after the sheet and with its name as the class name. Sheets that hold no pupils are passed over. Exits with 0 when every document was written.</source>
        <translation>Con --new-from y un libro: crea en &lt;folder&gt; un documento por cada hoja visible del libro (ni las hojas ocultas ni los gráficos), con el nombre de la hoja como nombre del archivo y de la clase. Las hojas sin alumnos se omiten. Termina con 0 si se han escrito todos los documentos.</translation>
    </message>
    <message>
        <source>With --new-from: read this sheet of the workbook, by its name or its number from 1, instead of the one the preview opens on.</source>
        <translation>Con --new-from: lee esta hoja del libro, indicada por su nombre o por su número contando desde 1, en lugar de la que abre la vista previa.</translation>
    </message>
    <message>
        <source>With --new-from: the row (or line) that holds the headings, 0 for none, instead of the one the preview finds.</source>
        <translation>Con --new-from: la fila (o línea) que contiene los encabezados, 0 si no hay, en lugar de la que encuentra la vista previa.</translation>
    </message>
    <message>
        <source>--each-sheet, --sheet and --headings-row go with --new-from.</source>
        <translation>--each-sheet, --sheet y --headings-row van con --new-from.</translation>
    </message>
    <message>
        <source>--new-from needs the class list to read.</source>
        <translation>--new-from necesita la lista de clase que leer.</translation>
    </message>
    <message>
        <source>--each-sheet takes the folder for the documents, and goes with no document and no --sheet.</source>
        <translation>--each-sheet admite la carpeta para los documentos, y no va con ningún documento ni con --sheet.</translation>
    </message>
    <message>
        <source>--new-from makes one register document: name it after the options, or name a folder with --each-sheet for one document per sheet.</source>
        <translation>--new-from crea un documento de asistencia: indícalo después de las opciones, o indica una carpeta con --each-sheet para crear un documento por hoja.</translation>
    </message>
    <message>
        <source>--sheet takes a sheet&apos;s name or its number.</source>
        <translation>--sheet admite el nombre o el número de una hoja.</translation>
    </message>
    <message>
        <source>--headings-row takes a row number, or 0 for none, not “%1”.</source>
        <translation>--headings-row admite un número de fila, o 0 si no hay, no «%1».</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>warning: %1 The default dates of a new document are used instead.</source>
        <translation>aviso: %1 Se usan las fechas predeterminadas de un documento nuevo.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>“%1”, sheet “%2”</source>
        <translation>«%1», hoja «%2»</translation>
    </message>
    <message>
        <source>%1 holds no pupil that can be imported; no document was made.</source>
        <translation>%1 no contiene ningún alumno que se pueda importar; no se ha creado ningún documento.</translation>
    </message>
    <message>
        <source>“%1” is a text file, which holds one list: name the document to make instead of --each-sheet.</source>
        <translation>«%1» es un archivo de texto, que contiene una sola lista: indica el documento que crear en lugar de --each-sheet.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made.</source>
        <translation>No se ha podido crear la carpeta «%1».</translation>
    </message>
    <message>
        <source>%1 is hidden: passed over.</source>
        <translation>%1 está oculta: se omite.</translation>
    </message>
    <message>
        <source>%1 holds no pupils: passed over.</source>
        <translation>%1 no contiene alumnos: se omite.</translation>
    </message>
    <message>
        <source>No sheet of “%1” holds pupils that can be imported; no document was made.</source>
        <translation>Ninguna hoja de «%1» contiene alumnos que se puedan importar; no se ha creado ningún documento.</translation>
    </message>
    <message>
        <source>“%1” is a text file, which has no sheets: leave out --sheet.</source>
        <translation>«%1» es un archivo de texto, que no tiene hojas: quita --sheet.</translation>
    </message>
    <message>
        <source>“%1” has no sheet “%2”; its sheets are: %3.</source>
        <translation>«%1» no tiene ninguna hoja «%2»; sus hojas son: %3.</translation>
    </message>
    <message>
        <source>%1 has no row %2 for the headings.</source>
        <translation>%1 no tiene fila %2 para los encabezados.</translation>
    </message>
    <message>
        <source>“%1” already exists and was left as it is: Quillory does not write over a document. Remove it, or name another.</source>
        <translation>«%1» ya existe y se ha dejado como estaba: Quillory no sobrescribe ningún documento. Bórralo o indica otro.</translation>
    </message>
    <message>
        <source>“%1”: 1 pupil from %2.</source>
        <translation>«%1»: 1 alumno de %2.</translation>
    </message>
    <message>
        <source>“%1”: %2 pupils from %3.</source>
        <translation>«%1»: %2 alumnos de %3.</translation>
    </message>
    <message>
        <source>row</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>line</source>
        <translation>línea</translation>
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
        <translation>Al descomprimirse, el libro ocupa mucho más de lo que necesita cualquier lista de clase (más de %1 MB en total, o una parte de más de %2 MB): puede estar hecho para llenar la memoria del ordenador.</translation>
    </message>
    <message>
        <source>The file is not a workbook that can be read: a part of it is damaged.</source>
        <translation>El archivo no es un libro que se pueda leer: una parte está dañada.</translation>
    </message>
    <message>
        <source>The workbook has more than %1 sheets, more than any class list.</source>
        <translation>El libro tiene más de %1 hojas, más que cualquier lista de clase.</translation>
    </message>
</context>
<context>
    <name>PdfPrintCommand</name>
    <message>
        <source>Print the register sheets of &lt;document&gt; to the PDF &lt;file&gt;, as Print would, without opening a window. With several documents, or a folder as &lt;file&gt;, writes one PDF for each document into that folder, named after the document. Exits with 0 when every PDF was written, 1 when a document cannot be printed (no PDF is written for it), 2 for a mistake on the command line.</source>
        <translation>Imprime las hojas de asistencia de &lt;document&gt; en el PDF &lt;file&gt;, como lo haría Imprimir, sin abrir ninguna ventana. Con varios documentos, o con una carpeta como &lt;file&gt;, escribe un PDF por documento en esa carpeta, con el nombre del documento. Termina con 0 si se han escrito todos los PDF, con 1 si un documento no se puede imprimir (no se escribe su PDF) y con 2 si hay un error en la línea de órdenes.</translation>
    </message>
    <message>
        <source>With --print-pdf: the paper, A4, Letter, Legal, A3 or A5. The default is the default page setup of the preferences, if one was stored, else the paper of the locale (Letter in the US, A4 elsewhere).</source>
        <translation>Con --print-pdf: el papel, A4, Letter, Legal, A3 o A5. Si no se indica, se usa la configuración de página predeterminada de las preferencias, si hay una guardada, y si no, el papel de la configuración regional (Letter en EE. UU., A4 en el resto).</translation>
    </message>
    <message>
        <source>With --print-pdf: turn the paper to landscape.</source>
        <translation>Con --print-pdf: pone el papel en horizontal.</translation>
    </message>
    <message>
        <source>With --print-pdf: portrait, even if the default page setup is landscape.</source>
        <translation>Con --print-pdf: en vertical, aunque la configuración de página predeterminada sea horizontal.</translation>
    </message>
    <message>
        <source>With --print-pdf: print only these pages, such as 2 or 2-3. Pages count date pages, as in the print dialog; every name page of a date page comes with it.</source>
        <translation>Con --print-pdf: imprime solo estas páginas, como 2 o 2-3. Se cuentan las páginas de días, como en el diálogo de impresión; cada página de días lleva consigo todas sus páginas de nombres.</translation>
    </message>
    <message>
        <source>from-to</source>
        <translation>desde-hasta</translation>
    </message>
    <message>
        <source>With --print-pdf: how many copies of the pages to print, 1 to 999.</source>
        <translation>Con --print-pdf: cuántas copias de las páginas se imprimen, de 1 a 999.</translation>
    </message>
    <message>
        <source>With --print-pdf: leave a working area at the right of the grid, whatever the preferences say.</source>
        <translation>Con --print-pdf: deja una zona de anotaciones a la derecha de la cuadrícula, digan lo que digan las preferencias.</translation>
    </message>
    <message>
        <source>With --print-pdf: leave a working area at the bottom of the grid, whatever the preferences say.</source>
        <translation>Con --print-pdf: deja una zona de anotaciones al pie de la cuadrícula, digan lo que digan las preferencias.</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write.</source>
        <translation>--print-pdf necesita el nombre del archivo PDF que se va a escribir.</translation>
    </message>
    <message>
        <source>--print-pdf needs one register document to print, or several: name them after the options.</source>
        <translation>--print-pdf necesita un documento de asistencia que imprimir, o varios: indícalos después de las opciones.</translation>
    </message>
    <message>
        <source>Unknown paper “%1”: use A4, Letter, Legal, A3 or A5.</source>
        <translation>Papel desconocido «%1»: usa A4, Letter, Legal, A3 o A5.</translation>
    </message>
    <message>
        <source>Choose either --landscape or --portrait.</source>
        <translation>Elige --landscape o --portrait, no los dos.</translation>
    </message>
    <message>
        <source>--pages takes a page or a range such as 2-3, counted from 1, not “%1”.</source>
        <translation>--pages admite una página o un intervalo como 2-3, contando desde 1, no «%1».</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to %1, not “%2”.</source>
        <translation>--copies admite un número entero de 1 a %1, no «%2».</translation>
    </message>
    <message>
        <source>--print-pdf prints one register document into a PDF file; to print several, name an existing folder for the PDFs instead of “%1”.</source>
        <translation>--print-pdf imprime un documento de asistencia en un archivo PDF; para imprimir varios, indica una carpeta que exista para los PDF en lugar de «%1».</translation>
    </message>
    <message>
        <source>Two documents would both be printed to “%1”; print them into different folders.</source>
        <translation>Dos documentos se imprimirían en «%1»; imprímelos en carpetas distintas.</translation>
    </message>
    <message>
        <source>“%1” was not printed.</source>
        <translation>«%1» no se ha impreso.</translation>
    </message>
    <message>
        <source>warning: %1 The defaults are used instead.</source>
        <translation>aviso: %1 Se usan los valores predeterminados.</translation>
    </message>
    <message>
        <source>warning: the default page setup of the preferences cannot be read; the locale&apos;s paper is used instead.</source>
        <translation>aviso: no se puede leer la configuración de página predeterminada de las preferencias; se usa el papel de la configuración regional.</translation>
    </message>
    <message>
        <source>warning: “%1”: %2</source>
        <translation>aviso: «%1»: %2</translation>
    </message>
    <message>
        <source>“%1” is the document itself; name another file for the PDF.</source>
        <translation>«%1» es el propio documento; indica otro archivo para el PDF.</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2.</source>
        <translation>No se puede escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>With --print-pdf: rule this many blank rows, 0 to 20, under the pupils for pupils who join later, whatever the preferences say.</source>
        <translation>Con --print-pdf: añade este número de filas en blanco, de 0 a 20, debajo de los alumnos, para los que se incorporen más tarde, digan lo que digan las preferencias.</translation>
    </message>
    <message>
        <source>With --print-pdf: number the rows, whatever the preferences say.</source>
        <translation>Con --print-pdf: numera las filas, digan lo que digan las preferencias.</translation>
    </message>
    <message>
        <source>With --print-pdf: print the sign-in sheet for the day &lt;date&gt; (such as 2026-09-14, or today) instead of the register: a row for each pupil with a column to sign in.</source>
        <translation>Con --print-pdf: imprime la hoja de firmas del día &lt;date&gt; (por ejemplo 2026-09-14, o today) en lugar de la hoja de asistencia: una fila por alumno con una columna para firmar.</translation>
    </message>
    <message>
        <source>--paper, --landscape, --portrait, --pages, --copies, the working-area options, --blank-rows and --number-rows go with --print-pdf.</source>
        <translation>--paper, --landscape, --portrait, --pages, --copies, las opciones de la zona de anotaciones, --blank-rows y --number-rows van con --print-pdf.</translation>
    </message>
    <message>
        <source>--blank-rows takes a whole number from 0 to %1, not “%2”.</source>
        <translation>--blank-rows admite un número entero de 0 a %1, no «%2».</translation>
    </message>
    <message>
        <source>--sign-in takes a day written as 2026-09-14, or today, not “%1”.</source>
        <translation>--sign-in admite un día escrito como 2026-09-14, o today, no «%1».</translation>
    </message>
</context>
<context>
    <name>PrefsFile</name>
    <message>
        <source>default holiday %1&apos;s %2</source>
        <translation>%2 de las vacaciones predeterminadas %1</translation>
    </message>
    <message>
        <source>default event %1&apos;s %2</source>
        <translation>%2 de la actividad predeterminada %1</translation>
    </message>
    <message>
        <source>stopping date</source>
        <translation>el último día de clase</translation>
    </message>
    <message>
        <source>name</source>
        <translation>el nombre</translation>
    </message>
    <message>
        <source>start back date</source>
        <translation>la vuelta a clase</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>la casilla de activación</translation>
    </message>
    <message>
        <source>date</source>
        <translation>la fecha</translation>
    </message>
    <message>
        <source>the default session start date</source>
        <translation>el inicio del periodo predeterminado</translation>
    </message>
    <message>
        <source>the default session stop date</source>
        <translation>el fin del periodo predeterminado</translation>
    </message>
    <message>
        <source>the page setup length</source>
        <translation>la longitud de la configuración de página</translation>
    </message>
    <message>
        <source>its page setup length is negative (%1)</source>
        <translation>la longitud de su configuración de página es negativa (%1)</translation>
    </message>
    <message>
        <source>the page setup</source>
        <translation>la configuración de página</translation>
    </message>
    <message>
        <source>the right working area</source>
        <translation>la zona de anotaciones de la derecha</translation>
    </message>
    <message>
        <source>the bottom working area</source>
        <translation>la zona de anotaciones del pie</translation>
    </message>
    <message>
        <source>the default page setup switch</source>
        <translation>la casilla de la configuración de página predeterminada</translation>
    </message>
    <message>
        <source>the tool tip switch</source>
        <translation>la casilla de las ayudas emergentes</translation>
    </message>
    <message>
        <source>preferences</source>
        <extracomment>Fills &quot;after the end of the %1&quot;.</extracomment>
        <translation>archivo de preferencias</translation>
    </message>
    <message>
        <source>The preferences file “%1” is damaged and was not used: %2.</source>
        <translation>El archivo de preferencias «%1» está dañado y no se ha usado: %2.</translation>
    </message>
</context>
<context>
    <name>PrefsStore</name>
    <message>
        <source>The preferences file “%1” cannot be opened: %2.</source>
        <translation>No se puede abrir el archivo de preferencias «%1»: %2.</translation>
    </message>
    <message>
        <source>%1 date(s) in “%2” were set to today&apos;s date instead. New documents get these dates: check them in Options &gt; Set Dates and use Set as default on each tab.</source>
        <translation>Se ha puesto la fecha de hoy en lugar de %1 fecha(s) de «%2». Los documentos nuevos reciben estas fechas: revísalas en Opciones &gt; Establecer fechas y pulsa en cada pestaña el botón «Guardar como… predeterminado».</translation>
    </message>
    <message>
        <source>The preferences folder “%1” cannot be made.</source>
        <translation>No se puede crear la carpeta de preferencias «%1».</translation>
    </message>
</context>
<context>
    <name>PrintCheck</name>
    <message>
        <source>No Names</source>
        <translation>No hay nombres</translation>
    </message>
    <message>
        <source>There are no names in the list</source>
        <translation>No hay nombres en la lista</translation>
    </message>
    <message>
        <source>There must be at least one name in the list box before you can print a register sheet</source>
        <translation>Para imprimir una hoja de asistencia, la lista tiene que tener al menos un nombre</translation>
    </message>
    <message>
        <source>No days chosen</source>
        <translation>No hay días elegidos</translation>
    </message>
    <message>
        <source>You have not set a day when you see this class</source>
        <translation>No has marcado ningún día en que tengas esta clase</translation>
    </message>
    <message>
        <source>You must have chosen at least one day when you see the class before you can print a register sheet</source>
        <translation>Para imprimir una hoja de asistencia tienes que haber marcado al menos un día en que tengas la clase</translation>
    </message>
    <message>
        <source>The paper is too small for a sign-in sheet.</source>
        <translation>El papel es demasiado pequeño para una hoja de firmas.</translation>
    </message>
    <message>
        <source>The paper is too small for a register sheet.</source>
        <translation>El papel es demasiado pequeño para una hoja de asistencia.</translation>
    </message>
    <message>
        <source>The session ends before it starts.</source>
        <translation>El periodo termina antes de empezar.</translation>
    </message>
    <message>
        <source>The register sheet has %1 page(s); the pages asked for hold none of them.</source>
        <translation>La hoja de asistencia tiene %1 página(s); las páginas pedidas no incluyen ninguna.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>A document&apos;s file name in quotation marks, then why it was left out.</extracomment>
        <translation>«%1»: %2</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>the register sheets</source>
        <translation>las hojas de asistencia</translation>
    </message>
    <message>
        <source>the printer “%1”</source>
        <translation>la impresora «%1»</translation>
    </message>
    <message>
        <source>The register sheets were not printed</source>
        <translation>No se han impreso las hojas de asistencia</translation>
    </message>
    <message>
        <source>The print system did not accept the job for %1.</source>
        <translation>El sistema de impresión no ha aceptado el trabajo para %1.</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Nada que imprimir</translation>
    </message>
    <message>
        <source>There is no register sheet to export</source>
        <translation>No hay ninguna hoja de asistencia que exportar</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>No se ha podido escribir «%1»</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation>%1: %2. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Register sheets</source>
        <translation>Hojas de asistencia</translation>
    </message>
    <message>
        <source>There is no register sheet to print</source>
        <translation>No hay ninguna hoja de asistencia que imprimir</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>title of a message</comment>
        <translation>Imprimir</translation>
    </message>
</context>
<context>
    <name>PrintSeveralWindow</name>
    <message>
        <source>Print Several Classes</source>
        <translation>Imprimir varias clases</translation>
    </message>
    <message>
        <source>Classes to print</source>
        <translation>Clases que imprimir</translation>
    </message>
    <message>
        <source>&amp;Classes to print, in this order (each starts on a new sheet; drop register documents here to add them):</source>
        <translation>&amp;Clases que imprimir, en este orden (cada una empieza en una hoja nueva; suelta aquí documentos de asistencia para añadirlos):</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Añadir...</translation>
    </message>
    <message>
        <source>Add documents</source>
        <translation>Añadir documentos</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Quitar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Subir</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Bajar</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>&amp;Vista previa...</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Vista previa de impresión</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Export as one PDF</source>
        <translation>Exportar como un solo PDF</translation>
    </message>
    <message>
        <source>One PDF &amp;Each...</source>
        <translation>&amp;Un PDF por clase...</translation>
    </message>
    <message>
        <source>Export one PDF for each class into a folder</source>
        <translation>Exportar un PDF por cada clase a una carpeta</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Add Register Documents</source>
        <translation>Añadir documentos de asistencia</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A file&apos;s name in quotation marks.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>No añadido</translation>
    </message>
    <message>
        <source>Only register documents can be printed.</source>
        <translation>Solo se pueden imprimir documentos de asistencia.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Omitidos: %1.</translation>
    </message>
    <message>
        <source>No class could be %1.</source>
        <translation>No se ha podido %1 ninguna clase.</translation>
    </message>
    <message>
        <source>Some classes were left out.</source>
        <translation>Se han omitido algunas clases.</translation>
    </message>
    <message>
        <source>Nothing was printed for these; the other classes were printed.</source>
        <translation>Para estas no se ha impreso nada; las demás clases se han impreso.</translation>
    </message>
    <message>
        <source>printed</source>
        <translation>imprimir</translation>
    </message>
    <message>
        <source>The register sheets were not printed</source>
        <translation>No se han impreso las hojas de asistencia</translation>
    </message>
    <message>
        <source>The print system did not accept the job for the printer “%1”.</source>
        <translation>El sistema de impresión no ha aceptado el trabajo para la impresora «%1».</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>exportar</translation>
    </message>
    <message>
        <source>Register sheets</source>
        <translation>Hojas de asistencia</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>the register sheets</source>
        <translation>las hojas de asistencia</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>No se ha podido escribir «%1»</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation>%1: %2. No se ha escrito nada.</translation>
    </message>
    <message>
        <source>Replace Files</source>
        <translation>Sustituir archivos</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 ya existe</translation>
    </message>
    <message numerus="yes">
        <source>%n of the PDFs already exist</source>
        <translation>
            <numerusform>%n de los PDF ya existe</numerusform>
            <numerusform>%n de los PDF ya existen</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to replace %1 in “%2” with the register sheets?</source>
        <translation>¿Quieres sustituir %1 en «%2» por las hojas de asistencia?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Sustituir</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Choose a Folder for the PDFs</source>
        <translation>Elegir una carpeta para los PDF</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>No se ha podido escribir «%1»: %2.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Printing was cancelled</source>
        <translation>Se ha cancelado la impresión</translation>
    </message>
    <message>
        <source>Nothing was sent to the printer.</source>
        <translation>No se ha enviado nada a la impresora.</translation>
    </message>
    <message numerus="yes">
        <source>The print system could not withdraw the job: the sheets of the first %n classes may still be printed.</source>
        <translation>
            <numerusform>El sistema de impresión no ha podido retirar el trabajo: es posible que se imprima %n clase.</numerusform>
            <numerusform>El sistema de impresión no ha podido retirar el trabajo: es posible que se impriman %n clases.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportando</translation>
    </message>
    <message>
        <source>The export was cancelled</source>
        <translation>Se ha cancelado la exportación</translation>
    </message>
    <message>
        <source>Nothing was written: “%1” is as it was before.</source>
        <translation>No se ha escrito nada: «%1» sigue como estaba.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>No se ha escrito nada.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the PDFs were written, each whole; the others were not.</source>
        <translation>
            <numerusform>Se ha escrito %n PDF completo; los demás no.</numerusform>
            <numerusform>Se han escrito %n PDF completos; los demás no.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Cancelar el proceso</translation>
    </message>
    <message>
        <source>Classes done</source>
        <translation>Clases terminadas</translation>
    </message>
    <message>
        <source>%1: class %2 of %3</source>
        <translation>%1: clase %2 de %3</translation>
    </message>
</context>
<context>
    <name>PupilImport</name>
    <message>
        <source>row</source>
        <extracomment>Fills %1 in &quot;Same name as %1 %2&quot;: a row of a workbook.</extracomment>
        <translation>fila</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Fills %1 in &quot;Same name as %1 %2&quot;: a line of a text file.</extracomment>
        <translation>línea</translation>
    </message>
    <message>
        <source>The file is too large to be a list of pupils: it is over 5 MB. Nothing was imported.</source>
        <translation>El archivo es demasiado grande para ser una lista de alumnos: ocupa más de 5 MB. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file is not a text file of names: it holds characters that no list of names has. Nothing was imported.</source>
        <translation>El archivo no es un archivo de texto con nombres: contiene caracteres que ninguna lista de nombres tiene. No se ha importado nada.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>No se ha podido leer el archivo: %1</translation>
    </message>
    <message>
        <source>Forenames</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellidos</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Sin usar</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Only one name</source>
        <translation>Solo hay un nombre</translation>
    </message>
    <message>
        <source>Form class longer than %1 characters</source>
        <translation>Grupo de más de %1 caracteres</translation>
    </message>
    <message>
        <source>Name already in list</source>
        <translation>El nombre ya está en la lista</translation>
    </message>
    <message>
        <source>Same name as %1 %2</source>
        <extracomment>%1 is the word &quot;line&quot; or &quot;row&quot; (translated), %2 its number in the file.</extracomment>
        <translation>Mismo nombre que la %1 %2</translation>
    </message>
</context>
<context>
    <name>ReaderChild</name>
    <message>
        <source>the reader was stopped after 1 second</source>
        <translation>se ha detenido el proceso de lectura al cabo de 1 segundo</translation>
    </message>
    <message>
        <source>the reader was stopped after %1 seconds</source>
        <translation>se ha detenido el proceso de lectura al cabo de %1 segundos</translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation>el proceso de lectura se ha bloqueado</translation>
    </message>
    <message>
        <source>the reader ran out of memory</source>
        <translation>el proceso de lectura se ha quedado sin memoria</translation>
    </message>
    <message>
        <source>the reader stopped without an answer</source>
        <translation>el proceso de lectura ha terminado sin dar respuesta</translation>
    </message>
    <message>
        <source>the reader could not be started (%1)</source>
        <translation>no se ha podido iniciar el proceso de lectura (%1)</translation>
    </message>
    <message>
        <source>the reader gave far more than any file of this kind holds</source>
        <translation>el proceso de lectura ha devuelto mucho más de lo que contiene cualquier archivo de este tipo</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>an untitled document</source>
        <extracomment>Stands for %1 in &quot;Quillory has a recovery copy of %1, made %2.&quot; and &quot;Really discard the recovery copy of %1?&quot;.</extracomment>
        <translation>un documento sin título</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A document&apos;s file name (%1) in quotation marks, as it stands in the recovery messages.</extracomment>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>When a recovery copy was made: %1 is the date, %2 the time of day.</extracomment>
        <translation>%1 a las %2</translation>
    </message>
    <message>
        <source>The file “%1” is no longer there. Recovering the copy and saving it puts the file back.</source>
        <translation>El archivo «%1» ya no está. Si recuperas la copia y la guardas, el archivo vuelve a existir.</translation>
    </message>
    <message>
        <source>The file “%1” has changed on disk since this document was last saved. Saving the recovered copy to it would replace those changes; use Save As to keep both.</source>
        <translation>El archivo «%1» ha cambiado en el disco desde la última vez que se guardó este documento. Guardar en él la copia recuperada sustituiría esos cambios; usa «Guardar como» para conservar ambos.</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Recuperar los cambios sin guardar</translation>
    </message>
    <message>
        <source>Quillory has a recovery copy of %1, made %2.</source>
        <extracomment>%1 is the document (&quot;an untitled document&quot; or its quoted file name), %2 when the copy was made (&quot;&lt;date&gt; at &lt;time&gt;&quot;).</extracomment>
        <translation>Quillory tiene una copia de recuperación de %1, hecha el %2.</translation>
    </message>
    <message>
        <source>Quillory ended before these changes were saved. Recover opens the copy with your changes, ready to save. Not Now keeps it for the next time Quillory starts.</source>
        <extracomment>&quot;Recover&quot; and &quot;Not Now&quot; name this message&apos;s buttons.</extracomment>
        <translation>Quillory se cerró antes de guardar estos cambios. «Recuperar» abre la copia con tus cambios, lista para guardar. «Ahora no» la conserva hasta la próxima vez que se inicie Quillory.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recuperar</translation>
    </message>
    <message>
        <source>&amp;Discard…</source>
        <translation>&amp;Descartar…</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Ahora no</translation>
    </message>
    <message>
        <source>Discard Recovery Copy</source>
        <translation>Descartar la copia de recuperación</translation>
    </message>
    <message>
        <source>Really discard the recovery copy of %1?</source>
        <extracomment>%1 is the document (&quot;an untitled document&quot; or its quoted file name).</extracomment>
        <translation>¿Seguro que quieres descartar la copia de recuperación de %1?</translation>
    </message>
    <message>
        <source>The changes it holds will be lost.</source>
        <translation>Se perderán los cambios que contiene.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Descartar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>It is kept as “%1”.</source>
        <extracomment>Follows the reason a recovery copy could not be read; %1 is the file it was moved to.</extracomment>
        <translation>Se conserva como «%1».</translation>
    </message>
    <message>
        <source>Quillory will not offer it again.</source>
        <extracomment>&quot;it&quot; is the one recovery copy that could not be read.</extracomment>
        <translation>Quillory no volverá a ofrecerla.</translation>
    </message>
    <message>
        <source>Quillory will not offer them again.</source>
        <extracomment>&quot;them&quot; are the recovery copies that could not be read.</extracomment>
        <translation>Quillory no volverá a ofrecerlas.</translation>
    </message>
    <message>
        <source>A recovery copy could not be read.</source>
        <translation>No se ha podido leer una copia de recuperación.</translation>
    </message>
    <message>
        <source>%1 recovery copies could not be read.</source>
        <extracomment>%1 is a number of recovery copies, always more than one.</extracomment>
        <translation>No se han podido leer %1 copias de recuperación.</translation>
    </message>
    <message>
        <source>Recovery copy not read</source>
        <translation>Copia de recuperación no leída</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Its record cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>No se puede leer su ficha: %1.</translation>
    </message>
    <message>
        <source>Its record is not one that Quillory writes.</source>
        <translation>Su ficha no es de las que escribe Quillory.</translation>
    </message>
    <message>
        <source>It was made by another version of Quillory.</source>
        <translation>La hizo otra versión de Quillory.</translation>
    </message>
    <message>
        <source>Its record names no document of its own.</source>
        <translation>Su ficha no indica ningún documento propio.</translation>
    </message>
    <message>
        <source>Its document is missing.</source>
        <translation>Falta su documento.</translation>
    </message>
    <message>
        <source>Its document is not the one its record describes.</source>
        <translation>Su documento no es el que describe su ficha.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a folder</source>
        <translation>«%1» es un archivo, no una carpeta</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>no se ha podido crear la carpeta</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>No se ha podido crear la carpeta «%1»: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made private.</source>
        <translation>No se ha podido hacer privada la carpeta «%1».</translation>
    </message>
</context>
<context>
    <name>RegisterDocument</name>
    <message>
        <source>pupil %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;surname&quot;.</extracomment>
        <translation>%2 del alumno %1</translation>
    </message>
    <message>
        <source>holiday %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;stopping date&quot;.</extracomment>
        <translation>%2 de las vacaciones %1</translation>
    </message>
    <message>
        <source>event %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;name&quot;.</extracomment>
        <translation>%2 de la actividad %1</translation>
    </message>
    <message>
        <source>forename</source>
        <translation>el nombre</translation>
    </message>
    <message>
        <source>surname</source>
        <translation>los apellidos</translation>
    </message>
    <message>
        <source>full name</source>
        <translation>el nombre completo</translation>
    </message>
    <message>
        <source>form class</source>
        <translation>el grupo</translation>
    </message>
    <message>
        <source>the pupil count</source>
        <translation>el número de alumnos</translation>
    </message>
    <message>
        <source>its pupil count is negative (%1)</source>
        <translation>su número de alumnos es negativo (%1)</translation>
    </message>
    <message>
        <source>its pupil count (%1) is more than the file can hold</source>
        <translation>su número de alumnos (%1) es mayor de lo que cabe en el archivo</translation>
    </message>
    <message>
        <source>the days the class is seen</source>
        <translation>los días que se tiene la clase</translation>
    </message>
    <message>
        <source>stopping date</source>
        <translation>el último día de clase</translation>
    </message>
    <message>
        <source>start back date</source>
        <translation>la vuelta a clase</translation>
    </message>
    <message>
        <source>name</source>
        <translation>el nombre</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>la casilla de activación</translation>
    </message>
    <message>
        <source>date</source>
        <translation>la fecha</translation>
    </message>
    <message>
        <source>the class name</source>
        <translation>el nombre de la clase</translation>
    </message>
    <message>
        <source>the session start date</source>
        <translation>el inicio del periodo</translation>
    </message>
    <message>
        <source>the session stop date</source>
        <translation>el fin del periodo</translation>
    </message>
    <message>
        <source>document</source>
        <translation>documento</translation>
    </message>
    <message>
        <source>“%1” is not a register document that Quillory can read: %2.</source>
        <translation>«%1» no es un documento de asistencia que Quillory pueda leer: %2.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: %2.</source>
        <translation>No se puede abrir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>RegisterSheet</name>
    <message>
        <source>Register sheet printed by Quillory</source>
        <extracomment>Printed small under every sheet.</extracomment>
        <translation>Hoja de asistencia impresa con Quillory</translation>
    </message>
    <message>
        <source>Number of pupils = %1</source>
        <extracomment>Printed under the sheet&apos;s last row; %1 is the number of pupils in the class.</extracomment>
        <translation>Total de alumnos = %1</translation>
    </message>
    <message>
        <source>Form</source>
        <extracomment>First of two words, one above the other, heading the sheet&apos;s narrow column of form classes (a pupil&apos;s registration group): &quot;Form&quot; / &quot;Class&quot;. Keep each short.</extracomment>
        <translatorcomment>Spanish heads this column with the one word «Grupo», set on the lower line beside the form classes; the upper line stays blank.</translatorcomment>
        <translation>Gru-</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>Second of the two words heading the column of form classes: &quot;Form&quot; / &quot;Class&quot;.</extracomment>
        <translation>po</translation>
    </message>
    <message>
        <source>= Holiday</source>
        <extracomment>The key beside a grey square on the sheet: grey columns are holidays. The keys share the space left of the month names with each other; a long text is printed smaller.</extracomment>
        <translation>= Vacaciones</translation>
    </message>
    <message>
        <source>= an Event</source>
        <extracomment>The key beside a dark square on the sheet: dark columns are events.</extracomment>
        <translation>= Actividad</translation>
    </message>
</context>
<context>
    <name>RegisterWorkbook</name>
    <message>
        <source>Register</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>Register written by Quillory</source>
        <translation>Registro de asistencia creado con Quillory</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>present marks of a pupil or a day</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Counts the present marks, “/” or “P”, in the pupil&apos;s row; the last row counts them in each day&apos;s column.</source>
        <translation>Cuenta las marcas de presencia, «/» o «P», en la fila del alumno; la última fila las cuenta en la columna de cada día.</translation>
    </message>
    <message>
        <source>No temporary folder could be made: %1</source>
        <translation>No se ha podido crear ninguna carpeta temporal: %1</translation>
    </message>
    <message>
        <source>The workbook could not be made: %1</source>
        <translation>No se ha podido crear el libro: %1</translation>
    </message>
    <message>
        <source>The workbook came out incomplete: the disk may be full, or a file too large</source>
        <translation>El libro ha quedado incompleto: puede que el disco esté lleno o que un archivo sea demasiado grande</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>no se ha podido crear el libro</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>not every byte could be written</source>
        <translation>no se han podido escribir todos los bytes</translation>
    </message>
    <message>
        <source>its contents could not be written</source>
        <translation>no se ha podido escribir su contenido</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2.</source>
        <translation>No se ha podido guardar «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>SheetBuilder</name>
    <message>
        <source>The sheet “%1” has more than %L2 rows, more than any class list.</source>
        <translation>La hoja «%1» tiene más de %L2 filas, más que cualquier lista de clase.</translation>
    </message>
    <message>
        <source>The sheet “%1” has more cells than a class list has, or the workbook&apos;s other sheets have taken all the cells that are read.</source>
        <translation>La hoja «%1» tiene más celdas que una lista de clase, o las demás hojas del libro ya han ocupado todas las celdas que se leen.</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>no se ha podido dibujar el PDF</translation>
    </message>
</context>
<context>
    <name>SignInSheet</name>
    <message>
        <source>Sign-in sheet: %1</source>
        <extracomment>The title of the sign-in sheet, then the day it is for, e.g. &quot;Sign-in sheet: Tuesday 3 March 2026&quot;.</extracomment>
        <translation>Hoja de firmas: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Heading of the column of row numbers on the sign-in sheet.</extracomment>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Form class</source>
        <extracomment>Heading of the sign-in sheet&apos;s column of form classes (a pupil&apos;s registration group).</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Firma</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not an absolute path</source>
        <translation>no es una ruta absoluta</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>no existe el archivo</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>no se puede leer</translation>
    </message>
</context>
<context>
    <name>StyledEditField</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>TextDecoding</name>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 con marca de orden de bytes (BOM)</translation>
    </message>
</context>
<context>
    <name>ToolTipSwitch</name>
    <message>
        <source>Turn Tool Tips Off</source>
        <extracomment>An Options menu item, shown while tool tips are on.</extracomment>
        <translation>Desactivar ayudas emergentes</translation>
    </message>
    <message>
        <source>Turn Tool Tips On</source>
        <extracomment>An Options menu item, shown while tool tips are off.</extracomment>
        <translation>Activar ayudas emergentes</translation>
    </message>
</context>
<context>
    <name>UndoStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>The Edit menu&apos;s Undo item when there is nothing to undo.</extracomment>
        <translation>No se puede deshacer</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>The Edit menu&apos;s Redo item when there is nothing to redo.</extracomment>
        <translation>No se puede rehacer</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>An Edit menu item; %1 names the change to take back, e.g. Typing.</extracomment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>An Edit menu item; %1 names the change to make again, e.g. Typing.</extracomment>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>importación</translation>
    </message>
    <message>
        <source>Student Name Field Text</source>
        <translation>texto del nombre del alumno</translation>
    </message>
    <message>
        <source>Form Class Field Text</source>
        <translation>texto del grupo</translation>
    </message>
    <message>
        <source>Class Name Field Text</source>
        <translation>texto del nombre de la clase</translation>
    </message>
    <message>
        <source>List Box Delete</source>
        <translation>borrado en la lista</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>arrastre</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>casilla</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>escritura</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>borrado</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>estilo</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>pegado</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>borrado</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>inserción</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>selección</translation>
    </message>
</context>
<context>
    <name>UndoWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>menu item: close the window</comment>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
</context>
<context>
    <name>WindowFileDrop</name>
    <message>
        <source>Drop one file at a time.</source>
        <translation>Suelta los archivos de uno en uno.</translation>
    </message>
    <message>
        <source>To print several classes, use File &gt; Print Several Classes and drop their documents on its list.</source>
        <translation>Para imprimir varias clases, elige Archivo &gt; Imprimir varias clases y suelta sus documentos en su lista.</translation>
    </message>
    <message>
        <source>“%1” was not imported.</source>
        <translation>No se ha importado «%1».</translation>
    </message>
    <message>
        <source>To import the pupils of a class list, drop it on the list of pupils.</source>
        <translation>Para importar los alumnos de una lista de clase, suéltala en la lista de alumnos.</translation>
    </message>
    <message>
        <source>Quillory cannot use “%1”.</source>
        <translation>Quillory no puede usar «%1».</translation>
    </message>
    <message>
        <source>Drop a register document (.qld) to open it, a calendar (.ics) to import its dates, or a class list (.csv, .txt, .xlsx, .ods) on the list of pupils.</source>
        <translation>Suelta un documento de asistencia (.qld) para abrirlo, un calendario (.ics) para importar sus fechas, o una lista de clase (.csv, .txt, .xlsx, .ods) en la lista de alumnos.</translation>
    </message>
    <message>
        <source>File not used</source>
        <translation>Archivo no usado</translation>
    </message>
</context>
<context>
    <name>WorkbookExport</name>
    <message>
        <source>Export Register as Spreadsheet</source>
        <extracomment>The save dialog&apos;s title, and the title of its failure&apos;s report.</extracomment>
        <translation>Exportar registro de asistencia como hoja de cálculo</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Asistencia</translation>
    </message>
    <message>
        <source>the register workbook</source>
        <extracomment>Completes &quot;Do you want to replace it with %1?&quot;.</extracomment>
        <translation>el libro del registro de asistencia</translation>
    </message>
    <message>
        <source>The register could not be exported</source>
        <translation>No se ha podido exportar el registro de asistencia</translation>
    </message>
</context>
<context>
    <name>WorkbookExportCommand</name>
    <message>
        <source>Write the register of &lt;document&gt; as a spreadsheet workbook (.xlsx) to &lt;file&gt;, as Export Register as Spreadsheet would, without opening a window. With several documents, or a folder as &lt;file&gt;, writes one workbook for each document into that folder, named after the document. Exits with 0 when every workbook was written, 1 when one could not be, 2 for a mistake on the command line.</source>
        <translation>Escribe el registro de asistencia de &lt;document&gt; como libro de hoja de cálculo (.xlsx) en &lt;file&gt;, como lo haría «Exportar registro de asistencia como hoja de cálculo», sin abrir ninguna ventana. Con varios documentos, o con una carpeta como &lt;file&gt;, escribe un libro por documento en esa carpeta, con el nombre del documento. Termina con 0 si se han escrito todos los libros, con 1 si alguno no se ha podido escribir y con 2 si hay un error en la línea de órdenes.</translation>
    </message>
    <message>
        <source>--export-xlsx and --print-pdf cannot be used together.</source>
        <translation>--export-xlsx y --print-pdf no se pueden usar juntos.</translation>
    </message>
    <message>
        <source>--export-xlsx needs a register document to export.</source>
        <translation>--export-xlsx necesita un documento de asistencia que exportar.</translation>
    </message>
    <message>
        <source>--export-xlsx writes one register document into a workbook; to export several, name an existing folder for the workbooks instead of “%1”.</source>
        <translation>--export-xlsx escribe un documento de asistencia en un libro; para exportar varios, indica una carpeta que exista para los libros en lugar de «%1».</translation>
    </message>
    <message>
        <source>Two documents would both be written to “%1”; export them into different folders.</source>
        <translation>Dos documentos se escribirían en «%1»; expórtalos a carpetas distintas.</translation>
    </message>
    <message>
        <source>“%1” was not exported.</source>
        <translation>«%1» no se ha exportado.</translation>
    </message>
    <message>
        <source>“%1” is the document itself; name another file for the workbook.</source>
        <translation>«%1» es el propio documento; indica otro archivo para el libro.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>No se ha podido escribir «%1»: %2.</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The file is not a workbook that can be read: a part of it is damaged.</source>
        <translation>El archivo no es un libro que se pueda leer: una parte está dañada.</translation>
    </message>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Al descomprimirse, el libro ocupa mucho más de lo que necesita cualquier lista de clase (más de %1 MB en total, o una parte de más de %2 MB): puede estar hecho para llenar la memoria del ordenador.</translation>
    </message>
    <message>
        <source>The file is an Excel binary workbook (.xlsb), which cannot be read here. Open it in your spreadsheet program and save it as an Excel workbook (.xlsx), then import that file.</source>
        <translation>El archivo es un libro binario de Excel (.xlsb), que no se puede leer aquí. Ábrelo en tu programa de hojas de cálculo, guárdalo como libro de Excel (.xlsx) y después importa ese archivo.</translation>
    </message>
    <message>
        <source>The file is packed like an Excel workbook, but its list of sheets is missing or damaged.</source>
        <translation>El archivo está empaquetado como un libro de Excel, pero su lista de hojas falta o está dañada.</translation>
    </message>
    <message>
        <source>The workbook has more than %1 sheets, more than any class list.</source>
        <translation>El libro tiene más de %1 hojas, más que cualquier lista de clase.</translation>
    </message>
    <message>
        <source>The workbook cannot be read: it does not say where its sheets are (a part of it is missing).</source>
        <translation>No se puede leer el libro: no indica dónde están sus hojas (falta una parte).</translation>
    </message>
    <message>
        <source>The sheet “%1” is too large to be read as a class list.</source>
        <translation>La hoja «%1» es demasiado grande para leerla como lista de clase.</translation>
    </message>
    <message>
        <source>The sheet “%1” cannot be read: its part of the file is missing or damaged.</source>
        <translation>No se puede leer la hoja «%1»: su parte del archivo falta o está dañada.</translation>
    </message>
    <message>
        <source>The sheet “%1” cannot be read: its part of the file is damaged.</source>
        <translation>No se puede leer la hoja «%1»: su parte del archivo está dañada.</translation>
    </message>
    <message>
        <source>The workbook cannot be read: the sheets it lists are missing from the file.</source>
        <translation>No se puede leer el libro: las hojas que enumera no están en el archivo.</translation>
    </message>
</context>
<context>
    <name>XmlWorkbookReader</name>
    <message>
        <source> Nothing was imported.</source>
        <translation> No se ha importado nada.</translation>
    </message>
    <message>
        <source>The workbook is too large to be a class list: it is over %1 MB.</source>
        <translation>El libro es demasiado grande para ser una lista de clase: ocupa más de %1 MB.</translation>
    </message>
    <message>
        <source>The workbook has too many parts to be a class list.</source>
        <translation>El libro tiene demasiadas partes para ser una lista de clase.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password, so it cannot be read. Open it in your spreadsheet program, remove the password (or save a copy without one), then import that file.</source>
        <translation>El libro está protegido con contraseña, así que no se puede leer. Ábrelo en tu programa de hojas de cálculo, quita la contraseña (o guarda una copia sin ella) y después importa ese archivo.</translation>
    </message>
    <message>
        <source>The file is an Excel 97–2003 workbook (.xls), which cannot be read here. Open it in your spreadsheet program and save it as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), then import that file.</source>
        <translation>El archivo es un libro de Excel 97–2003 (.xls), que no se puede leer aquí. Ábrelo en tu programa de hojas de cálculo, guárdalo como libro de Excel (.xlsx) o como hoja de cálculo OpenDocument (.ods) y después importa ese archivo.</translation>
    </message>
    <message>
        <source>The file is packed like a workbook but is neither an Excel (.xlsx) nor an OpenDocument (.ods) spreadsheet.</source>
        <translation>El archivo está empaquetado como un libro, pero no es una hoja de cálculo de Excel (.xlsx) ni de OpenDocument (.ods).</translation>
    </message>
    <message>
        <source>The workbook is too large to be read.</source>
        <translation>El libro es demasiado grande para leerlo.</translation>
    </message>
</context>
<context>
    <name>ZipDirectory</name>
    <message>
        <source>The file is not a workbook that can be read: its table of contents is damaged.</source>
        <translation>El archivo no es un libro que se pueda leer: su índice interno está dañado.</translation>
    </message>
</context>
<context>
    <name>aClass</name>
    <message>
        <source>Event %1</source>
        <translation>Actividad %1</translation>
    </message>
    <message>
        <source>Holiday %1</source>
        <translation>Vacaciones %1</translation>
    </message>
</context>
<context>
    <name>aboutWindow</name>
    <message>
        <source>About Quillory</source>
        <translation>Acerca de Quillory</translation>
    </message>
    <message>
        <source>Register sheets for school teachers.</source>
        <translation>Hojas de asistencia para el profesorado.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Version %1 for Linux</source>
        <translation>Versión %1 para Linux</translation>
    </message>
    <message>
        <source>Quillory logo</source>
        <translation>Logotipo de Quillory</translation>
    </message>
    <message>
        <source>Quillory&apos;s translators</source>
        <extracomment>Names the people who translated Quillory into each language.</extracomment>
        <translation>los traductores de Quillory</translation>
    </message>
    <message>
        <source>Translations:</source>
        <extracomment>Heads the list of languages and who translated Quillory into them.</extracomment>
        <translation>Traducciones:</translation>
    </message>
</context>
<context>
    <name>calendarPU</name>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Year back</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Year forward</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Month back</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Month forward</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Días del mes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>exportWindow</name>
    <message>
        <source>Export Names</source>
        <translation>Exportar nombres</translation>
    </message>
    <message>
        <source>Include Forename(s)</source>
        <translation>Incluir nombre(s)</translation>
    </message>
    <message>
        <source>When checked, the forenames of the list of names will be included in the exported file</source>
        <translation>Si está marcada, el archivo exportado incluirá el nombre de cada alumno de la lista</translation>
    </message>
    <message>
        <source>Include Surname</source>
        <translation>Incluir apellidos</translation>
    </message>
    <message>
        <source>When checked, the surname of the list of names will be included in the exported file</source>
        <translation>Si está marcada, el archivo exportado incluirá los apellidos de cada alumno de la lista</translation>
    </message>
    <message>
        <source>Include Full Name</source>
        <translation>Incluir nombre completo</translation>
    </message>
    <message>
        <source>When checked, the full name of the list of names will be included in the exported file</source>
        <translation>Si está marcada, el archivo exportado incluirá el nombre completo de cada alumno de la lista</translation>
    </message>
    <message>
        <source>Include Form Class</source>
        <translation>Incluir grupo</translation>
    </message>
    <message>
        <source>When checked, the form class will
be included in the exported file</source>
        <translation>Si está marcada, el archivo exportado
incluirá el grupo</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A button: write the chosen items to a file.</extracomment>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Click here to export the selected items</source>
        <translation>Haz clic aquí para exportar los datos marcados</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Click here to close the window
without exporting</source>
        <translation>Haz clic aquí para cerrar la ventana
sin exportar</translation>
    </message>
    <message>
        <source>No items have been selected to export</source>
        <translation>No has marcado nada para exportar</translation>
    </message>
</context>
<context>
    <name>inputBox</name>
    <message>
        <source>New Holiday Name</source>
        <translation>Nuevo nombre</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>prefsWindow</name>
    <message>
        <source>The program allows a single digit within the form/registration class to be increased or decreased. This is particularly useful where a class contains a year group. e.g 2.X where the initial character is a digit that denotes that the class is a second year class. If you have the same class the following year when it is known as 3.X then a simple menu choice enables you to update the whole class to this new value.</source>
        <translation>El programa permite subir o bajar una sola cifra del grupo. Es muy útil cuando el grupo incluye el curso, por ejemplo 2.X, donde el primer carácter es una cifra que indica que el grupo es de segundo curso. Si al año siguiente tienes el mismo grupo y pasa a llamarse 3.X, basta con elegir una opción del menú para actualizar toda la clase.</translation>
    </message>
    <message>
        <source>The popup menus below allow you to choose which character will be updated and its minimum and maximum allowed value.</source>
        <translation>Con los menús de abajo puedes elegir qué carácter se actualiza y sus valores mínimo y máximo.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impresión</translation>
    </message>
    <message>
        <source>Form/Reg Class</source>
        <extracomment>A tab about the form class (a pupil&apos;s registration group).</extracomment>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Tool Tips</source>
        <translation>Ayudas emergentes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Select this to leave a blank area, for teacher
use, at the right hand side of the printed page.</source>
        <translation>Marca esta casilla para dejar una zona en blanco,
para el profesor, a la derecha de la hoja impresa.</translation>
    </message>
    <message>
        <source>Select this to leave a blank area, for teacher
use, at the bottom of the printed page.</source>
        <translation>Marca esta casilla para dejar una zona en blanco,
para el profesor, al pie de la hoja impresa.</translation>
    </message>
    <message>
        <source>Selecting the checkbox below will leave an area at the right hand side of the printed sheet free of date columns thus giving you space to use as you see fit.</source>
        <translation>Si marcas la casilla de abajo, la parte derecha de la hoja impresa quedará libre de columnas de días, con espacio para lo que quieras.</translation>
    </message>
    <message>
        <source>Working area at right of printed page</source>
        <translation>Zona de anotaciones a la derecha de la hoja</translation>
    </message>
    <message>
        <source>Selecting the checkbox below will leave an area at the bottom of the printed sheet free of rows thus giving you space to use as you see fit.</source>
        <translation>Si marcas la casilla de abajo, la parte de abajo de la hoja impresa quedará libre de filas, con espacio para lo que quieras.</translation>
    </message>
    <message>
        <source>Working area at bottom of printed page</source>
        <translation>Zona de anotaciones al pie de la hoja</translation>
    </message>
    <message>
        <source>Set the page orientation</source>
        <translation>Elegir la orientación de la página</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Page orientation</source>
        <translation>Orientación de la página</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Carácter</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Which character of the form class the Options menu increases: the first, the second...</extracomment>
        <translation>Primero</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Segundo</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Cuarto</translation>
    </message>
    <message>
        <source>Fifth</source>
        <translation>Quinto</translation>
    </message>
    <message>
        <source>Sixth</source>
        <translation>Sexto</translation>
    </message>
    <message>
        <source>Min. Value</source>
        <translation>Valor mín.</translation>
    </message>
    <message>
        <source>Max. Value</source>
        <translation>Valor máx.</translation>
    </message>
    <message>
        <source>Show Tool Tips at Startup</source>
        <translation>Mostrar ayudas emergentes al iniciar</translation>
    </message>
    <message>
        <source>Orientation is set to Portrait</source>
        <translation>La orientación es vertical</translation>
    </message>
    <message>
        <source>Orientation is set to Landscape</source>
        <translation>La orientación es horizontal</translation>
    </message>
    <message>
        <source>The preferences could not be saved</source>
        <translation>No se han podido guardar las preferencias</translation>
    </message>
    <message>
        <source>The changes hold until Quillory quits.</source>
        <translation>Los cambios duran hasta que salgas de Quillory.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language choice that follows the desktop&apos;s language.</extracomment>
        <translation>Sistema</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Idioma:</translation>
    </message>
    <message>
        <source>Quillory speaks the chosen language from the next time it starts. System follows the language of the desktop.</source>
        <translation>Quillory usará el idioma elegido a partir de la próxima vez que se inicie. Sistema sigue el idioma del escritorio.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Recuperación</translation>
    </message>
    <message>
        <source>Keep a recovery copy of unsaved changes</source>
        <translation>Guardar una copia de recuperación de los cambios sin guardar</translation>
    </message>
    <message>
        <source>While a document has changes that are not saved, Quillory keeps a copy of it in your own folder a few seconds after you stop typing. If Quillory or the computer stops before you save, the next start offers the changes back. Saving the document, or leaving Quillory without saving, removes the copy.</source>
        <translation>Mientras un documento tiene cambios sin guardar, Quillory guarda una copia en tu propia carpeta unos segundos después de que dejes de escribir. Si Quillory o el ordenador se detienen antes de que guardes, el siguiente inicio te ofrece recuperar los cambios. Al guardar el documento, o al salir de Quillory sin guardar, se borra la copia.</translation>
    </message>
    <message>
        <source>&amp;Two surnames: the last two words of a full name</source>
        <extracomment>A preference for names with two surnames, as in Spanish.</extracomment>
        <translation>Dos &amp;apellidos: las dos últimas palabras del nombre completo</translation>
    </message>
    <message>
        <source>“María José García López” then has the forenames “María José” and the surname “García López”, and the list is sorted by “García”. Join the words of a surname of several words with hyphens: “Juan de-la-Fuente García”.</source>
        <translation>«María José García López» tiene entonces el nombre «María José» y los apellidos «García López», y la lista se ordena por «García». Une con guiones las palabras de un apellido compuesto: «Juan de-la-Fuente García».</translation>
    </message>
    <message>
        <source>Blank rows at the end of the list</source>
        <translation>Filas en blanco al final de la lista</translation>
    </message>
    <message>
        <source>Rows ruled under the pupils, for pupils who join
the class later. They are not counted as pupils.</source>
        <translation>Filas trazadas debajo de los alumnos, para los que se incorporen
a la clase más tarde. No cuentan como alumnos.</translation>
    </message>
    <message>
        <source>Number the rows</source>
        <translation>Numerar las filas</translation>
    </message>
    <message>
        <source>Prints a number at the head of every row,
counting on from one page of names to the next.</source>
        <translation>Imprime un número al principio de cada fila,
siguiendo la numeración de una página de nombres a la siguiente.</translation>
    </message>
</context>
</TS>
