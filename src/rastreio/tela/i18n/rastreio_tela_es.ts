<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>Rastreio</name>
    <message>
        <location filename="../pintorrastreio.cpp" line="83"/>
        <source>Página %1</source>
        <translation>Página %1</translation>
    </message>
</context>
<context>
    <name>TF_Rastreio</name>
    <message>
        <location filename="../telarastreio.cpp" line="93"/>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="94"/>
        <source>Caixa ou etiqueta</source>
        <translation>Caja o etiqueta</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="95"/>
        <source>Lote (id)</source>
        <translation>Lote (id)</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="96"/>
        <source>Carcaça (registro e lado)</source>
        <translation>Canal (registro y lado)</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="97"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="98"/>
        <source>Gancheira</source>
        <translation>Gancho</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="99"/>
        <source>Lote de abate</source>
        <translation>Lote de faena</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="100"/>
        <source>Abatedouro e dia</source>
        <translation>Frigorífico y día</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="101"/>
        <source>Ordem de produção</source>
        <translation>Orden de producción</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="102"/>
        <source>Recepção (fornecedor)</source>
        <translation>Recepción (proveedor)</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="104"/>
        <source>Leia a etiqueta ou digite o código e tecle Enter</source>
        <translation>Lea la etiqueta o digite el código y pulse Enter</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="105"/>
        <source>Cadeia inteira</source>
        <translation>Cadena entera</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="106"/>
        <source>F5 Rastrear</source>
        <translation>F5 Rastrear</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="107"/>
        <source>F6 Recolhimento</source>
        <translation>F6 Retiro</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="108"/>
        <source>F8 PDF</source>
        <translation>F8 PDF</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="109"/>
        <source>F9 Planilha</source>
        <translation>F9 Planilla</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="110"/>
        <source>Esc Sair</source>
        <translation>Esc Salir</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="153"/>
        <source>Informe o que rastrear.</source>
        <translation>Informe qué rastrear.</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="175"/>
        <source>Código inválido: %1</source>
        <translation>Código inválido: %1</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="212"/>
        <source>%1: %2 caixa(s), %3 pesagem(ns).</source>
        <translation>%1: %2 caja(s), %3 pesaje(s).</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="216"/>
        <location filename="../telarastreio.cpp" line="227"/>
        <source>Nada registrado para %1.</source>
        <translation>Nada registrado para %1.</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="226"/>
        <location filename="../telarastreio.cpp" line="239"/>
        <source>Recolhimento</source>
        <translation>Retiro</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="228"/>
        <source>Recolhimento de %1: %2 linha(s).</source>
        <translation>Retiro de %1: %2 línea(s).</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="242"/>
        <location filename="../telarastreio.cpp" line="258"/>
        <source>Rastreie antes de exportar.</source>
        <translation>Rastree antes de exportar.</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="245"/>
        <source>Exportar PDF</source>
        <translation>Exportar PDF</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="245"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="247"/>
        <source>Rastreabilidade: %1</source>
        <translation>Trazabilidad: %1</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="249"/>
        <location filename="../telarastreio.cpp" line="265"/>
        <source>Exportado para %1.</source>
        <translation>Exportado a %1.</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="262"/>
        <source>Exportar planilha</source>
        <translation>Exportar planilla</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="262"/>
        <source>Planilha (*.xlsx)</source>
        <translation>Planilla (*.xlsx)</translation>
    </message>
</context>
</TS>
