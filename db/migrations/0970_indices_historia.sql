-- What the station runs on every label, weighing and opening, served by an index on a plant with years of
-- history; and the two leftovers of earlier migrations settled.

-- A quartering row by the stock lot it became: read with every traceability label and every reversal.
CREATE INDEX IF NOT EXISTS quarteio_lote_entrada ON vemra_pcp.quarteio (id_lote_entrada)
    WHERE id_lote_entrada IS NOT NULL;

-- The production tables of a day, whatever their line: the station's day totals.
CREATE INDEX IF NOT EXISTS tabela_pcp_data ON vemra_pcp.tabela_pcp (data_programacao);

-- pesagem_desossa_lote was created twice, the second time (on every row) skipped because the name was taken.
-- The index meant is the one on the weighings that have a lot, which the lot lookups use; a database where the
-- other one was built gets this one instead.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_indexes
                    WHERE schemaname = 'vemra_pec' AND indexname = 'pesagem_desossa_lote'
                      AND indexdef LIKE '%(id_lote_entrada) WHERE (id_lote_entrada IS NOT NULL)') THEN
        DROP INDEX IF EXISTS vemra_pec.pesagem_desossa_lote;
        CREATE INDEX pesagem_desossa_lote ON vemra_pec.pesagem_desossa (id_lote_entrada)
            WHERE id_lote_entrada IS NOT NULL;
    END IF;
END
$$;

-- The weighings of an order are found through (id_ordem_producao, numero) as well: the index on the order alone
-- only costs upkeep on every weighing.
DROP INDEX IF EXISTS vemra_pec.pesagem_desossa_ordem;

-- The station's totals (the order table's, the product's and the day's), read after every weighing and every
-- product typed: the orders of its table and those of every planned table of the day. Asked as one OR
-- over the join of orders and tables it read every order and every table of the plant's history; the tables are
-- now chosen first, by their key or by the day's index, and their orders by the orders' table index.
CREATE OR REPLACE FUNCTION vemra_pec.totais_estacao(p_id_tabela_pcp numeric, p_id_ordem_producao numeric,
                                                    p_codigo_produto numeric, p_codigo_produto_principal numeric,
                                                    p_tipo_linha varchar, p_data_producao date)
    RETURNS TABLE (qtde_registrada_op numeric, peso_registrado_op numeric, qtde_programada_op numeric,
                   peso_programado_op numeric, qtde_restante_op numeric, peso_restante_op numeric,
                   unidade_op text, qtde_registrada_produto numeric, peso_registrado_produto numeric,
                   qtde_programada_produto numeric, peso_programado_produto numeric,
                   qtde_restante_produto numeric, peso_restante_produto numeric, unidade_produto text,
                   unidade_registrada_produto text, qtde_registrada_dia numeric, peso_registrado_dia numeric,
                   qtde_programada_dia numeric, peso_programado_dia numeric, qtde_restante_dia numeric,
                   peso_restante_dia numeric, unidade_dia text, restantes numeric)
    LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan
