-- What the label reading of the weighing station reads besides the stock lot: hook racks and the lots hung on
-- them, blocked lots and the history of their blocking, lots reserved for an order item or on a pallet, the trace
-- origin of a lot, the inspection number (SIF) of an order's raw material, the carcass data of a slaughter record
-- and the pieces of it already read, how a product moves in production, and the type of a physical reception.

CREATE TABLE vemra_pcp.gancheira (
    id_gancheira         numeric PRIMARY KEY,
    codigo_empresa       numeric REFERENCES vemra_fis.empresa,
    data_montagem        timestamp(0) NOT NULL DEFAULT clock_timestamp(),
    data_desmontagem     timestamp(0),
    usuario_desmontagem  varchar(128)
);

ALTER TABLE vemra_pcp.lote_entrada
    ADD COLUMN IF NOT EXISTS id_gancheira         numeric REFERENCES vemra_pcp.gancheira,
    ADD COLUMN IF NOT EXISTS bloqueado            numeric,
    ADD COLUMN IF NOT EXISTS id_item_pedido_lote  numeric,
    ADD COLUMN IF NOT EXISTS id_pallet            numeric,
    ADD COLUMN IF NOT EXISTS id_rastreio_origem   numeric;
CREATE INDEX IF NOT EXISTS lote_entrada_gancheira ON vemra_pcp.lote_entrada (id_gancheira);
CREATE INDEX IF NOT EXISTS pesagem_desossa_lote ON vemra_pec.pesagem_desossa (id_lote_entrada);
CREATE INDEX IF NOT EXISTS pesagem_desossa_etiqueta
    ON vemra_pec.pesagem_desossa (etiqueta_rastreabilidade, id_ordem_producao);

-- Why a lot was blocked: the sector and the reason, newest last.
CREATE TABLE vemra_pcp.historico_bloqueio_lote_entrada (
    id_historico_bloqueio  numeric PRIMARY KEY,
    id_lote_entrada        numeric NOT NULL REFERENCES vemra_pcp.lote_entrada,
    setor                  varchar(20) NOT NULL,
    descricao_setor        varchar(80),
    motivo                 varchar(20) NOT NULL,
    descricao_motivo       varchar(120),
    data_bloqueio          timestamp(0) NOT NULL DEFAULT clock_timestamp()
);
CREATE INDEX historico_bloqueio_lote ON vemra_pcp.historico_bloqueio_lote_entrada (id_lote_entrada);

ALTER TABLE vemra_pcp.ordem_producao ADD COLUMN IF NOT EXISTS sif numeric;

-- 'M': the product moves in production by label only.
ALTER TABLE vemra_ven.produto ADD COLUMN IF NOT EXISTS movimentacao_producao char(1);

-- The carcass as slaughtered, and which of its pieces (side A or B, piece type 1 to 3) were read already.
ALTER TABLE vemra_pec.registro_abate
    ADD COLUMN IF NOT EXISTS id_especie_gado       numeric REFERENCES vemra_pec.especie_gado,
    ADD COLUMN IF NOT EXISTS id_tipificacao_gado   numeric REFERENCES vemra_pec.tipificacao_gado,
    ADD COLUMN IF NOT EXISTS id_qualidade_carcaca  numeric REFERENCES vemra_pec.qualidade_carcaca,
    ADD COLUMN IF NOT EXISTS a1 numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS a2 numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS a3 numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS b1 numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS b2 numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS b3 numeric NOT NULL DEFAULT 0;

-- Physical receptions: 'R' traced carcasses, 'E', 'C' and others.
CREATE TABLE IF NOT EXISTS vemra_ven.recepcao_produto (
    id_recepcao_produto  numeric PRIMARY KEY,
    tipo_recepcao        char(1)
);

-- Lots of this parameter are production leftovers.
ALTER TABLE vemra_pcp.parametro_lote ADD COLUMN IF NOT EXISTS sobra_producao numeric NOT NULL DEFAULT 0;
