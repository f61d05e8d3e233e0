/*
 * Loads a deboning order and its weighings from the database into plain data that the report code
 * can group without going back to the server. One query returns both levels, so the order's
 * columns repeat on each row: the header is taken from row 0 and the weighings from a pass over
 * all rows. The query's sort order is part of the contract, because the code that builds bands and
 * totals closes a group as soon as its key changes and does not sort again.
 */
#include "common/numbers.h"
#include "db/query.h"
#include "orders/relatoriopesagem.h"

namespace {

// Every weighing of the order with its species, product and carcass quality, and the order's header columns
// on each row: the whole report in one round trip, however many weighings the order has.
const QString kPesagens = QStringLiteral(
    "SELECT /*PRG #5107*/ o.id_ordem_producao, o.id_tabela_pcp, o.quantidade, o.placa, o.numero_certificado, o.data,\n"
    "       pr.descricao AS descricao_procedencia,\n"
    "       p.id_especie_gado, e.descricao AS descricao_especie_gado,\n"
    "       v.codigo_produto, v.descricao AS descricao_produto,\n"
    "       p.id_qualidade_carcaca, q.descricao AS descricao_qualidade_carcaca,\n"
    "       p.peso,\n"
    "       coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0) + coalesce(p.tara_balancim, 0) AS tara\n"
    "  FROM vemra_pec.pesagem_desossa p\n"
    "  JOIN vemra_pcp.ordem_producao o ON o.id_ordem_producao = p.id_ordem_producao\n"
    "  JOIN vemra_ven.produto v ON v.sequencial_produto = p.sequencial_produto\n"
    "  JOIN vemra_pcp.procedencia pr ON pr.id_procedencia = o.id_procedencia\n"
    "  LEFT JOIN vemra_pec.especie_gado e ON e.id_especie_gado = p.id_especie_gado\n"
    "  LEFT JOIN vemra_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca\n"
    " WHERE o.codigo_empresa = :CODIGO_EMPRESA\n"
    "   AND o.id_ordem_producao = :ORDEM_PRODUCAO\n"
    "   AND o.data = :DATA_DESOSSA\n"
    " ORDER BY p.id_especie_gado, v.codigo_produto, p.id_qualidade_carcaca, p.id_pesagem_desossa");

std::optional<double> numeroOuNada(const QVariant& v) {
    if (v.isNull()) return std::nullopt;
    return v.toDouble();
}

}  // namespace

DadosRelatorio leDadosRelatorio(db::Database& banco, double codigoEmpresa, double idOrdemProducao, const QDate& data) {
    db::Query q(kPesagens, banco);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.bind(QStringLiteral("ORDEM_PRODUCAO"), idOrdemProducao);
    q.bind(QStringLiteral("DATA_DESOSSA"), data);
    q.open();
    DadosRelatorio dados;
    // With no rows there is no row 0 to read the header from, so the caller gets an empty header
    // and no weighings.
    if (q.isEmpty()) return dados;
    // Columns are found by name, once, before the loop, so the select list can be reordered
    // without touching the reads below.
    auto coluna = [&](const char* nome) { return q.fieldIndex(QString::fromLatin1(nome)); };
    const int cEspecie = coluna("ID_ESPECIE_GADO"), cDescEspecie = coluna("DESCRICAO_ESPECIE_GADO");
    const int cProduto = coluna("CODIGO_PRODUTO"), cDescProduto = coluna("DESCRICAO_PRODUTO");
    const int cQualidade = coluna("ID_QUALIDADE_CARCACA"), cDescQualidade = coluna("DESCRICAO_QUALIDADE_CARCACA");
    const int cPeso = coluna("PESO"), cTara = coluna("TARA");
    CabecalhoOrdem& c = dados.cabecalho;
    // The order's number as every screen shows it ("O.P." of the order list and the station): its production
    // table, not the row of the table's product that the weighings point to.
    c.ordem = formatNumber(q.value(0, coluna("ID_TABELA_PCP")).toDouble(), QStringLiteral("0"));
    c.procedencia = q.value(0, coluna("DESCRICAO_PROCEDENCIA")).toString();
    c.data = formatDate(q.value(0, coluna("DATA")).toDate());
    c.placa = q.value(0, coluna("PLACA")).toString();
    const QVariant quantidade = q.value(0, coluna("QUANTIDADE"));
    // A missing estimate prints as blank, so that it is not mistaken for an estimate of 0.000.
    c.totalEstimado =
        quantidade.isNull() ? QString() : formatNumber(quantidade.toDouble(), QStringLiteral("#,##0.000"));
    c.certificado = q.value(0, coluna("NUMERO_CERTIFICADO")).toString();
    dados.pesagens.reserve(std::size_t(q.recordCount()));
    for (int r = 0; r < q.recordCount(); ++r) {
        PesagemRelatorio p;
        p.idEspecie = numeroOuNada(q.value(r, cEspecie));
        p.especie = q.value(r, cDescEspecie).toString();
        p.codigoProduto = q.value(r, cProduto).toDouble();
        p.produto = q.value(r, cDescProduto).toString();
        p.idQualidade = numeroOuNada(q.value(r, cQualidade));
        p.qualidade = q.value(r, cDescQualidade).toString();
        p.peso = q.value(r, cPeso).toDouble();
        // The query has already added the three tares with a missing one as 0: tares of 2.5, null
        // and 1.2 arrive here as 3.7.
        p.tara = q.value(r, cTara).toDouble();
        dados.pesagens.push_back(std::move(p));
    }
    return dados;
}
