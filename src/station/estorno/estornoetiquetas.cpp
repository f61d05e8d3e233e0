/*
 * Finds weighings in the database, each with the lot it consumed, and has a server function
 * reverse the confirmed ones in one call. The searches for a single weighing share one base
 * SELECT: busca appends a condition to it and le copies the first row into a TEtiqueta. A rack is
 * resolved in steps, from box number to rack, from rack to lots and from each lot to its weighing.
 * Requests leave the searches unconfirmed, so a caller must set ConfimadoEstorno before
 * estornarEtiquetas, whose documento leaves the others out.
 */
#include "station/estorno/estornoetiquetas.h"

#include "db/database.h"
#include "db/query.h"
#include "db/transaction.h"
#include "station/etiquetas/codigobarras.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace estorno {

namespace {

// The weighing with the lot it consumed (none for a weighing without a lot), its product, lot parameter, the lot's
// quartering and whether the lot is a composed product's.
const QString kPesagem = QStringLiteral(R"SQL(
SELECT le.numero_caixa, pd.etiqueta_rastreabilidade,
       CASE WHEN irp.sequencial_produto_origem IS NOT NULL THEN 1 ELSE 0 END AS produto_composto,
       le.id_lote_entrada, le.especie_movimento, le.tipo_movimento, le.peso, le.id_parametro_lote, le.quantidade,
       le.id_linha_producao, le.codigo_almoxarifado, le.sequencial_produto, le.desossa, q.id_quarteio,
       pd.id_pesagem_desossa, p.codigo_produto, p.descricao AS descricao_produto, pl.numero_lote,
       le.data_producao, le.data_validade,
       coalesce(le.peso, pd.peso, 0) + coalesce(le.tara_total, 0) AS peso_bruto, coalesce(le.tara_total, 0) AS tara_total,
       le.id_gancheira
  FROM vemra_pec.pesagem_desossa pd
  LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = coalesce(le.sequencial_produto, pd.sequencial_produto)
  LEFT JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = coalesce(le.id_parametro_lote, pd.id_parametro_lote)
  LEFT JOIN LATERAL (SELECT qq.id_quarteio FROM vemra_pcp.quarteio qq
                      WHERE qq.id_lote_entrada = le.id_lote_entrada
                      ORDER BY qq.id_quarteio DESC LIMIT 1) q ON true
  LEFT JOIN vemra_ven.item_recepcao_produto irp ON irp.id_item_recepcao_produto = le.id_item_recepcao_produto
)SQL");

// A label names its weighing in any form it is stored in (a carcass side with its band as digit or letter, a code
// of digits also without its leading zeros): a traceability label "R" by the weighing's label, a box label by the
// box number of its lot.
const QString kPorEtiqueta = QStringLiteral(
    " WHERE pd.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric AND le.expedido = 0 AND le.id_item_pedido_lote IS NULL"
    "   AND CASE WHEN :TIPO_ETIQUETA::varchar = 'R'"
    "            THEN pd.etiqueta_rastreabilidade = ANY (string_to_array(:FORMAS::text, chr(10)))"
    "            ELSE le.numero_caixa = ANY (string_to_array(:FORMAS::text, chr(10))) END"
    " ORDER BY pd.numero DESC LIMIT 1");
// The weighing of the order that consumed one lot of a hook rack.
const QString kPorLote = QStringLiteral(
    " WHERE pd.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric AND pd.id_lote_entrada = :ID_LOTE_ENTRADA::numeric"
    "   AND le.expedido = 0 AND le.id_item_pedido_lote IS NULL"
    " ORDER BY pd.numero DESC LIMIT 1");
// Neither this condition nor kUltima looks at the lot, so a weighing without a lot, or with one
// already shipped, is still found. The two conditions above require le.expedido = 0, which the
// nulls of an unmatched LEFT JOIN do not meet, so they drop a weighing without a lot.
const QString kPorId = QStringLiteral(" WHERE pd.id_pesagem_desossa = :ID_PESAGEM_DESOSSA::numeric");
// A weighing with no production place counts as place 0, so passing 0 finds those, while 5 finds
// the ones recorded at place 5. The highest numero wins, not the highest id.
const QString kUltima = QStringLiteral(
    " WHERE pd.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric"
    "   AND coalesce(pd.id_local_producao, 0) = :ID_LOCAL_PRODUCAO::numeric"
    " ORDER BY pd.numero DESC LIMIT 1");

const QString kVerificaEtqGancheira = QStringLiteral(
    "SELECT id_gancheira FROM vemra_pcp.lote_entrada"
    " WHERE numero_caixa = ANY (string_to_array(:FORMAS::text, chr(10))) AND id_gancheira IS NOT NULL"
    " ORDER BY id_lote_entrada DESC LIMIT 1");
// The lots hung on a rack, each with its box number as printed.
const QString kEtiquetasGancheira = QStringLiteral(
    "SELECT id_lote_entrada, numero_caixa FROM vemra_pcp.lote_entrada WHERE id_gancheira::text = :ID_GANCHEIRA::varchar"
    " ORDER BY numero_caixa, id_lote_entrada");
// The stock conditions sit in the join and not in the WHERE, so a rack whose boxes have all been
// shipped still gives a row, with zero sums. For two boxes of 20.5 with tare 1.5 and 30 with no
// tare, the sums are gross 52, tare 1.5 and net 50.5.
const QString kEtiquetaGancheira = QStringLiteral(R"SQL(
SELECT g.id_gancheira, p.codigo_produto, p.descricao AS descricao_produto, g.data_criacao, g.usuario_criacao,
       coalesce(sum(le.quantidade), 0) AS quantidade,
       coalesce(sum(le.peso + coalesce(le.tara_total, 0)), 0) AS peso_bruto,
       coalesce(sum(coalesce(le.tara_total, 0)), 0) AS tara_total, coalesce(sum(le.peso), 0) AS peso
  FROM vemra_pcp.gancheira g
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = g.sequencial_produto
  LEFT JOIN vemra_pcp.lote_entrada le
    ON le.id_gancheira = g.id_gancheira AND le.expedido = 0 AND le.id_item_pedido_lote IS NULL
 WHERE g.id_gancheira::text = :ID_GANCHEIRA::varchar
 GROUP BY g.id_gancheira, p.codigo_produto, p.descricao, g.data_criacao, g.usuario_criacao
)SQL");

const QString kEstorna = QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__estornar_etiquetas($1::jsonb)");
// The reversal's refusal of a weighing that is gone.
const QString kJaEstornada = QStringLiteral("VM003");

// The forms a code read from a label may be stored in, one a line; none for a code that names nothing.
std::optional<QString> formas(const QString& texto) {
    const QString t = texto.trimmed();
    // The forms travel as one text that the SQL splits again at chr(10), so a line feed inside the
    // code would turn it into two candidates. With the forms 00123 and 123, the text holds both on
    // separate lines and a box stored either way matches.
    if (t.isEmpty() || t.size() > 100 || t.contains(QLatin1Char('\n'))) return std::nullopt;
    return etiquetas::formasCaixa(t).join(QLatin1Char('\n'));
}

QString textoNumero(const db::Field& f) {
    return f.isNull() ? QString() : db::numberText(f.asFloat());
}

// Reads the row the query stands on, so the caller must have checked that there is one.
// ConfimadoEstorno and tipoEstorno keep their defaults.
TEtiqueta le(const db::Query& q) {
    const auto f = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    TEtiqueta e;
    e.CodigoBarras = f("etiqueta_rastreabilidade").asString().trimmed();
    e.flagProdutoComposto = int(f("produto_composto").asInteger());
    e.idLoteEntrada = f("id_lote_entrada").asFloat();
    e.especieMovimento = f("especie_movimento").asString().trimmed();
    e.numeroCaixa = f("numero_caixa").asString().trimmed();
    e.tipoMovimento = f("tipo_movimento").asString().trimmed();
    e.peso = f("peso").asFloat();
    e.idParametroLote = f("id_parametro_lote").asFloat();
    e.quantidade = f("quantidade").asFloat();
    e.idLinhaProducao = f("id_linha_producao").asFloat();
    e.codigoAlmoxarifado = f("codigo_almoxarifado").asFloat();
    e.sequencialProduto = f("sequencial_produto").asFloat();
    e.flagDesossa = int(f("desossa").asInteger());
    e.idQuarteio = f("id_quarteio").asFloat();
    e.idPesagemDesossa = f("id_pesagem_desossa").asFloat();
    e.codigoProduto = textoNumero(f("codigo_produto"));
    e.descricaoProduto = f("descricao_produto").asString().trimmed();
    e.numeroLote = textoNumero(f("numero_lote"));
    e.dataProducao = f("data_producao").asDate();
    e.pesoBruto = f("peso_bruto").asFloat();
    e.taraTotal = f("tara_total").asFloat();
    e.idGancheira = f("id_gancheira").asString().trimmed();
    return e;
}

// An id of 0 means none and is sent as JSON null. Weights, quantities and flags do not pass
// through here, because their 0 is a real value and has to arrive as 0.
QJsonValue nulo(double v) {
    return v != 0 ? QJsonValue(v) : QJsonValue(QJsonValue::Null);
}
QJsonValue nulo(const QString& v) {
    return v.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(v);
}

}  // namespace

