/*
 * Turns a chosen production line into the list of its orders, using datasets on one database whose
 * current rows are the shared state. The opening step sets the terminal name and opens the line
 * list, whose current row then decides company, stages and location. Whatever moves that row must
 * run linhaSelecionada afterwards, because the search reads the location and stage it leaves
 * behind. The search opens the company settings first, then the orders, then the scale parameters,
 * and the context getters simply read the rows these datasets stand on.
 */
#include "orders/entradaproducao.h"

#include "common/routines.h"
#include "common/text.h"
#include "db/database.h"
#include "db/error.h"
#include "orders/consultasentrada.h"

// Lets getters run before any search: the empty QVariant returned here converts to 0 or to an
// empty string.
QVariant valorAtual(const db::Query& dataset, const QString& campo) {
    if (!dataset.isOpen() || dataset.row() < 0) return {};
    return dataset.field(campo).value();  // a column the statement does not have throws
}

EntradaProducao::EntradaProducao(db::Database& banco, Relogio horaServidor)
    : Q_Linha(banco),
      Q_LinhaPadrao(banco),
      Q_Parametros(banco),
      Q_Processo(banco),
      Q_Parametro_Balanca(banco),
      Q_PesagemDesossa(banco),
      banco_(banco),
      horaServidor_(std::move(horaServidor)) {
    // The lambda captures this, so the object must stay at its address for as long as the clock is
    // used.
    if (!horaServidor_) horaServidor_ = [this] { return DataHoraServidor(&banco_); };
    Q_Linha.setSql(consultas::Linha);
    Q_LinhaPadrao.setSql(consultas::LinhaPadrao);
    Q_Parametros.setSql(consultas::Parametros);
    Q_Processo.setSql(consultas::Processo);
    Q_Parametro_Balanca.setSql(consultas::ParametroBalanca);
    Q_PesagemDesossa.setSql(consultas::PesagemDesossa);
}

// ---------------------------------------------------------------------------------------------- opening

void EntradaProducao::preparaTela() {
    // Set before any search, since this upper-case name is bound later as both TERMINAL and
    // ESTACAO.
    NomeTerminal = upperAscii(NomeEstacao());
    Q_Linha.close();
    Q_Linha.bind(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"),
                 BuscaConfiguracao("VERSAO_CONTROLE_ESTOQUE", &banco_).toDouble());
    Q_Linha.open();
    // A successful selection has already run linhaSelecionada, so only the fallback calls it. An
    // id of 0, meaning no default, takes the same path as an id that is not listed.
    if (!selecionaLinha(idLinhaPadrao())) {
        Q_Linha.first();
        linhaSelecionada();
    }
}

double EntradaProducao::idLinhaPadrao() {
    Q_LinhaPadrao.close();
    // Uses the session's company rather than the line's, because no line has been chosen yet at
    // this point.
    Q_LinhaPadrao.bind(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual(&banco_));
    Q_LinhaPadrao.open();
    return Q_LinhaPadrao.isEmpty() ? 0 : Q_LinhaPadrao.field(QStringLiteral("ID_LINHA_PRODUCAO")).asFloat();
}

// ---------------------------------------------------------------------------------------------- the line

bool EntradaProducao::selecionaLinha(double idLinhaProducao) {
    // On failure the stages, filter and location are not recalculated, so the caller has to pick
    // another line or keep the old state.
    if (!Q_Linha.isOpen() || !Q_Linha.locate(QStringLiteral("ID_LINHA_PRODUCAO"), {idLinhaProducao})) return false;
    linhaSelecionada();
    return true;
}

// With an empty line list the type is empty and the stages count as absent, so the filter is
// hidden and Q_Processo stays closed.
void EntradaProducao::linhaSelecionada() {
    filtro.visivel = tipoProcesso() == QLatin1String("I");  // industry lines filter their orders by state
    Q_Processo.close();
    if (possuiEtapas()) {
        Q_Processo.bind(QStringLiteral("ID_LINHA_PRODUCAO"), idLinha());
        Q_Processo.open();
    }
    // The location belongs to the line's company: a line of another company may need another one.
    UsandoLocalProducao = ProducaoPorLocal();
    // Three outcomes: 0 when the company does not work by location, -1 when it does but none was
    // found for the user, otherwise the location's id. The search refuses only the -1 case.
    LocalProducao = UsandoLocalProducao ? LocalProducaoUsuario() : 0;
}

