#pragma once

#include "station/abertura/aberturaestacao.h"
#include "station/abertura/modospesagem.h"
#include "station/balanca/sessaobalanca.h"
#include "station/confirmacao/confirmacaopesagem.h"
#include "station/estorno/estornoestacao.h"
#include "station/etiquetas/leituraetiquetas.h"
#include "station/filaeventos.h"
#include "station/linhaleitor.h"
#include "station/listapesagens.h"
#include "station/lote/transacaolote.h"
#include "station/materia/selecaomateria.h"
#include "station/nucleoestacao.h"
#include "station/pallet/palletestacao.h"

#include <QCoreApplication>
#include <QString>
#include <functional>

class ContextoEntrada;
class DispositivosEstacao;
namespace db {
class Database;
}

// The weighing station's controller: one method per input of the screen, its devices and its timer, each routed
// to the station's rule classes (the opening, the entry modes and the weighing's opening and closing, the scale
// session, the raw material, the tares, the totals). The screen draws `estado()` and `taras()` and forwards what
// the operator does, field edits included; tests drive the same methods without a window.
//
// Every input goes through the station's event queue: one event runs at a time, and what arrives while an
// event runs or while the station is busy in database work (an `Ocupado` scope) is held and handled once the
// outermost event has returned, in the order it came (of the scale's readings only the newest). After each
// event the screen is redrawn.
class ControladorEstacao {
    Q_DECLARE_TR_FUNCTIONS(ControladorEstacao)

public:
    ControladorEstacao(ContextoEntrada& entrada, db::Database& banco, VistaEstacao& vista, OperadorEstacao& operador,
                       DispositivosEstacao& dispositivos, ParadaEstacao* parada = nullptr);
    ~ControladorEstacao();
    ControladorEstacao(const ControladorEstacao&) = delete;
    ControladorEstacao& operator=(const ControladorEstacao&) = delete;

    EstadoEstacao& estado() { return estado_; }
    Taras& taras() { return taras_; }
    const pallet::PalletEstacao& pallet() const { return pallet_; }
    DadosEstacao& dados() { return dados_; }
    ContextoEntrada& entrada() { return entrada_; }
    // What the last of the operator's or the devices' steps that identifies, weighs or confirms raw material came to
    // (a code, F5, a stable load, a product, a tare or a typed entry left). The rules never read it: each step
    // decides its own; it is the station's record for whoever watches it: refused or not.
    bool recusado() const { return ::recusado(desfecho_); }

    // The station is busy in database work while one of these lives. Declare it before the transaction it
    // covers, so that the transaction has ended when the held events run.
    class Ocupado {
    public:
        explicit Ocupado(ControladorEstacao& controlador) : fila_(controlador.fila_) { fila_.entra(); }
        ~Ocupado() { fila_.sai(); }
        Ocupado(const Ocupado&) = delete;
        Ocupado& operator=(const Ocupado&) = delete;

    private:
        FilaEventos& fila_;
    };
    bool ocupado() const { return fila_.ocupada(); }

    // ---- the screen's life
    void mostrada();  // the screen is shown: settings, devices, the initial mode
    // The screen asks to close. While the station is busy the closing waits: false now, and the screen is
    // closed once the work has ended. Otherwise the serial reader stores its settings and the answer is true.
    bool fechamentoPermitido();
    void sair();  // "&Sair"

    // ---- field edits: the operator changed a field (text fields give their text, number fields and lists
    // their value: a list gives the key of the row chosen)
    void campoEditado(CampoEstacao campo, const QVariant& valor);
    void automaticaClicada(bool marcada);  // "&Pesagem Automática"

    // ---- weighing
    void modoEscolhido(int modo);      // the operator picks an entry mode
    void abreEncerra();                // "F1-&Abrir" / "F1-E&ncerrar"
    void pesagemManual(bool marcada);  // "Pesagem Manual" in the reader-and-scale mode
    // A key seen before the focused control (`foco`: the station's control that has the focus); true when the
    // station used it.
    bool tecla(int tecla, Qt::KeyboardModifiers modificadores, CampoEstacao foco = CampoEstacao::Nenhum);
    void ordemEscolhida(int linha);  // another order in the order selector
    void parar();                    // "Alt+F12-Parar"
    void produto();                  // "F2-P&roduto"
    void especie();                  // "F3-&Espécie"
    void tipificacao();              // "F4-&Tipif."
    void qualidade();                // "F6-&Qual."
    void peso();                     // "F7-Pe&so"
    void lote();                     // "F11-&Lote"
    void produtoEntrou();            // the product field takes the focus

    // ---- raw material
    void produtoSaiu();       // leaving the product field
    void buscaProduto();      // the product's search button (F3 in the field)
    void loteSaiu();          // leaving the lot field
    void buscaLote();         // the lot's search button (F3 in the field)
    void especieSaiu();       // leaving the species selector
    void especieEscolhida();  // the species list closes on a species

    // ---- scale
    void leituraBalanca(const QString& pacote, bool rede);
    void balancaEscolhida();  // the operator picks another scale
    void chaveLigada();       // the operator turns the scale switch on
    void chaveDesligada();    // ... or off
    void timer();             // "Peso Confirmado!" has been shown long enough
    void vigiaBalanca();      // the station's timer looks at whether the scale still answers
    // The scale's connection was made or failed; a message for the operator when `mensagem` is not empty.
    void conexaoBalanca(bool conectada, const QString& mensagem);

    // ---- tares
    void gancheiraClicada(bool marcada);   // the hook-rack box
    void gancheira();                      // "F8-&Gancheira"
    void tara();                           // "F9-&Tara"
    void carretilhaSaiu();                 // leaving the trolley tare
    void taraGancheiraSaiu();              // leaving the hook-rack tare
    void balancimClicado(bool marcado);    // the rocker box
    void recipienteEscolhido(int indice);  // the container list closes on a container
    void varasSaiu();                      // leaving the rods

