#pragma once

#include "db/error.h"

#include <QDate>
#include <QString>
#include <QUuid>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Database;
class Pipeline;
class Query;
class Result;
}  // namespace db

namespace confirmacao {

// The automatic quartering of a piece: the quartering row and the new "QA" stock lot the recording makes.
struct QuarteioAutomatico {
    QVariant codigoAlmoxarifado, idEnderecoAlmoxarifado, idCarcacaPesagem, idLinhaProducao, tipoPeca, idRegistroAbate,
        banda, idTabelaPcp, tipoMovimento, especieMovimento, codigoSif;
    QString tara;                // decimal text, with the sign shown on the screen ("-3.300")
    QString formatoNumeroCaixa;  // empty: "00000000"
    bool imprimeEmpresa = false;
    QDate dataValidade;
    QString taraEmbalagem, taraTotal, taraCaixa;  // decimal text
};

// The third party's composed-product lot, given back to stock by the weighing.
struct ProdutoComposto {
    QVariant idLoteEntrada, especieMovimento, numeroCaixa, tipoMovimento, peso, idParametroLote, quantidade,
        idLinhaProducao, codigoAlmoxarifado;
};

struct PecaPesagem {
    // Weighing-row columns by lower-case name (never numero, id_pesagem_desossa, data_movimento, id_ordem_producao:
    // the recording sets them). Empty texts are recorded as null, as the ERP has always stored them.
    QVariantMap colunas;
    qint64 pesoGramas = 0;  // the piece's weight in grams
    std::optional<QuarteioAutomatico> quarteio;
    std::optional<ProdutoComposto> composto;
    bool atualizaTaraGancheira = false;  // the hook rack's tare becomes the lot's total tare
};

struct Confirmacao {
    QUuid chave;  // made by the station, one per confirmation
    double idOrdemProducao = 0;
    std::optional<double> idPesagemReservado;  // the first piece's id, reserved by the checks
    bool rendimento = false;                   // yield control: the company's day start applies
    QString horaInicioDia;                     // "HH24:MI" or empty
    std::vector<PecaPesagem> pecas;
};

struct Resultado {
    bool jaGravada = false;  // the key was recorded before: nothing was recorded now
    struct Peca {
        double idPesagemDesossa = 0;
        double numero = 0;
        QVariant idLoteQuarteio, numeroCaixaQuarteio, idQuarteio;  // null without automatic quartering
    };
    std::vector<Peca> pecas;
};

// A lot consumed already (another station got there first, or an earlier weighing): the operator's refusal text
// "Esta etiqueta está cancelada no sistema!". Nothing of the confirmation was recorded.
class LoteJaConsumido : public vemra::Error {
public:
    LoteJaConsumido(QString message, QString technical);
    QString technicalText() const override { return technical_; }

private:
    QString technical_;
};

// The connection was lost while the confirmation was being recorded or committed; after reconnecting the station
// knows whether it was recorded ("A pesagem foi gravada." / "A pesagem não foi gravada.").
class CommitIncerto : public vemra::Error {
public:
    CommitIncerto(bool gravada, QString technical);
    bool gravada;
    QString technicalText() const override { return technical_; }

private:
    QString technical_;
};

// Statements of the caller sent in the recording's own round trips, their answers in order: `comGravacao`
// right after the recording call (the labels' data, which sees the new rows), `comCommit` right after the
// commit (the station's list and totals read again). Inside a batch each runs on its own at that point.
struct Juntos {
    db::Pipeline* comGravacao = nullptr;
    std::vector<db::Result>* respostasGravacao = nullptr;
    db::Pipeline* comCommit = nullptr;
    std::vector<db::Result>* respostasCommit = nullptr;
};

// The recording of a weighing confirmation: all its pieces in one server call, inside one transaction.
class GravacaoPesagem {
public:
    explicit GravacaoPesagem(db::Database& banco) : banco_(banco) {}

    // As the transaction's owner: BEGIN and the recording call in one round trip, then `antesDoCommit` (the station
    // renders and writes its labels there; it throws to roll everything back), then the commit. Inside an outer
    // owner's transaction (a hook rack or pallet batch) it works in a savepoint and leaves the commit to the batch.
    // Errors roll the confirmation back and propagate; a lot consumed already is LoteJaConsumido, a connection lost
    // on the way CommitIncerto.
    Resultado grava(const Confirmacao& c, const std::function<void()>& antesDoCommit = {},
                    const Juntos& juntos = Juntos());

    // Many confirmations inside a batch's transaction (a pallet's lots) in one round trip: each in a savepoint of its
    // own, with its label's data statement (if any) right after its recording call, so that it sees the new rows;
    // that statement's answer goes to `respostas`. The first failure stops the rest and propagates (a lot consumed
    // already as LoteJaConsumido); the batch then rolls back.
    struct ItemLote {
        const Confirmacao* confirmacao = nullptr;
        const db::Query* dados = nullptr;
        std::vector<db::Result>* respostas = nullptr;
    };
    std::vector<Resultado> gravaLote(const std::vector<ItemLote>& itens);

    // Whether a confirmation with this key is recorded (one round trip; reconnects a lost connection first).
    bool gravada(const QUuid& chave);

    // The statement's argument: the confirmation as the recording function reads it.
    static QByteArray documento(const Confirmacao& c);

private:
    db::Database& banco_;
};

// The split of a weight into n pieces: each piece the weight ÷ n to the nearest gram (an exact half goes to the
// even gram), the last piece the rest.
std::vector<qint64> dividePeso(qint64 gramas, int pecas);

}  // namespace confirmacao
