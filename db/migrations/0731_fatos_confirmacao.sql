-- The facts a weighing confirmation checks, in one call: the statement is planned once per session (its plan is
-- kept by the function), where sent as text it was planned anew for every weighing. Same columns as the station
-- read before; every value from the station arrives as an argument.
CREATE OR REPLACE FUNCTION vemra_pec.fatos_confirmacao(
    p_codigo_produto numeric, p_id_tabela_pcp numeric, p_empresa numeric, p_rendimento boolean,
    p_id_parametro_lote numeric, p_usuario varchar, p_id_especie numeric, p_id_familia numeric,
    p_id_ordem_producao numeric, p_id_registro_abate numeric, p_banda numeric, p_tipo_peca numeric,
    p_id_linha numeric, p_id_lote_entrada numeric, p_familia_exigida boolean)
    RETURNS TABLE (situacao_tabela varchar, sequencial_produto numeric, peso_bruto numeric,
                   dias_validade numeric, limite_peso_minimo numeric, limite_peso_maximo numeric,
                   lote_valido boolean, id_pesagem_reservado numeric, imprime_etiqueta numeric,
                   layout numeric, ativo numeric, etiqueta_expedida boolean, familia_rendimento boolean,
                   produto_da_familia boolean, quarteio_automatico numeric, id_lote_quarteado numeric,
                   embalagem_individual numeric, embalagem_coletiva numeric, tara_total numeric,
                   peso_embalagem numeric)
    LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan
AS $fn$
#variable_conflict use_column
BEGIN
    RETURN QUERY
    SELECT f.situacao_tabela::varchar,
       f.sequencial_produto::numeric,
       f.peso_bruto::numeric,
       f.dias_validade::numeric,
       f.limite_peso_minimo::numeric,
       f.limite_peso_maximo::numeric,
       f.lote_valido::boolean,
       f.id_pesagem_reservado::numeric,
       f.imprime_etiqueta::numeric,
       f.layout::numeric,
       f.ativo::numeric,
       f.etiqueta_expedida::boolean,
       f.familia_rendimento::boolean,
       f.produto_da_familia::boolean,
       f.quarteio_automatico::numeric,
       f.id_lote_quarteado::numeric,
       f.embalagem_individual::numeric,
       f.embalagem_coletiva::numeric,
       f.tara_total::numeric,
       f.peso_embalagem::numeric
      FROM (
WITH prod AS (
    SELECT p.sequencial_produto, p.codigo_produto, p.codigo_material, coalesce(p.peso_bruto, 0) AS peso_bruto,
           coalesce(p.dias_validade, 0) AS dias_validade
      FROM vemra_ven.produto p
     WHERE p.codigo_produto = p_codigo_produto
), quarteio_peca AS (
    -- The lot of an earlier quartering of this carcass side, still in stock.
    SELECT l2.id_lote_entrada
      FROM vemra_pcp.quarteio q
      JOIN vemra_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada
      JOIN vemra_pcp.lote_entrada l2 ON l2.numero_caixa = l.numero_caixa
     WHERE p_id_registro_abate <> 0
       AND q.id_registro_abate = p_id_registro_abate AND q.banda = p_banda
       AND q.tipo_peca = p_tipo_peca
       AND q.data_estorno IS NULL AND q.usuario_estorno IS NULL
       AND l2.expedido = 0 AND l2.cancelado = 0
     ORDER BY l2.id_lote_entrada DESC
     LIMIT 1
)
SELECT (SELECT t.situacao FROM vemra_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp)
           AS situacao_tabela,
       prod.sequencial_produto, prod.peso_bruto, prod.dias_validade,
       coalesce(par.limite_peso_minimo, 0) AS limite_peso_minimo,
       coalesce(par.limite_peso_maximo, 0) AS limite_peso_maximo,
       CASE WHEN NOT p_rendimento THEN true
            ELSE EXISTS (SELECT 1
                           FROM vemra_pcp.parametro_lote pl
                          WHERE pl.codigo_empresa = p_empresa
                            AND (p_id_parametro_lote = 0 OR pl.id_parametro_lote = p_id_parametro_lote)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.parametro_lote_usuario pu
                                         WHERE pu.id_parametro_lote = pl.id_parametro_lote
                                           AND p_usuario LIKE pu.usuario)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.parametro_lote_especie pe
                                         WHERE pe.id_parametro_lote = pl.id_parametro_lote
                                           AND pe.id_especie_gado = p_id_especie)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.familia_lote fl
                                         WHERE fl.id_parametro_lote = pl.id_parametro_lote
                                           AND fl.id_familia = p_id_familia)) END AS lote_valido,
       nextval('vemra_pec.sq_pesagem_desossa') AS id_pesagem_reservado,
       coalesce(d.imprime_etiqueta, 0) AS imprime_etiqueta, d.layout, d.ativo,
       EXISTS (SELECT 1
                 FROM vemra_pcp.quarteio q
                 JOIN vemra_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada
                 JOIN vemra_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado
                WHERE p_id_registro_abate <> 0
                  AND q.id_registro_abate = p_id_registro_abate AND q.banda = p_banda
                  AND q.tipo_peca = p_tipo_peca
                  AND q.data_estorno IS NULL AND q.usuario_estorno IS NULL
                  AND l.expedido = 1 AND l.cancelado = 0
                  AND a.codigo_empresa = (SELECT lp.codigo_empresa FROM vemra_pcp.linha_producao lp
                                           WHERE lp.id_linha_producao = p_id_linha)
                  AND (p_id_lote_entrada = 0 OR l.id_lote_entrada = p_id_lote_entrada))
           AS etiqueta_expedida,
       CASE WHEN p_tipo_peca = 0 THEN true
            ELSE EXISTS (SELECT 1
                           FROM vemra_pcp.familia f
                           JOIN vemra_pcp.familia_materia_prima fm ON fm.id_familia = f.id_familia
                          WHERE f.referencia_rastreabilidade = CASE WHEN p_tipo_peca = 9 THEN 2
                                                                    ELSE p_tipo_peca END
                            AND fm.codigo_material = prod.codigo_material) END AS familia_rendimento,
       CASE WHEN NOT p_familia_exigida THEN true
            ELSE EXISTS (SELECT 1 FROM vemra_pcp.familia_materia_prima fm
                          WHERE fm.id_familia = p_id_familia
                            AND fm.codigo_material = prod.codigo_material) END AS produto_da_familia,
       CASE WHEN (SELECT cv.gerar_estoque_abate FROM vemra.config_vemra cv LIMIT 1) = 'X'
            THEN coalesce(vemra_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(prod.codigo_produto), 0)
            ELSE 0 END AS quarteio_automatico,
       (SELECT id_lote_entrada FROM quarteio_peca) AS id_lote_quarteado,
       coalesce(e.embalagem_individual, 0) AS embalagem_individual,
       coalesce(e.embalagem_coletiva, 0) AS embalagem_coletiva,
       coalesce(vemra_ven.peso_bruto_produto(prod.sequencial_produto, 0, 1, 1), 0) AS tara_total,
       coalesce(e.peso_embalagem, 0) AS peso_embalagem
  FROM (SELECT 1) um
  LEFT JOIN prod ON true
  LEFT JOIN vemra_pcp.parametros par ON par.codigo_empresa = p_empresa
  LEFT JOIN LATERAL (SELECT x.imprime_etiqueta, nullif(x.layout, 0) AS layout, x.ativo
                       FROM vemra_pec.exigencias_destino_ordem(p_id_ordem_producao) x) d ON true
  LEFT JOIN LATERAL vemra_ven.embalagens_produto(prod.sequencial_produto) e ON true
) f;
END
$fn$;