bool EntradaProducao::possuiEtapas() const {
    return valorIgual(valorAtual(Q_Linha, QStringLiteral("POSSUI_ETAPAS_PRODUCAO")), 1);
}

QString EntradaProducao::tipoProcesso() const {
    return valorAtual(Q_Linha, QStringLiteral("TIPO_PROCESSO")).toString();
}

double EntradaProducao::idLinha() const {
    return valorAtual(Q_Linha, QStringLiteral("ID_LINHA_PRODUCAO")).toDouble();
}

double EntradaProducao::empresaLinha() const {
    return valorAtual(Q_Linha, QStringLiteral("CODIGO_EMPRESA")).toDouble();
}

// A failed read, a missing row and a null setting all give false, so the line is then treated as
// not working by location.
bool EntradaProducao::ProducaoPorLocal() {
    bool porLocal = false;
    const bool leu = db::absorbFailure(banco_, [&] {
        db::Query q(banco_);
        q.setSql(
            QStringLiteral("SELECT coalesce(producao_por_local, 0) AS producao_por_local"
                           "  FROM vemra_pcp.parametros WHERE codigo_empresa = :CODIGO_EMPRESA::numeric"));
        q.bind(QStringLiteral("CODIGO_EMPRESA"), empresaLinha());
        q.open();
        porLocal = !q.isEmpty() && q.field(QStringLiteral("PRODUCAO_POR_LOCAL")).asFloat() == 1;
    });
    return leu && porLocal;
}

// The user is the database login, compared without regard to case. With several locations, the row
// with the lowest id_local_producao_usuario wins; no row or a failed read gives -1.
int EntradaProducao::LocalProducaoUsuario() {
    int local = -1;
    const bool leu = db::absorbFailure(banco_, [&] {
        db::Query q(banco_);
        q.setSql(QStringList{QStringLiteral("SELECT t.id_local_producao"),
                             QStringLiteral("  FROM vemra_pcp.local_producao_usuario t"),
                             QStringLiteral("  JOIN vemra_pcp.parametros p ON p.id_parametros = t.id_parametros"),
                             QStringLiteral(" WHERE p.codigo_empresa = :CODIGO_EMPRESA::numeric"),
                             QStringLiteral("   AND upper(t.usuario) = upper(session_user)"),
                             QStringLiteral(" ORDER BY t.id_local_producao_usuario")});
        q.bind(QStringLiteral("CODIGO_EMPRESA"), empresaLinha());
        q.open();
        if (!q.isEmpty()) local = int(q.field(QStringLiteral("ID_LOCAL_PRODUCAO")).asInteger());
    });
    return leu ? local : -1;
}

// ---------------------------------------------------------------------------------------------- the search

bool EntradaProducao::dataFutura(const QDate& data) const {
    // Only the day counts: at 23:59 on the 10th by the server, the 10th passes and the 11th is
    // future.
    return data > horaServidor_().date();
}

void EntradaProducao::abreParametros() {
    Q_Parametros.close();
    Q_Parametros.bind(QStringLiteral("CODIGO_EMPRESA"), empresaLinha());
    Q_Parametros.open();
}

