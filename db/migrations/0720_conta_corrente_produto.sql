-- The product stock account: every entry ('E') and exit ('S') of a stock lot, and the weighing that caused it, so
-- that reversing a weighing can take its movements back. Weighings remember their own movements and the
-- confirmation they were recorded by (the station's key and the piece's place in it), so that a confirmation is
-- never recorded twice.

CREATE TABLE vemra_ven.conta_corrente_produto (
    id_conta_corrente_produto  numeric PRIMARY KEY,
    data_movimento             timestamp(0) NOT NULL,
    operacao                   char(1) NOT NULL CHECK (operacao IN ('E', 'S')),
    id_lote_entrada            numeric,
    peso                       numeric NOT NULL DEFAULT 0,
    sequencial_produto         numeric REFERENCES vemra_ven.produto,
    tipo_movimento             varchar(10),
    especie_movimento          varchar(10),
    numero_caixa               varchar(100),  -- as printed on the box's label
    id_ordem_venda             numeric,
    id_item_ordem_venda        numeric,
    id_nota_fiscal             numeric,
    codigo_empresa             numeric REFERENCES vemra_fis.empresa,
    id_parametro_lote          numeric,
    quantidade                 numeric NOT NULL DEFAULT 0,
    id_linha_producao          numeric,
    codigo_almoxarifado        numeric,
    id_endereco_almoxarifado   numeric,
    id_pallet                  numeric,
    id_pesagem_desossa         numeric,
    usuario                    varchar(128) NOT NULL DEFAULT trim(session_user)
);
CREATE INDEX conta_corrente_produto_lote ON vemra_ven.conta_corrente_produto (id_lote_entrada);
CREATE INDEX conta_corrente_produto_pesagem ON vemra_ven.conta_corrente_produto (id_pesagem_desossa)
    WHERE id_pesagem_desossa IS NOT NULL;

ALTER TABLE vemra_pec.pesagem_desossa
    ADD COLUMN sq_conta_corrente_entrada  numeric,
    ADD COLUMN sq_conta_corrente_saida    numeric,
    ADD COLUMN chave_confirmacao          uuid,
    ADD COLUMN peca_confirmacao           integer;
CREATE UNIQUE INDEX pesagem_desossa_confirmacao ON vemra_pec.pesagem_desossa (chave_confirmacao, peca_confirmacao);
-- The highest number of an order is read on every confirmation.
CREATE INDEX pesagem_desossa_ordem_numero ON vemra_pec.pesagem_desossa (id_ordem_producao, numero);
CREATE INDEX pesagem_desossa_lote ON vemra_pec.pesagem_desossa (id_lote_entrada) WHERE id_lote_entrada IS NOT NULL;

-- The movement type of raw material leaving stock for the deboning room (its species is the type's related one).
ALTER TABLE vemra_pcp.parametros
    ADD COLUMN IF NOT EXISTS tipo_mov_saida_desossa varchar(10) REFERENCES vemra_mat.tipo_movimentacao;

-- VEMRA_PCP.PKG_LOTE_ENTRADA.INCLUIR_CONTA_CORRENTE: one movement of a lot; returns its id. Zeros in the optional
-- references mean "none".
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

-- VEMRA_PEC.PKG_PESAGEM_DESOSSA.INSERIR_REGISTRO_CAPOTE: the side records of a recorded weighing. The raw material it
-- weighed leaves stock: one exit movement of the weighing's lot with the weighing's weight, tied to the weighing
-- (its id in the movement, the movement's id in the weighing). A weighing without a lot moves no stock; calling it
-- again for the same weighing adds nothing.
CREATE FUNCTION vemra_pec.pkg_pesagem_desossa__inserir_registro_capote(p_id_pesagem_desossa numeric) RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    r record;
    v_id numeric;
BEGIN
    SELECT pd.id_pesagem_desossa, pd.peso, pd.sq_conta_corrente_saida,
           coalesce(pd.sequencial_produto, le.sequencial_produto) AS sequencial_produto, le.id_lote_entrada,
           le.numero_caixa, le.id_parametro_lote, le.codigo_almoxarifado, le.id_endereco_almoxarifado,
           op.codigo_empresa, tp.id_linha_producao, pa.tipo_mov_saida_desossa, tm.especie_relacionada
      INTO r
      FROM vemra_pec.pesagem_desossa pd
      JOIN vemra_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao
      JOIN vemra_pcp.tabela_pcp tp ON tp.id_tabela_pcp = op.id_tabela_pcp
      LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada
      LEFT JOIN vemra_pcp.parametros pa ON pa.codigo_empresa = op.codigo_empresa
      LEFT JOIN vemra_mat.tipo_movimentacao tm ON tm.tipo_movimentacao = pa.tipo_mov_saida_desossa
     WHERE pd.id_pesagem_desossa = p_id_pesagem_desossa;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Pesagem % não encontrada.', p_id_pesagem_desossa;
    END IF;
    IF r.id_lote_entrada IS NULL OR r.sq_conta_corrente_saida IS NOT NULL THEN
        RETURN;
    END IF;
    v_id := vemra_pcp.pkg_lote_entrada__incluir_conta_corrente(
        clock_timestamp()::timestamp, r.especie_relacionada, r.id_lote_entrada, r.peso, r.sequencial_produto,
        r.tipo_mov_saida_desossa, r.numero_caixa, 0, 0, 0, r.codigo_empresa, r.id_parametro_lote, 1,
        r.id_linha_producao, r.codigo_almoxarifado, r.id_endereco_almoxarifado, 0, 'S', r.id_pesagem_desossa);
    UPDATE vemra_pec.pesagem_desossa SET sq_conta_corrente_saida = v_id
     WHERE id_pesagem_desossa = p_id_pesagem_desossa;
END
$$;
