-- Scale models, the device parameters of each workstation and its scales, and the routine that stores the serial
-- port where a scale was found.

CREATE SEQUENCE vemra_pcp.sq_balanca;
CREATE SEQUENCE vemra_pcp.sq_parametro_balanca;
CREATE SEQUENCE vemra_pcp.sq_parametro_balanca_item;

-- Scale models. ROTINA 'G' reads the scale by configured positions; any other routine uses the built-in layout
-- named by NOME_MODELO_BALANCA ("TOLEDO", "LIDER", "DIGITRON").
CREATE TABLE vemra_pcp.balanca (
    id_balanca                  numeric PRIMARY KEY DEFAULT nextval('vemra_pcp.sq_balanca'),
    nome_modelo_balanca         varchar(60) NOT NULL,
    rotina                      varchar(1),
    forma_envio_peso            numeric,
    posicao_inicio_seq_pesagem  numeric,
    tamanho_seq_pesagem         numeric
);

-- One row per company and workstation: the station's defaults for the scale text and line, and its readers,
-- pH meter, carcass classifier and printers.
CREATE TABLE vemra_pcp.parametro_balanca (
    id_parametro_balanca            numeric PRIMARY KEY DEFAULT nextval('vemra_pcp.sq_parametro_balanca'),
    codigo_empresa                  numeric NOT NULL REFERENCES vemra_fis.empresa,
    estacao                         varchar(15) NOT NULL,
    nome_alias                      varchar(60),
    balanca                         varchar(60),
    -- Scale text and line (each scale item may override them).
    armazena_buffer                 numeric,
    porta                           varchar(20),
    sleep                           numeric,
    caracter_estab                  varchar(10),
    caracter_zerada                 varchar(10),
    mascara_string_peso             varchar(60),
    utiliza_estabilizacao_balanca   numeric,
    utiliza_estabilizacao_balancao  numeric,
    tamanho_string                  numeric,
    numero_decimais                 numeric,
    inicio_string                   numeric,
    fim_string                      numeric,
    posicoes_peso                   numeric,
    posicoes_estab                  numeric,
    quantidade_verificacao_peso     numeric,
    variacao_verificacao_peso       numeric,
    bits_segundos                   numeric,
    bits_dados                      numeric,
    bits_parada                     numeric,
    paridade                        varchar(20),
    controle_fluxo                  varchar(20),
    intervalo_peso                  numeric,
    casas_decimais_arredonda_peso   numeric,
    -- Barcode reader 1.
    porta_leitor                    varchar(20),
    tipo_leitor                     varchar(1),
    string_inicio_leitor            varchar(20),
    string_fim_leitor               varchar(20),
    bits_segundos_leitor            numeric,
    bits_dados_leitor               numeric,
    bits_parada_leitor              numeric,
    paridade_leitor                 varchar(20),
    controle_fluxo_leitor           varchar(20),
    enviar_feedback_leitor_serial   numeric,
    -- Barcode reader 2.
    ativa_leitor_2                  numeric,
    porta_leitor_2                  varchar(20),
    tipo_leitor_2                   varchar(1),
    string_inicio_leitor_2          varchar(20),
    string_fim_leitor_2             varchar(20),
    bits_segundos_leitor_2          numeric,
    bits_dados_leitor_2             numeric,
    bits_parada_leitor_2            numeric,
    paridade_leitor_2               varchar(20),
    controle_fluxo_leitor_2         varchar(20),
    env_feedback_leitor_serial_2    numeric,
    tamanho_string_leitor_2         numeric,
    -- pH meter.
    utiliza_leitor_ph               numeric,
    porta_leitor_ph                 varchar(20),
    tipo_leitor_ph                  varchar(1),
    bits_segundos_leitor_ph         numeric,
    bits_dados_leitor_ph            numeric,
    bits_parada_leitor_ph           numeric,
    paridade_leitor_ph              varchar(20),
    controle_fluxo_leitor_ph        varchar(20),
    string_inicio_leitor_ph         varchar(20),
    string_fim_leitor_ph            varchar(20),
    tamanho_medicao_ph              numeric,
    posicao_inicio_medicao_ph       numeric,
    numero_decimais_medicao_ph      numeric,
    tamanho_string_leitor_ph        numeric,
    -- Carcass classifier.
    equip_clas_utiliza              numeric,
    equip_clas_confirmacao_auto     numeric,
    equip_clas_carc_ini_str         varchar(20),
    equip_clas_carc_fim_str         varchar(20),
    equip_clas_porta                varchar(20),
    equip_clas_bits_segundos        numeric,
    equip_clas_bits_dados           numeric,
    equip_clas_bits_parada          numeric,
    equip_clas_paridade             varchar(20),
    equip_clas_controle_fluxo       varchar(20),
    equip_clas_inicio_toucinho      numeric,
    equip_clas_tamanho_toucinho     numeric,
    equip_clas_inicio_lombo         numeric,
    equip_clas_tamanho_lombo        numeric,
    equip_clas_inicio_pcm           numeric,
    equip_clas_tamanho_pcm          numeric,
    -- Printers and the rest of the station.
    usa_spool_impressao_etiqueta    numeric,
    porta_impressora_1              varchar(200),
    porta_impressora_2              varchar(200),
    resolucao_impressora_zebra      varchar(1),
    terminal_sem_porta_serial       numeric,
    utiliza_rfid                    numeric,
    trocar_prod_balanca_zerada      numeric,
    terminal_dif                    numeric,
    UNIQUE (codigo_empresa, estacao)
);

