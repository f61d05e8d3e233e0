-- The demo plant always works today: its production tables, orders and morning weighings move to the current
-- day (yesterday's table to yesterday), and the morning weighings belong to this workstation.
UPDATE vemra_pcp.tabela_pcp t
   SET data_programacao = current_date + d.dias,
       data_inicio = CASE WHEN t.data_inicio IS NULL THEN NULL ELSE current_date + d.dias + time '05:00' END,
       data_encerramento = CASE WHEN t.data_encerramento IS NULL THEN NULL
                                ELSE current_date + d.dias + time '05:30' END
  FROM public.vemra_demo_dia d
 WHERE d.id_tabela_pcp = t.id_tabela_pcp AND t.data_programacao <> current_date + d.dias;

UPDATE vemra_pcp.ordem_producao o
   SET data = t.data_programacao,
       data_abate = CASE WHEN o.data_abate IS NULL THEN NULL ELSE t.data_programacao - 1 END
  FROM vemra_pcp.tabela_pcp t, public.vemra_demo_dia d
 WHERE t.id_tabela_pcp = o.id_tabela_pcp AND d.id_tabela_pcp = t.id_tabela_pcp AND o.data <> t.data_programacao;

UPDATE vemra_pec.pesagem_desossa
   SET data_movimento = current_date + data_movimento::time,
       nome_terminal = :'estacao'
 WHERE id_pesagem_desossa BETWEEN 1 AND 9;
