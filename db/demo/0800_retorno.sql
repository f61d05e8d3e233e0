-- Returns of raw material on line 1: box 800001 of "PONTA DE AGULHA" (20.000 kg, made by item 1 of table 101 like the
-- other demo boxes) is in stock for order 1003; once
-- it is read at the station into that order it can be given back to stock in parts. Its product prints a label for
-- every new box (the material's layout is the demo's ZPL box label, 0920). SUPERVISOR may print second copies.

UPDATE vemra_rh.funcionario SET permite_impressao_2_via = 1 WHERE username = 'SUPERVISOR';
UPDATE vemra_ven.produto SET imprimir_etiqueta_producao = 1 WHERE sequencial_produto IN (3, 4);

INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem, tara_caixa,
    tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote, id_linha_producao,
    origem, liberado, data_impressa, codigo_sif, id_item_tabela_pcp) VALUES
    (8001, '800001', 3, 20.000, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1,
     1, 'P', 1, current_date - 2, 1234, 1);
