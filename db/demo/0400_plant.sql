-- The demo plant's production: lines, products, lots, production tables and orders of today in every state,
-- stock boxes, employees and stop reasons. db/demo/always moves the demo's days to today on every run.

-- Days of the demo's production tables relative to today (0 = today), kept for the daily move.
CREATE TABLE public.vemra_demo_dia (
    id_tabela_pcp  numeric PRIMARY KEY,
    dias           integer NOT NULL
);

INSERT INTO vemra_mat.tipo_movimentacao (tipo_movimentacao, descricao, especie_relacionada) VALUES
    ('EQ', 'Entrada por quarteio', 'QA'),
    ('ER', 'Entrada por retorno da desossa', 'RD'),
    ('SD', 'Saída para a desossa', 'SD');

INSERT INTO vemra_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, devolucao) VALUES
    (10, 1, 'Câmara de resfriamento', 0),
    (11, 1, 'Estoque da desossa', 0),
    (20, 1, 'Devolução da desossa', 1),
    (30, 2, 'Câmara Nordeste', 0);

INSERT INTO vemra_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao, busca) VALUES
    (1, 11, 'Rua A - Nível 1', 'A1'),
    (2, 11, 'Rua A - Nível 2', 'A2'),
    (3, 11, 'Rua B - Nível 1', 'B1'),
    (4, 10, 'Trilho 1', 'T1'),
    (5, 30, 'Câmara 1', 'C1');

INSERT INTO vemra_mat.material (codigo_material, descricao) VALUES
    (100, 'Traseiro bovino'), (101, 'Dianteiro bovino'), (102, 'Ponta de agulha bovina'),
    (103, 'Costela bovina'), (200, 'Pernil suíno'), (201, 'Paleta suína'), (300, 'Carne mecanicamente separada'),
    (500, 'Alcatra completa'), (501, 'Picanha'), (502, 'Filé mignon'), (503, 'Linguiça toscana');

INSERT INTO vemra_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
                               forma_movimentacao, peso_bruto, dias_validade, tara_carretilha, tara_gancheira,
                               tara_balancim, utiliza_recipiente_industrial, tara_vara) VALUES
    (1, 1001, 'TRASEIRO BOVINO COM OSSO', 100, 'KG', 'S', 60, 10, 3.3, 4.0, 0.8, 0, NULL),
    (2, 1002, 'DIANTEIRO BOVINO COM OSSO', 101, 'KG', 'S', 45, 10, 3.3, 1.2, NULL, 0, NULL),
    (3, 1003, 'PONTA DE AGULHA BOVINA (CAIXA)', 102, 'KG', 'L', 12, 30, NULL, NULL, NULL, 0, NULL),
    (4, 1004, 'COSTELA BOVINA (CAIXA)', 103, 'KG', 'L', 20, 30, NULL, NULL, NULL, 0, NULL),
    (5, 2001, 'PERNIL SUÍNO', 200, 'KG', 'S', 11, 10, NULL, NULL, NULL, 1, 0.5),
    (6, 2002, 'PALETA SUÍNA', 201, 'KG', 'S', 8, 10, 2.8, NULL, NULL, 0, NULL),
    (7, 3001, 'CARNE MECANICAMENTE SEPARADA', 300, 'KG', 'S', 25, 5, NULL, NULL, NULL, 1, 0.4),
    (8, 5001, 'ALCATRA COMPLETA', 500, 'KG', 'L', 5, 45, NULL, NULL, NULL, 0, NULL),
    (9, 5002, 'PICANHA', 501, 'KG', 'L', 1.2, 45, NULL, NULL, NULL, 0, NULL),
    (10, 5003, 'FILÉ MIGNON', 502, 'KG', 'L', 2, 45, NULL, NULL, NULL, 0, NULL),
    (11, 5004, 'LINGUIÇA TOSCANA', 503, 'UN', 'L', 0.5, 60, NULL, NULL, NULL, 0, NULL);

INSERT INTO vemra_ven.parametros (codigo_empresa, almoxarifado_devolucao) VALUES (1, 20);

