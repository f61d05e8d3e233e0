#pragma once

#include <QIcon>

// The pictures of the toolbar buttons and dialogs, drawn by the program so that every screen looks the same
// whatever icon theme the workstation has.
enum class Figura {
    Nenhuma,
    Sair,
    Ok,
    Cancela,
    Novo,
    Grava,
    Localiza,
    Detalhe,
    Imprime,
    Grafico,
    Visualiza,
    Exporta,
    Envia,
    Tabela,
    Chave,
    Continua,
};

QIcon figura(Figura qual);
