/*
 * Records the production stops of one workstation in the database and keeps the open one in
 * parada_. gerenciarParada() comes first: it sets the station name, program and line that the
 * other queries use, and picks up a stop left open earlier. A new stop comes from paradaOciosa()
 * or paradaManual(), which put different start times in dataInicial and then share
 * registraParada(). Once a category and a reason are chosen, encerra() writes the reason and the
 * end time. Both registraParada() and encerra() change parada_ after their write has succeeded,
 * not before.
 */
#include "orders/parada.h"

#include "common/routines.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"

#include <QLoggingCategory>
#include <cmath>

Q_LOGGING_CATEGORY(lcParada, "vemra.orders.parada")

namespace {

// The order a station is working on: the newest weighing of the station today on the watched line (or, once
// a stop named a production table, the newest weighing of that table), of a table still open.
const QStringList kOrdemAtivaEntrada{
    QStringLiteral("SELECT op.codigo_empresa, t.id_linha_producao, t.id_tabela_pcp,"),
    QStringLiteral("       l.descricao AS descricao_linha_producao"),
    QStringLiteral("  FROM vemra_pec.pesagem_desossa p"),
    QStringLiteral("  JOIN vemra_pcp.ordem_producao op ON op.id_ordem_producao = p.id_ordem_producao"),
    QStringLiteral("  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp"),
    QStringLiteral("  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao"),
    QStringLiteral(" WHERE p.nome_terminal = :NOME_TERMINAL"),
    QStringLiteral("   AND ((:ID_TABELA_PCP::numeric = 0"),
    QStringLiteral("         AND p.data_movimento >= clock_timestamp()::date"),
    QStringLiteral("         AND p.data_movimento < clock_timestamp()::date + 1)"),
    QStringLiteral("        OR (:ID_TABELA_PCP::numeric > 0 AND t.id_tabela_pcp = :ID_TABELA_PCP::numeric))"),
    QStringLiteral("   AND t.data_encerramento IS NULL"),
    QStringLiteral("   AND t.id_linha_producao = :ID_LINHA_PRODUCAO::numeric"),
    QStringLiteral(" ORDER BY p.data_movimento DESC, p.id_pesagem_desossa DESC"),
    QStringLiteral(" LIMIT 1")};

// The same for the production exit: the newest lot the station produced.
const QStringList kOrdemAtivaSaida{
    QStringLiteral("SELECT t.codigo_empresa, le.id_linha_producao, le.id_tabela_pcp,"),
    QStringLiteral("       l.descricao AS descricao_linha_producao"),
    QStringLiteral("  FROM vemra_pcp.lote_entrada le"),
    QStringLiteral("  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = le.id_tabela_pcp"),
    QStringLiteral("  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = le.id_linha_producao"),
    QStringLiteral(" WHERE le.nome_terminal = :NOME_TERMINAL"),
    QStringLiteral("   AND ((:ID_TABELA_PCP::numeric = 0 AND le.data_producao = clock_timestamp()::date)"),
    QStringLiteral("        OR (:ID_TABELA_PCP::numeric > 0 AND le.id_tabela_pcp = :ID_TABELA_PCP::numeric))"),
    QStringLiteral("   AND t.data_encerramento IS NULL"),
    QStringLiteral("   AND le.id_linha_producao = :ID_LINHA_PRODUCAO::numeric"),
    QStringLiteral(" ORDER BY le.data_producao DESC, le.id_lote_entrada DESC"),
    QStringLiteral(" LIMIT 1")};

// The station's open stops, with the line's description and the station's alias for the line's company.
const QStringList kParadasAbertas{
    QStringLiteral("SELECT c.id_controle_parada_producao, c.id_linha_producao, c.id_tabela_pcp,"),
    QStringLiteral("       c.estacao_trabalho, c.data_hora_inicio, c.operador, c.origem_parada,"),
    QStringLiteral("       c.data_hora_final, c.id_categoria_parada_motivo,"),
    QStringLiteral("       l.descricao AS descricao_linha_producao,"),
    QStringLiteral("       (SELECT max(pb.nome_alias) FROM vemra_pcp.parametro_balanca pb"),
    QStringLiteral("         WHERE pb.estacao = c.estacao_trabalho"),
    QStringLiteral("           AND pb.codigo_empresa = l.codigo_empresa) AS descricao_estacao_trabalho"),
    QStringLiteral("  FROM vemra_pcp.controle_parada_producao c"),
    QStringLiteral("  LEFT JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = c.id_linha_producao"),
    QStringLiteral(" WHERE c.estacao_trabalho = :ESTACAO"),
    QStringLiteral("   AND c.data_hora_final IS NULL"),
    QStringLiteral(" ORDER BY c.data_hora_inicio, c.id_controle_parada_producao")};

// The end time and the reason are not set here; kAlteraParada fills them in when the stop is
// finished.
const QStringList kInsereParada{
    QStringLiteral("INSERT INTO vemra_pcp.controle_parada_producao"),
    QStringLiteral("       (id_controle_parada_producao, id_linha_producao, id_tabela_pcp, estacao_trabalho,"),
    QStringLiteral("        data_hora_inicio, operador, origem_parada)"),
    QStringLiteral("VALUES (:ID_CONTROLE_PARADA_PRODUCAO, :ID_LINHA_PRODUCAO, :ID_TABELA_PCP, :ESTACAO_TRABALHO,"),
    QStringLiteral("        :DATA_HORA_INICIO, :OPERADOR, :ORIGEM_PARADA)")};

// Writes the end time and the reason in one statement, so a stop closed here has its reason with
// it. The row is found by its id alone.
const QStringList kAlteraParada{
    QStringLiteral("UPDATE vemra_pcp.controle_parada_producao"), QStringLiteral("   SET operador = :OPERADOR,"),
    QStringLiteral("       data_hora_final = :DATA_HORA_FINAL::timestamp,"),
    QStringLiteral("       id_categoria_parada_motivo = :ID_CATEGORIA_PARADA_MOTIVO::numeric"),
    QStringLiteral(" WHERE id_controle_parada_producao = :OLD_ID_CONTROLE_PARADA_PRODUCAO")};

const QString kTempoOcioso = QStringLiteral(
    "SELECT tempo_ocioso_ctrl_paradas FROM vemra_pcp.parametros WHERE codigo_empresa = :CODIGO_EMPRESA::numeric");

const QString kAliasEstacao = QStringLiteral(
    "SELECT nome_alias FROM vemra_pcp.parametro_balanca"
    " WHERE estacao = :ESTACAO AND codigo_empresa = :CODIGO_EMPRESA::numeric");

}  // namespace

