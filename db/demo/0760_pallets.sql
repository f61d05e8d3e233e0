-- The demo plant's pallets: pallet 1 of three boxes of "PONTA DE AGULHA" (read "P1" on order 1003 in the reader
-- mode: every box confirmed, the pallet dismantled), pallet 2 of three hind quarters of the tendal line, 10, 20 and
-- 30 kg (read "P2" on order 1001 in the reader-and-scale mode: weighed once, the weight shared); lots of hind
-- quarters on production table 101 (label "OP00000010100001001") and received by reception 7 (label
-- "RP00000000700001001"), 5, 7 and 9 kg each.
INSERT INTO vemra_ven.linha (id_linha, descricao, origem) VALUES (1, 'TENDAL', 'T'), (2, 'CORTES', 'C');
UPDATE vemra_ven.produto SET id_linha = 1 WHERE sequencial_produto = 1;
UPDATE vemra_ven.produto SET id_linha = 2 WHERE sequencial_produto <> 1;

INSERT INTO vemra_pcp.pallet (id_pallet, codigo_empresa) VALUES (1, 1), (2, 1), (3, 1);
SELECT setval('vemra_pcp.sq_pallet', 100);

INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem, tara_caixa,
    tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote, id_linha_producao,
    origem, liberado, id_item_tabela_pcp, id_tabela_pcp, id_pallet) VALUES
    -- pallet 1: three boxes
    (90101, '420101', 3, 12.100, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 1, NULL, 1),
    (90102, '420102', 3, 11.800, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 1, NULL, 1),
    (90103, '420103', 3, 12.600, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1,
     'P', 1, 1, NULL, 1),
    -- pallet 2: three hind quarters of the tendal
    (90111, '430101', 1, 10.000, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1, 1,
     'P', 1, 1, NULL, 2),
    (90112, '430102', 1, 20.000, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1, 1,
     'P', 1, 1, NULL, 2),
    (90113, '430103', 1, 30.000, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1, 1,
     'P', 1, 1, NULL, 2),
    -- production table 101: hind quarters of 5, 7 and 9 kg, the first two on pallet 3
    (90121, '440101', 1, 5.000, 1, current_date - 3, current_date + 7, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1, 1,
     'P', 1, 1, 101, 3),
    (90122, '440102', 1, 7.000, 1, current_date - 3, current_date + 7, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1, 1,
     'P', 1, 1, 101, 3),
    (90123, '440103', 1, 9.000, 1, current_date - 2, current_date + 8, 'EQ', 'QA', 0, 0, 0, 0, 1, 10, 4, 1, 1,
     'P', 1, 1, 101, NULL);

-- Reception 7 and its three boxes (each item brings its lot into stock).
INSERT INTO vemra_ven.recepcao_produto (id_recepcao_produto, tipo_recepcao, codigo_empresa, data_recepcao)
VALUES (7, 'E', 1, current_date - 2);
INSERT INTO vemra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
    numero_caixa, peso, peso_bruto, data_producao, codigo_almoxarifado) VALUES
    (701, 7, 1, '450101', 5.000, 5.000, current_date - 2, 10),
    (702, 7, 1, '450102', 7.000, 7.000, current_date - 2, 10),
    (703, 7, 1, '450103', 9.000, 9.000, current_date - 2, 10);
SELECT setval('vemra_ven.sq_item_recepcao_produto', 1000);

