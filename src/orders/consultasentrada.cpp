/*
 * Holds the entry screen's PostgreSQL statements as lists of text lines with named binds. One
 * group fills the screen: lines, settings, stages, scale and orders. Another serves the actions on
 * an order: SituacaoOrdem, GravaLogEncerramento and Encerramento run in that order inside one
 * transaction, and SituacaoTabela is read before DesativaEntrada. The lists are global objects
 * built at program start from top to bottom, so a fragment must stand above the statement that
 * uses it, and global initialisers in other files must not read them.
 */
#include "orders/consultasentrada.h"

namespace consultas {
namespace {

// A table that production control started but whose production entry was never activated counts as
// programmed. Over the columns D_SITUACAO_TABELA_PCP and SITUACAO_HISTORICO.
QString situacoesDaTabela(const QString& tabela) {
    // A single arg() fills the three %1 marks, because it replaces every occurrence of the
    // lowest-numbered one. The argument is pasted in as SQL, so it must be a column expression and
    // not a value. The text ends without a comma; the caller adds it. The first two columns later
    // feed situacao_op: "Programada" with history "S" becomes "Desativada", and a null history
    // keeps the first column's text. The third is the state the rules compare.
    return QStringLiteral(
               "substr(vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(%1), 1, 30)"
               " AS d_situacao_tabela_pcp,"
               " substr(vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(%1), 1, 1)"
               " AS situacao_historico,"
               " vemra_pcp.situacao_tabela_entrada(%1) AS situacao_tabela_pcp")
        .arg(tabela);
}

// The weighings of an order that count at this production location (a weighing without location counts
// everywhere): their number and weight, and how many weighings the order has at all.
const QString kPesagensNoLocal = QStringLiteral(
    "coalesce(p.id_local_producao, :ID_LOCAL_PRODUCAO::numeric)"
    " = :ID_LOCAL_PRODUCAO::numeric");

}  // namespace

// A line is offered when it is active, of one of the four process types, in a company the user may
// work for, and assigned to the database login through usuario_linha_producao. Stock version 1
// takes such lines as they are; version 2 leaves out those with entry form "M"; another version
// gives no rows. The coalesce to "X" matters: a null form compared with "M" would give null and
// drop the line. The left joins keep lines that have no label layout or movement type.
const QStringList Linha{
    QStringLiteral("SELECT l.id_linha_producao, l.codigo_empresa, l.descricao, l.codigo_almoxarifado_producao,"),
    QStringLiteral("       l.id_endereco_almoxarifado, l.forma_entrada_padrao, l.codigo_fabrica,"),
    QStringLiteral("       l.utiliza_retorno_materia_prima, l.tp_mov_entrada_retorno_des, tm.especie_relacionada,"),
    QStringLiteral("       l.possui_etapas_producao, l.localiza_op_said_prod_codbarra,"),
    QStringLiteral("       l.id_layout_etq_entrada_desossa, le.descricao AS descricao_etiqueta, l.etiqueta_ativa,"),
    QStringLiteral("       l.gera_materia_prima_produto, l.exibir_qntd_prog_ent_prod, l.permitir_subst_mp_ent_prod,"),
    QStringLiteral("       l.tipo_processo, l.bloqueia_materia_prima_vencida"),
    QStringLiteral("  FROM vemra_pcp.linha_producao l"),
    QStringLiteral("  LEFT JOIN vemra_ven.layout_exp le ON le.id_layout_exp = l.id_layout_etq_entrada_desossa"),
    QStringLiteral("  LEFT JOIN vemra_mat.tipo_movimentacao tm ON tm.tipo_movimentacao = l.tp_mov_entrada_retorno_des"),
    QStringLiteral(" WHERE vemra.permissao_empresa(l.codigo_empresa) = 1"),
    QStringLiteral("   AND l.tipo_processo IN ('D', 'T', 'I', 'M')"),
    QStringLiteral("   AND l.ativa = 1"),
    QStringLiteral("   AND EXISTS (SELECT 1 FROM vemra_pcp.usuario_linha_producao u"),
    QStringLiteral("                WHERE u.id_linha_producao = l.id_linha_producao"),
    QStringLiteral("                  AND u.usuario = trim(session_user))"),
    QStringLiteral("   AND (:VERSAO_CONTROLE_ESTOQUE::numeric = 1"),
    QStringLiteral(
        "        OR (:VERSAO_CONTROLE_ESTOQUE::numeric = 2 AND coalesce(l.forma_entrada_padrao, 'X') <> 'M'))"),
    QStringLiteral(" ORDER BY l.descricao")};

const QStringList LinhaPadrao{QStringLiteral("SELECT id_linha_producao FROM vemra_pcp.linha_producao"),
                              QStringLiteral(" WHERE vemra.permissao_empresa(codigo_empresa) = 1"),
                              QStringLiteral("   AND codigo_empresa = :CODIGO_EMPRESA::numeric"),
                              QStringLiteral("   AND tipo_processo = 'D'"),
                              QStringLiteral(" ORDER BY id_linha_producao")};

// Filtered by company alone. A company without a row gives an empty result, which readers of the
// settings see as null.
const QStringList Parametros{
    QStringLiteral("SELECT controla_producao_terminal, reclas_produtos_entr_desossa, localiza_materia_prima_desossa,"),
    QStringLiteral("       utiliza_controle_paradas"), QStringLiteral("  FROM vemra_pcp.parametros"),
    QStringLiteral(" WHERE codigo_empresa = :CODIGO_EMPRESA::numeric")};

// The CASE texts treat "A" as automatic and everything else, null included, as manual. The inner
// join leaves out a stage whose process does not exist. Rows come in working order by sequencia,
// not by id.
const QStringList Processo{
    QStringLiteral("SELECT lpp.id_linha_producao_processo, lpp.id_linha_producao, lpp.id_processo,"),
    QStringLiteral("       p.descricao AS descricao_processo, lpp.sequencia, lpp.pesagem_entrada,"),
    QStringLiteral(
        "       CASE WHEN lpp.pesagem_entrada = 'A' THEN 'Automática' ELSE 'Manual' END AS descricao_entrada,"),
    QStringLiteral("       lpp.pesagem_saida,"),
    QStringLiteral("       CASE WHEN lpp.pesagem_saida = 'A' THEN 'Automática' ELSE 'Manual' END AS descricao_saida,"),
    QStringLiteral("       lpp.agrupar, lpp.imprimir_etiqueta"),
    QStringLiteral("  FROM vemra_pcp.linha_producao_processo lpp"),
    QStringLiteral("  JOIN vemra_pcp.processo p ON p.id_processo = lpp.id_processo"),
    QStringLiteral(" WHERE lpp.id_linha_producao = :ID_LINHA_PRODUCAO::numeric"),
    QStringLiteral(" ORDER BY lpp.sequencia")};

// The left joins keep a station that has parameters but no scale: its one row carries item id 0
// and routine "F". With scales, the test on padrao keeps the default one; the coalesce to 1 lets a
// null flag count as default and also saves the row without a scale, whose padrao is null. For
// items 5 (padrao 0) and 8 (padrao 1) the row of item 8 comes back.
const QStringList ParametroBalanca{
    QStringLiteral("SELECT p.*, b.nome_modelo_balanca, coalesce(b.rotina, 'F') AS rotina,"),
    QStringLiteral("       coalesce(pbi.id_parametro_balanca_item, 0) AS id_parametro_balanca_item"),
    QStringLiteral("  FROM vemra_pcp.parametro_balanca p"),
    QStringLiteral(
        "  LEFT JOIN vemra_pcp.parametro_balanca_item pbi ON pbi.id_parametro_balanca = p.id_parametro_balanca"),
    QStringLiteral("  LEFT JOIN vemra_pcp.balanca b ON b.id_balanca = pbi.id_balanca"),
    QStringLiteral(" WHERE p.codigo_empresa = :CODIGO_EMPRESA::numeric"),
    QStringLiteral("   AND p.estacao = :ESTACAO"),
    QStringLiteral("   AND coalesce(pbi.padrao, 1) = 1"),
    QStringLiteral(" ORDER BY pbi.id_parametro_balanca_item")};

// ordens gathers the day's orders, estados derives situacao_op, and the last SELECT filters on it,
// since a WHERE cannot use an alias of its own SELECT. The lateral join counts weighings per
// order: three at location 7 give todas 3 and pesagens 0 for location 2, so the order is left out
// there; one weighing without a location would keep it. Orders in KG show the weight in pesadas,
// others the number of weighings. ID_PROCESSO 0 and FILTRA_SITUACAO 0 switch their filters off,
// and the terminal filter works just when CONTROLA_PRODUCAO_TERMINAL is 1.
const QStringList PesagemDesossa{
    QStringLiteral("WITH ordens AS ("),
    QStringLiteral(
        "SELECT ordp.id_ordem_producao, ordp.id_procedencia, ordp.codigo_empresa, ordp.data, ordp.data_abate,"),
    QStringLiteral("       ordp.quantidade, ordp.situacao, ordp.placa, ordp.codigo_unidade_medida,"),
    QStringLiteral("       ordp.observacao AS observacao_ordem_producao, proc.descricao AS descricao_procedencia,"),
    QStringLiteral("       tp.id_tabela_pcp, ") + situacoesDaTabela(QStringLiteral("tp.id_tabela_pcp")) +
        QStringLiteral(","),
    QStringLiteral("       ordp.id_familia, fam.descricao AS desc_familia, tp.descricao AS descricao_tabela_pcp,"),
    QStringLiteral("       tp.operacao,"), QStringLiteral("       (SELECT count(*) FROM vemra_pcp.item_tabela_pcp it"),
    QStringLiteral(
        "         WHERE it.id_tabela_pcp = tp.id_tabela_pcp AND it.id_ordem_venda IS NOT NULL) AS op_exportacao,"),
    QStringLiteral("       prod.codigo_produto, prod.descricao AS descricao_produto,"),
    QStringLiteral("       pl.numero_lote, pl.descricao AS descricao_lote, ordp.id_parametro_lote, tp.origem,"),
    QStringLiteral("       NULL::varchar AS lote_abate,"),
    QStringLiteral("       coalesce(ordp.forma_movimentacao, prod.forma_movimentacao) AS forma_movimentacao,"),
    QStringLiteral("       ordp.lote_abate_etiqueta, tp.id_tabela_pcp || ' - ' || tp.descricao AS desc_quebra,"),
    QStringLiteral("       tp.prioridade, :ID_LOCAL_PRODUCAO::numeric AS id_local_producao,"),
    QStringLiteral("       CASE WHEN coalesce(par.producao_por_local, 0) = 1"),
    QStringLiteral("            THEN (SELECT lp.id_local_producao || ' - ' || lp.descricao"),
    QStringLiteral("                    FROM vemra_pcp.local_producao lp"),
    QStringLiteral("                   WHERE lp.id_local_producao = :ID_LOCAL_PRODUCAO::numeric)"),
    QStringLiteral("            ELSE proc.descricao END AS descricao_local,"),
    QStringLiteral("       CASE WHEN coalesce(ordp.codigo_unidade_medida, 'UN') = 'KG' THEN pes.peso"),
    QStringLiteral("            ELSE pes.pesagens END AS pesadas"),
    QStringLiteral("  FROM vemra_pcp.ordem_producao ordp"),
    QStringLiteral("  JOIN vemra_pcp.tabela_pcp tp ON tp.id_tabela_pcp = ordp.id_tabela_pcp"),
    QStringLiteral("  JOIN vemra_pcp.procedencia proc ON proc.id_procedencia = ordp.id_procedencia"),
    QStringLiteral("  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = tp.id_linha_producao"),
    QStringLiteral("  LEFT JOIN vemra_pcp.familia fam ON fam.id_familia = ordp.id_familia"),
    QStringLiteral("  LEFT JOIN vemra_pcp.parametros par ON par.codigo_empresa = ordp.codigo_empresa"),
    QStringLiteral("  LEFT JOIN vemra_ven.produto prod ON prod.sequencial_produto = ordp.sequencial_produto"),
    QStringLiteral("  LEFT JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = ordp.id_parametro_lote"),
    QStringLiteral("  CROSS JOIN LATERAL ("), QStringLiteral("       SELECT count(*) AS todas,"),
    QStringLiteral("              count(*) FILTER (WHERE ") + kPesagensNoLocal + QStringLiteral(") AS pesagens,"),
    QStringLiteral("              coalesce(sum(coalesce(p.peso, 0)) FILTER (WHERE ") + kPesagensNoLocal +
        QStringLiteral("), 0) AS peso"),
    QStringLiteral("         FROM vemra_pec.pesagem_desossa p"),
    QStringLiteral("        WHERE p.id_ordem_producao = ordp.id_ordem_producao) pes"),
    QStringLiteral(" WHERE tp.id_linha_producao = :ID_LINHA_PRODUCAO::numeric"),
    QStringLiteral("   AND tp.data_programacao = :DATA_DESOSSA::date"),
    // An order weighed only at other production locations belongs to them.
    QStringLiteral("   AND (pes.todas = 0 OR pes.pesagens > 0)"),
    QStringLiteral("   AND ((l.tipo_processo = 'T' AND tp.operacao = 'R')"),
    QStringLiteral("        OR (l.tipo_processo = 'M' AND tp.operacao IN ('R', 'C'))"),
    QStringLiteral("        OR l.tipo_processo NOT IN ('T', 'M'))"),
    QStringLiteral("   AND (:ID_PROCESSO::numeric = 0 OR coalesce(ordp.id_processo, 0) = :ID_PROCESSO::numeric)"),
    QStringLiteral("   AND coalesce(vemra_pcp.pkg_linha_producao__visualizaopturno(tp.id_tabela_pcp,"),
    QStringLiteral("                                                              tp.id_linha_producao, 'M'), 1) = 1"),
    QStringLiteral("   AND (:CONTROLA_PRODUCAO_TERMINAL::numeric <> 1"),
    QStringLiteral("        OR EXISTS (SELECT 1 FROM vemra_pcp.ordem_producao_terminal opt"),
    QStringLiteral("                     JOIN vemra_pcp.parametro_balanca pb"),
    QStringLiteral("                       ON pb.id_parametro_balanca = opt.id_parametro_balanca"),
    QStringLiteral("                    WHERE opt.id_ordem_producao = ordp.id_ordem_producao"),
    QStringLiteral("                      AND pb.estacao = :TERMINAL))"), QStringLiteral("), estados AS ("),
    QStringLiteral("SELECT o.*,"),
    QStringLiteral(
        "       CASE WHEN d_situacao_tabela_pcp = 'Programada' AND NOT situacao_historico IN ('A', 'E', 'S')"),
    QStringLiteral("            THEN 'Programada'"),
    QStringLiteral("            WHEN situacao_historico IN ('A', 'E') THEN 'Ativa'"),
    QStringLiteral("            WHEN NOT situacao_historico IN ('A', 'E') THEN 'Desativada'"),
    QStringLiteral("            ELSE d_situacao_tabela_pcp END AS situacao_op"), QStringLiteral("  FROM ordens o"),
    QStringLiteral(")"), QStringLiteral("SELECT * FROM estados"),
    QStringLiteral(" WHERE (:FILTRA_SITUACAO::numeric = 0"),
    QStringLiteral("        OR situacao_op IN (:PROGRAMADA::varchar, :ATIVA::varchar, :DESATIVADA::varchar))"),
    QStringLiteral(" ORDER BY prioridade, id_tabela_pcp, codigo_produto, id_ordem_producao")};

// Calls the same database function as the order list's situacao_tabela_pcp column. The
// deactivation compares the two results as text, so a change to one expression must be made to the
// other, or unchanged tables would look altered.
const QStringList SituacaoTabela{
    QStringLiteral("SELECT vemra_pcp.situacao_tabela_entrada(:ID_TABELA_PCP::numeric) AS situacao_tabela_pcp")};

// Needs an open transaction, since the lock would otherwise end with the statement. A second
// station closing the same order waits here; under PostgreSQL's default isolation it then reads
// the new state "A" and stops.
const QStringList SituacaoOrdem{QStringLiteral("SELECT situacao FROM vemra_pcp.ordem_producao"),
                                QStringLiteral(" WHERE id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric"),
                                QStringLiteral("   FOR UPDATE")};

// The log id comes from a sequence, which a rollback does not turn back, so gaps in the ids are
// normal. The binds follow the column list by position: a new column needs its place in both.
const QStringList GravaLogEncerramento{
    QStringLiteral("INSERT INTO vemra_pec.pesagem_desossa_log"),
    QStringLiteral("       (id_pesagem_desossa_log, id_pesagem_desossa, data, username, descricao, liberacao,"),
    QStringLiteral("        id_ordem_producao, usuario_liberacao)"),
    QStringLiteral("VALUES (nextval('vemra_pec.sq_pesagem_desossa_log'), :ID_PESAGEM_DESOSSA, :DATA, :USERNAME,"),
    QStringLiteral("        :DESCRICAO, :LIBERACAO, :ID_ORDEM_PRODUCAO, :USUARIO_LIBERACAO)")};

// Sets the state without testing the old one; that test belongs to SituacaoOrdem, whose lock must
// still be held when this runs. The upper-case names are unquoted, so PostgreSQL folds them to the
// same lower-case table.
const QStringList Encerramento{QStringLiteral("UPDATE VEMRA_PCP.ORDEM_PRODUCAO"),
                               QStringLiteral("   SET SITUACAO = :SITUACAO"),
                               QStringLiteral(" WHERE ID_ORDEM_PRODUCAO = :ID_ORDEM_PRODUCAO::numeric")};

// A SELECT run for the effect of the function it calls, not for a result: the caller executes it
// and reads no row. The table and the reason are bound; the third argument is fixed in the text.
const QStringList DesativaEntrada{
    QStringLiteral("SELECT /*PRG# 7994*/"),
    QStringLiteral("       vemra_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(:p_id_tabela_pcp::numeric,"),
    QStringLiteral("                                                                :p_motivo_parada::varchar, 'E')")};

}  // namespace consultas