ControleParada::ControleParada(db::Database& banco, Relogio horaServidor)
    : banco_(banco), horaServidor_(std::move(horaServidor)) {
    // The default clock goes through this object's database connection. The lambda captures this,
    // so it must not be used after the object is gone.
    if (!horaServidor_) horaServidor_ = [this] { return DataHoraServidor(&banco_); };
}

int ControleParada::intervaloDosMinutos(double minutos) {
    // Written as a negation so that NaN, which fails the comparison, falls back to 30000 ms along
    // with zero and negative values. Otherwise 1.25 minutes give 75000 ms. The int result has room
    // for about 35,791 minutes.
    if (!(minutos > 0)) return 30000;
    return int(std::lround(minutos * 60000.0));
}

bool ControleParada::gerenciarParada(TPrograma programa, double idLinhaProducao) {
    // Set before the lookups below, because paradaAberta() searches by this name;
    // pesquisaOrdemAtiva(), aliasEstacao() and registraParada() rely on it later.
    nomeTerminal_ = NomeEstacao().trimmed();
    programaAtivo_ = programa;
    vIdLinhaProducaoAtiva = idLinhaProducao;

    db::Query parametros(banco_);
    parametros.setSql(kTempoOcioso);
    parametros.bind(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual(&banco_));
    parametros.open();
    // A company without a parameter row counts as 0 minutes and so gets the 30000 ms default.
    intervaloOcioso_ = intervaloDosMinutos(
        parametros.isEmpty() ? 0 : parametros.field(QStringLiteral("TEMPO_OCIOSO_CTRL_PARADAS")).asFloat());

    parada_ = paradaAberta();
    // False means nothing was left open; dataInicial and the choices stay as they were.
    if (!parada_) return false;
    // The stop left open now belongs to whoever is at the station.
    parada_->operador = UsuarioAtual(&banco_);
    // The new operator goes to the database at once, and stays in parada_ so that encerra() writes
    // the same name again.
    db::Query altera(banco_);
    altera.setSql(
        QStringLiteral("UPDATE vemra_pcp.controle_parada_producao SET operador = :OPERADOR"
                       " WHERE id_controle_parada_producao = :ID"));
    altera.bind(QStringLiteral("OPERADOR"), parada_->operador);
    altera.bind(QStringLiteral("ID"), parada_->id);
    altera.execSql();
    limpaEscolhas();
    // cronometro() counts from dataInicial, so a stop picked up again shows its time since the
    // original start, not since this call.
    dataInicial = parada_->dataHoraInicio;
    return true;
}

