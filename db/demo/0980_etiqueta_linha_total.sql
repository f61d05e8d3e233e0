-- The line labels (ZPL layout 1, text layout 3) print what was weighed on the order so far: they read the order's
-- running total instead of summing its weighings, so a label costs the same late in a long shift as at its start.
-- The ZPL label's code is the order's newest weighing, the one the label is printed for.

UPDATE vemra_ven.layout_exp SET sql = $sql$
SELECT op.id_ordem_producao AS ordem, l.descricao AS linha, p.codigo_produto || ' - ' || p.descricao AS produto,
       to_char(coalesce(tot.peso, 0), 'FM999990.000') AS peso_total, coalesce(tot.quantidade, 0) AS pesagens,
       to_char(clock_timestamp(), 'DD/MM/YYYY HH24:MI') AS data_hora,
       lpad(ultima.id_pesagem_desossa::text, 8, '0') AS id_pesagem
  FROM vemra_pcp.ordem_producao op
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = op.sequencial_produto
  LEFT JOIN vemra_pec.total_pesagem_ordem tot ON tot.id_ordem_producao = op.id_ordem_producao
  LEFT JOIN LATERAL (SELECT pd.id_pesagem_desossa FROM vemra_pec.pesagem_desossa pd
                      WHERE pd.id_ordem_producao = op.id_ordem_producao
                      ORDER BY pd.numero DESC, pd.id_pesagem_desossa DESC LIMIT 1) ultima ON true
 WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
$sql$
 WHERE id_layout_exp = 1;

UPDATE vemra_ven.layout_exp SET sql = $sql$
SELECT op.id_ordem_producao, op.data, l.descricao AS linha, p.descricao AS produto,
       coalesce(tot.peso, 0) AS peso_total, coalesce(tot.quantidade, 0) AS pesagens
  FROM vemra_pcp.ordem_producao op
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = op.sequencial_produto
  LEFT JOIN vemra_pec.total_pesagem_ordem tot ON tot.id_ordem_producao = op.id_ordem_producao
 WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
$sql$
 WHERE id_layout_exp = 3;
