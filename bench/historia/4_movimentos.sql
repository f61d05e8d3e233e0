-- The stock account: each lot's entry from quartering, its exit to the deboning room with its weighing, and the
-- entries of the returned lots.
SET session_replication_role = replica;

INSERT INTO vemra_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento, operacao, id_lote_entrada,
    peso, sequencial_produto, tipo_movimento, especie_movimento, numero_caixa, codigo_empresa, id_parametro_lote,
    quantidade, id_linha_producao, codigo_almoxarifado, id_endereco_almoxarifado, id_pallet, id_pesagem_desossa,
    usuario)
SELECT 10000000 + 2 * g + m.s, CASE WHEN m.s = 0 THEN dia - 1 + time '20:00'
                                    ELSE dia + time '05:00' + (k * 64800 / :pesagens_dia) * interval '1 second' END,
       CASE WHEN m.s = 0 THEN 'E' ELSE 'S' END, 10000000 + g,
       CASE WHEN q THEN 55 + (g % 997) / 100.0 ELSE 11 + (g % 991) / 100.0 END,
       CASE WHEN q THEN 1 + o % 2 ELSE 3 + o % 2 END, CASE WHEN m.s = 0 THEN 'EQ' ELSE 'SD' END,
       CASE WHEN m.s = 0 THEN 'QA' ELSE 'SD' END, (30000000 + g)::text, 1, 1, 1, 1, 10, 4,
       CASE WHEN NOT q AND (g / 50) % 10 = 0 THEN 10000000 + g / 50 END,
       CASE WHEN m.s = 1 THEN 10000000 + g END, 'OPERADOR'
  FROM generate_series(0, :dias::bigint * :pesagens_dia - 1) g,
       LATERAL (SELECT (g / :pesagens_dia)::int AS d, (g % :pesagens_dia)::int AS k) a,
       LATERAL (SELECT a.k % :ordens_dia AS o, :'fim'::date - :dias + a.d AS dia) x,
       LATERAL (SELECT x.o < 4 AS q) y,
       (VALUES (0), (1)) AS m(s);
