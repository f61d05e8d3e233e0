-- Template (ZPL) label layouts: a layout with NOVO_LAYOUT = 1 keeps its printer program for 203, 300 and 600 dpi
-- printers, with placeholders that the columns of its data query fill. The label job also reads the layout's
-- file naming, kind and language. A field of a text layout may drop its blanks instead of being padded.

ALTER TABLE vemra_ven.layout_exp
    ADD COLUMN IF NOT EXISTS novo_layout             numeric,
    ADD COLUMN IF NOT EXISTS layout_etiqueta         text,
    ADD COLUMN IF NOT EXISTS layout_etiqueta_300dpi  text,
    ADD COLUMN IF NOT EXISTS layout_etiqueta_600dpi  text,
    ADD COLUMN IF NOT EXISTS prefixo                 varchar(30),
    ADD COLUMN IF NOT EXISTS extensao                varchar(10),
    ADD COLUMN IF NOT EXISTS tipo                    varchar(10),
    ADD COLUMN IF NOT EXISTS id_idioma               numeric;

-- 1: the field's value is trimmed rather than widened to its size.
ALTER TABLE vemra_ven.layout_exp_campo ADD COLUMN IF NOT EXISTS elimina_espaco_vazio numeric NOT NULL DEFAULT 0;

-- The station's label printer resolution: '1' 203 dpi, '2' 300 dpi, '3' 600 dpi.
COMMENT ON COLUMN vemra_pcp.parametro_balanca.resolucao_impressora_zebra IS
    'Label printer resolution: 1 = 203 dpi, 2 = 300 dpi, 3 = 600 dpi';