std::optional<RegistroParada> ControleParada::paradaAberta() const {
    db::Query q(banco_);
    q.setSql(kParadasAbertas);
    q.bind(QStringLiteral("ESTACAO"), nomeTerminal_);
    q.open();
    // The query sorts by start time, then id, and just the first row is read, so with several open
    // stops the oldest is returned.
    if (q.isEmpty()) return std::nullopt;
    RegistroParada p;
    p.id = q.field(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO")).asFloat();
    p.idLinhaProducao = q.field(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
    p.idTabelaPcp = q.field(QStringLiteral("ID_TABELA_PCP")).asFloat();
    p.estacaoTrabalho = q.field(QStringLiteral("ESTACAO_TRABALHO")).asString();
    p.dataHoraInicio = q.field(QStringLiteral("DATA_HORA_INICIO")).asDateTime();
    p.operador = q.field(QStringLiteral("OPERADOR")).asString();
    p.origemParada = int(q.field(QStringLiteral("ORIGEM_PARADA")).asInteger());
    p.descricaoLinhaProducao = q.field(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).asString();
    p.descricaoEstacaoTrabalho = q.field(QStringLiteral("DESCRICAO_ESTACAO_TRABALHO")).asString();
    return p;
}

ControleParada::Inicio ControleParada::paradaOciosa() {
    // The stop began when the activity ended, not when it was noticed, so the start is moved back
    // by the idle interval. With 300000 ms, a call at 10:05:00 gives 10:00:00.
    dataInicial = horaServidor_().addMSecs(-qint64(intervaloOcioso_));
    return registraParada();
}

ControleParada::Inicio ControleParada::paradaManual() {
    dataInicial = horaServidor_();
    return registraParada();
}

std::optional<ControleParada::OrdemAtiva> ControleParada::pesquisaOrdemAtiva() const {
    db::Query q(banco_);
    // Any program other than EntradaProducao uses the exit query, and registraParada() makes the
    // same split when it writes the origin as 0 or 1.
    q.setSql(programaAtivo_ == TPrograma::EntradaProducao ? kOrdemAtivaEntrada : kOrdemAtivaSaida);
    q.bind(QStringLiteral("NOME_TERMINAL"), nomeTerminal_);
    q.bind(QStringLiteral("ID_LINHA_PRODUCAO"), vIdLinhaProducaoAtiva);
    q.bind(QStringLiteral("ID_TABELA_PCP"), vIdTabelaPCP);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return OrdemAtiva{q.field(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat(),
                      q.field(QStringLiteral("ID_TABELA_PCP")).asFloat(),
                      q.field(QStringLiteral("DESCRICAO_LINHA_PRODUCAO")).asString()};
}

QString ControleParada::aliasEstacao() const {
    db::Query q(banco_);
    q.setSql(kAliasEstacao);
    q.bind(QStringLiteral("ESTACAO"), nomeTerminal_);
    // Uses the current company, whereas kParadasAbertas takes the company of the line for the same
    // alias.
    q.bind(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual(&banco_));
    q.open();
    return q.isEmpty() ? QString() : q.field(QStringLiteral("NOME_ALIAS")).asString();
}

ControleParada::Inicio ControleParada::registraParada() {
    // Looked up first, because the stop takes its line and production table from the active order;
    // with none found, nothing is written and SemOrdemAtiva is returned.
    const std::optional<OrdemAtiva> ordem = pesquisaOrdemAtiva();
    if (!ordem) return Inicio::SemOrdemAtiva;
    RegistroParada p;
    // p is filled inside the block but declared outside, so it can be kept once the insert has
    // succeeded. On failure parada_ still holds what it held before.
    const bool gravou = db::absorbFailure(banco_, [&] {
        p.id = ProximoSequencial(QStringLiteral("VEMRA_PCP.SQ_CONTROLE_PARADA_PRODUCAO"), &banco_);
        // Set by paradaOciosa() or paradaManual() just before this call.
        p.dataHoraInicio = dataInicial;
        p.estacaoTrabalho = nomeTerminal_;
        p.operador = UsuarioAtual(&banco_);
        p.origemParada = programaAtivo_ == TPrograma::EntradaProducao ? 0 : 1;
        p.descricaoEstacaoTrabalho = aliasEstacao();
        p.idTabelaPcp = ordem->idTabelaPcp;
        p.idLinhaProducao = ordem->idLinhaProducao;
        p.descricaoLinhaProducao = ordem->descricaoLinhaProducao;
        db::Query insere(banco_);
        insere.setSql(kInsereParada);
        insere.bind(QStringLiteral("ID_CONTROLE_PARADA_PRODUCAO"), p.id);
        insere.bind(QStringLiteral("ID_LINHA_PRODUCAO"), p.idLinhaProducao);
        insere.bind(QStringLiteral("ID_TABELA_PCP"), p.idTabelaPcp);
        insere.bind(QStringLiteral("ESTACAO_TRABALHO"), p.estacaoTrabalho);
        insere.bind(QStringLiteral("DATA_HORA_INICIO"), p.dataHoraInicio);
        insere.bind(QStringLiteral("OPERADOR"), p.operador);
        insere.bind(QStringLiteral("ORIGEM_PARADA"), p.origemParada);
        insere.execSql();
    });
    if (!gravou) {
        qCWarning(lcParada) << "the stop could not be recorded for" << nomeTerminal_;
        return Inicio::Falhou;
    }
    parada_ = p;
    // Choices from an earlier stop must not count for this one; encerra() asks for new ones.
    limpaEscolhas();
    return Inicio::Registrada;
}

namespace {
// The tiles of an opened dataset: its key column and DESCRICAO.
std::vector<ItemParada> itensDe(db::Query& q, const QString& chave) {
    // Opens the query itself, so the caller has to set the SQL and bind the parameters first. No
    // rows give an empty list.
    q.open();
    std::vector<ItemParada> itens;
    for (q.first(); !q.eof(); q.next())
        itens.push_back({q.field(chave).asFloat(), q.field(QStringLiteral("DESCRICAO")).asString()});
    return itens;
}
}  // namespace

std::vector<ItemParada> ControleParada::categorias() const {
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT id_categoria_parada, descricao FROM vemra_pcp.categoria_parada"
                       " ORDER BY descricao"));
    return itensDe(q, QStringLiteral("ID_CATEGORIA_PARADA"));
}

std::vector<ItemParada> ControleParada::motivos(double idCategoria) const {
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT id_categoria_parada_motivo, descricao, id_categoria_parada, 0 AS selecionado"
                       "  FROM vemra_pcp.categoria_parada_motivo"
                       " WHERE id_categoria_parada = :ID_CATEGORIA_PARADA::numeric"
                       " ORDER BY descricao"));
    q.bind(QStringLiteral("ID_CATEGORIA_PARADA"), idCategoria);
    return itensDe(q, QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO"));
}

