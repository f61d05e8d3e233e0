/*
 * Reads all that the label reading needs to know about a stock lot in one query, then judges those
 * facts without going back to the database. preparaLote binds a request, leLote sends it alone or
 * leLotes sends many together, and fatosLote turns each answered row into a FatosLote. The checks
 * take those facts with the station's context and give back a Recusa, or nullopt when the label
 * passes; verificaLote runs the smaller checks in its own order, so the first to fail decides what
 * the operator is told. Nothing is kept between calls, so a verdict is only as fresh as its read.
 * Two further readers fetch the lot behind a carcass quarter and the bar code layouts.
 */
#include "station/etiquetas/loteestoque.h"

#include "common/numbers.h"
#include "db/pipeline.h"
#include "db/query.h"

#include <QCoreApplication>
#include <memory>

namespace etiquetas {

namespace {

// Exists only to give the free functions below a translation context, so every text here is looked
// up under "LoteEstoque". Moving a message to another class's tr() would lose its translation.
class LoteEstoque {
    Q_DECLARE_TR_FUNCTIONS(LoteEstoque)
};

// The lot of a box number (in any of its stored forms) among the company's warehouses, the newest usable one
// first, else the newest of all, so that a box weighed, cancelled or shipped is refused by name; with it, always
// one row: whether the box hangs on a hook rack, whether the lot was weighed, its blocking, the return warehouse,
// the order's SIF, the server's day and the line's expiry rule, the carcass behind it and, for the second
// stock-control version, whether an active order of the day takes its product.
const char* const kLote = R"SQL(
WITH caixas AS (SELECT DISTINCT c FROM (VALUES (CAST(:C1 AS varchar)), (CAST(:C2 AS varchar)),
                                              (CAST(:C3 AS varchar))) v(c) WHERE c IS NOT NULL),
     lote AS (
        SELECT le.*, p.codigo_produto, p.descricao AS desc_produto, p.forma_movimentacao, p.movimentacao_producao,
               p.apuracao_quantidade_expedida, a.descricao AS nome_almoxarifado, a.devolucao,
               (le.cancelado = 0 AND le.expedido = 0 AND le.id_item_pedido_lote IS NULL) AS usavel
          FROM vemra_pcp.lote_entrada le
          JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
          JOIN vemra_mat.almoxarifado a ON a.codigo_almoxarifado = le.codigo_almoxarifado
         WHERE le.numero_caixa IN (SELECT c FROM caixas) AND a.codigo_empresa = CAST(:EMPRESA AS numeric)
         ORDER BY usavel DESC, le.id_lote_entrada DESC
         LIMIT 1)
SELECT l.id_lote_entrada, l.numero_caixa, l.sequencial_produto, l.codigo_produto, l.desc_produto,
       l.forma_movimentacao, l.movimentacao_producao, coalesce(l.apuracao_quantidade_expedida, 0) AS apuracao,
       l.peso, CASE WHEN l.apuracao_quantidade_expedida = 1 THEN l.quantidade ELSE 1 END AS quantidade,
       l.especie_movimento, l.liberado, l.cancelado, l.expedido, coalesce(l.bloqueado, 0) AS bloqueado,
       l.data_validade, l.usavel, (l.id_item_tabela_pcp IS NOT NULL AND l.id_item_recepcao_produto IS NOT NULL)
           AS de_ordem_e_recepcao,
       l.codigo_sif, coalesce(l.id_rastreio_origem, 0) AS id_rastreio_origem, coalesce(irp.id_recepcao_produto, 0)
           AS id_recepcao_produto, coalesce(l.id_endereco_almoxarifado, 0) AS id_endereco,
       (l.devolucao = 1 AND l.codigo_almoxarifado = pv.almoxarifado_devolucao AND pv.almoxarifado_devolucao <> 0)
           AS almoxarifado_devolucao, l.nome_almoxarifado,
       (SELECT min(g.id_gancheira) FROM vemra_pcp.lote_entrada g
         WHERE g.numero_caixa IN (SELECT c FROM caixas) AND g.id_gancheira IS NOT NULL) AS gancheira,
       EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = l.id_lote_entrada) AS ja_pesado,
       hb.setor, hb.descricao_setor, hb.motivo, hb.descricao_motivo,
       op.sif AS sif_ordem, clock_timestamp()::date AS hoje,
       coalesce(ln.bloqueia_materia_prima_vencida, 0) AS bloqueia_vencida,
       q.id_quarteio, coalesce(q.id_carcaca_pesagem, 0) AS id_carcaca_pesagem, q.banda AS banda_quarteio,
       coalesce(pl.sobra_producao, 0) AS sobra_producao, rp.tipo_recepcao,
       ra.id_registro_abate, ra.id_especie_gado, ra.id_tipificacao_gado, ra.id_qualidade_carcaca,
       ra.data_abate AS data_abate_registro, coalesce(i.minimo_meses, 0) AS idade_minima,
       coalesce(i.maximo_meses, 0) AS idade_maxima,
       om.id_ordem_producao IS NOT NULL AS existe_ordem_ativa, coalesce(om.sobra, 0) AS materia_prima_sobra,
       CASE WHEN (SELECT cv.gerar_estoque_abate FROM vemra.config_vemra cv LIMIT 1) = 'X'
            THEN coalesce(vemra_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(pop.codigo_produto), 0)
            ELSE 0 END AS quarteio_automatico,
       pop.codigo_produto AS produto_ordem, pop.sequencial_produto AS sequencial_ordem,
       coalesce(ln.ativar_validacao_procedencia, 0) AS valida_procedencia,
       CASE WHEN pa.desmontar_automatico = 1 AND pa.data_desmontagem IS NULL THEN pa.id_pallet END
           AS pallet_desmontar,
       coalesce(mp.qtde, 0) AS ordens_materia_prima, mp.primeira AS ordem_materia_prima
  FROM (SELECT 1) um
  LEFT JOIN lote l ON true
  LEFT JOIN vemra_ven.parametros pv ON pv.codigo_empresa = CAST(:EMPRESA AS numeric)
  LEFT JOIN vemra_pcp.ordem_producao op ON op.id_ordem_producao = CAST(:ORDEM AS numeric)
  LEFT JOIN vemra_ven.produto pop ON pop.sequencial_produto = op.sequencial_produto
  LEFT JOIN vemra_pcp.linha_producao ln ON ln.id_linha_producao = CAST(:LINHA AS numeric)
  LEFT JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = l.id_parametro_lote
  LEFT JOIN vemra_pcp.pallet pa ON pa.id_pallet = l.id_pallet
  LEFT JOIN vemra_ven.item_recepcao_produto irp ON irp.id_item_recepcao_produto = l.id_item_recepcao_produto
  LEFT JOIN vemra_ven.recepcao_produto rp ON rp.id_recepcao_produto = irp.id_recepcao_produto
  LEFT JOIN LATERAL (SELECT h.* FROM vemra_pcp.historico_bloqueio_lote_entrada h
                      WHERE h.id_lote_entrada = l.id_lote_entrada AND l.bloqueado = 1
                      ORDER BY h.data_bloqueio DESC, h.id_historico_bloqueio DESC LIMIT 1) hb ON true
  LEFT JOIN LATERAL (SELECT q.* FROM vemra_pcp.quarteio q
                      WHERE q.id_lote_entrada = l.id_lote_entrada OR q.numero_caixa = l.numero_caixa
                      ORDER BY (q.id_lote_entrada = l.id_lote_entrada) DESC, q.id_quarteio DESC LIMIT 1) q ON true
  LEFT JOIN LATERAL (SELECT r.* FROM vemra_pec.registro_abate r
                      WHERE (q.id_carcaca_pesagem IS NOT NULL AND r.id_carcaca_pesagem = q.id_carcaca_pesagem)
                         OR (q.id_registro_abate IS NOT NULL AND r.id_registro_abate = q.id_registro_abate)
                      ORDER BY r.id_registro_abate DESC LIMIT 1) ra ON true
  LEFT JOIN vemra_pec.idade i ON i.id_idade = ra.id_idade
  LEFT JOIN LATERAL (SELECT o.id_ordem_producao, o.sobra FROM vemra_pcp.ordem_producao o
                       JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
                       JOIN vemra_ven.produto po ON po.sequencial_produto = o.sequencial_produto
                      WHERE t.id_linha_producao = CAST(:LINHA AS numeric) AND o.data = CAST(:DATA AS date)
                        AND po.codigo_produto::text = coalesce(nullif(CAST(:PRODUTO AS varchar), ''),
                                                              l.codigo_produto::text)
                        AND vemra_pcp.situacao_tabela_entrada(t.id_tabela_pcp) = 'Iniciada'
                      ORDER BY (o.id_ordem_producao = CAST(:ORDEM AS numeric)) DESC, o.id_ordem_producao
                      LIMIT 1) om ON true
  LEFT JOIN LATERAL (SELECT count(*) AS qtde, min(o.id_ordem_producao) AS primeira
                       FROM vemra_pcp.ordem_producao o
                       JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
                      WHERE t.id_linha_producao = CAST(:LINHA AS numeric)
                        AND t.data_programacao = CAST(:DATA AS date)
                        AND o.sequencial_produto = l.sequencial_produto
                        AND (ln.tipo_processo <> 'T' OR t.operacao = 'R')
                        AND vemra_pcp.situacao_tabela_entrada(t.id_tabela_pcp) = 'Iniciada') mp ON true
)SQL";

