<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>AberturaEstacao</name>
    <message>
        <source>O usuário %1 não tem permissão para gravar pesagens: a estação abre somente para consulta.</source>
        <translation>User %1 may not record weighings: the station opens for viewing only.</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não está entre as ordens iniciadas desta estação! Escolha uma ordem da lista.</source>
        <translation>Production Order %1 is not among the started orders of this station! Choose an order from the list.</translation>
    </message>
</context>
<context>
    <name>CodigoBarras</name>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! </source>
        <translation>The Reader Entry Mode must be set to read a Hook-rack Label! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>The Reader Entry Mode must be set to read a Pallet! </translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de Produtos Agrupados por Lote! </source>
        <translation>The Reader and Scale Entry Mode must be set to read Products Grouped by Lot! </translation>
    </message>
</context>
<context>
    <name>ConfirmacaoPesagem</name>
    <message>
        <source>A ordem de produção está sendo gravada por outra estação. Tente de novo.</source>
        <translation>Another station is recording this production order. Try again.</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>The hook-rack tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>The trolley tare cannot be less than zero!</translation>
    </message>
    <message>
        <source> não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the Hindquarter family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source> não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the Shoulder family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source> não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!</source>
        <translation> does not belong to the Forequarter family!. Check the Yield Parameters!!</translation>
    </message>
    <message>
        <source>O produto </source>
        <translation>The product </translation>
    </message>
    <message>
        <source>Produto não permitido porque não pertence à Família </source>
        <translation>Product not allowed because it does not belong to the Family </translation>
    </message>
    <message>
        <source>Esta etiqueta ja foi expedida no sistema!!</source>
        <translation>This label was already shipped in the system!!</translation>
    </message>
    <message>
        <source>Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as embalagens cadastradas, embalagem individual e coletiva!</source>
        <translation>The product&apos;s tare cannot be less than zero! Check the packaging registered on the product, individual and collective!</translation>
    </message>
    <message>
        <source>A etiqueta impressa desta pesagem não vale: descarte-a.</source>
        <translation>The label printed for this weighing is void: discard it.</translation>
    </message>
    <message>
        <source>É Necessário abrir a pesagem! </source>
        <translation>The weighing must be opened! </translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problems confirming the process. Process cancelled!</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida durante a gravação. Quando o servidor voltar a responder, confirme de novo: a pesagem não será gravada duas vezes.</source>
        <translation>The connection to the database was lost while recording. When the server answers again, confirm again: the weighing will not be recorded twice.</translation>
    </message>
    <message>
        <source>A pesagem anterior foi gravada.</source>
        <translation>The previous weighing was recorded.</translation>
    </message>
    <message>
        <source>A pesagem anterior não foi gravada.</source>
        <translation>The previous weighing was not recorded.</translation>
    </message>
</context>
<context>
    <name>ControladorEstacao</name>
    <message>
        <source>Usuário sem permissão para gravar pesagens.</source>
        <translation>This user may not record weighings.</translation>
    </message>
    <message>
        <source>Entrada da Desossa - Código de Barras</source>
        <translation>Deboning Entry - Barcode</translation>
    </message>
    <message>
        <source>Código de Barras:</source>
        <translation>Barcode:</translation>
    </message>
    <message>
        <source>Etiqueta lida no modo Balança: nada foi feito. Para ler etiquetas escolha o modo Leitor (Alt+3) ou Leitor e Balança (Alt+4).</source>
        <translation>Label read in Scale mode: nothing was done. To read labels choose the Reader (Alt+3) or Reader and Scale (Alt+4) mode.</translation>
    </message>
    <message>
        <source>Etiqueta lida no modo Manual: nada foi feito. Para ler etiquetas escolha o modo Leitor (Alt+3) ou Leitor e Balança (Alt+4).</source>
        <translation>Label read in Manual mode: nothing was done. To read labels choose the Reader (Alt+3) or Reader and Scale (Alt+4) mode.</translation>
    </message>
</context>
<context>
    <name>EstornoEstacao</name>
    <message>
        <source>Deseja estornar a ultima pesagem?</source>
        <translation>Do you want to reverse the last weighing?</translation>
    </message>
    <message>
        <source>Não há pesagem para estornar nesta Ordem de Produção!</source>
        <translation>There is no weighing to reverse in this Production Order!</translation>
    </message>
    <message>
        <source>Esta etiqueta está na gancheira </source>
        <translation>This label is on hook rack </translation>
    </message>
    <message>
        <source>. Serão estornadas todas as etiquetas desta gancheira.</source>
        <translation>. All the labels of this hook rack will be reversed.</translation>
    </message>
    <message>
        <source>Deseja continuar?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>Hook-rack Label not found in this Weighing !</translation>
    </message>
</context>
<context>
    <name>LeituraEstorno</name>
    <message>
        <source>Etiqueta não Encontrada !</source>
        <translation>Label not Found !</translation>
    </message>
    <message>
        <source>Código de barra inválido !</source>
        <translation>Invalid barcode !</translation>
    </message>
    <message>
        <source>A Etiqueta lida pertence à Gancheira </source>
        <translation>The Label read belongs to Hook Rack </translation>
    </message>
    <message>
        <source>Para estornar informe a etiqueta da Gancheira!</source>
        <translation>To reverse, enter the Hook-rack label!</translation>
    </message>
    <message>
        <source>Etiqueta de Gancheira não encontrada nessa Pesagem !</source>
        <translation>Hook-rack Label not found in this Weighing !</translation>
    </message>