PesagemJaEstornada::PesagemJaEstornada(QString message, QString technical)
    : vemra::Error(std::move(message)), technical_(std::move(technical)) {}

// The condition is joined to the SELECT as plain text, so it must be one of the constants above,
// written for the aliases pd and le; values go through the binds. Conditions that can match
// several weighings carry their own order and LIMIT 1.
std::optional<TEtiqueta> EstornoEtiquetas::busca(const QString& condicao,
                                                 const std::vector<std::pair<QString, QVariant>>& binds) {
    db::Query q(banco_);
    q.setSql(kPesagem + condicao);
    for (const auto& [nome, valor] : binds) q.bind(nome, valor);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return le(q);
}

std::optional<TEtiqueta> EstornoEtiquetas::etiqueta(QChar tipo, const QString& chave, double idOrdemProducao) {
    const std::optional<QString> f = formas(chave);
    if (!f) return std::nullopt;
    return busca(kPorEtiqueta, {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao},
                                {QStringLiteral("TIPO_ETIQUETA"), QString(tipo)},
                                {QStringLiteral("FORMAS"), *f}});
}

std::optional<TEtiqueta> EstornoEtiquetas::pesagem(double idPesagemDesossa) {
    return busca(kPorId, {{QStringLiteral("ID_PESAGEM_DESOSSA"), idPesagemDesossa}});
}

