#pragma once

#include "common/clock.h"
#include "station/tela/telaestacao.h"
#include "station/vistaestacao.h"

#include <QPointer>
#include <memory>
#include <optional>
#include <vector>

class ContextoEntrada;
class ControladorEstacao;
class DispositivosBalanca;
class QFocusEvent;
class QKeyEvent;
class QTimer;
class TF_PesagemDesossaLeituraEtiqueta;
class TF_PesagemDesossaRetorno;
class TF_PesagemQuarteioImpressora;
class TPlayerSom;
namespace db {
class Database;
class Query;
}  // namespace db

// What the net weight on the display means, in its colour and its word.
enum class EstadoPeso { Nenhum, Estavel, Movimento, ForaDoLimite, SemComunicacao };

// The sound of a recorded weighing: the setting VEMRA_SOM_OK, else "ok.wav" in the working folder. A missing
// file sounds the system beep.
QString arquivoSomOk();

// The deboning weighing station ("Detalhes Entrada Produção"), opened by the entry screen for its current order
// and reading the entry screen's state (`ContextoEntrada`) live while it is open. The screen draws its
// controller's state and forwards every event to it; its devices (scales and the barcode reader) are opened when
// it is shown and closed and released when it goes away. Its printer-port dialog lives as long as the screen and
// takes the station's fixed port when the screen is shown.
class TF_PesagemDesossaDetalhe : public TCF_PesagemDesossaDetalhe,
                                 public VistaEstacao,
                                 public OperadorEstacao,
                                 public ParadaEstacao {
    Q_OBJECT

public:
    explicit TF_PesagemDesossaDetalhe(ContextoEntrada& entrada, QWidget* parent = nullptr,
                                      db::Database* banco = nullptr);
    ~TF_PesagemDesossaDetalhe() override;

    ControladorEstacao& controlador() { return *controlador_; }
    EstadoPeso estadoPeso() const;
    // The short notice over the weighing panel (a reversal done, a key that did nothing), while it shows.
    QLabel* avisoCurto() const { return lblAviso_; }
    static QString textoEstadoPeso(EstadoPeso estado);
    // An order of the order selector as the operator reads it ("OP: ..." or " Produto: ...").
    static QString descricaoOrdem(const QString& descricao);
    // The texts of the order selector's orders, in the operator's language; orders that would read the same get
    // their procedence, then their plate, then their number.
    static QStringList textosOrdens(const db::Query& ordens);
    DispositivosBalanca& dispositivos() { return *dispositivos_; }

    TPlayerSom* PlayerOK = nullptr;
    TPlayerSom* PlayerErro = nullptr;
    vemra::ClockTimer* Timer1 = nullptr;  // hides "Peso Confirmado!" after 3 s, on the project's clock
    TF_PesagemQuarteioImpressora* F_PesagemQuarteioImpressora = nullptr;  // "&Impressora"

    // ---- VistaEstacao
    void atualiza() override;
    bool podeFocar(CampoEstacao campo) override;
    void foca(CampoEstacao campo) override;
    void selecionaTexto(CampoEstacao campo) override;
    void repinta() override;
    void progresso(const QString& texto) override;
    void gravando(bool ligado) override;
    // "Gravando ..." while it shows.
    QLabel* avisoGravando() const { return lblGravando_; }
    void fecha() override;
    void mostraPortaImpressora() override;
    QString portaImpressora() const override;
    void carregaGraficos(const PedidoGraficos& pedido) override;
    std::vector<TEtiqueta> mostraEstorno(const PedidoEstorno& pedido) override;
    void mostraResumoGancheira(const ResumoEtiquetas& resumo, bool visivel) override;
    void fechaResumoGancheira() override;
    void mostraRetorno(const AberturaRetorno& abertura) override;
    // The return weighing while it is open over the station: it gets the scale's readings and the reader's codes.
    TF_PesagemDesossaRetorno* retorno() const;

    // ---- OperadorEstacao
    void mostraMensagem(const QString& texto, int tamanhoFonte) override;
    void mensagemErro(const QString& texto, int tamanhoFonte) override;
    void informacao(const QString& texto) override;
    void aviso(const QString& texto) override;
    void erro(const QString& texto) override;
    QVariant pesquisa(const ConsultaPesquisa& consulta) override;
    QString pedeTexto(const QString& titulo, const QString& rotulo) override;
    void tocaSom(int tipo) override;
    bool rejeicao(const QString& texto, int tamanhoFonte, bool liberavel,
                  const std::function<void(const QString&)>& gravaLog) override;
    void caixaErro(const QString& texto) override;
    bool pergunta(const QString& texto) override;

    // ---- ParadaEstacao: the entry screen's production-stop window
    void setIdTabelaPCP(double idTabelaPcp) override;
    void ativaParadaProducao() override;

    void B_SairClick() override;

protected:
    void FormShow() override;
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    bool FormCloseQuery() override;
    void retraduz() override;

private:
    struct PesagemListada {
        double id = 0;
        QString numero;
        QString produto;
        QString peso;
        QString etiqueta;
    };
    std::optional<PesagemListada> pesagemListada(double id) const;
    void aguardaEstorno(std::vector<PesagemListada> pesagens);
    void confereEstornos();
    void mostraAviso(const QString& texto);
    void desenhaJa(QWidget* aviso);
    QLabel* sobreposto(const char* nome, const char* estilo);

    void liga();
    bool teclaModo(const QKeyEvent* tecla);
    // Why a key of the station does nothing as things stand (empty: it acts); said once per press.
    QString motivoTecla(const QKeyEvent* tecla) const;
    QString motivoCampo(const QKeyEvent* tecla, QWidget* antes) const;
    QString motivoModo(int modo) const;
    QString nomeModo(int modo) const;
    void ligaCampos();
    void ligaTaras();
    void foco(QObject* campo, QFocusEvent* evento);  // one of the station's fields takes or loses the focus
    void saiu(QObject* campo);                       // the operator left one of the station's fields
    QWidget* controleDe(CampoEstacao campo) const;
    CampoEstacao campoDe(const QWidget* controle) const;
    void desenhaPesos();
    bool foraDosLimites(double liquido) const;
    void desenhaCampos();
    void desenhaTaras();
    void desenhaListas();
    void desenhaTotais();
    void colunasGrade();
    template <class F>
    void comControlador(F&& f);

    db::Database& banco_;
    QObject* vigia_ = nullptr;
    std::unique_ptr<DispositivosBalanca> dispositivos_;
    std::unique_ptr<ControladorEstacao> controlador_;
    QPointer<TF_PesagemDesossaRetorno> retorno_;
    bool desenhando_ = false;
    bool refazOrdens_ = true;
    bool refazCadastros_ = true;
    int recipientes_ = -1;
    TF_PesagemDesossaLeituraEtiqueta* resumoGancheira_ = nullptr;  // the hook rack's labels, while read
    QLabel* progressoPallet_ = nullptr;
    QLabel* lblAviso_ = nullptr;     // a short notice (a reversal done)
    QLabel* lblGravando_ = nullptr;  // "Gravando ..."
    int gravacoes_ = 0;              // recordings and batches running, one inside the other
    QTimer* avisoTimer_ = nullptr;
    std::vector<PesagemListada> estornos_;  // reversals confirmed, to be said once they are done  // how far a pallet's
                                            // lots got, over the weighing panel
};
