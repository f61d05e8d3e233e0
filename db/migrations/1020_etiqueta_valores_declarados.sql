-- What a label declares must be so: a net weight is never declared above what was weighed, a value that does not
-- fit a GS1 element string refuses the label instead of being changed on the way, and a value the label must carry
-- (the plant's inspection number, where the animal was slaughtered...) refuses it when it is missing, instead of
-- another value standing in for it.
--
-- A label layout's data query refuses through these functions: they raise with the SQLSTATEs of class VE, which the
-- label rendering reports as the label's own refusal (naming the layout) before anything is sent or recorded.
--   VE001  a value the label must carry is missing
--   VE002  a value does not fit the GS1 element string it goes into

-- A value the label cannot go without: the value itself, or the refusal naming what is missing.
CREATE FUNCTION vemra_ven.etiqueta_exige(p_valor text, p_o_que text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
BEGIN
    IF p_valor IS NULL OR btrim(p_valor) = '' THEN
        RAISE EXCEPTION USING ERRCODE = 'VE001', MESSAGE = format('falta %s', p_o_que);
    END IF;
    RETURN p_valor;
END
$$;

-- The net weight a label declares, in kilograms: the weighing's weight cut (never rounded up) to the decimals the
-- GS1 symbol carries, three below 1000 kg ((3103)), two from there to 9999.99 kg ((3102)). The text of the label and
-- its barcode both come from here, so they never disagree.
CREATE FUNCTION vemra_ven.peso_declarado(p_kg numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT CASE WHEN p_kg < 1000 THEN trunc(p_kg, 3) ELSE trunc(p_kg, 2) END
$$;

CREATE FUNCTION vemra_ven.peso_declarado_texto(p_kg numeric) RETURNS text
LANGUAGE sql IMMUTABLE STRICT
AS $$
    SELECT CASE WHEN p_kg < 1000 THEN to_char(trunc(p_kg, 3), 'FM990.000') ELSE to_char(trunc(p_kg, 2), 'FM99990.00') END
$$;

-- (3102): the net weight with two decimals, six digits, cut and never rounded up (12.345 kg is 001234).
CREATE OR REPLACE FUNCTION vemra_ven.gs1_peso_liquido(p_kg numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT
AS $$
BEGIN
    IF p_kg < 0 OR trunc(p_kg, 2) > 9999.99 THEN
        RAISE EXCEPTION USING ERRCODE = 'VE002',
            MESSAGE = format('o peso líquido de %s kg não cabe no elemento (3102) do GS1 (até 9999.99 kg)', p_kg);
    END IF;
    RETURN lpad((trunc(p_kg, 2) * 100)::bigint::text, 6, '0');
END
$$;

-- The net weight element of a box: (3103) with three decimals below 1000 kg, (3102) with two above; always the
-- weight of vemra_ven.peso_declarado.
CREATE FUNCTION vemra_ven.gs1_elemento_peso(p_kg numeric) RETURNS text
LANGUAGE plpgsql IMMUTABLE STRICT
AS $$
BEGIN
    IF p_kg < 0 THEN
        RAISE EXCEPTION USING ERRCODE = 'VE002',
            MESSAGE = format('o peso líquido de %s kg é negativo: não vai para o elemento (310n) do GS1', p_kg);
    END IF;
    IF p_kg < 1000 THEN
        RETURN '(3103)' || lpad((trunc(p_kg, 3) * 1000)::bigint::text, 6, '0');
    END IF;
    RETURN '(3102)' || vemra_ven.gs1_peso_liquido(p_kg);
END
$$;

-- A variable-length value of a GS1 element string ((10) lot, (21) serial number...), as it stands or the refusal:
-- GS1's character set 82 only, at most `p_maximo` characters, and none of the characters the printer's GS1 mode
-- takes for its own ('(' and ')' mark identifiers and are left out of the bars, '>' starts a printer code such as
-- the FNC1 separator). `p_campo` names the value in the refusal ("lote", "número da caixa").
CREATE FUNCTION vemra_ven.gs1_valor(p_ai text, p_valor text, p_maximo integer, p_campo text) RETURNS text
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v_fora text;
BEGIN
    IF p_valor IS NULL OR p_valor = '' THEN
        RETURN NULL;
    END IF;
    IF length(p_valor) > p_maximo THEN
        RAISE EXCEPTION USING ERRCODE = 'VE002',
            MESSAGE = format('o %s "%s" tem %s caracteres e o elemento (%s) do GS1 comporta até %s', p_campo, p_valor,
                             length(p_valor), p_ai, p_maximo);
    END IF;
    v_fora := substring(p_valor FROM '[^!"%&''*+,./0-9:;<=?A-Z_a-z-]');
    IF v_fora IS NOT NULL THEN
        RAISE EXCEPTION USING ERRCODE = 'VE002',
            MESSAGE = CASE WHEN v_fora IN ('(', ')', '>')
                           THEN format('o %s "%s" tem o caractere "%s", que o código GS1-128 da impressora não '
                                       'representa como está (elemento (%s))', p_campo, p_valor, v_fora, p_ai)
                           ELSE format('o %s "%s" tem o caractere "%s", fora do conjunto de caracteres 82 do GS1 '
                                       '(elemento (%s))', p_campo, p_valor, v_fora, p_ai)
                      END;
    END IF;
    RETURN p_valor;
END
$$;

-- The two GS1-128 symbols of a box: (01) GTIN, net weight, (11) production and (17) expiry date; then (10) lot, FNC1
-- (>8, ZPL's code for it) and (21) box number. The weight is cut, never rounded up; the lot and the box number go as
-- they stand or refuse the label (vemra_ven.gs1_valor). Both are null without a GTIN.
CREATE OR REPLACE FUNCTION vemra_ven.gs1_caixa(p_gtin14 text, p_peso_kg numeric, p_producao date, p_validade date,
                                               p_lote text, p_caixa text, OUT produto text, OUT caixa text)
LANGUAGE plpgsql IMMUTABLE
AS $$
DECLARE
    v_lote text;
    v_caixa text;
BEGIN
    IF p_gtin14 IS NULL THEN
        RETURN;
    END IF;
    produto := '(01)' || p_gtin14 || vemra_ven.gs1_elemento_peso(p_peso_kg)
               || coalesce('(11)' || to_char(p_producao, 'YYMMDD'), '')
               || coalesce('(17)' || to_char(p_validade, 'YYMMDD'), '');
    v_lote := vemra_ven.gs1_valor('10', p_lote, 20, 'lote');
    v_caixa := vemra_ven.gs1_valor('21', p_caixa, 20, 'número da caixa');
    caixa := nullif(coalesce('(10)' || v_lote || CASE WHEN v_caixa IS NOT NULL THEN '>8' ELSE '' END, '')
                    || coalesce('(21)' || v_caixa, ''), '');
END
$$;
