-- What a box label of a meat plant carries besides the product and its weight: the plant's federal inspection
-- registration and country, the product's GTIN and storage text, and for destinations that follow the EU beef
-- labelling rules the places of slaughter and cutting. The GS1 element strings of the box are built here, so
-- every label layout writes them the same way.

ALTER TABLE vemra_fis.empresa
    ADD COLUMN IF NOT EXISTS registro_inspecao  varchar(20),   -- federal inspection number (SIF) of the plant
    ADD COLUMN IF NOT EXISTS pais               varchar(40);   -- country as labels print it

-- The product's GTIN-14 without its check digit (13 digits; a GTIN-13 or GTIN-12 is written with leading zeros
-- or as it is, shorter numbers are padded), and what the label says about keeping it.
ALTER TABLE vemra_ven.produto
    ADD COLUMN IF NOT EXISTS gtin_sem_digito    varchar(13),
    ADD COLUMN IF NOT EXISTS texto_conservacao  varchar(80);

-- 1: boxes sold to this destination carry the places of slaughter and cutting and the reference to their
-- carcasses (EU beef labelling).
ALTER TABLE vemra_pec.destino_abate ADD COLUMN IF NOT EXISTS rotulagem_ue numeric NOT NULL DEFAULT 0;

-- The GS1 check digit of a string of digits (modulo 10, weights 3 and 1 from the right).
CREATE FUNCTION vemra_ven.gs1_digito_verificador(p_digitos text) RETURNS integer
LANGUAGE plpgsql IMMUTABLE STRICT
AS $$
DECLARE
    v_soma integer := 0;
    v_peso integer := 3;
    i integer;
BEGIN
    IF p_digitos !~ '^[0-9]+$' THEN
        RAISE EXCEPTION 'GTIN inválido: "%" (apenas dígitos)', p_digitos;
    END IF;
    FOR i IN REVERSE length(p_digitos)..1 LOOP
        v_soma := v_soma + substr(p_digitos, i, 1)::integer * v_peso;
        v_peso := 4 - v_peso;
    END LOOP;
    RETURN (10 - v_soma % 10) % 10;
END
$$;

-- The GTIN-14 of a product from its digits without the check digit; null when the product has none.
CREATE FUNCTION vemra_ven.gtin14(p_sem_digito text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v text := btrim(p_sem_digito);
BEGIN
    IF v IS NULL OR v = '' THEN
        RETURN NULL;
    END IF;
    IF v !~ '^[0-9]{1,13}$' THEN
        RAISE EXCEPTION 'GTIN inválido: "%" (até 13 dígitos, sem o dígito verificador)', v;
    END IF;
    v := lpad(v, 13, '0');
    RETURN v || vemra_ven.gs1_digito_verificador(v);
END
$$;

-- (3102): a net weight in kilograms with two decimals, six digits.
CREATE FUNCTION vemra_ven.gs1_peso_liquido(p_kg numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT
AS $$
BEGIN
    IF p_kg < 0 OR round(p_kg, 2) > 9999.99 THEN
        RAISE EXCEPTION 'Peso % kg fora do que o código GS1 (3102) comporta', p_kg;
    END IF;
    RETURN lpad((round(p_kg, 2) * 100)::bigint::text, 6, '0');
END
$$;

-- The two GS1-128 symbols of a box, as ZPL's UCC/EAN mode of ^BC reads them (application identifiers in
-- parentheses, >8 the FNC1 that ends a variable-length field): the product with its weight and dates, then the lot
-- and the box number. Two symbols, because one GS1-128 symbol carries at most 48 characters. Both are null
-- without a GTIN: the lot and serial number of a box mean nothing without the product they belong to.
CREATE FUNCTION vemra_ven.gs1_caixa(p_gtin14 text, p_peso_kg numeric, p_producao date, p_validade date, p_lote text,
                                    p_caixa text, OUT produto text, OUT caixa text)
LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE WHEN p_gtin14 IS NOT NULL THEN
               '(01)' || p_gtin14 || '(3102)' || vemra_ven.gs1_peso_liquido(p_peso_kg)
               || coalesce('(11)' || to_char(p_producao, 'YYMMDD'), '')
               || coalesce('(17)' || to_char(p_validade, 'YYMMDD'), '')
           END,
           CASE WHEN p_gtin14 IS NOT NULL THEN
               nullif(coalesce('(10)' || nullif(btrim(p_lote), '') || CASE WHEN nullif(btrim(p_caixa), '') IS NOT NULL
                                                                          THEN '>8' ELSE '' END, '')
                      || coalesce('(21)' || nullif(btrim(p_caixa), ''), ''), '')
           END
$$;
