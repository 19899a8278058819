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
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>Neueste Version hier holen ...</translation>
    </message>
    <message>
        <source>See more tolvek free tool here ...</source>
        <translation>Weitere Gratis-Tools von tolvek ...</translation>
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
        <source> Add JPEG files from this folder :</source>
        <translation> JPEG-Dateien aus Ordner:</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>JPEG-Dateien oder Ordner mit JPEG-Dateien zum Verkleinern hierher ziehen ...</translation>
    </message>
    <message>
        <source> Ratio :</source>
        <translation> Verhältnis:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Create sub folder into source folder</source>
        <translation>Unterordner im Quellordner anlegen</translation>
    </message>
    <message>
        <source>Create sub folder into fixed folder below :</source>
        <translation>Unterordner in festem Ordner:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>Liste<byte value="xd"/>
leeren</translation>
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
</context>
</TS>
