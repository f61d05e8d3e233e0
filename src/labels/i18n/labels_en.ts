<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>labels</name>
    <message>
        <source>A etiqueta do Layout Etiqueta (%1) não pode ser impressa: %2. Nenhuma etiqueta foi impressa.</source>
        <translation>The label of Label Layout (%1) cannot be printed: %2. No label was printed.</translation>
    </message>
    <message>
        <source>o valor tem o caractere &quot;%1&quot;, que o código GS1-128 da impressora não representa como está</source>
        <translation>the value has the character &quot;%1&quot;, which the printer's GS1-128 code does not carry as it is</translation>
    </message>
    <message>
        <source>o valor tem o caractere &quot;&gt;&quot;, que a impressora lê como código seu</source>
        <translation>the value has the character &quot;&gt;&quot;, which the printer reads as a code of its own</translation>
    </message>
    <message>
        <source>o elemento %1 está sem valor</source>
        <translation>the element %1 has no value</translation>
    </message>
    <message>
        <source>o elemento %1 tem %2 caracteres e o GS1 fixa %3</source>
        <translation>the element %1 has %2 characters and GS1 fixes %3</translation>
    </message>
    <message>
        <source>o elemento %1 tem %2 caracteres e o GS1 admite de %3 a %4</source>
        <translation>the element %1 has %2 characters and GS1 allows %3 to %4</translation>
    </message>
    <message>
        <source>o elemento %1 leva apenas dígitos e tem o caractere %2</source>
        <translation>the element %1 takes digits only and has the character %2</translation>
    </message>
    <message>
        <source>o elemento %1 tem o caractere %2, fora do conjunto de caracteres 82 do GS1</source>
        <translation>the element %1 has the character %2, outside GS1's character set 82</translation>
    </message>
    <message>
        <source>o elemento %1 tem a data %2, que não existe (AAMMDD)</source>
        <translation>the element %1 has the date %2, which does not exist (YYMMDD)</translation>
    </message>
    <message>
        <source>o dígito verificador de %1 %2 está errado (seria %3)</source>
        <translation>the check digit of %1 %2 is wrong (it would be %3)</translation>
    </message>
    <message>
        <source>os dados devem começar por um identificador de aplicação entre parênteses</source>
        <translation>the data must start with an application identifier in parentheses</translation>
    </message>
    <message>
        <source>depois de %1 os dados devem seguir com um identificador entre parênteses</source>
        <translation>after %1 the data must go on with an identifier in parentheses</translation>
    </message>
    <message>
        <source>um identificador de aplicação não fecha o parêntese</source>
        <translation>an application identifier does not close its parenthesis</translation>
    </message>
    <message>
        <source>o identificador de aplicação (%1) não é conhecido</source>
        <translation>the application identifier (%1) is not known</translation>
    </message>
    <message>
        <source>o elemento (%1) aparece duas vezes</source>
        <translation>the element (%1) appears twice</translation>
    </message>
    <message>
        <source>o elemento (%1) tem o caractere &quot;)&quot;, que a impressora não leva ao código</source>
        <translation>the element (%1) has the character &quot;)&quot;, which the printer leaves out of the code</translation>
    </message>
    <message>
        <source>o elemento (%1) tem o caractere &quot;&gt;&quot;, que a impressora lê como código seu</source>
        <translation>the element (%1) has the character &quot;&gt;&quot;, which the printer reads as a code of its own</translation>
    </message>
    <message>
        <source>o separador FNC1 (&gt;8) depois de (%1) não separa nada: é o fim dos dados</source>
        <translation>the FNC1 separator (&gt;8) after (%1) separates nothing: it is the end of the data</translation>
    </message>
    <message>
        <source>o elemento (%1) tem tamanho variável e precisa do separador FNC1 (&gt;8) antes do seguinte</source>
        <translation>the element (%1) has a variable length and needs the FNC1 separator (&gt;8) before the next</translation>
    </message>
    <message>
        <source>os dados estão vazios</source>
        <translation>the data is empty</translation>
    </message>
    <message>
        <source>o símbolo GS1-128 comporta 48 caracteres (identificadores e separadores contados) e os dados têm %1</source>
        <translation>a GS1-128 symbol carries 48 characters (identifiers and separators counted) and the data has %1</translation>
    </message>
    <message>
        <source>o elemento (%1) mede um item comercial e precisa do seu GTIN em (01)</source>
        <translation>the element (%1) measures a trade item and needs its GTIN in (01)</translation>
    </message>
    <message>
        <source>o GTIN (%1) %2 é de medida fixa (indicador %3), mas o elemento (%4) dá a medida da caixa: um item de medida variável tem o indicador 9</source>
        <translation>the GTIN (%1) %2 is of fixed measure (indicator %3), but the element (%4) gives the box's measure: a variable-measure item has indicator 9</translation>
    </message>
    <message>
        <source>O Layout de Etiqueta (%1) não tem comando SQL. Por favor, verifique.</source>
        <translation>Label Layout (%1) has no SQL command. Please check.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) não informado no SQL do Layout de Etiqueta (%2).</source>
        <translation>Parameter (%1) not given in the SQL of Label Layout (%2).</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The print port was not selected!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>At least one package with a file must be selected!</translation>
    </message>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Select GRF Packages</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Files</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Packages</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Used</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Package Code</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Package Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>At least one file must be selected!</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>Invalid port! (%1)</translation>
    </message>
    <message>
        <source>FALHA: Porta inválida! (%1). Arquivo %2</source>
        <translation>FAILURE: Invalid port! (%1). File %2</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>Sending finished with failures, check and try again!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>Sending finished!</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FAILURE: Access Denied. File %1</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FAILURE: %1. File %2</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>SUCCESS: File %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>Sent successfully!</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Select Files</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Send</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Sends .GRF to the Printer</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>GRF File</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Package</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Printer</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Printer Port</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The print port was not selected!</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Print Port</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirms the Print Port</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>O campo &quot;%1&quot; do Layout de Etiqueta (%2) não tem tamanho, e o registro é de tamanho fixo. Por favor, verifique.</source>
        <translation>Field &quot;%1&quot; of Label Layout (%2) has no width, and the record has a fixed width. Please check.</translation>
    </message>
    <message>
        <source>Campo &quot;%1&quot; não encontrado no SQL do Layout de Etiqueta (%2).</source>
        <translation>Field &quot;%1&quot; not found in the SQL of Label Layout (%2).</translation>
    </message>
    <message>
        <source>Endereço de impressora inválido: &quot;%1&quot; (use tcp://endereço:porta).</source>
        <translation>Invalid printer address: &quot;%1&quot; (use tcp://address:port).</translation>
    </message>
    <message>
        <source>A porta de impressão &quot;%1&quot; não existe nesta estação.</source>
        <translation>Print port &quot;%1&quot; does not exist on this station.</translation>
    </message>
    <message>
        <source>A porta de impressão &quot;%1&quot; não é um arquivo da pasta de impressão (%2).</source>
        <translation>Print port &quot;%1&quot; is not a file of the printing folder (%2).</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>The print port was not selected!</translation>
    </message>
    <message>
        <source>Não foi possível gravar a porta de impressão: %1</source>
        <translation>The print port could not be saved: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de impressão &quot;%1&quot;: %2</source>
        <translation>Print port &quot;%1&quot; could not be opened: %2</translation>
    </message>
    <message>
        <source>Não foi possível enviar os dados para a porta de impressão &quot;%1&quot;: %2</source>
        <translation>The data could not be sent to print port &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Label Layout (%1) not found. Please check.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The SQL Command field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code 203 dpi field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code 300 dpi field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>The ZPL Code 600 dpi field of Label Layout (%1) is empty. Please check.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) given in the SQL of Label Layout (%2) is not provided by the Printing Routine</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Attention Problems with parameter %1 with value %2 and data type %3</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta impressa: o SQL do Layout Etiqueta (%1) não retornou dados para imprimir. Por favor verifique.</source>
        <translation>No label printed: the SQL of Label Layout (%1) returned no data to print. Please check.</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>Problems opening the connection to printer port %1 !</translation>
    </message>
    <message>
        <source>Parâmetro (%1) do SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parameter (%1) of the SQL of Label Layout (%2) is not provided by the Printing Routine</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>The given Layout(%1) is inactive! Please check!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Label not printed, weigh again.Layout (%1) ! Parameters: </translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation>Total parameters: </translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation>Error Printing Label. Check the Print Layout !</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>Problems opening printer port %1 !</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>Problems sending data to the printer !</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>Problems closing the connection to the printer !</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>Check that the given Layout(%1) exists!</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>a impressora não recebeu os dados no tempo limite</source>
        <translation>the printer did not take the data within the time limit</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>o servidor de impressão não respondeu</source>
        <translation>the print server did not respond</translation>
    </message>
    <message>
        <source>nenhuma impressora padrão</source>
        <translation>no default printer</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>nenhuma impressora com &quot;%1&quot; no nome</source>
        <translation>no printer with &quot;%1&quot; in its name</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>Impressão de teste</source>
        <translation>Test print</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Etiqueta de teste enviada para a porta %1.</source>
        <translation>Test label sent to port %1.</translation>
    </message>
    <message>
        <source>o valor tem o caractere %1, que a impressora leria como comando</source>
        <translation>the value holds the character %1, which the printer would read as a command</translation>
    </message>
    <message>
        <source>de controle %1</source>
        <translation>control %1</translation>
    </message>
    <message>
        <source>o valor tem o caractere &quot;%1&quot;, que o Code 128 não representa</source>
        <translation>the value holds the character &quot;%1&quot;, which Code 128 cannot carry</translation>
    </message>
    <message>
        <source>o código comporta %1 caracteres e o valor tem %2</source>
        <translation>the barcode carries %1 characters and the value has %2</translation>
    </message>
    <message>
        <source>o código comporta apenas dígitos</source>
        <translation>the barcode carries digits only</translation>
    </message>
    <message>
        <source>A etiqueta do Layout Etiqueta (%1) saiu sem o código de barras de %2: o valor ficou vazio (um produto sem GTIN, por exemplo).</source>
        <translation>The label of Label Layout (%1) was printed without the barcode of %2: its value was empty (a product without a GTIN, for one).</translation>
    </message>
    <message>
        <source>O valor de %1 não pode ir para o código de barras do Layout Etiqueta (%2): %3. Nenhuma etiqueta foi impressa.</source>
        <translation>The value of %1 cannot go into the barcode of Label Layout (%2): %3. No label was printed.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Imprimir &amp;teste</source>
        <translation>Print &amp;test</translation>
    </message>
    <message>
        <source>Imprime uma etiqueta de teste na porta escolhida</source>
        <translation>Prints a test label on the chosen port</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Imprimir &amp;teste</source>
        <translation>Print &amp;test</translation>
    </message>
    <message>
        <source>Imprime uma etiqueta de teste na porta escolhida</source>
        <translation>Prints a test label on the chosen port</translation>
    </message>
</context>
</TS>
