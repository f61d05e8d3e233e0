-- What else a station leaves: refusals logged (one weighing in a hundred), releases by a supervisor (one in a
-- thousand), and the returns to stock of one lot in 200 with their new lots (2_lotes.sql).
SET session_replication_role = replica;

INSERT INTO vemra_pec.pesagem_desossa_log (id_pesagem_desossa_log, id_pesagem_desossa, data, username, descricao,
                                           liberacao, id_ordem_producao, usuario_liberacao)
SELECT 10000000 + g, CASE WHEN g % 1000 = 5 THEN 10000000 + g END,
       dia + time '05:00' + (k * 64800 / :pesagens_dia) * interval '1 second', 'OPERADOR',
       CASE WHEN g % 1000 = 5 THEN 'Pesagem liberada: peso fora dos limites' ELSE 'Peso fora dos limites' END,
       (g % 1000 = 5)::int, 10000000 + d * :ordens_dia + k % :ordens_dia,
       CASE WHEN g % 1000 = 5 THEN 'SUPERVISOR' END
  FROM generate_series(0, :dias::bigint * :pesagens_dia - 1) g,
       LATERAL (SELECT (g / :pesagens_dia)::int AS d, (g % :pesagens_dia)::int AS k) a,
       LATERAL (SELECT :'fim'::date - :dias + a.d AS dia) x
 WHERE g % 100 = 3 OR g % 1000 = 5;

INSERT INTO vemra_pec.entrada_desossa_retorno (id_entrada_desossa_retorno, id_ordem_producao, id_lote_entrada_lido,
    peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno, usuario, data_retorno)
SELECT 10000000 + r, 10000000 + (g / :pesagens_dia) * :ordens_dia + (g % :pesagens_dia) % :ordens_dia,
       10000000 + g, 2.5, 1, 10000000 + :dias::bigint * :pesagens_dia + r, 'OPERADOR',
       :'fim'::date - :dias + (g / :pesagens_dia)::int + time '15:00'
  FROM generate_series(0, :dias::bigint * :pesagens_dia / 200 - 1) r,
       LATERAL (SELECT r * 200 + 7 AS g) x;