// Null and blank columns both become an empty string, and padding is cut, so the checks can
// compare codes such as "DEV" exactly and test isEmpty() without asking about null.
QString texto(const db::Field& f) {
    return f.isNull() ? QString() : f.asString().trimmed();
}

}  // namespace

namespace {

// Shared by the single and the pipelined read, so both ask exactly the same question and fatosLote
// can read either answer.
void preparaLote(db::Query& q, const PedidoLote& p) {
    q.setSql(QString::fromUtf8(kLote));
    // The statement has three fixed slots for the forms of the box number. With two forms, C1 and
    // C2 take them and C3 is bound null, which the query filters out; a fourth form would not be
    // looked for.
    for (int i = 0; i < 3; ++i)
        q.bind(QStringLiteral("C%1").arg(i + 1), i < p.caixas.size() ? QVariant(p.caixas[i]) : QVariant());
    // Restricts the lot to warehouses of this company, so a box that exists only in another
    // company's warehouse comes back as not found.
    q.bind(QStringLiteral("EMPRESA"), p.empresa);
    // If this id matches no order, the order's SIF and product come back null, and verificaSif
    // then has nothing to compare and lets the label pass.
    q.bind(QStringLiteral("ORDEM"), p.idOrdemProducao);
    q.bind(QStringLiteral("LINHA"), p.idLinha);
    // An invalid date is bound as null. A comparison with null never holds in SQL, so no order of
    // the day matches: existeOrdemAtiva is false and ordensMateriaPrima is 0.
    q.bind(QStringLiteral("DATA"), p.dataProducao.isValid() ? QVariant(p.dataProducao) : QVariant());
    // When this is empty the query looks for an active order of the lot's own product instead;
    // when it is filled, the active order must be for this product, whatever the lot holds.
    q.bind(QStringLiteral("PRODUTO"), p.produtoMantido);
}

// Copies the current row into plain values, so the facts outlive the query. The names asked for
// here must match the column aliases in kLote; a column renamed there has to be renamed here too.
FatosLote fatosLote(const db::Query& q) {
    const auto c = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    FatosLote f;
    // The query answers with a row even when no lot matches, so an unknown box shows as a null lot
    // id and not as an empty result.
    f.encontrado = !c("id_lote_entrada").isNull();
    f.hoje = c("hoje").asDate();
    f.bloqueiaVencida = c("bloqueia_vencida").asInteger() == 1;
    // Searched by box number alone, outside the company's lot, so a rack can be known even when
    // the lot is not. That is why verificaLote tests it before encontrado.
    f.gancheira = c("gancheira").value();
    f.sifOrdem = c("sif_ordem").value();
    f.quarteioAutomatico = c("quarteio_automatico").asInteger() == 1;
    f.produtoOrdem = texto(c("produto_ordem"));
    f.sequencialOrdem = c("sequencial_ordem").asFloat();
    f.validaProcedencia = c("valida_procedencia").asInteger() == 1;
    // What was read so far depends on the station, its order and the box number and holds without
    // a lot. The rest keeps the defaults of FatosLote, so a check must look at encontrado before
    // it trusts any of those fields.
    if (!f.encontrado) return f;
    // Counts the started orders of the line and day that take the lot's product, while
    // ordemMateriaPrima is the lowest id among them. With orders 7, 9 and 12 the count is 3 and
    // the id is 7, so the id settles the choice by itself only when the count is 1.
    f.ordensMateriaPrima = int(c("ordens_materia_prima").asInteger());
    // Filled only when the lot's pallet is set to be dismantled automatically and has not been
    // dismantled yet.
    f.palletDesmontar = c("pallet_desmontar").asFloat();
    f.ordemMateriaPrima = c("ordem_materia_prima").asFloat();
    f.usavel = c("usavel").asBoolean();
    f.idLoteEntrada = c("id_lote_entrada").asFloat();
    f.numeroCaixa = texto(c("numero_caixa"));
    f.sequencialProduto = c("sequencial_produto").asFloat();
    f.codigoProduto = texto(c("codigo_produto"));
    f.descricaoProduto = texto(c("desc_produto"));
    f.formaMovimentacao = texto(c("forma_movimentacao"));
    f.movimentacaoProducao = texto(c("movimentacao_producao"));
    f.apuracaoQuantidadeExpedida = int(c("apuracao").asInteger());
    f.peso = c("peso").asFloat();
    // The query gives the lot's real quantity only when apuracao is 1, and otherwise 1. A lot of
    // 12 pieces therefore counts as 12 or as 1 depending on its product.
    f.quantidade = c("quantidade").asFloat();
    f.especieMovimento = texto(c("especie_movimento"));
    f.liberado = int(c("liberado").asInteger());
    f.cancelado = int(c("cancelado").asInteger());
    f.expedido = int(c("expedido").asInteger());
    f.bloqueado = int(c("bloqueado").asInteger());
    f.dataValidade = c("data_validade").asDate();
    f.deOrdemERecepcao = c("de_ordem_e_recepcao").asBoolean();
    f.codigoSif = c("codigo_sif").value();
    // The quartering row may be tied to the lot by its id or just by the same box number; either
    // is enough to count the lot as quartered.
    f.quarteado = !c("id_quarteio").isNull();
    // Null is turned into 0 by the query, here and for the tracking id below, and the checks read
    // 0 as "none".
    f.idRecepcaoProduto = c("id_recepcao_produto").asFloat();
    f.idRastreioOrigem = c("id_rastreio_origem").asFloat();
    f.idEndereco = c("id_endereco").asFloat();
    f.almoxarifadoDevolucao = c("almoxarifado_devolucao").asBoolean();
    f.nomeAlmoxarifado = texto(c("nome_almoxarifado"));
    f.jaPesado = c("ja_pesado").asBoolean();
    // The sector and reason come from the latest blocking record, and only while the lot is
    // blocked. A blocked lot without such a record leaves them empty, which mensagemBloqueio
    // provides for.
    f.setorBloqueio = texto(c("setor"));
    f.descricaoSetor = texto(c("descricao_setor"));
    f.motivoBloqueio = texto(c("motivo"));
    f.descricaoMotivo = texto(c("descricao_motivo"));
    f.idCarcacaPesagem = c("id_carcaca_pesagem").asFloat();
    f.bandaQuarteio = texto(c("banda_quarteio"));
    f.sobraProducao = int(c("sobra_producao").asInteger());
    f.tipoRecepcao = texto(c("tipo_recepcao"));
    // The slaughter record is reached through the quartering row, so a lot without one has no
    // record, and its species, grading, quality and ages are not filled from any.
    f.registroEncontrado = !c("id_registro_abate").isNull();
    f.idRegistroAbate = c("id_registro_abate").asFloat();
    f.idEspecie = c("id_especie_gado").asFloat();
    f.idTipificacao = c("id_tipificacao_gado").asFloat();
    f.idQualidade = c("id_qualidade_carcaca").asFloat();
    f.dataAbateRegistro = c("data_abate_registro").asDate();
    f.idadeMinima = int(c("idade_minima").asInteger());
    f.idadeMaxima = int(c("idade_maxima").asInteger());
    // This and the surplus flag come from the same order row: the order asked about when it
    // qualifies, otherwise the qualifying one with the lowest id. Without such an order both are
    // false.
    f.existeOrdemAtiva = c("existe_ordem_ativa").asBoolean();
    f.materiaPrimaSobra = c("materia_prima_sobra").asInteger() == 1;
    return f;
}

}  // namespace

