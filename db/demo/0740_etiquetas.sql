-- The demo plant's labels for the reader: the barcode layouts (stock boxes of 6 and 8 digits, carcass sides of
-- 16 characters), stock boxes of "PONTA DE AGULHA" (one an open return, one blocked), carcass sides in stock under
-- their "R" codes, and hook racks of boxes: a good one, one with a cancelled box, one dismantled.
INSERT INTO vemra_pcp.parametro_codigo_barras (id_parametro_codigo_barras, campo_chave, descricao) VALUES
    (1, 6, 'Caixa de estoque (6 dígitos)'), (2, 8, 'Caixa de estoque (8 dígitos)'), (3, 16, 'Lado de carcaça');
INSERT INTO vemra_pcp.item_parametro_codigo_barras (id_item_parametro_codigo_barras, id_parametro_codigo_barras,
                                                    coluna_relacionada, posicao, qtd_digitos) VALUES
    (1, 1, 'NUMERO_CAIXA', 1, 6), (2, 2, 'NUMERO_CAIXA', 1, 8), (3, 3, 'NUMERO_CAIXA', 1, 16);

INSERT INTO vemra_pcp.gancheira (id_gancheira, codigo_empresa, data_desmontagem, usuario_desmontagem) VALUES
    (1, 1, NULL, NULL), (2, 1, NULL, NULL), (3, 1, current_date - 1 + time '17:40', 'SUPERVISOR');

INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem, tara_caixa,
    tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote, id_linha_producao,
    origem, liberado, cancelado, bloqueado, id_gancheira, id_item_tabela_pcp) VALUES
    -- stock boxes, made by an earlier production order (item 1 of table 101)
    (90001, '400001', 3, 12.300, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 0, NULL, 1),
    (90002, '400002', 3, 11.750, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 0, NULL, 1),
    (90003, '400003', 3, 12.910, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 0, NULL, 1),
    (90004, '400004', 3, 12.020, 1, current_date - 2, current_date + 28, 'ER', 'DEV', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 0, 0, 0, NULL, 1),
    (90005, '400005', 3, 12.440, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 1, NULL, 1),
    -- a box number printed twice: the newer lot is the one read
    (90006, '00400006', 3, 10.000, 1, current_date - 9, current_date + 21, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1,
     1, 'P', 1, 1, 0, NULL, 1),
    (90007, '00400006', 3, 12.660, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1,
     1, 'P', 1, 0, 0, NULL, 1),
    -- carcass sides in stock under their labels (record 501, side A and side B, hind quarter)
    (90008, 'R000000000050111', 1, 61.200, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1,
     1, 'P', 1, 0, 0, NULL, 1),
    (90009, 'R0000000000501B1', 1, 60.800, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1,
     1, 'P', 1, 0, 0, NULL, 1),
    -- hook rack 1: three boxes
    (90011, '410001', 3, 11.900, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 0, 1, 1),
    (90012, '410002', 3, 12.150, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 0, 1, 1),
    (90013, '410003', 3, 12.480, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 0, 1, 1),
    -- hook rack 2: its second box was cancelled
    (90021, '410011', 3, 12.010, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 0, 2, 1),
    (90022, '410012', 3, 11.870, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 1, 0, 2, 1),
    -- hook rack 3: dismantled
    (90031, '410021', 3, 12.330, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 0, 0, 3, 1);

INSERT INTO vemra_pcp.historico_bloqueio_lote_entrada (id_historico_bloqueio, id_lote_entrada, setor, descricao_setor,
                                                       motivo, descricao_motivo) VALUES
    (1, 90005, 'CQ', 'CONTROLE DE QUALIDADE', '12', 'TEMPERATURA ACIMA DO LIMITE');

-- The carcasses of records 501 and 502 as slaughtered.
UPDATE vemra_pec.registro_abate SET id_especie_gado = 1, id_tipificacao_gado = 1, id_qualidade_carcaca = 1
 WHERE id_registro_abate IN (501, 502, 503);
