<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>devices</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>The configured communication port &quot;%1&quot; does not exist or is unavailable.</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.
Entre em contato com o suporte técnico!</source>
        <translation>Unknown device.
Please contact technical support!</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação &quot;%1:%2
%3</source>
        <translation>Could not open the communication port &quot;%1:%2
%3</translation>
    </message>
    <message>
        <source>Endereço da balança não informado.</source>
        <translation>The scale address is missing.</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>Attention! Scale not found! Check that the Scale is switched on and connected to the Workstation!!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>ATTENTION! There are no configured scales. Please check.</translation>
    </message>
</context>
<context>
    <name>PortaSerial</name>
    <message>
        <source>A porta %1 não é uma porta serial desta estação.</source>
        <translation>Port %1 is not a serial port of this station.</translation>
    </message>
</context>
<context>
    <name>SeletorBalanca</name>
    <message>
        <source>Balança</source>
        <translation>Scale</translation>
    </message>
</context>
<context>
    <name>ChaveBalanca</name>
    <message>
        <source>Balança ligada / desligada</source>
        <translation>Scale on / off</translation>
    </message>
    <message>
        <source>LIG</source>
        <translation>ON</translation>
    </message>
    <message>
        <source>DESL</source>
        <translation>OFF</translation>
    </message>
</context>
<context>
    <name>ConfiguracaoPortaSerial</name>
    <message>
        <source>Configuração da Porta</source>
        <translation>Port Settings</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Odd</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Mark</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Hardware (RTS/CTS)</source>
        <translation>Hardware (RTS/CTS)</translation>
    </message>
    <message>
        <source>Software (XON/XOFF)</source>
        <translation>Software (XON/XOFF)</translation>
    </message>
    <message>
        <source>&amp;Porta</source>
        <translation>&amp;Port</translation>
    </message>
    <message>
        <source>&amp;Velocidade</source>
        <translation>&amp;Speed</translation>
    </message>
    <message>
        <source>Bits de &amp;dados</source>
        <translation>&amp;Data bits</translation>
    </message>
    <message>
        <source>&amp;Bits de parada</source>
        <translation>Stop &amp;bits</translation>
    </message>
    <message>
        <source>Pa&amp;ridade</source>
        <translation>Pa&amp;rity</translation>
    </message>
    <message>
        <source>Controle de &amp;fluxo</source>
        <translation>&amp;Flow control</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
</TS>
