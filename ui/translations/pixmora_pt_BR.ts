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
    <message>
        <source>Opens the folder picker (F4)</source>
        <translation>Abre o seletor de pastas (F4)</translation>
    </message>
</context>
<context>
    <name>pixmora::TF_Main</name>
    <message>
        <source>Get the latest version here ...</source>
        <translation>A versão mais recente aqui ...</translation>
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
        <source>Drag and drop here JPEG files or folder which contains JPEG you want to resize ...</source>
        <translation>Arraste para cá os arquivos JPEG ou a pasta com os JPEG a redimensionar ...</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Pasta de destino</translation>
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
    <message>
        <source>Get the latest &amp;version here ...</source>
        <translation>A &amp;versão mais recente aqui ...</translation>
    </message>
    <message>
        <source>See &amp;more tolvek free tool here ...</source>
        <translation>&amp;Mais ferramentas grátis da tolvek ...</translation>
    </message>
    <message>
        <source> &amp;Add JPEG files from this folder :</source>
        <translation> Adicionar &amp;JPEG da pasta:</translation>
    </message>
    <message>
        <source> &amp;Ratio :</source>
        <translation> P&amp;roporção:</translation>
    </message>
    <message>
        <source>Create sub folder into s&amp;ource folder</source>
        <translation>Criar subpasta na pasta de &amp;origem</translation>
    </message>
    <message>
        <source>Create sub folder into fi&amp;xed folder below :</source>
        <translation>Criar subpasta nesta pasta &amp;fixa:</translation>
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
        <translation>&amp;Limpar<byte value="xd"/>
lista</translation>
    </message>
    <message>
        <source>Resizes a list of JPEG photos by one ratio</source>
        <translation>Redimensiona uma lista de fotos JPEG por uma mesma proporção</translation>
    </message>
    <message>
        <source>Ratio in percent</source>
        <translation>Proporção em porcentagem</translation>
    </message>
    <message>
        <source>The share of its width and height that each copy keeps, a whole number</source>
        <translation>A parte da largura e da altura que cada cópia mantém, um número inteiro</translation>
    </message>
    <message>
        <source>Add JPEG files from this folder</source>
        <translation>Adicionar os arquivos JPEG desta pasta</translation>
    </message>
    <message>
        <source>Type a folder and press Enter, or press F4 to choose one, to add its JPEG files to the list</source>
        <translation>Digite uma pasta e pressione Enter, ou pressione F4 para escolher uma, para adicionar seus arquivos JPEG à lista</translation>
    </message>
    <message>
        <source>Fixed folder</source>
        <translation>Pasta fixa</translation>
    </message>
    <message>
        <source>The folder in which the sub folders of the copies are created; F4 chooses one</source>
        <translation>A pasta em que as subpastas das cópias são criadas; F4 escolhe uma</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of its photo&apos;s folder, named after that folder</source>
        <translation>Cada cópia vai para uma subpasta da pasta da sua foto, com o nome dessa pasta</translation>
    </message>
    <message>
        <source>Each copy goes into a sub folder of the fixed folder, named after its photo&apos;s folder</source>
        <translation>Cada cópia vai para uma subpasta da pasta fixa, com o nome da pasta da sua foto</translation>
    </message>
    <message>
        <source>Resizes every photo of the list</source>
        <translation>Redimensiona todas as fotos da lista</translation>
    </message>
    <message>
        <source>Stops the run once the photos under way are written</source>
        <translation>Para o processamento assim que as fotos em andamento forem gravadas</translation>
    </message>
    <message>
        <source>Clear list</source>
        <translation>Limpar lista</translation>
    </message>
    <message>
        <source>Removes every photo from the list</source>
        <translation>Remove todas as fotos da lista</translation>
    </message>
    <message>
        <source>Opens the download page in the web browser</source>
        <translation>Abre a página de download no navegador</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s page of free tools in the web browser</source>
        <translation>Abre a página de ferramentas grátis do autor no navegador</translation>
    </message>
    <message>
        <source>Donate with PayPal</source>
        <translation>Doar com PayPal</translation>
    </message>
    <message>
        <source>Opens PayPal&apos;s donation page in the web browser</source>
        <translation>Abre a página de doação do PayPal no navegador</translation>
    </message>
    <message>
        <source>The photos to resize; each line tells whether it has been processed</source>
        <translation>As fotos a redimensionar; cada linha diz se já foi processada</translation>
    </message>
    <message>
        <source>%1, not processed</source>
        <translation>%1, não processada</translation>
    </message>
    <message>
        <source>%1, processed</source>
        <translation>%1, processada</translation>
    </message>
    <message>
        <source>Drop area</source>
        <translation>Área para soltar</translation>
    </message>
    <message>
        <source>Drop photos here</source>
        <translation>Solte as fotos aqui</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Preview of the selected photo</source>
        <translation>Pré-visualização da foto selecionada</translation>
    </message>
    <message>
        <source>Before processing</source>
        <translation>Antes do processamento</translation>
    </message>
    <message>
        <source>After processing</source>
        <translation>Depois do processamento</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Arquivos</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Pasta de origem</translation>
    </message>
    <message>
        <source>How many photos of the run are processed</source>
        <translation>Quantas fotos do processamento já foram processadas</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Share of the run&apos;s photos processed</source>
        <translation>Parte das fotos do processamento já processadas</translation>
    </message>
    <message>
        <source>Contact address and version</source>
        <translation>Endereço de contato e versão</translation>
    </message>
    <message>
        <source>Donate with PayPal (%1)</source>
        <comment>%1 the button&apos;s key, Alt+P</comment>
        <translation>Doar com PayPal (%1)</translation>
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
    <message>
        <source>Opens the download page and closes Pixmora</source>
        <translation>Abre a página de download e fecha o Pixmora</translation>
    </message>
    <message>
        <source>Closes this message; Pixmora goes on</source>
        <translation>Fecha esta mensagem; o Pixmora continua</translation>
    </message>
</context>
</TS>
