-- The demo's last weighing of order 1001 took box 100090 from stock, so that F10 ("Estorna última Pesagem") shows
-- a reversal that gives the box back: after it, the box is in stock and can be weighed again.(Box labels of six
-- digits are the box number itself: the barcode layouts of the label reading's demo.)
INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem, tara_caixa,
    tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote, id_linha_producao,
    origem, liberado, cancelado, data_cancelamento, usuario_cancelamento) VALUES
    (90, 100090, 1, 60.466, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 1, current_date, 'OPERADOR');
UPDATE vemra_pec.pesagem_desossa SET id_lote_entrada = 90, etiqueta_rastreabilidade = '100090'
 WHERE id_pesagem_desossa = 6;

