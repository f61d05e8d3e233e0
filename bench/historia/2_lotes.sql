-- One stock lot behind every weighing of the history (consumed by it), and the lots of the returns to stock
-- (shipped since). Lot g is weighed on day g / :pesagens_dia as the day's weighing g % :pesagens_dia, on order
-- (g % :pesagens_dia) % :ordens_dia: orders 0..3 take carcass quarters, the others boxes; one box group of 50
-- in ten came on a pallet, another one in ten in a reception (7_recepcoes_vendas.sql).
SET session_replication_role = replica;

INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem, tara_caixa,
    tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote, id_linha_producao,
    quarteio, origem, data_etiqueta, nome_terminal, liberado, cancelado, data_cancelamento, usuario_cancelamento,
    data_abate, id_pallet, id_item_recepcao_produto, usuario_criacao)
SELECT 10000000 + g, (30000000 + g)::text, CASE WHEN q THEN 1 + o % 2 ELSE 3 + o % 2 END,
       CASE WHEN q THEN 55 + (g % 997) / 100.0 ELSE 11 + (g % 991) / 100.0 END, 1, dia - 1, dia + 29, 'EQ', 'QA',
       CASE WHEN q THEN NULL ELSE 1 END, CASE WHEN q THEN NULL ELSE 0.4 END, CASE WHEN q THEN NULL ELSE 0.9 END,
       CASE WHEN q THEN 0 ELSE 1.3 END, 1, 10, 4, 1, 1, q::int, 'P', dia - 1 + time '20:00', 'QUARTEIO01', 1, 1,
       dia, 'OPERADOR', CASE WHEN q THEN dia - 1 END,
       CASE WHEN NOT q AND (g / 50) % 10 = 0 THEN 10000000 + g / 50 END,
       CASE WHEN NOT q AND (g / 50) % 10 = 5 THEN 10000000 + g END, 'OPERADOR'
  FROM generate_series(0, :dias::bigint * :pesagens_dia - 1) g,
       LATERAL (SELECT (g % :pesagens_dia) % :ordens_dia AS o,
                       :'fim'::date - :dias + (g / :pesagens_dia)::int AS dia) x,
       LATERAL (SELECT x.o < 4 AS q) y;

-- Returns: one lot in 200 gave part of its weight back to stock as a new lot.
INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    data_producao, data_validade, tipo_movimento, especie_movimento, tara_total, producao, codigo_almoxarifado,
    id_endereco_almoxarifado, id_parametro_lote, id_linha_producao, origem, data_etiqueta, nome_terminal, liberado,
    expedido, usuario_criacao)
SELECT 10000000 + :dias::bigint * :pesagens_dia + r, (30000000 + :dias::bigint * :pesagens_dia + r)::text,
       l.sequencial_produto, 2.5, 1, l.data_cancelamento, l.data_cancelamento + 29, 'ER', 'RD', 0, 1, 20, NULL, 1, 1,
       'P', l.data_cancelamento + time '15:00', 'DESOSSA01', 1, 1, 'OPERADOR'
  FROM generate_series(0, :dias::bigint * :pesagens_dia / 200 - 1) r
  JOIN vemra_pcp.lote_entrada l ON l.id_lote_entrada = 10000000 + r * 200 + 7;

INSERT INTO vemra_pcp.pallet (id_pallet, codigo_empresa, data_montagem, usuario_montagem, data_desmontagem,
                              usuario_desmontagem, origem_desmontagem)
SELECT 10000000 + p, 1, dia - 1 + time '21:00', 'OPERADOR', dia + time '08:00', 'OPERADOR', 1
  FROM generate_series(0, :dias::bigint * :pesagens_dia / 50 - 1, 10) p,
       LATERAL (SELECT :'fim'::date - :dias + (p * 50 / :pesagens_dia)::int AS dia) x;
