<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>FailureWords</name>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Ungültiges Bitmap-Bild</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <comment>%1 the output&apos;s path, %2 the system&apos;s reason</comment>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <comment>%1 the system&apos;s reason</comment>
        <translation>kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine reguläre Datei</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>keine JPEG-Datei</translation>
    </message>
    <message>
        <source>damaged data: %1</source>
        <comment>%1 the decoder&apos;s own words</comment>
        <translation>beschädigte Daten: %1</translation>
    </message>
    <message>
        <source>needs %1 MiB, over the memory budget of %2 MiB (--max-memory)</source>
        <translation>braucht %1 MiB, mehr als das Speicherbudget von %2 MiB (--max-memory)</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>nicht genug Speicher</translation>
    </message>
    <message>
        <source>no pixels in the source</source>
        <translation>keine Pixel in der Quelle</translation>
    </message>
    <message>
        <source>no pixels at %1 %</source>
        <comment>%1 the ratio in percent</comment>
        <translation>keine Pixel bei %1 %</translation>
    </message>
    <message>
        <source>refused: %1 x %2 is over the %3-pixel limit of JPEG</source>
        <comment>%1 x %2 the picture&apos;s width and height</comment>
        <translation>abgelehnt: %1 x %2 überschreitet die JPEG-Grenze von %3 Pixeln</translation>
    </message>
    <message>
        <source>the output is the source itself</source>
        <translation>die Ausgabe ist die Quelle selbst</translation>
    </message>
    <message>
        <source>read-only output %1</source>
        <translation>schreibgeschützte Ausgabe %1</translation>
    </message>
    <message>
        <source>cannot encode: %1</source>
        <comment>%1 the encoder&apos;s own words</comment>
        <translation>kann nicht codiert werden: %1</translation>
    </message>
    <message>
        <source>does not fit in %1 even at quality 1</source>
        <comment>%1 a size such as 300 KiB</comment>
        <translation>passt selbst bei Qualität 1 nicht in %1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>fehlgeschlagen</translation>
    </message>
    <message>
        <source>Erreur JPEG #%1</source>
        <comment>%1 libjpeg&apos;s error code; %2, which the source text leaves out, says why (&quot;not a JPEG file&quot;)</comment>
        <translation>JPEG-Fehler Nr. %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Die Datei „%1“ kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Die Datei „%1“ kann nicht erstellt werden. %2</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <comment>%1 the file&apos;s extension</comment>
        <translation>Unbekannte Bilddateiendung (.%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <comment>%1 the settings file&apos;s path</comment>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>%1 bytes cannot hold a %2 x %3 picture</source>
        <translation>%1 Byte reichen nicht für ein Bild von %2 x %3</translation>
    </message>
    <message>
        <source>Exception inconnue.</source>
        <translation>Unbekannter Ausnahmefehler.</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Width : </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>Height : </source>
        <translation>Höhe: </translation>
    </message>
    <message>
        <source>Size : </source>
        <translation>Größe: </translation>
    </message>
    <message>
        <source>JPEG File error : </source>
        <translation>JPEG-Dateifehler: </translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <comment>megabytes with three decimals; the French unit is Mo, the English MB</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>processing 0/0</source>
        <translation>Verarbeitung 0/0</translation>
    </message>
    <message>
        <source>processing %1 / %2</source>
        <comment>files done / files in the run</comment>
        <translation>Verarbeitung %1 / %2</translation>
    </message>
</context>
<context>
    <name>pixmora::TBrowseEdit</name>
    <message>
        <source>Choose a folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Opens the folder picker (F4)</source>
        <translation>Öffnet die Ordnerauswahl (F4)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>Neueste Version hier holen ...</translation>
    </message>
    <message>
        <source>Donate Paypal</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>List of JPEG files</source>
        <translation>Liste der JPEG-Dateien</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>JPEG-Dateien oder Ordner mit JPEG-Dateien zum Verkleinern hierher ziehen ...</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Before processing ...</source>
        <translation>Vorher ...</translation>
    </message>
    <message>
        <source>After processing ...</source>
        <translation>Nachher ...</translation>
    </message>
    <message>
        <source>These dropped names were refused by the system and left out :</source>
        <translation>Diese abgelegten Namen hat das System abgelehnt; sie wurden ausgelassen:</translation>
    </message>
    <message numerus="yes">
        <source>List of JPEG files : %n files found</source>
        <comment>the list&apos;s header</comment>
        <translation>
            <numerusform>JPEG-Dateien: %n gefunden</numerusform>
            <numerusform>JPEG-Dateien: %n gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Get the latest &amp;version here ...</source>
        <translation>&amp;Neueste Version hier holen ...</translation>
    </message>
    <message>
        <source>See &amp;more tolvek free tool here ...</source>
        <translation>&amp;Weitere Gratis-Tools von tolvek ...</translation>
    </message>
    <message>
        <source> &amp;Add JPEG files from this folder :</source>
        <translation> &amp;JPEG-Dateien aus Ordner:</translation>
    </message>
    <message>
        <source> &amp;Ratio :</source>
        <translation> &amp;Verhältnis:</translation>
    </message>
    <message>
        <source>Create sub folder into s&amp;ource folder</source>
        <translation>Unterordner im &amp;Quellordner anlegen</translation>
    </message>
    <message>
        <source>Create sub folder into fi&amp;xed folder below :</source>
        <translation>Unterordner in &amp;festem Ordner:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;topp</translation>
    </message>
    <message>
        <source>&amp;Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>&amp;Liste<byte value="xd"/>
leeren</translation>
    </message>
    <message>
        <source>Resizes a list of JPEG photos by one ratio</source>
        <translation>Verkleinert eine Liste von JPEG-Fotos um ein Verhältnis</translation>
    </message>
    <message>
        <source>Ratio in percent</source>
        <translation>Verhältnis in Prozent</translation>
    </message>
    <message>
        <source>The share of its width and height that each copy keeps, a whole number</source>
        <translation>Der Anteil seiner Breite und Höhe, den jede Kopie behält, eine ganze Zahl</translation>
    </message>
    <message>
        <source>Add JPEG files from this folder</source>
        <translation>JPEG-Dateien aus diesem Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Type a folder and press Enter, or press F4 to choose one, to add its JPEG files to the list</source>
        <translation>Einen Ordner eingeben und Eingabe drücken, oder mit F4 einen wählen, um seine JPEG-Dateien zur Liste hinzuzufügen</translation>
    </message>
    <message>
        <source>Fixed folder</source>
        <translation>Fester Ordner</translation>
    </message>
    <message>
        <source>The folder in which the sub folders of the copies are created; F4 chooses one</source>
        <translation>Der Ordner, in dem die Unterordner der Kopien angelegt werden; F4 wählt einen</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of its photo&apos;s folder, named after that folder</source>
        <translation>Jede Kopie kommt in einen Unterordner im Ordner ihres Fotos, benannt nach diesem Ordner</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of the fixed folder, named after its photo&apos;s folder</source>
        <translation>Jede Kopie kommt in einen Unterordner des festen Ordners, benannt nach dem Ordner ihres Fotos</translation>
    </message>
    <message>
        <source>Resizes every photo of the list</source>
        <translation>Verkleinert jedes Foto der Liste</translation>
    </message>
    <message>
        <source>Stops the run once the photos under way are written</source>
        <translation>Hält die Verarbeitung an, sobald die laufenden Fotos geschrieben sind</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Removes every photo from the list</source>
        <translation>Entfernt alle Fotos aus der Liste</translation>
    </message>
    <message>
        <source>Opens the download page in the web browser</source>
        <translation>Öffnet die Download-Seite im Webbrowser</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s page of free tools in the web browser</source>
        <translation>Öffnet die Seite mit den Gratis-Tools des Herstellers im Webbrowser</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Mit PayPal spenden</translation>
    </message>
    <message>
        <source>Opens PayPal&apos;s donation page in the web browser</source>
        <translation>Öffnet die Spendenseite von PayPal im Webbrowser</translation>
    </message>
    <message>
        <source>The photos to resize; each line tells whether it has been processed</source>
        <translation>Die zu verkleinernden Fotos; jede Zeile sagt, ob es verarbeitet ist</translation>
    </message>
    <message>
        <source>%1, not processed</source>
        <translation>%1, nicht verarbeitet</translation>
    </message>
    <message>
        <source>%1, processed</source>
        <translation>%1, verarbeitet</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Ablagebereich</translation>
    </message>
    <message>
        <source>Drop photos here</source>
        <translation>Fotos hier ablegen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Preview of the selected photo</source>
        <translation>Vorschau des gewählten Fotos</translation>
    </message>
    <message>
        <source>Before processing</source>
        <translation>Vorher</translation>
    </message>
    <message>
        <source>After processing</source>
        <translation>Nachher</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>How many photos of the run are processed</source>
        <translation>Wie viele Fotos der Verarbeitung fertig sind</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Share of the run&apos;s photos processed</source>
        <translation>Anteil der bereits verarbeiteten Fotos</translation>
    </message>
    <message>
        <source>Contact address and version</source>
        <translation>Kontaktadresse und Version</translation>
    </message>
    <message>
        <source>Donate with PayPal (%1)</source>
        <comment>%1 the button&apos;s key, Alt+P</comment>
        <translation>Mit PayPal spenden (%1)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Update</name>
    <message>
        <source>Update ...</source>
        <translation>Aktualisierung ...</translation>
    </message>
    <message>
        <source>Check update now ...</source>
        <translation>Jetzt prüfen ...</translation>
    </message>
    <message>
        <source>No, I will do it later...</source>
        <translation>Nein, später...</translation>
    </message>
    <message>
        <source>Your version %1 of %2 is out of date !</source>
        <comment>%1 the running version, %2 the program&apos;s name</comment>
        <translation>Ihre Version %1 von %2 ist veraltet!</translation>
    </message>
    <message>
        <source>Actual version available : %1</source>
        <comment>%1 the published version</comment>
        <translation>Verfügbare Version: %1</translation>
    </message>
    <message>
        <source>You could miss the benefit of new functions and fixed issues !</source>
        <translation>Ihnen könnten neue Funktionen und Fehlerbehebungen entgehen!</translation>
    </message>
    <message>
        <source>Proceed to download this new application version ...</source>
        <translation>Diese neue Version herunterladen ...</translation>
    </message>
    <message>
        <source>Your application :</source>
        <translation>Ihre Anwendung:</translation>
    </message>
    <message>
        <source> may be out of date and you could miss the benefit of new functions !</source>
        <translation> ist vielleicht veraltet, und Ihnen könnten neue Funktionen entgehen!</translation>
    </message>
    <message>
        <source>Do you want to proceed to check the latest version of this application ?</source>
        <translation>Möchten Sie jetzt nach der neuesten Version suchen?</translation>
    </message>
    <message>
        <source>Opens the download page and closes Pixmora</source>
        <translation>Öffnet die Download-Seite und schließt Pixmora</translation>
    </message>
    <message>
        <source>Closes this message; Pixmora goes on</source>
        <translation>Schließt diese Meldung; Pixmora läuft weiter</translation>
    </message>
</context>
</TS>
