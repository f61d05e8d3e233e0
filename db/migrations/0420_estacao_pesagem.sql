-- What the weighing station reads besides the plant model: the company's inspection number (SIF), the
-- numbering of the labels it prints, the layouts of the raw-material barcodes it reads, and the switch of the
-- quartering labels in the ERP configuration.

ALTER TABLE vemra_fis.empresa ADD COLUMN sif numeric;

-- NULL or non-zero: quartering labels are printed.
ALTER TABLE vemra.config_vemra ADD COLUMN imprimir_etq_quarteio numeric;

-- How a company numbers its boxes: the pattern of the box number and whether the line is appended to it.
CREATE TABLE vemra_pcp.parametro_numero_etiqueta (
    id_parametro_numero_etiqueta  numeric PRIMARY KEY,
    codigo_empresa                numeric NOT NULL UNIQUE REFERENCES vemra_fis.empresa,
    formato_numero_caixa          varchar(30),
    imprime_empresa               numeric NOT NULL DEFAULT 0
);

-- Barcode layouts of raw-material labels, keyed by the length of the code read: where each field of the code
-- is ("NUMERO_CAIXA", "CODIGO_FABRICA", ...), from a 1-based position, with its number of digits.
CREATE TABLE vemra_pcp.parametro_codigo_barras (
    id_parametro_codigo_barras  numeric PRIMARY KEY,
    campo_chave                 numeric NOT NULL UNIQUE,
    descricao                   varchar(80)
);

CREATE TABLE vemra_pcp.item_parametro_codigo_barras (
    id_item_parametro_codigo_barras  numeric PRIMARY KEY,
    id_parametro_codigo_barras       numeric NOT NULL REFERENCES vemra_pcp.parametro_codigo_barras ON DELETE CASCADE,
    coluna_relacionada               varchar(60) NOT NULL,
    posicao                          numeric NOT NULL CHECK (posicao >= 1),
    qtd_digitos                      numeric NOT NULL CHECK (qtd_digitos >= 1)
);
CREATE INDEX item_parametro_codigo_barras_pai ON vemra_pcp.item_parametro_codigo_barras (id_parametro_codigo_barras);
