-- The plant's production model as the deboning room sees it: companies' production settings, lines and their
-- stages, production tables and orders, products and their families, lots, raw material in stock, weighings,
-- employees' rights and production stops. Later changes come as new files.

-- ---------------------------------------------------------------------------------------------- materials

CREATE TABLE vemra_mat.material (
    codigo_material  numeric PRIMARY KEY,
    descricao        varchar(120) NOT NULL
);

CREATE TABLE vemra_mat.almoxarifado (
    codigo_almoxarifado  numeric PRIMARY KEY,
    codigo_empresa       numeric NOT NULL REFERENCES vemra_fis.empresa,
    descricao            varchar(80) NOT NULL,
    devolucao            numeric NOT NULL DEFAULT 0
);

CREATE TABLE vemra_mat.endereco_almoxarifado (
    id_endereco_almoxarifado  numeric PRIMARY KEY,
    codigo_almoxarifado       numeric NOT NULL REFERENCES vemra_mat.almoxarifado,
    descricao                 varchar(80) NOT NULL,
    busca                     varchar(40)
);

CREATE TABLE vemra_mat.tipo_movimentacao (
    tipo_movimentacao    varchar(10) PRIMARY KEY,
    descricao            varchar(80) NOT NULL,
    especie_relacionada  varchar(10)
);

-- ---------------------------------------------------------------------------------------------- products

CREATE TABLE vemra_ven.produto (
    sequencial_produto             numeric PRIMARY KEY,
    codigo_produto                 numeric NOT NULL UNIQUE,
    descricao                      varchar(120) NOT NULL,
    codigo_material                numeric REFERENCES vemra_mat.material,
    codigo_unidade_medida          varchar(6) NOT NULL DEFAULT 'KG',
    forma_movimentacao             char(1),              -- 'S' without label, 'L' by label
    peso_bruto                     numeric,              -- reference weight of one piece or box
    dias_validade                  numeric,
    tara_carretilha                numeric,
    tara_gancheira                 numeric,
    tara_balancim                  numeric,
    utiliza_recipiente_industrial  numeric NOT NULL DEFAULT 0,
    tara_vara                      numeric,
    apuracao_quantidade_expedida   numeric NOT NULL DEFAULT 0,
    romaneio_composicao            numeric NOT NULL DEFAULT 0,
    ativo                          numeric NOT NULL DEFAULT 1
);

-- A product made of other products (parent and its items).
CREATE TABLE vemra_ven.composicao (
    sequencial_produto       numeric NOT NULL REFERENCES vemra_ven.produto,
    sequencial_produto_item  numeric NOT NULL REFERENCES vemra_ven.produto,
    quantidade               numeric NOT NULL DEFAULT 1,
    PRIMARY KEY (sequencial_produto, sequencial_produto_item)
);

CREATE TABLE vemra_ven.parametros (
    codigo_empresa          numeric PRIMARY KEY REFERENCES vemra_fis.empresa,
    almoxarifado_devolucao  numeric REFERENCES vemra_mat.almoxarifado
);

-- ---------------------------------------------------------------------------------------------- livestock

CREATE TABLE vemra_pec.especie_gado (
    id_especie_gado  numeric PRIMARY KEY,
    descricao        varchar(60) NOT NULL,
    sigla            varchar(6)
);

CREATE TABLE vemra_pec.tipificacao_gado (
    id_tipificacao_gado  numeric PRIMARY KEY,
    sigla                varchar(6) NOT NULL,
    descricao            varchar(60) NOT NULL
);

CREATE TABLE vemra_pec.qualidade_carcaca (
    id_qualidade_carcaca  numeric PRIMARY KEY,
    descricao             varchar(60) NOT NULL
);

-- Weight bands of a species, used to classify what is weighed.
CREATE TABLE vemra_pec.classificacao_pesagem (
    id_classificacao_pesagem  numeric PRIMARY KEY,
    id_especie_gado           numeric NOT NULL REFERENCES vemra_pec.especie_gado,
    peso_inicial              numeric NOT NULL,
    peso_final                numeric NOT NULL,
    descricao                 varchar(60)
);

CREATE TABLE vemra_pec.lote_abate (
    id_lote_abate  numeric PRIMARY KEY,
    numero_lote    varchar(30) NOT NULL,
    data_abate     date
);

CREATE TABLE vemra_pec.parametros (
    codigo_empresa  numeric PRIMARY KEY REFERENCES vemra_fis.empresa,
    habilitado_ue   numeric NOT NULL DEFAULT 0
);