INSERT INTO vemra_pec.especie_gado (id_especie_gado, descricao, sigla) VALUES (1, 'Bovino', 'BOV'), (2, 'Suíno', 'SUI');
INSERT INTO vemra_pec.tipificacao_gado (id_tipificacao_gado, sigla, descricao) VALUES
    (1, 'M', 'Macho'), (2, 'F', 'Fêmea'), (3, 'C', 'Castrado');
INSERT INTO vemra_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
    (1, 'Boa'), (2, 'Regular'), (3, 'Inferior');
INSERT INTO vemra_pec.classificacao_pesagem (id_classificacao_pesagem, id_especie_gado, peso_inicial, peso_final, descricao)
VALUES (1, 1, 0, 999, 'Bovinos - faixa única'), (2, 2, 0, 999, 'Suínos - faixa única');
INSERT INTO vemra_pec.lote_abate (id_lote_abate, numero_lote, data_abate) VALUES
    (1, 'LA-2026-0412', current_date - 1), (2, 'LA-2026-0413', current_date);
INSERT INTO vemra_pec.parametros (codigo_empresa, habilitado_ue) VALUES (1, 1), (2, 0);

INSERT INTO vemra_pcp.parametros (id_parametros, codigo_empresa, controla_producao_terminal,
    reclas_produtos_entr_desossa, localiza_materia_prima_desossa, utiliza_controle_paradas,
    tempo_ocioso_ctrl_paradas, producao_por_local, exige_produto_materia_prima_op, utiliza_controle_producao,
    hora_inicio_dia, limite_peso_minimo, limite_peso_maximo, pecas_maxima_gancheira, tipo_mov_quarteio_entrada,
    tara_fixa_desossa, tara_carretilha, tara_gancheira) VALUES
    (1, 1, 0, 0, 1, 1, 10, 0, 1, 0, '05:00', 50, 150, 8, 'EQ', 0, 3.3, 1.0),
    (2, 2, 1, 0, 0, 0, 0, 1, 1, 0, NULL, 50, 150, 6, 'EQ', 1, 2.5, 1.0);

INSERT INTO vemra_pcp.local_producao (id_local_producao, codigo_empresa, descricao) VALUES
    (1, 2, 'Sala de desossa A'), (2, 2, 'Sala de desossa B');
INSERT INTO vemra_pcp.local_producao_usuario (id_local_producao_usuario, id_parametros, id_local_producao, usuario)
VALUES (1, 2, 1, 'SUPERVISOR');

INSERT INTO vemra_pcp.processo (id_processo, descricao) VALUES (1, 'Recepção'), (2, 'Desossa'), (3, 'Embalagem');

INSERT INTO vemra_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa,
    codigo_almoxarifado_producao, id_endereco_almoxarifado, forma_entrada_padrao, codigo_fabrica,
    utiliza_retorno_materia_prima, tp_mov_entrada_retorno_des, possui_etapas_producao, gera_materia_prima_produto,
    exibir_qntd_prog_ent_prod, permitir_subst_mp_ent_prod) VALUES
    (1, 1, 'DESOSSA BOVINOS - LINHA 1', 'D', 1, 11, 1, 'B', 1, 1, 'ER', 0, 0, 1, 0),
    (2, 1, 'DESOSSA SUÍNOS - LINHA 2', 'D', 1, 11, 2, 'B', 1, 0, 'ER', 1, 0, 1, 0),
    (3, 1, 'INDUSTRIALIZADOS', 'I', 1, 11, 3, 'B', 1, 0, NULL, 0, 1, 1, 0),
    (4, 1, 'REPROCESSO', 'T', 1, 11, 1, 'L', 1, 0, NULL, 0, 0, 0, 0),
    (5, 1, 'LINHA DESATIVADA', 'D', 0, 11, 1, 'B', 1, 0, NULL, 0, 0, 1, 0),
    (6, 2, 'DESOSSA NORDESTE', 'D', 1, 30, 5, 'B', 2, 0, NULL, 0, 0, 1, 0);

INSERT INTO vemra_pcp.usuario_linha_producao (usuario, id_linha_producao)
SELECT u, l FROM unnest(ARRAY['OPERADOR', 'SUPERVISOR', 'CONSULTA']) u, unnest(ARRAY[1, 2, 3, 4, 5]) l;
INSERT INTO vemra_pcp.usuario_linha_producao (usuario, id_linha_producao) VALUES ('SUPERVISOR', 6);

