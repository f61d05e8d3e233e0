-- Box numbers are kept as printed on their labels: carcass-side codes ("R..." with the band as a letter or a
-- digit) and numbers with their leading zeros. The columns become text; box numbers that were numbers keep their
-- digits (without leading zeros, as they were stored), and the label reading also looks for a code of digits
-- without its leading zeros, so boxes labelled before this change are still found.
ALTER TABLE vemra_pcp.lote_entrada
    ALTER COLUMN numero_caixa TYPE varchar(100) USING trim_scale(numero_caixa)::text;
ALTER TABLE vemra_pcp.quarteio
    ALTER COLUMN numero_caixa TYPE varchar(100) USING trim_scale(numero_caixa)::text;
ALTER TABLE vemra_ven.conta_corrente_produto
    ALTER COLUMN numero_caixa TYPE varchar(100) USING trim_scale(numero_caixa)::text;

-- The stock movement of a lot named by its box number as text (the lot's own column). The numeric form stays for
-- the callers that pass a number; both write the same row.
CREATE FUNCTION vemra_pcp.pkg_lote_entrada__incluir_conta_corrente(
    p_data timestamp, p_especie_movimento varchar, p_id_lote_entrada numeric, p_peso numeric,
    p_sequencial_produto numeric, p_tipo_movimento varchar, p_numero_caixa varchar, p_id_ordem_venda numeric,
    p_id_item_ordem_venda numeric, p_id_nota_fiscal numeric, p_codigo_empresa numeric, p_id_parametro_lote numeric,
    p_quantidade numeric, p_id_linha_producao numeric, p_codigo_almoxarifado numeric,
    p_id_endereco_almoxarifado numeric, p_id_pallet numeric, p_operacao varchar, p_id_pesagem_desossa numeric)
    RETURNS numeric
    LANGUAGE plpgsql
AS $$
DECLARE
    v_id numeric := nextval('vemra_ven.sq_conta_corrente_produto');
BEGIN
    IF p_operacao IS NULL OR p_operacao NOT IN ('E', 'S') THEN
        RAISE EXCEPTION 'Operação de conta corrente inválida: %', coalesce(p_operacao, '(nula)');
    END IF;
    INSERT INTO vemra_ven.conta_corrente_produto (id_conta_corrente_produto, data_movimento, operacao,
        id_lote_entrada, peso, sequencial_produto, tipo_movimento, especie_movimento, numero_caixa, id_ordem_venda,
        id_item_ordem_venda, id_nota_fiscal, codigo_empresa, id_parametro_lote, quantidade, id_linha_producao,
        codigo_almoxarifado, id_endereco_almoxarifado, id_pallet, id_pesagem_desossa)
    VALUES (v_id, coalesce(p_data, clock_timestamp()), p_operacao, nullif(p_id_lote_entrada, 0),
        coalesce(p_peso, 0), nullif(p_sequencial_produto, 0), p_tipo_movimento, p_especie_movimento,
        nullif(nullif(p_numero_caixa, ''), '0'), nullif(p_id_ordem_venda, 0), nullif(p_id_item_ordem_venda, 0),
        nullif(p_id_nota_fiscal, 0), p_codigo_empresa, nullif(p_id_parametro_lote, 0), coalesce(p_quantidade, 0),
        nullif(p_id_linha_producao, 0), nullif(p_codigo_almoxarifado, 0), nullif(p_id_endereco_almoxarifado, 0),
        nullif(p_id_pallet, 0), p_id_pesagem_desossa);
    RETURN v_id;
END
$$;

-- A box number kept as text, written with the numbering pattern when it is a number; any other code as it is.
CREATE FUNCTION vemra_pcp.formata_numero_caixa(p_valor varchar, p_formato varchar) RETURNS varchar
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE WHEN p_valor ~ '^[0-9]{1,18}$' THEN vemra_pcp.formata_numero_caixa(p_valor::numeric, p_formato)
                ELSE p_valor END
$$;
