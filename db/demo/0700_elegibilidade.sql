-- Market destinations of the demo plant and three carcass sides of yesterday's slaughter lot LA-2026-0412, quartered
-- into boxes 200001 to 200003 for table 101, whose sales order 7001 goes to the European Union: box 200001 meets
-- every requirement, box 200002 comes from a procedência the EU refuses, box 200003 has too high a pH.

INSERT INTO vemra_pec.destino_abate (id_destino_abate, descricao, sigla, mercado_interno, tipo_destino, data_abate,
    ph, minimo_ph, maximo_ph, minimo_ph_maturado, maximo_ph_maturado, tempo_maturacao, quantidade_tempo,
    classificado_abate, modelo_rastreabilidade, exigencia_cronologia, mes_minimo_cronologia, mes_maximo_cronologia)
VALUES
    (1, 'MERCADO INTERNO', 'MI', 1, 'D', 0, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, 'N', 0, NULL, NULL),
    (2, 'UNIÃO EUROPEIA', 'UE', 0, 'D', 0, 1, 5.4, 5.8, 5.4, 5.9, 1, 24, 1, 'S', 1, 0, 30),
    (3, 'CHILE', 'CL', 0, 'D', 0, 1, 5.4, 6.0, 5.4, 6.0, 0, NULL, 0, 'B', 0, NULL, NULL),
    (10, 'SIF HABILITADO UE', 'HUE', 0, 'P', 0, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, NULL, 0, NULL, NULL),
    (11, 'SIF NÃO HABILITADO', 'NHB', 0, 'P', 0, 0, NULL, NULL, NULL, NULL, 0, NULL, 0, NULL, 0, NULL, NULL);

INSERT INTO vemra_pec.destino_abate_procedencia (id_destino_abate, id_destino_procedencia, permitir,
                                                 exige_classificacao_chile, classificacoes_permitidas) VALUES
    (1, 10, 1, 0, NULL), (1, 11, 1, 0, NULL),
    (2, 10, 1, 0, NULL), (2, 11, 0, 0, NULL),
    (3, 10, 1, 1, 'V;U'), (3, 11, 0, 1, 'V;U');

INSERT INTO vemra_pec.motivo_anomalia (id_motivo_anomalia, descricao) VALUES
    (1, 'HEMATOMA'), (2, 'ABCESSO'), (3, 'CONTUSÃO LEVE');
INSERT INTO vemra_pec.destino_abate_motivo (id_destino_abate, id_motivo_anomalia, desclassifica) VALUES
    (2, 1, 1), (2, 2, 1), (2, 3, 0), (3, 2, 1);

INSERT INTO vemra_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate) VALUES (7001, 1, 2), (7002, 1, 3);

INSERT INTO vemra_pec.idade (id_idade, descricao, minimo_meses, maximo_meses) VALUES
    (1, 'ATÉ 24 MESES', 0, 24), (2, 'DE 20 A 30 MESES', 20, 30), (3, 'ACIMA DE 36 MESES', 36, 99);

UPDATE vemra_pec.lote_abate SET sequencia = id_lote_abate, id_destino_abate = 10;

INSERT INTO vemra_pec.registro_abate (id_registro_abate, codigo_empresa, id_carcaca_pesagem, id_lote_abate, data_abate,
    sequencia_abate, procedencia_final, procedencia_final_b, classificacao_chile_a, classificacao_chile_b, id_idade,
    resultado_classificacao) VALUES
    (501, 1, 9001, 1, current_date - 1, 37, 10, 10, 'V', 'V', 2, 'EX'),
    (502, 1, 9002, 1, current_date - 1, 38, 11, 11, 'U', 'U', 1, 'EX'),
    (503, 1, 9003, 1, current_date - 1, 39, 10, 10, 'V', 'V', 2, 'NR');

INSERT INTO vemra_mat.camara (id_camara, numero, descricao) VALUES (1, 1, 'CÂMARA DE MATURAÇÃO 1');
INSERT INTO vemra_pec.historico_abertura_camara (id_historico_abertura_camara, id_camara, data_fechamento,
                                                 data_abertura, maturacao) VALUES
    (1, 1, (current_date - 2) + time '18:00', current_date + time '06:00', 1);
INSERT INTO vemra_pec.historico_abertura_camara_item (id_historico_abertura_camara, id_registro_abate, valor_ph,
                                                      resultado_classificacao) VALUES
    (1, 501, 5.6, 'EX'), (1, 502, 5.7, 'EX'), (1, 503, 6.2, 'NR');

INSERT INTO vemra_pec.historico_anomalia (id_historico_anomalia, id_registro_abate, id_motivo_anomalia, banda) VALUES
    (1, 501, 3, 'AB');

INSERT INTO vemra_pcp.quarteio (id_quarteio, numero_caixa, id_registro_abate, banda) VALUES
    (1, 200001, 501, 1), (2, 200002, 502, 1), (3, 200003, 503, 2);
SELECT setval('vemra_pcp.sq_quarteio', 10);

INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    data_producao, data_validade, tipo_movimento, especie_movimento, tara_total, producao, quarteio,
    codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote, id_linha_producao, origem, liberado) VALUES
    (7, 200001, 1, 61.300, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 0, 1, 1, 10, 4, 1, 1, 'P', 1),
    (8, 200002, 1, 59.850, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 0, 1, 1, 10, 4, 1, 1, 'P', 1),
    (9, 200003, 1, 62.040, 1, current_date - 1, current_date + 9, 'EQ', 'QA', 0, 1, 1, 10, 4, 1, 1, 'P', 1);

-- The orders of table 101 take the slaughter lot of their raw material and the EU-qualified procedência.
INSERT INTO vemra_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) VALUES (1001, 1), (1003, 1), (1004, 2);
INSERT INTO vemra_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_procedencia) VALUES
    (1001, 10), (1002, 10), (1003, 10);
