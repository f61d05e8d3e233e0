#pragma once

#include "db/query.h"
#include "devices/leiturabalanca.h"
#include "station/retorno/sessaoretorno.h"
#include "station/vistaestacao.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ContextoEntrada;
class DispositivosEstacao;
struct ConsultaPesquisa;

namespace retorno {

// The controls the return weighing sends the operator to.
enum class CampoRetorno { Nenhum, Produto, Etiqueta, Manual, Tara };

// What the return screen shows; the controller writes it, the screen draws it.
struct TelaRetorno {
    bool aberta = false;  // the weighing is open ("F1-E&ncerrar Pesagem")
    bool confirma = false;
    bool led = false;
    bool automatica = false, automaticaHabilitada = false;
    bool taraHabilitada = false;
    bool manual = false;  // typed labels ("<F6>Etiqueta:")
    bool aguardandoPesagem = false;
    QString bruto, tara, liquido;  // the three weights as shown ("0.000"; empty while closed)
    QString produto, descricaoProduto;
    QString etiqueta;  // the label field
    QString mensagem;  // the message line
};

// How the return weighing talks to its screen and the operator.
class VistaRetorno {
public:
    virtual ~VistaRetorno() = default;
    virtual void atualiza() = 0;
    virtual void foca(CampoRetorno campo) = 0;
    // A message with the standard message window at that font size (16: the refusal window of a label).
    virtual void mensagem(const QString& texto, int fonte, bool somErro) = 0;
    virtual void aviso(const QString& texto) = 0;  // a warning box with OK
    virtual void erro(const QString& texto) = 0;   // an error box with OK
    virtual void somOk() = 0;
    // The search dialog; the first column of the row chosen, or Null.
    virtual QVariant pesquisa(const ConsultaPesquisa& consulta) = 0;
    // The reversal dialog, modal, for the returns of the order (`tipoLeitor`: the station's reader type).
    virtual void mostraEstorno(double idOrdemProducao, const QVariant& empresa, const QString& tipoLeitor) = 0;
    // The login dialog: the user whose password the server accepted, or none.
    virtual std::optional<QString> verificaSenha() = 0;
    // The second-copy dialog over the box: the reason typed, or none (cancelled, or the box is no longer in
    // stock).
    virtual std::optional<QString> motivoSegundaVia(double idLoteEntrada) = 0;
};

// The return weighing's controller: one method per input of the screen, its scale and its reader, routed to
// the return session, the reversal and the second copy. The screen draws `tela()` and `retornos()`.
class ControladorRetorno {
    Q_DECLARE_TR_FUNCTIONS(retorno::ControladorRetorno)

public:
    ControladorRetorno(db::Database& banco, ContextoEntrada& entrada, AberturaRetorno abertura, VistaRetorno& vista,
                       DispositivosEstacao& dispositivos);
    ~ControladorRetorno();

    // A committed return's label job, and a second copy's.
    std::function<void(const labels::TEtiqueta&)> enfileira = [](const labels::TEtiqueta&) {};

    const TelaRetorno& tela() const { return tela_; }
    db::Query& retornos() { return retornos_; }  // the order's returns, newest first; the grid's current row
    SessaoRetorno& sessao() { return *sessao_; }
    double idOrdemProducao() const;

    void mostrada();
    void fechada();
    void abreEncerra();                // F1
    void manualClicado(bool marcado);  // F6
    void produtoSaiu(const QString& texto);
    void buscaProduto();                      // F3 in the product field
    void buscaEtiqueta();                     // F3 in the label field
    void etiquetaSaiu(const QString& texto);  // leaving the typed label
    void codigoLido(const QString& pacote);   // the barcode reader
    void leituraBalanca(const QString& pacote, bool rede);
    void confirmaPressionado();  // F5, the button
    void taraAlterada(double tara);
    void pecasAlteradas(int pecas);
    void automaticaClicada(bool marcada);
    void estornoPressionado();     // Ctrl+F2
    void segundaViaPressionada();  // F10
    // The screen's key map; true when the key was used.
    bool tecla(int tecla, Qt::KeyboardModifiers modificadores, CampoRetorno foco);

private:
    bool pedidoResposta() const { return parametros_.protocoloBalancaPrix == 1; }
    bool leitorSerial() const { return parametros_.TipoLeitor == QLatin1String("S"); }
    void novaSessao();
    void reinicia();
    void ociosa();
    void fechaPesagem();
    void validaEtiqueta(const QString& codigo);
    void confirma(bool respostaBalanca);
    void mostraPesos(double bruto);
    void atualizaRetornos();
    // Runs `trabalho` with the reader closed and the weighing closed, then reopens both as they were.
    void comPesagemSuspensa(const std::function<void()>& trabalho);
    void segundaVia(double idLoteEntrada);

    db::Database& banco_;
    ContextoEntrada& entrada_;
    AberturaRetorno abertura_;
    VistaRetorno& vista_;
    DispositivosEstacao& dispositivos_;
    TParametrizacaoPeriferico parametros_;
    LeituraBalanca leitura_;
    std::unique_ptr<SessaoRetorno> sessao_;
    db::Query retornos_;
    TelaRetorno tela_;
    bool leitorDaEstacao_ = false;  // the station's serial reader was open when the screen opened
    QObject contexto_;              // the request/answer scale's pause ends with the controller
};

}  // namespace retorno
