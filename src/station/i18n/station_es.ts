<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>AberturaEstacao</name>
    <message>
        <source>O usuário %1 não tem permissão para gravar pesagens: a estação abre somente para consulta.</source>
        <translation>El usuario %1 no tiene permiso para grabar pesajes: la estación se abre solo para consulta.</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não está entre as ordens iniciadas desta estação! Escolha uma ordem da lista.</source>
        <translation>¡La Orden de Producción %1 no está entre las órdenes iniciadas de esta estación! Elija una orden de la lista.</translation>
    </message>
</context>
<context>
    <name>CodigoBarras</name>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! </source>
        <translation>¡Es necesario informar la Forma de Entrada Lector para la lectura de Etiqueta de Gancho! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>¡Es necesario informar la Forma de Entrada Lector para la lectura de Pallet! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! </source>
        <translation>¡Es necesario informar la Forma de Entrada Lector y Balanza para la lectura de Productos Agrupados por Lote! </translation>
    </message>
</context>
<context>
    <name>ConfirmacaoPesagem</name>
    <message>
        <source>A ordem de produção está sendo gravada por outra estação. Tente de novo.</source>
        <translation>La orden de producción está siendo grabada por otra estación. Intente de nuevo.</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>¡El valor de la tara gancheira no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>¡El valor de la tara carretilla no puede ser menor que cero!</translation>
    </message>
    <message>
        <source> não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia del Trasero!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source> não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia de la Paleta!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source> não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> ¡no pertenece a la familia del Delantero!. ¡¡Verifique en los Parámetros de Rendimiento!!</translation>
    </message>
    <message>
        <source>O produto </source>
        <translation>El producto </translation>
    </message>
    <message>
        <source>Produto não permitido porque não pertence à Família </source>
        <translation>Producto no permitido porque no pertenece a la Familia </translation>
    </message>
    <message>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>¡¡Esta etiqueta ya fue expedida en el sistema!!</translation>
    </message>
    <message>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>¡El valor de la tara del producto no puede ser menor que cero! ¡Verifique en el registro del producto los embalajes registrados, embalaje individual y colectivo!</translation>
    </message>
    <message>
        <source>A etiqueta impressa desta pesagem não vale: descarte-a.</source>
        <translation>La etiqueta impresa de este pesaje no vale: descártela.</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>¡Es necesario abrir el pesaje! </translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problemas al confirmar el proceso. ¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a gravação. Quando o servidor voltar a responder, confirme de novo: a pesagem não será gravada duas vezes.</source>
        <translation>La conexión con la base de datos se perdió durante la grabación. Cuando el servidor vuelva a responder, confirme de nuevo: el pesaje no se grabará dos veces.</translation>
    </message>
    <message>
        <source>A pesagem anterior foi gravada.</source>
        <translation>El pesaje anterior fue grabado.</translation>
    </message>
    <message>
        <source>A pesagem anterior não foi gravada.</source>
        <translation>El pesaje anterior no fue grabado.</translation>
    </message>
</context>
<context>
    <name>ControladorEstacao</name>
    <message>
        <source>Usuário sem permissão para gravar pesagens.</source>
        <translation>Usuario sin permiso para grabar pesajes.</translation>
    </message>
    <message>
        <source>Entrada da Desossa - Código de Barras</source>
        <translation>Entrada del Deshuese - Código de Barras</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Código de Barras:</translation>
    </message>
    <message>
        <source>Etiqueta lida no modo Balança: nada foi feito. Para ler etiquetas escolha o modo Leitor (Alt+3) ou Leitor e Balança (Alt+4).</source>
        <translation>Etiqueta leída en el modo Balanza: no se hizo nada. Para leer etiquetas elija el modo Lector (Alt+3) o Lector y Balanza (Alt+4).</translation>
    </message>
    <message>
        <source>Etiqueta lida no modo Manual: nada foi feito. Para ler etiquetas escolha o modo Leitor (Alt+3) ou Leitor e Balança (Alt+4).</source>
        <translation>Etiqueta leída en el modo Manual: no se hizo nada. Para leer etiquetas elija el modo Lector (Alt+3) o Lector y Balanza (Alt+4).</translation>
    </message>
</context>
<context>
    <name>EstornoEstacao</name>
    <message>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation>¿Desea revertir el último pesaje?</translation>
    </message>
    <message>
        <source>Não há pesagem para estornar nesta Ordem de Produção!</source>
        <translation>¡No hay pesaje para revertir en esta Orden de Producción!</translation>
    </message>
    <message>
        <source>Esta etiqueta está na gancheira </source>
        <translation>Esta etiqueta está en el gancho </translation>
    </message>
    <message>
        <source>. Serão estornadas todas as etiquetas desta gancheira.</source>
        <translation>. Se revertirán todas las etiquetas de este gancho.</translation>
    </message>
    <message>
        <source>Deseja continuar?</source>
        <translation>¿Desea continuar?</translation>
    </message>
    <message>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>¡Etiqueta de Gancho no encontrada en este Pesaje !</translation>
    </message>
