-- What decides whether raw material from a slaughtered carcass may enter a production order: the market
-- destinations of the order's sales orders and their requirements, the carcass's slaughter record, its lot, its
-- pH and chamber history, its anomalies and age, and the receptions of the order's raw material.

-- Market destinations (also the procedências a carcass is qualified for) and what each requires.
CREATE TABLE IF NOT EXISTS vemra_pec.destino_abate (
    id_destino_abate  numeric PRIMARY KEY,
    descricao         varchar(80) NOT NULL
);
ALTER TABLE vemra_pec.destino_abate
    ADD COLUMN IF NOT EXISTS sigla                   varchar(10),
    ADD COLUMN IF NOT EXISTS mercado_interno         numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS tipo_destino            char(1),            -- 'D' destination, 'P' procedência
    ADD COLUMN IF NOT EXISTS ativo                   numeric NOT NULL DEFAULT 1,
    ADD COLUMN IF NOT EXISTS data_abate              numeric NOT NULL DEFAULT 0,  -- slaughter dates must be equal
    ADD COLUMN IF NOT EXISTS data_abate_op           numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS ph                      numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS minimo_ph               numeric,
    ADD COLUMN IF NOT EXISTS maximo_ph               numeric,
    ADD COLUMN IF NOT EXISTS minimo_ph_maturado      numeric,
    ADD COLUMN IF NOT EXISTS maximo_ph_maturado      numeric,
    ADD COLUMN IF NOT EXISTS tempo_maturacao         numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS quantidade_tempo        numeric,            -- hours of maturation
    ADD COLUMN IF NOT EXISTS classificado_abate      numeric NOT NULL DEFAULT 0,  -- anomalies disqualify
    ADD COLUMN IF NOT EXISTS modelo_rastreabilidade  char(1),            -- 'S', 'B', 'N'
    ADD COLUMN IF NOT EXISTS exigencia_cronologia    numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS mes_minimo_cronologia   numeric,
    ADD COLUMN IF NOT EXISTS mes_maximo_cronologia   numeric;

-- The procedências a destination takes, and the Chile classifications it allows (separated by ";").
CREATE TABLE IF NOT EXISTS vemra_pec.destino_abate_procedencia (
    id_destino_abate           numeric NOT NULL REFERENCES vemra_pec.destino_abate ON DELETE CASCADE,
    id_destino_procedencia     numeric NOT NULL REFERENCES vemra_pec.destino_abate,
    permitir                   numeric NOT NULL DEFAULT 1,
    exige_classificacao_chile  numeric NOT NULL DEFAULT 0,
    classificacoes_permitidas  varchar(400),
    PRIMARY KEY (id_destino_abate, id_destino_procedencia)
);

-- Anomaly reasons, the reasons that disqualify a carcass for a destination, and the anomalies found on carcasses.
CREATE TABLE IF NOT EXISTS vemra_pec.motivo_anomalia (
    id_motivo_anomalia  numeric PRIMARY KEY,
    descricao           varchar(80) NOT NULL
);
CREATE TABLE IF NOT EXISTS vemra_pec.destino_abate_motivo (
    id_destino_abate    numeric NOT NULL REFERENCES vemra_pec.destino_abate ON DELETE CASCADE,
    id_motivo_anomalia  numeric NOT NULL REFERENCES vemra_pec.motivo_anomalia,
    desclassifica       numeric NOT NULL DEFAULT 0,
    PRIMARY KEY (id_destino_abate, id_motivo_anomalia)
);

-- Sales orders and the market they are sold to.
CREATE TABLE IF NOT EXISTS vemra_ven.ordem_venda (
    id_ordem_venda    numeric PRIMARY KEY,
    codigo_empresa    numeric REFERENCES vemra_fis.empresa,
    id_destino_abate  numeric REFERENCES vemra_pec.destino_abate
);
ALTER TABLE vemra_ven.ordem_venda ADD COLUMN IF NOT EXISTS id_destino_abate numeric REFERENCES vemra_pec.destino_abate;
CREATE INDEX IF NOT EXISTS item_tabela_pcp_tabela ON vemra_pcp.item_tabela_pcp (id_tabela_pcp);

-- Age classes of carcasses (chronology), in months.
CREATE TABLE IF NOT EXISTS vemra_pec.idade (
    id_idade      numeric PRIMARY KEY,
    descricao     varchar(60) NOT NULL,
    minimo_meses  numeric NOT NULL DEFAULT 0,
    maximo_meses  numeric NOT NULL DEFAULT 99
);

