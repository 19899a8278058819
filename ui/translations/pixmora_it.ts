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
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>L&apos;ultima versione qui ...</translation>
    </message>
    <message>
        <source>See more tolvek free tool here ...</source>
        <translation>Altri strumenti gratuiti tolvek ...</translation>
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
        <source> Add JPEG files from this folder :</source>
        <translation> Aggiungi i JPEG della cartella:</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Trascina qui i file JPEG o la cartella con i JPEG da ridimensionare ...</translation>
    </message>
    <message>
        <source> Ratio :</source>
        <translation> Rapporto:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Cartella di destinazione</translation>
    </message>
    <message>
        <source>Create sub folder into source folder</source>
        <translation>Sottocartella nella cartella d&apos;origine</translation>
    </message>
    <message>
        <source>Create sub folder into fixed folder below :</source>
        <translation>Sottocartella in questa cartella:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Avvia</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>Svuota<byte value="xd"/>
elenco</translation>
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
</context>
</TS>