-- ---------------------------------------------------------------------------------------------- company settings

CREATE TABLE vemra_pcp.parametros (
    id_parametros                   numeric PRIMARY KEY,
    codigo_empresa                  numeric NOT NULL UNIQUE REFERENCES vemra_fis.empresa,
    controla_producao_terminal      numeric NOT NULL DEFAULT 0,
    reclas_produtos_entr_desossa    numeric NOT NULL DEFAULT 0,
    localiza_materia_prima_desossa  numeric NOT NULL DEFAULT 0,
    utiliza_controle_paradas        numeric NOT NULL DEFAULT 0,
    tempo_ocioso_ctrl_paradas       numeric,              -- minutes
    producao_por_local              numeric,
    exige_produto_materia_prima_op  numeric,
    utiliza_controle_producao       numeric,
    hora_inicio_dia                 varchar(5),           -- "HH24:MI"
    limite_peso_minimo              numeric,              -- percent of the product's reference weight
    limite_peso_maximo              numeric,
    pecas_maxima_gancheira          numeric,
    tipo_mov_quarteio_entrada       varchar(10) REFERENCES vemra_mat.tipo_movimentacao,
    utiliza_quebra_frio_desossa     numeric,
    data_abate_mercado_destino      numeric,
    tara_fixa_desossa               numeric,
    tara_carretilha                 numeric,
    tara_gancheira                  numeric
);

CREATE TABLE vemra_pcp.local_producao (
    id_local_producao  numeric PRIMARY KEY,
    codigo_empresa     numeric NOT NULL REFERENCES vemra_fis.empresa,
    descricao          varchar(80) NOT NULL
);

CREATE TABLE vemra_pcp.local_producao_usuario (
    id_local_producao_usuario  numeric PRIMARY KEY,
    id_parametros              numeric NOT NULL REFERENCES vemra_pcp.parametros,
    id_local_producao          numeric NOT NULL REFERENCES vemra_pcp.local_producao,
    usuario                    varchar(128) NOT NULL
);

-- ---------------------------------------------------------------------------------------------- lines

CREATE TABLE vemra_pcp.linha_producao (
    id_linha_producao               numeric PRIMARY KEY,
    codigo_empresa                  numeric NOT NULL REFERENCES vemra_fis.empresa,
    descricao                       varchar(80) NOT NULL,
    tipo_processo                   char(1) NOT NULL,     -- D deboning, T reprocessing, I industry, M mixed
    ativa                           numeric NOT NULL DEFAULT 1,
    codigo_almoxarifado_producao    numeric REFERENCES vemra_mat.almoxarifado,
    id_endereco_almoxarifado        numeric REFERENCES vemra_mat.endereco_almoxarifado,
    forma_entrada_padrao            char(1),              -- B scale, M manual, L reader, A reader and scale
    codigo_fabrica                  numeric,
    utiliza_retorno_materia_prima   numeric NOT NULL DEFAULT 0,
    tp_mov_entrada_retorno_des      varchar(10) REFERENCES vemra_mat.tipo_movimentacao,
    possui_etapas_producao          numeric NOT NULL DEFAULT 0,
    localiza_op_said_prod_codbarra  numeric NOT NULL DEFAULT 0,
    id_layout_etq_entrada_desossa   numeric REFERENCES vemra_ven.layout_exp,
    etiqueta_ativa                  numeric NOT NULL DEFAULT 0,
    gera_materia_prima_produto      numeric NOT NULL DEFAULT 0,
    exibir_qntd_prog_ent_prod       numeric NOT NULL DEFAULT 1,
    permitir_subst_mp_ent_prod      numeric NOT NULL DEFAULT 0,
    bloqueia_materia_prima_vencida  numeric NOT NULL DEFAULT 0
);

CREATE TABLE vemra_pcp.usuario_linha_producao (
    usuario            varchar(128) NOT NULL,
    id_linha_producao  numeric NOT NULL REFERENCES vemra_pcp.linha_producao,
    PRIMARY KEY (usuario, id_linha_producao)
);

CREATE TABLE vemra_pcp.processo (
    id_processo  numeric PRIMARY KEY,
    descricao    varchar(80) NOT NULL
);

