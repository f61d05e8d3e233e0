<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>Rastreio</name>
    <message>
        <location filename="../pintorrastreio.cpp" line="83"/>
        <source>Página %1</source>
        <translation>Page %1</translation>
    </message>
</context>
<context>
    <name>TF_Rastreio</name>
    <message>
        <location filename="../telarastreio.cpp" line="93"/>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="94"/>
        <source>Caixa ou etiqueta</source>
        <translation>Box or label</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="95"/>
        <source>Lote (id)</source>
        <translation>Lot (id)</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="96"/>
        <source>Carcaça (registro e lado)</source>
        <translation>Carcass (record and side)</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="97"/>
        <source>Pallet</source>
        <translation>Pallet</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="98"/>
        <source>Gancheira</source>
        <translation>Hook rack</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="99"/>
        <source>Lote de abate</source>
        <translation>Slaughter lot</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="100"/>
        <source>Abatedouro e dia</source>
        <translation>Slaughterhouse and day</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="101"/>
        <source>Ordem de produção</source>
        <translation>Production order</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="102"/>
        <source>Recepção (fornecedor)</source>
        <translation>Reception (supplier)</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="104"/>
        <source>Leia a etiqueta ou digite o código e tecle Enter</source>
        <translation>Scan the label or type the code and press Enter</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="105"/>
        <source>Cadeia inteira</source>
        <translation>Whole chain</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="106"/>
        <source>F5 Rastrear</source>
        <translation>F5 Trace</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="107"/>
        <source>F6 Recolhimento</source>
        <translation>F6 Recall</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="108"/>
        <source>F8 PDF</source>
        <translation>F8 PDF</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="109"/>
        <source>F9 Planilha</source>
        <translation>F9 Spreadsheet</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="110"/>
        <source>Esc Sair</source>
        <translation>Esc Exit</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="153"/>
        <source>Informe o que rastrear.</source>
        <translation>Say what to trace.</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="175"/>
        <source>Código inválido: %1</source>
        <translation>Invalid code: %1</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="212"/>
        <source>%1: %2 caixa(s), %3 pesagem(ns).</source>
        <translation>%1: %2 box(es), %3 weighing(s).</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="216"/>
        <location filename="../telarastreio.cpp" line="227"/>
        <source>Nada registrado para %1.</source>
        <translation>Nothing recorded for %1.</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="226"/>
        <location filename="../telarastreio.cpp" line="239"/>
        <source>Recolhimento</source>
        <translation>Recall</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="228"/>
        <source>Recolhimento de %1: %2 linha(s).</source>
        <translation>Recall of %1: %2 line(s).</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="242"/>
        <location filename="../telarastreio.cpp" line="258"/>
        <source>Rastreie antes de exportar.</source>
        <translation>Trace before exporting.</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="245"/>
        <source>Exportar PDF</source>
        <translation>Export PDF</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="245"/>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="247"/>
        <source>Rastreabilidade: %1</source>
        <translation>Traceability: %1</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="249"/>
        <location filename="../telarastreio.cpp" line="265"/>
        <source>Exportado para %1.</source>
        <translation>Exported to %1.</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="262"/>
        <source>Exportar planilha</source>
        <translation>Export spreadsheet</translation>
    </message>
    <message>
        <location filename="../telarastreio.cpp" line="262"/>
        <source>Planilha (*.xlsx)</source>
        <translation>Spreadsheet (*.xlsx)</translation>
    </message>
</context>
</TS>
