<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Rastreio</name>
    <message>
        <location filename="../rastreio.cpp" line="117"/>
        <source>Carcaças e lados (origem)</source>
        <translation>Carcasses and sides (origin)</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="118"/>
        <source>Caixas e lotes</source>
        <translation>Boxes and lots</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="119"/>
        <source>Pallets e gancheiras</source>
        <translation>Pallets and hook racks</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="120"/>
        <location filename="../rastreio.cpp" line="184"/>
        <source>Pesagens</source>
        <translation>Weighings</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="121"/>
        <source>Ordens de produção</source>
        <translation>Production orders</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="122"/>
        <source>Retornos e caixas novas</source>
        <translation>Returns and new boxes</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="123"/>
        <source>Segundas vias de etiquetas</source>
        <translation>Label second copies</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="124"/>
        <source>Quarteios</source>
        <translation>Quarterings</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="131"/>
        <source>Registro de abate</source>
        <translation>Slaughter record</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="132"/>
        <source>Lado</source>
        <translation>Side</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="133"/>
        <source>Carcaça</source>
        <translation>Carcass</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="134"/>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="135"/>
        <source>Data de abate</source>
        <translation>Slaughter date</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="136"/>
        <source>Id lote de abate</source>
        <translation>Slaughter lot id</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="137"/>
        <source>Lote de abate</source>
        <translation>Slaughter lot</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="138"/>
        <source>Abatedouro</source>
        <translation>Slaughterhouse</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="139"/>
        <source>Nome do abatedouro</source>
        <translation>Slaughterhouse name</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="140"/>
        <source>Recepção</source>
        <translation>Reception</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="141"/>
        <source>Data da recepção</source>
        <translation>Reception date</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="142"/>
        <source>Relação</source>
        <translation>Relation</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="143"/>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="144"/>
        <source>Caixa</source>
        <translation>Box</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="145"/>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="146"/>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="147"/>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="148"/>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="149"/>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="150"/>
        <source>Validade</source>
        <translation>Expiry</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="151"/>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="152"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="153"/>
        <source>Gancheira</source>
        <translation>Hook rack</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="154"/>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="155"/>
        <location filename="../rastreio.cpp" line="156"/>
        <source>Estação</source>
        <translation>Station</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="157"/>
        <source>Etiqueta em</source>
        <translation>Labelled on</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="158"/>
        <source>Situação</source>
        <translation>State</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="159"/>
        <source>Baixada em</source>
        <translation>Taken out on</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="160"/>
        <source>Baixada por</source>
        <translation>Taken out by</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="161"/>
        <source>Tipo</source>
        <translation>Kind</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="162"/>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="163"/>
        <source>Montagem</source>
        <translation>Built</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="164"/>
        <source>Montado por</source>
        <translation>Built by</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="165"/>
        <source>Desmontagem</source>
        <translation>Dismantled</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="166"/>
        <source>Desmontado por</source>
        <translation>Dismantled by</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="167"/>
        <source>Caixas</source>
        <translation>Boxes</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="168"/>
        <source>Pesagem</source>
        <translation>Weighing</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="169"/>
        <source>Estorno</source>
        <translation>Reversal</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="170"/>
        <source>Estornada em</source>
        <translation>Reversed on</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="171"/>
        <source>Estornada por</source>
        <translation>Reversed by</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="172"/>
        <source>Ordem</source>
        <translation>Order</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="173"/>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="174"/>
        <source>Data e hora</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="175"/>
        <source>Tara gancheira</source>
        <translation>Hook rack tare</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="176"/>
        <source>Tara carretilha</source>
        <translation>Trolley tare</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="177"/>
        <source>Tara balancim</source>
        <translation>Rocker tare</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="178"/>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="179"/>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="180"/>
        <source>Descrição da tabela</source>
        <translation>Table description</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="181"/>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="182"/>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="183"/>
        <source>Veículo</source>
        <translation>Vehicle</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="185"/>
        <source>Estornadas</source>
        <translation>Reversed</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="186"/>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="187"/>
        <source>Caixa lida</source>
        <translation>Box read</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="188"/>
        <source>Caixa nova</source>
        <translation>New box</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="189"/>
        <source>Lote novo</source>
        <translation>New lot</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="190"/>
        <source>Peso retornado</source>
        <translation>Weight returned</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="191"/>
        <source>Peças</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="192"/>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="193"/>
        <source>Data do retorno</source>
        <translation>Return date</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="194"/>
        <source>Segunda via</source>
        <translation>Second copy</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="195"/>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="196"/>
        <source>Impressa em</source>
        <translation>Printed on</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="197"/>
        <source>Quarteio</source>
        <translation>Quartering</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="198"/>
        <source>Peça</source>
        <translation>Piece</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="199"/>
        <source>Criado por</source>
        <translation>Created by</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="200"/>
        <source>Data do quarteio</source>
        <translation>Quartering date</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="201"/>
        <source>Linha da lista</source>
        <translation>List line</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="202"/>
        <source>Peso da caixa</source>
        <translation>Box weight</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="203"/>
        <source>Peso pesado</source>
        <translation>Weight weighed</translation>
    </message>
    <message>
        <location filename="../saida.cpp" line="79"/>
        <source>(nada)</source>
        <translation>(nothing)</translation>
    </message>
</context>
<context>
    <name>rastreio</name>
    <message>
        <location filename="../pedido.cpp" line="86"/>
        <source>Informe o que rastrear e a sua chave.</source>
        <translation>Say what to trace and its key.</translation>
    </message>
    <message>
        <location filename="../pedido.cpp" line="88"/>
        <source>Número inválido: %1</source>
        <translation>Invalid number: %1</translation>
    </message>
    <message>
        <location filename="../pedido.cpp" line="100"/>
        <source>Registro de abate inválido: %1</source>
        <translation>Invalid slaughter record: %1</translation>
    </message>
    <message>
        <location filename="../pedido.cpp" line="117"/>
        <source>Data de abate inválida: %1</source>
        <translation>Invalid slaughter date: %1</translation>
    </message>
    <message>
        <location filename="../pedido.cpp" line="120"/>
        <source>Não sei rastrear &quot;%1&quot;.</source>
        <translation>Cannot trace &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
