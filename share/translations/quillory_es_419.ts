<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_419">
<context>
    <name>ClassListPreview</name>
    <message>
        <source>Pupils from “%1”. Choose what each column holds; rows marked “Not imported” are left out. Nothing changes until you press OK.</source>
        <translation>Alumnos de «%1». Elige qué contiene cada columna; las filas marcadas con «No se importa» se omiten. No cambia nada hasta que presiones «Aceptar».</translation>
    </message>
</context>
<context>
    <name>FileDates</name>
    <message>
        <source>%1, the way this computer writes dates</source>
        <translation>%1, como escribe las fechas esta computadora</translation>
    </message>
</context>
<context>
    <name>OdsReader</name>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Al descomprimirse, el libro ocupa mucho más de lo que necesita cualquier lista de clase (más de %1 MB en total, o una parte de más de %2 MB): puede estar hecho para llenar la memoria de la computadora.</translation>
    </message>
</context>
<context>
    <name>PrefsStore</name>
    <message>
        <source>%1 date(s) in “%2” were set to today&apos;s date instead. New documents get these dates: check them in Options &gt; Set Dates and use Set as default on each tab.</source>
        <translation>Se ha puesto la fecha de hoy en lugar de %1 fecha(s) de «%2». Los documentos nuevos reciben estas fechas: revísalas en Opciones &gt; Establecer fechas y presiona en cada pestaña el botón «Guardar como… predeterminado».</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Al descomprimirse, el libro ocupa mucho más de lo que necesita cualquier lista de clase (más de %1 MB en total, o una parte de más de %2 MB): puede estar hecho para llenar la memoria de la computadora.</translation>
    </message>
</context>
<context>
    <name>prefsWindow</name>
    <message>
        <source>While a document has changes that are not saved, Quillory keeps a copy of it in your own folder a few seconds after you stop typing. If Quillory or the computer stops before you save, the next start offers the changes back. Saving the document, or leaving Quillory without saving, removes the copy.</source>
        <translation>Mientras un documento tiene cambios sin guardar, Quillory guarda una copia en tu propia carpeta unos segundos después de que dejes de escribir. Si Quillory o la computadora se detienen antes de que guardes, el siguiente inicio te ofrece recuperar los cambios. Al guardar el documento, o al salir de Quillory sin guardar, se borra la copia.</translation>
    </message>
</context>
</TS>
