-- Automatic quartering: a carcass side weighed at the deboning room becomes a quartering with a stock lot of its
-- own ("QA"), entered in the stock account, and the side is marked as quartered on its slaughter record. Products
-- say whether they are quartered automatically and how they are packed.

ALTER TABLE vemra_pcp.quarteio
    ADD COLUMN IF NOT EXISTS codigo_almoxarifado       numeric,
    ADD COLUMN IF NOT EXISTS id_endereco_almoxarifado  numeric,
    ADD COLUMN IF NOT EXISTS sequencial_produto        numeric,
    ADD COLUMN IF NOT EXISTS id_carcaca_pesagem        numeric,
    ADD COLUMN IF NOT EXISTS data_movimentacao         timestamp(0),
    ADD COLUMN IF NOT EXISTS peso                      numeric,
    ADD COLUMN IF NOT EXISTS tara                      numeric,
    ADD COLUMN IF NOT EXISTS usuario_criacao           varchar(128),
    ADD COLUMN IF NOT EXISTS id_linha_producao         numeric,
    ADD COLUMN IF NOT EXISTS forma_pesagem             char(1),      -- 'Q' weighed at the deboning room
    ADD COLUMN IF NOT EXISTS tipo_peca                 numeric,
    ADD COLUMN IF NOT EXISTS origem                    varchar(2),   -- 'D' deboning room; 'H', 'A', 'P' elsewhere
    ADD COLUMN IF NOT EXISTS nome_terminal             varchar(60),
    ADD COLUMN IF NOT EXISTS id_tabela_pcp             numeric,
    ADD COLUMN IF NOT EXISTS id_lote_entrada           numeric,
    ADD COLUMN IF NOT EXISTS data_estorno              timestamp(0),
    ADD COLUMN IF NOT EXISTS usuario_estorno           varchar(128);
CREATE INDEX IF NOT EXISTS quarteio_registro_banda ON vemra_pcp.quarteio (id_registro_abate, banda);

-- The sides of a slaughter record already quartered (band 1 is side A, band 2 side B).
ALTER TABLE vemra_pec.registro_abate
    ADD COLUMN IF NOT EXISTS quarteado_a  numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS quarteado_b  numeric NOT NULL DEFAULT 0;

-- Packaging and the products' packing.
CREATE TABLE IF NOT EXISTS vemra_ven.embalagem (
    id_embalagem  numeric PRIMARY KEY,
    descricao     varchar(80) NOT NULL,
    peso          numeric NOT NULL DEFAULT 0
);
ALTER TABLE vemra_ven.produto
    ADD COLUMN IF NOT EXISTS quarteio_automatico  numeric DEFAULT 0,
    ADD COLUMN IF NOT EXISTS embalagem_individual numeric REFERENCES vemra_ven.embalagem,
    ADD COLUMN IF NOT EXISTS embalagem_coletiva   numeric REFERENCES vemra_ven.embalagem,
    ADD COLUMN IF NOT EXISTS dias_validade        numeric;

-- VEMRA_PCP.PKG_REGRA_QUARTEIO_AUTOMATICO.PRODUTO_QUARTEIO_AUTOMATICO: 1 when the product (by its code) is
-- quartered automatically, else 0.
CREATE FUNCTION vemra_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(p_codigo_produto numeric)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM vemra_ven.produto
                              WHERE codigo_produto = p_codigo_produto AND coalesce(quarteio_automatico, 0) = 1)
                THEN 1 ELSE 0 END::numeric
$$;

-- VEMRA_VEN.PESO_BRUTO_PRODUTO: the gross weight of a net weight packed as the product is packed, p_qtd_pc
-- individual packages and p_qtd_cx collective ones; with a net weight of 0, the packaging's tare.
CREATE FUNCTION vemra_ven.peso_bruto_produto(p_sequencial_produto numeric, p_peso_liquido numeric,
                                             p_qtd_pc numeric, p_qtd_cx numeric)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(p_peso_liquido, 0) + coalesce(ei.peso, 0) * coalesce(p_qtd_pc, 0)
           + coalesce(ec.peso, 0) * coalesce(p_qtd_cx, 0)
      FROM vemra_ven.produto p
      LEFT JOIN vemra_ven.embalagem ei ON ei.id_embalagem = p.embalagem_individual
      LEFT JOIN vemra_ven.embalagem ec ON ec.id_embalagem = p.embalagem_coletiva
     WHERE p.sequencial_produto = p_sequencial_produto
