<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>FailureWords</name>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Immagine bitmap non valida</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <comment>%1 the output&apos;s path, %2 the system&apos;s reason</comment>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <comment>%1 the system&apos;s reason</comment>
        <translation>impossibile aprire: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>non è un file JPEG</translation>
    </message>
    <message>
        <source>damaged data: %1</source>
        <comment>%1 the decoder&apos;s own words</comment>
        <translation>dati danneggiati: %1</translation>
    </message>
    <message>
        <source>needs %1 MiB, over the memory budget of %2 MiB (--max-memory)</source>
        <translation>richiede %1 MiB, oltre il limite di memoria di %2 MiB (--max-memory)</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insufficiente</translation>
    </message>
    <message>
        <source>no pixels in the source</source>
        <translation>nessun pixel nell&apos;origine</translation>
    </message>
    <message>
        <source>no pixels at %1 %</source>
        <comment>%1 the ratio in percent</comment>
        <translation>nessun pixel al %1%</translation>
    </message>
    <message>
        <source>refused: %1 x %2 is over the %3-pixel limit of JPEG</source>
        <comment>%1 x %2 the picture&apos;s width and height</comment>
        <translation>rifiutato: %1 x %2 supera il limite JPEG di %3 pixel</translation>
    </message>
    <message>
        <source>the output is the source itself</source>
        <translation>l&apos;output è l&apos;origine stessa</translation>
    </message>
    <message>
        <source>read-only output %1</source>
        <translation>output di sola lettura %1</translation>
    </message>
    <message>
        <source>cannot encode: %1</source>
        <comment>%1 the encoder&apos;s own words</comment>
        <translation>impossibile codificare: %1</translation>
    </message>
    <message>
        <source>does not fit in %1 even at quality 1</source>
        <comment>%1 a size such as 300 KiB</comment>
        <translation>non sta in %1 nemmeno con qualità 1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>non riuscito</translation>
    </message>
    <message>
        <source>Erreur JPEG #%1</source>
        <comment>%1 libjpeg&apos;s error code; %2, which the source text leaves out, says why (&quot;not a JPEG file&quot;)</comment>
        <translation>Errore JPEG n. %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Impossibile aprire il file «%1». %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Impossibile creare il file «%1». %2</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Memoria insufficiente</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <comment>%1 the file&apos;s extension</comment>
        <translation>Estensione del file immagine sconosciuta (.%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <comment>%1 the settings file&apos;s path</comment>
        <translation>Impossibile scrivere in %1</translation>
    </message>
    <message>
        <source>%1 bytes cannot hold a %2 x %3 picture</source>
        <translation>%1 byte non possono contenere un&apos;immagine di %2 x %3</translation>
    </message>
    <message>
        <source>Exception inconnue.</source>
        <translation>Eccezione sconosciuta.</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Width : </source>
        <translation>Largh.: </translation>
    </message>
    <message>
        <source>Height : </source>
        <translation>Altezza: </translation>
    </message>
    <message>
        <source>Size : </source>
        <translation>Peso: </translation>
    </message>
    <message>
        <source>JPEG File error : </source>
        <translation>Errore del file JPEG: </translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <comment>megabytes with three decimals; the French unit is Mo, the English MB</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>processing 0/0</source>
        <translation>elaborazione 0/0</translation>
    </message>
    <message>
        <source>processing %1 / %2</source>
        <comment>files done / files in the run</comment>
        <translation>elaborazione %1 / %2</translation>
    </message>
</context>
<context>
    <name>pixmora::TBrowseEdit</name>
    <message>
        <source>Choose a folder</source>
        <translation>Scegli una cartella</translation>
    </message>
    <message>
        <source>Opens the folder picker (F4)</source>
        <translation>Apre la scelta della cartella (F4)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>L&apos;ultima versione qui ...</translation>
    </message>
    <message>
        <source>Donate Paypal</source>
        <translation>Dona</translation>
    </message>
    <message>
        <source>List of JPEG files</source>
        <translation>Elenco dei file JPEG</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Trascina qui i file JPEG o la cartella con i JPEG da ridimensionare ...</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Before processing ...</source>
        <translation>Prima ...</translation>
    </message>
    <message>
        <source>After processing ...</source>
        <translation>Dopo ...</translation>
    </message>
    <message>
        <source>These dropped names were refused by the system and left out :</source>
        <translation>Il sistema ha rifiutato questi nomi trascinati, che sono stati esclusi:</translation>
    </message>
    <message numerus="yes">
        <source>List of JPEG files : %n files found</source>
        <comment>the list&apos;s header</comment>
        <translation>
            <numerusform>File JPEG: %n trovato</numerusform>
            <numerusform>File JPEG: %n trovati</numerusform>
        </translation>
    </message>
    <message>
        <source>Get the latest &amp;version here ...</source>
        <translation>L&apos;ultima &amp;versione qui ...</translation>
    </message>
    <message>
        <source>See &amp;more tolvek free tool here ...</source>
        <translation>Altri strumenti &amp;gratuiti tolvek ...</translation>
    </message>
    <message>
        <source> &amp;Add JPEG files from this folder :</source>
        <translation> Aggiungi i &amp;JPEG della cartella:</translation>
    </message>
    <message>
        <source> &amp;Ratio :</source>
        <translation> &amp;Rapporto:</translation>
    </message>
    <message>
        <source>Create sub folder into s&amp;ource folder</source>
        <translation>Sottocartella nella cartella d&apos;&amp;origine</translation>
    </message>
    <message>
        <source>Create sub folder into fi&amp;xed folder below :</source>
        <translation>Sottocartella in &amp;questa cartella:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Avvia</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>&amp;Svuota<byte value="xd"/>
elenco</translation>
    </message>
    <message>
        <source>Resizes a list of JPEG photos by one ratio</source>
        <translation>Ridimensiona un elenco di foto JPEG secondo un unico rapporto</translation>
    </message>
    <message>
        <source>Ratio in percent</source>
        <translation>Rapporto in percentuale</translation>
    </message>
    <message>
        <source>The share of its width and height that each copy keeps, a whole number</source>
        <translation>La parte della sua larghezza e altezza che ogni copia mantiene, un numero intero</translation>
    </message>
    <message>
        <source>Add JPEG files from this folder</source>
        <translation>Aggiungi i file JPEG di questa cartella</translation>
    </message>
    <message>
        <source>Type a folder and press Enter, or press F4 to choose one, to add its JPEG files to the list</source>
        <translation>Scrivi una cartella e premi Invio, o premi F4 per sceglierne una, per aggiungere i suoi file JPEG all&apos;elenco</translation>
    </message>
    <message>
        <source>Fixed folder</source>
        <translation>Cartella fissa</translation>
    </message>
    <message>
        <source>The folder in which the sub folders of the copies are created; F4 chooses one</source>
        <translation>La cartella in cui si creano le sottocartelle delle copie; F4 ne sceglie una</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of its photo&apos;s folder, named after that folder</source>
        <translation>Ogni copia va in una sottocartella della cartella della sua foto, chiamata come quella cartella</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of the fixed folder, named after its photo&apos;s folder</source>
        <translation>Ogni copia va in una sottocartella della cartella fissa, chiamata come la cartella della sua foto</translation>
    </message>
    <message>
        <source>Resizes every photo of the list</source>
        <translation>Ridimensiona tutte le foto dell&apos;elenco</translation>
    </message>
    <message>
        <source>Stops the run once the photos under way are written</source>
        <translation>Ferma l&apos;elaborazione appena sono scritte le foto in corso</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Svuota elenco</translation>
    </message>
    <message>
        <source>Removes every photo from the list</source>
        <translation>Toglie tutte le foto dall&apos;elenco</translation>
    </message>
    <message>
        <source>Opens the download page in the web browser</source>
        <translation>Apre la pagina di download nel browser web</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s page of free tools in the web browser</source>
        <translation>Apre la pagina degli strumenti gratuiti dell&apos;autore nel browser web</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Dona con PayPal</translation>
    </message>
    <message>
        <source>Opens PayPal&apos;s donation page in the web browser</source>
        <translation>Apre la pagina delle donazioni di PayPal nel browser web</translation>
    </message>
    <message>
        <source>The photos to resize; each line tells whether it has been processed</source>
        <translation>Le foto da ridimensionare; ogni riga dice se è già stata elaborata</translation>
    </message>
    <message>
        <source>%1, not processed</source>
        <translation>%1, non elaborata</translation>
    </message>
    <message>
        <source>%1, processed</source>
        <translation>%1, elaborata</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Area di rilascio</translation>
    </message>
    <message>
        <source>Drop photos here</source>
        <translation>Rilascia qui le foto</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Preview of the selected photo</source>
        <translation>Anteprima della foto selezionata</translation>
    </message>
    <message>
        <source>Before processing</source>
        <translation>Prima dell&apos;elaborazione</translation>
    </message>
    <message>
        <source>After processing</source>
        <translation>Dopo l&apos;elaborazione</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Cartella d&apos;origine</translation>
    </message>
    <message>
        <source>How many photos of the run are processed</source>
        <translation>Quante foto dell&apos;elaborazione sono state elaborate</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Share of the run&apos;s photos processed</source>
        <translation>Parte delle foto dell&apos;elaborazione già elaborate</translation>
    </message>
    <message>
        <source>Contact address and version</source>
        <translation>Indirizzo di contatto e versione</translation>
    </message>
    <message>
        <source>Donate with PayPal (%1)</source>
        <comment>%1 the button&apos;s key, Alt+P</comment>
        <translation>Dona con PayPal (%1)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Update</name>
    <message>
        <source>Update ...</source>
        <translation>Aggiornamento ...</translation>
    </message>
    <message>
        <source>Check update now ...</source>
        <translation>Controlla ora ...</translation>
    </message>
    <message>
        <source>No, I will do it later...</source>
        <translation>No, più tardi...</translation>
    </message>
    <message>
        <source>Your version %1 of %2 is out of date !</source>
        <comment>%1 the running version, %2 the program&apos;s name</comment>
        <translation>La versione %1 di %2 non è aggiornata!</translation>
    </message>
    <message>
        <source>Actual version available : %1</source>
        <comment>%1 the published version</comment>
        <translation>Versione disponibile: %1</translation>
    </message>
    <message>
        <source>You could miss the benefit of new functions and fixed issues !</source>
        <translation>Potresti perdere nuove funzioni e correzioni!</translation>
    </message>
    <message>
        <source>Proceed to download this new application version ...</source>
        <translation>Scarica questa nuova versione ...</translation>
    </message>
    <message>
        <source>Your application :</source>
        <translation>La tua applicazione:</translation>
    </message>
    <message>
        <source> may be out of date and you could miss the benefit of new functions !</source>
        <translation> potrebbe non essere aggiornata e potresti perdere nuove funzioni!</translation>
    </message>
    <message>
        <source>Do you want to proceed to check the latest version of this application ?</source>
        <translation>Vuoi controllare l&apos;ultima versione di questa applicazione?</translation>
    </message>
    <message>
        <source>Opens the download page and closes Pixmora</source>
        <translation>Apre la pagina di download e chiude Pixmora</translation>
    </message>
    <message>
        <source>Closes this message; Pixmora goes on</source>
        <translation>Chiude questo messaggio; Pixmora continua</translation>
    </message>
</context>
</TS>
