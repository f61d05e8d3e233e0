<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>devices</name>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Porta de Comunicação parametrizada &quot;%1&quot; não existe ou está indisponível.</source>
        <translation>El puerto de comunicación configurado &quot;%1&quot; no existe o no está disponible.</translation>
    </message>
    <message>
        <source>Dispositivo desconhecido.
Entre em contato com o suporte técnico!</source>
        <translation>Dispositivo desconocido.
¡Póngase en contacto con el soporte técnico!</translation>
    </message>
    <message>
        <source>Não foi possível abrir a porta de comunicação &quot;%1:%2
%3</source>
        <translation>No fue posible abrir el puerto de comunicación &quot;%1:%2
%3</translation>
    </message>
    <message>
        <source>Endereço da balança não informado.</source>
        <translation>Dirección de la balanza no informada.</translation>
    </message>
    <message>
        <source>Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!</source>
        <translation>¡Atención! ¡Balanza no localizada! ¡¡Verifique si la Balanza está encendida y conectada a la Estación de Trabajo!!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No hay balanzas configuradas. Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>PortaSerial</name>
    <message>
        <source>A porta %1 não é uma porta serial desta estação.</source>
        <translation>El puerto %1 no es un puerto serie de esta estación.</translation>
    </message>
</context>
<context>
    <name>SeletorBalanca</name>
    <message>
        <source>Balança</source>
        <translation>Balanza</translation>
    </message>
</context>
<context>
    <name>ChaveBalanca</name>
    <message>
        <source>Balança ligada / desligada</source>
        <translation>Balanza encendida / apagada</translation>
    </message>
    <message>
        <source>LIG</source>
        <translation>ENC</translation>
    </message>
    <message>
        <source>DESL</source>
        <translation>APAG</translation>
    </message>
</context>
<context>
    <name>ConfiguracaoPortaSerial</name>
    <message>
        <source>Configuração da Porta</source>
        <translation>Configuración del Puerto</translation>
    </message>
    <message>
        <source>Nenhuma</source>
        <translation>Ninguna</translation>
    </message>
    <message>
        <source>Par</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>Ímpar</source>
        <translation>Impar</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Espaço</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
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
        <translation>&amp;Puerto</translation>
    </message>
    <message>
        <source>&amp;Velocidade</source>
        <translation>&amp;Velocidad</translation>
    </message>
    <message>
        <source>Bits de &amp;dados</source>
        <translation>Bits de &amp;datos</translation>
    </message>
    <message>
        <source>&amp;Bits de parada</source>
        <translation>&amp;Bits de parada</translation>
    </message>
    <message>
        <source>Pa&amp;ridade</source>
        <translation>Pa&amp;ridad</translation>
    </message>
    <message>
        <source>Controle de &amp;fluxo</source>
        <translation>Control de &amp;flujo</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
</context>
</TS>
