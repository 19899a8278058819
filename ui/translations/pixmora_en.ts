<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>FailureWords</name>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Invalid bitmap picture</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <comment>%1 the output&apos;s path, %2 the system&apos;s reason</comment>
        <translation>cannot write %1: %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <comment>%1 the system&apos;s reason</comment>
        <translation>cannot open: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>not a JPEG file</translation>
    </message>
    <message>
        <source>damaged data: %1</source>
        <comment>%1 the decoder&apos;s own words</comment>
        <translation>damaged data: %1</translation>
    </message>
    <message>
        <source>needs %1 MiB, over the memory budget of %2 MiB (--max-memory)</source>
        <translation>needs %1 MiB, over the memory budget of %2 MiB (--max-memory)</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>no pixels in the source</source>
        <translation>no pixels in the source</translation>
    </message>
    <message>
        <source>no pixels at %1 %</source>
        <comment>%1 the ratio in percent</comment>
        <translation>no pixels at %1 %</translation>
    </message>
    <message>
        <source>refused: %1 x %2 is over the %3-pixel limit of JPEG</source>
        <comment>%1 x %2 the picture&apos;s width and height</comment>
        <translation>refused: %1 x %2 is over the %3-pixel limit of JPEG</translation>
    </message>
    <message>
        <source>the output is the source itself</source>
        <translation>the output is the source itself</translation>
    </message>
    <message>
        <source>read-only output %1</source>
        <translation>read-only output %1</translation>
    </message>
    <message>
        <source>cannot encode: %1</source>
        <comment>%1 the encoder&apos;s own words</comment>
        <translation>cannot encode: %1</translation>
    </message>
    <message>
        <source>does not fit in %1 even at quality 1</source>
        <comment>%1 a size such as 300 KiB</comment>
        <translation>does not fit in %1 even at quality 1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>failed</translation>
    </message>
    <message>
        <source>Erreur JPEG #%1</source>
        <comment>%1 libjpeg&apos;s error code; %2, which the source text leaves out, says why (&quot;not a JPEG file&quot;)</comment>
        <translation>JPEG error #%1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Cannot open the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Cannot create the file &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <comment>%1 the file&apos;s extension</comment>
        <translation>Unknown picture file extension (.%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <comment>%1 the settings file&apos;s path</comment>
        <translation>Cannot write to %1</translation>
    </message>
    <message>
        <source>%1 bytes cannot hold a %2 x %3 picture</source>
        <translation>%1 bytes cannot hold a %2 x %3 picture</translation>
    </message>
    <message>
        <source>Exception inconnue.</source>
        <translation>Unknown exception.</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Width : </source>
        <translation>Width : </translation>
    </message>
    <message>
        <source>Height : </source>
        <translation>Height : </translation>
    </message>
    <message>
        <source>Size : </source>
        <translation>Size : </translation>
    </message>
    <message>
        <source>JPEG File error : </source>
        <translation>JPEG File error : </translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <comment>megabytes with three decimals; the French unit is Mo, the English MB</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>processing 0/0</source>
        <translation>processing 0/0</translation>
    </message>
    <message>
        <source>processing %1 / %2</source>
        <comment>files done / files in the run</comment>
        <translation>processing %1 / %2</translation>
    </message>
</context>
<context>
    <name>pixmora::TBrowseEdit</name>
    <message>
        <source>Choose a folder</source>
        <translation>Choose a folder</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>Get the latest version here ...</translation>
    </message>
    <message>
        <source>See more tolvek free tool here ...</source>
        <translation>See more tolvek free tool here ...</translation>
    </message>
    <message>
        <source>Donate Paypal</source>
        <translation>Donate Paypal</translation>
    </message>
    <message>
        <source>List of JPEG files</source>
        <translation>List of JPEG files</translation>
    </message>
    <message>
        <source> Add JPEG files from this folder :</source>
        <translation> Add JPEG files from this folder :</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</translation>
    </message>
    <message>
        <source> Ratio :</source>
        <translation> Ratio :</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Destination folder</translation>
    </message>
    <message>
        <source>Create sub folder into source folder</source>
        <translation>Create sub folder into source folder</translation>
    </message>
    <message>
        <source>Create sub folder into fixed folder below :</source>
        <translation>Create sub folder into fixed folder below :</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>Clear<byte value="xd"/>
list</translation>
    </message>
    <message>
        <source>Before processing ...</source>
        <translation>Before processing ...</translation>
    </message>
    <message>
        <source>After processing ...</source>
        <translation>After processing ...</translation>
    </message>
    <message>
        <source>These dropped names were refused by the system and left out :</source>
        <translation>These dropped names were refused by the system and left out :</translation>
    </message>
    <message numerus="yes">
        <source>List of JPEG files : %n files found</source>
        <comment>the list&apos;s header</comment>
        <translation>
            <numerusform>List of JPEG files : %n file found</numerusform>
            <numerusform>List of JPEG files : %n files found</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Update</name>
    <message>
        <source>Update ...</source>
        <translation>Update ...</translation>
    </message>
    <message>
        <source>Check update now ...</source>
        <translation>Check update now ...</translation>
    </message>
    <message>
        <source>No, I will do it later...</source>
        <translation>No, I will do it later...</translation>
    </message>
    <message>
        <source>Your version %1 of %2 is out of date !</source>
        <comment>%1 the running version, %2 the program&apos;s name</comment>
        <translation>Your version %1 of %2 is out of date !</translation>
    </message>
    <message>
        <source>Actual version available : %1</source>
        <comment>%1 the published version</comment>
        <translation>Actual version available : %1</translation>
    </message>
    <message>
        <source>You could miss the benefit of new functions and fixed issues !</source>
        <translation>You could miss the benefit of new functions and fixed issues !</translation>
    </message>
    <message>
        <source>Proceed to download this new application version ...</source>
        <translation>Proceed to download this new application version ...</translation>
    </message>
    <message>
        <source>Your application :</source>
        <translation>Your application :</translation>
    </message>
    <message>
        <source> may be out of date and you could miss the benefit of new functions !</source>
        <translation> may be out of date and you could miss the benefit of new functions !</translation>
    </message>
    <message>
        <source>Do you want to proceed to check the latest version of this application ?</source>
        <translation>Do you want to proceed to check the latest version of this application ?</translation>
    </message>
</context>
</TS>