void ControleParada::escolheCategoria(double idCategoria) {
    vUltimaCategoriaParadaSelecionada = idCategoria;
    // A reason belongs to one category, so the earlier one is dropped. encerra() then answers
    // FaltaMotivo until a new reason is set.
    vUltimoMotivoParadaSelecioado = 0;
}

void ControleParada::limpaEscolhas() {
    // 0 stands for nothing chosen, which encerra() tests for.
    vUltimaCategoriaParadaSelecionada = 0;
    vUltimoMotivoParadaSelecioado = 0;
}

ControleParada::Fechamento ControleParada::encerra() {
    // Checked before the open stop, so a missing choice is reported even when nothing is open.
    // Nothing is written in that case.
    if (vUltimaCategoriaParadaSelecionada == 0 || vUltimoMotivoParadaSelecioado == 0) return Fechamento::FaltaMotivo;
    if (!parada_) return Fechamento::Gravada;  // nothing open to finish
    const bool gravou = db::absorbFailure(banco_, [&] {
        const QDateTime fim = horaServidor_();
        db::Query altera(banco_);
        altera.setSql(kAlteraParada);
        altera.bind(QStringLiteral("OPERADOR"), parada_->operador);
        altera.bind(QStringLiteral("DATA_HORA_FINAL"), fim);
        altera.bind(QStringLiteral("ID_CATEGORIA_PARADA_MOTIVO"), vUltimoMotivoParadaSelecioado);
        altera.bind(QStringLiteral("OLD_ID_CONTROLE_PARADA_PRODUCAO"), parada_->id);
        altera.execSql();
        // A stop that is no longer there was not finished: it must not look as if it were.
        if (altera.rowsAffected() != 1)
            throw vemra::Error(QStringLiteral("Parada %1 não encontrada.").arg(db::numberText(parada_->id)));
    });
    // The stop and the choices are kept on failure, so encerra() can be called again. On success
    // parada_ is cleared, and later calls with the choices still set return Gravada without
    // writing.
    if (!gravou) return Fechamento::Falhou;
    parada_.reset();
    return Fechamento::Gravada;
}

QString ControleParada::formataDuracao(qint64 segundos) {
    // Negative input counts as 0. The width of 2 is a minimum and hours are not wrapped into days:
    // 3725 seconds give 01:02:05 and 360000 give 100:00:00.
    if (segundos < 0) segundos = 0;
    const qint64 horas = segundos / 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(horas, 2, 10, QLatin1Char('0'))
        .arg((segundos / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(segundos % 60, 2, 10, QLatin1Char('0'));
}

QString ControleParada::cronometro() const {
    // A start later than the clock gives 00:00:00, since formataDuracao() raises negative values
    // to 0; so does a start not yet set, because secsTo returns 0 for an invalid date.
    return formataDuracao(dataInicial.secsTo(horaServidor_()));
}