-- The scales of a station. PADRAO = 1 (or null) marks the default scale. COMUNICACAO 'S' is a serial scale on
-- PORTA, 'I' a network scale at IP:IP_PORTA.
CREATE TABLE vemra_pcp.parametro_balanca_item (
    id_parametro_balanca_item      numeric PRIMARY KEY DEFAULT nextval('vemra_pcp.sq_parametro_balanca_item'),
    id_parametro_balanca           numeric NOT NULL REFERENCES vemra_pcp.parametro_balanca ON DELETE CASCADE,
    id_balanca                     numeric REFERENCES vemra_pcp.balanca,
    padrao                         numeric,
    descricao_balanca              varchar(100),
    comunicacao                    varchar(1),
    porta                          varchar(20),
    ip                             varchar(100),
    ip_porta                       numeric,
    detectar_porta_serial          numeric,
    armazena_buffer                numeric,
    sleep                          numeric,
    caracter_estab                 varchar(10),
    caracter_zerada                varchar(10),
    mascara_string_peso            varchar(60),
    utiliza_estabilizacao_balanca  numeric,
    tamanho_buffer                 numeric,
    tamanho_string                 numeric,
    numero_decimais                numeric,
    inicio_string                  numeric,
    fim_string                     numeric,
    posicoes_peso                  numeric,
    posicoes_estab                 numeric,
    quantidade_verificacao_peso    numeric,
    variacao_verificacao_peso      numeric,
    bits_segundos                  numeric,
    bits_dados                     numeric,
    bits_parada                    numeric,
    paridade                       varchar(20),
    controle_fluxo                 varchar(20),
    intervalo_peso                 numeric,
    casas_decimais_arredonda_peso  numeric,
    forma_envio_peso               numeric,
    posicao_inicio_seq_pesagem     numeric,
    tamanho_seq_pesagem            numeric,
    comando_leitura_balanca        numeric,
    protocolo_captura_peso         numeric
);
CREATE INDEX parametro_balanca_item_pai ON vemra_pcp.parametro_balanca_item (id_parametro_balanca);

-- VEMRA_PCP.PKG_PARAMETRO_BALANCA_ITEM.SETAR_PORTA_SERIAL_BALANCA: stores the serial port where the scale of an
-- item was found, so that the next load of the station's parameters finds it there.
CREATE FUNCTION vemra_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text) RETURNS void
    LANGUAGE sql
AS $$
    UPDATE vemra_pcp.parametro_balanca_item
       SET porta = p_porta
     WHERE id_parametro_balanca_item = p_id_parametro_balanca_item
$$;
