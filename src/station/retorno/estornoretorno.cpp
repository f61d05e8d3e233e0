/*
 * Finds one return of a production order and reverses it by deleting the return row and the box it
 * created. The caller gets a RetornoDaOrdem from localiza() and hands it to estorna(), which uses
 * only its two ids. The shipped and cancelled flags in it date from the search, so the reversal
 * reads them again under a row lock. A refusal comes back as text, success as an empty string.
 */
#include "station/retorno/estornoretorno.h"

#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"

namespace retorno {

namespace {

// One row at most: the highest return id that matches. The joins are inner, so a return whose box
// or product row is gone is not found. Shipped and cancelled boxes are still returned, with their
// flags.
const QString kRetornos = QStringLiteral(R"SQL(
SELECT r.id_entrada_desossa_retorno, r.id_lote_entrada_retorno, r.peso_retorno, r.qtde_pecas_retorno,
       le.numero_caixa, substr(p.codigo_produto::text || ' - ' || p.descricao, 1, 250) AS descricao_produto,
       le.data_producao, le.data_validade, le.expedido, le.cancelado
  FROM vemra_pec.entrada_desossa_retorno r
  JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = r.id_lote_entrada_retorno
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
 WHERE r.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
   AND (:NUMERO_CAIXA::text = '' OR le.numero_caixa = :NUMERO_CAIXA::text)
 ORDER BY r.id_entrada_desossa_retorno DESC
 LIMIT 1
)SQL");

// The new box, locked while the reversal decides.
const QString kTravaCaixa = QStringLiteral(
    "SELECT expedido, cancelado FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = :ID_LOTE_ENTRADA::numeric"
    " FOR UPDATE");
const QString kEmpresa = QStringLiteral("SELECT vemra.pkg_vemra__set_empresa_local(:EMPRESA::numeric)");
// The conditions on the box repeat in SQL what estorna() checks first, and are stricter: they ask
// for 0, while the checks refuse only 1. A flag of 2, say, passes the checks, matches no row here
// and ends in the rollback.
const QString kApagaRetorno = QStringLiteral(R"SQL(
DELETE FROM vemra_pec.entrada_desossa_retorno r
 USING vemra_pcp.lote_entrada le
 WHERE r.id_entrada_desossa_retorno = :ID_RETORNO::numeric
   AND le.id_lote_entrada = r.id_lote_entrada_retorno AND le.expedido = 0 AND le.cancelado = 0
)SQL");
const QString kApagaCaixa = QStringLiteral(
    "DELETE FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = :ID_LOTE_ENTRADA::numeric"
    " AND expedido = 0 AND cancelado = 0");

}  // namespace

std::optional<RetornoDaOrdem> EstornoRetorno::localiza(double idOrdemProducao, const QString& numeroCaixa) {
    db::Query q(kRetornos, banco_);
    q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    q.bind(QStringLiteral("NUMERO_CAIXA"), numeroCaixa.trimmed());
    q.open();
    if (q.isEmpty()) return std::nullopt;
    RetornoDaOrdem r;
    r.idRetorno = q.field(QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO")).asFloat();
    r.idLoteNovo = q.field(QStringLiteral("ID_LOTE_ENTRADA_RETORNO")).asFloat();
    r.pesoRetorno = q.field(QStringLiteral("PESO_RETORNO")).asFloat();
    r.pecas = q.field(QStringLiteral("QTDE_PECAS_RETORNO")).asFloat();
    r.numeroCaixa = q.field(QStringLiteral("NUMERO_CAIXA")).asString();
    r.descricaoProduto = q.field(QStringLiteral("DESCRICAO_PRODUTO")).asString();
    r.dataProducao = q.field(QStringLiteral("DATA_PRODUCAO")).asDate();
    r.dataValidade = q.field(QStringLiteral("DATA_VALIDADE")).asDate();
    r.expedido = q.field(QStringLiteral("EXPEDIDO")).asFloat() == 1;
    r.cancelado = q.field(QStringLiteral("CANCELADO")).asFloat() == 1;
    return r;
}

QString EstornoRetorno::estorna(const RetornoDaOrdem& retorno, const QVariant& empresa) {
    const QString expedida = tr("Operação não permitida! Esta Etiqueta já foi baixada no estoque!");
    const QString cancelada = tr("Operação não permitida! Esta Etiqueta foi Cancelada ou Utilizada na Entada Desossa!");
    // Opened before the locking query: FOR UPDATE holds the box row only until its transaction
    // ends, so the lock must live in the same transaction as the deletes.
    db::Transaction transacao(banco_);
    db::Query trava(kTravaCaixa, banco_);
    trava.bind(QStringLiteral("ID_LOTE_ENTRADA"), retorno.idLoteNovo);
    trava.open();
    if (trava.isEmpty()) return tr("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
    if (trava.field(QStringLiteral("EXPEDIDO")).asFloat() == 1) return expedida;
    if (trava.field(QStringLiteral("CANCELADO")).asFloat() == 1) return cancelada;

    db::Query empresaLocal(kEmpresa, banco_);
    empresaLocal.bind(QStringLiteral("EMPRESA"), empresa);
    empresaLocal.execSql();
    // The return row goes first because its delete joins the box row. With the box gone the join
    // would match nothing, the count would be 0 and the reversal would be refused.
    db::Query apagaRetorno(kApagaRetorno, banco_);
    apagaRetorno.bind(QStringLiteral("ID_RETORNO"), retorno.idRetorno);
    apagaRetorno.execSql();
    db::Query apagaCaixa(kApagaCaixa, banco_);
    apagaCaixa.bind(QStringLiteral("ID_LOTE_ENTRADA"), retorno.idLoteNovo);
    apagaCaixa.execSql();
    // Both rows go, or nothing does.
    if (apagaRetorno.rowsAffected() != 1 || apagaCaixa.rowsAffected() != 1) {
        transacao.rollback();
        return tr("Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
    }
    transacao.commit();
    return {};
}

}  // namespace retorno
