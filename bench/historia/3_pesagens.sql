-- Every weighing of the history: :pesagens_dia a day from 05:00 over 18 hours on twenty terminals, numbered in
-- its order, each consuming its own lot; carcass quarters read from their traceability label.
SET session_replication_role = replica;

INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
    id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca, id_parametro_lote, usuario, data_movimento,
    forma_entrada, id_lote_entrada, id_endereco_almoxarifado, id_registro_abate, etiqueta_rastreabilidade, banda,
    tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto, nome_terminal,
    sq_conta_corrente_saida)
SELECT 10000000 + g, 10000000 + d * :ordens_dia + o, k / :ordens_dia + 1,
       CASE WHEN q THEN 55 + (g % 997) / 100.0 - 3.3 ELSE 11 + (g % 991) / 100.0 END,
       CASE WHEN q THEN 1 + o % 2 ELSE 3 + o % 2 END, 1, 1 + g % 3, 1 + (g / 7) % 3, 1, 'OPERADOR',
       dia + time '05:00' + (k * 64800 / :pesagens_dia) * interval '1 second', CASE WHEN q THEN 'A' ELSE 'L' END,
       10000000 + g, 4, CASE WHEN q THEN 10000000 + g / :ordens_dia END,
       CASE WHEN q THEN 'R' || lpad((10000000 + g / :ordens_dia)::text, 13, '0') || CASE WHEN o < 2 THEN 'A' ELSE 'B' END
                        || (1 + o % 2) END,
       CASE WHEN q THEN 1 + o / 2 END, CASE WHEN q THEN 0 END, CASE WHEN q THEN 3.3 END, CASE WHEN q THEN 0 END,
       CASE WHEN q THEN 3.3 END, 'DESOSSA' || lpad((k % 20 + 1)::text, 2, '0'), 10000000 + 2 * g + 1
  FROM generate_series(0, :dias::bigint * :pesagens_dia - 1) g,
       LATERAL (SELECT (g / :pesagens_dia)::int AS d, (g % :pesagens_dia)::int AS k) a,
       LATERAL (SELECT a.k % :ordens_dia AS o, :'fim'::date - :dias + a.d AS dia) x,
       LATERAL (SELECT x.o < 4 AS q) y;
