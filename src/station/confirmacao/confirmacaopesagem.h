#pragma once

#include "labels/etiquetatexto.h"
#include "station/confirmacao/etiquetaspesagem.h"
#include "station/confirmacao/fatosbanco.h"
#include "station/confirmacao/gravacao.h"
#include "station/confirmacao/leiturasconfirmacao.h"
#include "station/confirmacao/verificacoes.h"
#include "station/desfecho.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ListaPesagens;
class ModosPesagem;
class SelecaoMateriaPrima;
class SessaoBalanca;
struct NucleoEstacao;

// The weighing confirmation: "F5 - &Confirma", a weight accepted by automatic weighing, a request/answer scale's
// answer, a typed weight or quantity left. It checks the weighing against the table of verificacoes.h, records
// its pieces through GravacaoPesagem in one transaction with the labels written just before the commit, and
// prepares the next weighing. The controller hands it the events and nothing else.
class ConfirmacaoPesagem {
    Q_DECLARE_TR_FUNCTIONS(ConfirmacaoPesagem)

public:
    enum class Origem { Botao, Balanca };

    ConfirmacaoPesagem(NucleoEstacao& n, ModosPesagem& modos, SessaoBalanca& balanca, ListaPesagens& listas,
                       SelecaoMateriaPrima& materia);

    // Runs `trabalho` after `ms` milliseconds as an event of the station (the request/answer scale's pause);
    // the controller sets it.
    std::function<void(int ms, std::function<void()> trabalho)> agenda;
    // The port the labels go to (the printer-port dialog's choice).
    std::function<QString()> portaImpressora;

    // Checks and records one weighing. Refused when a check or the recording refused it; a check that stops without
    // refusing (F5 off, the reception's own message) is not a refusal.
    Desfecho confirma(Origem origem);
    // Leaving the typed weight (manual weighing), and the typed quantity (manual mode).
    Desfecho pesoSaiu();
    Desfecho quantidadeSaiu();
    // The rejection log: the operator gave up (`liberador` empty) or a supervisor released the weighing.
    void gravaLog(const QString& liberador);
    // The same, to be written later (a refusal shown after its batch was undone): the description and the weighing
    // id are those of the refusal now.
    std::function<void(const QString& liberador)> registroLog();
    // The totals and list read again; the order marked as in production once per opening.
    void testaNumeracaoPecas();

    // A loaded pallet list takes over the weighing (the tendal pallet or the lot-grouped list) with the
    // weight to record in grams and the checks' facts; the controller sets it.
    std::function<Desfecho(confirmacao::Checagem lista, qint64 gramas, const confirmacao::FatosBanco& fatos)>
        gravaListaPallet;
    // The weighing of the lot the station holds now as a confirmation of one piece of `gramas`, without quartering:
    // the rows of a pallet list, each recorded with the station's tares, terminal and species.
    confirmacao::Confirmacao confirmacaoLista(const confirmacao::FatosBanco& fatos, qint64 gramas) const;

    // The yield control's refusals of the product weighed (the families of the piece type and of the entry screen's
    // order), as each weighing row meets them; true when one refused, with the operator told.
    bool recusaRendimento(const confirmacao::FatosBanco& fatos, qint64 pesoPecaGramas);

    // The snapshot the checks read (for tests and for the label reading that confirms labels one by one).
    confirmacao::FatosConfirmacao fatos(const confirmacao::FatosBanco& banco) const;