// Needs no test for an empty result, because the query gives a row for an unknown box too; the
// caller looks at encontrado.
FatosLote leLote(db::Database& banco, const PedidoLote& p) {
    db::Query q(banco);
    preparaLote(q, p);
    q.open();
    return fatosLote(q);
}

// The answers keep the order and number of the requests, so the caller can pair them by index; a
// box not found still takes its place, with encontrado false. An empty list returns before any
// pipeline is made.
std::vector<FatosLote> leLotes(db::Database& banco, const std::vector<PedidoLote>& pedidos) {
    std::vector<FatosLote> lidos;
    if (pedidos.empty()) return lidos;
    // One statement per lot, all sent and answered together.
    db::Pipeline envio(banco);
    // The queries are kept until the pipeline has run, because each one then loads its own answer
    // and reads the fields from it.
    std::vector<std::unique_ptr<db::Query>> consultas;
    consultas.reserve(pedidos.size());
    for (const PedidoLote& p : pedidos) {
        consultas.push_back(std::make_unique<db::Query>(banco));
        preparaLote(*consultas.back(), p);
        consultas.back()->addTo(envio);
    }
    const std::vector<db::Result> respostas = envio.run();
    lidos.reserve(pedidos.size());
    // Answer i belongs to query i because the queries were added in the order of the requests.
    // Skipping or reordering one in the loop above would give a box the facts of another lot.
    for (std::size_t i = 0; i < consultas.size(); ++i) {
        consultas[i]->load(respostas[i]);
        lidos.push_back(fatosLote(*consultas[i]));
    }
    return lidos;
}

