#pragma once

#include "devices/parametrizacao.h"
#include "station/estorno/etiquetaestorno.h"
#include "station/estorno/resumoetiquetas.h"
#include "station/operador.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

struct ConsultaPesquisa;

// The controls the station's rules send the operator to.
enum class CampoEstacao {
    Nenhum,
    Produto,   // product code
    Lote,      // lot number
    Peso,      // weight to record
    Etiqueta,  // label field
    Especie,
    Tipificacao,
    Qualidade,
    Pecas,       // pieces on the hook rack
    Carretilha,  // trolley tare
    Gancheira,   // hook-rack tare
    Recipiente,  // industrial container
    Quantidade,  // typed quantity (manual mode)
    Varas,       // rods of the container
    Endereco,    // storage address
};

// What the graphics upload needs to pre-select the packages of the order's label layouts.
struct PedidoGraficos {
    double idOrdemProducao = 0;
    QVariant layoutDestino;  // the label layout of the order's slaughter destination (Null: none)
    QVariant layoutLinha;    // the production line's entry label layout (Null: none)
};

// What the return weighing of raw material takes from the station when it opens over it; the order and the line are
// the entry screen's current ones.
struct AberturaRetorno {
    double taraCarretilha = 0;             // the station's trolley tare: the starting tare
    TParametrizacaoPeriferico parametros;  // a copy of the station's device parameters
    QString nomeTerminal;
    QString portaImpressora;  // the station's label printer
};

// How the station's controller talks to its screen. The screen draws the controller's state; the controller
// decides and never touches a widget.
class VistaEstacao {
public:
    virtual ~VistaEstacao() = default;
    // Draws the station's state: texts, weights and their colours, what is shown, enabled and checked.
    virtual void atualiza() = 0;
    // The control can take the focus now (shown and enabled, once the state is drawn).
    virtual bool podeFocar(CampoEstacao campo) = 0;
    // Moves the focus to the control when it can take it.
    virtual void foca(CampoEstacao campo) = 0;
    // Moves the focus to a text field and selects its text, so that the next scan or typing replaces it.
    virtual void selecionaTexto(CampoEstacao campo) = 0;
    // New weights: the display repaints before the rules go on.
    virtual void repinta() = 0;
    // Closes the screen.
    virtual void fecha() = 0;
    // The station's label printer: the printer-port dialog, shown modally, and the port it holds (what every
    // label of the station is printed to). A view without printers shows nothing and has no port.
    virtual void mostraPortaImpressora() {}
    virtual QString portaImpressora() const { return {}; }
    // The graphics upload (packages and files sent to the label printer), shown modally.
    virtual void carregaGraficos(const PedidoGraficos& pedido) { (void)pedido; }
    // The summary of a hook rack's carcass-side labels ("Etiquetas Lidas"), shown beside the station or hidden,
    // with the labels read so far; and freed.
    virtual void mostraResumoGancheira(const ResumoEtiquetas& resumo, bool visivel) {
        (void)resumo;
        (void)visivel;
    }
    virtual void fechaResumoGancheira() {}
    // A long batch (a pallet's lots) tells how far it got; empty when it ends. The view draws the text at once,
    // without running any other event. A view without it shows nothing.
    virtual void progresso(const QString& texto) { (void)texto; }
    // "Gravando ..." while a recording or a batch runs (it may wait for a row another station holds): drawn at once,
    // like the progress; nested calls are counted. A view without it shows nothing.
    virtual void gravando(bool ligado) { (void)ligado; }
    // The reversal screen (Alt+F10), shown modally: the requests the operator confirmed (a label, or every box of
    // a hook rack), none when cancelled. A view without it confirms nothing.
    virtual std::vector<TEtiqueta> mostraEstorno(const PedidoEstorno& pedido) {
        (void)pedido;
        return {};
    }
    // The return weighing of raw material, shown modally. A view without it shows nothing.
    virtual void mostraRetorno(const AberturaRetorno& abertura) { (void)abertura; }
};

// "Gravando ..." on the view for as long as it lives.
class AvisoGravando {
public:
    explicit AvisoGravando(VistaEstacao& vista) : vista_(vista) { vista_.gravando(true); }
    ~AvisoGravando() { vista_.gravando(false); }
    AvisoGravando(const AvisoGravando&) = delete;
    AvisoGravando& operator=(const AvisoGravando&) = delete;

private:
    VistaEstacao& vista_;
};

// How the station's rules talk to the operator, beyond the tares' messages.
class OperadorEstacao : public Operador {
public:
    // A warning dialog and an error dialog, each with an OK button.
    virtual void aviso(const QString& texto) = 0;
    virtual void erro(const QString& texto) = 0;
    // The search dialog over a list; the value of its first column for the row chosen, or Null.
    virtual QVariant pesquisa(const ConsultaPesquisa& consulta) = 0;
    // An input box; empty when cancelled.
    virtual QString pedeTexto(const QString& titulo, const QString& rotulo) = 0;
    // 0: the success sound; anything else: the error sound. Never fails.
    virtual void tocaSom(int tipo) = 0;
    // The weighing-rejection window with the message at the font size. `liberavel`: a supervisor's release is
    // offered. Its buttons write the rejection log through `gravaLog` (the releaser's name, or empty when the
    // operator gives up). True when a supervisor released the weighing.
    virtual bool rejeicao(const QString& texto, int tamanhoFonte, bool liberavel,
                          const std::function<void(const QString& liberador)>& gravaLog) {
        (void)texto, (void)tamanhoFonte, (void)liberavel;
        gravaLog(QString());
        return false;
    }
    // The error box of a failed recording (".:: Erro ::.").
    virtual void caixaErro(const QString& texto) { erro(texto); }
    // A Yes/No question; true for Yes. An operator who cannot be asked answers No.
    virtual bool pergunta(const QString& texto) {
        (void)texto;
        return false;
    }
};

// The entry screen's production-stop window, which the station uses too.
class ParadaEstacao {
public:
    virtual ~ParadaEstacao() = default;
    virtual void setIdTabelaPCP(double idTabelaPcp) = 0;
    virtual void ativaParadaProducao() = 0;
};