-- Slaughter lots: their market, and the markets a whole lot was disqualified for.
ALTER TABLE vemra_pec.lote_abate
    ADD COLUMN IF NOT EXISTS sequencia         numeric,
    ADD COLUMN IF NOT EXISTS id_destino_abate  numeric REFERENCES vemra_pec.destino_abate;
CREATE TABLE IF NOT EXISTS vemra_pec.lote_abate_desclassificacao (
    id_lote_abate     numeric NOT NULL REFERENCES vemra_pec.lote_abate ON DELETE CASCADE,
    id_destino_abate  numeric NOT NULL REFERENCES vemra_pec.destino_abate,
    PRIMARY KEY (id_lote_abate, id_destino_abate)
);

-- Receptions of traced raw material (carcasses bought already slaughtered), item by item.
CREATE TABLE IF NOT EXISTS vemra_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado  numeric PRIMARY KEY,
    id_recepcao_produto         numeric,
    id_destino_abate            numeric REFERENCES vemra_pec.destino_abate,
    maturacao_sanitaria         numeric,     -- hours
    valor_ph                    numeric
);

-- Slaughter records: one per animal, its two sides (bands A and B) with their procedência and Chile class.
CREATE TABLE IF NOT EXISTS vemra_pec.registro_abate (
    id_registro_abate  numeric PRIMARY KEY
);
ALTER TABLE vemra_pec.registro_abate
    ADD COLUMN IF NOT EXISTS codigo_empresa              numeric REFERENCES vemra_fis.empresa,
    ADD COLUMN IF NOT EXISTS id_carcaca_pesagem          numeric,
    ADD COLUMN IF NOT EXISTS id_lote_abate               numeric REFERENCES vemra_pec.lote_abate,
    ADD COLUMN IF NOT EXISTS data_abate                  date,
    ADD COLUMN IF NOT EXISTS sequencia_abate             numeric,
    ADD COLUMN IF NOT EXISTS procedencia_final           numeric REFERENCES vemra_pec.destino_abate,
    ADD COLUMN IF NOT EXISTS procedencia_final_b         numeric REFERENCES vemra_pec.destino_abate,
    ADD COLUMN IF NOT EXISTS classificacao_chile_a       varchar(10),
    ADD COLUMN IF NOT EXISTS classificacao_chile_b       varchar(10),
    ADD COLUMN IF NOT EXISTS id_idade                    numeric REFERENCES vemra_pec.idade,
    ADD COLUMN IF NOT EXISTS resultado_classificacao     varchar(2),
    ADD COLUMN IF NOT EXISTS id_recepcao_item_rastreado  numeric REFERENCES vemra_pcp.recepcao_item_rastreado;
CREATE INDEX IF NOT EXISTS registro_abate_carcaca ON vemra_pec.registro_abate (id_carcaca_pesagem);

CREATE TABLE IF NOT EXISTS vemra_pec.historico_anomalia (
    id_historico_anomalia  numeric PRIMARY KEY,
    id_registro_abate      numeric NOT NULL REFERENCES vemra_pec.registro_abate,
    id_motivo_anomalia     numeric NOT NULL REFERENCES vemra_pec.motivo_anomalia,
    banda                  varchar(2) NOT NULL DEFAULT 'AB'   -- 'A', 'B' or 'AB' (both sides)
);
CREATE INDEX IF NOT EXISTS historico_anomalia_registro ON vemra_pec.historico_anomalia (id_registro_abate);