$$;

-- VEMRA_PCP.PKG_QUARTEIO.GERAR_QUARTEIO_AUTOMATICO: completes a quartering the deboning room recorded with its lot:
-- the quartering takes its lot's box number, the lot enters the stock account, and the side is marked as
-- quartered on its slaughter record.
CREATE FUNCTION vemra_pcp.pkg_quarteio__gerar_quarteio_automatico(p_id_registro_abate numeric, p_banda numeric,
                                                                  p_id_quarteio numeric,
                                                                  p_sequencial_produto numeric)
    RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    q record;
    l record;
    v_empresa numeric;
BEGIN
    SELECT * INTO q FROM vemra_pcp.quarteio WHERE id_quarteio = p_id_quarteio;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Quarteio % não encontrado.', p_id_quarteio;
    END IF;
    SELECT * INTO l FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = q.id_lote_entrada;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'O quarteio % não tem lote de estoque.', p_id_quarteio;
    END IF;
    SELECT codigo_empresa INTO v_empresa FROM vemra_pcp.linha_producao WHERE id_linha_producao = q.id_linha_producao;

    UPDATE vemra_pcp.quarteio
       SET numero_caixa = l.numero_caixa, id_registro_abate = coalesce(id_registro_abate, p_id_registro_abate),
           banda = coalesce(banda, p_banda)
     WHERE id_quarteio = p_id_quarteio;

    PERFORM vemra_pcp.pkg_lote_entrada__incluir_conta_corrente(
        coalesce(q.data_movimentacao, clock_timestamp()::timestamp), l.especie_movimento, l.id_lote_entrada, l.peso,
        coalesce(p_sequencial_produto, l.sequencial_produto), l.tipo_movimento, l.numero_caixa, 0, 0, 0,
        coalesce(v_empresa, vemra.pkg_vemra__get_empresa()), l.id_parametro_lote, l.quantidade, q.id_linha_producao,
        l.codigo_almoxarifado, l.id_endereco_almoxarifado, 0, 'E', NULL);

    IF p_id_registro_abate IS NOT NULL THEN
        UPDATE vemra_pec.registro_abate
           SET quarteado_a = CASE WHEN p_banda = 1 THEN 1 ELSE quarteado_a END,
               quarteado_b = CASE WHEN p_banda = 2 THEN 1 ELSE quarteado_b END
         WHERE id_registro_abate = p_id_registro_abate;
    END IF;
END
$$;

-- VEMRA_PCP.PKG_QUARTEIO.ESTORNAR_QUARTEIO_AUTOMATICO: undoes the automatic quartering of a side once its
-- quartering is marked reversed: the stock entries of its lots that are still there leave the account, and the side
-- is no longer quartered.
CREATE FUNCTION vemra_pcp.pkg_quarteio__estornar_quarteio_automatico(p_id_registro_abate numeric, p_banda numeric)
    RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    DELETE FROM vemra_ven.conta_corrente_produto c
     USING vemra_pcp.quarteio q
     WHERE q.id_registro_abate = p_id_registro_abate AND q.banda = p_banda AND q.origem = 'D'
       AND q.data_estorno IS NOT NULL AND c.id_lote_entrada = q.id_lote_entrada AND c.operacao = 'E';
    UPDATE vemra_pec.registro_abate
       SET quarteado_a = CASE WHEN p_banda = 1 THEN 0 ELSE quarteado_a END,
           quarteado_b = CASE WHEN p_banda = 2 THEN 0 ELSE quarteado_b END
     WHERE id_registro_abate = p_id_registro_abate;
END
$$;
