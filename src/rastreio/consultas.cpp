/*
 * Holds the SQL of a trace that starts from one request, such as a box code, a carcass side or a
 * production order, and finds the boxes, weighings and sides linked to it. It works in two stages.
 * The statement from chaves() runs first and returns one row of key lists as array texts; those
 * lists are then bound as parameters of the section queries, which read the details to show.
 * Nothing is executed here. Several section texts are joined at start-up from a shared fragment,
 * which must stay defined above them because constants in a file are initialised in order.
 */
#include "rastreio/consultas.h"

namespace rastreio::sql {

namespace {

// Where each kind of request starts: rows of (lote, pesagem, registro, banda), each naming a stock lot, a weighing
// (kept or reversed), or a carcass side (banda 0: both sides) that the trace follows forward.
QString sementes(Tipo tipo) {
    // Each case returns the same four columns in the same order, because the text is placed inside
    // the `semente` subquery. The first SELECT of each one names the columns and casts its nulls
    // to numeric; the later branches of a union take both from it.
    switch (tipo) {
        // The layout branch applies only when the code is exactly as long as the layout expects.
        // With a length of 20, position 5 and 8 digits, a code of 20 characters gives its
        // characters 5 to 12 as the box number. The same box may come out of both box branches;
        // the DISTINCT that follows in chaves() removes the repeat.
        case Tipo::Codigo:
            // A box by its number (as printed, without leading zeros, or cut from a longer code by the plant's
            // barcode layouts), and the weighings that read the code as their label.
            return QStringLiteral(R"SQL(
SELECT le.id_lote_entrada AS lote, NULL::numeric AS pesagem, NULL::numeric AS registro, NULL::numeric AS banda
  FROM vemra_pcp.lote_entrada le WHERE le.numero_caixa = ANY (:CAIXAS::text[])
UNION ALL
SELECT le.id_lote_entrada, NULL, NULL, NULL
  FROM vemra_pcp.parametro_codigo_barras pc
  JOIN vemra_pcp.item_parametro_codigo_barras i ON i.id_parametro_codigo_barras = pc.id_parametro_codigo_barras
  JOIN vemra_pcp.lote_entrada le ON le.numero_caixa = substr(:CODIGO::text, i.posicao::int, i.qtd_digitos::int)
 WHERE pc.campo_chave = length(:CODIGO::text) AND i.coluna_relacionada = 'NUMERO_CAIXA'
UNION ALL
SELECT NULL, p.id_pesagem_desossa, NULL, NULL
  FROM vemra_pec.pesagem_desossa p WHERE p.etiqueta_rastreabilidade = ANY (:CAIXAS::text[])
UNION ALL
SELECT NULL, e.id_pesagem_desossa, NULL, NULL
  FROM vemra_pec.pesagem_desossa_estornada e WHERE e.etiqueta_rastreabilidade = ANY (:CAIXAS::text[]))SQL");
        // Uses the key as it is, without looking up the box. An unknown id still travels through
        // to the LOTES list, and the box section then simply has no row for it.
        case Tipo::Lote:
            return QStringLiteral(
                "SELECT :CHAVE::numeric AS lote, NULL::numeric AS pesagem, NULL::numeric AS registro,"
                " NULL::numeric AS banda");
        // Side 1 or 2 follows that side alone; 0 or null follows both. The record is not looked up
        // here, so an unknown one still appears in the carcass section, with its details empty.
        case Tipo::Carcaca:
            return QStringLiteral(
                "SELECT NULL::numeric AS lote, NULL::numeric AS pesagem, :CHAVE::numeric AS registro,"
                " :BANDA::numeric AS banda");
        // Finds the boxes whose own row points to the pallet. A box whose row no longer has that
        // id is not a starting point.
        case Tipo::Pallet:
            return QStringLiteral(
                "SELECT le.id_lote_entrada AS lote, NULL::numeric AS pesagem, NULL::numeric AS registro,"
                " NULL::numeric AS banda FROM vemra_pcp.lote_entrada le WHERE le.id_pallet = :CHAVE::numeric");
        // Works like the pallet case, through the box's `id_gancheira`.
        case Tipo::Gancheira:
            return QStringLiteral(
                "SELECT le.id_lote_entrada AS lote, NULL::numeric AS pesagem, NULL::numeric AS registro,"
                " NULL::numeric AS banda FROM vemra_pcp.lote_entrada le WHERE le.id_gancheira = :CHAVE::numeric");
        // The key may be the printed lot number or the internal id, and both are tried: "123"
        // finds the lot numbered 123 and also the lot whose id is 123, if they differ. The CASE
        // lets only 1 to 18 digits reach the numeric cast, so a key such as "A-12" is compared
        // with the lot number alone instead of failing.
        case Tipo::LoteAbate:
            return QStringLiteral(R"SQL(
SELECT NULL::numeric AS lote, NULL::numeric AS pesagem, ra.id_registro_abate AS registro, 0::numeric AS banda
  FROM vemra_pec.lote_abate la
  JOIN vemra_pec.registro_abate ra ON ra.id_lote_abate = la.id_lote_abate
 WHERE la.numero_lote = :CHAVE::text
    OR la.id_lote_abate = CASE WHEN :CHAVE::text ~ '^[0-9]{1,18}$' THEN :CHAVE::text::numeric END)SQL");
        // Here the key is the company code and needs DATA beside it. Every carcass that company
        // slaughtered on the day becomes a starting point with side 0, meaning both sides.
        case Tipo::AbatedouroDia:
            return QStringLiteral(R"SQL(
SELECT NULL::numeric AS lote, NULL::numeric AS pesagem, ra.id_registro_abate AS registro, 0::numeric AS banda
  FROM vemra_pec.registro_abate ra
 WHERE ra.codigo_empresa = :CHAVE::numeric AND ra.data_abate = :DATA::date)SQL");
        // Reversed weighings live in their own table, so both are read; otherwise a box whose
        // weighing was undone would drop out of the order's trace. Weighings are the only starting
        // points, and their boxes and sides are found from them later.
        case Tipo::Ordem:
            return QStringLiteral(R"SQL(
SELECT NULL::numeric AS lote, p.id_pesagem_desossa AS pesagem, NULL::numeric AS registro, NULL::numeric AS banda
  FROM vemra_pec.pesagem_desossa p WHERE p.id_ordem_producao = :CHAVE::numeric
UNION ALL
SELECT NULL, e.id_pesagem_desossa, NULL, NULL
  FROM vemra_pec.pesagem_desossa_estornada e WHERE e.id_ordem_producao = :CHAVE::numeric)SQL");
        // A reception can start the trace from boxes, from carcasses or from both. Each branch
        // fills only its own column, and chaves() skips the nulls of the other. With neither, the
        // key lists come back empty.
        case Tipo::Recepcao:
            // The boxes a reception brought into stock, and the traced carcasses it brought.
            return QStringLiteral(R"SQL(
SELECT le.id_lote_entrada AS lote, NULL::numeric AS pesagem, NULL::numeric AS registro, NULL::numeric AS banda
  FROM vemra_ven.item_recepcao_produto i
  JOIN vemra_pcp.lote_entrada le ON le.id_item_recepcao_produto = i.id_item_recepcao_produto
 WHERE i.id_recepcao_produto = :CHAVE::numeric
UNION ALL
SELECT NULL, NULL, ra.id_registro_abate, 0
  FROM vemra_pcp.recepcao_item_rastreado r
  JOIN vemra_pec.registro_abate ra ON ra.id_recepcao_item_rastreado = r.id_recepcao_item_rastreado
 WHERE r.id_recepcao_produto = :CHAVE::numeric)SQL");
    }
    // Reached only by a value with no case above. The empty text would make chaves() produce `WITH
    // semente AS ()`, which is not valid SQL, so a new kind of request needs its own case.
    return {};
}

// From the starting rows to every key the sections read. Each set is looked up key by key in its index (a lateral
// subquery kept apart by OFFSET 0): a slaughter lot has a few thousand boxes and weighings, and a hash over a whole
// table would read years of history for them.
const QString kFechamento = QStringLiteral(R"SQL(
, lotes_diretos AS (SELECT DISTINCT lote FROM semente WHERE lote IS NOT NULL)
, pesagens_diretas AS (SELECT DISTINCT pesagem FROM semente WHERE pesagem IS NOT NULL)
, caixas_diretas AS (
    SELECT le.id_lote_entrada, le.numero_caixa FROM lotes_diretos d
      JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = d.lote)
, pesagens_lidas AS (
    SELECT p.id_pesagem_desossa, p.id_lote_entrada, p.id_registro_abate, p.banda
      FROM pesagens_diretas d JOIN vemra_pec.pesagem_desossa p ON p.id_pesagem_desossa = d.pesagem
    UNION
    SELECT p.* FROM lotes_diretos d CROSS JOIN LATERAL (
        SELECT p.id_pesagem_desossa, p.id_lote_entrada, p.id_registro_abate, p.banda FROM vemra_pec.pesagem_desossa p
         WHERE p.id_lote_entrada = d.lote OFFSET 0) p
    UNION
    SELECT e.id_pesagem_desossa, e.id_lote_entrada, e.id_registro_abate, e.banda
      FROM pesagens_diretas d JOIN vemra_pec.pesagem_desossa_estornada e ON e.id_pesagem_desossa = d.pesagem
    UNION
    SELECT e.* FROM lotes_diretos d CROSS JOIN LATERAL (
        SELECT e.id_pesagem_desossa, e.id_lote_entrada, e.id_registro_abate, e.banda
          FROM vemra_pec.pesagem_desossa_estornada e WHERE e.id_lote_entrada = d.lote OFFSET 0) e)
-- The carcass sides the boxes and weighings came from: their quartering (by lot or by box number), the side a
-- carcass-side label names, the side a weighing recorded.
, lados_origem AS (
    SELECT q.id_registro_abate AS registro, coalesce(q.banda, 0) AS banda FROM lotes_diretos d
      JOIN vemra_pcp.quarteio q ON q.id_lote_entrada = d.lote AND q.id_lote_entrada IS NOT NULL
     WHERE q.id_registro_abate IS NOT NULL
    UNION
    SELECT q.id_registro_abate, coalesce(q.banda, 0) FROM caixas_diretas c
      JOIN vemra_pcp.quarteio q ON q.numero_caixa = c.numero_caixa AND q.numero_caixa IS NOT NULL
     WHERE q.id_registro_abate IS NOT NULL
    UNION
    SELECT rb.registro, coalesce(rb.banda, 0) FROM caixas_diretas c
     CROSS JOIN LATERAL vemra_pcp.registro_banda_etiqueta(c.numero_caixa) rb
     WHERE rb.registro IS NOT NULL
    UNION
    SELECT p.id_registro_abate, coalesce(p.banda, 0) FROM pesagens_lidas p WHERE p.id_registro_abate IS NOT NULL)
, lados AS (
    SELECT DISTINCT registro, coalesce(banda, 0) AS banda FROM semente WHERE registro IS NOT NULL
    UNION
    SELECT registro, banda FROM lados_origem WHERE :CADEIA::boolean)
-- A side's pieces: its quartering's boxes, and the boxes numbered by its labels ("R", the record in 13 digits, the
-- side as a letter or a digit, the piece type).
, quarteios_lados AS (
    SELECT q.* FROM lados l CROSS JOIN LATERAL (
        SELECT q.id_lote_entrada, q.numero_caixa FROM vemra_pcp.quarteio q
         WHERE q.id_registro_abate = l.registro AND (l.banda = 0 OR q.banda = l.banda) OFFSET 0) q)
, lotes AS (
    SELECT lote FROM lotes_diretos
    UNION SELECT id_lote_entrada FROM quarteios_lados WHERE id_lote_entrada IS NOT NULL
    UNION SELECT le.id_lote_entrada FROM quarteios_lados q CROSS JOIN LATERAL (
              SELECT le.id_lote_entrada FROM vemra_pcp.lote_entrada le WHERE le.numero_caixa = q.numero_caixa
              OFFSET 0) le
           WHERE q.numero_caixa IS NOT NULL
    UNION SELECT le.id_lote_entrada FROM lados l CROSS JOIN LATERAL (
              SELECT le.id_lote_entrada, le.numero_caixa FROM vemra_pcp.lote_entrada le
               WHERE left(le.numero_caixa, 1) = 'R' AND substr(le.numero_caixa, 2, 13) = lpad(l.registro::text, 13, '0')
              OFFSET 0) le
           WHERE l.banda = 0
              OR upper(substr(le.numero_caixa, 15, 1)) IN (CASE l.banda WHEN 1 THEN 'A' ELSE 'B' END, l.banda::text)
    UNION SELECT id_lote_entrada FROM pesagens_lidas WHERE id_lote_entrada IS NOT NULL)
, pesagens AS (
    SELECT id_pesagem_desossa AS pesagem FROM pesagens_lidas
    UNION SELECT p.id_pesagem_desossa FROM lotes l CROSS JOIN LATERAL (
              SELECT p.id_pesagem_desossa FROM vemra_pec.pesagem_desossa p WHERE p.id_lote_entrada = l.lote
              OFFSET 0) p
    UNION SELECT e.id_pesagem_desossa FROM lotes l CROSS JOIN LATERAL (
              SELECT e.id_pesagem_desossa FROM vemra_pec.pesagem_desossa_estornada e WHERE e.id_lote_entrada = l.lote
              OFFSET 0) e
    UNION SELECT p.id_pesagem_desossa FROM lados l CROSS JOIN LATERAL (
              SELECT p.id_pesagem_desossa FROM vemra_pec.pesagem_desossa p
               WHERE p.id_registro_abate = l.registro AND (l.banda = 0 OR p.banda = l.banda) OFFSET 0) p
    UNION SELECT e.id_pesagem_desossa FROM lados l CROSS JOIN LATERAL (
              SELECT e.id_pesagem_desossa FROM vemra_pec.pesagem_desossa_estornada e
               WHERE e.id_registro_abate = l.registro AND (l.banda = 0 OR e.banda = l.banda) OFFSET 0) e)
-- One step forward of the boxes: the new boxes of their returns, the boxes their weighings' quartering made.
, destino AS (
    SELECT r.id_lote_entrada_retorno AS lote FROM lotes l CROSS JOIN LATERAL (
        SELECT r.id_lote_entrada_retorno FROM vemra_pec.entrada_desossa_retorno r
         WHERE r.id_lote_entrada_lido = l.lote OFFSET 0) r
    UNION SELECT q.id_lote_entrada FROM pesagens w CROSS JOIN LATERAL (
              SELECT q.id_lote_entrada FROM vemra_pcp.quarteio q WHERE q.id_pesagem_desossa = w.pesagem OFFSET 0) q
           WHERE q.id_lote_entrada IS NOT NULL)
-- One step back: the box a returned box was read from, the box whose weighing quartered a box.
, origem AS (
    SELECT r.id_lote_entrada_lido AS lote FROM lotes l
      JOIN vemra_pec.entrada_desossa_retorno r ON r.id_lote_entrada_retorno = l.lote
    UNION SELECT p.id_lote_entrada FROM lotes l CROSS JOIN LATERAL (
              SELECT q.id_pesagem_desossa FROM vemra_pcp.quarteio q WHERE q.id_lote_entrada = l.lote OFFSET 0) q
            JOIN vemra_pec.pesagem_desossa p ON p.id_pesagem_desossa = q.id_pesagem_desossa
           WHERE p.id_lote_entrada IS NOT NULL)
, todos_lados AS (SELECT registro, banda FROM lados UNION SELECT registro, banda FROM lados_origem)
SELECT (SELECT coalesce(array_agg(lote ORDER BY lote), '{}') FROM lotes)::text AS lotes,
       (SELECT coalesce(array_agg(lote ORDER BY lote), '{}') FROM destino
         WHERE lote NOT IN (SELECT lote FROM lotes))::text AS destino,
       (SELECT coalesce(array_agg(lote ORDER BY lote), '{}') FROM origem
         WHERE lote NOT IN (SELECT lote FROM lotes))::text AS origem,
       (SELECT coalesce(array_agg(pesagem ORDER BY pesagem), '{}') FROM pesagens)::text AS pesagens,
       (SELECT coalesce(array_agg(registro ORDER BY registro, banda), '{}') FROM todos_lados)::text AS registros,
       (SELECT coalesce(array_agg(banda ORDER BY registro, banda), '{}') FROM todos_lados)::text AS bandas
)SQL");

// Every box the trace names: traced, the ones it came from, the ones it became.
const QString kTodasCaixas = QStringLiteral("(:LOTES::numeric[] || :DESTINO::numeric[] || :ORIGEM::numeric[])");

}  // namespace

// Joins the starting rows to the shared steps, whose text begins with a comma because it continues
// this WITH list. CADEIA decides how far the trace spreads: when true, the sides a box came from
// are followed forward to their other boxes; when false, those sides are only reported. DESTINO
// and ORIGEM go a single step and leave out boxes already in LOTES. That uses NOT IN, which would
// match nothing if `lotes` held a null, so its branches must keep nulls out. REGISTROS and BANDAS
// share one sort order and must be used as a pair.
QString chaves(Tipo tipo) {
    return QStringLiteral("WITH semente AS (") + sementes(tipo) + QStringLiteral(")") + kFechamento;
}

// The two arrays are unnested side by side: records {10,10} with sides {1,2} give the rows 10 A
// and 10 B. Sorting just one of them would attach sides to the wrong carcasses. Side 0 prints as
// blank, and a record may appear both as blank and with a letter. The left joins keep a side in
// the list even when its slaughter record or reception is not found.
const QString kCarcacas = QStringLiteral(R"SQL(
SELECT l.registro AS id_registro_abate, CASE l.banda WHEN 1 THEN 'A' WHEN 2 THEN 'B' ELSE '' END AS lado,
       ra.id_carcaca_pesagem, ra.sequencia_abate, ra.data_abate, ra.id_lote_abate, la.numero_lote AS lote_abate,
       ra.codigo_empresa AS abatedouro, e.razao_social AS nome_abatedouro, rir.id_recepcao_produto AS recepcao,
       rp.data_recepcao
  FROM unnest(:REGISTROS::numeric[], :BANDAS::numeric[]) l(registro, banda)
  LEFT JOIN vemra_pec.registro_abate ra ON ra.id_registro_abate = l.registro
  LEFT JOIN vemra_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate
  LEFT JOIN vemra_fis.empresa e ON e.codigo_empresa = ra.codigo_empresa
  LEFT JOIN vemra_pcp.recepcao_item_rastreado rir ON rir.id_recepcao_item_rastreado = ra.id_recepcao_item_rastreado
  LEFT JOIN vemra_ven.recepcao_produto rp ON rp.id_recepcao_produto = rir.id_recepcao_produto
 ORDER BY l.registro, l.banda
)SQL");

// The order of the CASE matters: a traced box is labelled as such even if another list also names
// it, and origin comes before destination. The final sort uses the label itself, in descending
// order, which puts Rastreada first, then Origem, then Destino; rewording a label can therefore
// change the order of the rows. In the status, shipped is tested before cancelled, so a box with
// both flags shows as Expedida.
const QString kCaixas = QStringLiteral(R"SQL(
SELECT CASE WHEN le.id_lote_entrada = ANY (:LOTES::numeric[]) THEN 'Rastreada'
            WHEN le.id_lote_entrada = ANY (:ORIGEM::numeric[]) THEN 'Origem' ELSE 'Destino' END AS relacao,
       le.id_lote_entrada, le.numero_caixa, pr.codigo_produto, pr.descricao AS produto, le.peso, le.quantidade,
       le.data_producao, le.data_validade, le.origem, le.id_pallet, le.id_gancheira, le.id_tabela_pcp,
       i.id_recepcao_produto AS recepcao, le.nome_terminal, le.data_etiqueta,
       CASE WHEN le.expedido = 1 THEN 'Expedida' WHEN le.cancelado = 1 THEN 'Baixada' ELSE 'Em estoque' END
           AS situacao,
       le.data_cancelamento, le.usuario_cancelamento
  FROM vemra_pcp.lote_entrada le
  JOIN vemra_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_ven.item_recepcao_produto i ON i.id_item_recepcao_produto = le.id_item_recepcao_produto
 WHERE le.id_lote_entrada = ANY )SQL") +
                        kTodasCaixas + QStringLiteral(R"SQL(
 ORDER BY 1 DESC, le.id_lote_entrada
)SQL");

// Puts kept and reversed weighings in one list, told apart by `estorno`. The union matches columns
// by position, so a column added to one half must be added at the same place in the other. The
// casts in the first half give its placeholder columns the types of the reversal data. Product and
// box are left joins, so a weighing recorded without a box still shows; the order is required.
const QString kPesagens = QStringLiteral(R"SQL(
SELECT w.id_pesagem_desossa, w.estorno, w.data_estorno, w.usuario_estorno, w.id_ordem_producao, o.id_tabela_pcp,
       pr.codigo_produto, pr.descricao AS produto, w.nome_terminal AS estacao, w.usuario AS operador,
       w.data_movimento, w.peso, w.tara_gancheira, w.tara_carretilha, w.tara_balancim, w.forma_entrada,
       le.numero_caixa, w.id_lote_entrada, w.etiqueta_rastreabilidade, w.id_registro_abate,
       CASE w.banda WHEN 1 THEN 'A' WHEN 2 THEN 'B' END AS lado
  FROM (SELECT p.id_pesagem_desossa, ''::text AS estorno, NULL::timestamp(0) AS data_estorno,
               NULL::varchar AS usuario_estorno, p.id_ordem_producao, p.sequencial_produto, p.nome_terminal,
               p.usuario, p.data_movimento, p.peso, p.tara_gancheira, p.tara_carretilha, p.tara_balancim,
               p.forma_entrada, p.id_lote_entrada, p.etiqueta_rastreabilidade, p.id_registro_abate, p.banda
          FROM vemra_pec.pesagem_desossa p WHERE p.id_pesagem_desossa = ANY (:PESAGENS::numeric[])
        UNION ALL
        SELECT e.id_pesagem_desossa, 'Estornada', e.data_estorno, e.usuario_estorno, e.id_ordem_producao,
               e.sequencial_produto, e.nome_terminal, e.usuario, e.data_movimento, e.peso, e.tara_gancheira,
               e.tara_carretilha, e.tara_balancim, e.forma_entrada, e.id_lote_entrada, e.etiqueta_rastreabilidade,
               e.id_registro_abate, e.banda
          FROM vemra_pec.pesagem_desossa_estornada e WHERE e.id_pesagem_desossa = ANY (:PESAGENS::numeric[])) w
  JOIN vemra_pcp.ordem_producao o ON o.id_ordem_producao = w.id_ordem_producao
  LEFT JOIN vemra_ven.produto pr ON pr.sequencial_produto = w.sequencial_produto
  LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = w.id_lote_entrada
 ORDER BY w.data_movimento, w.id_pesagem_desossa
)SQL");

// Figures cover only the weighings in the trace, not the whole order. Reversed ones are counted
// apart and add no weight: kept weighings of 100 and 120 with a reversed one of 50 give 2
// weighings, weight 220 and 1 reversed. The coalesce gives 0 to an order whose traced weighings
// were all reversed, where the sum would be null. The product shown is the order's own.
const QString kOrdens = QStringLiteral(R"SQL(
SELECT o.id_ordem_producao, o.id_tabela_pcp, t.descricao AS tabela, o.data, t.id_linha_producao,
       pr.codigo_produto, pr.descricao AS produto, o.placa,
       count(*) FILTER (WHERE NOT w.estornada) AS pesagens,
       coalesce(sum(w.peso) FILTER (WHERE NOT w.estornada), 0) AS peso,
       count(*) FILTER (WHERE w.estornada) AS estornadas
  FROM (SELECT p.id_ordem_producao, p.peso, false AS estornada FROM vemra_pec.pesagem_desossa p
         WHERE p.id_pesagem_desossa = ANY (:PESAGENS::numeric[])
        UNION ALL
        SELECT e.id_ordem_producao, e.peso, true FROM vemra_pec.pesagem_desossa_estornada e
         WHERE e.id_pesagem_desossa = ANY (:PESAGENS::numeric[])) w
  JOIN vemra_pcp.ordem_producao o ON o.id_ordem_producao = w.id_ordem_producao
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  LEFT JOIN vemra_ven.produto pr ON pr.sequencial_produto = o.sequencial_produto
 GROUP BY o.id_ordem_producao, o.id_tabela_pcp, t.descricao, o.data, t.id_linha_producao, pr.codigo_produto,
          pr.descricao, o.placa
 ORDER BY o.id_ordem_producao
)SQL");

// A current return is found by either of its boxes, the one read or the new one, and a reversed
// return by the box that was read. The new box's number also comes from different places: from the
// stock lot for a current return, and from the number kept on the reversal row for a reversed one.
// Both halves must list their columns in the same order.
const QString kRetornos = QStringLiteral(R"SQL(
SELECT r.id_entrada_desossa_retorno, r.estorno, r.data_estorno, r.usuario_estorno, r.id_ordem_producao,
       lido.numero_caixa AS caixa_lida, r.caixa_nova, r.id_lote_entrada_retorno, r.peso_retorno,
       r.qtde_pecas_retorno, r.usuario, r.data_retorno
  FROM (SELECT r.id_entrada_desossa_retorno, ''::text AS estorno, NULL::timestamp(0) AS data_estorno,
               NULL::varchar AS usuario_estorno, r.id_ordem_producao, r.id_lote_entrada_lido, novo.numero_caixa AS caixa_nova,
               r.id_lote_entrada_retorno, r.peso_retorno, r.qtde_pecas_retorno, r.usuario, r.data_retorno
          FROM vemra_pec.entrada_desossa_retorno r
          LEFT JOIN vemra_pcp.lote_entrada novo ON novo.id_lote_entrada = r.id_lote_entrada_retorno
         WHERE r.id_lote_entrada_lido = ANY )SQL") +
                          kTodasCaixas + QStringLiteral(R"SQL(
            OR r.id_lote_entrada_retorno = ANY )SQL") +
                          kTodasCaixas + QStringLiteral(R"SQL(
        UNION ALL
        SELECT e.id_entrada_desossa_retorno, 'Estornado', e.data_estorno, e.usuario_estorno, e.id_ordem_producao,
               e.id_lote_entrada_lido, e.numero_caixa_retorno, e.id_lote_entrada_retorno, e.peso_retorno,
               e.qtde_pecas_retorno, e.usuario, e.data_retorno
          FROM vemra_pec.entrada_desossa_retorno_estornada e
         WHERE e.id_lote_entrada_lido = ANY )SQL") +
                          kTodasCaixas + QStringLiteral(R"SQL() r
  LEFT JOIN vemra_pcp.lote_entrada lido ON lido.id_lote_entrada = r.id_lote_entrada_lido
 ORDER BY r.data_retorno, r.id_entrada_desossa_retorno
)SQL");

// Covers origin and destination boxes as well as the traced ones. A box id present in more than
// one list does not repeat a row, since ANY only tests membership. The left joins keep a reprint
// whose box or reason is not found.
const QString kSegundasVias = QStringLiteral(R"SQL(
SELECT s.id_segunda_via, le.numero_caixa, s.id_lote_entrada, m.descricao AS motivo, s.estacao, s.usuario,
       s.data_segunda_via
  FROM vemra_pcp.segunda_via s
  LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = s.id_lote_entrada
  LEFT JOIN vemra_pcp.motivo_segunda_via m ON m.id_motivo_segunda_via = s.id_motivo_segunda_via
 WHERE s.id_lote_entrada = ANY )SQL") +
                              kTodasCaixas + QStringLiteral(R"SQL(
 ORDER BY s.data_segunda_via, s.id_segunda_via
)SQL");

// A quartering can be tied to the trace by its lot, by its weighing or only by its box number, so
// the three ways are searched separately. UNION merges the ids, and one found by all three is
// listed once. Reversed quarterings are not filtered out; their reversal date and user are among
// the columns.
const QString kQuarteios = QStringLiteral(R"SQL(
SELECT q.id_quarteio, q.id_registro_abate, CASE q.banda WHEN 1 THEN 'A' WHEN 2 THEN 'B' END AS lado, q.tipo_peca,
       q.numero_caixa, q.id_lote_entrada, q.peso, q.origem, q.nome_terminal, q.usuario_criacao,
       q.data_movimentacao, q.id_pesagem_desossa, q.data_estorno, q.usuario_estorno
  FROM vemra_pcp.quarteio q
 WHERE q.id_quarteio IN (
        SELECT q.id_quarteio FROM vemra_pcp.quarteio q
         WHERE q.id_lote_entrada IS NOT NULL AND q.id_lote_entrada = ANY )SQL") +
                           kTodasCaixas + QStringLiteral(R"SQL(
        UNION SELECT q.id_quarteio FROM vemra_pcp.quarteio q
               WHERE q.id_pesagem_desossa IS NOT NULL AND q.id_pesagem_desossa = ANY (:PESAGENS::numeric[])
        UNION SELECT q.id_quarteio FROM vemra_pcp.lote_entrada le
                JOIN vemra_pcp.quarteio q ON q.numero_caixa = le.numero_caixa
               WHERE q.numero_caixa IS NOT NULL AND le.id_lote_entrada = ANY )SQL") +
                           kTodasCaixas + QStringLiteral(R"SQL()
 ORDER BY q.id_quarteio
)SQL");

// The count is of traced boxes, not of everything on the pallet: if 3 of its 40 boxes are in
// LOTES, it shows 3. Origin and destination boxes are left out. Grouping by the id alone is
// accepted by PostgreSQL only while that id is the table's primary key. The descending sort on the
// label puts pallets before the others.
const QString kPalletsGancheiras = QStringLiteral(R"SQL(
SELECT 'Pallet' AS tipo, pa.id_pallet AS id, pa.data_montagem, pa.usuario_montagem, pa.data_desmontagem,
       pa.usuario_desmontagem, count(*) AS caixas
  FROM vemra_pcp.lote_entrada le JOIN vemra_pcp.pallet pa ON pa.id_pallet = le.id_pallet
 WHERE le.id_lote_entrada = ANY (:LOTES::numeric[])
 GROUP BY pa.id_pallet
UNION ALL
SELECT 'Gancheira', g.id_gancheira, g.data_montagem, g.usuario_criacao, g.data_desmontagem, g.usuario_desmontagem,
       count(*)
  FROM vemra_pcp.lote_entrada le JOIN vemra_pcp.gancheira g ON g.id_gancheira = le.id_gancheira
 WHERE le.id_lote_entrada = ANY (:LOTES::numeric[])
 GROUP BY g.id_gancheira
 ORDER BY 1 DESC, 2
)SQL");

// Lists each traced or destination box once per weighing, or once with empty weighing columns,
// then weighings without such a box, then totals per order and per product. A box of 20 weighed
// twice, at 19.5 and 19.8, makes two rows; in the product total `primeira` counts its own weight
// once, giving 20, while the weighings add up to 39.3. Reversed weighings are listed but add no
// weight. An order total counts only boxes with a kept weighing, whereas a product total counts
// all its boxes. The hidden `ordem` column keeps details before totals.
const QString kRecolhimento = QStringLiteral(R"SQL(
WITH pesagens AS (
    SELECT p.id_pesagem_desossa, false AS estornada, p.id_ordem_producao, p.id_lote_entrada, p.sequencial_produto,
           p.nome_terminal, p.data_movimento, p.peso
      FROM vemra_pec.pesagem_desossa p WHERE p.id_pesagem_desossa = ANY (:PESAGENS::numeric[])
    UNION ALL
    SELECT e.id_pesagem_desossa, true, e.id_ordem_producao, e.id_lote_entrada, e.sequencial_produto,
           e.nome_terminal, e.data_movimento, e.peso
      FROM vemra_pec.pesagem_desossa_estornada e WHERE e.id_pesagem_desossa = ANY (:PESAGENS::numeric[]))
, linhas AS (
    SELECT le.numero_caixa, le.id_lote_entrada, pr.codigo_produto, pr.descricao AS produto, le.peso AS peso_caixa,
           CASE WHEN le.expedido = 1 THEN 'Expedida' WHEN le.cancelado = 1 THEN 'Baixada' ELSE 'Em estoque' END
               AS situacao,
           w.id_ordem_producao, w.id_pesagem_desossa, w.estornada, w.nome_terminal, w.data_movimento,
           w.peso AS peso_pesagem
      FROM vemra_pcp.lote_entrada le
      JOIN vemra_ven.produto pr ON pr.sequencial_produto = le.sequencial_produto
      LEFT JOIN pesagens w ON w.id_lote_entrada = le.id_lote_entrada
     WHERE le.id_lote_entrada = ANY (:LOTES::numeric[] || :DESTINO::numeric[])
    UNION ALL
    SELECT NULL, NULL, pr.codigo_produto, pr.descricao, NULL, NULL, w.id_ordem_producao, w.id_pesagem_desossa,
           w.estornada, w.nome_terminal, w.data_movimento, w.peso
      FROM pesagens w
      LEFT JOIN vemra_ven.produto pr ON pr.sequencial_produto = w.sequencial_produto
     WHERE w.id_lote_entrada IS NULL
        OR NOT w.id_lote_entrada = ANY (:LOTES::numeric[] || :DESTINO::numeric[]))
-- A box weighed more than once counts its own weight once in its product's total.
, contadas AS (
    SELECT l.*, l.id_lote_entrada IS NULL
                OR row_number() OVER (PARTITION BY l.id_lote_entrada ORDER BY l.id_pesagem_desossa) = 1 AS primeira
      FROM linhas l)
SELECT x.linha, x.numero_caixa, x.id_lote_entrada, x.codigo_produto, x.produto, x.peso_caixa, x.situacao,
       x.id_ordem_producao, x.id_pesagem_desossa, x.estorno, x.nome_terminal, x.data_movimento, x.peso_pesagem,
       x.caixas, x.pesagens
  FROM (SELECT 1 AS ordem, 'Caixa' AS linha, numero_caixa, id_lote_entrada, codigo_produto, produto, peso_caixa,
               situacao, id_ordem_producao, id_pesagem_desossa, CASE WHEN estornada THEN 'Estornada' END AS estorno,
               nome_terminal, data_movimento, peso_pesagem, NULL::bigint AS caixas, NULL::bigint AS pesagens
          FROM linhas
        UNION ALL
        SELECT 2, 'Total da ordem', NULL, NULL, NULL, NULL, NULL, NULL, id_ordem_producao, NULL, NULL, NULL, NULL,
               coalesce(sum(peso_pesagem), 0), count(DISTINCT id_lote_entrada), count(*)
          FROM linhas WHERE id_ordem_producao IS NOT NULL AND NOT estornada GROUP BY id_ordem_producao
        UNION ALL
        SELECT 3, 'Total do produto', NULL, NULL, codigo_produto, produto,
               coalesce(sum(peso_caixa) FILTER (WHERE primeira), 0), NULL, NULL,
               NULL, NULL, NULL, NULL, coalesce(sum(peso_pesagem) FILTER (WHERE NOT estornada), 0),
               count(DISTINCT id_lote_entrada), count(id_pesagem_desossa) FILTER (WHERE NOT estornada)
          FROM contadas GROUP BY codigo_produto, produto) x
 ORDER BY x.ordem, x.id_ordem_producao NULLS LAST, x.codigo_produto, x.numero_caixa, x.data_movimento,
          x.id_pesagem_desossa
)SQL");

}  // namespace rastreio::sql
