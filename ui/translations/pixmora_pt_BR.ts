<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>FailureWords</name>
    <message>
        <source>Image bitmap incorrecte</source>
        <translation>Imagem bitmap inválida</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <comment>%1 the output&apos;s path, %2 the system&apos;s reason</comment>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>cannot open: %1</source>
        <comment>%1 the system&apos;s reason</comment>
        <translation>não é possível abrir: %1</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>não é um arquivo comum</translation>
    </message>
    <message>
        <source>not a JPEG file</source>
        <translation>não é um arquivo JPEG</translation>
    </message>
    <message>
        <source>damaged data: %1</source>
        <comment>%1 the decoder&apos;s own words</comment>
        <translation>dados danificados: %1</translation>
    </message>
    <message>
        <source>needs %1 MiB, over the memory budget of %2 MiB (--max-memory)</source>
        <translation>precisa de %1 MiB, acima do limite de memória de %2 MiB (--max-memory)</translation>
    </message>
    <message>
        <source>not enough memory</source>
        <translation>memória insuficiente</translation>
    </message>
    <message>
        <source>no pixels in the source</source>
        <translation>nenhum pixel na origem</translation>
    </message>
    <message>
        <source>no pixels at %1 %</source>
        <comment>%1 the ratio in percent</comment>
        <translation>nenhum pixel a %1%</translation>
    </message>
    <message>
        <source>refused: %1 x %2 is over the %3-pixel limit of JPEG</source>
        <comment>%1 x %2 the picture&apos;s width and height</comment>
        <translation>recusado: %1 x %2 excede o limite de %3 pixels do JPEG</translation>
    </message>
    <message>
        <source>the output is the source itself</source>
        <translation>a saída é a própria origem</translation>
    </message>
    <message>
        <source>read-only output %1</source>
        <translation>saída somente leitura %1</translation>
    </message>
    <message>
        <source>cannot encode: %1</source>
        <comment>%1 the encoder&apos;s own words</comment>
        <translation>não é possível codificar: %1</translation>
    </message>
    <message>
        <source>does not fit in %1 even at quality 1</source>
        <comment>%1 a size such as 300 KiB</comment>
        <translation>não cabe em %1 nem com qualidade 1</translation>
    </message>
    <message>
        <source>failed</source>
        <translation>falhou</translation>
    </message>
    <message>
        <source>Erreur JPEG #%1</source>
        <comment>%1 libjpeg&apos;s error code; %2, which the source text leaves out, says why (&quot;not a JPEG file&quot;)</comment>
        <translation>Erro JPEG nº %1: %2</translation>
    </message>
    <message>
        <source>Impossible d&apos;ouvrir le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Não é possível abrir o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Impossible de créer le fichier &quot;%1&quot;. %2</source>
        <comment>%1 the file&apos;s path, %2 the system&apos;s reason</comment>
        <translation>Não é possível criar o arquivo &quot;%1&quot;. %2</translation>
    </message>
    <message>
        <source>Mémoire insuffisante</source>
        <translation>Memória insuficiente</translation>
    </message>
    <message>
        <source>Extension de fichier image inconnue (.%1)</source>
        <comment>%1 the file&apos;s extension</comment>
        <translation>Extensão de arquivo de imagem desconhecida (.%1)</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire dans %1</source>
        <comment>%1 the settings file&apos;s path</comment>
        <translation>Não é possível gravar em %1</translation>
    </message>
    <message>
        <source>%1 bytes cannot hold a %2 x %3 picture</source>
        <translation>%1 bytes não comportam uma imagem de %2 x %3</translation>
    </message>
    <message>
        <source>Exception inconnue.</source>
        <translation>Exceção desconhecida.</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Width : </source>
        <translation>Largura: </translation>
    </message>
    <message>
        <source>Height : </source>
        <translation>Altura: </translation>
    </message>
    <message>
        <source>Size : </source>
        <translation>Tamanho: </translation>
    </message>
    <message>
        <source>JPEG File error : </source>
        <translation>Erro no arquivo JPEG: </translation>
    </message>
    <message>
        <source>%1 Mo</source>
        <comment>megabytes with three decimals; the French unit is Mo, the English MB</comment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>processing 0/0</source>
        <translation>processando 0/0</translation>
    </message>
    <message>
        <source>processing %1 / %2</source>
        <comment>files done / files in the run</comment>
        <translation>processando %1 / %2</translation>
    </message>
