<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Rastreio</name>
    <message>
        <location filename="../rastreio.cpp" line="117"/>
        <source>Carcaças e lados (origem)</source>
        <translation>Canales y lados (origen)</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="118"/>
        <source>Caixas e lotes</source>
        <translation>Cajas y lotes</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="119"/>
        <source>Pallets e gancheiras</source>
        <translation>Pallets y ganchos</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="120"/>
        <location filename="../rastreio.cpp" line="184"/>
        <source>Pesagens</source>
        <translation>Pesajes</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="121"/>
        <source>Ordens de produção</source>
        <translation>Órdenes de producción</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="122"/>
        <source>Retornos e caixas novas</source>
        <translation>Devoluciones y cajas nuevas</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="123"/>
        <source>Segundas vias de etiquetas</source>
        <translation>Segundas vías de etiquetas</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="124"/>
        <source>Quarteios</source>
        <translation>Cuarteos</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="131"/>
        <source>Registro de abate</source>
        <translation>Registro de faena</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="132"/>
        <source>Lado</source>
        <translation>Lado</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="133"/>
        <source>Carcaça</source>
        <translation>Canal</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="134"/>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="135"/>
        <source>Data de abate</source>
        <translation>Fecha de faena</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="136"/>
        <source>Id lote de abate</source>
        <translation>Id lote de faena</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="137"/>
        <source>Lote de abate</source>
        <translation>Lote de faena</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="138"/>
        <source>Abatedouro</source>
        <translation>Frigorífico</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="139"/>
        <source>Nome do abatedouro</source>
        <translation>Nombre del frigorífico</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="140"/>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="141"/>
        <source>Data da recepção</source>
        <translation>Fecha de recepción</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="142"/>
        <source>Relação</source>
        <translation>Relación</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="143"/>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="144"/>
        <source>Caixa</source>
        <translation>Caja</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="145"/>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="146"/>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="147"/>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="148"/>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="149"/>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="150"/>
        <source>Validade</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="151"/>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="152"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="153"/>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="154"/>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="155"/>
        <location filename="../rastreio.cpp" line="156"/>
        <source>Estação</source>
        <translation>Estación</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="157"/>
        <source>Etiqueta em</source>
        <translation>Etiqueta el</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="158"/>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="159"/>
        <source>Baixada em</source>
        <translation>Dada de baja el</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="160"/>
        <source>Baixada por</source>
        <translation>Dada de baja por</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="161"/>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="162"/>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="163"/>
        <source>Montagem</source>
        <translation>Armado</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="164"/>
        <source>Montado por</source>
        <translation>Armado por</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="165"/>
        <source>Desmontagem</source>
        <translation>Desarmado</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="166"/>
        <source>Desmontado por</source>
        <translation>Desarmado por</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="167"/>
        <source>Caixas</source>
        <translation>Cajas</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="168"/>
        <source>Pesagem</source>
        <translation>Pesaje</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="169"/>
        <source>Estorno</source>
        <translation>Reversión</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="170"/>
        <source>Estornada em</source>
        <translation>Revertida el</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="171"/>
        <source>Estornada por</source>
        <translation>Revertida por</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="172"/>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="173"/>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="174"/>
        <source>Data e hora</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="175"/>
        <source>Tara gancheira</source>
        <translation>Tara gancho</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="176"/>
        <source>Tara carretilha</source>
        <translation>Tara carretilla</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="177"/>
        <source>Tara balancim</source>
        <translation>Tara balancín</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="178"/>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="179"/>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="180"/>
        <source>Descrição da tabela</source>
        <translation>Descripción de la tabla</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="181"/>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="182"/>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="183"/>
        <source>Veículo</source>
        <translation>Vehículo</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="185"/>
        <source>Estornadas</source>
        <translation>Revertidas</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="186"/>
        <source>Retorno</source>
        <translation>Devolución</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="187"/>
        <source>Caixa lida</source>
        <translation>Caja leída</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="188"/>
        <source>Caixa nova</source>
        <translation>Caja nueva</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="189"/>
        <source>Lote novo</source>
        <translation>Lote nuevo</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="190"/>
        <source>Peso retornado</source>
        <translation>Peso devuelto</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="191"/>
        <source>Peças</source>
        <translation>Piezas</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="192"/>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="193"/>
        <source>Data do retorno</source>
        <translation>Fecha de la devolución</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="194"/>
        <source>Segunda via</source>
        <translation>Segunda vía</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="195"/>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="196"/>
        <source>Impressa em</source>
        <translation>Impresa el</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="197"/>
        <source>Quarteio</source>
        <translation>Cuarteo</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="198"/>
        <source>Peça</source>
        <translation>Pieza</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="199"/>
        <source>Criado por</source>
        <translation>Creado por</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="200"/>
        <source>Data do quarteio</source>
        <translation>Fecha del cuarteo</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="201"/>
        <source>Linha da lista</source>
        <translation>Línea de la lista</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="202"/>
        <source>Peso da caixa</source>
        <translation>Peso de la caja</translation>
    </message>
    <message>
        <location filename="../rastreio.cpp" line="203"/>
        <source>Peso pesado</source>
        <translation>Peso pesado</translation>
    </message>
    <message>
        <location filename="../saida.cpp" line="79"/>
        <source>(nada)</source>
        <translation>(nada)</translation>
    </message>
</context>
<context>
    <name>rastreio</name>
    <message>
        <location filename="../pedido.cpp" line="86"/>
        <source>Informe o que rastrear e a sua chave.</source>
        <translation>Informe qué rastrear y su clave.</translation>
    </message>
    <message>
        <location filename="../pedido.cpp" line="88"/>
        <source>Número inválido: %1</source>
        <translation>Número inválido: %1</translation>
    </message>
    <message>
        <location filename="../pedido.cpp" line="100"/>
        <source>Registro de abate inválido: %1</source>
        <translation>Registro de faena inválido: %1</translation>
    </message>
    <message>
        <location filename="../pedido.cpp" line="117"/>
        <source>Data de abate inválida: %1</source>
        <translation>Fecha de faena inválida: %1</translation>
    </message>
    <message>
        <location filename="../pedido.cpp" line="120"/>
        <source>Não sei rastrear &quot;%1&quot;.</source>
        <translation>No sé rastrear &quot;%1&quot;.</translation>
    </message>
</context>
</TS>