-- The stages a line works in, in order.
CREATE TABLE vemra_pcp.linha_producao_processo (
    id_linha_producao_processo  numeric PRIMARY KEY,
    id_linha_producao           numeric NOT NULL REFERENCES vemra_pcp.linha_producao,
    id_processo                 numeric NOT NULL REFERENCES vemra_pcp.processo,
    sequencia                   numeric NOT NULL,
    pesagem_entrada             char(1),              -- 'A' automatic, else manual
    pesagem_saida               char(1),
    agrupar                     numeric NOT NULL DEFAULT 0,
    imprimir_etiqueta           numeric NOT NULL DEFAULT 0
);

-- ---------------------------------------------------------------------------------------------- families and lots

CREATE TABLE vemra_pcp.familia (
    id_familia  numeric PRIMARY KEY,
    descricao   varchar(80) NOT NULL
);

CREATE TABLE vemra_pcp.familia_materia_prima (
    id_familia       numeric NOT NULL REFERENCES vemra_pcp.familia,
    codigo_material  numeric NOT NULL REFERENCES vemra_mat.material,
    PRIMARY KEY (id_familia, codigo_material)
);

CREATE TABLE vemra_pcp.procedencia (
    id_procedencia  numeric PRIMARY KEY,
    descricao       varchar(80) NOT NULL
);

-- Lot parameters ("Lote"): the lots raw material is recorded under, the users and species allowed to each.
CREATE TABLE vemra_pcp.parametro_lote (
    id_parametro_lote  numeric PRIMARY KEY,
    numero_lote        numeric NOT NULL,
    descricao          varchar(80) NOT NULL,
    codigo_empresa     numeric NOT NULL REFERENCES vemra_fis.empresa,
    origem             char(1),
    operacao           char(1),
    UNIQUE (codigo_empresa, numero_lote)
);

CREATE TABLE vemra_pcp.parametro_lote_usuario (
    id_parametro_lote  numeric NOT NULL REFERENCES vemra_pcp.parametro_lote,
    usuario            varchar(128) NOT NULL,
    PRIMARY KEY (id_parametro_lote, usuario)
);

CREATE TABLE vemra_pcp.parametro_lote_especie (
    id_parametro_lote  numeric NOT NULL REFERENCES vemra_pcp.parametro_lote,
    id_especie_gado    numeric NOT NULL REFERENCES vemra_pec.especie_gado,
    PRIMARY KEY (id_parametro_lote, id_especie_gado)
);

CREATE TABLE vemra_pcp.familia_lote (
    id_familia         numeric NOT NULL REFERENCES vemra_pcp.familia,
    id_parametro_lote  numeric NOT NULL REFERENCES vemra_pcp.parametro_lote,
    PRIMARY KEY (id_familia, id_parametro_lote)
);

-- ---------------------------------------------------------------------------------------------- production tables and orders

-- A production table: what a line produces on a day (its orders are the raw material entering it).
CREATE TABLE vemra_pcp.tabela_pcp (
    id_tabela_pcp      numeric PRIMARY KEY,
    codigo_empresa     numeric NOT NULL REFERENCES vemra_fis.empresa,
    id_linha_producao  numeric NOT NULL REFERENCES vemra_pcp.linha_producao,
    descricao          varchar(120) NOT NULL,
    data_programacao   date NOT NULL,
    operacao           char(1),              -- 'R' reprocessing, 'C' ...
    origem             char(1),              -- 'P' planned, 'I' industry, 'T' ...
    prioridade         numeric NOT NULL DEFAULT 0,
    data_inicio        timestamp(0),         -- started by production control
    data_encerramento  timestamp(0)
);
CREATE INDEX tabela_pcp_linha_data ON vemra_pcp.tabela_pcp (id_linha_producao, data_programacao);

-- The activity history of a production table: one row per change, the last one tells the state.
-- A active, E active through production entry, S suspended, D deactivated.
CREATE TABLE vemra_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp  bigserial PRIMARY KEY,
    id_tabela_pcp                  numeric NOT NULL REFERENCES vemra_pcp.tabela_pcp,
    situacao                       char(1) NOT NULL,
    data_hora                      timestamp(0) NOT NULL DEFAULT date_trunc('second', clock_timestamp()),
    motivo                         varchar(200),
    usuario                        varchar(128) NOT NULL DEFAULT session_user
);
CREATE INDEX historico_horas_tabela_pcp_tabela ON vemra_pcp.historico_horas_tabela_pcp (id_tabela_pcp);

CREATE TABLE vemra_pcp.item_tabela_pcp (
    id_item_tabela_pcp  numeric PRIMARY KEY,
    id_tabela_pcp       numeric NOT NULL REFERENCES vemra_pcp.tabela_pcp,
    sequencial_produto  numeric NOT NULL REFERENCES vemra_ven.produto,
    quantidade          numeric,
    id_ordem_venda      numeric
);

