-- The devices of this workstation in the demo plant, created when missing: a platform scale on the serial port
-- COM7 and a network scale on 127.0.0.1 at the port the simulator listens on (the psql variable balanca_tcp,
-- VEMRA_BALANCA_TCP, 47001 unless set; both played by tools/sh/demo-devices.sh), and a serial barcode
-- reader on COM8. A reading is STX, the stability character ("E" stable), seven weight digits with three
-- implied decimals and CR.

INSERT INTO vemra_pcp.parametro_balanca (
    codigo_empresa, estacao, nome_alias, balanca, porta, sleep, caracter_estab, caracter_zerada,
    utiliza_estabilizacao_balanca, utiliza_estabilizacao_balancao, tamanho_string, numero_decimais, inicio_string,
    fim_string, posicoes_peso, posicoes_estab, quantidade_verificacao_peso, bits_segundos, bits_dados, bits_parada,
    paridade, controle_fluxo, porta_leitor, tipo_leitor, string_inicio_leitor, string_fim_leitor,
    bits_segundos_leitor, bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor,
    terminal_sem_porta_serial, resolucao_impressora_zebra)
SELECT 1, :'estacao', 'Desossa ' || :'estacao', 'GENERICA', 'COM7', 0, 'E', 'Z',
       1, 1, 7, 3, 2,
       13, 3, 2, 2, 9600, 8, 1,
       'NENHUM', 'NENHUM', 'COM8', 'S', '', chr(13),
       9600, 8, 1, 'NENHUM', 'NENHUM',
       0, '1'
 WHERE NOT EXISTS (SELECT 1 FROM vemra_pcp.parametro_balanca WHERE codigo_empresa = 1 AND estacao = :'estacao');

INSERT INTO vemra_pcp.parametro_balanca_item (
    id_parametro_balanca, id_balanca, padrao, descricao_balanca, comunicacao, porta, ip, ip_porta,
    detectar_porta_serial)
SELECT p.id_parametro_balanca, 1, i.padrao, i.descricao, i.comunicacao, i.porta, i.ip, i.ip_porta, 0
  FROM vemra_pcp.parametro_balanca p
 CROSS JOIN (VALUES (1, 'Plataforma 1 (COM7)', 'S', 'COM7', NULL, NULL),
                    (0, 'Plataforma 2 (rede)', 'I', NULL, '127.0.0.1', :'balanca_tcp'::integer)) AS i(padrao, descricao, comunicacao,
                                                                                 porta, ip, ip_porta)
 WHERE p.codigo_empresa = 1 AND p.estacao = :'estacao'
   AND NOT EXISTS (SELECT 1 FROM vemra_pcp.parametro_balanca_item x
                    WHERE x.id_parametro_balanca = p.id_parametro_balanca AND x.descricao_balanca = i.descricao);

-- The network scale follows the simulator's port when it moved.
UPDATE vemra_pcp.parametro_balanca_item i
   SET ip_porta = :'balanca_tcp'::integer
  FROM vemra_pcp.parametro_balanca p
 WHERE i.id_parametro_balanca = p.id_parametro_balanca AND p.codigo_empresa = 1 AND p.estacao = :'estacao'
   AND i.descricao_balanca = 'Plataforma 2 (rede)' AND i.ip = '127.0.0.1'
   AND i.ip_porta IS DISTINCT FROM :'balanca_tcp'::integer;
