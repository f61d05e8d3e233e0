-- What the carcasses and the lots went through before the deboning room: the cold rooms (eight, each closed on the
-- slaughter day and opened the next morning with its share of the day's carcasses, each with its pH), the
-- anomalies found on one carcass in five (a second one on one in 25), the slaughter lots disqualified for the
-- European market (one in ten), a lot in a hundred blocked by the quality control and released, and the line's
-- production stops (two a day at each of the twenty terminals).
SET session_replication_role = replica;

INSERT INTO vemra_mat.camara (id_camara, numero, descricao)
SELECT c, c, 'CÂMARA DE MATURAÇÃO ' || c FROM generate_series(2, 8) c
ON CONFLICT (id_camara) DO NOTHING;

INSERT INTO vemra_pec.historico_abertura_camara (id_historico_abertura_camara, id_camara, data_fechamento,
                                                 data_abertura, maturacao)
SELECT 10000000 + d * 8 + c - 1, c, dia + time '18:00', dia + 1 + time '04:00', 1
  FROM generate_series(0, :dias - 1) d, generate_series(1, 8) c,
       LATERAL (SELECT :'fim'::date - :dias + d - 1 AS dia) x;

INSERT INTO vemra_pec.historico_abertura_camara_item (id_historico_abertura_camara, id_registro_abate, valor_ph,
                                                      resultado_classificacao)
SELECT 10000000 + (b * :ordens_dia / :pesagens_dia)::int * 8 + b % 8, 10000000 + b, 5.5 + (b % 10) / 10.0,
       CASE WHEN b % 10 = 9 THEN 'NR' ELSE 'EX' END
  FROM generate_series(0, :dias::bigint * :pesagens_dia / :ordens_dia - 1) b;

INSERT INTO vemra_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, id_motivo_anomalia, banda)
SELECT 10000000 + b * 2 + s, 10000000 + b, 1 + (b + s) % 3, (ARRAY['A', 'B', 'AB'])[1 + (b / 5) % 3]
  FROM generate_series(2, :dias::bigint * :pesagens_dia / :ordens_dia - 1, 5) b, generate_series(0, 1) s
 WHERE s = 0 OR b % 25 = 7;

INSERT INTO vemra_pec.lote_abate_desclassificacao (id_lote_abate, id_destino_abate)
SELECT 10000000 + d, 2 FROM generate_series(3, :dias - 1, 10) d;

INSERT INTO vemra_pcp.historico_bloqueio_lote_entrada (id_historico_bloqueio, id_lote_entrada, setor,
    descricao_setor, motivo, descricao_motivo, data_bloqueio)
SELECT 10000000 + g / 100, 10000000 + g, 'CQ', 'CONTROLE DE QUALIDADE', '12', 'TEMPERATURA ACIMA DO LIMITE',
       :'fim'::date - :dias + (g / :pesagens_dia)::int - 1 + time '21:00'
  FROM generate_series(41, :dias::bigint * :pesagens_dia - 1, 100) g;

INSERT INTO vemra_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao, id_tabela_pcp,
    estacao_trabalho, data_hora_inicio, operador, origem_parada, data_hora_final, id_categoria_parada_motivo)
SELECT 10000000 + d * 40 + k, 1, 10000000 + d * :tabelas_dia + k % :tabelas_dia,
       'DESOSSA' || lpad((k % 20 + 1)::text, 2, '0'), inicio, 'OPERADOR', 0, inicio + interval '12 minutes',
       1 + k % 14
  FROM generate_series(0, :dias - 1) d, generate_series(0, 39) k,
       LATERAL (SELECT :'fim'::date - :dias + d + time '06:00' + k * interval '25 minutes' AS inicio) x;
