-- The northeast company hands its orders to stations: this workstation gets today's order of its deboning line,
-- so the entry screen lists it there.
INSERT INTO vemra_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)
SELECT 1015, p.id_parametro_balanca
  FROM vemra_pcp.parametro_balanca p
 WHERE p.estacao = :'estacao' AND p.codigo_empresa = 1
   AND NOT EXISTS (SELECT 1 FROM vemra_pcp.ordem_producao_terminal t
                    WHERE t.id_ordem_producao = 1015 AND t.id_parametro_balanca = p.id_parametro_balanca);
