-- Box numbers are kept as printed on their labels: carcass-side codes ("R..." with the band as a letter or a
-- digit) and numbers with their leading zeros. The columns become text; box numbers that were numbers keep their
-- digits (without leading zeros, as they were stored), and the label reading also looks for a code of digits
-- without its leading zeros, so boxes labelled before this change are still found.
ALTER TABLE vemra_pcp.lote_entrada
    ALTER COLUMN numero_caixa TYPE varchar(100) USING trim_scale(numero_caixa)::text;
ALTER TABLE vemra_pcp.quarteio
    ALTER COLUMN numero_caixa TYPE varchar(100) USING trim_scale(numero_caixa)::text;

-- A box number kept as text, written with the numbering pattern when it is a number; any other code as it is.
CREATE FUNCTION vemra_pcp.formata_numero_caixa(p_valor varchar, p_formato varchar) RETURNS varchar
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE WHEN p_valor ~ '^[0-9]{1,18}$' THEN vemra_pcp.formata_numero_caixa(p_valor::numeric, p_formato)
                ELSE p_valor END
$$;