INSERT INTO vemra_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo, sequencia,
                                               pesagem_entrada, pesagem_saida, agrupar, imprimir_etiqueta) VALUES
    (1, 2, 1, 1, 'A', 'M', 0, 1), (2, 2, 2, 2, 'A', 'A', 0, 1), (3, 2, 3, 3, 'M', 'A', 1, 1);

INSERT INTO vemra_pcp.familia (id_familia, descricao) VALUES (1, 'BOVINOS'), (2, 'SUÍNOS'), (3, 'INDUSTRIALIZADOS');
INSERT INTO vemra_pcp.familia_materia_prima (id_familia, codigo_material) VALUES
    (1, 100), (1, 101), (1, 102), (1, 103), (2, 200), (2, 201), (3, 300), (3, 201);

INSERT INTO vemra_pcp.procedencia (id_procedencia, descricao) VALUES
    (1, 'Abate próprio'), (2, 'Compra de terceiros'), (3, 'Transferência entre filiais');

INSERT INTO vemra_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao) VALUES
    (1, 1, 'Lote bovino padrão', 1, 'P', 'N'),
    (2, 2, 'Lote suíno padrão', 1, 'P', 'N'),
    (3, 3, 'Lote reprocesso', 1, 'T', 'R'),
    (4, 1, 'Lote Nordeste', 2, 'P', 'N');
INSERT INTO vemra_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
SELECT l, u FROM unnest(ARRAY[1, 2, 3]) l, unnest(ARRAY['OPERADOR', 'SUPERVISOR']) u;
INSERT INTO vemra_pcp.parametro_lote_usuario (id_parametro_lote, usuario) VALUES (4, 'SUPERVISOR');
INSERT INTO vemra_pcp.parametro_lote_especie (id_parametro_lote, id_especie_gado) VALUES (1, 1), (2, 2), (3, 1), (3, 2), (4, 1);
INSERT INTO vemra_pcp.familia_lote (id_familia, id_parametro_lote) VALUES (1, 1), (2, 2), (1, 3), (2, 3), (3, 3);

INSERT INTO vemra_pcp.recipiente_industrial (id_recipiente_industrial, codigo, descricao, peso) VALUES
    (1, 1, 'Carrinho inox 200 L', 12.0), (2, 2, 'Caixa plástica 50 L', 2.5), (3, 3, 'Monobloco 30 L', 1.8);

-- ------------------------------------------------------------------------------------- production tables of today
-- 101 started and active; 102 planned; 103 started by production control but never activated (listed as
-- planned); 104 closed; 105-107 industry line active, deactivated, planned; 108 pork line with stages;
-- 109 reprocessing; 110 yesterday's table of line 1.

INSERT INTO vemra_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao, data_programacao,
                                  operacao, origem, prioridade, data_inicio, data_encerramento) VALUES
    (101, 1, 1, 'DESOSSA DE TRASEIRO - TURNO A', current_date, 'N', 'P', 1, now()::timestamp(0), NULL),
    (102, 1, 1, 'DESOSSA DE DIANTEIRO - TURNO A', current_date, 'N', 'P', 2, NULL, NULL),
    (103, 1, 1, 'DESOSSA DE COSTELA - TURNO B', current_date, 'N', 'P', 3, now()::timestamp(0), NULL),
    (104, 1, 1, 'DESOSSA DE PONTA DE AGULHA - MADRUGADA', current_date, 'N', 'P', 4, now()::timestamp(0),
     now()::timestamp(0)),
    (105, 1, 3, 'LINGUIÇA TOSCANA - LOTE 1', current_date, 'N', 'I', 1, now()::timestamp(0), NULL),
    (106, 1, 3, 'LINGUIÇA TOSCANA - LOTE 2', current_date, 'N', 'I', 2, now()::timestamp(0), NULL),
    (107, 1, 3, 'LINGUIÇA TOSCANA - LOTE 3', current_date, 'N', 'I', 3, NULL, NULL),
    (108, 1, 2, 'DESOSSA DE PERNIL', current_date, 'N', 'P', 1, now()::timestamp(0), NULL),
    (109, 1, 4, 'REPROCESSO DE CORTES', current_date, 'R', 'T', 1, now()::timestamp(0), NULL),
    (110, 1, 1, 'DESOSSA DE TRASEIRO - ONTEM', current_date - 1, 'N', 'P', 1, now()::timestamp(0), NULL),
    (111, 2, 6, 'DESOSSA NORDESTE - TURNO A', current_date, 'N', 'P', 1, now()::timestamp(0), NULL);
