-- The plant's days: for each of the :dias days before :'fim', the production tables of line 1 (:tabelas_dia a
-- day, started and closed), their orders (:ordens_dia a day, closed), the activity history of each table and the
-- day's slaughter lot. Orders 0..3 of a day take carcass quarters (hind and fore of both sides), the others boxes.
SET session_replication_role = replica;

INSERT INTO vemra_pec.lote_abate (id_lote_abate, numero_lote, data_abate)
SELECT 10000000 + d, 'LA-H-' || d, :'fim'::date - :dias + d - 1
  FROM generate_series(0, :dias - 1) d;

INSERT INTO vemra_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, origem, prioridade, data_inicio, data_encerramento)
SELECT 10000000 + d * :tabelas_dia + t, 1, 1, 'DESOSSA ' || (t + 1) || ' DE ' || to_char(dia, 'DD/MM/YYYY'), dia,
       'N', 'P', t + 1, dia + time '05:00', dia + time '23:30'
  FROM generate_series(0, :dias - 1) d, generate_series(0, :tabelas_dia - 1) t,
       LATERAL (SELECT :'fim'::date - :dias + d AS dia) x;

INSERT INTO vemra_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_hora, motivo, usuario)
SELECT 10000000 + d * :tabelas_dia + t, s.situacao, (:'fim'::date - :dias + d) + s.hora, s.motivo, 'OPERADOR'
  FROM generate_series(0, :dias - 1) d, generate_series(0, :tabelas_dia - 1) t,
       (VALUES ('A', time '05:00', 'Início da produção'), ('D', time '23:30', 'Produção encerrada'))
           AS s(situacao, hora, motivo);

INSERT INTO vemra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia,
    sequencial_produto, data, data_abate, quantidade, codigo_unidade_medida, situacao, id_familia, id_lote_abate,
    id_parametro_lote, forma_movimentacao, lote_abate_etiqueta, ignora_pesagem_conferencia)
SELECT 10000000 + d * :ordens_dia + o, 10000000 + d * :tabelas_dia + o % :tabelas_dia, 1, 1,
       CASE WHEN o < 4 THEN 1 + o % 2 ELSE 3 + o % 2 END, dia, CASE WHEN o < 4 THEN dia - 1 END,
       :pesagens_dia / :ordens_dia * 30, 'KG', 'A', 1, 10000000 + d, 1, CASE WHEN o < 4 THEN 'S' ELSE 'L' END,
       'LA-H-' || d, CASE WHEN o < 4 THEN 0 ELSE 1 END
  FROM generate_series(0, :dias - 1) d, generate_series(0, :ordens_dia - 1) o,
       LATERAL (SELECT :'fim'::date - :dias + d AS dia) x;
