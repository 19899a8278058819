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
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>La última versión aquí ...</translation>
    </message>
    <message>
        <source>See more tolvek free tool here ...</source>
        <translation>Más herramientas gratis de tolvek ...</translation>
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
        <source> Add JPEG files from this folder :</source>
        <translation> Añadir los JPEG de la carpeta:</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Arrastre aquí los archivos JPEG o la carpeta con los JPEG que quiera redimensionar ...</translation>
    </message>
    <message>
        <source> Ratio :</source>
        <translation> Proporción:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Create sub folder into source folder</source>
        <translation>Subcarpeta en la carpeta de origen</translation>
    </message>
    <message>
        <source>Create sub folder into fixed folder below :</source>
        <translation>Subcarpeta en esta carpeta fija:</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Clear<byte value="xd"/>
list</source>
        <comment>a line break in the button</comment>
        <translation>Vaciar<byte value="xd"/>
lista</translation>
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
</context>
</TS>