INSERT INTO public.vemra_demo_dia (id_tabela_pcp, dias)
SELECT id_tabela_pcp, CASE id_tabela_pcp WHEN 110 THEN -1 ELSE 0 END FROM vemra_pcp.tabela_pcp;

INSERT INTO vemra_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, motivo) VALUES
    (101, 'A', 'Início da produção'), (104, 'A', 'Início da produção'), (104, 'D', 'Produção encerrada'),
    (105, 'E', 'Início da produção'), (106, 'A', 'Início da produção'), (106, 'D', 'Produção Finalizada'),
    (108, 'A', 'Início da produção'), (109, 'A', 'Início da produção'), (110, 'A', 'Início da produção'),
    (111, 'A', 'Início da produção');

INSERT INTO vemra_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade, id_ordem_venda)
VALUES (1, 101, 8, 800, NULL), (2, 101, 9, 150, 7001), (3, 101, 10, 120, NULL), (4, 105, 11, 2000, NULL),
       (5, 106, 11, 2000, 7002), (6, 108, 8, 300, NULL);

INSERT INTO vemra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia,
    sequencial_produto, data, data_abate, quantidade, codigo_unidade_medida, situacao, placa, observacao,
    id_processo, id_familia, id_lote_abate, id_parametro_lote, forma_movimentacao, lote_abate_etiqueta) VALUES
    (1001, 101, 1, 1, 1, current_date, NULL, 2400, 'KG', 'P', 'ABC1D23',
     'Carcaças do abate de ontem. Conferir temperatura antes de desossar.', NULL, 1, 1, 1, 'S', 'LA-2026-0412'),
    (1002, 101, 1, 2, 1, current_date, NULL, 40, 'UN', 'P', 'XYZ9K87', 'Traseiros comprados de terceiros.',
     NULL, 1, NULL, 1, 'S', NULL),
    (1003, 101, 1, 1, 3, current_date, current_date - 1, 600, 'KG', 'P', NULL, NULL, NULL, 1, 1, 1, 'L',
     'LA-2026-0412'),
    (1004, 102, 1, 1, 2, current_date, NULL, 1800, 'KG', 'P', 'DEF4G56', NULL, NULL, 1, 2, 1, 'S', 'LA-2026-0413'),
    (1005, 103, 1, 1, 4, current_date, NULL, 500, 'KG', 'P', NULL, NULL, NULL, 1, NULL, 1, 'L', NULL),
    (1006, 104, 1, 1, 3, current_date, NULL, 300, 'KG', 'A', NULL, 'Encerrada pela madrugada.', NULL, 1, NULL, 1,
     'L', NULL),
    (1007, 105, 1, 3, 7, current_date, NULL, 900, 'KG', 'P', NULL, NULL, NULL, 3, NULL, 3, 'S', NULL),
    (1008, 105, 1, 3, 6, current_date, NULL, 600, 'KG', 'P', NULL, NULL, NULL, 3, NULL, 3, 'S', NULL),
    (1009, 106, 1, 3, 7, current_date, NULL, 900, 'KG', 'P', NULL, NULL, NULL, 3, NULL, 3, 'S', NULL),
    (1010, 107, 1, 3, 7, current_date, NULL, 900, 'KG', 'P', NULL, NULL, NULL, 3, NULL, 3, 'S', NULL),
    (1011, 108, 1, 1, 5, current_date, NULL, 1200, 'KG', 'P', NULL, NULL, 2, 2, NULL, 2, 'S', NULL),
    (1012, 108, 1, 1, 6, current_date, NULL, 800, 'KG', 'P', NULL, NULL, 1, 2, NULL, 2, 'S', NULL),
    (1013, 109, 1, 3, 3, current_date, NULL, 200, 'KG', 'P', NULL, 'Cortes devolvidos pela expedição.', NULL, 1,
     NULL, 3, 'L', NULL),
    (1014, 110, 1, 1, 1, current_date - 1, NULL, 2000, 'KG', 'P', NULL, NULL, NULL, 1, 1, 1, 'S', NULL),
    (1015, 111, 2, 1, 1, current_date, NULL, 1000, 'KG', 'P', NULL, NULL, NULL, 1, NULL, 4, 'S', NULL);

