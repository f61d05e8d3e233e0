-- A box label as a ZPL template for 203 and 300 dpi printers: the product, the net weight, the production and
-- expiry dates in text, and the box number as a Code 128 barcode with its digits under it. The data query finds
-- the box in stock by the number the label job gives. Reasons for a second copy of a label.

INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta,
                                  layout_etiqueta_300dpi) VALUES
    (900, 'CAIXA DESOSSA - ZPL', 1, 1,
     'SELECT :NUMERO_CAIXA::text AS numero_caixa, p.descricao AS produto,
       to_char(le.peso, ''FM9990.000'') AS peso, to_char(le.data_producao, ''DD/MM/YYYY'') AS data_producao,
       to_char(le.data_validade, ''DD/MM/YYYY'') AS data_validade
  FROM vemra_pcp.lote_entrada le
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
 WHERE le.numero_caixa = (:NUMERO_CAIXA::text)::numeric',
     E'^XA\n^CI28\n^PW812\n^LL406\n^FO30,30^A0N,40,40^FD<<PRODUTO>>^FS\n'
     || E'^FO30,90^A0N,30,30^FDPeso liquido: <<PESO>> kg^FS\n'
     || E'^FO30,130^A0N,30,30^FDProducao: <<DATA_PRODUCAO>>  Validade: <<DATA_VALIDADE>>^FS\n'
     || E'^FO30,185^BY3^BCN,120,Y,N,N^FD<<NUMERO_CAIXA>>^FS\n^XZ',
     E'^XA\n^CI28\n^PW1200\n^LL600\n^FO45,45^A0N,60,60^FD<<PRODUTO>>^FS\n'
     || E'^FO45,135^A0N,45,45^FDPeso liquido: <<PESO>> kg^FS\n'
     || E'^FO45,195^A0N,45,45^FDProducao: <<DATA_PRODUCAO>>  Validade: <<DATA_VALIDADE>>^FS\n'
     || E'^FO45,275^BY4^BCN,180,Y,N,N^FD<<NUMERO_CAIXA>>^FS\n^XZ');

INSERT INTO vemra_pcp.motivo_segunda_via (id_motivo_segunda_via, descricao) VALUES
    (1, 'ETIQUETA DANIFICADA'), (2, 'ETIQUETA ILEGÍVEL'), (3, 'ETIQUETA NÃO IMPRESSA');
