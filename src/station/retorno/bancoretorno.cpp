/*
 * Reads the box behind a label within a production order and records a weight returned from it as
 * a new stock box plus a row linking the two. dadosEtiqueta supplies the read box's id, which the
 * caller passes on in the request to grava. grava does not rely on figures read earlier: inside
 * its transaction it locks the box, reads its weight and returns again, and only then writes.
 * Weights are whole grams in the code and kilograms in the database. etiquetaDoRetorno afterwards
 * joins what was read and what was recorded into a label job.
 */
#include "station/retorno/bancoretorno.h"

#include "common/numbers.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "labels/etiquetajob.h"
#include "labels/numerocaixa.h"
#include "station/etiquetas/loteestoque.h"

namespace retorno {

namespace {

// The box with this number weighed into the order, newest first, with the weight it entered the order with.
const QString kDadosEtiqueta = QStringLiteral(R"SQL(
SELECT le.id_lote_entrada, p.codigo_produto, p.descricao AS descricao_produto, lp.descricao AS descricao_linha,
       le.data_producao, le.data_validade, t.data_programacao, pd.peso AS peso_desossa,
       t.id_tabela_pcp AS id_tabela_pcp_producao, m.id_layout_exp,
       coalesce(le.id_idioma, (SELECT min(i.id_idioma) FROM vemra_pcp.item_tabela_pcp i
                                WHERE i.id_tabela_pcp = t.id_tabela_pcp)) AS id_idioma
  FROM vemra_pcp.lote_entrada le
  JOIN vemra_pec.pesagem_desossa pd
    ON pd.id_lote_entrada = le.id_lote_entrada AND pd.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
  JOIN vemra_pcp.ordem_producao o ON o.id_ordem_producao = pd.id_ordem_producao
  LEFT JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  LEFT JOIN vemra_pcp.linha_producao lp ON lp.id_linha_producao = t.id_linha_producao
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_mat.material m ON m.codigo_material = p.codigo_material
 WHERE le.numero_caixa = :NUMERO_CAIXA::text
 ORDER BY le.id_lote_entrada DESC, pd.id_pesagem_desossa DESC
 LIMIT 1
)SQL");

// The status is compared on the server, so just a yes or no comes back.
const QString kTabelaAtiva = QStringLiteral(
    "SELECT vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(:ID_TABELA_PCP::numeric) IN ('A', 'E')"
    " AS ativa");

// Only returns whose new box still exists with its product count.
const QString kRetornado = QStringLiteral(R"SQL(
SELECT coalesce(sum(r.peso_retorno), 0) AS retornado
  FROM vemra_pec.entrada_desossa_retorno r
  JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = r.id_lote_entrada_retorno
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
 WHERE r.id_lote_entrada_lido = :ID_LOTE_ENTRADA::numeric
)SQL");

// The box read, locked until the return is committed or rolled back, so that two stations returning from it
// add up each other's returns.
const QString kTravaLido = QStringLiteral(R"SQL(
SELECT le.id_lote_entrada, pd.peso AS peso_desossa
  FROM vemra_pcp.lote_entrada le
  JOIN vemra_pec.pesagem_desossa pd
    ON pd.id_lote_entrada = le.id_lote_entrada AND pd.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
 WHERE le.id_lote_entrada = :ID_LOTE_ENTRADA::numeric
 ORDER BY pd.id_pesagem_desossa DESC
 LIMIT 1
 FOR UPDATE OF le
)SQL");

// The values of the SELECT match the column list by position, so a column added to one must be
// added at the same place in the other. The production table comes from the order, not from the
// box read. When the box read was itself created by a return and has no reception item, the item
// is taken from that return's row. A missing box or order selects nothing, so nothing is inserted
// and no row is returned.
const QString kNovoLote = QStringLiteral(R"SQL(
INSERT INTO vemra_pcp.lote_entrada (
    id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso, tipo_movimento, especie_movimento,
    data_validade, quantidade, tipo_embalagem, tara_total, reimpressao, producao, reprocessamento, tara_embalagem,
    tara_caixa, data_impressa, codigo_sif, codigo_almoxarifado, id_endereco_almoxarifado, quarteio, desossa, origem,
    data_etiqueta, nome_terminal, id_tabela_pcp, id_item_recepcao_produto, id_idioma)
SELECT nextval('vemra_pcp.sq_lote_entrada'), :NUMERO_CAIXA::text, le.data_producao, le.sequencial_produto,
       :PESO::numeric, :TIPO_MOVIMENTO::varchar,
       (SELECT tm.especie_relacionada FROM vemra_mat.tipo_movimentacao tm
         WHERE tm.tipo_movimentacao = :TIPO_MOVIMENTO::varchar),
       date_trunc('day', le.data_validade), :QUANTIDADE::numeric, le.tipo_embalagem, :TARA::numeric, 0, 1, 0, 0, 0,
       le.data_impressa, le.codigo_sif, :ALMOXARIFADO::numeric, :ENDERECO::numeric, 1, 1, le.origem,
       date_trunc('second', clock_timestamp()), :NOME_TERMINAL::varchar, o.id_tabela_pcp,
       coalesce(le.id_item_recepcao_produto,
                (SELECT r.id_item_recepcao_produto FROM vemra_pec.entrada_desossa_retorno r
                  WHERE r.id_lote_entrada_retorno = le.id_lote_entrada)),
       le.id_idioma
  FROM vemra_pcp.lote_entrada le, vemra_pcp.ordem_producao o
 WHERE le.id_lote_entrada = :ID_LOTE_LIDO::numeric AND o.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
RETURNING id_lote_entrada, id_item_recepcao_produto
)SQL");

// The link to the new box is what makes this return count later: kRetornado joins through
// id_lote_entrada_retorno and leaves out rows whose box is gone.
const QString kRetorno = QStringLiteral(R"SQL(
INSERT INTO vemra_pec.entrada_desossa_retorno (id_ordem_producao, id_lote_entrada_lido, peso_retorno,
    qtde_pecas_retorno, id_lote_entrada_retorno, id_item_recepcao_produto)
VALUES (:ID_ORDEM_PRODUCAO::numeric, :ID_LOTE_LIDO::numeric, :PESO::numeric, :QUANTIDADE::numeric,
        :ID_LOTE_NOVO::numeric, :ID_ITEM_RECEPCAO_PRODUTO::numeric)
RETURNING id_entrada_desossa_retorno
)SQL");

// The weight goes to the statements as text, which their ::numeric cast turns into a decimal.
QString kg(qint64 g) {
    return textoQuilos(g);
}

}  // namespace

// Box and order are looked up together, so an unknown number and a box never weighed into this
// order both give none. A missing production table, line or material does not hide the box, as
// those are left joins; its product must exist. If the box was weighed into the order more than
// once, the latest weighing gives the weight, the same choice kTravaLido makes.
std::optional<DadosEtiqueta> BancoRetorno::dadosEtiqueta(const QString& numeroCaixa, double idOrdemProducao) {
    db::Query q(kDadosEtiqueta, banco_);
    q.bind(QStringLiteral("NUMERO_CAIXA"), numeroCaixa.trimmed());
    q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    DadosEtiqueta d;
    d.idLoteEntrada = q.field(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
    d.codigoProduto = q.field(QStringLiteral("CODIGO_PRODUTO")).asString();
    d.descricaoProduto = q.field(QStringLiteral("DESCRICAO_PRODUTO")).asString();
    d.descricaoLinha = q.field(QStringLiteral("DESCRICAO_LINHA")).asString();
    d.dataProducao = q.field(QStringLiteral("DATA_PRODUCAO")).asDate();
    d.dataValidade = q.field(QStringLiteral("DATA_VALIDADE")).asDate();
    d.dataProgramacao = q.field(QStringLiteral("DATA_PROGRAMACAO")).asDate();
    d.pesoDesossa = gramas(q.field(QStringLiteral("PESO_DESOSSA")).asFloat());
    d.idTabelaPcp = q.field(QStringLiteral("ID_TABELA_PCP_PRODUCAO")).asFloat();
    d.idLayoutExp = q.field(QStringLiteral("ID_LAYOUT_EXP")).asFloat();
    // Kept as a variant, so that a language found neither on the box nor on its table's items
    // stays null instead of becoming a number.
    d.idIdioma = q.field(QStringLiteral("ID_IDIOMA")).value();
    return d;
}

bool BancoRetorno::tabelaAtiva(double idTabelaPcp) {
    db::Query q(kTabelaAtiva, banco_);
    q.bind(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
    q.open();
    return !q.isEmpty() && q.field(QStringLiteral("ATIVA")).asBoolean();
}

// A sum without grouping gives one row even when there are no returns, and coalesce makes it 0, so
// the field is read without checking for an empty result.
qint64 BancoRetorno::retornado(double idLoteLido) {
    db::Query q(kRetornado, banco_);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), idLoteLido);
    q.open();
    return gramas(q.field(QStringLiteral("RETORNADO")).asFloat());
}

int BancoRetorno::qtdDigitos(double empresa, int tamanho) {
    const etiquetas::ParametrosCodigo p = etiquetas::leParametrosCodigo(banco_, empresa);
    const auto it = p.porTamanho.find(tamanho);
    // A code length with no layout and a layout without a box number both answer 0; the second
    // test also guards the dereference below.
    if (it == p.porTamanho.end() || !it->second.numeroCaixa) return 0;
    return it->second.numeroCaixa->digitos;
}

// Both sides are compared as text, so a code that is not a number finds no product instead of
// failing in a cast. An unknown product gets no label.
bool BancoRetorno::imprimeEtiqueta(const QString& codigoProduto) {
    db::Query q(QStringLiteral("SELECT imprimir_etiqueta_producao FROM vemra_ven.produto"
                               " WHERE codigo_produto::text = :CODIGO_PRODUTO::text"),
                banco_);
    q.bind(QStringLiteral("CODIGO_PRODUTO"), codigoProduto.trimmed());
    q.open();
    return !q.isEmpty() && q.field(QStringLiteral("IMPRIMIR_ETIQUETA_PRODUCAO")).asFloat() == 1;
}

// The order of the steps matters: lock, limit, number, box, return row, check, commit. Each insert
// needs the id obtained before it, and an exception at any step leaves before the commit. The ids
// drawn from the sequence are not given back by a rollback, so gaps in them are normal.
RetornoGravado BancoRetorno::grava(const PedidoRetorno& p, const std::function<void(const RetornoGravado&)>& confere) {
    // Refused before the transaction opens, so a zero weight locks nothing.
    if (p.liquido <= 0) throw vemra::Error(tr("Peso Zerado(0)!") + QLatin1Char('\r') + tr("Peso Inválido!!"));
    db::Transaction transacao(banco_);

    db::Query trava(kTravaLido, banco_);
    trava.bind(QStringLiteral("ID_LOTE_ENTRADA"), p.idLoteLido);
    trava.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), p.idOrdemProducao);
    trava.open();
    if (trava.isEmpty())
        throw vemra::Error(QLatin1Char('\r') + tr("Etiqueta inválida, ou não Efetuada a Entrada na Desossa!"));
    // The returns are added up after the lock is held. With 10 kg in the box and 6 returned, two
    // stations returning 3 kg each could otherwise both count 6 and together reach 12.
    LimiteRetorno limite{gramas(trava.field(QStringLiteral("PESO_DESOSSA")).asFloat()), retornado(p.idLoteLido)};
    if (!limite.aceita(p.liquido)) throw RetornoExcedido(limite);

    // The new box's number; a box is never stored without one.
    labels::TEtiqueta numeracao;
    numeracao.idLinhaProducao = p.linha.idLinha;
    // Asked for after the limit has passed, so a refused return does not get as far as taking a
    // number.
    const QString numero = labels::GeraNumeroCaixa(banco_, numeracao);
    if (numero.isEmpty())
        throw vemra::Error(tr("Não foi possível gerar o número da caixa do retorno. Nada foi gravado."));

    db::Query lote(kNovoLote, banco_);
    lote.bind(QStringLiteral("NUMERO_CAIXA"), numero);
    lote.bind(QStringLiteral("PESO"), kg(p.liquido));
    lote.bind(QStringLiteral("TIPO_MOVIMENTO"), p.linha.tipoMovimento);
    lote.bind(QStringLiteral("QUANTIDADE"), p.pecas);
    lote.bind(QStringLiteral("TARA"), p.tara);
    lote.bind(QStringLiteral("ALMOXARIFADO"), p.linha.almoxarifado);
    lote.bind(QStringLiteral("ENDERECO"), p.linha.endereco);
    lote.bind(QStringLiteral("NOME_TERMINAL"), p.nomeTerminal);
    lote.bind(QStringLiteral("ID_LOTE_LIDO"), p.idLoteLido);
    lote.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), p.idOrdemProducao);
    // Opened like a query because RETURNING hands back the new box's id and reception item, both
    // needed for the return row.
    lote.open();
    if (lote.isEmpty()) throw vemra::Error(tr("A caixa do retorno não foi gravada."));

    RetornoGravado r;
    r.idLoteNovo = lote.field(QStringLiteral("ID_LOTE_ENTRADA")).asFloat();
    r.numeroCaixa = numero;
    db::Query retorno(kRetorno, banco_);
    retorno.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), p.idOrdemProducao);
    retorno.bind(QStringLiteral("ID_LOTE_LIDO"), p.idLoteLido);
    retorno.bind(QStringLiteral("PESO"), kg(p.liquido));
    retorno.bind(QStringLiteral("QUANTIDADE"), p.pecas);
    retorno.bind(QStringLiteral("ID_LOTE_NOVO"), r.idLoteNovo);
    // Passed on as a variant, so a box without a reception item records null here rather than 0.
    retorno.bind(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO"),
                 lote.field(QStringLiteral("ID_ITEM_RECEPCAO_PRODUTO")).value());
    retorno.open();
    r.idRetorno = retorno.field(QStringLiteral("ID_ENTRADA_DESOSSA_RETORNO")).asFloat();
    // Runs before the commit so that its failure undoes both rows. The read box stays locked
    // meanwhile, and another station returning from it waits as long as this takes.
    if (confere) confere(r);
    transacao.commit();
    return r;
}

}  // namespace retorno

namespace retorno {

// Needs the result of grava, since the new box's number and id exist only from then on. Layout and
// language come from the box read; the layout still fits because the new box is inserted with the
// same product.
labels::TEtiqueta etiquetaDoRetorno(const DadosEtiqueta& lido, const RetornoGravado& gravado, bool imprime,
                                    const QString& nomeTerminal, const QString& porta, const QVariant& empresa) {
    labels::TEtiqueta e;
    e.imprimeTesteira = imprime;
    e.seta2ViaImpressa = false;
    e.nomeTerminal = nomeTerminal;
    e.qtdEtiquetas = 1;
    // Number and id must both be the new box's: taken from the box read, the label would identify
    // the wrong box.
    e.numeroCaixa = gravado.numeroCaixa;
    e.idLoteEntrada = gravado.idLoteNovo;
    e.codigoEmpresa = empresa;
    e.portaImpressora = porta.trimmed();
    e.idLayoutImpressao = lido.idLayoutExp;
    // This can be the language found through the production table, while the new box's row copies
    // just the read box's own, possibly null.
    e.idIdioma = lido.idIdioma;
    return e;
}

}  // namespace retorno