// Prints the expiry date as it stands, so it should be called only with a valid one; verificaLote
// tests that first.
QString mensagemVencida(const FatosLote& f) {
    return LoteEstoque::tr("Operação não permitida! Produto com data validade vencida (") + formatDate(f.dataValidade) +
           LoteEstoque::tr(")! Verifique!");
}

// Names the sector and the reason when a blocking record was found, and otherwise falls back to a
// general text, so the operator never sees a message with blanks where the names should be.
QString mensagemBloqueio(const FatosLote& f) {
    if (f.setorBloqueio.isEmpty())
        return LoteEstoque::tr(
            "Operação não permitida! Esse produto foi bloqueado pelo processo de Bloqueio "
            "Produção! Verifique!");
    return LoteEstoque::tr("Operação não permitida! Esse produto foi bloqueado pelo Setor: ") + f.setorBloqueio +
           QLatin1Char('-') + f.descricaoSetor + LoteEstoque::tr("! Pelo motivo: ") + f.motivoBloqueio +
           QLatin1Char('-') + f.descricaoMotivo + LoteEstoque::tr("! Verifique!");
}

// Refuses on the product's set-up first and on a still open return second, so a lot that fails
// both is told about the product. An unknown lot passes here, since telling that it does not exist
// is left to verificaLote.
std::optional<Recusa> verificaMovimentacao(const FatosLote& f) {
    if (!f.encontrado) return std::nullopt;
    if (f.formaMovimentacao == QLatin1String("S") && f.movimentacaoProducao == QLatin1String("M"))
        return Recusa{LoteEstoque::tr("Operação não permitida! Produto não configurado para utilizar movimentação da "
                                      "produção com Etiqueta!"),
                      20, Recusa::Passos::Lote};
    if (f.especieMovimento == QLatin1String("DEV") && f.liberado == 0)
        return Recusa{LoteEstoque::tr("Operação não permitida! Esta etiqueta é de origem \"Devolução\" e a mesma "
                                      "encontra-se em aberto! É necessário concluir a Devolução para efetuar a saida "
                                      "desta etiqueta!"),
                      20, Recusa::Passos::Lote};
    return std::nullopt;
}