    // ---- labels, confirmation, reversal and the station's other screens
    void codigoLido(const QString& pacote);       // the barcode reader read a code
    void codigoExcedido();                        // ... one longer than any label (the reader dropped it)
    void codigosDescartados(int quantidade);      // ... more at once than may wait (the oldest were dropped)
    void leitorPerdido(const QString& porta);     // the reader's device went away (it is tried again)
    void leitorRecuperado(const QString& porta);  // ... and answers again
    void confirmaPressionado();                   // "F5 - &Confirma" (also F5)
    void pesoSaiu();                              // leaving the typed weight
    void quantidadeSaiu();                        // leaving the typed quantity (manual mode)
    void entradaDigitada();                       // a key typed in the weight or quantity field
    void etiquetaManualClicada(bool marcada);     // "F12 - Manual "
    void etiquetaSaiu();                          // leaving the label field
    void resumoGancheiraCancelado();              // the hook rack's label summary is cancelled
    void leitorPressionado();                     // "&Leitor"
    void ultimaPressionada();                     // "F10-&Ultima"
    void etiquetasPressionada();                  // "Alt+F10-Et&iq."
    void opPressionado();                         // the lot-grouped label search
    void impressoraPressionada();                 // "&Impressora"
    void grfPressionado();                        // "&Carregar GRF"
    void retornoPressionado();                    // "&Retornar Matéria-Prima"

    // ---- the station's rules, for the screen's tests and the work that builds on them
    ListaPesagens& listas() { return listas_; }
    ConfirmacaoPesagem& confirmacao() { return confirmacao_; }
    SelecaoMateriaPrima& materia() { return materia_; }
    etiquetas::LeituraEtiquetas& etiquetas() { return etiquetas_; }
    EstornoEstacao& estorno() { return estorno_; }
    // A column of the order selected in the station's own list (Null without one).
    QVariant ordemSelecionada(const QString& campo) const { return dados_.ordem(campo); }
    // The entry screen's order as the station copied it.
    const OrdemEntrada& ordemEntrada() const { return ordem_; }
    // The port the station's labels are printed to: the printer-port dialog's choice, trimmed.
    QString portaImpressora() const;

private:
    using Origem = ConfirmacaoPesagem::Origem;

    // Runs an event through the queue and redraws afterwards.
    void evento(std::function<void()> trabalho, FilaEventos::Tipo tipo = FilaEventos::Tipo::Comum);
    void alteraCampo(CampoEstacao campo, const QVariant& valor);
    void desligaGravacao();
    // The station's key map; true when the key is the station's.
    bool teclaDaEstacao(int tecla, Qt::KeyboardModifiers modificadores, CampoEstacao foco);
    void vaiPara(CampoEstacao campo);  // closes the weighing and sends the operator to a field
    void alternaGancheira();           // F8: the hook rack on or off, the weighing closed
    void vaiParaTara();                // F9: the weighing closed, the operator sent to the tare
    void pedeCodigoBarras();
    void leBalanca(const QString& pacote, bool rede);

    // Reversal of the last weighing and of a label (EstornoEstacao).
    void estornaUltimaPesagem();
    void estornaEtiqueta();
    // The return weighing of raw material over the station: its screen, shown by the view.
    void retornaMateriaPrima();

    // ---- the label reading
    // A barcode from the serial reader: read in the reader modes, told in the others.
    void codigoDoLeitor(const QString& codigo);
    // A barcode from the reader (or typed with Shift+Ctrl+E).
    void leituraEtiqueta(const QString& codigo);
    // A window waits for the operator, or codes already wait their turn: the reader's codes are dropped.
    bool leitorAguarda() const;
    // The reader line's notice, drawn now when it changed and no event is running to draw it when it ends.
    void avisaLinhaLeitor();
    // The manual label entry box changed.
    void etiquetaManualAlterada();
    // The typed label is submitted on leaving its field.
    void etiquetaDigitadaSaiu();
    // The serial reader's port set-up.
    void configuraLeitor();

    // ---- the printer screens, and the lot-grouped label search
    // The lot-grouped label search.
    void buscaEtiquetasAgrupadas();
    // The printer-port screen, and the graphics upload for the current order.
    void impressora();
    void carregaGrf();

    ContextoEntrada& entrada_;
    VistaEstacao& vista_;
    OperadorEstacao& operador_;
    DispositivosEstacao& dispositivos_;
    OrdemEntrada ordem_;
    DadosEstacao dados_;
    CatalogoMateriaPrima catalogo_;
    FonteTarasBanco fonteTaras_;
    EstadoEstacao estado_;
    Taras taras_;
    FilaEventos fila_;
    // The operator as the rules reach it: windows wait while a batch's transaction is open.
    OperadorAdiavel operadorRegras_;
    NucleoEstacao nucleo_;
    // The rule classes call one another; each is bound to the others before any of them runs.
    ListaPesagens listas_;
    SessaoBalanca balanca_;
    SelecaoMateriaPrima materia_;
    ModosPesagem modos_;
    AberturaEstacao abertura_;
    ConfirmacaoPesagem confirmacao_;
    etiquetas::LeituraEtiquetas etiquetas_;
    EstornoEstacao estorno_;
    pallet::PalletEstacao pallet_;
    bool mostrada_ = false;
    Desfecho desfecho_ = Desfecho::Aceito;
    // Codes read while the station works wait their turn, up to this many.
    static constexpr std::size_t kCodigosRetidos = 4;
    LinhaLeitor linhaLeitor_;
    QObject contexto_;  // the timers of the station's rules end with it
};