CREATE TABLE vemra_pcp.ordem_producao (
    id_ordem_producao            numeric PRIMARY KEY,
    id_tabela_pcp                numeric NOT NULL REFERENCES vemra_pcp.tabela_pcp,
    codigo_empresa               numeric NOT NULL REFERENCES vemra_fis.empresa,
    id_procedencia               numeric NOT NULL REFERENCES vemra_pcp.procedencia,
    sequencial_produto           numeric REFERENCES vemra_ven.produto,
    data                         date NOT NULL,
    data_abate                   date,
    quantidade                   numeric,
    codigo_unidade_medida        varchar(6),
    situacao                     char(1) NOT NULL DEFAULT 'P',  -- 'A' raw-material lot closed
    placa                        varchar(10),
    observacao                   varchar(2000),
    id_processo                  numeric REFERENCES vemra_pcp.processo,
    id_familia                   numeric REFERENCES vemra_pcp.familia,
    id_lote_abate                numeric REFERENCES vemra_pec.lote_abate,
    id_parametro_lote            numeric REFERENCES vemra_pcp.parametro_lote,
    forma_movimentacao           char(1),
    lote_abate_etiqueta          varchar(30),
    ignora_leitura_etiqueta      numeric NOT NULL DEFAULT 0,
    ignora_pesagem_conferencia   numeric NOT NULL DEFAULT 0,
    sobra                        numeric NOT NULL DEFAULT 0,
    id_recepcao_produto          numeric,
    id_recepcao_item_rastreado   numeric
);
CREATE INDEX ordem_producao_tabela ON vemra_pcp.ordem_producao (id_tabela_pcp);

-- Orders assigned to a station, when the company controls production by terminal.
CREATE TABLE vemra_pcp.ordem_producao_terminal (
    id_ordem_producao     numeric NOT NULL REFERENCES vemra_pcp.ordem_producao,
    id_parametro_balanca  numeric NOT NULL,
    PRIMARY KEY (id_ordem_producao, id_parametro_balanca)
);

-- Industrial containers raw material may arrive in.
CREATE TABLE vemra_pcp.recipiente_industrial (
    id_recipiente_industrial  numeric PRIMARY KEY,
    codigo                    numeric NOT NULL UNIQUE,
    descricao                 varchar(60) NOT NULL,
    peso                      numeric NOT NULL
);

-- ---------------------------------------------------------------------------------------------- stock and weighings

-- One box, piece or lot in stock, known on its label by its box number.
CREATE TABLE vemra_pcp.lote_entrada (
    id_lote_entrada           numeric PRIMARY KEY,
    numero_caixa              numeric NOT NULL,
    sequencial_produto        numeric NOT NULL REFERENCES vemra_ven.produto,
    peso                      numeric NOT NULL,
    quantidade                numeric NOT NULL DEFAULT 1,
    data_producao             date NOT NULL,
    data_validade             date,
    tipo_movimento            varchar(10),
    especie_movimento         varchar(10),
    tipo_embalagem            numeric,
    tara_embalagem            numeric,
    tara_caixa                numeric,
    tara_total                numeric,
    reimpressao               numeric NOT NULL DEFAULT 0,
    producao                  numeric NOT NULL DEFAULT 0,
    reprocessamento           numeric NOT NULL DEFAULT 0,
    data_impressa             date,
    codigo_sif                numeric,
    codigo_almoxarifado       numeric REFERENCES vemra_mat.almoxarifado,
    id_endereco_almoxarifado  numeric REFERENCES vemra_mat.endereco_almoxarifado,
    id_parametro_lote         numeric REFERENCES vemra_pcp.parametro_lote,
    id_linha_producao         numeric REFERENCES vemra_pcp.linha_producao,
    id_tabela_pcp             numeric REFERENCES vemra_pcp.tabela_pcp,
    quarteio                  numeric NOT NULL DEFAULT 0,
    desossa                   numeric NOT NULL DEFAULT 0,
    origem                    varchar(4),
    data_etiqueta             timestamp(0),
    nome_terminal             varchar(60),
    liberado                  numeric NOT NULL DEFAULT 1,
    expedido                  numeric NOT NULL DEFAULT 0,
    cancelado                 numeric NOT NULL DEFAULT 0,
    data_cancelamento         date,
    usuario_cancelamento      varchar(128),
    segunda_via               numeric NOT NULL DEFAULT 0
);
CREATE INDEX lote_entrada_numero_caixa ON vemra_pcp.lote_entrada (numero_caixa);