-- Stock boxes of raw material with their labels (box numbers).
INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
    data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem, tara_caixa,
    tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote, id_linha_producao,
    origem, liberado) VALUES
    (1, 100001, 3, 12.450, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1, 'P', 1),
    (2, 100002, 3, 11.980, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1, 'P', 1),
    (3, 100003, 3, 12.105, 1, current_date - 2, current_date + 28, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1, 'P', 1),
    (4, 100004, 4, 19.870, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.5, 1.0, 1.5, 1, 10, 4, 1, 1, 'P', 1),
    (5, 100005, 4, 20.310, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.5, 1.0, 1.5, 1, 10, 4, 1, 1, 'P', 1),
    (6, 100006, 4, 20.020, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.5, 1.0, 1.5, 1, 10, 4, 1, 1, 'P', 0);
SELECT setval('vemra_pcp.sq_lote_entrada', 100);
SELECT setval('vemra_pcp.sq_numero_caixa', 100100);

-- Weighings already recorded this morning on the active table.
INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
    id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca, id_parametro_lote, usuario, data_movimento,
    forma_entrada, tara_carretilha, tara_gancheira, tara_carretilha_produto, tara_gancheira_produto, nome_terminal)
SELECT n, CASE WHEN n <= 6 THEN 1001 ELSE 1002 END, CASE WHEN n <= 6 THEN n ELSE n - 6 END,
       round((58 + (n * 7 % 9) * 0.733)::numeric, 3), 1, 1, 1 + n % 2, 1, 1, 'OPERADOR',
       (current_date + time '06:00' + n * interval '7 minutes')::timestamp(0), 'B', 3.3, 0, 3.3, 0, 'DEMO'
  FROM generate_series(1, 9) n;
SELECT setval('vemra_pec.sq_pesagem_desossa', 100);

INSERT INTO vemra_rh.funcionario (id_funcionario, nome, username, permite_pesagem_desossa_manual,
                                  pesagem_desossa_manual, permitir_pesagem_desossa_aut, pesagem_desossa_leitor) VALUES
    (1, 'Operador da desossa', 'OPERADOR', 1, 1, 1, 1),
    (2, 'Supervisor de produção', 'SUPERVISOR', 1, 1, 1, 1),
    (3, 'Consulta', 'CONSULTA', 0, 0, 0, 0);

INSERT INTO vemra_pcp.categoria_parada (id_categoria_parada, descricao) VALUES
    (1, 'MANUTENÇÃO'), (2, 'FALTA DE MATÉRIA-PRIMA'), (3, 'LIMPEZA E HIGIENIZAÇÃO'), (4, 'INTERVALO'),
    (5, 'QUALIDADE');
INSERT INTO vemra_pcp.categoria_parada_motivo (id_categoria_parada_motivo, id_categoria_parada, descricao) VALUES
    (1, 1, 'Quebra da serra de fita'), (2, 1, 'Esteira parada'), (3, 1, 'Falha na balança'),
    (4, 1, 'Falha na impressora de etiquetas'), (5, 2, 'Câmara sem carcaças liberadas'),
    (6, 2, 'Aguardando transferência'), (7, 3, 'Higienização programada'), (8, 3, 'Contaminação na linha'),
    (9, 4, 'Almoço'), (10, 4, 'Café'), (11, 4, 'Ginástica laboral'), (12, 5, 'Inspeção do SIF'),
    (13, 5, 'Temperatura acima do limite'), (14, 5, 'Retrabalho de cortes');