-- The reception check of the confirmation and the label reading in one call, planned once per session: the
-- session's key list 3 is emptied and refilled with the receptions of the order's raw material (the list is
-- read from what the statement inserted, since a statement does not see its own writes), and whether the product
-- came in one of them.
CREATE OR REPLACE FUNCTION vemra_pec.recepcoes_produto_ordem(p_codigo_produto numeric, p_id_ordem_producao numeric,
                                                             p_id_tabela_pcp numeric)
    RETURNS TABLE (recepcoes json, recepcionado boolean)
    LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan
AS $fn$
#variable_conflict use_column
BEGIN
    RETURN QUERY
    WITH limpa AS (DELETE FROM vemra.clausula_in WHERE chave = 3),
         rec AS (
            SELECT DISTINCT op.id_recepcao_produto
              FROM vemra_pcp.ordem_producao op
             WHERE op.id_ordem_producao = p_id_ordem_producao AND op.id_tabela_pcp = p_id_tabela_pcp
               AND op.id_recepcao_produto IS NOT NULL),
         lista AS (INSERT INTO vemra.clausula_in (chave, numero) SELECT 3, id_recepcao_produto FROM rec
                   RETURNING numero)
    SELECT (SELECT json_agg(l.numero ORDER BY l.numero) FROM lista l),
           EXISTS (SELECT 1 FROM vemra_ven.produto p
                    WHERE p.codigo_produto = p_codigo_produto
                      AND (EXISTS (SELECT 1 FROM vemra_ven.item_recepcao_material im
                                    WHERE im.codigo_material = p.codigo_material
                                      AND im.id_recepcao_produto IN (SELECT r.id_recepcao_produto FROM rec r))
                           OR EXISTS (SELECT 1 FROM vemra_ven.item_recepcao_produto ip
                                       WHERE ip.sequencial_produto = p.sequencial_produto
                                         AND ip.id_recepcao_produto IN (SELECT r.id_recepcao_produto FROM rec r))));
END
$fn$;

-- The station's totals (the order table's, the product's and the day's) in one call planned once per session; the
-- station reads them after every weighing and every product typed.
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
 WHERE o.id_tabela_pcp = p_id_tabela_pcp
    OR (t.origem = 'P' AND t.data_programacao = p_data_producao)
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
