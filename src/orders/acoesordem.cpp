/*
 * Decides what may be done with the current order, closes it by hand, deactivates its table's
 * production entry and picks the colours of a row. Decisions start from the list's row, read
 * through ordem(); the two methods that write first read the state again from the database,
 * because the list may be stale. Expected refusals come back as enum values, while an order that
 * has vanished throws.
 */
#include "common/clock.h"
#include "common/routines.h"
#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "orders/consultasentrada.h"
#include "orders/entradaproducao.h"

// The actions on the current order of the list and how its rows are drawn.

namespace {
const QString kEncerrada = QStringLiteral("A");  // the raw-material lot of the order is closed
}

// The first failing test decides the answer, so a table that is not started is reported before a
// missing location. The location counts just when UsandoLocalProducao is set, where -1 means the
// user has none.
EntradaProducao::Abertura EntradaProducao::podeAbrirEstacao() const {
    if (!temOrdem()) return Abertura::SemOrdem;
    if (ordem(QStringLiteral("SITUACAO_TABELA_PCP")).toString() != kIniciada) return Abertura::NaoIniciada;
    if (UsandoLocalProducao && LocalProducao == -1) return Abertura::SemLocal;
    return Abertura::Permitida;
}

bool EntradaProducao::podeImprimir() const {
    return ordem(QStringLiteral("SITUACAO")).toString() == kEncerrada;
}

EntradaProducao::Encerramento EntradaProducao::encerraOrdem(const QString& liberador) {
    if (!temOrdem()) return Encerramento::SemOrdem;
    const double idOrdem = ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble();

    // Opened before the query so that the row lock taken by its FOR UPDATE lasts through both
    // writes.
    db::Transaction transacao(banco_);
    // The state as it is now, held until the closing is written: another station may have closed it since the
    // list was read.
    db::Query situacao(banco_);
    situacao.setSql(consultas::SituacaoOrdem);
    situacao.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdem);
    situacao.open();
    if (situacao.isEmpty())
        throw vemra::Error(QStringLiteral("Ordem de Produção %1 não encontrada!").arg(db::numberText(idOrdem)));
    const QString anterior = situacao.field(QStringLiteral("SITUACAO")).asString();
    // An order closed meanwhile gets no second log row; the method leaves before the commit.
    if (anterior == kEncerrada) return Encerramento::JaEncerrada;

    QDateTime agora = vemra::localNow();
    // Drops the milliseconds: 14:05:09.730 is logged as 14:05:09.
    agora.setTime(QTime(agora.time().hour(), agora.time().minute(), agora.time().second()));
    db::Query log(banco_);
    log.setSql(consultas::GravaLogEncerramento);
    log.bind(QStringLiteral("ID_PESAGEM_DESOSSA"), 0);
    log.bind(QStringLiteral("DATA"), agora);
    log.bind(QStringLiteral("USERNAME"), UsuarioAtual(&banco_));
    // Built from the state read under the lock, not the listed one: "P" gives "... SITUACAO
    // ANTERIOR: P " with a closing blank.
    log.bind(QStringLiteral("DESCRICAO"),
             QStringLiteral("ENCERRAMENTO MANUAL - SITUACAO ANTERIOR: ") + anterior + QStringLiteral(" "));
    log.bind(QStringLiteral("LIBERACAO"), 0);
    log.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdem);
    log.bind(QStringLiteral("USUARIO_LIBERACAO"), liberador);
    log.execSql();

    db::Query encerra(banco_);
    encerra.setSql(consultas::Encerramento);
    encerra.bind(QStringLiteral("SITUACAO"), kEncerrada);
    encerra.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdem);
    encerra.execSql();
    // One commit for both statements: an exception in either leaves no log without a closing and
    // no closing without a log.
    transacao.commit();
    return Encerramento::Encerrada;
}

QString EntradaProducao::situacaoAtualTabela(double idTabelaPcp) const {
    db::Query q(banco_);
    q.setSql(consultas::SituacaoTabela);
    q.bind(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
    q.open();
    return q.field(QStringLiteral("SITUACAO_TABELA_PCP")).asString();
}

EntradaProducao::Desativacao EntradaProducao::desativaEntrada() {
    if (!temOrdem()) return Desativacao::SemOrdem;
    const double idTabela = ordem(QStringLiteral("ID_TABELA_PCP")).toDouble();
    const QString listada = ordem(QStringLiteral("SITUACAO_TABELA_PCP")).toString();
    // Compared before the test for a started table, so a change made elsewhere is reported as such
    // and the user is not judged on an old row.
    if (situacaoAtualTabela(idTabela) != listada) return Desativacao::SituacaoAlterada;
    if (listada != kIniciada) return Desativacao::NaoIniciada;

    db::Query desativa(banco_);
    desativa.setSql(consultas::DesativaEntrada);
    desativa.bind(QStringLiteral("P_ID_TABELA_PCP"), idTabela);
    desativa.bind(QStringLiteral("P_MOTIVO_PARADA"), QStringLiteral("Produção Finalizada"));
    desativa.execSql();
    // The deactivation is final: it ends the session's open transaction with it.
    if (banco_.inTransaction()) banco_.commit();
    return Desativacao::Desativada;
}

// The order of the tests is the priority: selection wins over state, and a closed order is grey
// whatever its table. For "P" with a started table the row is green, but black when
// utilizaRendimento equals 0.
CoresLinha coresDaLinha(const QString& situacao, const QString& situacaoTabela, const QVariant& utilizaRendimento,
                        bool selecionada) {
    if (selecionada) return {Qt::white, QColor(10, 36, 106)};
    const QColor cinza(128, 128, 128);
    if (situacao == kEncerrada) return {cinza, {}};
    if (situacao != QLatin1String("P")) return {};
    if (valorIgual(utilizaRendimento, 0)) return {Qt::black, {}};
    if (situacaoTabela == kProgramada) return {Qt::black, {}};
    if (situacaoTabela == kIniciada) return {QColor(0, 128, 0), {}};
    return {};
}
