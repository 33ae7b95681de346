<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>App</name>
    <message>
        <source>Some dates replaced</source>
        <translation>Dates remplacées</translation>
    </message>
    <message>
        <source>Some default dates in your preferences could not be read.</source>
        <translation>Certaines dates par défaut de vos préférences n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Preferences not read</source>
        <translation>Préférences non lues</translation>
    </message>
    <message>
        <source>Your preferences could not be read.</source>
        <translation>Vos préférences n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Quillory has started with its default preferences.</source>
        <translation>Quillory a démarré avec ses préférences par défaut.</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
    <message>
        <source>Something went wrong: %1</source>
        <translation>Un problème est survenu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Quillory is still running and your document is still open; save it to keep your changes.</source>
        <translation>Quillory fonctionne toujours et votre registre est toujours ouvert&#xa0;; enregistrez-le pour garder vos modifications.</translation>
    </message>
    <message>
        <source>Class List</source>
        <translation>Liste des élèves</translation>
    </message>
    <message>
        <source>Import</source>
        <comment>title of the file dialog that imports pupils</comment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>No Recent Documents</source>
        <translation>Aucun registre récent</translation>
    </message>
    <message>
        <source>&amp;Clear Menu</source>
        <translation>&amp;Effacer le menu</translation>
    </message>
    <message>
        <source>Recovery copies</source>
        <translation>Copies de secours</translation>
    </message>
    <message>
        <source>Quillory cannot keep a recovery copy of your changes</source>
        <translation>Quillory ne peut pas garder de copie de secours de vos modifications</translation>
    </message>
    <message>
        <source>The copies are kept in the folder “%1”. %2</source>
        <translation>Les copies sont gardées dans le dossier «&#xa0;%1&#xa0;». %2</translation>
    </message>
    <message>
        <source>Your document is not affected, and File &gt; Save saves it as before. Until copies can be written again, changes that are not saved are lost if Quillory ends unexpectedly.</source>
        <translation>Votre registre n&apos;est pas touché, et Fichier &gt; Enregistrer l&apos;enregistre comme avant. Tant que les copies ne peuvent pas être écrites de nouveau, les modifications non enregistrées sont perdues si Quillory s&apos;arrête de façon inattendue.</translation>
    </message>
    <message>
        <source>You will be told again if copies work again and then fail once more.</source>
        <translation>Vous serez prévenu de nouveau si les copies fonctionnent à nouveau puis échouent encore une fois.</translation>
    </message>
</context>
<context>
    <name>CalendarPreviewModel</name>
    <message>
        <source>Holiday</source>
        <extracomment>The kind of a calendar entry: a holiday (days off school) or an event (one day).</extracomment>
        <translation>Vacances</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>À importer</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Non importé</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>ChildProcessCalendarReader</name>
    <message>
        <source>“%1” could not be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
    <message>
        <source>the reader&apos;s answer was broken</source>
        <translation>la réponse du programme de lecture était invalide</translation>
    </message>
</context>
<context>
    <name>ChildProcessWorkbookReader</name>
    <message>
        <source>The workbook could not be read: %1. Nothing was imported.</source>
        <translation>Le classeur n&apos;a pas pu être lu&#xa0;: %1. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>the reader&apos;s answer was broken</source>
        <translation>la réponse du programme de lecture était invalide</translation>
    </message>
</context>
<context>
    <name>ClassDocument</name>
    <message>
        <source>Untitled</source>
        <translation>Sans titre</translation>
    </message>
</context>
<context>
    <name>ClassListFile</name>
    <message>
        <source>The file is too large to be a list of pupils: it is over %1 MB. Nothing was imported.</source>
        <translation>Le fichier est trop gros pour une liste d&apos;élèves&#xa0;: il dépasse %1 Mo. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Le fichier n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>The workbook has no sheets. Nothing was imported.</source>
        <translation>Le classeur n&apos;a aucune feuille. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The file is not a text file of names nor a workbook: it holds characters that no list of names has. Nothing was imported.</source>
        <translation>Le fichier n&apos;est ni un fichier texte de noms ni un classeur&#xa0;: il contient des caractères qu&apos;aucune liste de noms ne contient. Rien n&apos;a été importé.</translation>
    </message>
</context>
<context>
    <name>ClassListImport</name>
    <message>
        <source>Not imported</source>
        <translation>Non importé</translation>
    </message>
    <message>
        <source>No pupils were imported from “%1”.</source>
        <translation>Aucun élève n&apos;a été importé de «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>ClassListPreview</name>
    <message>
        <source>Import pupils</source>
        <translation>Importer des élèves</translation>
    </message>
    <message>
        <source>Pupils from “%1”. Choose what each column holds; rows marked “Not imported” are left out. Nothing changes until you press OK.</source>
        <translation>Élèves de «&#xa0;%1&#xa0;». Choisissez ce que contient chaque colonne&#xa0;; les lignes marquées «&#xa0;Non importé&#xa0;» sont laissées de côté. Rien ne change avant que vous appuyiez sur «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Import each column as:</source>
        <translation>Importer chaque colonne comme&#xa0;:</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Sheet:</source>
        <translation>&amp;Feuille&#xa0;:</translation>
    </message>
    <message>
        <source>Se&amp;parator:</source>
        <translation>Sé&amp;parateur&#xa0;:</translation>
    </message>
    <message>
        <source>Character s&amp;et:</source>
        <translation>&amp;Jeu de caractères&#xa0;:</translation>
    </message>
    <message>
        <source>Headings in &amp;row:</source>
        <translation>En-&amp;têtes à la ligne&#xa0;:</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Comma</source>
        <translation>Virgule</translation>
    </message>
    <message>
        <source>Semicolon</source>
        <translation>Point-virgule</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulation</translation>
    </message>
    <message>
        <source>None: one name a line</source>
        <translation>Aucun&#xa0;: un nom par ligne</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>Jeu de caractères</translation>
    </message>
    <message>
        <source>Headings in row</source>
        <translation>En-têtes à la ligne</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Rows to import</source>
        <translation>Lignes à importer</translation>
    </message>
    <message>
        <source>Import column %1 (%2) as</source>
        <translation>Importer la colonne %1 (%2) comme</translation>
    </message>
    <message>
        <source>1 pupil will be added.</source>
        <translation>1 élève sera ajouté.</translation>
    </message>
    <message>
        <source>%1 pupils will be added.</source>
        <translation>%1 élèves seront ajoutés.</translation>
    </message>
    <message>
        <source>1 row will not be imported.</source>
        <translation>1 ligne ne sera pas importée.</translation>
    </message>
    <message>
        <source>%1 rows will not be imported.</source>
        <translation>%1 lignes ne seront pas importées.</translation>
    </message>
    <message>
        <source>%1 (hidden)</source>
        <extracomment>A sheet the workbook keeps out of sight, in the list of sheets.</extracomment>
        <translation>%1 (masquée)</translation>
    </message>
    <message>
        <source>Choose another sheet.</source>
        <translation>Choisissez une autre feuille.</translation>
    </message>
</context>
<context>
    <name>ClassListPreviewModel</name>
    <message>
        <source>A date</source>
        <translation>Une date</translation>
    </message>
    <message>
        <source>A number</source>
        <translation>Un nombre</translation>
    </message>
    <message>
        <source>A true or false value</source>
        <translation>Une valeur vrai ou faux</translation>
    </message>
    <message>
        <source>Forename(s)</source>
        <translation>Prénom(s)</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Form class</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>%1 where a name should be</source>
        <translation>%1 à la place d&apos;un nom</translation>
    </message>
    <message>
        <source>Empty row</source>
        <translation>Ligne vide</translation>
    </message>
    <message>
        <source>No column is chosen for the names</source>
        <translation>Aucune colonne n&apos;est choisie pour les noms</translation>
    </message>
    <message>
        <source>Not imported: %1</source>
        <translation>Non importé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Adds %1</source>
        <translation>Ajoute %1</translation>
    </message>
    <message>
        <source>Adds %1, %2</source>
        <translation>Ajoute %1, %2</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>The sheet “%1” is empty.</source>
        <translation>La feuille «&#xa0;%1&#xa0;» est vide.</translation>
    </message>
    <message>
        <source>The file “%1” is empty.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» est vide.</translation>
    </message>
</context>
<context>
    <name>ClassesPrintRun</name>
    <message>
        <source>Register sheets</source>
        <translation>Feuilles d&apos;appel</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Register sheets for school teachers.</source>
        <translation>Feuilles d&apos;appel pour les enseignants.</translation>
    </message>
    <message>
        <source>A register document (.qld) to open, to print with --print-pdf, to export with --export-xlsx, or to make with --new-from.</source>
        <translation>Un registre (.qld) à ouvrir, à imprimer avec --print-pdf, à exporter avec --export-xlsx ou à créer avec --new-from.</translation>
    </message>
</context>
<context>
    <name>DateImport</name>
    <message>
        <source>Dates not imported</source>
        <translation>Dates non importées</translation>
    </message>
    <message>
        <source>The dates could not be imported.</source>
        <translation>Les dates n&apos;ont pas pu être importées.</translation>
    </message>
    <message>
        <source>Import dates</source>
        <translation>Importer des dates</translation>
    </message>
    <message>
        <source>Some dates replaced</source>
        <translation>Dates remplacées</translation>
    </message>
    <message>
        <source>Dates read one way of several</source>
        <translation>Dates lues de plusieurs façons possibles</translation>
    </message>
    <message>
        <source>Check the dates imported from “%1”.</source>
        <translation>Vérifiez les dates importées de «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>DateText</name>
    <message>
        <source>month/day/year</source>
        <translation>mois/jour/année</translation>
    </message>
    <message>
        <source>year/month/day</source>
        <translation>année/mois/jour</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>jour/mois/année</translation>
    </message>
</context>
<context>
    <name>DatesExport</name>
    <message>
        <source>Export dates as iCalendar</source>
        <translation>Exporter les dates en iCalendar</translation>
    </message>
    <message>
        <source>Term dates</source>
        <translation>Calendrier scolaire</translation>
    </message>
    <message>
        <source>the exported dates</source>
        <translation>les dates exportées</translation>
    </message>
    <message>
        <source>The dates could not be exported</source>
        <translation>Les dates n&apos;ont pas pu être exportées</translation>
    </message>
</context>
<context>
    <name>DatesWindow</name>
    <message>
        <source>Type in the new name for this holiday and then click on the &apos;OK&apos; button.</source>
        <translation>Tapez le nouveau nom de ces vacances, puis cliquez sur le bouton «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Type in the new name for this event and then click on the &apos;OK&apos; button.</source>
        <translation>Tapez le nouveau nom de cet événement, puis cliquez sur le bouton «&#xa0;OK&#xa0;».</translation>
    </message>
    <message>
        <source>Set Dates</source>
        <translation>Définir les dates</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Session dates</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Holiday dates</source>
        <translation>Vacances</translation>
    </message>
    <message>
        <source>Event dates</source>
        <translation>Événements</translation>
    </message>
    <message>
        <source>Session Start Date</source>
        <translation>Début de la période</translation>
    </message>
    <message>
        <source>Session Stop Date</source>
        <translation>Fin de la période</translation>
    </message>
    <message>
        <source>Stopping Date</source>
        <translation>Fin des cours</translation>
    </message>
    <message>
        <source>Start Back date</source>
        <translation>Reprise des cours</translation>
    </message>
    <message>
        <source>Name of holiday %1</source>
        <translation>Nom des vacances %1</translation>
    </message>
    <message>
        <source>Stopping date of holiday %1</source>
        <translation>Fin des cours des vacances %1</translation>
    </message>
    <message>
        <source>Start back date of holiday %1</source>
        <translation>Reprise des cours des vacances %1</translation>
    </message>
    <message>
        <source>Holiday %1 enabled</source>
        <translation>Vacances %1 activées</translation>
    </message>
    <message>
        <source>Name of event %1</source>
        <translation>Nom de l&apos;événement %1</translation>
    </message>
    <message>
        <source>Date of event %1</source>
        <translation>Date de l&apos;événement %1</translation>
    </message>
    <message>
        <source>Event %1 enabled</source>
        <translation>Événement %1 activé</translation>
    </message>
    <message>
        <source>Set as default session dates</source>
        <translation>Définir comme dates de période par défaut</translation>
    </message>
    <message>
        <source>Set as default holiday names and dates</source>
        <translation>Définir comme vacances par défaut</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <source>All on</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <source>All off</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <source>Close</source>
        <extracomment>A button that closes the dates window.</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The name of this holiday. Double click on the name to edit it.</source>
        <translation>Le nom de ces vacances. Double-cliquez sur le nom pour le modifier.</translation>
    </message>
    <message>
        <source>The date that we stop for this holiday. Click on this edit field to display the calendar and set the date.</source>
        <translation>Le dernier jour de cours avant ces vacances. Cliquez sur ce champ pour afficher le calendrier et choisir la date.</translation>
    </message>
    <message>
        <source>The date that we start back after this holiday. Click on this edit field to display the calendar and set the date.</source>
        <translation>Le jour de la reprise des cours après ces vacances. Cliquez sur ce champ pour afficher le calendrier et choisir la date.</translation>
    </message>
    <message>
        <source>Click here to enable or disable this holiday</source>
        <translation>Cliquez ici pour activer ou désactiver ces vacances</translation>
    </message>
    <message>
        <source>The name of this event. Double click on the name to edit it.</source>
        <translation>Le nom de cet événement. Double-cliquez sur le nom pour le modifier.</translation>
    </message>
    <message>
        <source>The date of this event. Click on this edit field to display the calendar and set the date.</source>
        <translation>La date de cet événement. Cliquez sur ce champ pour afficher le calendrier et choisir la date.</translation>
    </message>
    <message>
        <source>Click here to enable or disable this event</source>
        <translation>Cliquez ici pour activer ou désactiver cet événement</translation>
    </message>
    <message>
        <source>The date on which you want the register sheet to commence. Click on this edit field to display the calendar and set the date.</source>
        <translation>La date à laquelle la feuille d&apos;appel doit commencer. Cliquez sur ce champ pour afficher le calendrier et choisir la date.</translation>
    </message>
    <message>
        <source>The date on which you want the register sheet to finish. Click on this edit field to display the calendar and set the date.</source>
        <translation>La date à laquelle la feuille d&apos;appel doit se terminer. Cliquez sur ce champ pour afficher le calendrier et choisir la date.</translation>
    </message>
    <message>
        <source>Click here to set the contents of this tab back to the values that existed when the window was opened</source>
        <translation>Cliquez ici pour remettre le contenu de cet onglet tel qu&apos;il était à l&apos;ouverture de la fenêtre</translation>
    </message>
    <message>
        <source>Click here to sort the above dates