AS $fn$
#variable_conflict use_column
BEGIN
    RETURN QUERY
    SELECT t.qtde_registrada_op::numeric,
           t.peso_registrado_op::numeric,
           t.qtde_programada_op::numeric,
           t.peso_programado_op::numeric,
           t.qtde_restante_op::numeric,
           t.peso_restante_op::numeric,
           t.unidade_op::text,
           t.qtde_registrada_produto::numeric,
           t.peso_registrado_produto::numeric,
           t.qtde_programada_produto::numeric,
           t.peso_programado_produto::numeric,
           t.qtde_restante_produto::numeric,
           t.peso_restante_produto::numeric,
           t.unidade_produto::text,
           t.unidade_registrada_produto::text,
           t.qtde_registrada_dia::numeric,
           t.peso_registrado_dia::numeric,
           t.qtde_programada_dia::numeric,
           t.peso_programado_dia::numeric,
           t.qtde_restante_dia::numeric,
           t.peso_restante_dia::numeric,
           t.unidade_dia::text,
           t.restantes::numeric
      FROM (
WITH ordens AS (
SELECT o.id_tabela_pcp, t.origem, t.data_programacao, p.codigo_produto,
       upper(coalesce(o.codigo_unidade_medida, p.codigo_unidade_medida, '')) AS unidade,
       coalesce(o.quantidade, 0) AS quantidade, coalesce(p.peso_bruto, 1) AS peso_bruto,
       pes.qtde_registrada, pes.peso_registrado
  FROM vemra_pcp.ordem_producao o
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = o.sequencial_produto
  CROSS JOIN LATERAL (SELECT count(*) AS qtde_registrada, coalesce(sum(pd.peso), 0) AS peso_registrado
                        FROM vemra_pec.pesagem_desossa pd
                       WHERE pd.id_ordem_producao = o.id_ordem_producao) pes
 WHERE o.id_tabela_pcp IN (SELECT tt.id_tabela_pcp FROM vemra_pcp.tabela_pcp tt
                             WHERE tt.id_tabela_pcp = p_id_tabela_pcp
                                OR (tt.origem = 'P' AND tt.data_programacao = p_data_producao))
), metas AS (
SELECT ordens.*,
       greatest(round(CASE WHEN origem = 'I' THEN quantidade
                           WHEN unidade = 'KG' THEN quantidade
                           ELSE quantidade * peso_bruto END, 3), 0) AS peso_meta,
       greatest(round(CASE WHEN origem = 'I' THEN 0
                           WHEN unidade = 'KG' THEN coalesce(quantidade / nullif(peso_bruto, 0), 0)
                           ELSE quantidade END, 3), 0) AS qtde_meta
  FROM ordens
), substituicao AS (
SELECT coalesce(max(l.permitir_subst_mp_ent_prod), 0) AS permite
  FROM vemra_pcp.tabela_pcp t JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
 WHERE t.id_tabela_pcp = p_id_tabela_pcp
), op AS (
SELECT coalesce(sum(qtde_registrada) FILTER (WHERE qtde_meta > 0), 0) AS qr,
       coalesce(sum(peso_registrado) FILTER (WHERE peso_meta > 0), 0) AS pr,
       coalesce(sum(qtde_meta), 0) AS qm, coalesce(sum(peso_meta), 0) AS pm
  FROM metas WHERE id_tabela_pcp = p_id_tabela_pcp AND coalesce(origem, ' ') <> 'I'
), produto AS (
SELECT coalesce(sum(qtde_registrada) FILTER (WHERE qtde_meta > 0), 0) AS qr,
       coalesce(sum(peso_registrado) FILTER (WHERE peso_meta > 0), 0) AS pr,
       coalesce(sum(qtde_meta), 0) AS qm, coalesce(sum(peso_meta), 0) AS pm, max(unidade) AS unidade
  FROM metas, substituicao
 WHERE id_tabela_pcp = p_id_tabela_pcp
   AND CASE WHEN substituicao.permite = 1
            THEN coalesce(p_codigo_produto_principal, 0) = 0
                 OR codigo_produto = p_codigo_produto_principal
            ELSE codigo_produto = p_codigo_produto END
), dia AS (
SELECT coalesce(sum(qtde_registrada) FILTER (WHERE qtde_meta > 0), 0) AS qr,
       coalesce(sum(peso_registrado) FILTER (WHERE peso_meta > 0), 0) AS pr,
       coalesce(sum(qtde_meta), 0) AS qm, coalesce(sum(peso_meta), 0) AS pm
  FROM metas
 WHERE origem = 'P' AND data_programacao = p_data_producao
   AND coalesce(p_tipo_linha, ' ') <> 'I'
)
SELECT op.qr AS qtde_registrada_op, op.pr AS peso_registrado_op,
       op.qm AS qtde_programada_op, op.pm AS peso_programado_op,
       op.qm - op.qr AS qtde_restante_op, op.pm - op.pr AS peso_restante_op, 'PC' AS unidade_op,
       produto.qr AS qtde_registrada_produto, produto.pr AS peso_registrado_produto,
       produto.qm AS qtde_programada_produto, produto.pm AS peso_programado_produto,
       produto.qm - produto.qr AS qtde_restante_produto, produto.pm - produto.pr AS peso_restante_produto,
       coalesce(unidade_ordem.unidade, produto.unidade, 'PC') AS unidade_produto,
       coalesce(unidade_ordem.unidade, produto.unidade, 'PC') AS unidade_registrada_produto,
       dia.qr AS qtde_registrada_dia, dia.pr AS peso_registrado_dia,
       dia.qm AS qtde_programada_dia, dia.pm AS peso_programado_dia,
       dia.qm - dia.qr AS qtde_restante_dia, dia.pm - dia.pr AS peso_restante_dia, 'PC' AS unidade_dia,
       produto.pm - produto.pr AS restantes
  FROM op, produto, dia
  LEFT JOIN (SELECT upper(codigo_unidade_medida) AS unidade FROM vemra_pcp.ordem_producao
              WHERE id_ordem_producao = p_id_ordem_producao) unidade_ordem ON true
) t;
END
$fn$;

-- The orders of a line's day: every label read looks for the order of its product among them.
CREATE INDEX IF NOT EXISTS ordem_producao_data ON vemra_pcp.ordem_producao (data);
