#pragma once

#include "devices/parametrizacao.h"

#include <QDate>
#include <QString>

// What a reversal request was made for: a label chosen in the reversal screen, or the last weighing of the
// order. The reversal's steps are the same for both.
struct TTipoEstorno {
    enum Tipo { ETIQUETA = 0, ULTIMA_PESAGEM = 1 };
    Tipo Estono = ETIQUETA;
};

// The reversal request of the weighing station: one weighing to undo and the stock lot it consumed, as read from
// the weighing itself (never looked up again by box number, which may name another live lot). The display fields
// are what the reversal screen shows. Nothing is reversed unless `ConfimadoEstorno` is set.
struct TEtiqueta {
    TTipoEstorno tipoEstorno;
    QString CodigoBarras;  // the weighing's traceability label
    int flagProdutoComposto = 0;
    double idLoteEntrada = 0;
    QString especieMovimento;
    QString numeroCaixa;
    QString tipoMovimento;
    double peso = 0;
    double idParametroLote = 0;
    double quantidade = 0;
    double idLinhaProducao = 0;
    double codigoAlmoxarifado = 0;
    double sequencialProduto = 0;
    int flagDesossa = 0;
    double idQuarteio = 0;
    double idPesagemDesossa = 0;
    QString codigoProduto;
    QString descricaoProduto;
    QString numeroLote;
    QDate dataProducao;
    double pesoBruto = 0;
    double taraTotal = 0;
    bool ConfimadoEstorno = false;
    // The hook rack the lot hangs on (empty: none).
    QString idGancheira;
};

// Clears every field of the request.
inline void LimparEtiqueta(TEtiqueta& etiqueta) {
    etiqueta = TEtiqueta();
}

// What the reversal screen needs from the station: the order whose weighings it reverses, the line's company, the
// terminal's reader settings and the user shown as the one reversing.
struct PedidoEstorno {
    double idOrdemProducao = 0;
    double empresa = 0;
    TParametrizacaoPeriferico periferico;  // with a serial reader ("S") the screen opens its own port
    QString usuario;
};