</context>
<context>
    <name>LeituraEstorno</name>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>¡Etiqueta no Encontrada !</translation>
    </message>
    <message>
        <source>Código de barra inválido !</source>
        <translation>¡Código de barras inválido !</translation>
    </message>
    <message>
        <source>A Etiqueta lida pertence à Gancheira </source>
        <translation>La Etiqueta leída pertenece al Gancho </translation>
    </message>
    <message>
        <source>Para estornar informe a etiqueta da Gancheira!</source>
        <translation>¡Para revertir informe la etiqueta del Gancho!</translation>
    </message>
    <message>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>¡Etiqueta de Gancho no encontrada en este Pesaje !</translation>
    </message>
</context>
<context>
    <name>LeituraEtiquetas</name>
    <message>
        <source>A Etiqueta de Gancheira não Encontrada no Sistema! </source>
        <translation>¡Etiqueta de Gancho no Encontrada en el Sistema! </translation>
    </message>
    <message>
        <source>Etiqueta da Gancheira já foi desmontada em </source>
        <translation>¡La Etiqueta del Gancho ya fue desmontada el </translation>
    </message>
    <message>
        <source> pelo usuário </source>
        <translation> por el usuario </translation>
    </message>
    <message>
        <source>A Gancheira não possui etiquetas!</source>
        <translation>¡El Gancho no tiene etiquetas!</translation>
    </message>
    <message>
        <source>A etiqueta </source>
        <translation>¡La etiqueta </translation>
    </message>
    <message>
        <source> da Gancheira não foi gravada! Nenhuma etiqueta foi gravada.</source>
        <translation> del Gancho no fue grabada! Ninguna etiqueta fue grabada.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problemas al confirmar el proceso. ¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>Etiqueta inválida!</source>
        <translation>¡Etiqueta inválida!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada &quot;Leitor e Balança&quot;!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡Para leer una etiqueta de Trazabilidad es necesario informar la forma de entrada &quot;Lector y Balanza&quot;!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!<byte value="xd"/>CodBar deve ter 16 posições!</source>
        <translation>¡Código de Barras Inválido!<byte value="xd"/>¡CodBar debe tener 16 posiciones!</translation>
    </message>
    <message>
        <source>Código de Barras com Origem (</source>
        <translation>¡Código de Barras con Origen (</translation>
    </message>
    <message>
        <source>) Inválida!</source>
        <translation>) Inválido!</translation>
    </message>
    <message>
        <source>Código de Barras com Banda (</source>
        <translation>¡Código de Barras con Banda (</translation>
    </message>
    <message>
        <source>Registro Abate(</source>
        <translation>¡Registro de Faena(</translation>
    </message>
    <message>
        <source>) Inválido!</source>
        <translation>) Inválido!</translation>
    </message>
    <message>
        <source>A Etiqueta já foi lida!</source>
        <translation>¡La Etiqueta ya fue leída!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>¡Etiqueta ya Leída!</translation>
    </message>
    <message>
        <source>Registro Abate (</source>
        <translation>¡Registro de Faena (</translation>
    </message>
    <message>
        <source>) não encontrado!</source>
        <translation>) no encontrado!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>¡No se encontró el pesaje de la canal para esta etiqueta leída!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Esta etiqueta pertence ao abate de </source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡Esta etiqueta pertenece a la faena del </translation>
    </message>
    <message>
        <source>, diferente da data de abate informada no lote </source>
        <translation>, diferente de la fecha de faena informada en el lote </translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Já foram lidas todas as </source>
        <translation>¡Ya fueron leídas todas las </translation>
    </message>
    <message>
        <source> etiquetas informadas na Gancheira!</source>
        <translation> etiquetas informadas en el Gancho!</translation>
    </message>
    <message>
        <source>Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>Pese el Producto o aumente la cantidad de Piezas del Gancho.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>¡Operación no permitida!<byte value="xd"/>¡No se generó Cuarteo para esta Etiqueta!</translation>
    </message>
    <message>
        <source>Não é possível iniciar/estornar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a empresa </source>
        <translation>¡No es posible iniciar/revertir el pesaje! <byte value="xd"/>¡No existe Orden de Producción Tendal activa para la empresa </translation>
    </message>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>¡Código de Barras Inválido!</translation>
    </message>
    <message>
        <source>Leitura de Etiqueta desativada na Ordem de Produção (</source>
        <translation>¡Lectura de Etiqueta desactivada en la Orden de Producción (</translation>
    </message>
    <message>
        <source>) para esta Matéria-Prima!</source>
        <translation>) para esta Materia Prima!</translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>¡No es posible abrir el Pesaje! ¡Lote de Materia Prima ya cerrado! </translation>
    </message>
    <message>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>¡Etiqueta no encontrada en el inventario!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: </source>
        <translation>¡Operación no Permitida! La Etiqueta se Encuentra en el Almacén Devolución: </translation>
    </message>
    <message>
        <source> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation> ¡Es Necesario Finalizar el Control de Calidad para Transferir esta Etiqueta al Almacén de Producción!</translation>
    </message>
    <message>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>Atención, ¡el peso del producto no puede ser menor o igual a cero! ¡Verifique!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>¡Este Producto no está registrado como Materia Prima en ninguna de las OP Activas! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Na OP </source>
        <translation>¡Operación no permitida! ¡En la OP </translation>
    </message>
    <message>
        <source> foi indicado que a Materia-Prima </source>
        <translation> se indicó que la Materia Prima </translation>
    </message>
    <message>
        <source> precisa ser do tipo sobra de produção!</source>
        <translation> debe ser del tipo sobrante de producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! A etiqueta lida é de sobra de produção e na OP </source>
        <translation>¡Operación no permitida! ¡La etiqueta leída es de sobrante de producción y en la OP </translation>
    </message>
    <message>
        <source> deve ser de produção normal!</source>
        <translation> debe ser de producción normal!</translation>
    </message>
    <message>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>¡Operación no Permitida! La Cantidad de Piezas de la Etiqueta es mayor que la Cantidad Máxima Configurada en los Parámetros de Producción.</translation>
    </message>
    <message>
        <source>Data de Abate lido(</source>
        <translation>¡Fecha de Faena leída(</translation>
    </message>
    <message>
        <source>) diferente da Matéria-Prima Informada na OP!</source>
        <translation>) diferente de la Materia Prima Informada en la OP!</translation>
    </message>
    <message>
        <source>O.P: </source>
        <translation>O.P: </translation>
    </message>
    <message>
        <source>, Matéria-Prima: </source>
        <translation>, Materia Prima: </translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>¡Operación no Permitida! ¡Existe más de una OP Activa para la Materia Prima </translation>
    </message>
</context>
<context>
    <name>LinhaLeitor</name>
    <message>
        <source>Leitor desconectado (%1): tentando reconectar ...</source>
        <translation>Lector desconectado (%1): intentando reconectar ...</translation>
    </message>
    <message>
        <source>Leitor com ruído: %1 leitura(s) descartada(s). Verifique o cabo e a configuração da porta do leitor.</source>
        <translation>Lector con ruido: %1 lectura(s) descartada(s). Verifique el cable y la configuración del puerto del lector.</translation>
    </message>
    <message>
        <source>%1 leitura(s) do leitor descartada(s) enquanto a estação aguardava o operador.</source>
        <translation>%1 lectura(s) del lector descartada(s) mientras la estación esperaba al operador.</translation>
    </message>
    <message>
        <source>Leitor reconectado (%1).</source>
        <translation>Lector reconectado (%1).</translation>
    </message>
</context>
<context>
    <name>LoteEstoque</name>
    <message>
        <source>Operação não permitida! Produto com data validade vencida (</source>
        <translation>¡Operación no permitida! ¡Producto con fecha de validez vencida (</translation>
    </message>
    <message>
        <source>)! Verifique!</source>
        <translation>)! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção! Verifique!</source>
        <translation>¡Operación no permitida! ¡Este producto fue bloqueado por el proceso de Bloqueo de Producción! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo Setor: </source>
        <translation>¡Operación no permitida! ¡Este producto fue bloqueado por el Sector: </translation>
    </message>
    <message>
        <source>! Pelo motivo: </source>
        <translation>! ¡Por el motivo: </translation>
    </message>
    <message>
        <source>! Verifique!</source>
        <translation>! ¡Verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!</source>
        <translation>¡Operación no permitida! ¡Producto no configurado para utilizar movimiento de producción con Etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem &quot;Devolução&quot; e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>¡Operación no permitida! ¡Esta etiqueta es de origen &quot;Devolución&quot; y la misma se encuentra abierta! ¡Es necesario concluir la Devolución para efectuar la salida de esta etiqueta!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta lida não possui o Rastreio informado !</source>
        <translation>¡Operación no permitida! ¡La etiqueta leída no tiene el Rastreo informado !</translation>
    </message>
    <message>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( </source>
        <translation>¡Operación no permitida! ¡El Rastreo de la Orden de Producción es diferente del rastreo de la etiqueta Leída ( </translation>
    </message>
    <message>
        <source> ) !</source>
        <translation> ) !</translation>
    </message>
    <message>
        <source>Operação não permitida.<byte value="xd"/> A Etiqueta lida pertence à Gancheira </source>
        <translation>Operación no permitida.<byte value="xd"/> ¡La Etiqueta leída pertenece al Gancho </translation>
    </message>
    <message>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>¡Esta etiqueta de cuarteo solo puede ser leída en la opción Lector/Balanza!</translation>
    </message>
    <message>
        <source>Não é permitido gravar o SIF </source>
        <translation>¡No está permitido grabar el SIF </translation>
    </message>
    <message>
        <source>O lote de Matéria-Prima </source>
        <translation>¡El lote de Materia Prima </translation>
    </message>
    <message>
        <source>, da Ordem de Produção </source>
        <translation>, de la Orden de Producción </translation>
    </message>
    <message>
        <source> pertence ao SIF </source>
        <translation> pertenece al SIF </translation>
    </message>
    <message>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>¡Etiqueta ya leída en el Deshuese!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema!</source>
        <translation>¡Esta etiqueta está cancelada en el sistema!</translation>
    </message>
    <message>
        <source>Produto já expedido!</source>
        <translation>¡Producto ya expedido!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>¡Etiqueta Inexistente!</translation>
    </message>
    <message>
        <source>Esta etiqueta possui entrada de Recepção Física (</source>
        <translation>Esta etiqueta tiene entrada de Recepción Física (</translation>
    </message>
    <message>
        <source>) e a matéria-prima Informada está com à ( </source>
        <translation>) y la materia prima Informada está con la Recepción ( </translation>
    </message>
    <message>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( </source>
        <translation>Esta etiqueta no tiene entrada de Recepción Física y la materia prima está con la Recepción ( </translation>
    </message>
</context>
<context>
    <name>ModosPesagem</name>
    <message>
        <source>Terminal: </source>
        <translation>Terminal: </translation>
    </message>
    <message>
        <source>. É necessário configurar a porta da Balança em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar el puerto de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>. É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar la IP de la Balanza en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>. É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>. ¡¡Es necesario configurar el puerto del Lector en Parámetros de Producción!!</translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>¡No es posible abrir el Pesaje! ¡Lote de Materia Prima ya cerrado! </translation>
    </message>
</context>
<context>
    <name>PalletEstacao</name>
    <message>
        <source>Pallet não Encontrado!</source>
        <translation>¡Pallet no Encontrado!</translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>¡Es necesario informar la Forma de Entrada Lector para la lectura de Pallet! </translation>
    </message>
    <message>
        <source>É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! </source>
        <translation>¡Es Necesario Informar Ignorar Pesaje en la Materia Prima de la O.P, para la lectura de Pallet! </translation>
    </message>
    <message>
        <source>O(s) Produto(s) </source>
        <translation>¡El/Los Producto(s) </translation>
    </message>
    <message>
        <source> não pertence à Família </source>
        <translation> no pertenece a la Familia </translation>
    </message>
    <message>
        <source>Não foi encontrado o Pallet </source>
        <translation>¡No se encontró el Pallet </translation>
    </message>
    <message>
        <source>, verifique se o mesmo foi desmontado!</source>
        <translation>, verifique si el mismo fue desmontado!</translation>
    </message>
    <message>
        <source>Pallet %1: lote %2 de %3</source>
        <translation>Pallet %1: lote %2 de %3</translation>
    </message>
    <message>
        <source>A etiqueta </source>
        <translation>¡La etiqueta </translation>
    </message>
    <message>
        <source> do Pallet não foi gravada! Nenhuma etiqueta foi gravada.</source>
        <translation> del Pallet no fue grabada! Ninguna etiqueta fue grabada.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problemas al confirmar el proceso. ¡Proceso cancelado!</translation>
    </message>
    <message>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>¡No existe(n) más Etiqueta(s) para ser leída(s) en esta O.P! ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o produto. </source>
        <translation>¡Atención! Es necesario informar el producto. </translation>
    </message>
    <message>
        <source>O Peso deve ser maior que zero!</source>
        <translation>¡El Peso debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>Pallet: lote %1 de %2</source>
        <translation>Pallet: lote %1 de %2</translation>
    </message>
    <message>
        <source>Peso Inválido !!! </source>
        <translation>Peso Inválido !!! </translation>
    </message>
    <message>
        <source> abaixo do peso mínimo </source>
        <translation> debajo del peso mínimo </translation>
    </message>
    <message>
        <source> acima do peso máximo </source>
        <translation> encima del peso máximo </translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>¡El valor de la tara del gancho no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>¡El valor de la tara carretilla no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Nenhum lote do Pallet foi gravado!</source>
        <translation>¡Ningún lote del Pallet fue grabado!</translation>
    </message>
    <message>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>¡El Peso de la Etiqueta informada es menor que el peso informado en el pesaje!</translation>
    </message>
    <message>
        <source>Falha na geração da nova pesagem!</source>
        <translation>¡Falla en la generación del nuevo pesaje!</translation>
    </message>
    <message>
        <source>Pallet %1: conferindo lote %2 de %3</source>
        <translation>Pallet %1: verificando lote %2 de %3</translation>
    </message>
    <message>
        <source>As etiquetas impressas deste Pallet não valem: descarte-as.</source>
        <translation>Las etiquetas impresas de este Pallet no valen: descártelas.</translation>
    </message>
    <message>
        <source>Pallet %1: gravando %2 lotes</source>
        <translation>Pallet %1: grabando %2 lotes</translation>
    </message>
</context>
<context>
    <name>ResumoEtiquetas</name>
    <message>
        <source>Foram lidas </source>
        <translation>Se leyeron </translation>
    </message>
    <message>
        <source> etiquetas. Porém foi informado </source>
        <translation> etiquetas. ¡Pero se informaron </translation>
    </message>
    <message>
        <source> peças na gancheira!</source>
        <translation> piezas en el gancho!</translation>
    </message>
    <message>
        <source>Cancele a operação ou complete a leitura!</source>
        <translation>¡Cancele la operación o complete la lectura!</translation>
    </message>
</context>
<context>
    <name>SelecaoMateriaPrima</name>
    <message>
        <source>O Produto </source>
        <translation>El Producto </translation>
    </message>
    <message>
        <source> não está cadastrado como Matéria-Prima na OP </source>
        <translation> no está registrado como Materia Prima en la OP </translation>
    </message>
    <message>
        <source>! Verifique!</source>
        <translation>! ¡Verifique!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima na OP </source>
        <translation>Este Producto no está registrado como Materia Prima en la OP </translation>
    </message>
    <message>
        <source>Este Produto não pertence à Família </source>
        <translation>Este Producto no pertenece a la Familia </translation>
    </message>
    <message>
        <source> ou não é o produto selecionado na Ordem de Produção!</source>
        <translation> o no es el producto seleccionado en la Orden de Producción!</translation>
    </message>
    <message>
        <source> não pertence à Família </source>
        <translation> no pertenece a la Familia </translation>
    </message>
    <message>
        <source>Aguardando Pesagem</source>
        <translation>Esperando Pesaje</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>Este Lote no pertenece a la Familia </translation>
    </message>
    <message>
        <source>Não existe faixa cadastrada para a espécie selecionada! Cadastre antes de dar continuidade ao processo!</source>
        <translation>¡No existe rango registrado para la especie seleccionada! ¡Regístrelo antes de continuar el proceso!</translation>
    </message>
</context>
<context>
    <name>SessaoBalanca</name>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error en la Rutina de Pesaje Genérica. Error:</translation>
    </message>
</context>
<context>
    <name>TCF_PesagemDesossaDetalhe</name>
    <message>
        <source>Detalhes da Pesagem da Carcaça</source>
        <translation>Detalles del Pesaje de la Canal</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>&amp;Lector</translation>
    </message>
    <message>
        <source>&amp;Impressora</source>
        <translation>&amp;Impresora</translation>
    </message>
    <message>
        <source>Retornar &amp;Matéria-Prima</source>
        <translation>Devolver &amp;Materia Prima</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>&amp;Cargar GRF</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>O.P.:</source>
        <translation>O.P.:</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal:</translation>
    </message>
    <message>
        <source>Forma de Entrada &lt;Alt+1..4&gt;</source>
        <translation>Forma de Entrada &lt;Alt+1..4&gt;</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Leitor e Balança</source>
        <translation>Lector y Balanza</translation>
    </message>
    <message>
        <source>F2-P&amp;roduto</source>
        <translation>F2-P&amp;roducto</translation>
    </message>
    <message>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Especie</translation>
    </message>
    <message>
        <source>F4-Tipi&amp;f.</source>
        <translation>F4-Tipi&amp;f.</translation>
    </message>
    <message>
        <source>F6-&amp;Qual.</source>
        <translation>F6-Cali&amp;d.</translation>
    </message>
    <message>
        <source>F7-Pes&amp;o</source>
        <translation>F7-Pes&amp;o</translation>
    </message>
    <message>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Gancho</translation>
    </message>
    <message>
        <source>F9-&amp;Tara</source>
        <translation>F9-&amp;Tara</translation>
    </message>
    <message>
        <source>F10-&amp;Ultima</source>
        <translation>F10-&amp;Última</translation>
    </message>
    <message>
        <source>Alt+F10-Etiq.</source>
        <translation>Alt+F10-Etiq.</translation>
    </message>
    <message>
        <source>F11-Lote</source>
        <translation>F11-Lote</translation>
    </message>
    <message>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Parar</translation>
    </message>
    <message>
        <source>Produto &lt;Ctrl+F3&gt;</source>
        <translation>Producto &lt;Ctrl+F3&gt;</translation>
    </message>
    <message>
        <source>Lote&lt;Ctrl+F2&gt;</source>
        <translation>Lote&lt;Ctrl+F2&gt;</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>OP/RP</source>
        <translation>OP/RP</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Taras</source>
        <translation>Taras</translation>
    </message>
    <message>
        <source>Tara Carretilha</source>
        <translation>Tara Carretilla</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Tara Gancheira</source>
        <translation>Tara Gancho</translation>
    </message>
    <message>
        <source>Balancim</source>
        <translation>Balancín</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Recipiente</translation>
    </message>
    <message>
        <source>Varas</source>
        <translation>Varas</translation>
    </message>
    <message>
        <source>Recipiente KG</source>
        <translation>Recipiente KG</translation>
    </message>
    <message>
        <source>Vara KG</source>
        <translation>Vara KG</translation>
    </message>
    <message>
        <source>Total Tara KG</source>
        <translation>Total Tara KG</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>F5 - Confirma</source>
        <translation>F5 - Confirma</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Pesaje Automático</translation>
    </message>
    <message>
        <source>Pesagem Manual</source>
        <translation>Pesaje Manual</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>¡Peso Confirmado!</translation>
    </message>
    <message>
        <source>Aguardando Pesagem ...</source>
        <translation>Esperando Pesaje ...</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Registrado</source>
        <translation>Registrado</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Restante</translation>
    </message>
</context>
<context>
    <name>TF_Impressao2Via</name>
    <message>
        <source>Produto: %1
Lote: %2
Quantidade: %3
Peso Bruto: %4
Tara: %5
Peso Líquido: %6
Produção: %7
Caixa: %8</source>
        <translation>Producto: %1
Lote: %2
Cantidad: %3
Peso Bruto: %4
Tara: %5
Peso Neto: %6
Producción: %7
Caja: %8</translation>
    </message>
    <message>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>¡Motivo de Impresión de Segunda Vía no Encontrado!</translation>
    </message>
    <message>
        <source>Impressão Segunda Via </source>
        <translation>Impresión Segunda Vía </translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Detalles Entrada Producción</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar</source>
        <translation>F1-Cerr&amp;ar</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir</source>
        <translation>F1-&amp;Abrir</translation>
    </message>
    <message>
        <source>Etiqueta Reprocesso</source>
        <translation>Etiqueta Reproceso</translation>
    </message>
    <message>
        <source>Etiqueta Rastreabilidade</source>
        <translation>Etiqueta Trazabilidad</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Leitor/Bal</source>
        <translation>Lector/Bal</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Tipificación</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Estável</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Em movimento</source>
        <translation>En movimiento</translation>
    </message>
    <message>
        <source>Fora do limite</source>
        <translation>Fuera del límite</translation>
    </message>
    <message>
        <source>Sem comunicação</source>
        <translation>Sin comunicación</translation>
    </message>
    <message>
        <source>OP: </source>
        <translation>OP: </translation>
    </message>
    <message>
        <source> Produto: </source>
        <translation> Producto: </translation>
    </message>
    <message>
        <source>Deseja estornar a pesagem Nº %1?</source>
        <translation>¿Desea revertir el pesaje Nº %1?</translation>
    </message>
    <message>
        <source>Produto: %1</source>
        <translation>Producto: %1</translation>
    </message>
    <message>
        <source>Peso: %1 kg</source>
        <translation>Peso: %1 kg</translation>
    </message>
    <message>
        <source>Etiqueta: %1</source>
        <translation>Etiqueta: %1</translation>
    </message>
    <message>
        <source>Pesagem Nº %1 estornada.</source>
        <translation>Pesaje Nº %1 revertido.</translation>
    </message>
    <message>
        <source>Pesagens Nº %1 estornadas.</source>
        <translation>Pesajes Nº %1 revertidos.</translation>
    </message>
    <message>
        <source>Gravando ...</source>
        <translation>Grabando ...</translation>
    </message>
    <message>
        <source>Ordem %1</source>
        <translation>Orden %1</translation>
    </message>
    <message>
        <source>O modo de entrada é o da ordem e não é escolhido aqui.</source>
        <translation>El modo de entrada es el de la orden y no se elige aquí.</translation>
    </message>
    <message>
        <source>O modo %1 não está liberado para este operador ou esta ordem.</source>
        <translation>El modo %1 no está habilitado para este operador o esta orden.</translation>
    </message>
    <message>
        <source>Lote de Matéria-Prima já encerrado: as teclas da pesagem não atuam nesta ordem.</source>
        <translation>Lote de Materia Prima ya cerrado: las teclas de pesaje no actúan en esta orden.</translation>
    </message>
    <message>
        <source>No modo %1 o peso é digitado: F1 não abre a pesagem.</source>
        <translation>En el modo %1 el peso se digita: F1 no abre el pesaje.</translation>
    </message>
    <message>
        <source>No modo %1 cada etiqueta é gravada com o seu peso: F1 não abre a pesagem.</source>
        <translation>En el modo %1 cada etiqueta se graba con su peso: F1 no abre el pesaje.</translation>
    </message>
    <message>
        <source>No modo %1 a pesagem abre com a leitura da etiqueta.</source>
        <translation>En el modo %1 el pesaje se abre con la lectura de la etiqueta.</translation>
    </message>
    <message>
        <source>Escolha uma ordem de produção antes de abrir a pesagem.</source>
        <translation>Elija una orden de producción antes de abrir el pesaje.</translation>
    </message>
    <message>
        <source>A gancheira não é usada no modo %1.</source>
        <translation>El gancho no se usa en el modo %1.</translation>
    </message>
    <message>
        <source>A tara não é fixada no modo %1.</source>
        <translation>La tara no se fija en el modo %1.</translation>
    </message>
    <message>
        <source>O estorno de etiquetas não está disponível agora.</source>
        <translation>La anulación de etiquetas no está disponible ahora.</translation>
    </message>
    <message>
        <source>Não há pesagem para estornar agora.</source>
        <translation>No hay pesaje para anular ahora.</translation>
    </message>
    <message>
        <source>Esta linha não usa o controle de paradas.</source>
        <translation>Esta línea no usa el control de paradas.</translation>
    </message>
    <message>
        <source>A etiqueta é digitada nos modos Leitor e Leitor e Balança.</source>
        <translation>La etiqueta se digita en los modos Lector y Lector y Balanza.</translation>
    </message>
    <message>
        <source>O código de barras é digitado nos modos Leitor e Leitor e Balança.</source>
        <translation>El código de barras se digita en los modos Lector y Lector y Balanza.</translation>
    </message>
    <message>
        <source>O produto não é escolhido no modo %1 nesta ordem.</source>
        <translation>El producto no se elige en el modo %1 en esta orden.</translation>
    </message>
    <message>
        <source>O lote não é escolhido no modo %1 nesta ordem.</source>
        <translation>El lote no se elige en el modo %1 en esta orden.</translation>
    </message>
    <message>
        <source>O peso vem da balança ou da etiqueta no modo %1.</source>
        <translation>El peso viene de la balanza o de la etiqueta en el modo %1.</translation>
    </message>
    <message>
        <source>Este campo não está disponível no modo %1.</source>
        <translation>Este campo no está disponible en el modo %1.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Informe el Número de la Etiqueta....</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configurar</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lote:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Fecha Producción:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Caixa:</source>
        <translation>Caja:</translation>
    </message>
    <message>
        <source>Peso Bruto:</source>
        <translation>Peso Bruto:</translation>
    </message>
    <message>
        <source>Tara:</source>
        <translation>Tara:</translation>
    </message>
    <message>
        <source>Peso Líquido:</source>
        <translation>Peso Neto:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>Usuario:</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Etiqueta:</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Etiquetas Leídas</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Código de Barras</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Leídas</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Restantes</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>Você deve confirmar no botão &quot;OK&quot; ou cancelar o processo no botão &quot;Cancela&quot; para sair desse tela!</source>
        <translation>¡Debe confirmar en el botón &quot;OK&quot; o cancelar el proceso en el botón &quot;Cancela&quot; para salir de esta pantalla!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetorno</name>
    <message>
        <source>Número Caixa</source>
        <translation>Número Caja</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Peso Retornado</source>
        <translation>Peso Devuelto</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar Pesagem</source>
        <translation>F1-C&amp;errar Pesaje</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir Pesagem</source>
        <translation>F1-&amp;Abrir Pesaje</translation>
    </message>
    <message>
        <source>Pesagem Retorno de Matéria-Prima</source>
        <translation>Pesaje de Retorno de Materia Prima</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;Reversión</translation>
    </message>
    <message>
        <source>Estorna última Pesagem</source>
        <translation>Revierte el último Pesaje</translation>
    </message>
    <message>
        <source>Inicia Leitura de Pesos da Balança</source>
        <translation>Inicia la Lectura de Pesos de la Balanza</translation>
    </message>
    <message>
        <source>F10-2ª Via</source>
        <translation>F10-2ª Vía</translation>
    </message>
    <message>
        <source>Imprimir Segunda Via Etiqueta Garrão</source>
        <translation>Imprimir Segunda Vía Etiqueta Garrón</translation>
    </message>
    <message>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirma Pesagem</source>
        <translation>Confirma el Pesaje</translation>
    </message>
    <message>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tara &lt;F8&gt;:</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Pesaje Automático</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Peso Bruto</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tara</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Neto</translation>
    </message>
    <message>
        <source>Pesagem Desativada</source>
        <translation>Pesaje Desactivado</translation>
    </message>
    <message>
        <source>Aguardando Pesagem...</source>
        <translation>Esperando Pesaje...</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>&lt;F6&gt;Etiqueta:</source>
        <translation>&lt;F6&gt;Etiqueta:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Fecha Producción:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Fecha Validez:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Peso Etiqueta:</translation>
    </message>
    <message>
        <source>Pesagem Retorno Produção</source>
        <translation>Pesaje Retorno Producción</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetornoEstorno</name>
    <message>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>¡Número de Etiqueta inexistente o no fue leída en la Conferencia de Faena !</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta não informada!</source>
        <translation>¡Operación no permitida! ¡Etiqueta no informada!</translation>
    </message>
    <message>
        <source>Estorno realizado com sucesso!</source>
        <translation>¡Reversión realizada con éxito!</translation>
    </message>
    <message>
        <source>Estorno Pesagem</source>
        <translation>Reversión de Pesaje</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancelar</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Con&amp;figurar</source>
        <translation>&lt;F8&gt; Con&amp;figurar</translation>
    </message>
    <message>
        <source>Forma de Entrada</source>
        <translation>Forma de Entrada</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Lector</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Último Pesaje</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Etiqueta</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Detalles de la Etiqueta</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Producto:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Fecha Producción:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Fecha Validez:</translation>
    </message>
    <message>
        <source>Peças Etiqueta:</source>
        <translation>Piezas Etiqueta:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Peso Etiqueta:</translation>
    </message>
</context>
<context>
    <name>Taras</name>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>¡La tara de la Gancheira fue fijada en los parámetros con el valor actual de acuerdo con el producto informado!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara de la Gancheira fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>¡La tara de la Carretilla fue fijada en los parámetros con el valor actual!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>¡El valor de la tara carretilla no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>¡El valor de la tara gancheira no puede ser menor que cero!</translation>
    </message>
    <message>
        <source>É Necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>¡El producto no tiene tara balancín registrada!</translation>
    </message>
    <message>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!
Termine esse processo para poder alterar a gancheira!</source>
        <translation>¡Está iniciada la lectura de Etiquetas de Trazabilidad!
¡Termine ese proceso para poder alterar la gancheira!</translation>
    </message>
</context>
<context>
    <name>confirmacao</name>
    <message>
        <source>Operação não Permitida! Ordem de Produção já conclúida! </source>
        <translation>¡Operación no Permitida! ¡Orden de Producción ya concluida! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! </source>
        <translation>¡Operación no Permitida! ¡Realice la lectura de la etiqueta antes de realizar el pesaje! </translation>
    </message>
    <message>
        <source>É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!</source>
        <translation>¡Es necesario informar el código de barras de trazabilidad para la forma de entrada Lector/Balanza!</translation>
    </message>
    <message>
        <source>É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto composto!</source>
        <translation>¡Es necesario informar la forma de entrada Lector/Balanza para leer una etiqueta de tercero con producto compuesto!</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>¡Es necesario informar el producto!</translation>
    </message>
    <message>
        <source>Informe a </source>
        <translation>Informe la </translation>
    </message>
    <message>
        <source>Forma de Entrada</source>
        <translation>Forma de Entrada</translation>
    </message>
    <message>
        <source> para continuar !</source>
        <translation> para continuar !</translation>
    </message>
    <message>
        <source>Operação não Permitida! Quantidade de peças esgotada! </source>
        <translation>¡Operación no Permitida! ¡Cantidad de piezas agotada! </translation>
    </message>
    <message>
        <source>É necessário informar o Lote!!!</source>
        <translation>¡¡¡Es necesario informar el Lote!!!</translation>
    </message>
    <message>
        <source>Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!</source>
        <translation>Lote Inexistente o no permitido para el usuario o Especie de Ganado. ¡¡¡Verifique el Registro de Lote!!!</translation>
    </message>
    <message>
        <source>Peso Inválido !!! </source>
        <translation>Peso Inválido !!! </translation>
    </message>
    <message>
        <source> abaixo do peso mínimo </source>
        <translation> debajo del peso mínimo </translation>
    </message>
    <message>
        <source> acima do peso máximo </source>
        <translation> encima del peso máximo </translation>
    </message>
    <message>
        <source>A pesagem foi gravada.</source>
        <translation>El pesaje fue grabado.</translation>
    </message>
    <message>
        <source>A pesagem não foi gravada.</source>
        <translation>El pesaje no fue grabado.</translation>
    </message>
</context>
</TS>