into chronological order</source>
        <translation>Cliquez ici pour trier les dates ci-dessus
dans l&apos;ordre chronologique</translation>
    </message>
    <message>
        <source>Click here to enable all of the above dates</source>
        <translation>Cliquez ici pour activer toutes les dates ci-dessus</translation>
    </message>
    <message>
        <source>Click here to disable all of the above dates</source>
        <translation>Cliquez ici pour désactiver toutes les dates ci-dessus</translation>
    </message>
    <message>
        <source>Click here to close the window</source>
        <translation>Cliquez ici pour fermer la fenêtre</translation>
    </message>
    <message>
        <source>Click here to make the above names and dates the default holiday names and dates for all new register sheets</source>
        <translation>Cliquez ici pour que les noms et dates ci-dessus deviennent les vacances par défaut de toutes les nouvelles feuilles d&apos;appel</translation>
    </message>
    <message>
        <source>Set as default event names and dates</source>
        <translation>Définir comme événements par défaut</translation>
    </message>
    <message>
        <source>Click here to make the above names and dates the default event names and dates for all new register sheets</source>
        <translation>Cliquez ici pour que les noms et dates ci-dessus deviennent les événements par défaut de toutes les nouvelles feuilles d&apos;appel</translation>
    </message>
    <message>
        <source>Click here to make the above dates the
default dates for all new register sheets</source>
        <translation>Cliquez ici pour que les dates ci-dessus deviennent les
