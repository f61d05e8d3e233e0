-- The entry label of line 1 as a ZPL label (layout 901, 4 x 2 inches at 203 and 300 dpi): the order, its product and
-- line, what was weighed on it so far, the date and time, and the last weighing's id as a Code 128. The demo
-- station prints it; the text layout 1 stays for text printers (a line may point back at it).

INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta,
                                  layout_etiqueta_300dpi) VALUES
    (901, 'ENTRADA DESOSSA - LINHA ZPL', 1, 1, $sql$
SELECT op.id_ordem_producao AS ordem, l.descricao AS linha, p.codigo_produto || ' - ' || p.descricao AS produto,
       replace(to_char(coalesce(tot.peso, 0), 'FM999990.000'), '.', ',') AS peso_total, tot.pesagens,
       to_char(clock_timestamp(), 'DD/MM/YYYY HH24:MI') AS data_hora,
       tot.ultima::text AS id_pesagem
  FROM vemra_pcp.ordem_producao op
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = op.sequencial_produto
  CROSS JOIN LATERAL (SELECT sum(pd.peso) AS peso, count(*) AS pesagens, max(pd.id_pesagem_desossa) AS ultima
                        FROM vemra_pec.pesagem_desossa pd
                       WHERE pd.id_ordem_producao = op.id_ordem_producao) tot
 WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
$sql$, $zpl$^XA
^CI28
^PW812
^LL406
^FO30,24^A0N,32,32^FDEntrada na desossa - <<LINHA>>^FS
^FO30,66^A0N,28,28^FDOrdem: <<ORDEM>>^FS
^FO470,66^A0N,28,28^FD<<DATA_HORA>>^FS
^FO30,104^A0N,28,28^FB752,1,0,L^FDProduto: <<PRODUTO>>^FS
^FO30,142^A0N,28,28^FDPeso total: <<PESO_TOTAL>> kg em <<PESAGENS>> pesagens^FS
^FO30,190^BY3^BCN,120,Y,N,N^FD<<ID_PESAGEM>>^FS
^XZ$zpl$, $zpl$^XA
^CI28
^PW1200
^LL600
^FO45,36^A0N,48,48^FDEntrada na desossa - <<LINHA>>^FS
^FO45,99^A0N,42,42^FDOrdem: <<ORDEM>>^FS
^FO700,99^A0N,42,42^FD<<DATA_HORA>>^FS
^FO45,156^A0N,42,42^FB1110,1,0,L^FDProduto: <<PRODUTO>>^FS
^FO45,213^A0N,42,42^FDPeso total: <<PESO_TOTAL>> kg em <<PESAGENS>> pesagens^FS
^FO45,285^BY4^BCN,180,Y,N,N^FD<<ID_PESAGEM>>^FS
^XZ$zpl$);

UPDATE vemra_pcp.linha_producao SET id_layout_etq_entrada_desossa = 901 WHERE id_linha_producao = 1;
