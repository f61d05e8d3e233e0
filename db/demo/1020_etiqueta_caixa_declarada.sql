-- The demo's box label (layout 900) declares only what is so. The net and gross weights are the weighing's, cut to
-- the grams the GS1 symbol carries, in the text and in the barcode alike ((3103)); the plant's inspection number is
-- required (a company without one refuses the label); the lot and the box number go into the GS1 symbols as they
-- stand or refuse the label. A box sold to a destination under the EU beef labelling rules, by its own sales order,
-- carries the reference to its carcasses, where the animals were born and reared ("Origem" when both are one
-- country), slaughtered and cut, each place with its country and approval number, from its own carcasses and lot;
-- a line it lacks the data for refuses the label, and "Criado em" is left out when "Origem" says it all.
-- "PONTA DE AGULHA" is a variable-measure trade item (each box its own weight): its GTIN's indicator is 9.

INSERT INTO vemra.pais (sigla, codigo_numerico, nome) VALUES
    ('BR', '076', 'Brasil'), ('UY', '858', 'Uruguai'), ('PY', '600', 'Paraguai'), ('AR', '032', 'Argentina');
UPDATE vemra_fis.empresa SET sigla_pais = 'BR' WHERE codigo_empresa IN (1, 2);
INSERT INTO vemra_pec.abatedouro (codigo_sif, nome, sigla_pais) VALUES
    (1234, 'FRIGORÍFICO BOA VISTA LTDA', 'BR'), (3301, 'FRIGORÍFICO DEL ESTE S.A.', 'UY');
UPDATE vemra_pec.registro_abate SET pais_nascimento = 'BR', pais_criacao = 'BR' WHERE id_registro_abate IN (501, 502);
UPDATE vemra_pec.registro_abate SET pais_nascimento = 'PY', pais_criacao = 'BR' WHERE id_registro_abate = 503;
UPDATE vemra_pcp.lote_entrada SET pais_nascimento = 'BR', pais_criacao = 'BR' WHERE codigo_sif IS NOT NULL;
UPDATE vemra_ven.produto SET gtin_sem_digito = '9789835741003' WHERE sequencial_produto = 3;

UPDATE vemra_ven.layout_exp SET sql = $sql$
WITH caixa AS (
    SELECT le.* FROM vemra_pcp.lote_entrada le
     WHERE le.numero_caixa = :NUMERO_CAIXA::text
     ORDER BY le.id_lote_entrada DESC
     LIMIT 1
)
SELECT e.razao_social AS empresa,
       'SIF ' || vemra_ven.etiqueta_exige(btrim(e.registro_inspecao),
                                          'o número de inspeção (SIF) da empresa ' || coalesce(e.razao_social, '')) AS registro,
       p.codigo_produto, p.descricao AS produto,
       pl.numero_lote::text AS lote,
       to_char(le.data_producao, 'DD/MM/YYYY') AS data_producao,
       to_char(le.data_validade, 'DD/MM/YYYY') AS data_validade,
       coalesce(p.texto_conservacao, 'Manter congelado a -18 °C') AS conservacao,
       vemra_ven.peso_declarado_texto(le.peso) AS peso_liquido,
       vemra_ven.peso_declarado_texto(le.peso + coalesce(le.tara_total, 0)) AS peso_bruto,
       le.numero_caixa,
       ue.referencia AS referencia_ue, ue.nascido_em, ue.criado_em, ue.abatido_em, ue.desossado_em,
       g.produto AS gs1_produto,
       g.caixa AS gs1_caixa
  FROM caixa le
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = le.id_tabela_pcp
  LEFT JOIN vemra_fis.empresa e ON e.codigo_empresa = coalesce(t.codigo_empresa, vemra.pkg_vemra__get_empresa())
  LEFT JOIN vemra_pec.entrada_desossa_retorno r ON r.id_lote_entrada_retorno = le.id_lote_entrada
  LEFT JOIN vemra_pcp.lote_entrada lido ON lido.id_lote_entrada = r.id_lote_entrada_lido
  LEFT JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = coalesce(le.id_parametro_lote, lido.id_parametro_lote)
  LEFT JOIN LATERAL vemra_pec.rotulagem_ue_caixa(le.id_lote_entrada, e.codigo_empresa) ue ON true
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
^FO30,404^A0N,24,24^FD<<REFERENCIA_UE>>^FS
^FO30,432^A0N,24,24^FD<<NASCIDO_EM>>^FS
^FO30,460^A0N,24,24^FD<<CRIADO_EM>>^FS
^FO30,488^A0N,24,24^FD<<ABATIDO_EM>>^FS
^FO30,516^A0N,24,24^FD<<DESOSSADO_EM>>^FS
^FO30,556^BY2^BCN,120,Y,N,N,D^FD<<GS1_PRODUTO>>^FS
^FO30,740^BY2^BCN,120,Y,N,N,D^FD<<GS1_CAIXA>>^FS
^FO30,930^BY3^BCN,140,Y,N,N^FD<<NUMERO_CAIXA>>^FS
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
^FO45,597^A0N,36,36^FD<<REFERENCIA_UE>>^FS
^FO45,638^A0N,36,36^FD<<NASCIDO_EM>>^FS
^FO45,679^A0N,36,36^FD<<CRIADO_EM>>^FS
^FO45,720^A0N,36,36^FD<<ABATIDO_EM>>^FS
^FO45,761^A0N,36,36^FD<<DESOSSADO_EM>>^FS
^FO45,822^BY3^BCN,177,Y,N,N,D^FD<<GS1_PRODUTO>>^FS
^FO45,1094^BY3^BCN,177,Y,N,N,D^FD<<GS1_CAIXA>>^FS
^FO45,1375^BY4^BCN,207,Y,N,N^FD<<NUMERO_CAIXA>>^FS
^XZ$zpl$
 WHERE id_layout_exp = 900;