    // Many lots confirmed in a row (a pallet's) read the database's part of their confirmations together: each is
    // bound while the station holds its lot (`preparaLeituras`), all are sent in one round trip, and each lot's
    // confirmation is handed its own (`usaLeituras`). A confirmation takes what was read only when the station's
    // keys are those it was read for; otherwise it reads its own.
    std::unique_ptr<confirmacao::LeiturasConfirmacao> preparaLeituras();
    void usaLeituras(std::unique_ptr<confirmacao::LeiturasConfirmacao> leituras);
    // While on, a confirmation that passed its checks is recorded later, with the others, by `gravaAdiadas`: a
    // pallet's lots are recorded in one round trip, each in a savepoint of its own inside the pallet's transaction,
    // and their labels are written once all are recorded. Turning it off drops what was not recorded.
    void adiaGravacoes(bool adia);
    // Records the confirmations held back, renders their labels and checks that the order had pieces left for every
    // lot; false, with the operator told, when one was refused (the caller rolls its transaction back). Database
    // errors propagate.
    bool gravaAdiadas();
    // Writes the labels of what gravaAdiadas recorded, just before the caller commits; printer errors propagate.
    void escreveAdiadas();
    // A label of the last confirmation (or of the lots held back) reached the printer.
    bool etiquetaEscrita() const { return etiquetas_.escrita(); }
    // The station's lot and carcass are used up by the weighing just confirmed.
    void loteConsumido();

private:
    struct Calculo {
        int pecas = 1;
        qint64 pesoGravarGramas = 0;
        qint64 pesoPecaGramas = 0;
    };
    Calculo calcula() const;
    confirmacao::PedidoFatos pedidoFatos() const;
    // Shows a failing check's message and carries out its effects; false when the weighing stops here.
    bool aplicaFalha(const confirmacao::Verificacao& v, const confirmacao::FatosConfirmacao& f);
    // The refusals found while the pieces are prepared; true when one refused.
    bool recusaPecas(const confirmacao::FatosBanco& fatos, const Calculo& c);
    confirmacao::Confirmacao montaConfirmacao(const confirmacao::FatosBanco& fatos, const Calculo& c) const;
    void grava(const confirmacao::FatosBanco& fatos, const Calculo& c);
    confirmacao::ChaveLeituras chaveLeituras() const;
    std::unique_ptr<confirmacao::LeiturasConfirmacao> leituras();
    Desfecho entregaLista(confirmacao::Checagem lista, const confirmacao::FatosBanco& fatos);
    void regraLeitor();
    void recusa(const QString& texto, int fonte, CampoEstacao foco = CampoEstacao::Nenhum);
    void fechamento();      // closing steps after the pieces or a refusal inside them
    void proximaPesagem();  // next weighing
    void saida();           // exit steps of every confirmation
    void erroGravacao(const QString& mensagem);
    void gravaLog(const QString& liberador, const QString& descricao, double idReservado, const QVariant& ordem);

    NucleoEstacao& n_;
    ModosPesagem& modos_;
    SessaoBalanca& balanca_;
    ListaPesagens& listas_;
    SelecaoMateriaPrima& materia_;
    confirmacao::GravacaoPesagem gravacao_;
    double idReservado_ = 0;        // the weighing id the checks reserved (the rejection log names it)
    bool aguardaResposta_ = false;  // a request/answer scale was asked for its weight by this confirmation
    bool falhou_ = false;           // this confirmation was refused or rolled back: the error sound at its end
    bool recusada_ = false;         // this confirmation was refused: what `confirma` returns
    // The labels of this confirmation (or of the batch's lots).
    confirmacao::EtiquetasPesagem etiquetas_;
    bool ordemMarcadaNoPallet_ = false;  // the order was marked in production inside the pallet being read
    // What was read ahead for the next confirmation.
    std::unique_ptr<confirmacao::LeiturasConfirmacao> leiturasProntas_;
    // A confirmation whose commit was lost with the connection while no server could say whether it got through:
    // its key, and the weighing it recorded (without key and reserved id). Confirming the same weighing again
    // reuses the key, so that the recording function records it once whichever server answers.
    struct Incerta {
        QUuid chave;
        QByteArray pesagem;
    };
    std::optional<Incerta> incerta_;
    static QByteArray pesagemDe(const confirmacao::Confirmacao& c);
    void retomaIncerta(confirmacao::Confirmacao& c);
    // The confirmations held back while recordings are put off, with what their labels need.
    struct Adiada {
        confirmacao::Confirmacao confirmacao;
        confirmacao::FatosBanco fatos;
        confirmacao::EtiquetaLinha etiquetaLinha;
        QString produto;
        qint64 pesoGramas = 0;
    };
    std::optional<std::vector<Adiada>> adiadas_;
};