-- Chambers and their openings: when a chamber was closed and opened, whether it matured its carcasses, and the
-- pH measured on each carcass at the opening.
CREATE TABLE IF NOT EXISTS vemra_mat.camara (
    id_camara  numeric PRIMARY KEY,
    numero     numeric NOT NULL,
    descricao  varchar(60) NOT NULL
);
CREATE TABLE IF NOT EXISTS vemra_pec.historico_abertura_camara (
    id_historico_abertura_camara  numeric PRIMARY KEY,
    id_camara                     numeric NOT NULL REFERENCES vemra_mat.camara,
    data_fechamento               timestamp(0),
    data_abertura                 timestamp(0),
    maturacao                     numeric NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS vemra_pec.historico_abertura_camara_item (
    id_historico_abertura_camara  numeric NOT NULL REFERENCES vemra_pec.historico_abertura_camara ON DELETE CASCADE,
    id_registro_abate             numeric NOT NULL REFERENCES vemra_pec.registro_abate,
    valor_ph                      numeric,
    resultado_classificacao       varchar(2),   -- 'EX' exportable, 'NR', 'NE' not exportable
    PRIMARY KEY (id_historico_abertura_camara, id_registro_abate)
);
CREATE INDEX IF NOT EXISTS historico_abertura_camara_item_registro
    ON vemra_pec.historico_abertura_camara_item (id_registro_abate);

-- Quartering of carcass sides: each quarter's label (box number) and the slaughter record it came from.
CREATE TABLE IF NOT EXISTS vemra_pcp.quarteio (
    id_quarteio  numeric PRIMARY KEY
);
ALTER TABLE vemra_pcp.quarteio
    ADD COLUMN IF NOT EXISTS numero_caixa       numeric,
    ADD COLUMN IF NOT EXISTS id_registro_abate  numeric,
    ADD COLUMN IF NOT EXISTS banda              numeric;
CREATE INDEX IF NOT EXISTS quarteio_numero_caixa ON vemra_pcp.quarteio (numero_caixa);

-- Stock lots: where they came from (an order's table item, a reception item), their procedência and slaughter date.
ALTER TABLE vemra_pcp.lote_entrada
    ADD COLUMN IF NOT EXISTS id_item_tabela_pcp        numeric,
    ADD COLUMN IF NOT EXISTS id_item_recepcao_produto  numeric,
    ADD COLUMN IF NOT EXISTS procedencia               numeric REFERENCES vemra_pec.destino_abate,
    ADD COLUMN IF NOT EXISTS data_abate                date;

-- The slaughter lots an order takes, the procedências it allows, and the line switch that enforces them.
CREATE TABLE IF NOT EXISTS vemra_pcp.ordem_producao_lote (
    id_ordem_producao  numeric NOT NULL REFERENCES vemra_pcp.ordem_producao ON DELETE CASCADE,
    id_lote_abate      numeric NOT NULL REFERENCES vemra_pec.lote_abate,
    PRIMARY KEY (id_ordem_producao, id_lote_abate)
);
CREATE TABLE IF NOT EXISTS vemra_pcp.ordem_producao_procedencia (
    id_ordem_producao       numeric NOT NULL REFERENCES vemra_pcp.ordem_producao ON DELETE CASCADE,
    id_destino_procedencia  numeric NOT NULL REFERENCES vemra_pec.destino_abate,
    PRIMARY KEY (id_ordem_producao, id_destino_procedencia)
);
ALTER TABLE vemra_pcp.linha_producao ADD COLUMN IF NOT EXISTS ativar_validacao_procedencia numeric NOT NULL DEFAULT 0;

-- What receptions brought in: materials and products.
CREATE TABLE IF NOT EXISTS vemra_ven.item_recepcao_material (
    id_recepcao_produto  numeric NOT NULL,
    codigo_material      numeric NOT NULL REFERENCES vemra_mat.material,
    PRIMARY KEY (id_recepcao_produto, codigo_material)
);
CREATE TABLE IF NOT EXISTS vemra_ven.item_recepcao_produto (
    id_item_recepcao_produto  numeric PRIMARY KEY,
    id_recepcao_produto       numeric NOT NULL,
    sequencial_produto        numeric NOT NULL REFERENCES vemra_ven.produto
);
CREATE INDEX IF NOT EXISTS item_recepcao_produto_recepcao ON vemra_ven.item_recepcao_produto (id_recepcao_produto);

-- The order's market destinations: those of its table's sales orders, and the domestic destination when the table
-- has items sold to no order.
CREATE OR REPLACE FUNCTION vemra_pec.destinos_ordem(p_id_ordem_producao numeric) RETURNS TABLE (id_destino_abate numeric)
    LANGUAGE sql STABLE
AS $$
    SELECT DISTINCT ov.id_destino_abate
      FROM vemra_pcp.ordem_producao op
      JOIN vemra_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp
      JOIN vemra_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda
     WHERE op.id_ordem_producao = p_id_ordem_producao AND ov.id_destino_abate IS NOT NULL
    UNION
    SELECT d.id_destino_abate
      FROM vemra_pec.destino_abate d
     WHERE d.mercado_interno = 1 AND d.tipo_destino = 'D'
       AND EXISTS (SELECT 1 FROM vemra_pcp.ordem_producao op
                     JOIN vemra_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp
                    WHERE op.id_ordem_producao = p_id_ordem_producao AND it.id_ordem_venda IS NULL)
$$;

-- VEMRA_PEC.DESCLASSIFICA_DESTINO_ABATE: the abbreviations (", " between them) of the order's markets its
-- slaughter lot was disqualified for; NULL when none, and for a NULL lot.
CREATE OR REPLACE FUNCTION vemra_pec.desclassifica_destino_abate(p_id_lote_abate numeric, p_id_ordem_producao numeric)
    RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT string_agg(coalesce(d.sigla, d.descricao), ', ' ORDER BY d.id_destino_abate)
      FROM vemra_pec.lote_abate_desclassificacao ld
      JOIN vemra_pec.destino_abate d ON d.id_destino_abate = ld.id_destino_abate
     WHERE ld.id_lote_abate = p_id_lote_abate
       AND ld.id_destino_abate IN (SELECT id_destino_abate FROM vemra_pec.destinos_ordem(p_id_ordem_producao))
$$;

-- The requirements of the order's sales-order destinations as one row: flags are the highest of the
-- destinations', ranges their intersection; a destination that does not require a check counts 0 as minimum and
-- 99 as limit, and an order without destinations requires nothing. ORDEM_EXPORTACAO counts the destinations.
CREATE OR REPLACE FUNCTION vemra_pec.exigencias_destino_ordem(p_id_ordem_producao numeric)
    RETURNS TABLE (data_abate numeric, ph numeric, tempo_maturacao numeric, classificado_abate numeric,
                   qtde_tempo_maturacao numeric, modelo_rastreabilidade numeric, exigencia_cronologia numeric,
                   mes_minino_cronologia numeric, mes_maximo_cronologia numeric, minimo_ph numeric, maximo_ph numeric,
                   minimo_ph_maturado numeric, maximo_ph_maturado numeric, imprime_etiqueta numeric,
                   data_abate_op numeric, layout numeric, ativo numeric, ordem_exportacao numeric)
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(max(d.data_abate), 0), coalesce(max(d.ph), 0), coalesce(max(d.tempo_maturacao), 0),
           coalesce(max(d.classificado_abate), 0), coalesce(max(d.quantidade_tempo), 0),
           coalesce(max(CASE d.modelo_rastreabilidade WHEN 'S' THEN 3 WHEN 'B' THEN 2 WHEN 'N' THEN 1 END), 0),
           coalesce(max(d.exigencia_cronologia), 0),
           coalesce(max(CASE WHEN d.exigencia_cronologia = 1 THEN coalesce(d.mes_minimo_cronologia, 0) ELSE 0 END), 0),
           coalesce(min(CASE WHEN d.exigencia_cronologia = 1 THEN coalesce(d.mes_maximo_cronologia, 99) ELSE 99 END),
                    99),
           coalesce(max(CASE WHEN d.ph = 1 THEN coalesce(d.minimo_ph, 0) ELSE 0 END), 0),
           coalesce(min(CASE WHEN d.ph = 1 THEN coalesce(d.maximo_ph, 99) ELSE 99 END), 99),
           coalesce(max(CASE WHEN d.ph = 1 THEN coalesce(d.minimo_ph_maturado, 0) ELSE 0 END), 0),
           coalesce(min(CASE WHEN d.ph = 1 THEN coalesce(d.maximo_ph_maturado, 99) ELSE 99 END), 99),
           coalesce(max(d.imprime_etiqueta), 0), coalesce(max(d.data_abate_op), 0), coalesce(max(d.layout_etiqueta), 0),
           coalesce(max(d.ativo), 0), count(d.id_destino_abate)
      FROM vemra_pec.destino_abate d
     WHERE d.id_destino_abate IN (
               SELECT ov.id_destino_abate
                 FROM vemra_pcp.ordem_producao op
                 JOIN vemra_pcp.item_tabela_pcp it ON it.id_tabela_pcp = op.id_tabela_pcp
                 JOIN vemra_ven.ordem_venda ov ON ov.id_ordem_venda = it.id_ordem_venda
                WHERE op.id_ordem_producao = p_id_ordem_producao)
$$;

-- The procedência of a carcass's side: the stock lot's own when it has one, else the record's for that side
-- (band 'B' or any other), else its slaughter lot's destination, else its traced reception's.
CREATE OR REPLACE FUNCTION vemra_pec.procedencia_registro(p_id_registro_abate numeric, p_id_lote_entrada numeric,
                                                          p_banda varchar)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce((SELECT le.procedencia FROM vemra_pcp.lote_entrada le WHERE le.id_lote_entrada = p_id_lote_entrada),
                    CASE WHEN p_banda = 'B' THEN ra.procedencia_final_b ELSE ra.procedencia_final END,
                    la.id_destino_abate, ri.id_destino_abate)
      FROM vemra_pec.registro_abate ra
      LEFT JOIN vemra_pec.lote_abate la ON la.id_lote_abate = ra.id_lote_abate
      LEFT JOIN vemra_pcp.recepcao_item_rastreado ri ON ri.id_recepcao_item_rastreado = ra.id_recepcao_item_rastreado
     WHERE ra.id_registro_abate = p_id_registro_abate
$$;
