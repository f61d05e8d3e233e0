-- Each order's registered count and weight, kept as its weighings are written, so that the station's totals cost
-- the same at the ten-thousandth weighing of an order as at the first: read after every weighing, they summed all
-- the order's weighings each time.
--
-- The weighing table's own triggers keep the row: every insert, delete and change of weight or order, whatever
-- wrote it (the recording, the reversal, the administration), in the same transaction, so a rolled-back weighing
-- never counts and every terminal's weighings count for everyone once committed. The recording already takes its
-- order's lock before it writes, so two terminals on one order wait for each other no longer than before.
-- A load that switches triggers off (session_replication_role = replica) rebuilds the rows after it with
-- vemra_pec.refaz_total_pesagem_ordem().

CREATE TABLE vemra_pec.total_pesagem_ordem (
    id_ordem_producao  numeric PRIMARY KEY REFERENCES vemra_pcp.ordem_producao ON DELETE CASCADE,
    quantidade         numeric NOT NULL DEFAULT 0,  -- the order's weighings
    peso               numeric NOT NULL DEFAULT 0   -- the sum of their weights (a weighing without one adds 0)
) WITH (fillfactor = 50);  -- rewritten on every weighing: room for the new row version on its own page

-- Read by everyone, written by the triggers only.
REVOKE ALL ON vemra_pec.total_pesagem_ordem FROM PUBLIC, vemra_user, vemra_consulta;
GRANT SELECT ON vemra_pec.total_pesagem_ordem TO vemra_user, vemra_consulta;

-- The weighings a statement inserted, added to their orders' rows (an order's first weighing makes its row). The
-- orders in key order: two statements over the same orders lock their rows in the same order.
CREATE FUNCTION vemra_pec.total_pesagem_ordem__inclui() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    INSERT INTO vemra_pec.total_pesagem_ordem AS t (id_ordem_producao, quantidade, peso)
    SELECT n.id_ordem_producao, count(*), coalesce(sum(n.peso), 0)
      FROM novas n GROUP BY n.id_ordem_producao ORDER BY n.id_ordem_producao
    ON CONFLICT (id_ordem_producao)
    DO UPDATE SET quantidade = t.quantidade + excluded.quantidade, peso = t.peso + excluded.peso;
    RETURN NULL;
END
$$;

-- The weighings a statement deleted (a reversal), taken from their orders' rows, in the same key order.
CREATE FUNCTION vemra_pec.total_pesagem_ordem__exclui() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    INSERT INTO vemra_pec.total_pesagem_ordem AS t (id_ordem_producao, quantidade, peso)
    SELECT a.id_ordem_producao, -count(*), -coalesce(sum(a.peso), 0)
      FROM antigas a GROUP BY a.id_ordem_producao ORDER BY a.id_ordem_producao
    ON CONFLICT (id_ordem_producao)
    DO UPDATE SET quantidade = t.quantidade + excluded.quantidade, peso = t.peso + excluded.peso;
    RETURN NULL;
END
$$;

-- A weighing whose weight or order changed: out of its old order's row, into its new one's (lower key first).
CREATE FUNCTION vemra_pec.total_pesagem_ordem__altera() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    INSERT INTO vemra_pec.total_pesagem_ordem AS t (id_ordem_producao, quantidade, peso)
    SELECT m.id_ordem_producao, sum(m.quantidade), sum(m.peso)
      FROM (VALUES (OLD.id_ordem_producao, -1, -coalesce(OLD.peso, 0)),
                   (NEW.id_ordem_producao, 1, coalesce(NEW.peso, 0))) AS m(id_ordem_producao, quantidade, peso)
     GROUP BY m.id_ordem_producao ORDER BY m.id_ordem_producao
    ON CONFLICT (id_ordem_producao)
    DO UPDATE SET quantidade = t.quantidade + excluded.quantidade, peso = t.peso + excluded.peso;
    RETURN NULL;
END
$$;

CREATE FUNCTION vemra_pec.total_pesagem_ordem__esvazia() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    DELETE FROM vemra_pec.total_pesagem_ordem;
    RETURN NULL;
END
$$;

CREATE TRIGGER z_total_ordem_inclui AFTER INSERT ON vemra_pec.pesagem_desossa
    REFERENCING NEW TABLE AS novas FOR EACH STATEMENT EXECUTE FUNCTION vemra_pec.total_pesagem_ordem__inclui();
CREATE TRIGGER z_total_ordem_exclui AFTER DELETE ON vemra_pec.pesagem_desossa
    REFERENCING OLD TABLE AS antigas FOR EACH STATEMENT EXECUTE FUNCTION vemra_pec.total_pesagem_ordem__exclui();
-- Only the changes that move a total: the recording's own updates of the stock-movement keys leave it alone.
CREATE TRIGGER z_total_ordem_altera AFTER UPDATE OF peso, id_ordem_producao ON vemra_pec.pesagem_desossa
    FOR EACH ROW
    WHEN (OLD.peso IS DISTINCT FROM NEW.peso OR OLD.id_ordem_producao IS DISTINCT FROM NEW.id_ordem_producao)
    EXECUTE FUNCTION vemra_pec.total_pesagem_ordem__altera();
CREATE TRIGGER z_total_ordem_esvazia AFTER TRUNCATE ON vemra_pec.pesagem_desossa
    FOR EACH STATEMENT EXECUTE FUNCTION vemra_pec.total_pesagem_ordem__esvazia();

-- Every order's row made again from its weighings: after this migration, and after a load that ran without
-- triggers. Writers of weighings wait until it ends, so no weighing is counted twice or lost meanwhile.
CREATE FUNCTION vemra_pec.refaz_total_pesagem_ordem() RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    LOCK TABLE vemra_pec.pesagem_desossa IN SHARE MODE;
    DELETE FROM vemra_pec.total_pesagem_ordem;
    INSERT INTO vemra_pec.total_pesagem_ordem (id_ordem_producao, quantidade, peso)
    SELECT pd.id_ordem_producao, count(*), coalesce(sum(pd.peso), 0)
      FROM vemra_pec.pesagem_desossa pd GROUP BY pd.id_ordem_producao;
END
$$;
REVOKE ALL ON FUNCTION vemra_pec.refaz_total_pesagem_ordem() FROM PUBLIC, vemra_user, vemra_consulta;

SELECT vemra_pec.refaz_total_pesagem_ordem();
ANALYZE vemra_pec.total_pesagem_ordem;

-- The station's totals as before, each order's count and weight read from its row.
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
       coalesce(tot.quantidade, 0) AS qtde_registrada, coalesce(tot.peso, 0) AS peso_registrado
  FROM vemra_pcp.ordem_producao o
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = o.sequencial_produto
  LEFT JOIN vemra_pec.total_pesagem_ordem tot ON tot.id_ordem_producao = o.id_ordem_producao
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
