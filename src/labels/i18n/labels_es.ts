<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>labels</name>
    <message>
        <source>A etiqueta do Layout Etiqueta (%1) não pode ser impressa: %2. Nenhuma etiqueta foi impressa.</source>
        <translation>La etiqueta del Layout Etiqueta (%1) no puede imprimirse: %2. No se imprimió ninguna etiqueta.</translation>
    </message>
    <message>
        <source>o valor tem o caractere &quot;%1&quot;, que o código GS1-128 da impressora não representa como está</source>
        <translation>el valor tiene el carácter &quot;%1&quot;, que el código GS1-128 de la impresora no representa tal cual</translation>
    </message>
    <message>
        <source>o valor tem o caractere &quot;&gt;&quot;, que a impressora lê como código seu</source>
        <translation>el valor tiene el carácter &quot;&gt;&quot;, que la impresora lee como código propio</translation>
    </message>
    <message>
        <source>o elemento %1 está sem valor</source>
        <translation>el elemento %1 no tiene valor</translation>
    </message>
    <message>
        <source>o elemento %1 tem %2 caracteres e o GS1 fixa %3</source>
        <translation>el elemento %1 tiene %2 caracteres y el GS1 fija %3</translation>
    </message>
    <message>
        <source>o elemento %1 tem %2 caracteres e o GS1 admite de %3 a %4</source>
        <translation>el elemento %1 tiene %2 caracteres y el GS1 admite de %3 a %4</translation>
    </message>
    <message>
        <source>o elemento %1 leva apenas dígitos e tem o caractere %2</source>
        <translation>el elemento %1 lleva solo dígitos y tiene el carácter %2</translation>
    </message>
    <message>
        <source>o elemento %1 tem o caractere %2, fora do conjunto de caracteres 82 do GS1</source>
        <translation>el elemento %1 tiene el carácter %2, fuera del conjunto de caracteres 82 del GS1</translation>
    </message>
    <message>
        <source>o elemento %1 tem a data %2, que não existe (AAMMDD)</source>
        <translation>el elemento %1 tiene la fecha %2, que no existe (AAMMDD)</translation>
    </message>
    <message>
        <source>o dígito verificador de %1 %2 está errado (seria %3)</source>
        <translation>el dígito verificador de %1 %2 está errado (sería %3)</translation>
    </message>
    <message>
        <source>os dados devem começar por um identificador de aplicação entre parênteses</source>
        <translation>los datos deben empezar por un identificador de aplicación entre paréntesis</translation>
    </message>
    <message>
        <source>depois de %1 os dados devem seguir com um identificador entre parênteses</source>
        <translation>después de %1 los datos deben seguir con un identificador entre paréntesis</translation>
    </message>
    <message>
        <source>um identificador de aplicação não fecha o parêntese</source>
        <translation>un identificador de aplicación no cierra el paréntesis</translation>
    </message>
    <message>
        <source>o identificador de aplicação (%1) não é conhecido</source>
        <translation>el identificador de aplicación (%1) no es conocido</translation>
    </message>
    <message>
        <source>o elemento (%1) aparece duas vezes</source>
        <translation>el elemento (%1) aparece dos veces</translation>
    </message>
    <message>
        <source>o elemento (%1) tem o caractere &quot;)&quot;, que a impressora não leva ao código</source>
        <translation>el elemento (%1) tiene el carácter &quot;)&quot;, que la impresora no lleva al código</translation>
    </message>
    <message>
        <source>o elemento (%1) tem o caractere &quot;&gt;&quot;, que a impressora lê como código seu</source>
        <translation>el elemento (%1) tiene el carácter &quot;&gt;&quot;, que la impresora lee como código propio</translation>
    </message>
    <message>
        <source>o separador FNC1 (&gt;8) depois de (%1) não separa nada: é o fim dos dados</source>
        <translation>el separador FNC1 (&gt;8) después de (%1) no separa nada: es el fin de los datos</translation>
    </message>
    <message>
        <source>o elemento (%1) tem tamanho variável e precisa do separador FNC1 (&gt;8) antes do seguinte</source>
        <translation>el elemento (%1) tiene tamaño variable y necesita el separador FNC1 (&gt;8) antes del siguiente</translation>
    </message>
    <message>
        <source>os dados estão vazios</source>
        <translation>los datos están vacíos</translation>
    </message>
    <message>
        <source>o símbolo GS1-128 comporta 48 caracteres (identificadores e separadores contados) e os dados têm %1</source>
        <translation>el símbolo GS1-128 lleva 48 caracteres (identificadores y separadores contados) y los datos tienen %1</translation>
    </message>
    <message>
        <source>o elemento (%1) mede um item comercial e precisa do seu GTIN em (01)</source>
        <translation>el elemento (%1) mide un ítem comercial y necesita su GTIN en (01)</translation>
    </message>
    <message>
        <source>o GTIN (%1) %2 é de medida fixa (indicador %3), mas o elemento (%4) dá a medida da caixa: um item de medida variável tem o indicador 9</source>
        <translation>el GTIN (%1) %2 es de medida fija (indicador %3), pero el elemento (%4) da la medida de la caja: un ítem de medida variable tiene el indicador 9</translation>
    </message>
    <message>
        <source>O Layout de Etiqueta (%1) não tem comando SQL. Por favor, verifique.</source>
        <translation>El Layout de Etiqueta (%1) no tiene comando SQL. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) não informado no SQL do Layout de Etiqueta (%2).</source>
        <translation>Parámetro (%1) no informado en el SQL del Layout de Etiqueta (%2).</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF</name>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
    <message>
        <source>É Necessário selecionar ao menos um pacote com arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un paquete con archivo!</translation>
    </message>
    <message>
        <source>Selecionar Pacotes GRF</source>
        <translation>Seleccionar Paquetes GRF</translation>
    </message>
    <message>
        <source>&amp;Arquivos</source>
        <translation>&amp;Archivos</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Pacotes</source>
        <translation>Paquetes</translation>
    </message>
    <message>
        <source>Layouts Utilizados</source>
        <translation>Layouts Utilizados</translation>
    </message>
    <message>
        <source>Código Pacote</source>
        <translation>Código Paquete</translation>
    </message>
    <message>
        <source>Descrição Pacote</source>
        <translation>Descripción Paquete</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_ImpressaoEtiquetaInternaGRF_Enviar</name>
    <message>
        <source>É Necessário selecionar ao menos um arquivo!</source>
        <translation>¡Es necesario seleccionar al menos un archivo!</translation>
    </message>
    <message>
        <source>Porta inválida! (%1)</source>
        <translation>¡Puerto inválido! (%1)</translation>
    </message>
    <message>
        <source>FALHA: Porta inválida! (%1). Arquivo %2</source>
        <translation>FALLA: ¡Puerto inválido! (%1). Archivo %2</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído com falhas, verifique e tente novamente!</source>
        <translation>¡Procedimiento de Envío concluido con fallas, verifique e intente nuevamente!</translation>
    </message>
    <message>
        <source>Procedimento de Envio concluído!</source>
        <translation>¡Procedimiento de Envío concluido!</translation>
    </message>
    <message>
        <source>FALHA: Acesso Negado. Arquivo %1</source>
        <translation>FALLA: Acceso Denegado. Archivo %1</translation>
    </message>
    <message>
        <source>FALHA: %1. Arquivo %2</source>
        <translation>FALLA: %1. Archivo %2</translation>
    </message>
    <message>
        <source>SUCESSO: Arquivo %1 OK!</source>
        <translation>ÉXITO: ¡Archivo %1 OK!</translation>
    </message>
    <message>
        <source>Enviado com sucesso!</source>
        <translation>¡Enviado con éxito!</translation>
    </message>
    <message>
        <source>Falhou</source>
        <translation>Falló</translation>
    </message>
    <message>
        <source>Selecionar Arquivos</source>
        <translation>Seleccionar Archivos</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Envia .GRF para a Impressora</source>
        <translation>Envía .GRF a la Impresora</translation>
    </message>
    <message>
        <source>Arquivo GRF</source>
        <translation>Archivo GRF</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Pacote</source>
        <translation>Paquete</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Impressora</source>
        <translation>Impresora</translation>
    </message>
    <message>
        <source>Porta Impressora</source>
        <translation>Puerto Impresora</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
    <message>
        <source>Porta Impressão</source>
        <translation>Puerto Impresión</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Confirma a Porta de Impressão</source>
        <translation>Confirma el Puerto de Impresión</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>O campo &quot;%1&quot; do Layout de Etiqueta (%2) não tem tamanho, e o registro é de tamanho fixo. Por favor, verifique.</source>
        <translation>El campo &quot;%1&quot; del Layout de Etiqueta (%2) no tiene tamaño, y el registro es de tamaño fijo. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Campo &quot;%1&quot; não encontrado no SQL do Layout de Etiqueta (%2).</source>
        <translation>Campo &quot;%1&quot; no encontrado en el SQL del Layout de Etiqueta (%2).</translation>
    </message>
    <message>
        <source>Endereço de impressora inválido: &quot;%1&quot; (use tcp://endereço:porta).</source>
        <translation>Dirección de impresora inválida: &quot;%1&quot; (use tcp://dirección:puerto).</translation>
    </message>
    <message>
        <source>A porta de impressão &quot;%1&quot; não existe nesta estação.</source>
        <translation>El puerto de impresión &quot;%1&quot; no existe en esta estación.</translation>
    </message>
    <message>
        <source>A porta de impressão &quot;%1&quot; não é um arquivo da pasta de impressão (%2).</source>
        <translation>El puerto de impresión &quot;%1&quot; no es un archivo de la carpeta de impresión (%2).</translation>
    </message>
    <message>
        <source>A porta de impressão não foi selecionada!</source>
        <translation>¡No se seleccionó el puerto de impresión!</translation>
    </message>
    <message>
        <source>Não foi possível gravar a porta de impressão: %1</source>
        <translation>No fue posible grabar el puerto de impresión: %1</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de impressão &quot;%1&quot;: %2</source>
        <translation>No fue posible abrir el puerto de impresión &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Não foi possível enviar os dados para a porta de impressão &quot;%1&quot;: %2</source>
        <translation>No fue posible enviar los datos al puerto de impresión &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Layout Etiqueta (%1) não localizado. Por favor verifique.</source>
        <translation>Diseño de Etiqueta (%1) no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Comando SQL do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Comando SQL del Diseño de Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 203 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL 203 dpi del Diseño de Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 300 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL 300 dpi del Diseño de Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>O campo Código ZPL 600 dpi do Layout Etiqueta (%1) está vazio. Por favor verifique.</source>
        <translation>El campo Código ZPL 600 dpi del Diseño de Etiqueta (%1) está vacío. Por favor verifique.</translation>
    </message>
    <message>
        <source>Parâmetro (%1) informado no SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) informado en el SQL del Diseño de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>Atenção Problemas no parâmetro %1 com valor %2 e tipo de dados %3</source>
        <translation>Atención Problemas en el parámetro %1 con valor %2 y tipo de datos %3</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta impressa: o SQL do Layout Etiqueta (%1) não retornou dados para imprimir. Por favor verifique.</source>
        <translation>Ninguna etiqueta impresa: el SQL del Diseño de Etiqueta (%1) no devolvió datos para imprimir. Por favor verifique.</translation>
    </message>
    <message>
        <source>Problemas ao abrir conexão com a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir la conexión con el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <source>Parâmetro (%1) do SQL do Layout de Etiqueta (%2) não previsto na Rotina de Impressão</source>
        <translation>Parámetro (%1) del SQL del Diseño de Etiqueta (%2) no previsto en la Rutina de Impresión</translation>
    </message>
    <message>
        <source>O Layout Informado(%1) encontra-se inativo! Por favor, verifique!</source>
        <translation>¡El Diseño Informado(%1) está inactivo! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Etiqueta não impressa, faça a pesagem novamente.Layout (%1) ! Parametros: </source>
        <translation>Etiqueta no impresa, haga el pesaje nuevamente.Diseño (%1) ! Parámetros: </translation>
    </message>
    <message>
        <source>Total parametros: </source>
        <translation>Total parámetros: </translation>
    </message>
    <message>
        <source>Erro ao Imprimir Etiqueta. Verifique Lay-Out de Impressão !</source>
        <translation>Error al Imprimir Etiqueta. ¡Verifique el Diseño de Impresión !</translation>
    </message>
    <message>
        <source>Problemas ao abrir a porta %1 da impressora !</source>
        <translation>¡Problemas al abrir el puerto %1 de la impresora !</translation>
    </message>
    <message>
        <source>Problemas ao enviar dados para a impressora !</source>
        <translation>¡Problemas al enviar datos a la impresora !</translation>
    </message>
    <message>
        <source>Problemas ao fechar a conexão com a impressora !</source>
        <translation>¡Problemas al cerrar la conexión con la impresora !</translation>
    </message>
    <message>
        <source>Verifique a existência do Layout Informado(%1)!</source>
        <translation>¡Verifique la existencia del Diseño Informado(%1)!</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>a impressora não recebeu os dados no tempo limite</source>
        <translation>la impresora no recibió los datos en el tiempo límite</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>o servidor de impressão não respondeu</source>
        <translation>el servidor de impresión no respondió</translation>
    </message>
    <message>
        <source>nenhuma impressora padrão</source>
        <translation>ninguna impresora predeterminada</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>nenhuma impressora com &quot;%1&quot; no nome</source>
        <translation>ninguna impresora con &quot;%1&quot; en el nombre</translation>
    </message>
</context>
<context>
    <name>labels</name>
    <message>
        <source>Impressão de teste</source>
        <translation>Impresión de prueba</translation>
    </message>
    <message>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <source>Data e hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Etiqueta de teste enviada para a porta %1.</source>
        <translation>Etiqueta de prueba enviada al puerto %1.</translation>
    </message>
    <message>
        <source>o valor tem o caractere %1, que a impressora leria como comando</source>
        <translation>el valor tiene el carácter %1, que la impresora leería como comando</translation>
    </message>
    <message>
        <source>de controle %1</source>
        <translation>de control %1</translation>
    </message>
    <message>
        <source>o valor tem o caractere &quot;%1&quot;, que o Code 128 não representa</source>
        <translation>el valor tiene el carácter &quot;%1&quot;, que Code 128 no representa</translation>
    </message>
    <message>
        <source>o código comporta %1 caracteres e o valor tem %2</source>
        <translation>el código admite %1 caracteres y el valor tiene %2</translation>
    </message>
    <message>
        <source>o código comporta apenas dígitos</source>
        <translation>el código admite solo dígitos</translation>
    </message>
    <message>
        <source>A etiqueta do Layout Etiqueta (%1) saiu sem o código de barras de %2: o valor ficou vazio (um produto sem GTIN, por exemplo).</source>
        <translation>La etiqueta del Diseño de Etiqueta (%1) salió sin el código de barras de %2: el valor quedó vacío (un producto sin GTIN, por ejemplo).</translation>
    </message>
    <message>
        <source>O valor de %1 não pode ir para o código de barras do Layout Etiqueta (%2): %3. Nenhuma etiqueta foi impressa.</source>
        <translation>El valor de %1 no puede ir al código de barras del Diseño de Etiqueta (%2): %3. No se imprimió ninguna etiqueta.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemQuarteioImpressora</name>
    <message>
        <source>Imprimir &amp;teste</source>
        <translation>Imprimir &amp;prueba</translation>
    </message>
    <message>
        <source>Imprime uma etiqueta de teste na porta escolhida</source>
        <translation>Imprime una etiqueta de prueba en el puerto elegido</translation>
    </message>
</context>
<context>
    <name>TF_PortaImpressao</name>
    <message>
        <source>Imprimir &amp;teste</source>
        <translation>Imprimir &amp;prueba</translation>
    </message>
    <message>
        <source>Imprime uma etiqueta de teste na porta escolhida</source>
        <translation>Imprime una etiqueta de prueba en el puerto elegido</translation>
    </message>
</context>
</TS>
