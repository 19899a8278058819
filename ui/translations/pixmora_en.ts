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
    <message>
        <source>Opens the folder picker (F4)</source>
        <translation>Opens the folder picker (F4)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>Get the latest version here ...</translation>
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
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Destination folder</translation>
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
    <message>
        <source>Get the latest &amp;version here ...</source>
        <translation>Get the latest &amp;version here ...</translation>
    </message>
    <message>
        <source>See &amp;more tolvek free tool here ...</source>
        <translation>See &amp;more tolvek free tool here ...</translation>
    </message>
    <message>
        <source> &amp;Add JPEG files from this folder :</source>
        <translation> &amp;Add JPEG files from this folder :</translation>
    </message>
    <message>
        <source> &amp;Ratio :</source>
        <translation> &amp;Ratio :</translation>
    </message>
    <message>
        <source>Create sub folder into s&amp;ource folder</source>
        <translation>Create sub folder into s&amp;ource folder</translation>
    </message>
    <message>
        <source>Create sub folder into fi&amp;xed folder below :</source>
        <translation>Create sub folder into fi&amp;xed folder below :</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>S&amp;top</translation>
    </message>
    <message>
        <source>&amp;Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>&amp;Clear<byte value="xd"/>
list</translation>
    </message>
    <message>
        <source>Resizes a list of JPEG photos by one ratio</source>
        <translation>Resizes a list of JPEG photos by one ratio</translation>
    </message>
    <message>
        <source>Ratio in percent</source>
        <translation>Ratio in percent</translation>
    </message>
    <message>
        <source>The share of its width and height that each copy keeps, a whole number</source>
        <translation>The share of its width and height that each copy keeps, a whole number</translation>
    </message>
    <message>
        <source>Add JPEG files from this folder</source>
        <translation>Add JPEG files from this folder</translation>
    </message>
    <message>
        <source>Type a folder and press Enter, or press F4 to choose one, to add its JPEG files to the list</source>
        <translation>Type a folder and press Enter, or press F4 to choose one, to add its JPEG files to the list</translation>
    </message>
    <message>
        <source>Fixed folder</source>
        <translation>Fixed folder</translation>
    </message>
    <message>
        <source>The folder in which the sub folders of the copies are created; F4 chooses one</source>
        <translation>The folder in which the sub folders of the copies are created; F4 chooses one</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of its photo&apos;s folder, named after that folder</source>
        <translation>Each copy goes into a sub folder of its photo&apos;s folder, named after that folder</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of the fixed folder, named after its photo&apos;s folder</source>
        <translation>Each copy goes into a sub folder of the fixed folder, named after its photo&apos;s folder</translation>
    </message>
    <message>
        <source>Resizes every photo of the list</source>
        <translation>Resizes every photo of the list</translation>
    </message>
    <message>
        <source>Stops the run once the photos under way are written</source>
        <translation>Stops the run once the photos under way are written</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Clear list</translation>
    </message>
    <message>
        <source>Removes every photo from the list</source>
        <translation>Removes every photo from the list</translation>
    </message>
    <message>
        <source>Opens the download page in the web browser</source>
        <translation>Opens the download page in the web browser</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s page of free tools in the web browser</source>
        <translation>Opens the maker&apos;s page of free tools in the web browser</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Donate with PayPal</translation>
    </message>
    <message>
        <source>Opens PayPal&apos;s donation page in the web browser</source>
        <translation>Opens PayPal&apos;s donation page in the web browser</translation>
    </message>
    <message>
        <source>The photos to resize; each line tells whether it has been processed</source>
        <translation>The photos to resize; each line tells whether it has been processed</translation>
    </message>
    <message>
        <source>%1, not processed</source>
        <translation>%1, not processed</translation>
    </message>
    <message>
        <source>%1, processed</source>
        <translation>%1, processed</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Drop area</translation>
    </message>
    <message>
        <source>Drop photos here</source>
        <translation>Drop photos here</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Preview of the selected photo</source>
        <translation>Preview of the selected photo</translation>
    </message>
    <message>
        <source>Before processing</source>
        <translation>Before processing</translation>
    </message>
    <message>
        <source>After processing</source>
        <translation>After processing</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Files</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Source folder</translation>
    </message>
    <message>
        <source>How many photos of the run are processed</source>
        <translation>How many photos of the run are processed</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progress</translation>
    </message>
    <message>
        <source>Share of the run&apos;s photos processed</source>
        <translation>Share of the run&apos;s photos processed</translation>
    </message>
    <message>
        <source>Contact address and version</source>
        <translation>Contact address and version</translation>
    </message>
    <message>
        <source>Donate with PayPal (%1)</source>
        <comment>%1 the button&apos;s key, Alt+P</comment>
        <translation>Donate with PayPal (%1)</translation>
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
    <message>
        <source>Opens the download page and closes Pixmora</source>
        <translation>Opens the download page and closes Pixmora</translation>
    </message>
    <message>
        <source>Closes this message; Pixmora goes on</source>
        <translation>Closes this message; Pixmora goes on</translation>
    </message>
</context>
</TS>
