-- The demo's box label as a meat plant prints it (layout 900, 4 x 6 inches at 203 and 300 dpi): the company and
-- its inspection registration, the product, lot, dates, storage text, net and gross weights, the box number, two
-- GS1-128 symbols (product, weight and dates; lot and box) and the box number as the Code 128 the station reads.
-- Boxes sold to a destination under the EU beef labelling rules also carry where the animal was slaughtered and
-- where it was cut, and the reference to its carcasses. "PONTA DE AGULHA" has a GTIN; "COSTELA" has none and
-- prints without the GS1 symbols.

UPDATE vemra_fis.empresa SET registro_inspecao = '4507', pais = 'Brasil' WHERE codigo_empresa = 1;
UPDATE vemra_fis.empresa SET registro_inspecao = '2291', pais = 'Brasil' WHERE codigo_empresa = 2;
UPDATE vemra_ven.produto SET gtin_sem_digito = '1789835741003' WHERE sequencial_produto = 3;
UPDATE vemra_ven.produto SET texto_conservacao = 'Manter resfriado de 0 °C a 4 °C' WHERE sequencial_produto = 4;
UPDATE vemra_pec.destino_abate SET rotulagem_ue = 1 WHERE id_destino_abate = 2;

UPDATE vemra_ven.layout_exp SET descricao = 'CAIXA DESOSSA - ZPL GS1-128', sql = $sql$
WITH caixa AS (
    SELECT le.* FROM vemra_pcp.lote_entrada le
     WHERE le.numero_caixa = :NUMERO_CAIXA::text
     ORDER BY le.id_lote_entrada DESC
     LIMIT 1
)
SELECT e.razao_social AS empresa,
       'SIF ' || coalesce(e.registro_inspecao, '') AS registro,
       p.codigo_produto, p.descricao AS produto,
       pl.numero_lote::text AS lote,
       to_char(le.data_producao, 'DD/MM/YYYY') AS data_producao,
       to_char(le.data_validade, 'DD/MM/YYYY') AS data_validade,
       coalesce(p.texto_conservacao, 'Manter congelado a -18 °C') AS conservacao,
       to_char(le.peso, 'FM99990.000') AS peso_liquido,
       to_char(le.peso + coalesce(le.tara_total, 0), 'FM99990.000') AS peso_bruto,
       le.numero_caixa,
       CASE WHEN u.ue THEN 'Abatido em: ' || coalesce(e.pais, '') || ' - SIF ' || coalesce(le.codigo_sif::text, e.registro_inspecao, '') END AS abatido_em,
       CASE WHEN u.ue THEN 'Desossado em: ' || coalesce(e.pais, '') || ' - SIF ' || coalesce(e.registro_inspecao, '') END AS desossado_em,
       CASE WHEN u.ue THEN 'Referência: ' || coalesce(ref.referencia, pl.numero_lote::text, '') END AS referencia_ue,
       g.produto AS gs1_produto,
       g.caixa AS gs1_caixa
  FROM caixa le
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = le.id_tabela_pcp
  LEFT JOIN vemra_fis.empresa e ON e.codigo_empresa = coalesce(t.codigo_empresa, vemra.pkg_vemra__get_empresa())
  LEFT JOIN vemra_pec.entrada_desossa_retorno r ON r.id_lote_entrada_retorno = le.id_lote_entrada
  LEFT JOIN vemra_pcp.lote_entrada lido ON lido.id_lote_entrada = r.id_lote_entrada_lido
  LEFT JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = coalesce(le.id_parametro_lote, lido.id_parametro_lote)
  LEFT JOIN LATERAL (
      SELECT coalesce(la.numero_lote, o.lote_abate_etiqueta) AS referencia
        FROM vemra_pcp.ordem_producao o
        LEFT JOIN vemra_pec.lote_abate la ON la.id_lote_abate = o.id_lote_abate
       WHERE (o.id_ordem_producao = r.id_ordem_producao OR o.id_tabela_pcp = le.id_tabela_pcp)
         AND coalesce(la.numero_lote, o.lote_abate_etiqueta) IS NOT NULL
       ORDER BY o.id_ordem_producao = r.id_ordem_producao DESC NULLS LAST, o.id_ordem_producao
       LIMIT 1) ref ON true
  CROSS JOIN LATERAL (
      SELECT EXISTS (
          SELECT 1 FROM vemra_pcp.item_tabela_pcp i
            JOIN vemra_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
            JOIN vemra_pec.destino_abate d ON d.id_destino_abate = ov.id_destino_abate
           WHERE d.rotulagem_ue = 1
             AND (i.id_item_tabela_pcp = le.id_item_tabela_pcp
                  OR (le.id_item_tabela_pcp IS NULL AND i.id_tabela_pcp = le.id_tabela_pcp))) AS ue) u
  CROSS JOIN LATERAL vemra_ven.gs1_caixa(vemra_ven.gtin14(p.gtin_sem_digito), le.peso, le.data_producao,
                                         le.data_validade, pl.numero_lote::text, le.numero_caixa) g
