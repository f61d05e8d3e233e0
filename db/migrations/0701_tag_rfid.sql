-- RFID tags, reused piece after piece: one row per tag code and company, with what the tag carries now (a
-- slaughter record and its band, a stock lot, or a carcass weighing); all empty while the tag is free. Keys come
-- from vemra_pcp.sq_tag_rfid.
CREATE TABLE IF NOT EXISTS vemra_pcp.tag_rfid (
    id_tag_rfid         numeric PRIMARY KEY,
    codigo_empresa      numeric NOT NULL REFERENCES vemra_fis.empresa,
    rfid                varchar(100) NOT NULL,
    identificacao       varchar(40) NOT NULL,
    id_registro_abate   numeric,
    banda               numeric,
    id_lote_entrada     numeric,
    id_carcaca_pesagem  numeric,
    usuario             varchar(128),
    data_operacao       timestamp(0)
);
-- A code names one tag per company: two stations registering the same unknown tag at once keep one row.
CREATE UNIQUE INDEX IF NOT EXISTS tag_rfid_codigo ON vemra_pcp.tag_rfid (codigo_empresa, rfid);
