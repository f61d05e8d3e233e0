<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>db</name>
    <message>
        <source>A conexão com o banco de dados foi perdida. Aguarde o servidor voltar a responder e repita a operação.</source>
        <translation>Se perdió la conexión con la base de datos. Espere que el servidor vuelva a responder y repita la operación.</translation>
    </message>
    <message>
        <source>A transação foi desfeita por um erro anterior: nada foi gravado.</source>
        <translation>La transacción fue deshecha por un error anterior: no se grabó nada.</translation>
    </message>
    <message>
        <source>A transação foi desfeita por um erro anterior ou pela perda da conexão: nada foi gravado.</source>
        <translation>La transacción fue deshecha por un error anterior o por la pérdida de la conexión: no se grabó nada.</translation>
    </message>
    <message>
        <source>Os dados estão sendo gravados por outra estação. Aguarde um momento e tente de novo: nada foi gravado.</source>
        <translation>Los datos están siendo grabados por otra estación. Espere un momento e intente de nuevo: no se grabó nada.</translation>
    </message>
    <message>
        <source>O servidor reserva do banco de dados não confirmou a gravação: as pesagens estão sendo gravadas só no servidor principal. Avise a informática.</source>
        <translation>El servidor de reserva de la base de datos no confirmó la grabación: los pesajes se están grabando solo en el servidor principal. Avise a informática.</translation>
    </message>
</context>
</TS>