// Applies only while an order is open and has a tracking id. With order tracking 15, a label with
// 15 passes, one with 12 is refused with the 12 shown, and one with 0 is refused as having no
// tracking at all.
std::optional<Recusa> verificaRastreio(const FatosLote& f, const ContextoVerificacao& c) {
    if (!f.encontrado || !c.ordemAberta || c.rastreioOrdem == 0) return std::nullopt;
    if (f.idRastreioOrigem == 0)
        return Recusa{LoteEstoque::tr("Operação não permitida! Etiqueta lida não possui o Rastreio informado !"), 20,
                      Recusa::Passos::Lote};
    if (f.idRastreioOrigem != c.rastreioOrdem)
        return Recusa{LoteEstoque::tr("Operação não permitida! Rastreio da Ordem de Produção esta divergente do "
                                      "rastreio da etiqueta Lida ( ") +
                          formatNumber(f.idRastreioOrigem, QStringLiteral("0")) + LoteEstoque::tr(" ) !"),
                      20, Recusa::Passos::Lote};
    return std::nullopt;
}

// Only two known and different SIFs are refused: label 100 against order 200 fails, while 100
// against 100, or either side null, passes. They are compared as numbers, so the way each column
// stores its code makes no difference.
std::optional<Recusa> verificaSif(const FatosLote& f, const ContextoVerificacao& c) {
    if (!f.encontrado || f.codigoSif.isNull() || f.sifOrdem.isNull() || f.codigoSif.toDouble() == f.sifOrdem.toDouble())
        return std::nullopt;
    return Recusa{LoteEstoque::tr("Não é permitido gravar o SIF ") +
                      formatNumber(f.codigoSif.toDouble(), QStringLiteral("0")) + QStringLiteral("!\r") +
                      LoteEstoque::tr("O lote de Matéria-Prima ") +
                      formatNumber(c.idOrdemEntrada, QStringLiteral("0")) + LoteEstoque::tr(", da Ordem de Produção ") +
                      c.tabelaOrdem + LoteEstoque::tr(" pertence ao SIF ") +
                      formatNumber(f.sifOrdem.toDouble(), QStringLiteral("0")) + QStringLiteral("!"),
                  25, Recusa::Passos::Sif};
}

