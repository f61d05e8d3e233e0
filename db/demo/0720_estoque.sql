-- Raw material leaves the demo plant's stock for the deboning room as "Saída para a desossa".
UPDATE vemra_pcp.parametros SET tipo_mov_saida_desossa = 'SD';