dates par défaut de toutes les nouvelles feuilles d&apos;appel</translation>
    </message>
    <message>
        <source>Defaults not saved</source>
        <translation>Valeurs par défaut non enregistrées</translation>
    </message>
    <message>
        <source>The default dates could not be saved in the preferences file.</source>
        <translation>Les dates par défaut n&apos;ont pas pu être enregistrées dans le fichier des préférences.</translation>
    </message>
    <message>
        <source>Throw away changes?</source>
        <translation>Abandonner les modifications&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Throw away</source>
        <translation>&amp;Abandonner</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;Garder les modifications</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the holidays?</source>
        <translation>Voulez-vous vraiment abandonner toutes les modifications faites aux vacances&#xa0;?</translation>
    </message>
    <message>
        <source>All changes made to the holidays since the window was opened will be lost</source>
        <translation>Toutes les modifications faites aux vacances depuis l&apos;ouverture de la fenêtre seront perdues</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the events?</source>
        <translation>Voulez-vous vraiment abandonner toutes les modifications faites aux événements&#xa0;?</translation>
    </message>
    <message>
        <source>All changes made to the events since the window was opened will be lost</source>
        <translation>Toutes les modifications faites aux événements depuis l&apos;ouverture de la fenêtre seront perdues</translation>
    </message>
    <message>
        <source>Really throw away all the changes that you have made to the session dates?</source>
        <translation>Voulez-vous vraiment abandonner toutes les modifications faites aux dates de la période&#xa0;?</translation>
    </message>
    <message>
        <source>All changes made to the dates since the window was opened will be lost</source>
        <translation>Toutes les modifications faites aux dates depuis l&apos;ouverture de la fenêtre seront perdues</translation>
    </message>
    <message>
        <source>Click here to make the above dates the default dates for all new register sheets</source>
        <translation>Cliquez ici pour que les dates ci-dessus deviennent les dates par défaut de toutes les nouvelles feuilles d&apos;appel</translation>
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
        <translation>Remplacer le fichier</translation>
    </message>
    <message>
        <source>“%1” already exists</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà</translation>
    </message>
    <message>
        <source>Do you want to replace it with %1?</source>
        <translation>Voulez-vous le remplacer par %1&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Any File (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>DocumentCommands</name>
    <message>
        <source>Do you want to save changes to this document before creating a new one?</source>
        <translation>Voulez-vous enregistrer les modifications de ce registre avant d&apos;en créer un nouveau&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before opening another one?</source>
        <translation>Voulez-vous enregistrer les modifications de ce registre avant d&apos;en ouvrir un autre&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save changes to this document before quitting?</source>
        <translation>Voulez-vous enregistrer les modifications de ce registre avant de quitter&#xa0;?</translation>
    </message>
    <message>
        <source>Do you want to save the changes to the current document before opening another one?</source>
        <translation>Voulez-vous enregistrer les modifications du registre ouvert avant d&apos;en ouvrir un autre&#xa0;?</translation>
    </message>
    <message>
        <source>If you don&apos;t save, your changes will be lost.</source>
        <translation>Si vous n&apos;enregistrez pas, vos modifications seront perdues.</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t Save</source>
        <translation>&amp;Ne pas enregistrer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Really throw away all the changes you have made?</source>
        <translation>Voulez-vous vraiment abandonner toutes vos modifications&#xa0;?</translation>
    </message>
    <message>
        <source>This action will revert to the last saved version of the current file and result in all changes made since it was last saved being lost</source>
        <translation>Cette action revient à la dernière version enregistrée du fichier ouvert&#xa0;: toutes les modifications faites depuis le dernier enregistrement seront perdues</translation>
    </message>
    <message>
        <source>&amp;Revert</source>
        <translation>&amp;Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;Garder les modifications</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>this document</source>
        <translation>ce registre</translation>
    </message>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>The document could not be saved as “%1”.</source>
        <translation>Le registre n&apos;a pas pu être enregistré sous «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Your changes are still open in Quillory. Try saving to another folder with Save As.</source>
        <translation>Vos modifications sont toujours ouvertes dans Quillory. Essayez de les enregistrer dans un autre dossier avec «&#xa0;Enregistrer sous&#xa0;».</translation>
    </message>
    <message>
        <source>Not opened</source>
        <translation>Non ouvert</translation>
    </message>
    <message>
        <source>The document could not be opened.</source>
        <translation>Le registre n&apos;a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>Some dates replaced</source>
        <translation>Dates remplacées</translation>
    </message>
    <message>
        <source>Dates read one way of several</source>
        <translation>Dates lues de plusieurs façons possibles</translation>
    </message>
    <message>
        <source>Check the dates of “%1”.</source>
        <translation>Vérifiez les dates de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>title of the file dialog</comment>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>the recovery copy</source>
        <extracomment>Stands for the file name in &quot;“%1” is not a register document that Quillory can read: %2.&quot;</extracomment>
        <translation>la copie de secours</translation>
    </message>
    <message>
        <source>Not recovered</source>
        <translation>Non récupéré</translation>
    </message>
    <message>
        <source>The recovery copy could not be opened.</source>
        <translation>La copie de secours n&apos;a pas pu être ouverte.</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;existe plus.</translation>
    </message>
    <message>
        <source>It was moved, renamed or deleted since it was last opened (%1). It has been taken off File &gt; Open Recent.</source>
        <translation>Il a été déplacé, renommé ou supprimé depuis sa dernière ouverture (%1). Il a été retiré de Fichier &gt; Ouvrir un fichier récent.</translation>
    </message>
</context>
<context>
    <name>ExceptionReporter</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s&apos;est produite.</translation>
    </message>
    <message>
        <source>Unexpected error in %1: %2</source>
        <translation>Erreur inattendue dans %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>ExportNames</name>
    <message>
        <source>Export Names</source>
        <extracomment>The save dialog&apos;s title, then the file name it suggests.</extracomment>
        <translation>Exporter les noms</translation>
    </message>
    <message>
        <source>Exported names</source>
        <translation>Noms exportés</translation>
    </message>
    <message>
        <source>the exported names</source>
        <extracomment>Completes &quot;Do you want to replace it with %1?&quot;.</extracomment>
        <translation>les noms exportés</translation>
    </message>
    <message>
        <source>The names could not be exported</source>
        <translation>Les noms n&apos;ont pas pu être exportés</translation>
    </message>
</context>
<context>
    <name>FieldReader</name>
    <message>
        <source>it ends early, in %1</source>
        <translation>il s&apos;arrête trop tôt (%1)</translation>
    </message>
    <message>
        <source>there are unexpected bytes after the end of the %1</source>
        <translation>des octets inattendus suivent la fin des données (%1)</translation>
    </message>
</context>
<context>
    <name>FileDates</name>
    <message>
        <source>%1, the way this computer writes dates</source>
        <translation>%1, la façon dont cet ordinateur écrit les dates</translation>
    </message>
    <message>
        <source>The dates in this file could be read in more than one way. They were read as %1, so %2 is %3</source>
        <translation>Les dates de ce fichier pouvaient être lues de plusieurs façons. Elles ont été lues comme %1&#xa0;: %2 est donc le %3</translation>
    </message>
    <message>
        <source>; read as %1, it would be %2</source>
        <translation>&#xa0;; lu comme %1, ce serait le %2</translation>
    </message>
    <message>
        <source>%1 date(s) in this file could not be read in any form and were set to today, %2.</source>
        <translation>%1 date(s) de ce fichier n&apos;ont pu être lues sous aucune forme et ont été remplacées par la date du jour, le %2.</translation>
    </message>
    <message>
        <source>Check the session, holiday and event dates with Options &gt; Set Dates.</source>
        <translation>Vérifiez les dates de la période, des vacances et des événements avec Options &gt; Définir les dates.</translation>
    </message>
</context>
<context>
    <name>FileExport</name>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>FileTypes</name>
    <message>
        <source>Quillory Document</source>
        <translation>Registre Quillory</translation>
    </message>
    <message>
        <source>Quillory Preferences</source>
        <translation>Préférences de Quillory</translation>
    </message>
    <message>
        <source>Register documents and calendars</source>
        <translation>Registres et calendriers</translation>
    </message>
    <message>
        <source>application/text</source>
        <extracomment>The type of the exported names file, as the save dialog names it.</extracomment>
        <translation>Fichier texte</translation>
    </message>
    <message>
        <source>PDF document</source>
        <translation>Document PDF</translation>
    </message>
    <message>
        <source>Spreadsheet workbook</source>
        <translation>Classeur de tableur</translation>
    </message>
</context>
<context>
    <name>HelpPages</name>
    <message>
        <source>Help Not Found</source>
        <translation>Aide introuvable</translation>
    </message>
    <message>
        <source>The help pages of Quillory cannot be found</source>
        <translation>Les pages d&apos;aide de Quillory sont introuvables</translation>
    </message>
    <message>
        <source>Quillory looked for “%1” in these folders:</source>
        <translation>Quillory a cherché «&#xa0;%1&#xa0;» dans ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <source>Installing Quillory again puts the help back in place.</source>
        <translation>Réinstaller Quillory remet l&apos;aide en place.</translation>
    </message>
    <message>
        <source>No Web Browser</source>
        <translation>Aucun navigateur web</translation>
    </message>
    <message>
        <source>The help could not be shown in a web browser</source>
        <translation>L&apos;aide n&apos;a pas pu être affichée dans un navigateur web</translation>
    </message>
    <message>
        <source>Quillory asked the desktop to open the help, but no web browser took it. You can open this page in a browser yourself:</source>
        <translation>Quillory a demandé au bureau d&apos;ouvrir l&apos;aide, mais aucun navigateur web ne s&apos;en est chargé. Vous pouvez ouvrir vous-même cette page dans un navigateur&#xa0;:</translation>
    </message>
</context>
<context>
    <name>ICalendarPreview</name>
    <message>
        <source>Import dates</source>
        <translation>Importer des dates</translation>
    </message>
    <message>
        <source>These entries of “%1” fall within the session, %2 to %3. The ticked ones replace the holidays and events of the class; whole-day entries are proposed as holidays, entries at a time of day as events.</source>
        <translation>Ces entrées de «&#xa0;%1&#xa0;» tombent dans la période, du %2 au %3. Celles qui sont cochées remplacent les vacances et les événements de la classe&#xa0;; les entrées sur des journées entières sont proposées comme vacances, celles à une heure précise comme événements.</translation>
    </message>
    <message>
        <source>Entries to import</source>
        <translation>Entrées à importer</translation>
    </message>
    <message>
        <source>Only ten holidays and ten events fit in a class: the later ones are left unticked.</source>
        <translation>Une classe ne contient que dix périodes de vacances et dix événements&#xa0;: les dernières entrées restent décochées.</translation>
    </message>
    <message>
        <source>Ten holidays are already ticked, as many as a class holds: untick one first.</source>
        <translation>Dix périodes de vacances sont déjà cochées, le maximum pour une classe&#xa0;: décochez-en d&apos;abord une.</translation>
    </message>
    <message>
        <source>Ten events are already ticked, as many as a class holds: untick one first.</source>
        <translation>Dix événements sont déjà cochés, le maximum pour une classe&#xa0;: décochez-en d&apos;abord un.</translation>
    </message>
</context>
<context>
    <name>ICalendarReader</name>
    <message>
        <source>an entry lasts longer than ten years</source>
        <translation>une entrée dure plus de dix ans</translation>
    </message>
    <message>
        <source>a repeat rule cannot be read</source>
        <translation>une règle de répétition est illisible</translation>
    </message>
    <message>
        <source>an entry repeats too often to be a school&apos;s calendar</source>
        <translation>une entrée se répète trop souvent pour un calendrier scolaire</translation>
    </message>
    <message>
        <source>an entry has no start date</source>
        <translation>une entrée n&apos;a pas de date de début</translation>
    </message>
    <message>
        <source>an entry has a start date that cannot be read</source>
        <translation>une entrée a une date de début illisible</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Vacances</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>“%1” is not an iCalendar file.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un fichier iCalendar.</translation>
    </message>
    <message>
        <source>“%1” is damaged: it ends before its calendar does.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: il se termine avant la fin de son calendrier.</translation>
    </message>
    <message>
        <source>“%1” is damaged: %2.</source>
        <translation>«&#xa0;%1&#xa0;» est endommagé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>“%1” has no entry between %2 and %3, the session of this class.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a aucune entrée entre le %2 et le %3, la période de cette classe.</translation>
    </message>
    <message>
        <source>“%1” could not be opened: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>“%1” is larger than %2 MB, too large for a calendar of term dates.</source>
        <translation>«&#xa0;%1&#xa0;» dépasse %2 Mo&#xa0;: trop gros pour un calendrier scolaire.</translation>
    </message>
    <message>
        <source>“%1” could not be read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être lu&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>InputWindow</name>
    <message>
        <source>No Student Name</source>
        <translation>Pas de nom d&apos;élève</translation>
    </message>
    <message>
        <source>The student name edit field is empty</source>
        <translation>Le champ du nom de l&apos;élève est vide</translation>
    </message>
    <message>
        <source>You must first have a name in the student name edit field before you can enter it into the list.</source>
        <translation>Il faut d&apos;abord un nom dans le champ du nom de l&apos;élève pour pouvoir l&apos;ajouter à la liste.</translation>
    </message>
    <message>
        <source>Not enough data</source>
        <translation>Données insuffisantes</translation>
    </message>
    <message>
        <source>Only one name</source>
        <translation>Un seul nom</translation>
    </message>
    <message>
        <source>Each pupil must have at least one forename and a surname</source>
        <translation>Chaque élève doit avoir au moins un prénom et un nom</translation>
    </message>
    <message>
        <source>Name already in list</source>
        <translation>Nom déjà dans la liste</translation>
    </message>
    <message>
        <source>Names must be unique</source>
        <translation>Les noms doivent être uniques</translation>
    </message>
    <message>
        <source>The name &apos;%1&apos; already exists in the list.</source>
        <extracomment>%1 is a pupil&apos;s full name.</extracomment>
        <translation>Le nom «&#xa0;%1&#xa0;» est déjà dans la liste.</translation>
    </message>
    <message>
        <source>Add a prefix, or suffix, to make the name unique and then enter it again.</source>
        <translation>Ajoutez un préfixe ou un suffixe pour rendre le nom unique, puis saisissez-le à nouveau.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Import</source>
        <extracomment>A row of the pupil list&apos;s context menu: import pupils from a file.</extracomment>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A row of the pupil list&apos;s context menu: export the names to a file.</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Edit Pupil</source>
        <translation>Modifier l&apos;élève</translation>
    </message>
    <message>
        <source>Sort</source>
        <extracomment>A row of the pupil list&apos;s context menu: sort the list by name.</extracomment>
        <translation>Trier</translation>
    </message>
    <message>
        <source>Forenames</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Class</source>
        <comment>form class column</comment>
        <extracomment>The pupil list&apos;s column of form classes (a pupil&apos;s registration group).</extracomment>
        <translation>Division</translation>
    </message>
    <message>
        <source>Show Grid</source>
        <translation>Afficher la grille</translation>
    </message>
    <message>
        <source>Number of students in the list = </source>
        <translation>Nombre d&apos;élèves dans la liste = </translation>
    </message>
    <message>
        <source>Class details</source>
        <translation>Classe</translation>
    </message>
    <message>
        <source>Class name</source>
        <extracomment>The name of the taught class, e.g. &quot;Physics 5&quot;.</extracomment>
        <translation>Nom de la classe</translation>
    </message>
    <message>
        <source>Days that you see this class</source>
        <translation>Jours de cours avec cette classe</translation>
    </message>
    <message>
        <source>Student details</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Student name</source>
        <translation>Nom de l&apos;élève</translation>
    </message>
    <message>
        <source>Form class</source>
        <extracomment>A pupil&apos;s form class (registration group), e.g. &quot;2.X&quot;.</extracomment>
        <translation>Division</translation>
    </message>
    <message>
        <source>All students have the same form class</source>
        <translation>Tous les élèves ont la même division</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Number of students in the list</source>
        <translation>Nombre d&apos;élèves dans la liste</translation>
    </message>
    <message>
        <source>The list of students.

Double click on a name to edit it.</source>
        <translation>La liste des élèves.

Double-cliquez sur un nom pour le modifier.</translation>
    </message>
    <message>
        <source>Type the class name here.
e.g. Physics 5, Maths 3 etc.</source>
        <translation>Tapez ici le nom de la classe.
Par ex. Physique 2de C, Maths 4e B.</translation>
    </message>
    <message>
        <source>Click here to select %1 as
a day that you see this class.</source>
        <extracomment>%1 is a weekday, e.g. Monday.</extracomment>
        <translation>Cliquez ici pour cocher %1 parmi
vos jours de cours avec cette classe.</translation>
    </message>
    <message>
        <source>Type in the student&apos;s full name</source>
        <translation>Tapez le nom complet de l&apos;élève</translation>
    </message>
    <message>
        <source>Type in the student&apos;s form class</source>
        <translation>Tapez la division de l&apos;élève</translation>
    </message>
    <message>
        <source>Shows the total number
of students in the list.</source>
        <translation>Indique le nombre total
d&apos;élèves dans la liste.</translation>
    </message>
    <message>
        <source>Click this to delete, or undelete,
all the names in the list</source>
        <translation>Cliquez ici pour effacer, ou remettre,
tous les noms de la liste</translation>
    </message>
    <message>
        <source>When checked, a grid will
be displayed in the list box.</source>
        <translation>Une fois cochée, une grille
est affichée dans la liste.</translation>
    </message>
    <message>
        <source>Type in the form class.</source>
        <translation>Tapez la division.</translation>
    </message>
    <message>
        <source>Replace text?</source>
        <translation>Remplacer le texte&#xa0;?</translation>
    </message>
    <message>
        <source>There is text in the student name edit field.</source>
        <translation>Le champ du nom de l&apos;élève contient du texte.</translation>
    </message>
    <message>
        <source>The text in the student name edit field will be replaced by the name you have just double clicked on.</source>
        <translation>Le texte du champ du nom de l&apos;élève sera remplacé par le nom sur lequel vous venez de double-cliquer.</translation>
    </message>
    <message>
        <source>This action cannot be undone. Do you wish to continue?</source>
        <translation>Cette action ne peut pas être annulée. Voulez-vous continuer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Replace it</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Don&apos;t do it</source>
        <translation>&amp;Ne pas remplacer</translation>
    </message>
    <message>
        <source>Clear List</source>
        <extracomment>The button under the pupil list that deletes every name in it.</extracomment>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Undo Clear</source>
        <extracomment>The Clear List button&apos;s caption while the deleted names can be put back.</extracomment>
        <translation>Annuler le vidage</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
</context>
<context>
    <name>KindDelegate</name>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Try “quillory --help”.</source>
        <translation>Essayez «&#xa0;quillory --help&#xa0;».</translation>
    </message>
    <message>
        <source>quillory: cannot open the class window: </source>
        <translation>quillory&#xa0;: impossible d&apos;ouvrir la fenêtre de la classe&#xa0;: </translation>
    </message>
    <message>
        <source>quillory: the running Quillory did not open “%1”.</source>
        <translation>quillory&#xa0;: le Quillory déjà lancé n&apos;a pas ouvert «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--new-from and --print-pdf cannot go together.</source>
        <translation>--new-from et --print-pdf ne peuvent pas être utilisés ensemble.</translation>
    </message>
</context>
<context>
    <name>MenuBar</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>&amp;Ouvrir</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Export Names</source>
        <translation>Exporter les noms</translation>
    </message>
    <message>
        <source>Import dates</source>
        <translation>Importer des dates</translation>
    </message>
    <message>
        <source>Export dates as iCalendar...</source>
        <translation>Exporter les dates en iCalendar...</translation>
    </message>
    <message>
        <source>Revert</source>
        <translation>Revenir à la version enregistrée</translation>
    </message>
    <message>
        <source>Page Set&amp;up...</source>
        <translation>Mise en &amp;page...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Preview...</source>
        <translation>Aperçu avant impression...</translation>
    </message>
    <message>
        <source>Export as PDF...</source>
        <translation>Exporter en PDF...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Cle&amp;ar</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Select A&amp;ll</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Set Dates</source>
        <translation>&amp;Définir les dates</translation>
    </message>
    <message>
        <source>&amp;Increase Form Year</source>
        <translation>&amp;Augmenter le chiffre de la division</translation>
    </message>
    <message>
        <source>&amp;Decrease Form Year</source>
        <translation>D&amp;iminuer le chiffre de la division</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>menu</comment>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Quillory Help</source>
        <translation>Aide de Quillory</translation>
    </message>
    <message>
        <source>About Quillory</source>
        <translation>À propos de Quillory</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <translation>Ouvrir un fichier &amp;récent</translation>
    </message>
    <message>
        <source>Print Se&amp;veral Classes...</source>
        <translation>Imprimer plusieurs &amp;classes...</translation>
    </message>
    <message>
        <source>Export Register as Spreadsheet...</source>
        <translation>Exporter le registre en feuille de calcul...</translation>
    </message>
    <message>
        <source>Print Sign-in Sheet...</source>
        <translation>Imprimer la feuille d&apos;émargement...</translation>
    </message>
</context>
<context>
    <name>NewFromCommand</name>
    <message>
        <source>Make the register document &lt;document&gt; from a class list (a CSV or text file, .xlsx, .ods or .xls workbook) without opening a window, with the choices the import&apos;s preview makes: the sheet, the row of headings and what each column holds. The document takes the default dates of the preferences, as File &gt; New does. Rows that are not imported are listed on standard error. An existing document is never written over. Exits with 0 when the document was written, 1 when it could not be made, 2 for a mistake on the command line.</source>
        <translation>Crée le registre &lt;document&gt; à partir d&apos;une liste d&apos;élèves (un fichier CSV ou texte, un classeur .xlsx, .ods ou .xls) sans ouvrir de fenêtre, avec les choix que fait l&apos;aperçu de l&apos;importation&#xa0;: la feuille, la ligne des en-têtes et ce que contient chaque colonne. Le registre reçoit les dates par défaut des préférences, comme avec Fichier &gt; Nouveau. Les lignes qui ne sont pas importées sont listées sur la sortie d&apos;erreur standard. Un registre existant n&apos;est jamais écrasé. Se termine avec 0 quand le registre a été écrit, 1 quand il n&apos;a pas pu être créé, 2 pour une erreur dans la ligne de commande.</translation>
    </message>
    <message>
        <source>With --new-from and a workbook: make one document for each sheet that the workbook shows (not hidden sheets nor charts) in &lt;folder&gt;, named after the sheet and with its name as the class name. Sheets that hold no pupils are passed over. Exits with 0 when every document was written.</source>
        <translation>Avec --new-from et un classeur&#xa0;: crée dans &lt;folder&gt; un registre pour chaque feuille visible du classeur (ni les feuilles masquées ni les graphiques), nommé d&apos;après la feuille et avec son nom comme nom de la classe. Les feuilles sans élèves sont ignorées. Se termine avec 0 quand chaque registre a été écrit.</translation>
    </message>
    <message>
        <source>With --new-from: read this sheet of the workbook, by its name or its number from 1, instead of the one the preview opens on.</source>
        <translation>Avec --new-from&#xa0;: lit cette feuille du classeur, désignée par son nom ou par son numéro à partir de 1, au lieu de celle sur laquelle s&apos;ouvre l&apos;aperçu.</translation>
    </message>
    <message>
        <source>With --new-from: the row (or line) that holds the headings, 0 for none, instead of the one the preview finds.</source>
        <translation>Avec --new-from&#xa0;: la ligne qui contient les en-têtes, 0 pour aucune, au lieu de celle que trouve l&apos;aperçu.</translation>
    </message>
    <message>
        <source>--each-sheet, --sheet and --headings-row go with --new-from.</source>
        <translation>--each-sheet, --sheet et --headings-row vont avec --new-from.</translation>
    </message>
    <message>
        <source>--new-from needs the class list to read.</source>
        <translation>--new-from demande la liste d&apos;élèves à lire.</translation>
    </message>
    <message>
        <source>--each-sheet takes the folder for the documents, and goes with no document and no --sheet.</source>
        <translation>--each-sheet prend le dossier des registres, et ne s&apos;emploie ni avec un registre ni avec --sheet.</translation>
    </message>
    <message>
        <source>--new-from makes one register document: name it after the options, or name a folder with --each-sheet for one document per sheet.</source>
        <translation>--new-from crée un seul registre&#xa0;: nommez-le après les options, ou indiquez un dossier avec --each-sheet pour un registre par feuille.</translation>
    </message>
    <message>
        <source>--sheet takes a sheet&apos;s name or its number.</source>
        <translation>--sheet prend le nom ou le numéro d&apos;une feuille.</translation>
    </message>
    <message>
        <source>--headings-row takes a row number, or 0 for none, not “%1”.</source>
        <translation>--headings-row prend un numéro de ligne, ou 0 pour aucune, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>warning: %1 The default dates of a new document are used instead.</source>
        <translation>avertissement&#xa0;: %1 Les dates par défaut d&apos;un nouveau registre sont utilisées à la place.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>“%1”, sheet “%2”</source>
        <translation>«&#xa0;%1&#xa0;», feuille «&#xa0;%2&#xa0;»</translation>
    </message>
    <message>
        <source>%1 holds no pupil that can be imported; no document was made.</source>
        <translation>%1 ne contient aucun élève à importer&#xa0;; aucun registre n&apos;a été créé.</translation>
    </message>
    <message>
        <source>“%1” is a text file, which holds one list: name the document to make instead of --each-sheet.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier texte, qui ne contient qu&apos;une liste&#xa0;: indiquez le registre à créer au lieu de --each-sheet.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>%1 is hidden: passed over.</source>
        <translation>%1 est masquée&#xa0;: ignorée.</translation>
    </message>
    <message>
        <source>%1 holds no pupils: passed over.</source>
        <translation>%1 ne contient aucun élève&#xa0;: ignorée.</translation>
    </message>
    <message>
        <source>No sheet of “%1” holds pupils that can be imported; no document was made.</source>
        <translation>Aucune feuille de «&#xa0;%1&#xa0;» ne contient d&apos;élèves à importer&#xa0;; aucun registre n&apos;a été créé.</translation>
    </message>
    <message>
        <source>“%1” is a text file, which has no sheets: leave out --sheet.</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier texte, qui n&apos;a pas de feuilles&#xa0;: retirez --sheet.</translation>
    </message>
    <message>
        <source>“%1” has no sheet “%2”; its sheets are: %3.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas de feuille «&#xa0;%2&#xa0;»&#xa0;; ses feuilles sont&#xa0;: %3.</translation>
    </message>
    <message>
        <source>%1 has no row %2 for the headings.</source>
        <translation>%1 n&apos;a pas de ligne %2 pour les en-têtes.</translation>
    </message>
    <message>
        <source>“%1” already exists and was left as it is: Quillory does not write over a document. Remove it, or name another.</source>
        <translation>«&#xa0;%1&#xa0;» existe déjà et a été laissé tel quel&#xa0;: Quillory n&apos;écrase pas un registre. Supprimez-le, ou indiquez-en un autre.</translation>
    </message>
    <message>
        <source>“%1”: 1 pupil from %2.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: 1 élève importé de %2.</translation>
    </message>
    <message>
        <source>“%1”: %2 pupils from %3.</source>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2 élèves importés de %3.</translation>
    </message>
    <message>
        <source>row</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>line</source>
        <translation>ligne</translation>
    </message>
    <message>
        <source>%1, %2 %3 (%4): %5</source>
        <translation>%1, %2 %3 (%4)&#xa0;: %5</translation>
    </message>
</context>
<context>
    <name>OdsReader</name>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Décompressé, le classeur occupe bien plus qu&apos;il n&apos;en faut à une liste d&apos;élèves (plus de %1 Mo au total, ou une partie de plus de %2 Mo)&#xa0;: il a peut-être été fait pour remplir la mémoire de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The file is not a workbook that can be read: a part of it is damaged.</source>
        <translation>Le fichier n&apos;est pas un classeur lisible&#xa0;: une partie en est endommagée.</translation>
    </message>
    <message>
        <source>The workbook has more than %1 sheets, more than any class list.</source>
        <translation>Le classeur a plus de %1 feuilles, plus qu&apos;aucune liste d&apos;élèves.</translation>
    </message>
</context>
<context>
    <name>PdfPrintCommand</name>
    <message>
        <source>Print the register sheets of &lt;document&gt; to the PDF &lt;file&gt;, as Print would, without opening a window. With several documents, or a folder as &lt;file&gt;, writes one PDF for each document into that folder, named after the document. Exits with 0 when every PDF was written, 1 when a document cannot be printed (no PDF is written for it), 2 for a mistake on the command line.</source>
        <translation>Imprime les feuilles d&apos;appel de &lt;document&gt; dans le PDF &lt;file&gt;, comme le ferait Imprimer, sans ouvrir de fenêtre. Avec plusieurs documents, ou un dossier comme &lt;file&gt;, écrit dans ce dossier un PDF par document, nommé d&apos;après le document. Se termine avec 0 quand chaque PDF a été écrit, 1 quand un document ne peut pas être imprimé (aucun PDF n&apos;est écrit pour lui), 2 pour une erreur dans la ligne de commande.</translation>
    </message>
    <message>
        <source>With --print-pdf: the paper, A4, Letter, Legal, A3 or A5. The default is the default page setup of the preferences, if one was stored, else the paper of the locale (Letter in the US, A4 elsewhere).</source>
        <translation>Avec --print-pdf&#xa0;: le papier, A4, Letter, Legal, A3 ou A5. Par défaut, la mise en page par défaut des préférences, s&apos;il y en a une, sinon le papier des paramètres régionaux (Letter aux États-Unis, A4 ailleurs).</translation>
    </message>
    <message>
        <source>With --print-pdf: turn the paper to landscape.</source>
        <translation>Avec --print-pdf&#xa0;: tourne le papier en paysage.</translation>
    </message>
    <message>
        <source>With --print-pdf: portrait, even if the default page setup is landscape.</source>
        <translation>Avec --print-pdf&#xa0;: portrait, même si la mise en page par défaut est en paysage.</translation>
    </message>
    <message>
        <source>With --print-pdf: print only these pages, such as 2 or 2-3. Pages count date pages, as in the print dialog; every name page of a date page comes with it.</source>
        <translation>Avec --print-pdf&#xa0;: n&apos;imprime que ces pages, par exemple 2 ou 2-3. Les pages comptent les pages de jours, comme dans la boîte de dialogue d&apos;impression&#xa0;; chaque page de noms d&apos;une page de jours l&apos;accompagne.</translation>
    </message>
    <message>
        <source>from-to</source>
        <translation>début-fin</translation>
    </message>
    <message>
        <source>With --print-pdf: how many copies of the pages to print, 1 to 999.</source>
        <translation>Avec --print-pdf&#xa0;: nombre d&apos;exemplaires des pages à imprimer, de 1 à 999.</translation>
    </message>
    <message>
        <source>With --print-pdf: leave a working area at the right of the grid, whatever the preferences say.</source>
        <translation>Avec --print-pdf&#xa0;: laisse une zone libre à droite de la grille, quelles que soient les préférences.</translation>
    </message>
    <message>
        <source>With --print-pdf: leave a working area at the bottom of the grid, whatever the preferences say.</source>
        <translation>Avec --print-pdf&#xa0;: laisse une zone libre en bas de la grille, quelles que soient les préférences.</translation>
    </message>
    <message>
        <source>--print-pdf needs the name of the PDF file to write.</source>
        <translation>--print-pdf demande le nom du fichier PDF à écrire.</translation>
    </message>
    <message>
        <source>--print-pdf needs one register document to print, or several: name them after the options.</source>
        <translation>--print-pdf demande un registre à imprimer, ou plusieurs&#xa0;: nommez-les après les options.</translation>
    </message>
    <message>
        <source>Unknown paper “%1”: use A4, Letter, Legal, A3 or A5.</source>
        <translation>Papier inconnu «&#xa0;%1&#xa0;»&#xa0;: utilisez A4, Letter, Legal, A3 ou A5.</translation>
    </message>
    <message>
        <source>Choose either --landscape or --portrait.</source>
        <translation>Choisissez soit --landscape, soit --portrait.</translation>
    </message>
    <message>
        <source>--pages takes a page or a range such as 2-3, counted from 1, not “%1”.</source>
        <translation>--pages prend une page ou un intervalle comme 2-3, à compter de 1, et non «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--copies takes a whole number from 1 to %1, not “%2”.</source>
        <translation>--copies prend un nombre entier de 1 à %1, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--print-pdf prints one register document into a PDF file; to print several, name an existing folder for the PDFs instead of “%1”.</source>
        <translation>--print-pdf imprime un registre dans un fichier PDF&#xa0;; pour en imprimer plusieurs, indiquez un dossier existant pour les PDF au lieu de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Two documents would both be printed to “%1”; print them into different folders.</source>
        <translation>Deux documents seraient tous deux imprimés dans «&#xa0;%1&#xa0;»&#xa0;; imprimez-les dans des dossiers différents.</translation>
    </message>
    <message>
        <source>“%1” was not printed.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été imprimé.</translation>
    </message>
    <message>
        <source>warning: %1 The defaults are used instead.</source>
        <translation>avertissement&#xa0;: %1 Les valeurs par défaut sont utilisées à la place.</translation>
    </message>
    <message>
        <source>warning: the default page setup of the preferences cannot be read; the locale&apos;s paper is used instead.</source>
        <translation>avertissement&#xa0;: la mise en page par défaut des préférences est illisible&#xa0;; le papier des paramètres régionaux est utilisé à la place.</translation>
    </message>
    <message>
        <source>warning: “%1”: %2</source>
        <translation>avertissement&#xa0;: «&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
    <message>
        <source>“%1” is the document itself; name another file for the PDF.</source>
        <translation>«&#xa0;%1&#xa0;» est le document lui-même&#xa0;; indiquez un autre fichier pour le PDF.</translation>
    </message>
    <message>
        <source>Cannot write “%1”: %2.</source>
        <translation>Impossible d&apos;écrire «&#xa0;%1&#xa0;»&#xa0;: %2.</translation>
    </message>
    <message>
        <source>With --print-pdf: rule this many blank rows, 0 to 20, under the pupils for pupils who join later, whatever the preferences say.</source>
        <translation>Avec --print-pdf&#xa0;: trace ce nombre de lignes vides, de 0 à 20, sous les élèves, pour les élèves qui arrivent plus tard, quelles que soient les préférences.</translation>
    </message>
    <message>
        <source>With --print-pdf: number the rows, whatever the preferences say.</source>
        <translation>Avec --print-pdf&#xa0;: numérote les lignes, quelles que soient les préférences.</translation>
    </message>
    <message>
        <source>With --print-pdf: print the sign-in sheet for the day &lt;date&gt; (such as 2026-09-14, or today) instead of the register: a row for each pupil with a column to sign in.</source>
        <translation>Avec --print-pdf&#xa0;: imprime la feuille d&apos;émargement du jour &lt;date&gt; (par exemple 2026-09-14, ou today) au lieu de la feuille d&apos;appel&#xa0;: une ligne par élève avec une colonne pour signer.</translation>
    </message>
    <message>
        <source>--paper, --landscape, --portrait, --pages, --copies, the working-area options, --blank-rows and --number-rows go with --print-pdf.</source>
        <translation>--paper, --landscape, --portrait, --pages, --copies, les options de la zone libre, --blank-rows et --number-rows vont avec --print-pdf.</translation>
    </message>
    <message>
        <source>--blank-rows takes a whole number from 0 to %1, not “%2”.</source>
        <translation>--blank-rows prend un nombre entier de 0 à %1, et non «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>--sign-in takes a day written as 2026-09-14, or today, not “%1”.</source>
        <translation>--sign-in prend un jour écrit sous la forme 2026-09-14, ou today, et non «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>PrefsFile</name>
    <message>
        <source>default holiday %1&apos;s %2</source>
        <translation>%2 des vacances par défaut %1</translation>
    </message>
    <message>
        <source>default event %1&apos;s %2</source>
        <translation>%2 de l&apos;événement par défaut %1</translation>
    </message>
    <message>
        <source>stopping date</source>
        <translation>fin des cours</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>start back date</source>
        <translation>reprise des cours</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>case d&apos;activation</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>the default session start date</source>
        <translation>la date de début de période par défaut</translation>
    </message>
    <message>
        <source>the default session stop date</source>
        <translation>la date de fin de période par défaut</translation>
    </message>
    <message>
        <source>the page setup length</source>
        <translation>la longueur de la mise en page</translation>
    </message>
    <message>
        <source>its page setup length is negative (%1)</source>
        <translation>la longueur de sa mise en page est négative (%1)</translation>
    </message>
    <message>
        <source>the page setup</source>
        <translation>la mise en page</translation>
    </message>
    <message>
        <source>the right working area</source>
        <translation>la zone libre de droite</translation>
    </message>
    <message>
        <source>the bottom working area</source>
        <translation>la zone libre du bas</translation>
    </message>
    <message>
        <source>the default page setup switch</source>
        <translation>le choix de la mise en page par défaut</translation>
    </message>
    <message>
        <source>the tool tip switch</source>
        <translation>le choix des infobulles</translation>
    </message>
    <message>
        <source>preferences</source>
        <extracomment>Fills &quot;after the end of the %1&quot;.</extracomment>
        <translation>préférences</translation>
    </message>
    <message>
        <source>The preferences file “%1” is damaged and was not used: %2.</source>
        <translation>Le fichier des préférences «&#xa0;%1&#xa0;» est endommagé et n&apos;a pas été utilisé&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>PrefsStore</name>
    <message>
        <source>The preferences file “%1” cannot be opened: %2.</source>
        <translation>Le fichier des préférences «&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
    <message>
        <source>%1 date(s) in “%2” were set to today&apos;s date instead. New documents get these dates: check them in Options &gt; Set Dates and use Set as default on each tab.</source>
        <translation>%1 date(s) de «&#xa0;%2&#xa0;» ont été remplacées par la date du jour. Les nouveaux registres reçoivent ces dates&#xa0;: vérifiez-les dans Options &gt; Définir les dates et cliquez dans chaque onglet sur le bouton «&#xa0;Définir comme … par défaut&#xa0;».</translation>
    </message>
    <message>
        <source>The preferences folder “%1” cannot be made.</source>
        <translation>Le dossier des préférences «&#xa0;%1&#xa0;» ne peut pas être créé.</translation>
    </message>
</context>
<context>
    <name>PrintCheck</name>
    <message>
        <source>No Names</source>
        <translation>Aucun nom</translation>
    </message>
    <message>
        <source>There are no names in the list</source>
        <translation>La liste ne contient aucun nom</translation>
    </message>
    <message>
        <source>There must be at least one name in the list box before you can print a register sheet</source>
        <translation>Il faut au moins un nom dans la liste pour pouvoir imprimer une feuille d&apos;appel</translation>
    </message>
    <message>
        <source>No days chosen</source>
        <translation>Aucun jour choisi</translation>
    </message>
    <message>
        <source>You have not set a day when you see this class</source>
        <translation>Vous n&apos;avez indiqué aucun jour où vous voyez cette classe</translation>
    </message>
    <message>
        <source>You must have chosen at least one day when you see the class before you can print a register sheet</source>
        <translation>Il faut avoir choisi au moins un jour où vous voyez la classe pour pouvoir imprimer une feuille d&apos;appel</translation>
    </message>
    <message>
        <source>The paper is too small for a sign-in sheet.</source>
        <translation>Le papier est trop petit pour une feuille d&apos;émargement.</translation>
    </message>
    <message>
        <source>The paper is too small for a register sheet.</source>
        <translation>Le papier est trop petit pour une feuille d&apos;appel.</translation>
    </message>
    <message>
        <source>The session ends before it starts.</source>
        <translation>La période se termine avant de commencer.</translation>
    </message>
    <message>
        <source>The register sheet has %1 page(s); the pages asked for hold none of them.</source>
        <translation>La feuille d&apos;appel a %1 page(s)&#xa0;; les pages demandées n&apos;en contiennent aucune.</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <extracomment>A document&apos;s file name in quotation marks, then why it was left out.</extracomment>
        <translation>«&#xa0;%1&#xa0;»&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>the register sheets</source>
        <translation>les feuilles d&apos;appel</translation>
    </message>
    <message>
        <source>the printer “%1”</source>
        <translation>l&apos;imprimante «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>The register sheets were not printed</source>
        <translation>Les feuilles d&apos;appel n&apos;ont pas été imprimées</translation>
    </message>
    <message>
        <source>The print system did not accept the job for %1.</source>
        <translation>Le système d&apos;impression n&apos;a pas accepté la tâche pour %1.</translation>
    </message>
    <message>
        <source>Nothing to print</source>
        <translation>Rien à imprimer</translation>
    </message>
    <message>
        <source>There is no register sheet to export</source>
        <translation>Il n&apos;y a aucune feuille d&apos;appel à exporter</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation>%1&#xa0;: %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Register sheets</source>
        <translation>Feuilles d&apos;appel</translation>
    </message>
    <message>
        <source>There is no register sheet to print</source>
        <translation>Il n&apos;y a aucune feuille d&apos;appel à imprimer</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>title of a message</comment>
        <translation>Imprimer</translation>
    </message>
</context>
<context>
    <name>PrintSeveralWindow</name>
    <message>
        <source>Print Several Classes</source>
        <translation>Imprimer plusieurs classes</translation>
    </message>
    <message>
        <source>Classes to print</source>
        <translation>Classes à imprimer</translation>
    </message>
    <message>
        <source>&amp;Classes to print, in this order (each starts on a new sheet; drop register documents here to add them):</source>
        <translation>&amp;Classes à imprimer, dans cet ordre (chacune commence sur une nouvelle feuille&#xa0;; déposez des registres ici pour les ajouter)&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add...</source>
        <translation>&amp;Ajouter...</translation>
    </message>
    <message>
        <source>Add documents</source>
        <translation>Ajouter des registres</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Retirer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Do&amp;wn</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Pre&amp;view...</source>
        <translation>A&amp;perçu...</translation>
    </message>
    <message>
        <source>Print preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>E&amp;xporter en PDF...</translation>
    </message>
    <message>
        <source>Export as one PDF</source>
        <translation>Exporter en un seul PDF</translation>
    </message>
    <message>
        <source>One PDF &amp;Each...</source>
        <translation>&amp;Un PDF par classe...</translation>
    </message>
    <message>
        <source>Export one PDF for each class into a folder</source>
        <translation>Exporter un PDF pour chaque classe dans un dossier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Add Register Documents</source>
        <translation>Ajouter des registres</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A file&apos;s name in quotation marks.</extracomment>
        <translation>«&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>Non ajouté</translation>
    </message>
    <message>
        <source>Only register documents can be printed.</source>
        <translation>Seuls les registres peuvent être imprimés.</translation>
    </message>
    <message>
        <source>Left out: %1.</source>
        <translation>Laissés de côté&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No class could be %1.</source>
        <translation>Aucune classe n&apos;a pu être %1.</translation>
    </message>
    <message>
        <source>Some classes were left out.</source>
        <translation>Des classes ont été laissées de côté.</translation>
    </message>
    <message>
        <source>Nothing was printed for these; the other classes were printed.</source>
        <translation>Rien n&apos;a été imprimé pour celles-ci&#xa0;; les autres classes ont été imprimées.</translation>
    </message>
    <message>
        <source>printed</source>
        <translation>imprimée</translation>
    </message>
    <message>
        <source>The register sheets were not printed</source>
        <translation>Les feuilles d&apos;appel n&apos;ont pas été imprimées</translation>
    </message>
    <message>
        <source>The print system did not accept the job for the printer “%1”.</source>
        <translation>Le système d&apos;impression n&apos;a pas accepté la tâche pour l&apos;imprimante «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>exported</source>
        <translation>exportée</translation>
    </message>
    <message>
        <source>Register sheets</source>
        <translation>Feuilles d&apos;appel</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>the register sheets</source>
        <translation>les feuilles d&apos;appel</translation>
    </message>
    <message>
        <source>“%1” could not be written</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>%1: %2. Nothing was written.</source>
        <translation>%1&#xa0;: %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Replace Files</source>
        <translation>Remplacer des fichiers</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existe déjà</translation>
    </message>
    <message numerus="yes">
        <source>%n of the PDFs already exist</source>
        <translation>
            <numerusform>%n des PDF existe déjà</numerusform>
            <numerusform>%n des PDF existent déjà</numerusform>
        </translation>
    </message>
    <message>
        <source>Do you want to replace %1 in “%2” with the register sheets?</source>
        <translation>Voulez-vous remplacer %1 dans «&#xa0;%2&#xa0;» par les feuilles d&apos;appel&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Choose a Folder for the PDFs</source>
        <translation>Choisir un dossier pour les PDF</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Printing was cancelled</source>
        <translation>L&apos;impression a été annulée</translation>
    </message>
    <message>
        <source>Nothing was sent to the printer.</source>
        <translation>Rien n&apos;a été envoyé à l&apos;imprimante.</translation>
    </message>
    <message numerus="yes">
        <source>The print system could not withdraw the job: the sheets of the first %n classes may still be printed.</source>
        <translation>
            <numerusform>Le système d&apos;impression n&apos;a pas pu retirer la tâche&#xa0;: %n classe peut encore être imprimée.</numerusform>
            <numerusform>Le système d&apos;impression n&apos;a pas pu retirer la tâche&#xa0;: %n classes peuvent encore être imprimées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Exporting</source>
        <translation>Exportation</translation>
    </message>
    <message>
        <source>The export was cancelled</source>
        <translation>L&apos;exportation a été annulée</translation>
    </message>
    <message>
        <source>Nothing was written: “%1” is as it was before.</source>
        <translation>Rien n&apos;a été écrit&#xa0;: «&#xa0;%1&#xa0;» est resté tel quel.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n&apos;a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>%n of the PDFs were written, each whole; the others were not.</source>
        <translation>
            <numerusform>%n PDF a été écrit en entier&#xa0;; les autres non.</numerusform>
            <numerusform>%n PDF ont été écrits en entier&#xa0;; les autres non.</numerusform>
        </translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel the run</source>
        <translation>Annuler l&apos;opération</translation>
    </message>
    <message>
        <source>Classes done</source>
        <translation>Classes terminées</translation>
    </message>
    <message>
        <source>%1: class %2 of %3</source>
        <translation>%1&#xa0;: classe %2 sur %3</translation>
    </message>
</context>
<context>
    <name>PupilImport</name>
    <message>
        <source>row</source>
        <extracomment>Fills %1 in &quot;Same name as %1 %2&quot;: a row of a workbook.</extracomment>
        <translation>ligne</translation>
    </message>
    <message>
        <source>line</source>
        <extracomment>Fills %1 in &quot;Same name as %1 %2&quot;: a line of a text file.</extracomment>
        <translation>ligne</translation>
    </message>
    <message>
        <source>The file is too large to be a list of pupils: it is over 5 MB. Nothing was imported.</source>
        <translation>Le fichier est trop gros pour une liste d&apos;élèves&#xa0;: il dépasse 5 Mo. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The file is not a text file of names: it holds characters that no list of names has. Nothing was imported.</source>
        <translation>Le fichier n&apos;est pas un fichier texte de noms&#xa0;: il contient des caractères qu&apos;aucune liste de noms ne contient. Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The file could not be read: %1</source>
        <translation>Le fichier n&apos;a pas pu être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>Forenames</source>
        <translation>Prénoms</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Full name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Class</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Not used</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>No name</source>
        <translation>Pas de nom</translation>
    </message>
    <message>
        <source>Only one name</source>
        <translation>Un seul nom</translation>
    </message>
    <message>
        <source>Form class longer than %1 characters</source>
        <translation>Division de plus de %1 caractères</translation>
    </message>
    <message>
        <source>Name already in list</source>
        <translation>Nom déjà dans la liste</translation>
    </message>
    <message>
        <source>Same name as %1 %2</source>
        <extracomment>%1 is the word &quot;line&quot; or &quot;row&quot; (translated), %2 its number in the file.</extracomment>
        <translation>Même nom qu&apos;à la %1 %2</translation>
    </message>
</context>
<context>
    <name>ReaderChild</name>
    <message>
        <source>the reader was stopped after 1 second</source>
        <translation>le programme de lecture a été arrêté au bout de 1 seconde</translation>
    </message>
    <message>
        <source>the reader was stopped after %1 seconds</source>
        <translation>le programme de lecture a été arrêté au bout de %1 secondes</translation>
    </message>
    <message>
        <source>the reader crashed</source>
        <translation>le programme de lecture a planté</translation>
    </message>
    <message>
        <source>the reader ran out of memory</source>
        <translation>le programme de lecture a manqué de mémoire</translation>
    </message>
    <message>
        <source>the reader stopped without an answer</source>
        <translation>le programme de lecture s&apos;est arrêté sans répondre</translation>
    </message>
    <message>
        <source>the reader could not be started (%1)</source>
        <translation>le programme de lecture n&apos;a pas pu être lancé (%1)</translation>
    </message>
    <message>
        <source>the reader gave far more than any file of this kind holds</source>
        <translation>le programme de lecture a renvoyé bien plus que ce que contient un fichier de ce type</translation>
    </message>
</context>
<context>
    <name>RecoveryOffer</name>
    <message>
        <source>an untitled document</source>
        <extracomment>Stands for %1 in &quot;Quillory has a recovery copy of %1, made %2.&quot; and &quot;Really discard the recovery copy of %1?&quot;.</extracomment>
        <translation>d&apos;un registre sans titre</translation>
    </message>
    <message>
        <source>“%1”</source>
        <extracomment>A document&apos;s file name (%1) in quotation marks, as it stands in the recovery messages.</extracomment>
        <translation>de «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <extracomment>When a recovery copy was made: %1 is the date, %2 the time of day.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>The file “%1” is no longer there. Recovering the copy and saving it puts the file back.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» n&apos;existe plus. Récupérer la copie puis l&apos;enregistrer recrée le fichier.</translation>
    </message>
    <message>
        <source>The file “%1” has changed on disk since this document was last saved. Saving the recovered copy to it would replace those changes; use Save As to keep both.</source>
        <translation>Le fichier «&#xa0;%1&#xa0;» a été modifié sur le disque depuis le dernier enregistrement de ce registre. Y enregistrer la copie récupérée remplacerait ces modifications&#xa0;; utilisez «&#xa0;Enregistrer sous&#xa0;» pour garder les deux.</translation>
    </message>
    <message>
        <source>Recover Unsaved Changes</source>
        <translation>Récupérer les modifications non enregistrées</translation>
    </message>
    <message>
        <source>Quillory has a recovery copy of %1, made %2.</source>
        <extracomment>%1 is the document (&quot;an untitled document&quot; or its quoted file name), %2 when the copy was made (&quot;&lt;date&gt; at &lt;time&gt;&quot;).</extracomment>
        <translation>Quillory a une copie de secours %1, faite le %2.</translation>
    </message>
    <message>
        <source>Quillory ended before these changes were saved. Recover opens the copy with your changes, ready to save. Not Now keeps it for the next time Quillory starts.</source>
        <extracomment>&quot;Recover&quot; and &quot;Not Now&quot; name this message&apos;s buttons.</extracomment>
        <translation>Quillory s&apos;est arrêté avant l&apos;enregistrement de ces modifications. «&#xa0;Récupérer&#xa0;» ouvre la copie avec vos modifications, prête à être enregistrée. «&#xa0;Plus tard&#xa0;» la garde pour le prochain démarrage de Quillory.</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Récupérer</translation>
    </message>
    <message>
        <source>&amp;Discard…</source>
        <translation>&amp;Supprimer…</translation>
    </message>
    <message>
        <source>&amp;Not Now</source>
        <translation>&amp;Plus tard</translation>
    </message>
    <message>
        <source>Discard Recovery Copy</source>
        <translation>Supprimer la copie de secours</translation>
    </message>
    <message>
        <source>Really discard the recovery copy of %1?</source>
        <extracomment>%1 is the document (&quot;an untitled document&quot; or its quoted file name).</extracomment>
        <translation>Supprimer vraiment la copie de secours %1&#xa0;?</translation>
    </message>
    <message>
        <source>The changes it holds will be lost.</source>
        <translation>Les modifications qu&apos;elle contient seront perdues.</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>It is kept as “%1”.</source>
        <extracomment>Follows the reason a recovery copy could not be read; %1 is the file it was moved to.</extracomment>
        <translation>Elle est conservée sous le nom «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Quillory will not offer it again.</source>
        <extracomment>&quot;it&quot; is the one recovery copy that could not be read.</extracomment>
        <translation>Quillory ne la proposera plus.</translation>
    </message>
    <message>
        <source>Quillory will not offer them again.</source>
        <extracomment>&quot;them&quot; are the recovery copies that could not be read.</extracomment>
        <translation>Quillory ne les proposera plus.</translation>
    </message>
    <message>
        <source>A recovery copy could not be read.</source>
        <translation>Une copie de secours n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>%1 recovery copies could not be read.</source>
        <extracomment>%1 is a number of recovery copies, always more than one.</extracomment>
        <translation>%1 copies de secours n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Recovery copy not read</source>
        <translation>Copie de secours non lue</translation>
    </message>
</context>
<context>
    <name>RecoveryStore</name>
    <message>
        <source>Its record cannot be read: %1.</source>
        <extracomment>%1 is the system&apos;s own reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Sa fiche ne peut pas être lue&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Its record is not one that Quillory writes.</source>
        <translation>Sa fiche n&apos;est pas une fiche écrite par Quillory.</translation>
    </message>
    <message>
        <source>It was made by another version of Quillory.</source>
        <translation>Elle a été faite par une autre version de Quillory.</translation>
    </message>
    <message>
        <source>Its record names no document of its own.</source>
        <translation>Sa fiche ne désigne aucun registre qui lui soit propre.</translation>
    </message>
    <message>
        <source>Its document is missing.</source>
        <translation>Son registre est introuvable.</translation>
    </message>
    <message>
        <source>Its document is not the one its record describes.</source>
        <translation>Son registre n&apos;est pas celui que décrit sa fiche.</translation>
    </message>
    <message>
        <source>“%1” is a file, not a folder</source>
        <translation>«&#xa0;%1&#xa0;» est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>le dossier n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made: %2.</source>
        <extracomment>%1 is a folder, %2 the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>The folder “%1” could not be made private.</source>
        <translation>Le dossier «&#xa0;%1&#xa0;» n&apos;a pas pu être rendu privé.</translation>
    </message>
</context>
<context>
    <name>RegisterDocument</name>
    <message>
        <source>pupil %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;surname&quot;.</extracomment>
        <translation>%2 de l&apos;élève %1</translation>
    </message>
    <message>
        <source>holiday %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;stopping date&quot;.</extracomment>
        <translation>%2 des vacances %1</translation>
    </message>
    <message>
        <source>event %1&apos;s %2</source>
        <extracomment>Names a damaged field: %1 is a number, %2 a field such as &quot;name&quot;.</extracomment>
        <translation>%2 de l&apos;événement %1</translation>
    </message>
    <message>
        <source>forename</source>
        <translation>prénom</translation>
    </message>
    <message>
        <source>surname</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>full name</source>
        <translation>nom complet</translation>
    </message>
    <message>
        <source>form class</source>
        <translation>division</translation>
    </message>
    <message>
        <source>the pupil count</source>
        <translation>le nombre d&apos;élèves</translation>
    </message>
    <message>
        <source>its pupil count is negative (%1)</source>
        <translation>son nombre d&apos;élèves est négatif (%1)</translation>
    </message>
    <message>
        <source>its pupil count (%1) is more than the file can hold</source>
        <translation>son nombre d&apos;élèves (%1) dépasse ce que le fichier peut contenir</translation>
    </message>
    <message>
        <source>the days the class is seen</source>
        <translation>les jours où la classe est vue</translation>
    </message>
    <message>
        <source>stopping date</source>
        <translation>fin des cours</translation>
    </message>
    <message>
        <source>start back date</source>
        <translation>reprise des cours</translation>
    </message>
    <message>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <source>switch</source>
        <translation>case d&apos;activation</translation>
    </message>
    <message>
        <source>date</source>
        <translation>date</translation>
    </message>
    <message>
        <source>the class name</source>
        <translation>le nom de la classe</translation>
    </message>
    <message>
        <source>the session start date</source>
        <translation>la date de début de la période</translation>
    </message>
    <message>
        <source>the session stop date</source>
        <translation>la date de fin de la période</translation>
    </message>
    <message>
        <source>document</source>
        <translation>document</translation>
    </message>
    <message>
        <source>“%1” is not a register document that Quillory can read: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un registre que Quillory peut lire&#xa0;: %2.</translation>
    </message>
    <message>
        <source>“%1” cannot be opened: %2.</source>
        <translation>«&#xa0;%1&#xa0;» ne peut pas être ouvert&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>RegisterSheet</name>
    <message>
        <source>Register sheet printed by Quillory</source>
        <extracomment>Printed small under every sheet.</extracomment>
        <translation>Feuille d&apos;appel imprimée par Quillory</translation>
    </message>
    <message>
        <source>Number of pupils = %1</source>
        <extracomment>Printed under the sheet&apos;s last row; %1 is the number of pupils in the class.</extracomment>
        <translation>Nombre d&apos;élèves = %1</translation>
    </message>
    <message>
        <source>Form</source>
        <extracomment>First of two words, one above the other, heading the sheet&apos;s narrow column of form classes (a pupil&apos;s registration group): &quot;Form&quot; / &quot;Class&quot;. Keep each short.</extracomment>
        <translation>Divi-</translation>
    </message>
    <message>
        <source>Class</source>
        <extracomment>Second of the two words heading the column of form classes: &quot;Form&quot; / &quot;Class&quot;.</extracomment>
        <translation>sion</translation>
    </message>
    <message>
        <source>= Holiday</source>
        <extracomment>The key beside a grey square on the sheet: grey columns are holidays. The keys share the space left of the month names with each other; a long text is printed smaller.</extracomment>
        <translation>= Vacances</translation>
    </message>
    <message>
        <source>= an Event</source>
        <extracomment>The key beside a dark square on the sheet: dark columns are events.</extracomment>
        <translation>= Événement</translation>
    </message>
</context>
<context>
    <name>RegisterWorkbook</name>
    <message>
        <source>Register</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>Register written by Quillory</source>
        <translation>Registre d&apos;appel créé avec Quillory</translation>
    </message>
    <message>
        <source>Total</source>
        <comment>present marks of a pupil or a day</comment>
        <translation>Total</translation>
    </message>
    <message>
        <source>Counts the present marks, “/” or “P”, in the pupil&apos;s row; the last row counts them in each day&apos;s column.</source>
        <translation>Compte les marques de présence, «&#xa0;/&#xa0;» ou «&#xa0;P&#xa0;», dans la ligne de l&apos;élève&#xa0;; la dernière ligne les compte dans la colonne de chaque jour.</translation>
    </message>
    <message>
        <source>No temporary folder could be made: %1</source>
        <translation>Aucun dossier temporaire n&apos;a pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The workbook could not be made: %1</source>
        <translation>Le classeur n&apos;a pas pu être créé&#xa0;: %1</translation>
    </message>
    <message>
        <source>The workbook came out incomplete: the disk may be full, or a file too large</source>
        <translation>Le classeur est resté incomplet&#xa0;: le disque est peut-être plein, ou un fichier trop gros</translation>
    </message>
    <message>
        <source>the workbook could not be made</source>
        <translation>le classeur n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>SafeSave</name>
    <message>
        <source>not every byte could be written</source>
        <translation>tous les octets n&apos;ont pas pu être écrits</translation>
    </message>
    <message>
        <source>its contents could not be written</source>
        <translation>son contenu n&apos;a pas pu être écrit</translation>
    </message>
    <message>
        <source>“%1” could not be saved: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être enregistré&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>SheetBuilder</name>
    <message>
        <source>The sheet “%1” has more than %L2 rows, more than any class list.</source>
        <translation>La feuille «&#xa0;%1&#xa0;» a plus de %L2 lignes, plus qu&apos;aucune liste d&apos;élèves.</translation>
    </message>
    <message>
        <source>The sheet “%1” has more cells than a class list has, or the workbook&apos;s other sheets have taken all the cells that are read.</source>
        <translation>La feuille «&#xa0;%1&#xa0;» a plus de cellules qu&apos;une liste d&apos;élèves, ou les autres feuilles du classeur ont déjà pris toutes les cellules qui sont lues.</translation>
    </message>
</context>
<context>
    <name>SheetOutput</name>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n&apos;a pas pu être dessiné</translation>
    </message>
</context>
<context>
    <name>SignInSheet</name>
    <message>
        <source>Sign-in sheet: %1</source>
        <extracomment>The title of the sign-in sheet, then the day it is for, e.g. &quot;Sign-in sheet: Tuesday 3 March 2026&quot;.</extracomment>
        <translation>Feuille d&apos;émargement&#xa0;: %1</translation>
    </message>
    <message>
        <source>No.</source>
        <extracomment>Heading of the column of row numbers on the sign-in sheet.</extracomment>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Form class</source>
        <extracomment>Heading of the sign-in sheet&apos;s column of form classes (a pupil&apos;s registration group).</extracomment>
        <translation>Division</translation>
    </message>
    <message>
        <source>Signature</source>
        <translation>Signature</translation>
    </message>
</context>
<context>
    <name>SingleInstance</name>
    <message>
        <source>not an absolute path</source>
        <translation>ce n&apos;est pas un chemin absolu</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier inexistant</translation>
    </message>
    <message>
        <source>not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>not readable</source>
        <translation>illisible</translation>
    </message>
</context>
<context>
    <name>StyledEditField</name>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>TextDecoding</name>
    <message>
        <source>UTF-8 with byte order mark</source>
        <translation>UTF-8 avec indicateur d&apos;ordre des octets (BOM)</translation>
    </message>
</context>
<context>
    <name>ToolTipSwitch</name>
    <message>
        <source>Turn Tool Tips Off</source>
        <extracomment>An Options menu item, shown while tool tips are on.</extracomment>
        <translation>Désactiver les infobulles</translation>
    </message>
    <message>
        <source>Turn Tool Tips On</source>
        <extracomment>An Options menu item, shown while tool tips are off.</extracomment>
        <translation>Activer les infobulles</translation>
    </message>
</context>
<context>
    <name>UndoStack</name>
    <message>
        <source>Can&apos;t Undo</source>
        <extracomment>The Edit menu&apos;s Undo item when there is nothing to undo.</extracomment>
        <translation>Impossible d&apos;annuler</translation>
    </message>
    <message>
        <source>Can&apos;t Redo</source>
        <extracomment>The Edit menu&apos;s Redo item when there is nothing to redo.</extracomment>
        <translation>Impossible de rétablir</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>An Edit menu item; %1 names the change to take back, e.g. Typing.</extracomment>
        <translation>Annuler %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>An Edit menu item; %1 names the change to make again, e.g. Typing.</extracomment>
        <translation>Rétablir %1</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>l&apos;importation</translation>
    </message>
    <message>
        <source>Student Name Field Text</source>
        <translation>la saisie du nom de l&apos;élève</translation>
    </message>
    <message>
        <source>Form Class Field Text</source>
        <translation>la saisie de la division</translation>
    </message>
    <message>
        <source>Class Name Field Text</source>
        <translation>la saisie du nom de la classe</translation>
    </message>
    <message>
        <source>List Box Delete</source>
        <translation>la suppression dans la liste</translation>
    </message>
    <message>
        <source>Drag</source>
        <translation>le glisser-déposer</translation>
    </message>
    <message>
        <source>Checkbox</source>
        <translation>la case à cocher</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>la saisie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>la suppression</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>le style</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>le collage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>l&apos;effacement</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>l&apos;insertion</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>la sélection</translation>
    </message>
</context>
<context>
    <name>UndoWindow</name>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>menu item: close the window</comment>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
</context>
<context>
    <name>WindowFileDrop</name>
    <message>
        <source>Drop one file at a time.</source>
        <translation>Déposez un seul fichier à la fois.</translation>
    </message>
    <message>
        <source>To print several classes, use File &gt; Print Several Classes and drop their documents on its list.</source>
        <translation>Pour imprimer plusieurs classes, choisissez Fichier &gt; Imprimer plusieurs classes et déposez leurs registres sur sa liste.</translation>
    </message>
    <message>
        <source>“%1” was not imported.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été importé.</translation>
    </message>
    <message>
        <source>To import the pupils of a class list, drop it on the list of pupils.</source>
        <translation>Pour importer les élèves d&apos;une liste d&apos;élèves, déposez-la sur la liste des élèves.</translation>
    </message>
    <message>
        <source>Quillory cannot use “%1”.</source>
        <translation>Quillory ne peut pas utiliser «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Drop a register document (.qld) to open it, a calendar (.ics) to import its dates, or a class list (.csv, .txt, .xlsx, .ods) on the list of pupils.</source>
        <translation>Déposez un registre (.qld) pour l&apos;ouvrir, un calendrier (.ics) pour importer ses dates, ou une liste d&apos;élèves (.csv, .txt, .xlsx, .ods) sur la liste des élèves.</translation>
    </message>
    <message>
        <source>File not used</source>
        <translation>Fichier non utilisé</translation>
    </message>
</context>
<context>
    <name>WorkbookExport</name>
    <message>
        <source>Export Register as Spreadsheet</source>
        <extracomment>The save dialog&apos;s title, and the title of its failure&apos;s report.</extracomment>
        <translation>Exporter le registre en feuille de calcul</translation>
    </message>
    <message>
        <source>Register</source>
        <translation>Registre</translation>
    </message>
    <message>
        <source>the register workbook</source>
        <extracomment>Completes &quot;Do you want to replace it with %1?&quot;.</extracomment>
        <translation>le classeur du registre</translation>
    </message>
    <message>
        <source>The register could not be exported</source>
        <translation>Le registre n&apos;a pas pu être exporté</translation>
    </message>
</context>
<context>
    <name>WorkbookExportCommand</name>
    <message>
        <source>Write the register of &lt;document&gt; as a spreadsheet workbook (.xlsx) to &lt;file&gt;, as Export Register as Spreadsheet would, without opening a window. With several documents, or a folder as &lt;file&gt;, writes one workbook for each document into that folder, named after the document. Exits with 0 when every workbook was written, 1 when one could not be, 2 for a mistake on the command line.</source>
        <translation>Écrit le registre d&apos;appel de &lt;document&gt; dans le classeur de tableur (.xlsx) &lt;file&gt;, comme le ferait «&#xa0;Exporter le registre en feuille de calcul&#xa0;», sans ouvrir de fenêtre. Avec plusieurs documents, ou un dossier comme &lt;file&gt;, écrit dans ce dossier un classeur par document, nommé d&apos;après le document. Se termine avec 0 quand chaque classeur a été écrit, 1 quand l&apos;un d&apos;eux n&apos;a pas pu l&apos;être, 2 pour une erreur dans la ligne de commande.</translation>
    </message>
    <message>
        <source>--export-xlsx and --print-pdf cannot be used together.</source>
        <translation>--export-xlsx et --print-pdf ne peuvent pas être utilisés ensemble.</translation>
    </message>
    <message>
        <source>--export-xlsx needs a register document to export.</source>
        <translation>--export-xlsx demande un registre à exporter.</translation>
    </message>
    <message>
        <source>--export-xlsx writes one register document into a workbook; to export several, name an existing folder for the workbooks instead of “%1”.</source>
        <translation>--export-xlsx écrit un registre dans un classeur&#xa0;; pour en exporter plusieurs, indiquez un dossier existant pour les classeurs au lieu de «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Two documents would both be written to “%1”; export them into different folders.</source>
        <translation>Deux documents seraient tous deux écrits dans «&#xa0;%1&#xa0;»&#xa0;; exportez-les dans des dossiers différents.</translation>
    </message>
    <message>
        <source>“%1” was not exported.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas été exporté.</translation>
    </message>
    <message>
        <source>“%1” is the document itself; name another file for the workbook.</source>
        <translation>«&#xa0;%1&#xa0;» est le document lui-même&#xa0;; indiquez un autre fichier pour le classeur.</translation>
    </message>
    <message>
        <source>“%1” could not be written: %2.</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;a pas pu être écrit&#xa0;: %2.</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The file is not a workbook that can be read: a part of it is damaged.</source>
        <translation>Le fichier n&apos;est pas un classeur lisible&#xa0;: une partie en est endommagée.</translation>
    </message>
    <message>
        <source>The workbook unpacks to far more than any class list needs (over %1 MB in all, or one part over %2 MB): it may be made to fill the computer&apos;s memory.</source>
        <translation>Décompressé, le classeur occupe bien plus qu&apos;il n&apos;en faut à une liste d&apos;élèves (plus de %1 Mo au total, ou une partie de plus de %2 Mo)&#xa0;: il a peut-être été fait pour remplir la mémoire de l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>The file is an Excel binary workbook (.xlsb), which cannot be read here. Open it in your spreadsheet program and save it as an Excel workbook (.xlsx), then import that file.</source>
        <translation>Le fichier est un classeur binaire Excel (.xlsb), qui ne peut pas être lu ici. Ouvrez-le dans votre tableur et enregistrez-le comme classeur Excel (.xlsx), puis importez ce fichier.</translation>
    </message>
    <message>
        <source>The file is packed like an Excel workbook, but its list of sheets is missing or damaged.</source>
        <translation>Le fichier est empaqueté comme un classeur Excel, mais sa liste des feuilles manque ou est endommagée.</translation>
    </message>
    <message>
        <source>The workbook has more than %1 sheets, more than any class list.</source>
        <translation>Le classeur a plus de %1 feuilles, plus qu&apos;aucune liste d&apos;élèves.</translation>
    </message>
    <message>
        <source>The workbook cannot be read: it does not say where its sheets are (a part of it is missing).</source>
        <translation>Le classeur ne peut pas être lu&#xa0;: il n&apos;indique pas où se trouvent ses feuilles (une partie en manque).</translation>
    </message>
    <message>
        <source>The sheet “%1” is too large to be read as a class list.</source>
        <translation>La feuille «&#xa0;%1&#xa0;» est trop grande pour être lue comme une liste d&apos;élèves.</translation>
    </message>
    <message>
        <source>The sheet “%1” cannot be read: its part of the file is missing or damaged.</source>
        <translation>La feuille «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: sa partie du fichier manque ou est endommagée.</translation>
    </message>
    <message>
        <source>The sheet “%1” cannot be read: its part of the file is damaged.</source>
        <translation>La feuille «&#xa0;%1&#xa0;» ne peut pas être lue&#xa0;: sa partie du fichier est endommagée.</translation>
    </message>
    <message>
        <source>The workbook cannot be read: the sheets it lists are missing from the file.</source>
        <translation>Le classeur ne peut pas être lu&#xa0;: les feuilles qu&apos;il annonce manquent dans le fichier.</translation>
    </message>
</context>
<context>
    <name>XmlWorkbookReader</name>
    <message>
        <source> Nothing was imported.</source>
        <translation> Rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>The workbook is too large to be a class list: it is over %1 MB.</source>
        <translation>Le classeur est trop gros pour être une liste d&apos;élèves&#xa0;: il dépasse %1 Mo.</translation>
    </message>
    <message>
        <source>The workbook has too many parts to be a class list.</source>
        <translation>Le classeur a trop de parties pour être une liste d&apos;élèves.</translation>
    </message>
    <message>
        <source>The workbook is protected by a password, so it cannot be read. Open it in your spreadsheet program, remove the password (or save a copy without one), then import that file.</source>
        <translation>Le classeur est protégé par un mot de passe et ne peut donc pas être lu. Ouvrez-le dans votre tableur, retirez le mot de passe (ou enregistrez-en une copie sans mot de passe), puis importez ce fichier.</translation>
    </message>
    <message>
        <source>The file is an Excel 97–2003 workbook (.xls), which cannot be read here. Open it in your spreadsheet program and save it as an Excel workbook (.xlsx) or an OpenDocument spreadsheet (.ods), then import that file.</source>
        <translation>Le fichier est un classeur Excel 97–2003 (.xls), qui ne peut pas être lu ici. Ouvrez-le dans votre tableur et enregistrez-le comme classeur Excel (.xlsx) ou comme classeur OpenDocument (.ods), puis importez ce fichier.</translation>
    </message>
    <message>
        <source>The file is packed like a workbook but is neither an Excel (.xlsx) nor an OpenDocument (.ods) spreadsheet.</source>
        <translation>Le fichier est empaqueté comme un classeur, mais ce n&apos;est ni un classeur Excel (.xlsx) ni un classeur OpenDocument (.ods).</translation>
    </message>
    <message>
        <source>The workbook is too large to be read.</source>
        <translation>Le classeur est trop gros pour être lu.</translation>
    </message>
</context>
<context>
    <name>ZipDirectory</name>
    <message>
        <source>The file is not a workbook that can be read: its table of contents is damaged.</source>
        <translation>Le fichier n&apos;est pas un classeur lisible&#xa0;: sa table des matières est endommagée.</translation>
    </message>
</context>
<context>
    <name>aClass</name>
    <message>
        <source>Event %1</source>
        <translation>Événement %1</translation>
    </message>
    <message>
        <source>Holiday %1</source>
        <translation>Vacances %1</translation>
    </message>
</context>
<context>
    <name>aboutWindow</name>
    <message>
        <source>About Quillory</source>
        <translation>À propos de Quillory</translation>
    </message>
    <message>
        <source>Register sheets for school teachers.</source>
        <translation>Feuilles d&apos;appel pour les enseignants.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version %1 for Linux</source>
        <translation>Version %1 pour Linux</translation>
    </message>
    <message>
        <source>Quillory logo</source>
        <translation>Logo de Quillory</translation>
    </message>
    <message>
        <source>Quillory&apos;s translators</source>
        <extracomment>Names the people who translated Quillory into each language.</extracomment>
        <translation>Les traducteurs de Quillory</translation>
    </message>
    <message>
        <source>Translations:</source>
        <extracomment>Heads the list of languages and who translated Quillory into them.</extracomment>
        <translation>Traductions&#xa0;:</translation>
    </message>
</context>
<context>
    <name>calendarPU</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Year back</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Année</translation>
    </message>
    <message>
        <source>Year forward</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>Month back</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Month forward</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Days of the month</source>
        <translation>Jours du mois</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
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
        <translation>Exporter les noms</translation>
    </message>
    <message>
        <source>Include Forename(s)</source>
        <translation>Inclure le(s) prénom(s)</translation>
    </message>
    <message>
        <source>When checked, the forenames of the list of names will be included in the exported file</source>
        <translation>Une fois cochée, les prénoms de la liste seront inclus dans le fichier exporté</translation>
    </message>
    <message>
        <source>Include Surname</source>
        <translation>Inclure le nom</translation>
    </message>
    <message>
        <source>When checked, the surname of the list of names will be included in the exported file</source>
        <translation>Une fois cochée, les noms de famille de la liste seront inclus dans le fichier exporté</translation>
    </message>
    <message>
        <source>Include Full Name</source>
        <translation>Inclure le nom complet</translation>
    </message>
    <message>
        <source>When checked, the full name of the list of names will be included in the exported file</source>
        <translation>Une fois cochée, les noms complets de la liste seront inclus dans le fichier exporté</translation>
    </message>
    <message>
        <source>Include Form Class</source>
        <translation>Inclure la division</translation>
    </message>
    <message>
        <source>When checked, the form class will
be included in the exported file</source>
        <translation>Une fois cochée, la division sera
incluse dans le fichier exporté</translation>
    </message>
    <message>
        <source>Export</source>
        <extracomment>A button: write the chosen items to a file.</extracomment>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Click here to export the selected items</source>
        <translation>Cliquez ici pour exporter les éléments choisis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click here to close the window
without exporting</source>
        <translation>Cliquez ici pour fermer la fenêtre
sans exporter</translation>
    </message>
    <message>
        <source>No items have been selected to export</source>
        <translation>Aucun élément n&apos;a été choisi pour l&apos;export</translation>
    </message>
</context>
<context>
    <name>inputBox</name>
    <message>
        <source>New Holiday Name</source>
        <translation>Nouveau nom</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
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
        <translation>Le programme permet d&apos;augmenter ou de diminuer un chiffre de la division. C&apos;est surtout utile quand la division contient le niveau, par ex. 4e B, où le premier caractère est un chiffre qui indique le niveau de la classe. Si vous gardez la même classe l&apos;année suivante, quand elle devient 3e B, un simple choix de menu met toute la classe à jour avec cette nouvelle valeur.</translation>
    </message>
    <message>
        <source>The popup menus below allow you to choose which character will be updated and its minimum and maximum allowed value.</source>
        <translation>Les menus ci-dessous permettent de choisir le caractère à mettre à jour ainsi que ses valeurs minimale et maximale autorisées.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression</translation>
    </message>
    <message>
        <source>Form/Reg Class</source>
        <extracomment>A tab about the form class (a pupil&apos;s registration group).</extracomment>
        <translation>Division</translation>
    </message>
    <message>
        <source>Tool Tips</source>
        <translation>Infobulles</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Select this to leave a blank area, for teacher
use, at the right hand side of the printed page.</source>
        <translation>Cochez ceci pour laisser une zone libre, à l&apos;usage de
l&apos;enseignant, sur la droite de la page imprimée.</translation>
    </message>
    <message>
        <source>Select this to leave a blank area, for teacher
use, at the bottom of the printed page.</source>
        <translation>Cochez ceci pour laisser une zone libre, à l&apos;usage de
l&apos;enseignant, en bas de la page imprimée.</translation>
    </message>
    <message>
        <source>Selecting the checkbox below will leave an area at the right hand side of the printed sheet free of date columns thus giving you space to use as you see fit.</source>
        <translation>La case ci-dessous laisse sur la droite de la feuille imprimée une zone sans colonnes de dates, un espace à utiliser comme bon vous semble.</translation>
    </message>
    <message>
        <source>Working area at right of printed page</source>
        <translation>Zone libre à droite de la page imprimée</translation>
    </message>
    <message>
        <source>Selecting the checkbox below will leave an area at the bottom of the printed sheet free of rows thus giving you space to use as you see fit.</source>
        <translation>La case ci-dessous laisse en bas de la feuille imprimée une zone sans lignes d&apos;élèves, un espace à utiliser comme bon vous semble.</translation>
    </message>
    <message>
        <source>Working area at bottom of printed page</source>
        <translation>Zone libre en bas de la page imprimée</translation>
    </message>
    <message>
        <source>Set the page orientation</source>
        <translation>Choisir l&apos;orientation de la page</translation>
    </message>
    <message>
        <source>Label:</source>
        <translation>Étiquette&#xa0;:</translation>
    </message>
    <message>
        <source>Page orientation</source>
        <translation>Orientation de la page</translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Caractère</translation>
    </message>
    <message>
        <source>First</source>
        <extracomment>Which character of the form class the Options menu increases: the first, the second...</extracomment>
        <translation>Premier</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>Deuxième</translation>
    </message>
    <message>
        <source>Third</source>
        <translation>Troisième</translation>
    </message>
    <message>
        <source>Fourth</source>
        <translation>Quatrième</translation>
    </message>
    <message>
        <source>Fifth</source>
        <translation>Cinquième</translation>
    </message>
    <message>
        <source>Sixth</source>
        <translation>Sixième</translation>
    </message>
    <message>
        <source>Min. Value</source>
        <translation>Valeur min.</translation>
    </message>
    <message>
        <source>Max. Value</source>
        <translation>Valeur max.</translation>
    </message>
    <message>
        <source>Show Tool Tips at Startup</source>
        <translation>Afficher les infobulles au démarrage</translation>
    </message>
    <message>
        <source>Orientation is set to Portrait</source>
        <translation>L&apos;orientation est Portrait</translation>
    </message>
    <message>
        <source>Orientation is set to Landscape</source>
        <translation>L&apos;orientation est Paysage</translation>
    </message>
    <message>
        <source>The preferences could not be saved</source>
        <translation>Les préférences n&apos;ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>The changes hold until Quillory quits.</source>
        <translation>Les modifications valent jusqu&apos;à ce que vous quittiez Quillory.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System</source>
        <extracomment>The language choice that follows the desktop&apos;s language.</extracomment>
        <translation>Système</translation>
    </message>
    <message>
        <source>&amp;Language:</source>
        <translation>&amp;Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Quillory speaks the chosen language from the next time it starts. System follows the language of the desktop.</source>
        <translation>Quillory utilise la langue choisie à partir de son prochain démarrage. Système suit la langue du bureau.</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Récupération</translation>
    </message>
    <message>
        <source>Keep a recovery copy of unsaved changes</source>
        <translation>Garder une copie de secours des modifications non enregistrées</translation>
    </message>
    <message>
        <source>While a document has changes that are not saved, Quillory keeps a copy of it in your own folder a few seconds after you stop typing. If Quillory or the computer stops before you save, the next start offers the changes back. Saving the document, or leaving Quillory without saving, removes the copy.</source>
        <translation>Tant qu&apos;un registre a des modifications non enregistrées, Quillory en garde une copie dans votre propre dossier quelques secondes après que vous avez cessé de taper. Si Quillory ou l&apos;ordinateur s&apos;arrête avant que vous n&apos;enregistriez, le démarrage suivant vous propose de récupérer les modifications. Enregistrer le registre, ou quitter Quillory sans enregistrer, supprime la copie.</translation>
    </message>
    <message>
        <source>&amp;Two surnames: the last two words of a full name</source>
        <extracomment>A preference for names with two surnames, as in Spanish.</extracomment>
        <translation>Deux &amp;noms de famille&#xa0;: les deux derniers mots du nom complet</translation>
    </message>
    <message>
        <source>“María José García López” then has the forenames “María José” and the surname “García López”, and the list is sorted by “García”. Join the words of a surname of several words with hyphens: “Juan de-la-Fuente García”.</source>
        <translation>«&#xa0;María José García López&#xa0;» a alors les prénoms «&#xa0;María José&#xa0;» et le nom «&#xa0;García López&#xa0;», et la liste est triée sur «&#xa0;García&#xa0;». Reliez par des traits d&apos;union les mots d&apos;un nom de famille qui en compte plusieurs&#xa0;: «&#xa0;Juan de-la-Fuente García&#xa0;».</translation>
    </message>
    <message>
        <source>Blank rows at the end of the list</source>
        <translation>Lignes vides en fin de liste</translation>
    </message>
    <message>
        <source>Rows ruled under the pupils, for pupils who join
the class later. They are not counted as pupils.</source>
        <translation>Lignes tracées sous les élèves, pour les élèves qui arrivent
plus tard dans la classe. Elles ne comptent pas comme élèves.</translation>
    </message>
    <message>
        <source>Number the rows</source>
        <translation>Numéroter les lignes</translation>
    </message>
    <message>
        <source>Prints a number at the head of every row,
counting on from one page of names to the next.</source>
        <translation>Imprime un numéro en tête de chaque ligne,
en continuant d&apos;une page de noms à la suivante.</translation>
    </message>
</context>
</TS>