</context>
<context>
    <name>pixmora::TBrowseEdit</name>
    <message>
        <source>Choose a folder</source>
        <translation>Escolher uma pasta</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>A versão mais recente aqui ...</translation>
    </message>
    <message>
        <source>See more tolvek free tool here ...</source>
        <translation>Mais ferramentas grátis da tolvek ...</translation>
    </message>
    <message>
        <source>Donate Paypal</source>
        <translation>Doar</translation>
    </message>
    <message>
        <source>List of JPEG files</source>
        <translation>Lista de arquivos JPEG</translation>
    </message>
    <message>
        <source> Add JPEG files from this folder :</source>
        <translation> Adicionar JPEG da pasta:</translation>
    </message>
    <message>
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Arraste para cá os arquivos JPEG ou a pasta com os JPEG a redimensionar ...</translation>
    </message>
    <message>
        <source> Ratio :</source>
        <translation> Proporção:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Pasta de destino</translation>
    </message>
    <message>
        <source>Create sub folder into source folder</source>
        <translation>Criar subpasta na pasta de origem</translation>
    </message>
    <message>
        <source>Create sub folder into fixed folder below :</source>
        <translation>Criar subpasta nesta pasta fixa:</translation>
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
        <translation>Limpar<byte value="xd"/>
lista</translation>
    </message>
    <message>
        <source>Before processing ...</source>
        <translation>Antes ...</translation>
    </message>
    <message>
        <source>After processing ...</source>
        <translation>Depois ...</translation>
    </message>
    <message>
        <source>These dropped names were refused by the system and left out :</source>
        <translation>O sistema recusou estes nomes soltos, que foram deixados de fora:</translation>
    </message>
    <message numerus="yes">
        <source>List of JPEG files : %n files found</source>
        <comment>the list&apos;s header</comment>
        <translation>
            <numerusform>Arquivos JPEG: %n encontrado</numerusform>
            <numerusform>Arquivos JPEG: %n encontrados</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Update</name>
    <message>
        <source>Update ...</source>
        <translation>Atualização ...</translation>
    </message>
    <message>
        <source>Check update now ...</source>
        <translation>Verificar agora ...</translation>
    </message>
    <message>
        <source>No, I will do it later...</source>
        <translation>Não, mais tarde...</translation>
    </message>
    <message>
        <source>Your version %1 of %2 is out of date !</source>
        <comment>%1 the running version, %2 the program&apos;s name</comment>
        <translation>Sua versão %1 do %2 está desatualizada!</translation>
    </message>
    <message>
        <source>Actual version available : %1</source>
        <comment>%1 the published version</comment>
        <translation>Versão disponível: %1</translation>
    </message>
    <message>
        <source>You could miss the benefit of new functions and fixed issues !</source>
        <translation>Você pode perder novas funções e correções!</translation>
    </message>
    <message>
        <source>Proceed to download this new application version ...</source>
        <translation>Baixar esta nova versão ...</translation>
    </message>
    <message>
        <source>Your application :</source>
        <translation>Seu aplicativo:</translation>
    </message>
    <message>
        <source> may be out of date and you could miss the benefit of new functions !</source>
        <translation> pode estar desatualizado e você pode perder novas funções!</translation>
    </message>
    <message>
        <source>Do you want to proceed to check the latest version of this application ?</source>
        <translation>Deseja verificar a versão mais recente deste aplicativo?</translation>
    </message>
</context>
</TS>