// Runs the checks in a fixed order and returns the first refusal, so moving a line changes the
// message for a label that fails several. Re-validation skips the rack, tracking, expiry, blocking
// and reception checks but still repeats those on open returns, quartering, SIF and the lot's
// state.
std::optional<Recusa> verificaLote(const FatosLote& f, const ContextoVerificacao& c) {
    using P = Recusa::Passos;
    const bool completa = !c.revalidacao;
    // A box hung on a rack cannot be read by itself. While the rack itself is being read the test
    // must be off, or each of its boxes would be refused for belonging to that very rack.
    if (completa && !c.lendoGancheira && !f.gancheira.isNull())
        return Recusa{LoteEstoque::tr("Operação não permitida.\r A Etiqueta lida pertence à Gancheira ") +
                          formatNumber(f.gancheira.toDouble(), QStringLiteral("0")) + QStringLiteral(" !"),
                      24, P::Etiqueta};
    // The condition repeats the second test of verificaMovimentacao, so that call is certain to
    // refuse here, with the product's message if its set-up fails as well. The product's set-up
    // alone does not stop a label in this function.
    if (f.encontrado && f.especieMovimento == QLatin1String("DEV") && f.liberado == 0) return verificaMovimentacao(f);
    if (completa)
        if (auto r = verificaRastreio(f, c)) return r;
    // All the conditions must hold together; a quartered lot in another mode or stock-control
    // version goes on to the next checks. It also applies on re-validation.
    if (f.encontrado && c.quebraFrio && c.modo == 2 && f.quarteado && c.versao == 1)
        return Recusa{LoteEstoque::tr("Essa etiqueta de quarteio só pode ser lida na opção Leitor/Balança!"), 18,
                      P::Etiqueta};
    if (auto r = verificaSif(f, c)) return r;
    // From here the lot's state is tested from the specific to the general, so a lot that was both
    // weighed and shipped is reported as already weighed.
    if (f.encontrado && f.jaPesado) return Recusa{LoteEstoque::tr("Etiqueta já lida na Desossa!"), 24, P::Etiqueta};
    if (f.encontrado && f.cancelado == 1)
        return Recusa{LoteEstoque::tr("Esta etiqueta está cancelada no sistema!"), 24, P::Etiqueta};
    if (f.encontrado && f.expedido == 1) return Recusa{LoteEstoque::tr("Produto já expedido!"), 24, P::Etiqueta};
    // usavel is false for cancelled and shipped lots as well, so this has to stay after those two
    // tests; placed before them it would answer "Inexistente" and hide the real reason.
    if (f.encontrado && !f.usavel)  // reserved for an order item
        return Recusa{LoteEstoque::tr("Etiqueta Inexistente!"), 24, P::Etiqueta};
    // The expiry day itself is still accepted: a lot valid until the 10th passes on the 10th and
    // is refused on the 11th. The day is the database server's, so the station's clock has no say,
    // and a lot without a valid date is not stopped.
    if (completa && f.encontrado && f.bloqueiaVencida && f.dataValidade.isValid() && f.hoje > f.dataValidade)
        return Recusa{mensagemVencida(f), 20, P::Etiqueta};
    if (completa && f.encontrado && f.bloqueado == 1) return Recusa{mensagemBloqueio(f), 20, P::Etiqueta};
    // A reception of 0 on the order asks nothing of the label. With order reception 50, a label
    // from 50 passes, one from 70 gets the first message with both numbers, and one with 0 gets
    // the second, as having no reception.
    if (completa && f.encontrado && c.recepcaoOrdem != 0 && c.recepcaoOrdem != f.idRecepcaoProduto) {
        const QString ordem = formatNumber(c.recepcaoOrdem, QStringLiteral("0"));
        if (f.idRecepcaoProduto != 0)
            return Recusa{LoteEstoque::tr("Esta etiqueta possui entrada de Recepção Física (") +
                              formatNumber(f.idRecepcaoProduto, QStringLiteral("0")) +
                              LoteEstoque::tr(") e a matéria-prima Informada está com à ( ") + ordem +
                              QStringLiteral(") "),
                          12, P::Etiqueta};
        return Recusa{LoteEstoque::tr("Esta etiqueta não possui entrada de Recepção Física e a matéria-prima está com "
                                      "a Recepção ( ") +
                          ordem + QStringLiteral(") "),
                      12, P::Etiqueta};
    }
    // Comes last because the checks above let an unknown lot through, all but the rack's, which
    // can speak for a box whose lot was not found. Without this line such a label would be
    // accepted.
    if (!f.encontrado) return Recusa{LoteEstoque::tr("Etiqueta Inexistente!"), 24, P::Etiqueta};
    return std::nullopt;
}

}  // namespace etiquetas

