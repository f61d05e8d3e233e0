-- The slaughter: one carcass for each block of :ordens_dia weighings of a day (its two sides, hind and fore quarter
-- each, weighed on orders 0..3), slaughtered the day before, and the quartering row of each quarter.
SET session_replication_role = replica;

INSERT INTO vemra_pec.registro_abate (id_registro_abate, codigo_empresa, id_carcaca_pesagem, id_lote_abate,
    data_abate, sequencia_abate, procedencia_final, procedencia_final_b, classificacao_chile_a,
    classificacao_chile_b, id_idade, resultado_classificacao, quarteado_a, quarteado_b, id_especie_gado,
    id_tipificacao_gado, id_qualidade_carcaca)
SELECT 10000000 + b, 1, 10000000 + b, 10000000 + d, :'fim'::date - :dias + d - 1, b % (:pesagens_dia / :ordens_dia) + 1,
       10, 10, 'V', 'V', 2, 'EX', 1, 1, 1, 1 + b % 3, 1 + b % 3
  FROM generate_series(0, :dias::bigint * :pesagens_dia / :ordens_dia - 1) b,
       LATERAL (SELECT (b * :ordens_dia / :pesagens_dia)::int AS d) x;

INSERT INTO vemra_pcp.quarteio (id_quarteio, numero_caixa, id_registro_abate, banda, codigo_almoxarifado,
    id_endereco_almoxarifado, sequencial_produto, id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao,
    id_linha_producao, forma_pesagem, tipo_peca, origem, nome_terminal, id_lote_entrada, id_pesagem_desossa)
SELECT 10000000 + g, (30000000 + g)::text, 10000000 + g / :ordens_dia, 1 + o / 2, 10, 4, 1 + o % 2,
       10000000 + g / :ordens_dia, dia - 1 + time '20:00', 55 + (g % 997) / 100.0, 0, 'OPERADOR', 1, 'B', 1 + o % 2,
       'P', 'QUARTEIO01', 10000000 + g, 10000000 + g
  FROM generate_series(0, :dias::bigint * :pesagens_dia - 1) g,
       LATERAL (SELECT (g % :pesagens_dia) % :ordens_dia AS o,
                       :'fim'::date - :dias + (g / :pesagens_dia)::int AS dia) x
 WHERE x.o < 4;
