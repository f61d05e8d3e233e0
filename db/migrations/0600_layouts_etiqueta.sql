-- Text label layouts (records and fields), the label settings of slaughter destinations and materials, graphic
-- packages for label printers and the log of graphics sent, and Oracle-style number formatting for layouts.

ALTER TABLE vemra_ven.layout_exp ADD COLUMN ativo numeric NOT NULL DEFAULT 1;

-- One printed line of a layout; FIXO = 1 makes every field of the line fixed-width.
CREATE TABLE vemra_ven.layout_exp_registro (
    id_layout_exp_registro  numeric PRIMARY KEY,
    id_layout_exp           numeric NOT NULL REFERENCES vemra_ven.layout_exp ON DELETE CASCADE,
    ordem                   numeric NOT NULL,
    fixo                    numeric NOT NULL DEFAULT 0,
    descricao               varchar(100)
);
CREATE INDEX layout_exp_registro_layout ON vemra_ven.layout_exp_registro (id_layout_exp, ordem);

-- A field of a line. TIPO 'V': CONTEUDO names a column of the layout's base query; any other TIPO: CONTEUDO is
-- printed as it stands. FORMATO is an Oracle-style format model for numbers and dates, TAMANHO the width in a
-- fixed-width line.
CREATE TABLE vemra_ven.layout_exp_campo (
    id_layout_exp_campo     numeric PRIMARY KEY,
    id_layout_exp_registro  numeric NOT NULL REFERENCES vemra_ven.layout_exp_registro ON DELETE CASCADE,
    ordem                   numeric NOT NULL,
    tipo                    varchar(1) NOT NULL DEFAULT 'C',
    formato                 varchar(100),
    tamanho                 numeric,
    conteudo                varchar(4000),
    nome                    varchar(100)
);
CREATE INDEX layout_exp_campo_registro ON vemra_ven.layout_exp_campo (id_layout_exp_registro, ordem);

-- Slaughter destinations and the label their orders print.
CREATE TABLE IF NOT EXISTS vemra_pec.destino_abate (
    id_destino_abate  numeric PRIMARY KEY,
    descricao         varchar(80) NOT NULL
);
ALTER TABLE vemra_pec.destino_abate
    ADD COLUMN IF NOT EXISTS layout_etiqueta numeric REFERENCES vemra_ven.layout_exp,
    ADD COLUMN IF NOT EXISTS imprime_etiqueta numeric NOT NULL DEFAULT 0;

-- The label layout of a material (its graphics are offered when the material is weighed).
ALTER TABLE vemra_mat.material ADD COLUMN id_layout_exp numeric REFERENCES vemra_ven.layout_exp;

-- Graphics (logos, symbols) kept for label printers, in packages; ARQUIVO is sent to the printer byte for byte.
CREATE TABLE vemra_pcp.pacote_grf (
    id_pacote_grf  numeric PRIMARY KEY,
    descricao      varchar(100) NOT NULL
);

CREATE TABLE vemra_pcp.arquivos_grf (
    id_arquivos_grf  numeric PRIMARY KEY,
    id_pacote_grf    numeric NOT NULL REFERENCES vemra_pcp.pacote_grf ON DELETE CASCADE,
    nome_arquivo     varchar(200) NOT NULL,
    arquivo          bytea NOT NULL
);
CREATE INDEX arquivos_grf_pacote ON vemra_pcp.arquivos_grf (id_pacote_grf);

-- The packages a label layout needs on the printer.
CREATE TABLE vemra_ven.layout_exp_grf (
    id_layout_exp  numeric NOT NULL REFERENCES vemra_ven.layout_exp ON DELETE CASCADE,
    id_pacote_grf  numeric NOT NULL REFERENCES vemra_pcp.pacote_grf ON DELETE CASCADE,
    PRIMARY KEY (id_layout_exp, id_pacote_grf)
);

-- Every graphic file sent to a printer (numbered from vemra_pcp.sq_arquivos_grf_impressao).
CREATE TABLE vemra_pcp.arquivos_grf_impressao (
    id_arquivos_grf_impressao  numeric PRIMARY KEY,
    id_arquivos_grf            numeric NOT NULL,
    descricao_pacote           varchar(100),
    nome_arquivo               varchar(200),
    data_impressao             timestamp(0) NOT NULL,
    usuario_impressao          varchar(128) NOT NULL,
    estacao_trabalho           varchar(60),
    porta_impressao            varchar(400)
);

-- Oracle's TO_CHAR(number, format, 'NLS_NUMERIC_CHARACTERS=''dg''') for label layouts: the format's D and G
-- print the decimal and group characters the argument names (12.5 with '990D00' and ',.' gives '  12,50');
-- a literal '.' or ',' in the format prints as it stands. As in Oracle, a NULL or empty format gives NULL.
-- The server's own numeric locale plays no part.
CREATE FUNCTION vemra.to_char_nls(p_valor numeric, p_formato text, p_nls text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
SET lc_numeric TO 'C'
AS $$
DECLARE
    v_caracteres text := substring(p_nls FROM '(?i)NLS_NUMERIC_CHARACTERS\s*=\s*''(..)''');
    v_texto text;
BEGIN
    IF p_valor IS NULL OR p_formato IS NULL OR p_formato = '' THEN
        RETURN NULL;
    END IF;
    v_texto := to_char(p_valor, p_formato);
    -- Under the C locale D prints '.' and G ','; Oracle does not allow them beside a literal '.' or ','.
    IF v_caracteres IS NOT NULL AND upper(regexp_replace(p_formato, '"[^"]*"', '', 'g')) ~ '[DG]' THEN
        v_texto := translate(v_texto, '.,', v_caracteres);
    END IF;
    RETURN NULLIF(v_texto, '');
END
$$;