namespace etiquetas {

// Finds the lot of one carcass quarter in either of two ways: by slaughter record, side and piece
// type, or, for a quartering row without a piece type, by box number. Rows with a piece type sort
// first, since false comes before true, and then the newest wins. Cancelled and shipped lots are
// left out, so nullopt can also mean that the quarter's lot is no longer available.
std::optional<LoteQuarteio> leQuarteio(db::Database& banco, double idRegistroAbate, int banda, int tipoPeca,
                                       const QStringList& caixas) {
    db::Query q(banco);
    q.setSql(QStringLiteral(
        "SELECT le.id_lote_entrada, le.numero_caixa FROM vemra_pcp.quarteio qt"
        "  JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = qt.id_lote_entrada"
        " WHERE le.cancelado = 0 AND le.expedido = 0"
        "   AND ((qt.id_registro_abate = CAST(:REGISTRO AS numeric) AND qt.banda = CAST(:BANDA AS numeric)"
        "         AND qt.tipo_peca = CAST(:TIPO AS numeric))"
        "        OR (qt.tipo_peca IS NULL AND qt.numero_caixa IN (CAST(:C1 AS varchar), CAST(:C2 AS varchar))))"
        " ORDER BY (qt.tipo_peca IS NULL), qt.id_quarteio DESC LIMIT 1"));
    q.bind(QStringLiteral("REGISTRO"), idRegistroAbate);
    q.bind(QStringLiteral("BANDA"), banda);
    q.bind(QStringLiteral("TIPO"), tipoPeca);
    q.bind(QStringLiteral("C1"), caixas.value(0));
    // With a single form of the box number, C2 repeats C1, which leaves the IN list with the same
    // meaning. value() also keeps an empty list from being read out of range. Forms after the
    // second are not used.
    q.bind(QStringLiteral("C2"), caixas.value(caixas.size() > 1 ? 1 : 0));
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return LoteQuarteio{q.field(QStringLiteral("id_lote_entrada")).asFloat(),
                        q.field(QStringLiteral("numero_caixa")).asString().trimmed()};
}

// Collects, for each campo_chave, where the box number and the factory code stand in the code. The
// layouts are the same for every company; only imprimeEmpresa depends on the one passed in.
ParametrosCodigo leParametrosCodigo(db::Database& banco, double empresa) {
    ParametrosCodigo p;
    db::Query q(banco);
    // Starting from a one-row select makes the left joins return a row even with no layout
    // registered, so the company's flag still arrives.
    q.setSql(
        QStringLiteral("SELECT p.campo_chave, upper(i.coluna_relacionada) AS coluna, i.posicao, i.qtd_digitos,"
                       "       (SELECT n.imprime_empresa FROM vemra_pcp.parametro_numero_etiqueta n"
                       "         WHERE n.codigo_empresa = CAST(:EMPRESA AS numeric)) AS imprime_empresa"
                       "  FROM (SELECT 1) um"
                       "  LEFT JOIN vemra_pcp.parametro_codigo_barras p ON true"
                       "  LEFT JOIN vemra_pcp.item_parametro_codigo_barras i"
                       "    ON i.id_parametro_codigo_barras = p.id_parametro_codigo_barras"
                       " ORDER BY p.campo_chave, i.posicao"));
    q.bind(QStringLiteral("EMPRESA"), empresa);
    q.open();
    for (q.first(); !q.eof(); q.next()) {
        // Has to be read before the skip below, since a row without a layout may be the only one
        // that carries it. Its value is the same on each row, so setting it again does no harm.
        p.imprimeEmpresa = q.field(QStringLiteral("imprime_empresa")).asInteger() == 1;
        if (q.field(QStringLiteral("campo_chave")).isNull() || q.field(QStringLiteral("coluna")).isNull()) continue;
        const int tamanho = int(q.field(QStringLiteral("campo_chave")).asInteger());
        const ItemLayout item{int(q.field(QStringLiteral("posicao")).asInteger()),
                              int(q.field(QStringLiteral("qtd_digitos")).asInteger())};
        const QString coluna = q.field(QStringLiteral("coluna")).asString();
        // The first item found is kept, and the rows come sorted by position: with box number
        // items at positions 3 and 9 under one key, the one at 3 stays. The query puts the column
        // name in upper case, so the letter case stored in the table does not matter.
        if (coluna == QLatin1String("NUMERO_CAIXA") && !p.porTamanho[tamanho].numeroCaixa)
            p.porTamanho[tamanho].numeroCaixa = item;
        if (coluna == QLatin1String("CODIGO_FABRICA") && !p.porTamanho[tamanho].codigoFabrica)
            p.porTamanho[tamanho].codigoFabrica = item;
    }
    return p;
}

}  // namespace etiquetas