std::optional<TEtiqueta> EstornoEtiquetas::ultimaPesagem(double idOrdemProducao, double localProducao) {
    return busca(kUltima, {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao},
                           {QStringLiteral("ID_LOCAL_PRODUCAO"), localProducao}});
}

QString EstornoEtiquetas::gancheiraDaCaixa(const QString& numero) {
    const std::optional<QString> f = formas(numero);
    if (!f) return {};
    db::Query q(banco_);
    q.setSql(kVerificaEtqGancheira);
    q.bind(QStringLiteral("FORMAS"), *f);
    q.open();
    return q.isEmpty() ? QString() : q.field(QStringLiteral("id_gancheira")).asString().trimmed();
}

// Boxes shipped or reserved are returned too, and pedidoGancheira relies on it: kPorLote finds no
// weighing for such a box and the whole rack is held back. A filter here would let the other boxes
// be reversed without it.
std::vector<std::pair<double, QString>> EstornoEtiquetas::lotesDaGancheira(const QString& idGancheira) {
    db::Query q(banco_);
    q.setSql(kEtiquetasGancheira);
    q.bind(QStringLiteral("ID_GANCHEIRA"), idGancheira.trimmed());
    q.open();
    std::vector<std::pair<double, QString>> lotes;
    for (q.first(); !q.eof(); q.next())
        lotes.emplace_back(q.field(QStringLiteral("id_lote_entrada")).asFloat(),
                           q.field(QStringLiteral("numero_caixa")).asString().trimmed());
    return lotes;
}

std::optional<ResumoGancheira> EstornoEtiquetas::gancheira(const QString& idGancheira) {
    db::Query q(banco_);
    q.setSql(kEtiquetaGancheira);
    q.bind(QStringLiteral("ID_GANCHEIRA"), idGancheira.trimmed());
    q.open();
    if (q.isEmpty()) return std::nullopt;
    const auto f = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    ResumoGancheira r;
    r.idGancheira = f("id_gancheira").asString().trimmed();
    r.codigoProduto = textoNumero(f("codigo_produto"));
    r.descricaoProduto = f("descricao_produto").asString().trimmed();
    r.dataCriacao = f("data_criacao").asDateTime();
    r.usuarioCriacao = f("usuario_criacao").asString().trimmed();
    r.quantidade = f("quantidade").asFloat();
    r.pesoBruto = f("peso_bruto").asFloat();
    r.taraTotal = f("tara_total").asFloat();
    r.peso = f("peso").asFloat();
    return r;
}