// Any non-zero value counts as yes here, while utilizaControleParadas accepts exactly 1: a stored
// 2 is true here and false there. Both answer false until a search has opened Q_Parametros.
bool EntradaProducao::controlaProducaoTerminal() const {
    const QVariant controla = valorAtual(Q_Parametros, QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"));
    return !controla.isNull() && controla.toDouble() != 0;
}

bool EntradaProducao::utilizaControleParadas() const {
    return valorIgual(valorAtual(Q_Parametros, QStringLiteral("UTILIZA_CONTROLE_PARADAS")), 1);
}

EntradaProducao::Busca EntradaProducao::localiza() {
    if (dataFutura(dataDesossa)) return Busca::DataFutura;
    // Must be read before the close below, since a closed dataset would give Null and the
    // operator's place would be lost.
    const QVariant ordemAtual = ordem(QStringLiteral("ID_ORDEM_PRODUCAO"));
    Q_PesagemDesossa.close();
    if (UsandoLocalProducao && LocalProducao == -1) return Busca::SemLocal;
    abreParametros();

    Q_PesagemDesossa.bind(QStringLiteral("ID_LINHA_PRODUCAO"), idLinha());
    Q_PesagemDesossa.bind(QStringLiteral("DATA_DESOSSA"), dataDesossa);
    Q_PesagemDesossa.bind(QStringLiteral("ID_LOCAL_PRODUCAO"), LocalProducao);
    Q_PesagemDesossa.bind(QStringLiteral("TERMINAL"), NomeTerminal);
    const QVariant controla = valorAtual(Q_Parametros, QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"));
    // A null setting is bound as the number 0, so the statement does not receive a Null for it.
    Q_PesagemDesossa.bind(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL"), controla.isNull() ? 0.0 : controla.toDouble());
    Q_PesagemDesossa.bind(QStringLiteral("ID_PROCESSO"), idProcesso());
    // "X" equals none of the state names. With the default filter, PROGRAMADA receives "X" while
    // ATIVA and DESATIVADA receive their own names.
    const auto estado = [](bool marcado, const QString& nome) { return marcado ? nome : QStringLiteral("X"); };
    Q_PesagemDesossa.bind(QStringLiteral("FILTRA_SITUACAO"), filtro.visivel ? 1 : 0);
    Q_PesagemDesossa.bind(QStringLiteral("PROGRAMADA"), estado(filtro.programada, kProgramada));
    Q_PesagemDesossa.bind(QStringLiteral("ATIVA"), estado(filtro.ativa, kAtiva));
    Q_PesagemDesossa.bind(QStringLiteral("DESATIVADA"), estado(filtro.desativada, kDesativada));
    Q_PesagemDesossa.open();
    // The order the operator was on stays current when the list still holds it (after the station, a closing).
    if (!ordemAtual.isNull()) localizaOrdem(ordemAtual.toDouble());

    abreParametroBalanca();
    return Busca::Aberta;
}

void EntradaProducao::abreParametroBalanca() {
    // Reset first, so that changing to a line whose company has no row for this terminal does not
    // keep the previous answer.
    parametro_balanca = false;
    Q_Parametro_Balanca.close();
    Q_Parametro_Balanca.bind(QStringLiteral("CODIGO_EMPRESA"), empresaLinha());
    Q_Parametro_Balanca.bind(QStringLiteral("ESTACAO"), NomeTerminal);
    Q_Parametro_Balanca.open();
    if (Q_Parametro_Balanca.isEmpty()) {
        numero_decimais = 2;
        AliasTerminal.clear();
        return;
    }
    parametro_balanca = true;
    const db::Field decimais = Q_Parametro_Balanca.field(QStringLiteral("NUMERO_DECIMAIS"));
    // Only Null falls back to 2; a stored 0 stays 0 and means no decimals.
    numero_decimais = decimais.isNull() ? 2 : decimais.asFloat();
    AliasTerminal = Q_Parametro_Balanca.field(QStringLiteral("NOME_ALIAS")).asString();
}

// ---------------------------------------------------------------------------------------------- ContextoEntrada

QVariant EntradaProducao::ordem(const QString& campo) const {
    return valorAtual(Q_PesagemDesossa, campo);
}

// Tells a missing order apart from a Null column, which ordem returns alike.
bool EntradaProducao::temOrdem() const {
    return Q_PesagemDesossa.isOpen() && Q_PesagemDesossa.row() >= 0;
}

QVariant EntradaProducao::linha(const QString& campo) const {
    return valorAtual(Q_Linha, campo);
}

QVariant EntradaProducao::parametro(const QString& campo) const {
    return valorAtual(Q_Parametros, campo);
}

QVariant EntradaProducao::parametroBalanca(const QString& campo) const {
    return valorAtual(Q_Parametro_Balanca, campo);
}

// Gives 0 both for a line without stages and for one whose stage list has no current row.
double EntradaProducao::idProcesso() const {
    if (!possuiEtapas()) return 0;
    return valorAtual(Q_Processo, QStringLiteral("ID_PROCESSO")).toDouble();
}

// Moves the current row of the order list, so later calls to ordem read the order found here.
bool EntradaProducao::localizaOrdem(double idOrdemProducao) {
    if (!Q_PesagemDesossa.isOpen()) return false;
    return Q_PesagemDesossa.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), {idOrdemProducao});
}
