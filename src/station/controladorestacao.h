#pragma once

#include "station/dadosestacao.h"
#include "station/estadoestacao.h"
#include "station/filaeventos.h"
#include "station/materiaprima.h"
#include "station/taras.h"
#include "station/tarasbanco.h"
#include "station/vistaestacao.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>

class ContextoEntrada;
class DispositivosEstacao;
namespace db {
class Database;
}

// The weighing station's rules: one method per input of the screen, its devices and its timer. The screen
// draws `estado()` and `taras()` and forwards what the operator does, field edits included; tests drive the same
// methods without a window.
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
    DadosEstacao& dados() { return dados_; }
    ContextoEntrada& entrada() { return entrada_; }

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
    void codigoLido(const QString& pacote);    // the barcode reader read a code
    void confirmaPressionado();                // "F5 - &Confirma" (also F5)
    void pesoSaiu();                           // leaving the typed weight
    void etiquetaManualClicada(bool marcada);  // "F12 - Manual "
    void etiquetaSaiu();                       // leaving the label field
    void leitorPressionado();                  // "&Leitor"
    void ultimaPressionada();                  // "F10-&Ultima"
    void etiquetasPressionada();               // "Alt+F10-Et&iq."
    void opPressionado();                      // the lot-grouped label search
    void impressoraPressionada();              // "&Impressora"
    void grfPressionado();                     // "&Carregar GRF"
    void retornoPressionado();                 // "&Retornar Matéria-Prima"

    // ---- routines shared by the station's rules
    // The totals and, with `lista`, the list of weighings of the selected order.
    void AtualizaGrids(bool lista = true);
    void AtualizaNumeroCarcaca();
    void LimpaDados();
    void TocarSom(int tipo) { operador_.tocaSom(tipo); }
    bool verifica_habilitado_ue();
    void LocalizaParametros(const QString& colunaRelacionada, double campoChave);
    // One numeric column of the company's production settings; 0 when missing or unreadable.
    double ParametroProducao(SqlConst coluna) { return fonteTaras_.parametroProducao(coluna); }
    // True when the product may be recorded under the entry screen's family (first stock-control version).
    bool VerificaProdutoFamilia(const QString& codigoProduto);
    // The entry mode the selected order's flags ask for (second stock-control version).
    void AjustarFormaEntrada();

    // The company of the line and the selected order's data, read live.
    double empresa() const;
    QVariant ordemSelecionada(const QString& campo) const { return dados_.ordem(campo); }

private:
    enum class Origem { Botao, Balanca, PesoDigitado };

    // Runs an event through the queue and redraws afterwards.
    void evento(std::function<void()> trabalho, FilaEventos::Tipo tipo = FilaEventos::Tipo::Comum);
    void alteraCampo(CampoEstacao campo, const QVariant& valor);
    void foca(CampoEstacao campo);
    void foca(Taras::Campo campo);

    // Showing.
    void FormShow();
    void abreParametrosEmpresa();
    void modoInicial();
    void abreEspecies();
    void campoLoteInicial();
    void versaoDois();
    void selecionaOrdemDaEntrada();

    // Modes, opening and closing, keys.
    void cxRadioGroup1Click();
    bool configuracaoValida();
    void preparaModoBalanca();
    void SpeedButton10Click();
    void ChkPesagemManualClick();
    void cmbOrdemProducaoClick();
    void b_pararClick();
    void fechaPesagem();  // the switch off and "F1-&Abrir" in green, the weighing as it was
    void selecionaModo(int modo);
    void AjustaPainelEnderecamento();
    bool FormKeyDown(int tecla, Qt::KeyboardModifiers modificadores, CampoEstacao foco);
    void setPesagemManual(bool marcada);  // the box changed by the rules runs its click handling
    void setEtiquetaManual(bool marcada);
    void pedeCodigoBarras();

    // Scale.
    void cmbBalancaClick(bool abrir);
    void conectaBalanca(bool abrir);
    void leBalanca(const QString& pacote, bool rede);
    void aceita();
    void b_LigaOn();
    void b_LigaOff();
    ContextoLeitura contextoLeitura() const;
    TParametrizacaoPeriferico parametrosBalanca();  // of the selected scale
    bool confirmaPermitido() const;
    bool abreBalancaNoModo() const;

    // Raw material.
    FiltroMateriaPrima filtro() const;
    void Edit3Exit();
    void recusaProduto(const QString& mensagem, bool reinicia);
    void aceitaProduto(const ProdutoMateriaPrima& produto);
    void SpeedButton1Click();
    void Edit4Exit();
    void SpeedButton12Click();
    void DBLookupComboBox1Exit();
    void DBLookupComboBox1CloseUp();
    void taraDoProduto();
    void SpeedButton4Click();
    void SpeedButton2Click();
    double idFamilia() const;
    bool temFamilia() const { return idFamilia() != 0; }

    // ---- actions the station offers but does not carry out yet: each does nothing
    // The weighing confirmation: "F5 - &Confirma", automatic weighing, a request/answer scale's answer.
    void confirma(Origem origem);
    // The typed weight is confirmed on leaving its field.
    void pesoDigitadoSaiu();
    // A barcode from the reader (or typed with Shift+Ctrl+E).
    void leituraEtiqueta(const QString& codigo);
    // The manual label entry box changed.
    void etiquetaManualAlterada();
    // The typed label is submitted on leaving its field.
    void etiquetaDigitadaSaiu();
    // The serial reader's port set-up.
    void configuraLeitor();
    // Reversal of the last weighing and of a label.
    void estornaUltimaPesagem();
    void estornaEtiqueta();
    // The lot-grouped label search.
    void buscaEtiquetasAgrupadas();
    // The printer-port screen and the graphics upload.
    void impressora();
    void carregaGrf();
    // The return weighing of raw material.
    void retornaMateriaPrima();
    // The label summary screen of the label reversal is open (it locks the hook rack).
    bool leituraEtiquetasAberta() const { return false; }
    // The label layout of the order's market of destination.
    void verificaDestino() {}
    // The printer port and the graphics packages of the label layouts in use.
    void preparaImpressao() {}

    ContextoEntrada& entrada_;
    db::Database& banco_;
    VistaEstacao& vista_;
    OperadorEstacao& operador_;
    DispositivosEstacao& dispositivos_;
    ParadaEstacao* parada_;
    DadosEstacao dados_;
    CatalogoMateriaPrima catalogo_;
    FonteTarasBanco fonteTaras_;
    EstadoEstacao estado_;
    Taras taras_;
    FilaEventos fila_;
    bool mostrada_ = false;
    std::optional<int> balancaLida_;  // the scale whose parameters were read
    TParametrizacaoPeriferico parametrosBalanca_;
};
