<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>db</name>
    <message>
        <source>A conexão com o banco de dados foi perdida. Aguarde o servidor voltar a responder e repita a operação.</source>
        <translation>The connection to the database was lost. Wait until the server answers again and repeat the operation.</translation>
    </message>
    <message>
        <source>A transação foi desfeita por um erro anterior: nada foi gravado.</source>
        <translation>The transaction was undone by an earlier error: nothing was saved.</translation>
    </message>
    <message>
        <source>A transação foi desfeita por um erro anterior ou pela perda da conexão: nada foi gravado.</source>
        <translation>The transaction was undone by an earlier error or by the loss of the connection: nothing was saved.</translation>
    </message>
    <message>
        <source>Os dados estão sendo gravados por outra estação. Aguarde um momento e tente de novo: nada foi gravado.</source>
        <translation>The data are being saved by another station. Wait a moment and try again: nothing was saved.</translation>
    </message>
    <message>
        <source>O servidor reserva do banco de dados não confirmou a gravação: as pesagens estão sendo gravadas só no servidor principal. Avise a informática.</source>
        <translation>The standby database server did not confirm the recording: weighings are being recorded on the primary server only. Tell the IT staff.</translation>
    </message>
</context>
</TS>