// A rack with no lots gives an empty list and an empty caixaSemPesagem, so callers must test both
// fields.
PedidoGancheira EstornoEtiquetas::pedidoGancheira(const QString& idGancheira, double idOrdemProducao) {
    PedidoGancheira pedido;
    // Each box of the rack by its own lot: another lot printed with the same box number is not on the rack.
    for (const auto& [lote, caixa] : lotesDaGancheira(idGancheira)) {
        std::optional<TEtiqueta> e = busca(kPorLote, {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao},
                                                      {QStringLiteral("ID_LOTE_ENTRADA"), lote}});
        if (!e) {
            // One missing weighing voids the request. With three boxes and no weighing for the
            // second, the first is dropped, the third is not looked up and the second's number is
            // returned. Clearing the list matters by itself, because a lot with a blank box number
            // would leave caixaSemPesagem empty.
            pedido.etiquetas.clear();
            pedido.caixaSemPesagem = caixa;
            return pedido;
        }
        pedido.etiquetas.push_back(*e);
    }
    return pedido;
}

// Entries keep the order of the vector, and a weighing passed twice appears twice.
QByteArray EstornoEtiquetas::documento(const std::vector<TEtiqueta>& etiquetas) {
    QJsonArray pedidos;
    for (const TEtiqueta& e : etiquetas) {
        if (!e.ConfimadoEstorno) continue;
        pedidos.append(QJsonObject{{QStringLiteral("codigo_barras"), nulo(e.CodigoBarras)},
                                   {QStringLiteral("produto_composto"), e.flagProdutoComposto},
                                   {QStringLiteral("id_lote_entrada"), nulo(e.idLoteEntrada)},
                                   {QStringLiteral("especie_movimento"), nulo(e.especieMovimento)},
                                   {QStringLiteral("numero_caixa"), nulo(e.numeroCaixa)},
                                   {QStringLiteral("tipo_movimento"), nulo(e.tipoMovimento)},
                                   {QStringLiteral("peso"), e.peso},
                                   {QStringLiteral("id_parametro_lote"), nulo(e.idParametroLote)},
                                   {QStringLiteral("quantidade"), e.quantidade},
                                   {QStringLiteral("id_linha_producao"), nulo(e.idLinhaProducao)},
                                   {QStringLiteral("codigo_almoxarifado"), nulo(e.codigoAlmoxarifado)},
                                   {QStringLiteral("sequencial_produto"), nulo(e.sequencialProduto)},
                                   {QStringLiteral("desossa"), e.flagDesossa},
                                   {QStringLiteral("id_quarteio"), nulo(e.idQuarteio)},
                                   {QStringLiteral("id_pesagem_desossa"), e.idPesagemDesossa},
                                   {QStringLiteral("codigo_produto"), nulo(e.codigoProduto)}});
    }
    // The compact form matters to estornarEtiquetas, which recognises an empty request by
    // comparing the text with the two characters [].
    return QJsonDocument(pedidos).toJson(QJsonDocument::Compact);
}

ResultadoEstorno EstornoEtiquetas::estornarEtiquetas(const std::vector<TEtiqueta>& etiquetas) {
    ResultadoEstorno resultado;
    const QByteArray doc = documento(etiquetas);
    if (doc == "[]") return resultado;
    QJsonObject o;
    try {
        db::Transaction transacao(banco_);
        // Inside an outer owner's transaction a failure undoes only this reversal; the owner decides.
        std::optional<db::Savepoint> savepoint;
        // Needed only when a transaction was already open around this call. Being declared after
        // transacao, the savepoint is destroyed before it when an exception leaves the block.
        if (!transacao.owns()) savepoint.emplace(banco_);
        const db::Result r = banco_.exec(kEstorna, {db::WireValue{doc, false, false}});
        // The answer is one value, a JSON object as text. It is read before the commit, so an
        // exception raised here leaves the block uncommitted.
        o = QJsonDocument::fromJson(r.value(0, 0).toString().toUtf8()).object();
        if (savepoint) savepoint->release();
        transacao.commit();
    } catch (const db::DatabaseError& e) {
        // VM003 alone becomes PesagemJaEstornada, so a caller can tell a weighing that is already
        // gone from any other failure. Other database errors go on unchanged.
        if (e.sqlState() == kJaEstornada) throw PesagemJaEstornada(e.message(), e.technicalText());
        throw;
    }
    // The statement has succeeded by now. Qt's JSON accessors give 0 or an empty array for a
    // missing key, so an incomplete answer does not look like a failed reversal.
    resultado.pesagens = o.value(QStringLiteral("pesagens")).toInt();
    for (const QJsonValue& v : o.value(QStringLiteral("produtos_quarteio_automatico")).toArray())
        resultado.produtosQuarteioAutomatico << v.toString();
    return resultado;
}

}  // namespace estorno
