-- Line 1 prints its entry label with every confirmed weighing.
UPDATE vemra_pcp.linha_producao SET localiza_op_said_prod_codbarra = 1 WHERE id_linha_producao = 1;
