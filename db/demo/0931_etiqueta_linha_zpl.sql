-- The entry label of line 1 becomes a ZPL label (layout 1, 4 x 2 inches at 203 and 300 dpi): the order, its
-- product and line, what was weighed on it so far, the date and time, and the last weighing's id (8 digits) as a
-- Code 128.
-- The demo station prints it. The text layout it was stays for text printers as layout 3, with its records and
-- fields (a line may point at it instead).

INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, sql)
SELECT 3, 'ENTRADA DESOSSA - LINHA (TEXTO)', ativo, sql FROM vemra_ven.layout_exp WHERE id_layout_exp = 1;
UPDATE vemra_ven.layout_exp_registro SET id_layout_exp = 3 WHERE id_layout_exp = 1;
INSERT INTO vemra_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (3, 1);

UPDATE vemra_ven.layout_exp SET descricao = 'ENTRADA DESOSSA - LINHA', novo_layout = 1, sql = $sql$
SELECT op.id_ordem_producao AS ordem, l.descricao AS linha, p.codigo_produto || ' - ' || p.descricao AS produto,
       to_char(coalesce(tot.peso, 0), 'FM999990.000') AS peso_total, tot.pesagens,
       to_char(clock_timestamp(), 'DD/MM/YYYY HH24:MI') AS data_hora,
       lpad(tot.ultima::text, 8, '0') AS id_pesagem
  FROM vemra_pcp.ordem_producao op
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = op.sequencial_produto
  CROSS JOIN LATERAL (SELECT sum(pd.peso) AS peso, count(*) AS pesagens, max(pd.id_pesagem_desossa) AS ultima
                        FROM vemra_pec.pesagem_desossa pd
                       WHERE pd.id_ordem_producao = op.id_ordem_producao) tot
 WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric
$sql$, layout_etiqueta = $zpl$^XA
^CI28
^PW812
^LL406
^FO30,24^A0N,32,32^FDEntrada na desossa - <<LINHA>>^FS
^FO30,66^A0N,28,28^FDOrdem: <<ORDEM>>^FS
^FO470,66^A0N,28,28^FD<<DATA_HORA>>^FS
^FO30,104^A0N,28,28^FB752,1,0,L^FDProduto: <<PRODUTO>>^FS
^FO30,142^A0N,28,28^FDPeso total: <<PESO_TOTAL>> kg em <<PESAGENS>> pesagens^FS
^FO30,190^BY3^BCN,120,Y,N,N^FD<<ID_PESAGEM>>^FS
^XZ$zpl$, layout_etiqueta_300dpi = $zpl$^XA
^CI28
^PW1200
^LL600
^FO45,36^A0N,48,48^FDEntrada na desossa - <<LINHA>>^FS
^FO45,99^A0N,42,42^FDOrdem: <<ORDEM>>^FS
^FO700,99^A0N,42,42^FD<<DATA_HORA>>^FS
^FO45,156^A0N,42,42^FB1110,1,0,L^FDProduto: <<PRODUTO>>^FS
^FO45,213^A0N,42,42^FDPeso total: <<PESO_TOTAL>> kg em <<PESAGENS>> pesagens^FS
^FO45,285^BY4^BCN,180,Y,N,N^FD<<ID_PESAGEM>>^FS
^XZ$zpl$
 WHERE id_layout_exp = 1;