-- One row per recorded weighing of raw material entering an order.
CREATE TABLE vemra_pec.pesagem_desossa (
    id_pesagem_desossa        numeric PRIMARY KEY,
    id_ordem_producao         numeric NOT NULL REFERENCES vemra_pcp.ordem_producao,
    numero                    numeric NOT NULL,
    peso                      numeric,
    sequencial_produto        numeric REFERENCES vemra_ven.produto,
    id_especie_gado           numeric REFERENCES vemra_pec.especie_gado,
    id_tipificacao_gado       numeric REFERENCES vemra_pec.tipificacao_gado,
    id_qualidade_carcaca      numeric REFERENCES vemra_pec.qualidade_carcaca,
    id_parametro_lote         numeric REFERENCES vemra_pcp.parametro_lote,
    usuario                   varchar(128),
    data_movimento            timestamp(0) NOT NULL,
    id_local_producao         numeric REFERENCES vemra_pcp.local_producao,
    forma_entrada             char(1),
    id_lote_entrada           numeric REFERENCES vemra_pcp.lote_entrada,
    id_endereco_almoxarifado  numeric REFERENCES vemra_mat.endereco_almoxarifado,
    id_registro_abate         numeric,
    etiqueta_rastreabilidade  varchar(100),
    banda                     numeric,
    tara_gancheira            numeric,
    tara_carretilha           numeric,
    tara_balancim             numeric,
    tara_gancheira_produto    numeric,
    tara_carretilha_produto   numeric,
    nome_terminal             varchar(60),
    id_recipiente_industrial  numeric REFERENCES vemra_pcp.recipiente_industrial,
    peso_recipiente           numeric,
    qtde_vara                 numeric,
    tara_total_vara           numeric
);
CREATE INDEX pesagem_desossa_ordem ON vemra_pec.pesagem_desossa (id_ordem_producao);
CREATE INDEX pesagem_desossa_terminal ON vemra_pec.pesagem_desossa (nome_terminal, data_movimento);

-- The log of closings, releases and refusals at the station.
CREATE TABLE vemra_pec.pesagem_desossa_log (
    id_pesagem_desossa_log  numeric PRIMARY KEY,
    id_pesagem_desossa      numeric,
    data                    timestamp(0) NOT NULL,
    username                varchar(128) NOT NULL,
    descricao               varchar(250),
    liberacao               numeric NOT NULL DEFAULT 0,
    id_ordem_producao       numeric
);

-- ---------------------------------------------------------------------------------------------- people

CREATE TABLE vemra_rh.funcionario (
    id_funcionario                  numeric PRIMARY KEY,
    nome                            varchar(120) NOT NULL,
    username                        varchar(128) UNIQUE,
    permite_pesagem_desossa_manual  numeric NOT NULL DEFAULT 0,
    pesagem_desossa_manual          numeric NOT NULL DEFAULT 0,
    permitir_pesagem_desossa_aut    numeric NOT NULL DEFAULT 0,
    pesagem_desossa_leitor          numeric NOT NULL DEFAULT 0
);

-- ---------------------------------------------------------------------------------------------- production stops

CREATE TABLE vemra_pcp.categoria_parada (
    id_categoria_parada  numeric PRIMARY KEY,
    descricao            varchar(80) NOT NULL
);

CREATE TABLE vemra_pcp.categoria_parada_motivo (
    id_categoria_parada_motivo  numeric PRIMARY KEY,
    id_categoria_parada         numeric NOT NULL REFERENCES vemra_pcp.categoria_parada,
    descricao                   varchar(80) NOT NULL
);

CREATE TABLE vemra_pcp.controle_parada_producao (
    id_controle_parada_producao  numeric PRIMARY KEY,
    id_linha_producao            numeric REFERENCES vemra_pcp.linha_producao,
    id_tabela_pcp                numeric REFERENCES vemra_pcp.tabela_pcp,
    estacao_trabalho             varchar(60) NOT NULL,
    data_hora_inicio             timestamp(0) NOT NULL,
    operador                     varchar(128),
    origem_parada                numeric NOT NULL DEFAULT 0,   -- 0 production entry, 1 production exit
    data_hora_final              timestamp(0),
    id_categoria_parada_motivo   numeric REFERENCES vemra_pcp.categoria_parada_motivo
);
CREATE INDEX controle_parada_producao_aberta ON vemra_pcp.controle_parada_producao (estacao_trabalho)
    WHERE data_hora_final IS NULL;
