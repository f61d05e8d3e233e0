#pragma once

#include <QString>

class ContextoEntrada;

// The order the entry screen opened, with its line and the company's settings, as the station reads them: copied
// once when the station opens and again whenever the operator switches order, so that the station's rules read
// named fields instead of the entry screen's columns.
struct OrdemEntrada {
    // The order.
    double idOrdemProducao = 0;
    QString operacao;           // "R": reprocessing
    QString origem;             // "I": industry, "P": planned
    QString formaMovimentacao;  // "L": raw material moved by label, "S": ...
    QString situacao;           // "A": the raw-material lot is closed
    bool abate = false;         // raw material from a slaughter (the order has a slaughter date)
    double idFamilia = 0;
    QString descricaoFamilia;
    QString numeroLote;  // the lot of the entry screen, empty without one
    QString descricaoLote;
    double idParametroLote = 0;

    // The production line.
    double idLinha = 0;
    double empresa = 0;
    QString formaEntradaPadrao;  // B, M, L or A (the modes of the station)
    bool etapas = false;         // the line works in stages
    double idEndereco = 0;
    double almoxarifadoProducao = 0;
    bool retornoMateriaPrima = false;
    bool permiteSubstituto = false;  // production may replace the order's raw material

    // The company's production settings.
    double controlaTerminal = 0;  // orders are handed to stations
    bool controleParadas = false;
    bool reclassifica = false;  // products are reclassified at the deboning entry

    // The entry screen's current order, line and settings.
    static OrdemEntrada de(const ContextoEntrada& entrada);

    bool reprocesso() const { return operacao == QLatin1String("R"); }
    bool loteEncerrado() const { return situacao == QLatin1String("A"); }
    bool temLote() const { return numeroLote.toDouble() != 0; }
};