$sql$,
    layout_etiqueta = $zpl$^XA
^CI28
^PW812
^LL1218
^FO30,30^A0N,34,34^FD<<EMPRESA>>^FS
^FO30,72^A0N,26,26^FD<<REGISTRO>>^FS
^FO30,108^GB752,3,3^FS
^FO30,126^A0N,30,30^FB752,2,0,L^FD<<CODIGO_PRODUTO>> - <<PRODUTO>>^FS
^FO30,200^A0N,26,26^FDLote: <<LOTE>>^FS
^FO420,200^A0N,26,26^FDCaixa: <<NUMERO_CAIXA>>^FS
^FO30,236^A0N,26,26^FDProdução: <<DATA_PRODUCAO>>^FS
^FO420,236^A0N,26,26^FDValidade: <<DATA_VALIDADE>>^FS
^FO30,272^A0N,26,26^FD<<CONSERVACAO>>^FS
^FO30,316^A0N,34,34^FDPeso líquido: <<PESO_LIQUIDO>> kg^FS
^FO30,358^A0N,28,28^FDPeso bruto: <<PESO_BRUTO>> kg^FS
^FO30,404^A0N,24,24^FD<<ABATIDO_EM>>^FS
^FO30,434^A0N,24,24^FD<<DESOSSADO_EM>>^FS
^FO30,464^A0N,24,24^FD<<REFERENCIA_UE>>^FS
^FO30,510^BY2^BCN,120,Y,N,N,D^FD<<GS1_PRODUTO>>^FS
^FO30,700^BY2^BCN,120,Y,N,N,D^FD<<GS1_CAIXA>>^FS
^FO30,900^BY3^BCN,140,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$,
    layout_etiqueta_300dpi = $zpl$^XA
^CI28
^PW1200
^LL1800
^FO45,45^A0N,51,51^FD<<EMPRESA>>^FS
^FO45,106^A0N,39,39^FD<<REGISTRO>>^FS
^FO45,160^GB1110,4,4^FS
^FO45,186^A0N,45,45^FB1110,2,0,L^FD<<CODIGO_PRODUTO>> - <<PRODUTO>>^FS
^FO45,296^A0N,39,39^FDLote: <<LOTE>>^FS
^FO620,296^A0N,39,39^FDCaixa: <<NUMERO_CAIXA>>^FS
^FO45,349^A0N,39,39^FDProdução: <<DATA_PRODUCAO>>^FS
^FO620,349^A0N,39,39^FDValidade: <<DATA_VALIDADE>>^FS
^FO45,402^A0N,39,39^FD<<CONSERVACAO>>^FS
^FO45,467^A0N,51,51^FDPeso líquido: <<PESO_LIQUIDO>> kg^FS
^FO45,529^A0N,42,42^FDPeso bruto: <<PESO_BRUTO>> kg^FS
^FO45,597^A0N,36,36^FD<<ABATIDO_EM>>^FS
^FO45,641^A0N,36,36^FD<<DESOSSADO_EM>>^FS
^FO45,685^A0N,36,36^FD<<REFERENCIA_UE>>^FS
^FO45,754^BY3^BCN,177,Y,N,N,D^FD<<GS1_PRODUTO>>^FS
^FO45,1034^BY3^BCN,177,Y,N,N,D^FD<<GS1_CAIXA>>^FS
^FO45,1330^BY4^BCN,207,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$
 WHERE id_layout_exp = 900;