</context>
<context>
    <name>LeituraEtiquetas</name>
    <message>
        <source>A Etiqueta de Gancheira não Encontrada no Sistema! </source>
        <translation>Hook-rack Label not Found in the System! </translation>
    </message>
    <message>
        <source>Etiqueta da Gancheira já foi desmontada em </source>
        <translation>The Hook-rack Label was already dismantled on </translation>
    </message>
    <message>
        <source> pelo usuário </source>
        <translation> by user </translation>
    </message>
    <message>
        <source>A Gancheira não possui etiquetas!</source>
        <translation>The Hook Rack has no labels!</translation>
    </message>
    <message>
        <source>A etiqueta </source>
        <translation>Hook-rack label </translation>
    </message>
    <message>
        <source> da Gancheira não foi gravada! Nenhuma etiqueta foi gravada.</source>
        <translation> was not recorded! No label was recorded.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problems confirming the process. Process cancelled!</translation>
    </message>
    <message>
        <source>Etiqueta inválida!</source>
        <translation>Invalid label!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Para ler etiqueta da Rastreabilidade é necessário informar a forma entrada &quot;Leitor e Balança&quot;!</source>
        <translation>Operation not allowed!<byte value="xd"/>To read a Traceability label the &quot;Reader and Scale&quot; entry mode must be set!</translation>
    </message>
    <message>
        <source>Código de Barras Inválido!<byte value="xd"/>CodBar deve ter 16 posições!</source>
        <translation>Invalid Barcode!<byte value="xd"/>CodBar must have 16 characters!</translation>
    </message>
    <message>
        <source>Código de Barras com Origem (</source>
        <translation>Barcode with Origin (</translation>
    </message>
    <message>
        <source>) Inválida!</source>
        <translation>) is invalid!</translation>
    </message>
    <message>
        <source>Código de Barras com Banda (</source>
        <translation>Barcode with Side (</translation>
    </message>
    <message>
        <source>Registro Abate(</source>
        <translation>Slaughter Record(</translation>
    </message>
    <message>
        <source>) Inválido!</source>
        <translation>) is invalid!</translation>
    </message>
    <message>
        <source>A Etiqueta já foi lida!</source>
        <translation>The Label was already read!</translation>
    </message>
    <message>
        <source>Etiqueta já Lida!</source>
        <translation>Label already Read!</translation>
    </message>
    <message>
        <source>Registro Abate (</source>
        <translation>Slaughter Record (</translation>
    </message>
    <message>
        <source>) não encontrado!</source>
        <translation>) not found!</translation>
    </message>
    <message>
        <source>Não foi encontrada a pesagem da carcaça para esta etiqueta lida!</source>
        <translation>The carcass weighing for the label read was not found!</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Esta etiqueta pertence ao abate de </source>
        <translation>Operation not allowed!<byte value="xd"/>This label belongs to the slaughter of </translation>
    </message>
    <message>
        <source>, diferente da data de abate informada no lote </source>
        <translation>, which differs from the slaughter date given in the lot </translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>The product must be given!</translation>
    </message>
    <message>
        <source>Já foram lidas todas as </source>
        <translation>All </translation>
    </message>
    <message>
        <source> etiquetas informadas na Gancheira!</source>
        <translation> labels given for the Hook Rack have already been read!</translation>
    </message>
    <message>
        <source>Pese o Produto ou aumente a quantidade de Peças da Gancheira.</source>
        <translation>Weigh the Product or increase the number of Pieces on the Hook Rack.</translation>
    </message>
    <message>
        <source>Operação não permitida!<byte value="xd"/>Não foi gerado Quarteio para esta Etiqueta!</source>
        <translation>Operation not allowed!<byte value="xd"/>No Quartering was generated for this Label!</translation>
    </message>
    <message>
        <source>Não é possível iniciar/estornar a pesagem! <byte value="xd"/>Não existe Ordem de Produção Tendal ativa  para a empresa </source>
        <translation>The weighing cannot be started/reversed! <byte value="xd"/>There is no active Tendal Production Order for company </translation>
    </message>
    <message>
        <source>Código de Barras Inválido!</source>
        <translation>Invalid Barcode!</translation>
    </message>
    <message>
        <source>Leitura de Etiqueta desativada na Ordem de Produção (</source>
        <translation>Label reading is disabled in Production Order (</translation>
    </message>
    <message>
        <source>) para esta Matéria-Prima!</source>
        <translation>) for this Raw Material!</translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>Weighing cannot be opened! Raw-Material Lot already closed! </translation>
    </message>
    <message>
        <source>Etiqueta não localizada no estoque!</source>
        <translation>Label not found in stock!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Etiqueta se Encontra no Almoxarifado Devolução: </source>
        <translation>Operation not Allowed! The Label is in the Return Warehouse: </translation>
    </message>
    <message>
        <source> É Necessário Finalizar o Controle de Qualidade para Transferir esta Etiqueta para o Almoxarifado de Produção!</source>
        <translation> Quality Control must be Finished to Transfer this Label to the Production Warehouse!</translation>
    </message>
    <message>
        <source>Atenção, peso do produto não pode ser menor ou igual a zero! Verifique!</source>
        <translation>Attention, the product weight cannot be less than or equal to zero! Please check!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima em nenhuma das OP Ativas! Verifique!</source>
        <translation>This Product is not registered as Raw Material in any of the Active POs! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Na OP </source>
        <translation>Operation not allowed! In PO </translation>
    </message>
    <message>
        <source> foi indicado que a Materia-Prima </source>
        <translation> it was stated that Raw Material </translation>
    </message>
    <message>
        <source> precisa ser do tipo sobra de produção!</source>
        <translation> must be of the production-leftover type!</translation>
    </message>
    <message>
        <source>Operação não permitida! A etiqueta lida é de sobra de produção e na OP </source>
        <translation>Operation not allowed! The label read is a production leftover and in PO </translation>
    </message>
    <message>
        <source> deve ser de produção normal!</source>
        <translation> must be normal production!</translation>
    </message>
    <message>
        <source>Operação não Permitida! A Quantidade de Peças da Etiqueta é maior que a Quantidade Máxima Configurada nos Parâmetros da Produção.</source>
        <translation>Operation not Allowed! The Label&apos;s Number of Pieces is greater than the Maximum Quantity Set in the Production Parameters.</translation>
    </message>
    <message>
        <source>Data de Abate lido(</source>
        <translation>Slaughter Date read(</translation>
    </message>
    <message>
        <source>) diferente da Matéria-Prima Informada na OP!</source>
        <translation>) differs from the Raw Material Given in the PO!</translation>
    </message>
    <message>
        <source>O.P: </source>
        <translation>P.O: </translation>
    </message>
    <message>
        <source>, Matéria-Prima: </source>
        <translation>, Raw Material: </translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>Operation not Allowed! There is more than one Active PO for the Raw Material </translation>
    </message>
</context>
<context>
    <name>LinhaLeitor</name>
    <message>
        <source>Leitor desconectado (%1): tentando reconectar ...</source>
        <translation>Reader disconnected (%1): trying to reconnect ...</translation>
    </message>
    <message>
        <source>Leitor com ruído: %1 leitura(s) descartada(s). Verifique o cabo e a configuração da porta do leitor.</source>
        <translation>Noise on the reader: %1 reading(s) dropped. Check the cable and the settings of the reader's port.</translation>
    </message>
    <message>
        <source>%1 leitura(s) do leitor descartada(s) enquanto a estação aguardava o operador.</source>
        <translation>%1 reading(s) of the reader dropped while the station waited for the operator.</translation>
    </message>
    <message>
        <source>Leitor reconectado (%1).</source>
        <translation>Reader reconnected (%1).</translation>
    </message>
</context>
<context>
    <name>LoteEstoque</name>
    <message>
        <source>Operação não permitida! Produto com data validade vencida (</source>
        <translation>Operation not allowed! Product past its expiry date (</translation>
    </message>
    <message>
        <source>)! Verifique!</source>
        <translation>)! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio Produção! Verifique!</source>
        <translation>Operation not allowed! This product was blocked by the Production Blocking process! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esse produto foi bloqueado pelo Setor: </source>
        <translation>Operation not allowed! This product was blocked by Sector: </translation>
    </message>
    <message>
        <source>! Pelo motivo: </source>
        <translation>! Reason: </translation>
    </message>
    <message>
        <source>! Verifique!</source>
        <translation>! Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! Produto não configurado para utilizar movimentação da produção com Etiqueta!</source>
        <translation>Operation not allowed! Product not set up to use production movement with Label!</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta etiqueta é de origem &quot;Devolução&quot; e a mesma encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida desta etiqueta!</source>
        <translation>Operation not allowed! This label comes from a &quot;Return&quot; that is still open! The Return must be concluded before this label can be issued!</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta lida não possui o Rastreio informado !</source>
        <translation>Operation not allowed! The label read does not have the given Tracking !</translation>
    </message>
    <message>
        <source>Operação não permitida! Rastreio da Ordem de Produção esta divergente do rastreio da etiqueta Lida ( </source>
        <translation>Operation not allowed! The Production Order Tracking differs from the tracking of the Label read ( </translation>
    </message>
    <message>
        <source> ) !</source>
        <translation> ) !</translation>
    </message>
    <message>
        <source>Operação não permitida.<byte value="xd"/> A Etiqueta lida pertence à Gancheira </source>
        <translation>Operation not allowed.<byte value="xd"/> The Label read belongs to Hook Rack </translation>
    </message>
    <message>
        <source>Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!</source>
        <translation>This quartering label can only be read with the Reader/Scale option!</translation>
    </message>
    <message>
        <source>Não é permitido gravar o SIF </source>
        <translation>Recording is not allowed for SIF </translation>
    </message>
    <message>
        <source>O lote de Matéria-Prima </source>
        <translation>Raw-Material Lot </translation>
    </message>
    <message>
        <source>, da Ordem de Produção </source>
        <translation>, of Production Order </translation>
    </message>
    <message>
        <source> pertence ao SIF </source>
        <translation> belongs to SIF </translation>
    </message>
    <message>
        <source>Etiqueta já lida na Desossa!</source>
        <translation>Label already read in Deboning!</translation>
    </message>
    <message>
        <source>Esta etiqueta está cancelada no sistema!</source>
        <translation>This label is cancelled in the system!</translation>
    </message>
    <message>
        <source>Produto já expedido!</source>
        <translation>Product already shipped!</translation>
    </message>
    <message>
        <source>Etiqueta Inexistente!</source>
        <translation>Nonexistent Label!</translation>
    </message>
    <message>
        <source>Esta etiqueta possui entrada de Recepção Física (</source>
        <translation>This label has a Physical reception entry (</translation>
    </message>
    <message>
        <source>) e a matéria-prima Informada está com à ( </source>
        <translation>) and the raw material Given is on Reception ( </translation>
    </message>
    <message>
        <source>Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com a Recepção ( </source>
        <translation>This label has no Physical reception entry and the raw material is on Reception ( </translation>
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
        <translation>. The Scale port must be set up in Production Parameters!!</translation>
    </message>
    <message>
        <source>. É necessário configurar o IP da Balança em Parâmetros de Produção!!</source>
        <translation>. The Scale IP address must be set up in Production Parameters!!</translation>
    </message>
    <message>
        <source>. É necessário configurar a porta do Leitor em Parâmetros de Produção!!</source>
        <translation>. The Reader port must be set up in Production Parameters!!</translation>
    </message>
    <message>
        <source>Não é possível abrir Pesagem! Lote de Matéria-Prima já encerrado! </source>
        <translation>Weighing cannot be opened! Raw-Material Lot already closed! </translation>
    </message>
</context>
<context>
    <name>PalletEstacao</name>
    <message>
        <source>Pallet não Encontrado!</source>
        <translation>Pallet not Found!</translation>
    </message>
    <message>
        <source>É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! </source>
        <translation>The Reader Entry Mode must be set to read a Pallet! </translation>
    </message>
    <message>
        <source>É Necessário Informar Ignorar Pesagem na Matéria-Prima da O.P, para a leitura de Pallet! </source>
        <translation>Ignore Weighing must be set on the Raw Material of the P.O, to read a Pallet! </translation>
    </message>
    <message>
        <source>O(s) Produto(s) </source>
        <translation>Product(s) </translation>
    </message>
    <message>
        <source> não pertence à Família </source>
        <translation> does not belong to Family </translation>
    </message>
    <message>
        <source>Não foi encontrado o Pallet </source>
        <translation>Could not find Pallet </translation>
    </message>
    <message>
        <source>, verifique se o mesmo foi desmontado!</source>
        <translation>, check whether it has been dismantled!</translation>
    </message>
    <message>
        <source>Pallet %1: lote %2 de %3</source>
        <translation>Pallet %1: lot %2 of %3</translation>
    </message>
    <message>
        <source>A etiqueta </source>
        <translation>Label </translation>
    </message>
    <message>
        <source> do Pallet não foi gravada! Nenhuma etiqueta foi gravada.</source>
        <translation> of the Pallet was not recorded! No label was recorded.</translation>
    </message>
    <message>
        <source>Problemas ao confirmar processo. Processo cancelado!</source>
        <translation>Problems confirming the process. Process cancelled!</translation>
    </message>
    <message>
        <source>Não Existe(m) mais Etiqueta(s) para ser(em) lida(s) nesta O.P. Por favor verifique!</source>
        <translation>There are no more Label(s) to be read in this P.O. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o produto. </source>
        <translation>Attention! The product must be given. </translation>
    </message>
    <message>
        <source>O Peso deve ser maior que zero!</source>
        <translation>The Weight must be greater than zero!</translation>
    </message>
    <message>
        <source>Pallet: lote %1 de %2</source>
        <translation>Pallet: lot %1 of %2</translation>
    </message>
    <message>
        <source>Peso Inválido !!! </source>
        <translation>Invalid Weight !!! </translation>
    </message>
    <message>
        <source> abaixo do peso mínimo </source>
        <translation> below the minimum weight </translation>
    </message>
    <message>
        <source> acima do peso máximo </source>
        <translation> above the maximum weight </translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>The hook-rack tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>The trolley tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>Nenhum lote do Pallet foi gravado!</source>
        <translation>No lot of the Pallet was recorded!</translation>
    </message>
    <message>
        <source>O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!</source>
        <translation>The Weight of the given Label is less than the weight given in the weighing!</translation>
    </message>
    <message>
        <source>Falha na geração da nova pesagem!</source>
        <translation>Failed to generate the new weighing!</translation>
    </message>
    <message>
        <source>Pallet %1: conferindo lote %2 de %3</source>
        <translation>Pallet %1: checking lot %2 of %3</translation>
    </message>
    <message>
        <source>As etiquetas impressas deste Pallet não valem: descarte-as.</source>
        <translation>The labels printed for this Pallet are void: discard them.</translation>
    </message>
    <message>
        <source>Pallet %1: gravando %2 lotes</source>
        <translation>Pallet %1: recording %2 lots</translation>
    </message>
</context>
<context>
    <name>ResumoEtiquetas</name>
    <message>
        <source>Foram lidas </source>
        <translation>You read </translation>
    </message>
    <message>
        <source> etiquetas. Porém foi informado </source>
        <translation> labels. However, </translation>
    </message>
    <message>
        <source> peças na gancheira!</source>
        <translation> pieces were entered for the hook rack!</translation>
    </message>
    <message>
        <source>Cancele a operação ou complete a leitura!</source>
        <translation>Cancel the operation or complete the reading!</translation>
    </message>
</context>
<context>
    <name>SelecaoMateriaPrima</name>
    <message>
        <source>O Produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source> não está cadastrado como Matéria-Prima na OP </source>
        <translation> is not registered as Raw Material in PO </translation>
    </message>
    <message>
        <source>! Verifique!</source>
        <translation>! Please check!</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima na OP </source>
        <translation>This Product is not registered as Raw Material in PO </translation>
    </message>
    <message>
        <source>Este Produto não pertence à Família </source>
        <translation>This Product does not belong to Family </translation>
    </message>
    <message>
        <source> ou não é o produto selecionado na Ordem de Produção!</source>
        <translation> or is not the product selected in the Production Order!</translation>
    </message>
    <message>
        <source> não pertence à Família </source>
        <translation> does not belong to Family </translation>
    </message>
    <message>
        <source>Aguardando Pesagem</source>
        <translation>Waiting for Weighing</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>This Lot does not belong to Family </translation>
    </message>
    <message>
        <source>Não existe faixa cadastrada para a espécie selecionada! Cadastre antes de dar continuidade ao processo!</source>
        <translation>There is no range registered for the selected species! Register it before going on!</translation>
    </message>
</context>
<context>
    <name>SessaoBalanca</name>
    <message>
        <source>Erro na Rotina de Pesagem Genérica. Erro:</source>
        <translation>Error in the Generic Weighing Routine. Error:</translation>
    </message>
</context>
<context>
    <name>TCF_PesagemDesossaDetalhe</name>
    <message>
        <source>Detalhes da Pesagem da Carcaça</source>
        <translation>Carcass Weighing Details</translation>
    </message>
    <message>
        <source>&amp;Leitor</source>
        <translation>Rea&amp;der</translation>
    </message>
    <message>
        <source>&amp;Impressora</source>
        <translation>&amp;Printer</translation>
    </message>
    <message>
        <source>Retornar &amp;Matéria-Prima</source>
        <translation>Return Raw &amp;Material</translation>
    </message>
    <message>
        <source>&amp;Carregar GRF</source>
        <translation>Load &amp;GRF</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>O.P.:</source>
        <translation>P.O.:</translation>
    </message>
    <message>
        <source>Terminal:</source>
        <translation>Terminal:</translation>
    </message>
    <message>
        <source>Forma de Entrada &lt;Alt+1..4&gt;</source>
        <translation>Entry Mode &lt;Alt+1..4&gt;</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Leitor e Balança</source>
        <translation>Reader and Scale</translation>
    </message>
    <message>
        <source>F2-P&amp;roduto</source>
        <translation>F2-P&amp;roduct</translation>
    </message>
    <message>
        <source>F3-&amp;Espécie</source>
        <translation>F3-&amp;Species</translation>
    </message>
    <message>
        <source>F4-Tipi&amp;f.</source>
        <translation>F4-T&amp;ype</translation>
    </message>
    <message>
        <source>F6-&amp;Qual.</source>
        <translation>F6-&amp;Qual.</translation>
    </message>
    <message>
        <source>F7-Pes&amp;o</source>
        <translation>F7-&amp;Weight</translation>
    </message>
    <message>
        <source>F8-&amp;Gancheira</source>
        <translation>F8-&amp;Hook Rack</translation>
    </message>
    <message>
        <source>F9-&amp;Tara</source>
        <translation>F9-&amp;Tare</translation>
    </message>
    <message>
        <source>F10-&amp;Ultima</source>
        <translation>F10-&amp;Last</translation>
    </message>
    <message>
        <source>Alt+F10-Etiq.</source>
        <translation>Alt+F10-Lab&amp;el</translation>
    </message>
    <message>
        <source>F11-Lote</source>
        <translation>F11-Lot</translation>
    </message>
    <message>
        <source>Alt+F12-Parar</source>
        <translation>Alt+F12-Stop</translation>
    </message>
    <message>
        <source>Produto &lt;Ctrl+F3&gt;</source>
        <translation>Product &lt;Ctrl+F3&gt;</translation>
    </message>
    <message>
        <source>Lote&lt;Ctrl+F2&gt;</source>
        <translation>Lot&lt;Ctrl+F2&gt;</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>OP/RP</source>
        <translation>PO/RP</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Taras</source>
        <translation>Tares</translation>
    </message>
    <message>
        <source>Tara Carretilha</source>
        <translation>Trolley Tare</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook Rack</translation>
    </message>
    <message>
        <source>Tara Gancheira</source>
        <translation>Hook-Rack Tare</translation>
    </message>
    <message>
        <source>Balancim</source>
        <translation>Rocker</translation>
    </message>
    <message>
        <source>Recipiente</source>
        <translation>Container</translation>
    </message>
    <message>
        <source>Varas</source>
        <translation>Rods</translation>
    </message>
    <message>
        <source>Recipiente KG</source>
        <translation>Container KG</translation>
    </message>
    <message>
        <source>Vara KG</source>
        <translation>Rod KG</translation>
    </message>
    <message>
        <source>Total Tara KG</source>
        <translation>Total Tare KG</translation>
    </message>
    <message>
        <source>Bruto</source>
        <translation>Gross</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>F5 - Confirma</source>
        <translation>F5 - &amp;Confirm</translation>
    </message>
    <message>
        <source>&amp;Pesagem Automática</source>
        <translation>&amp;Automatic Weighing</translation>
    </message>
    <message>
        <source>Pesagem Manual</source>
        <translation>Manual Weighing</translation>
    </message>
    <message>
        <source>Peso Confirmado!</source>
        <translation>Weight Confirmed!</translation>
    </message>
    <message>
        <source>Aguardando Pesagem ...</source>
        <translation>Waiting for Weighing ...</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Dia</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Registrado</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Restante</source>
        <translation>Remaining</translation>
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
        <translation>Product: %1
Lot: %2
Quantity: %3
Gross Weight: %4
Tare: %5
Net Weight: %6
Production: %7
Box: %8</translation>
    </message>
    <message>
        <source>Motivo Impressão 2ª Via não Localizado!</source>
        <translation>Second Copy Printing Reason not Found!</translation>
    </message>
    <message>
        <source>Impressão Segunda Via </source>
        <translation>Second Copy Printing </translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalhe</name>
    <message>
        <source>Detalhes Entrada Produção</source>
        <translation>Production Entry Details</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar</source>
        <translation>F1-Cl&amp;ose</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir</source>
        <translation>F1-&amp;Open</translation>
    </message>
    <message>
        <source>Etiqueta Reprocesso</source>
        <translation>Reprocessing Label</translation>
    </message>
    <message>
        <source>Etiqueta Rastreabilidade</source>
        <translation>Traceability Label</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Leitor/Bal</source>
        <translation>Reader/Scale</translation>
    </message>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Tipificação</source>
        <translation>Typification</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Estável</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Em movimento</source>
        <translation>Moving</translation>
    </message>
    <message>
        <source>Fora do limite</source>
        <translation>Out of limits</translation>
    </message>
    <message>
        <source>Sem comunicação</source>
        <translation>No communication</translation>
    </message>
    <message>
        <source>OP: </source>
        <translation>P.O.: </translation>
    </message>
    <message>
        <source> Produto: </source>
        <translation> Product: </translation>
    </message>
    <message>
        <source>Deseja estornar a pesagem Nº %1?</source>
        <translation>Reverse weighing No. %1?</translation>
    </message>
    <message>
        <source>Produto: %1</source>
        <translation>Product: %1</translation>
    </message>
    <message>
        <source>Peso: %1 kg</source>
        <translation>Weight: %1 kg</translation>
    </message>
    <message>
        <source>Etiqueta: %1</source>
        <translation>Label: %1</translation>
    </message>
    <message>
        <source>Pesagem Nº %1 estornada.</source>
        <translation>Weighing No. %1 reversed.</translation>
    </message>
    <message>
        <source>Pesagens Nº %1 estornadas.</source>
        <translation>Weighings No. %1 reversed.</translation>
    </message>
    <message>
        <source>Gravando ...</source>
        <translation>Recording ...</translation>
    </message>
    <message>
        <source>Ordem %1</source>
        <translation>Order %1</translation>
    </message>
    <message>
        <source>O modo de entrada é o da ordem e não é escolhido aqui.</source>
        <translation>The entry mode is the order&apos;s and is not chosen here.</translation>
    </message>
    <message>
        <source>O modo %1 não está liberado para este operador ou esta ordem.</source>
        <translation>The %1 mode is not allowed for this operator or this order.</translation>
    </message>
    <message>
        <source>Lote de Matéria-Prima já encerrado: as teclas da pesagem não atuam nesta ordem.</source>
        <translation>Raw material lot already closed: the weighing keys do not act on this order.</translation>
    </message>
    <message>
        <source>No modo %1 o peso é digitado: F1 não abre a pesagem.</source>
        <translation>In %1 mode the weight is typed: F1 does not open the weighing.</translation>
    </message>
    <message>
        <source>No modo %1 cada etiqueta é gravada com o seu peso: F1 não abre a pesagem.</source>
        <translation>In %1 mode each label is recorded with its own weight: F1 does not open the weighing.</translation>
    </message>
    <message>
        <source>No modo %1 a pesagem abre com a leitura da etiqueta.</source>
        <translation>In %1 mode the weighing opens when a label is read.</translation>
    </message>
    <message>
        <source>Escolha uma ordem de produção antes de abrir a pesagem.</source>
        <translation>Choose a production order before opening the weighing.</translation>
    </message>
    <message>
        <source>A gancheira não é usada no modo %1.</source>
        <translation>The hook rack is not used in %1 mode.</translation>
    </message>
    <message>
        <source>A tara não é fixada no modo %1.</source>
        <translation>The tare is not fixed in %1 mode.</translation>
    </message>
    <message>
        <source>O estorno de etiquetas não está disponível agora.</source>
        <translation>Label reversal is not available now.</translation>
    </message>
    <message>
        <source>Não há pesagem para estornar agora.</source>
        <translation>There is no weighing to reverse now.</translation>
    </message>
    <message>
        <source>Esta linha não usa o controle de paradas.</source>
        <translation>This line does not use stop control.</translation>
    </message>
    <message>
        <source>A etiqueta é digitada nos modos Leitor e Leitor e Balança.</source>
        <translation>The label is typed in the Reader and Reader and Scale modes.</translation>
    </message>
    <message>
        <source>O código de barras é digitado nos modos Leitor e Leitor e Balança.</source>
        <translation>The barcode is typed in the Reader and Reader and Scale modes.</translation>
    </message>
    <message>
        <source>O produto não é escolhido no modo %1 nesta ordem.</source>
        <translation>The product is not chosen in %1 mode on this order.</translation>
    </message>
    <message>
        <source>O lote não é escolhido no modo %1 nesta ordem.</source>
        <translation>The lot is not chosen in %1 mode on this order.</translation>
    </message>
    <message>
        <source>O peso vem da balança ou da etiqueta no modo %1.</source>
        <translation>The weight comes from the scale or the label in %1 mode.</translation>
    </message>
    <message>
        <source>Este campo não está disponível no modo %1.</source>
        <translation>This field is not available in %1 mode.</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaDetalheEstorno</name>
    <message>
        <source>Informe o Número da Etiqueta....</source>
        <translation>Enter the Label Number....</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Configurar</source>
        <translation>&lt;F8&gt; Configure</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Lote:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Production Date:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>Caixa:</source>
        <translation>Box:</translation>
    </message>
    <message>
        <source>Peso Bruto:</source>
        <translation>Gross Weight:</translation>
    </message>
    <message>
        <source>Tara:</source>
        <translation>Tare:</translation>
    </message>
    <message>
        <source>Peso Líquido:</source>
        <translation>Net Weight:</translation>
    </message>
    <message>
        <source>Usuário:</source>
        <translation>User:</translation>
    </message>
    <message>
        <source>Etiqueta:</source>
        <translation>Label:</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaLeituraEtiqueta</name>
    <message>
        <source>Etiquetas Lidas</source>
        <translation>Labels Read</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Código de Barras</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>Gancheira</source>
        <translation>Hook Rack</translation>
    </message>
    <message>
        <source>Lidas</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Restantes</source>
        <translation>Remaining</translation>
    </message>
    <message>
        <source>F12 - Manual </source>
        <translation>F12 - Manual </translation>
    </message>
    <message>
        <source>Você deve confirmar no botão &quot;OK&quot; ou cancelar o processo no botão &quot;Cancela&quot; para sair desse tela!</source>
        <translation>You must confirm with the &quot;OK&quot; button or cancel the process with the &quot;Cancel&quot; button to leave this screen!</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetorno</name>
    <message>
        <source>Número Caixa</source>
        <translation>Box Number</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <source>Peso Retornado</source>
        <translation>Returned Weight</translation>
    </message>
    <message>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>F1-E&amp;ncerrar Pesagem</source>
        <translation>F1-C&amp;lose Weighing</translation>
    </message>
    <message>
        <source>F1-&amp;Abrir Pesagem</source>
        <translation>F1-&amp;Open Weighing</translation>
    </message>
    <message>
        <source>Pesagem Retorno de Matéria-Prima</source>
        <translation>Raw Material Return Weighing</translation>
    </message>
    <message>
        <source>Ctrl+F2-&amp;E&amp;storno</source>
        <translation>Ctrl+F2-&amp;Reversal</translation>
    </message>
    <message>
        <source>Estorna última Pesagem</source>
        <translation>Reverses the last Weighing</translation>
    </message>
    <message>
        <source>Inicia Leitura de Pesos da Balança</source>
        <translation>Starts Reading Weights from the Scale</translation>
    </message>
    <message>
        <source>F10-2ª Via</source>
        <translation>F10-2nd Copy</translation>
    </message>
    <message>
        <source>Imprimir Segunda Via Etiqueta Garrão</source>
        <translation>Print Second Copy of Shank Label</translation>
    </message>
    <message>
        <source>&lt;F5&gt; - &amp;Confirma</source>
        <translation>&lt;F5&gt; - &amp;Confirm</translation>
    </message>
    <message>
        <source>Confirma Pesagem</source>
        <translation>Confirms the Weighing</translation>
    </message>
    <message>
        <source>Tara &lt;F8&gt;:</source>
        <translation>Tare &lt;F8&gt;:</translation>
    </message>
    <message>
        <source>Pesagem Automática</source>
        <translation>Automatic Weighing</translation>
    </message>
    <message>
        <source>Peso Bruto</source>
        <translation>Gross Weight</translation>
    </message>
    <message>
        <source>Tara</source>
        <translation>Tare</translation>
    </message>
    <message>
        <source>Líquido</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Pesagem Desativada</source>
        <translation>Weighing Disabled</translation>
    </message>
    <message>
        <source>Aguardando Pesagem...</source>
        <translation>Waiting for Weighing...</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>&lt;F6&gt;Etiqueta:</source>
        <translation>&lt;F6&gt;Label:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Production Date:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Expiry Date:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Label Weight:</translation>
    </message>
    <message>
        <source>Pesagem Retorno Produção</source>
        <translation>Production Return Weighing</translation>
    </message>
</context>
<context>
    <name>TF_PesagemDesossaRetornoEstorno</name>
    <message>
        <source>Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !</source>
        <translation>Label Number does not exist or was not read in the Slaughter Check !</translation>
    </message>
    <message>
        <source>Operação não permitida! Etiqueta não informada!</source>
        <translation>Operation not allowed! Label not given!</translation>
    </message>
    <message>
        <source>Estorno realizado com sucesso!</source>
        <translation>Reversal completed successfully!</translation>
    </message>
    <message>
        <source>Estorno Pesagem</source>
        <translation>Weighing Reversal</translation>
    </message>
    <message>
        <source>&lt;F5&gt; &amp;OK</source>
        <translation>&lt;F5&gt; &amp;OK</translation>
    </message>
    <message>
        <source>&lt;F4&gt; &amp;Cancel</source>
        <translation>&lt;F4&gt; &amp;Cancel</translation>
    </message>
    <message>
        <source>&lt;F8&gt; Con&amp;figurar</source>
        <translation>&lt;F8&gt; Con&amp;figure</translation>
    </message>
    <message>
        <source>Forma de Entrada</source>
        <translation>Entry Mode</translation>
    </message>
    <message>
        <source>Leitor</source>
        <translation>Reader</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>&lt;F2&gt; Última Pesagem</source>
        <translation>&lt;F2&gt; Last Weighing</translation>
    </message>
    <message>
        <source>&lt;F3&gt; Etiqueta</source>
        <translation>&lt;F3&gt; Label</translation>
    </message>
    <message>
        <source>Detalhes da Etiqueta</source>
        <translation>Label Details</translation>
    </message>
    <message>
        <source>Produto:</source>
        <translation>Product:</translation>
    </message>
    <message>
        <source>Data Produção:</source>
        <translation>Production Date:</translation>
    </message>
    <message>
        <source>Data Validade:</source>
        <translation>Expiry Date:</translation>
    </message>
    <message>
        <source>Peças Etiqueta:</source>
        <translation>Label Pieces:</translation>
    </message>
    <message>
        <source>Peso Etiqueta:</source>
        <translation>Label Weight:</translation>
    </message>
</context>
<context>
    <name>Taras</name>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual de acordo com o produto informado!</source>
        <translation>The Hook-rack tare was fixed in the parameters at the current value for the product entered!</translation>
    </message>
    <message>
        <source>A tara da Gancheira foi fixada nos parâmetros com o valor atual!</source>
        <translation>The Hook-rack tare was fixed in the parameters at the current value!</translation>
    </message>
    <message>
        <source>A tara da Carretilha foi fixada nos parâmetros com o valor atual!</source>
        <translation>The Trolley tare was fixed in the parameters at the current value!</translation>
    </message>
    <message>
        <source>Valor da tara carretilha não pode ser menor que zero!</source>
        <translation>The trolley tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>Valor da tara gancheira não pode ser menor que zero!</source>
        <translation>The hook-rack tare cannot be less than zero!</translation>
    </message>
    <message>
        <source>É Necessário informar o produto!</source>
        <translation>The product must be entered!</translation>
    </message>
    <message>
        <source>Produto não possui tara balancim cadastrada!</source>
        <translation>The product has no rocker tare registered!</translation>
    </message>
    <message>
        <source>Está iniciado a leitura de Etiquetas da Rastreabilidade!
Termine esse processo para poder alterar a gancheira!</source>
        <translation>Traceability Label reading has started!
Finish that process to change the hook rack!</translation>
    </message>
</context>
<context>
    <name>confirmacao</name>
    <message>
        <source>Operação não Permitida! Ordem de Produção já conclúida! </source>
        <translation>Operation not Allowed! Production Order already concluded! </translation>
    </message>
    <message>
        <source>Operação não Permitida! Realize a leitura da etiqueta antes de realizar a pesagem! </source>
        <translation>Operation not Allowed! Read the label before weighing! </translation>
    </message>
    <message>
        <source>É necessário informar o codigo de barras de rastreabilidade para a forma entrada Leitor/Balança!</source>
        <translation>The traceability barcode must be given for the Reader/Scale entry mode!</translation>
    </message>
    <message>
        <source>É necessário informar a forma entrada Leitor/Balança para ler uma etiqueta de terceiro com produto composto!</source>
        <translation>The Reader/Scale entry mode is needed to read a third party&apos;s label with a composed product!</translation>
    </message>
    <message>
        <source>É necessário informar o produto!</source>
        <translation>The product must be given!</translation>
    </message>
    <message>
        <source>Informe a </source>
        <translation>Give the </translation>
    </message>
    <message>
        <source>Forma de Entrada</source>
        <translation>Entry Mode</translation>
    </message>
    <message>
        <source> para continuar !</source>
        <translation> to continue !</translation>
    </message>
    <message>
        <source>Operação não Permitida! Quantidade de peças esgotada! </source>
        <translation>Operation not Allowed! No pieces left! </translation>
    </message>
    <message>
        <source>É necessário informar o Lote!!!</source>
        <translation>The Lot must be given!!!</translation>
    </message>
    <message>
        <source>Lote Inexistente ou não permitido para o usuário ou Espécie de Gado. Checar Cadastro de Lote!!!</source>
        <translation>Lot missing or not allowed for the user or Cattle Species. Check the Lot register!!!</translation>
    </message>
    <message>
        <source>Peso Inválido !!! </source>
        <translation>Invalid Weight !!! </translation>
    </message>
    <message>
        <source> abaixo do peso mínimo </source>
        <translation> below the minimum weight </translation>
    </message>
    <message>
        <source> acima do peso máximo </source>
        <translation> above the maximum weight </translation>
    </message>
    <message>
        <source>A pesagem foi gravada.</source>
        <translation>The weighing was recorded.</translation>
    </message>
    <message>
        <source>A pesagem não foi gravada.</source>
        <translation>The weighing was not recorded.</translation>
    </message>
</context>
</TS>
