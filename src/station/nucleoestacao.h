#pragma once

#include "station/dadosestacao.h"
#include "station/estadoestacao.h"
#include "station/lote/transacaolote.h"
#include "station/materiaprima.h"
#include "station/ordementrada.h"
#include "station/taras.h"
#include "station/tarasbanco.h"
#include "station/vistaestacao.h"

class ContextoEntrada;
class DispositivosEstacao;
namespace db {
class Database;
}

// What every rule of the weighing station works on: the entry screen underneath, the screen, the operator and
// the devices, the station's data and state, its tares and the order chosen. The controller owns the parts and
// hands this to each of its rule classes.
struct NucleoEstacao {
    ContextoEntrada& entrada;
    db::Database& banco;
    VistaEstacao& vista;
    OperadorAdiavel& operador;
    DispositivosEstacao& dispositivos;
    ParadaEstacao* parada;
    OrdemEntrada& ordem;  // the entry screen's order, copied when it changes
    DadosEstacao& dados;
    CatalogoMateriaPrima& catalogo;
    FonteTarasBanco& fonteTaras;
    EstadoEstacao& estado;
    Taras& taras;

    ControlesEstacao& tela() { return estado.tela; }
    double empresa() const { return ordem.empresa; }
    // A column of the order selected in the station's own list (Null without one).
    QVariant ordemSelecionada(const QString& campo) const { return dados.ordem(campo); }
    // Makes the order current on the entry screen too and copies it again; false when the entry does not list it.
    bool levaOrdemAEntrada(double idOrdemProducao);
    // Selects the order in the station's own list and shows its production table; false when the list lacks it.
    bool selecionaOrdem(double idOrdemProducao);

    // Sends the operator to a control (nothing for none).
    void foca(CampoEstacao campo);
    void foca(Taras::Campo campo);
    // The summary of a hook rack's carcass-side labels exists (it locks the hook rack's pieces).
    bool leituraEtiquetasAberta() const { return estado.resumoGancheira.has_value(); }
    // The summary is freed: its labels forgotten, its window closed.
    void liberaResumoGancheira() {
        if (!estado.resumoGancheira) return;
        estado.resumoGancheira.reset();
        vista.fechaResumoGancheira();
    }
};
