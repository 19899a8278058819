<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>FailureWords</name>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Image bitmap incorrecte</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <comment>%1 the output&apos;s path, %2 the system&apos;s reason</comment>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <comment>%1 the system&apos;s reason</comment>
        <translation>impossible d&apos;ouvrir : %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>pas un fichier JPEG</translation>
    </message>
    <message>
        <source>damaged data: %1</source>
        <comment>%1 the decoder&apos;s own words</comment>
        <translation>données endommagées : %1</translation>
    </message>
    <message>
        <source>needs %1 MiB, over the memory budget of %2 MiB (--max-memory)</source>
        <translation>demande %1 Mio, plus que la mémoire allouée de %2 Mio (--max-memory)</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>mémoire insuffisante</translation>
    </message>
    <message>
        <source>no pixels in the source</source>
        <translation>aucun pixel dans la source</translation>
    </message>
    <message>
        <source>no pixels at %1 %</source>
        <comment>%1 the ratio in percent</comment>
        <translation>aucun pixel à %1 %</translation>
    </message>
    <message>
        <source>refused: %1 x %2 is over the %3-pixel limit of JPEG</source>
        <comment>%1 x %2 the picture&apos;s width and height</comment>
        <translation>refusé : %1 x %2 dépasse la limite JPEG de %3 pixels</translation>
    </message>
    <message>
        <source>the output is the source itself</source>
        <translation>la sortie est la source elle-même</translation>
    </message>
    <message>
        <source>read-only output %1</source>
        <translation>sortie en lecture seule %1</translation>
    </message>
    <message>
        <source>cannot encode: %1</source>
        <comment>%1 the encoder&apos;s own words</comment>
        <translation>impossible d&apos;encoder : %1</translation>
    </message>
    <message>
        <source>does not fit in %1 even at quality 1</source>
        <comment>%1 a size such as 300 KiB</comment>
        <translation>ne tient pas dans %1, même en qualité 1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>échec</translation>
    </message>
    <message>
        <source>Erreur JPEG #%1</source>
        <comment>%1 libjpeg&apos;s error code; %2, which the source text leaves out, says why (&quot;not a JPEG file&quot;)</comment>
        <translation>Erreur JPEG #%1 : %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Impossible d&apos;ouvrir le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <comment>%1 the file&apos;s extension</comment>
        <translation>Extension de fichier image inconnue (.%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <comment>%1 the settings file&apos;s path</comment>
        <translation>Impossible d&apos;écrire dans %1</translation>
    </message>
    <message>
        <source>%1 bytes cannot hold a %2 x %3 picture</source>
        <translation>%1 octets ne peuvent contenir une image de %2 x %3</translation>
    </message>
    <message>
        <source>Exception inconnue.</source>
        <translation>Exception inconnue.</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Width : </source>
        <translation>Largeur : </translation>
    </message>
    <message>
        <source>Height : </source>
        <translation>Hauteur : </translation>
    </message>
    <message>
        <source>Size : </source>
        <translation>Taille : </translation>
    </message>
    <message>
        <source>JPEG File error : </source>
        <translation>Erreur de fichier JPEG : </translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <comment>megabytes with three decimals; the French unit is Mo, the English MB</comment>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>processing 0/0</source>
        <translation>traitement 0/0</translation>
    </message>
    <message>
        <source>processing %1 / %2</source>
        <comment>files done / files in the run</comment>
        <translation>traitement %1 / %2</translation>
    </message>
</context>
<context>
    <name>pixmora::TBrowseEdit</name>
    <message>
        <source>Choose a folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Opens the folder picker (F4)</source>
        <translation>Ouvre le sélecteur de dossier (F4)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>La dernière version ici ...</translation>
    </message>
    <message>
        <source>Donate Paypal</source>
        <translation>Don Paypal</translation>
    </message>
    <message>
        <source>List of JPEG files</source>
        <translation>Liste des fichiers JPEG</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Glissez ici les fichiers JPEG ou le dossier de JPEG à redimensionner ...</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Before processing ...</source>
        <translation>Avant traitement ...</translation>
    </message>
    <message>
        <source>After processing ...</source>
        <translation>Après traitement ...</translation>
    </message>
    <message>
        <source>These dropped names were refused by the system and left out :</source>
        <translation>Ces noms déposés ont été refusés par le système et laissés de côté :</translation>
    </message>
    <message numerus="yes">
        <source>List of JPEG files : %n files found</source>
        <comment>the list&apos;s header</comment>
        <translation>
            <numerusform>Fichiers JPEG : %n trouvé</numerusform>
            <numerusform>Fichiers JPEG : %n trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>Get the latest &amp;version here ...</source>
        <translation>La &amp;dernière version ici ...</translation>
    </message>
    <message>
        <source>See &amp;more tolvek free tool here ...</source>
        <translation>Autres outils &amp;gratuits tolvek ...</translation>
    </message>
    <message>
        <source> &amp;Add JPEG files from this folder :</source>
        <translation> &amp;Ajouter les JPEG du dossier :</translation>
    </message>
    <message>
        <source> &amp;Ratio :</source>
        <translation> P&amp;roportion :</translation>
    </message>
    <message>
        <source>Create sub folder into s&amp;ource folder</source>
        <translation>Sous-dossier dans le dossier s&amp;ource</translation>
    </message>
    <message>
        <source>Create sub folder into fi&amp;xed folder below :</source>
        <translation>Sous-dossier dans ce dossier fi&amp;xe :</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Lancer</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>Arrê&amp;t</translation>
    </message>
    <message>
        <source>&amp;Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>&amp;Vider<byte value="xd"/>
la liste</translation>
    </message>
    <message>
        <source>Resizes a list of JPEG photos by one ratio</source>
        <translation>Redimensionne une liste de photos JPEG selon une même proportion</translation>
    </message>
    <message>
        <source>Ratio in percent</source>
        <translation>Proportion en pourcentage</translation>
    </message>
    <message>
        <source>The share of its width and height that each copy keeps, a whole number</source>
        <translation>La part de sa largeur et de sa hauteur que garde chaque copie, un nombre entier</translation>
    </message>
    <message>
        <source>Add JPEG files from this folder</source>
        <translation>Ajouter les fichiers JPEG de ce dossier</translation>
    </message>
    <message>
        <source>Type a folder and press Enter, or press F4 to choose one, to add its JPEG files to the list</source>
        <translation>Saisissez un dossier et appuyez sur Entrée, ou appuyez sur F4 pour en choisir un, pour ajouter ses fichiers JPEG à la liste</translation>
    </message>
    <message>
        <source>Fixed folder</source>
        <translation>Dossier fixe</translation>
    </message>
    <message>
        <source>The folder in which the sub folders of the copies are created; F4 chooses one</source>
        <translation>Le dossier où sont créés les sous-dossiers des copies ; F4 en choisit un</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of its photo&apos;s folder, named after that folder</source>
        <translation>Chaque copie va dans un sous-dossier du dossier de sa photo, nommé d&apos;après ce dossier</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of the fixed folder, named after its photo&apos;s folder</source>
        <translation>Chaque copie va dans un sous-dossier du dossier fixe, nommé d&apos;après le dossier de sa photo</translation>
    </message>
    <message>
        <source>Resizes every photo of the list</source>
        <translation>Redimensionne toutes les photos de la liste</translation>
    </message>
    <message>
        <source>Stops the run once the photos under way are written</source>
        <translation>Arrête le traitement une fois écrites les photos en cours</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Removes every photo from the list</source>
        <translation>Retire toutes les photos de la liste</translation>
    </message>
    <message>
        <source>Opens the download page in the web browser</source>
        <translation>Ouvre la page de téléchargement dans le navigateur web</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s page of free tools in the web browser</source>
        <translation>Ouvre la page des outils gratuits de l&apos;auteur dans le navigateur web</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Faire un don avec PayPal</translation>
    </message>
    <message>
        <source>Opens PayPal&apos;s donation page in the web browser</source>
        <translation>Ouvre la page de don de PayPal dans le navigateur web</translation>
    </message>
    <message>
        <source>The photos to resize; each line tells whether it has been processed</source>
        <translation>Les photos à redimensionner ; chaque ligne indique si elle a été traitée</translation>
    </message>
    <message>
        <source>%1, not processed</source>
        <translation>%1, non traitée</translation>
    </message>
    <message>
        <source>%1, processed</source>
        <translation>%1, traitée</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Zone de dépôt</translation>
    </message>
    <message>
        <source>Drop photos here</source>
        <translation>Déposez des photos ici</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Preview of the selected photo</source>
        <translation>Aperçu de la photo sélectionnée</translation>
    </message>
    <message>
        <source>Before processing</source>
        <translation>Avant traitement</translation>
    </message>
    <message>
        <source>After processing</source>
        <translation>Après traitement</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Fichiers</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>How many photos of the run are processed</source>
        <translation>Combien de photos du traitement sont traitées</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Share of the run&apos;s photos processed</source>
        <translation>Part des photos du traitement déjà traitées</translation>
    </message>
    <message>
        <source>Contact address and version</source>
        <translation>Adresse de contact et version</translation>
    </message>
    <message>
        <source>Donate with PayPal (%1)</source>
        <comment>%1 the button&apos;s key, Alt+P</comment>
        <translation>Faire un don avec PayPal (%1)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Update</name>
    <message>
        <source>Update ...</source>
        <translation>Mise à jour ...</translation>
    </message>
    <message>
        <source>Check update now ...</source>
        <translation>Vérifier maintenant ...</translation>
    </message>
    <message>
        <source>No, I will do it later...</source>
        <translation>Non, plus tard...</translation>
    </message>
    <message>
        <source>Your version %1 of %2 is out of date !</source>
        <comment>%1 the running version, %2 the program&apos;s name</comment>
        <translation>Votre version %1 de %2 n&apos;est plus à jour !</translation>
    </message>
    <message>
        <source>Actual version available : %1</source>
        <comment>%1 the published version</comment>
        <translation>Version disponible : %1</translation>
    </message>
    <message>
        <source>You could miss the benefit of new functions and fixed issues !</source>
        <translation>Vous pourriez manquer de nouvelles fonctions et des corrections !</translation>
    </message>
    <message>
        <source>Proceed to download this new application version ...</source>
        <translation>Télécharger cette nouvelle version ...</translation>
    </message>
    <message>
        <source>Your application :</source>
        <translation>Votre application :</translation>
    </message>
    <message>
        <source> may be out of date and you could miss the benefit of new functions !</source>
        <translation> n&apos;est peut-être plus à jour et vous pourriez manquer de nouvelles fonctions !</translation>
    </message>
    <message>
        <source>Do you want to proceed to check the latest version of this application ?</source>
        <translation>Voulez-vous vérifier la dernière version de cette application ?</translation>
    </message>
    <message>
        <source>Opens the download page and closes Pixmora</source>
        <translation>Ouvre la page de téléchargement et ferme Pixmora</translation>
    </message>
    <message>
        <source>Closes this message; Pixmora goes on</source>
        <translation>Ferme ce message ; Pixmora continue</translation>
    </message>
</context>
</TS>
