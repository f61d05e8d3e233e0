<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Elegibilidade</name>
    <message>
        <source>Operação não permitida! A O.P. %1 vai para um destino com rotulagem UE: o seu lote só pode ter carcaças de um abatedouro e de um dia de abate.
No lote: SIF %2, abate de %3.
Esta matéria-prima: SIF %4, abate de %5.</source>
        <translation>¡Operación no permitida! La O.P. %1 va a un destino con rotulado UE: su lote solo puede tener canales de un matadero y de un día de faena.
En el lote: SIF %2, faena del %3.
Esta materia prima: SIF %4, faena del %5.</translation>
    </message>
    <message>
        <source>data não informada</source>
        <translation>fecha no informada</translation>
    </message>
    <message>
        <source>Não está parametrizado as procedências do Mercado Destino Informado nos Itens desta Ordem de Produção.
Acesse o cadastro de "Destino Abate" e informe as procedências permitidas!!!</source>
        <translation>No están parametrizadas las procedencias del Mercado Destino Informado en los Ítems de esta Orden de Producción.
¡Acceda al registro de "Destino Faena" e informe las procedencias permitidas!!!</translation>
    </message>
    <message>
        <source>O Mercado Destino %1 - %2 da O.V. não permite carcaças habilitada para %3 - %4</source>
        <translation>El Mercado Destino %1 - %2 de la O.V. no permite canales habilitadas para %3 - %4</translation>
    </message>
    <message>
        <source>O Mercado Destino "%1" da O.V. não permite a Classificação Chile "%2"</source>
        <translation>El Mercado Destino "%1" de la O.V. no permite la Clasificación Chile "%2"</translation>
    </message>
    <message>
        <source>PH não informado para esta Carcaça!
Data Abate: %1
Sequência: %2</source>
        <translation>¡PH no informado para esta Canal!
Fecha Faena: %1
Secuencia: %2</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada por PH!
PH Carcaça = %1
PH Mercado Destino = %2 a %3</source>
        <translation>¡Esta canal no está clasificada por PH!
PH Canal = %1
PH Mercado Destino = %2 a %3</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como "EX" - Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>Esta canal no está clasificada como "EX" - Exportable en la Digitación de PH. 
Y el destino informado en la Orden de Venta exige que el PH sea verificado.!!</translation>
    </message>
    <message>
        <source>Esta carcaça não está classificada como "EX" ou "NR" - Exportável ou Não Exportável na Digitação de PH. 
E o destino informado na Ordem de Venda exige que o PH seja verificado.!!</source>
        <translation>Esta canal no está clasificada como "EX" o "NR" - Exportable o No Exportable en la Digitación de PH. 
Y el destino informado en la Orden de Venta exige que el PH sea verificado.!!</translation>
    </message>
    <message>
        <source>A Carcaça pertence a uma Câmara que NÃO está marcada como Maturada na Digitação de PH!!</source>
        <translation>¡La Canal pertenece a una Cámara que NO está marcada como Madurada en la Digitación de PH!!</translation>
    </message>
    <message>
        <source>A quantidade de tempo de maturação - %1 hora(s) -  é maior que o intervalo entre o fechamento e a abertura da câmara (%2) - %3 hora(s) -. 
E o destino informado na Ordem de Venda exige que seja maior ou igual.!!</source>
        <translation>La cantidad de tiempo de maduración - %1 hora(s) -  es mayor que el intervalo entre el cierre y la apertura de la cámara (%2) - %3 hora(s) -. 
Y el destino informado en la Orden de Venta exige que sea mayor o igual.!!</translation>
    </message>
    <message>
        <source>A etiqueta lida não foi gerada pela pesagem de Quarteio!
Não é possível obter dados necessários para validação de exigências do destino informado nos Itens da Ordem de Venda desta O.P. !
Esta etiqueta não pode ser lida nesta O.P.!</source>
        <translation>¡La etiqueta leída no fue generada por el pesaje de Cuarteo!
¡No es posible obtener los datos necesarios para validar las exigencias del destino informado en los Ítems de la Orden de Venta de esta O.P. !
¡Esta etiqueta no puede ser leída en esta O.P.!</translation>
    </message>
    <message>
        <source>Operação não permitida!
Esta carcaça pertence a um lote desclassificado para o Mercado de Destino %1!</source>
        <translation>¡Operación no permitida!
¡Esta canal pertenece a un lote descalificado para el Mercado de Destino %1!</translation>
    </message>
    <message>
        <source>Operação não Pemitida! É necessário informar a Data de Abate para a Ordem de Produção na Aba "Lote Matéria-Prima".</source>
        <translation>¡Operación no Permitida! Es necesario informar la Fecha de Faena para la Orden de Producción en la pestaña "Lote Materia Prima".</translation>
    </message>
    <message>
        <source>A data de abate da ordem de produção (%1) não é a mesma do abate da carcaça (%2). 
E o destino informado na Ordem de Venda exige que essas datas sejam iguais.!</source>
        <translation>La fecha de faena de la orden de producción (%1) no es la misma de la faena de la canal (%2). 
Y el destino informado en la Orden de Venta exige que esas fechas sean iguales.!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Carcaça foi Desclassificada para o Mercado de Destino %1
Motivo(s) :%2</source>
        <translation>¡Operación no Permitida! Canal fue Descalificada para el Mercado de Destino %1
Motivo(s) :%2</translation>
    </message>
    <message>
        <source>Esta carcaça possui uma cronologia(%1 - %2) não válida para o Destino da Ordem de Venda que prevê Cronologia de "%3 à %4". 
O destino informado na Ordem de Venda exige que a Cronologia seja válida!!</source>
        <translation>Esta canal posee una cronología(%1 - %2) no válida para el Destino de la Orden de Venta que prevé Cronología de "%3 a %4". 
¡¡El destino informado en la Orden de Venta exige que la Cronología sea válida!!</translation>
    </message>
    <message>
        <source>Nenhuma Procêdencia permitida para essa Ordem de Produção! Por favor, verifique.</source>
        <translation>¡Ninguna Procedencia permitida para esta Orden de Producción! Por favor, verifique.</translation>
    </message>
    <message>
        <source>Não é possível fazer a Entrada dessa MP, a procedência da mesma é "%1" e não está permitida para esta Ordem de Produção! Procedências permitidas: (%2)!</source>
        <translation>No es posible hacer la Entrada de esta MP, su procedencia es "%1" y no está permitida para esta Orden de Producción! Procedencias permitidas: (%2)!</translation>
    </message>
    <message>
        <source>Data de Abate lido(%1) diferente da Matéria-Prima Informada na OP!</source>
        <translation>¡Fecha de Faena leída(%1) diferente de la Materia Prima Informada en la OP!</translation>
    </message>
    <message>
        <source>O Lote (%1) Sequência ( %2 ) deste Produto não está cadastrado na Matéria-Prima da OP %3! Verifique!</source>
        <translation>¡El Lote (%1) Secuencia ( %2 ) de este Producto no está registrado en la Materia Prima de la OP %3! ¡Verifique!</translation>
    </message>
    <message>
        <source>Produto não permitido!
O lote de matéria prima %1 da Ordem de Produção %2 está relacionado à recepção [%3] e este produto não foi recepcionado!</source>
        <translation>¡Producto no permitido!
El lote de materia prima %1 de la Orden de Producción %2 está relacionado a la recepción [%3] y este producto no fue recepcionado!</translation>
    </message>
    <message>
        <source>Não foi possível registrar a Tag RFID %1!</source>
        <translation>¡No fue posible registrar la Tag RFID %1!</translation>
    </message>
</context>
</TS>
