<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>FailureWords</name>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Imagen de mapa de bits no válida</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <comment>%1 the output&apos;s path, %2 the system&apos;s reason</comment>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <comment>%1 the system&apos;s reason</comment>
        <translation>no se puede abrir: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>no es un archivo JPEG</translation>
    </message>
    <message>
        <source>damaged data: %1</source>
        <comment>%1 the decoder&apos;s own words</comment>
        <translation>datos dañados: %1</translation>
    </message>
    <message>
        <source>needs %1 MiB, over the memory budget of %2 MiB (--max-memory)</source>
        <translation>necesita %1 MiB, más que el presupuesto de memoria de %2 MiB (--max-memory)</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memoria insuficiente</translation>
    </message>
    <message>
        <source>no pixels in the source</source>
        <translation>no hay píxeles en el origen</translation>
    </message>
    <message>
        <source>no pixels at %1 %</source>
        <comment>%1 the ratio in percent</comment>
        <translation>ningún píxel al %1 %</translation>
    </message>
    <message>
        <source>refused: %1 x %2 is over the %3-pixel limit of JPEG</source>
        <comment>%1 x %2 the picture&apos;s width and height</comment>
        <translation>rechazado: %1 x %2 supera el límite de %3 píxeles de JPEG</translation>
    </message>
    <message>
        <source>the output is the source itself</source>
        <translation>la salida es el propio origen</translation>
    </message>
    <message>
        <source>read-only output %1</source>
        <translation>salida de solo lectura %1</translation>
    </message>
    <message>
        <source>cannot encode: %1</source>
        <comment>%1 the encoder&apos;s own words</comment>
        <translation>no se puede codificar: %1</translation>
    </message>
    <message>
        <source>does not fit in %1 even at quality 1</source>
        <comment>%1 a size such as 300 KiB</comment>
        <translation>no cabe en %1 ni con calidad 1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falló</translation>
    </message>
    <message>
        <source>Erreur JPEG #%1</source>
        <comment>%1 libjpeg&apos;s error code; %2, which the source text leaves out, says why (&quot;not a JPEG file&quot;)</comment>
        <translation>Error JPEG n.º %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>No se puede abrir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <comment>%1 the file&apos;s extension</comment>
        <translation>Extensión de archivo de imagen desconocida (.%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <comment>%1 the settings file&apos;s path</comment>
        <translation>No se puede escribir en %1</translation>
    </message>
    <message>
        <source>%1 bytes cannot hold a %2 x %3 picture</source>
        <translation>%1 bytes no pueden contener una imagen de %2 x %3</translation>
    </message>
    <message>
        <source>Exception inconnue.</source>
        <translation>Excepción desconocida.</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Width : </source>
        <translation>Ancho: </translation>
    </message>
    <message>
        <source>Height : </source>
        <translation>Alto: </translation>
    </message>
    <message>
        <source>Size : </source>
        <translation>Tamaño: </translation>
    </message>
    <message>
        <source>JPEG File error : </source>
        <translation>Error de archivo JPEG: </translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <comment>megabytes with three decimals; the French unit is Mo, the English MB</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>processing 0/0</source>
        <translation>procesando 0/0</translation>
    </message>
    <message>
        <source>processing %1 / %2</source>
        <comment>files done / files in the run</comment>
        <translation>procesando %1 / %2</translation>
    </message>
</context>
<context>
    <name>pixmora::TBrowseEdit</name>
    <message>
        <source>Choose a folder</source>
        <translation>Elegir una carpeta</translation>
    </message>
    <message>
        <source>Opens the folder picker (F4)</source>
        <translation>Abre el selector de carpetas (F4)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>La última versión aquí ...</translation>
    </message>
    <message>
        <source>Donate Paypal</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>List of JPEG files</source>
        <translation>Lista de archivos JPEG</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Arrastre aquí los archivos JPEG o la carpeta con los JPEG que quiera redimensionar ...</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Before processing ...</source>
        <translation>Antes ...</translation>
    </message>
    <message>
        <source>After processing ...</source>
        <translation>Después ...</translation>
    </message>
    <message>
        <source>These dropped names were refused by the system and left out :</source>
        <translation>El sistema rechazó estos nombres soltados y se omitieron:</translation>
    </message>
    <message numerus="yes">
        <source>List of JPEG files : %n files found</source>
        <comment>the list&apos;s header</comment>
        <translation>
            <numerusform>Archivos JPEG: %n encontrado</numerusform>
            <numerusform>Archivos JPEG: %n encontrados</numerusform>
        </translation>
    </message>
    <message>
        <source>Get the latest &amp;version here ...</source>
        <translation>&amp;La última versión aquí ...</translation>
    </message>
    <message>
        <source>See &amp;more tolvek free tool here ...</source>
        <translation>&amp;Más herramientas gratis de tolvek ...</translation>
    </message>
    <message>
        <source> &amp;Add JPEG files from this folder :</source>
        <translation> Añadir los &amp;JPEG de la carpeta:</translation>
    </message>
    <message>
        <source> &amp;Ratio :</source>
        <translation> P&amp;roporción:</translation>
    </message>
    <message>
        <source>Create sub folder into s&amp;ource folder</source>
        <translation>Subcarpeta en la carpeta de &amp;origen</translation>
    </message>
    <message>
        <source>Create sub folder into fi&amp;xed folder below :</source>
        <translation>Subcarpeta en esta carpeta &amp;fija:</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Iniciar</translation>
    </message>
    <message>
        <source>S&amp;top</source>
        <translation>P&amp;arar</translation>
    </message>
    <message>
        <source>&amp;Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>&amp;Vaciar<byte value="xd"/>
lista</translation>
    </message>
    <message>
        <source>Resizes a list of JPEG photos by one ratio</source>
        <translation>Redimensiona una lista de fotos JPEG según una misma proporción</translation>
    </message>
    <message>
        <source>Ratio in percent</source>
        <translation>Proporción en porcentaje</translation>
    </message>
    <message>
        <source>The share of its width and height that each copy keeps, a whole number</source>
        <translation>La parte de su anchura y altura que conserva cada copia, un número entero</translation>
    </message>
    <message>
        <source>Add JPEG files from this folder</source>
        <translation>Añadir los archivos JPEG de esta carpeta</translation>
    </message>
    <message>
        <source>Type a folder and press Enter, or press F4 to choose one, to add its JPEG files to the list</source>
        <translation>Escriba una carpeta y pulse Intro, o pulse F4 para elegir una, para añadir sus archivos JPEG a la lista</translation>
    </message>
    <message>
        <source>Fixed folder</source>
        <translation>Carpeta fija</translation>
    </message>
    <message>
        <source>The folder in which the sub folders of the copies are created; F4 chooses one</source>
        <translation>La carpeta en la que se crean las subcarpetas de las copias; F4 elige una</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of its photo&apos;s folder, named after that folder</source>
        <translation>Cada copia va a una subcarpeta de la carpeta de su foto, con el nombre de esa carpeta</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of the fixed folder, named after its photo&apos;s folder</source>
        <translation>Cada copia va a una subcarpeta de la carpeta fija, con el nombre de la carpeta de su foto</translation>
    </message>
    <message>
        <source>Resizes every photo of the list</source>
        <translation>Redimensiona todas las fotos de la lista</translation>
    </message>
    <message>
        <source>Stops the run once the photos under way are written</source>
        <translation>Detiene el proceso en cuanto se escriben las fotos en curso</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Removes every photo from the list</source>
        <translation>Quita todas las fotos de la lista</translation>
    </message>
    <message>
        <source>Opens the download page in the web browser</source>
        <translation>Abre la página de descarga en el navegador web</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s page of free tools in the web browser</source>
        <translation>Abre la página de herramientas gratis del autor en el navegador web</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Donar con PayPal</translation>
    </message>
    <message>
        <source>Opens PayPal&apos;s donation page in the web browser</source>
        <translation>Abre la página de donaciones de PayPal en el navegador web</translation>
    </message>
    <message>
        <source>The photos to resize; each line tells whether it has been processed</source>
        <translation>Las fotos que redimensionar; cada línea indica si ya se ha procesado</translation>
    </message>
    <message>
        <source>%1, not processed</source>
        <translation>%1, sin procesar</translation>
    </message>
    <message>
        <source>%1, processed</source>
        <translation>%1, procesada</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Zona para soltar</translation>
    </message>
    <message>
        <source>Drop photos here</source>
        <translation>Suelte las fotos aquí</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Preview of the selected photo</source>
        <translation>Vista previa de la foto seleccionada</translation>
    </message>
    <message>
        <source>Before processing</source>
        <translation>Antes del proceso</translation>
    </message>
    <message>
        <source>After processing</source>
        <translation>Después del proceso</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Archivos</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>How many photos of the run are processed</source>
        <translation>Cuántas fotos del proceso están procesadas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Share of the run&apos;s photos processed</source>
        <translation>Parte de las fotos del proceso ya procesadas</translation>
    </message>
    <message>
        <source>Contact address and version</source>
        <translation>Dirección de contacto y versión</translation>
    </message>
    <message>
        <source>Donate with PayPal (%1)</source>
        <comment>%1 the button&apos;s key, Alt+P</comment>
        <translation>Donar con PayPal (%1)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Update</name>
    <message>
        <source>Update ...</source>
        <translation>Actualización ...</translation>
    </message>
    <message>
        <source>Check update now ...</source>
        <translation>Comprobar ahora ...</translation>
    </message>
    <message>
        <source>No, I will do it later...</source>
        <translation>No, más tarde...</translation>
    </message>
    <message>
        <source>Your version %1 of %2 is out of date !</source>
        <comment>%1 the running version, %2 the program&apos;s name</comment>
        <translation>¡Su versión %1 de %2 está desactualizada!</translation>
    </message>
    <message>
        <source>Actual version available : %1</source>
        <comment>%1 the published version</comment>
        <translation>Versión disponible: %1</translation>
    </message>
    <message>
        <source>You could miss the benefit of new functions and fixed issues !</source>
        <translation>¡Podría perderse nuevas funciones y correcciones!</translation>
    </message>
    <message>
        <source>Proceed to download this new application version ...</source>
        <translation>Descargar esta nueva versión ...</translation>
    </message>
    <message>
        <source>Your application :</source>
        <translation>Su aplicación:</translation>
    </message>
    <message>
        <source> may be out of date and you could miss the benefit of new functions !</source>
        <translation> puede estar desactualizada y podría perderse nuevas funciones.</translation>
    </message>
    <message>
        <source>Do you want to proceed to check the latest version of this application ?</source>
        <translation>¿Desea comprobar la última versión de esta aplicación?</translation>
    </message>
    <message>
        <source>Opens the download page and closes Pixmora</source>
        <translation>Abre la página de descarga y cierra Pixmora</translation>
    </message>
    <message>
        <source>Closes this message; Pixmora goes on</source>
        <translation>Cierra este mensaje; Pixmora continúa</translation>
    </message>
</context>
</TS>
