-- Pallets and lot groups at the weighing station. A pallet (vemra_pcp.pallet) carries stock lots that share its
-- id; it is dismantled once its content has entered production. Receptions of products (vemra_ven.recepcao_produto
-- and its items) bring lots into stock: every new reception item gets its own lot. A quantity weighed out of the
-- lots of a production table or of a reception regroups the lots it takes into a lot of exactly that weight and a
-- lot of the rest, moving their stock-account entries with them.

CREATE SEQUENCE IF NOT EXISTS vemra_pcp.sq_pallet;
CREATE TABLE vemra_pcp.pallet (
    id_pallet             numeric PRIMARY KEY,
    codigo_empresa        numeric REFERENCES vemra_fis.empresa,
    data_montagem         timestamp(0) NOT NULL DEFAULT clock_timestamp(),
    usuario_montagem      varchar(128) NOT NULL DEFAULT trim(session_user),
    desmontar_automatico  numeric NOT NULL DEFAULT 0,
    data_desmontagem      timestamp(0),
    usuario_desmontagem   varchar(128),
    origem_desmontagem    numeric  -- 1: its content entered production
);
CREATE INDEX IF NOT EXISTS lote_entrada_pallet ON vemra_pcp.lote_entrada (id_pallet) WHERE id_pallet IS NOT NULL;
CREATE INDEX IF NOT EXISTS lote_entrada_tabela ON vemra_pcp.lote_entrada (id_tabela_pcp) WHERE cancelado = 0;

-- Product lines of sales ('T': products of the tendal, weighed as whole pallets).
CREATE TABLE vemra_ven.linha (
    id_linha   numeric PRIMARY KEY,
    descricao  varchar(80) NOT NULL,
    origem     char(1)
);
ALTER TABLE vemra_ven.produto ADD COLUMN IF NOT EXISTS id_linha numeric REFERENCES vemra_ven.linha;

-- Receptions and their items: the box, its weights, who entered it; a lot per item.
ALTER TABLE vemra_ven.recepcao_produto
    ADD COLUMN IF NOT EXISTS codigo_empresa  numeric REFERENCES vemra_fis.empresa,
    ADD COLUMN IF NOT EXISTS data_recepcao   date;
ALTER TABLE vemra_ven.item_recepcao_produto
    ADD COLUMN IF NOT EXISTS numero_caixa         varchar(100),
    ADD COLUMN IF NOT EXISTS peso                 numeric,
    ADD COLUMN IF NOT EXISTS peso_bruto           numeric,
    ADD COLUMN IF NOT EXISTS data_producao        date,
    ADD COLUMN IF NOT EXISTS codigo_almoxarifado  numeric REFERENCES vemra_mat.almoxarifado,
    ADD COLUMN IF NOT EXISTS id_rastreio_origem   numeric,
    ADD COLUMN IF NOT EXISTS usuario              varchar(128) NOT NULL DEFAULT trim(session_user);
ALTER TABLE vemra_pcp.lote_entrada
    ADD COLUMN IF NOT EXISTS id_item_recepcao_produto  numeric,
    ADD COLUMN IF NOT EXISTS usuario_criacao           varchar(128);
CREATE INDEX IF NOT EXISTS lote_entrada_item_recepcao ON vemra_pcp.lote_entrada (id_item_recepcao_produto)
    WHERE id_item_recepcao_produto IS NOT NULL;

-- Weighings that put their output into a lot automatically.
CREATE TABLE vemra_pec.pesagem_desossa_saida_auto (
    id_pesagem_desossa_saida_auto  numeric PRIMARY KEY,
    id_pesagem_desossa             numeric NOT NULL REFERENCES vemra_pec.pesagem_desossa,
    id_lote_entrada                numeric NOT NULL
);
CREATE INDEX pesagem_desossa_saida_auto_lote ON vemra_pec.pesagem_desossa_saida_auto (id_lote_entrada);

-- Sales order items and the lots reserved for them.
CREATE TABLE vemra_ven.item_pedido (
    id_item_pedido        numeric PRIMARY KEY,
    id_ordem_venda        numeric,
    sequencial_produto    numeric REFERENCES vemra_ven.produto,
    quantidade            numeric NOT NULL DEFAULT 0,
    peso                  numeric NOT NULL DEFAULT 0,
    quantidade_reservada  numeric NOT NULL DEFAULT 0,
    peso_reservado        numeric NOT NULL DEFAULT 0
);
CREATE SEQUENCE vemra_ven.sq_item_pedido_lote;
CREATE TABLE vemra_ven.item_pedido_lote (
    id_item_pedido_lote  numeric PRIMARY KEY,
    id_item_pedido       numeric NOT NULL REFERENCES vemra_ven.item_pedido,
    id_lote_entrada      numeric NOT NULL,
    peso                 numeric NOT NULL DEFAULT 0,
    quantidade           numeric NOT NULL DEFAULT 1
);
CREATE INDEX item_pedido_lote_item ON vemra_ven.item_pedido_lote (id_item_pedido);

-- VEMRA_PCP.PKG_PALLET.DESMONTAR_PALLET: the pallet is dismantled by the session's user; the lots still on it
-- and not consumed leave it. `p_origem` says why (1: its content entered production). A pallet dismantled
-- already keeps its first dismantling.
CREATE FUNCTION vemra_pcp.pkg_pallet__desmontar_pallet(p_id_pallet numeric, p_origem numeric) RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    IF p_id_pallet IS NULL THEN
        RAISE EXCEPTION 'Pallet não informado.';
    END IF;
    UPDATE vemra_pcp.pallet
       SET data_desmontagem = clock_timestamp(), usuario_desmontagem = trim(session_user),
           origem_desmontagem = p_origem
     WHERE id_pallet = p_id_pallet AND data_desmontagem IS NULL;
    UPDATE vemra_pcp.lote_entrada SET id_pallet = NULL
     WHERE id_pallet = p_id_pallet AND cancelado = 0 AND expedido = 0;
END
$$;

-- VEMRA_VEN.PKG_ITEM_RECEPCAO_PRODUTO.GERA_NUMERO_CAIXA: the next box number of the plant, written with the
-- company's numbering pattern.
CREATE FUNCTION vemra_ven.pkg_item_recepcao_produto__gera_numero_caixa(p_codigo_empresa numeric) RETURNS varchar
    LANGUAGE sql
AS $$
    SELECT vemra_pcp.formata_numero_caixa(nextval('vemra_pcp.sq_numero_caixa'),
                                          coalesce((SELECT n.formato_numero_caixa
                                                      FROM vemra_pcp.parametro_numero_etiqueta n
                                                     WHERE n.codigo_empresa = p_codigo_empresa), '00000000'))
$$;

-- VEMRA_VEN.PKG_ITEM_PEDIDO_LOTE.ATUALIZA_ITEM_PEDIDO: an order item's reserved quantity and weight are those of
-- the lots reserved for it.
CREATE FUNCTION vemra_ven.pkg_item_pedido_lote__atualiza_item_pedido(p_id_item_pedido numeric) RETURNS void
    LANGUAGE sql
AS $$
    UPDATE vemra_ven.item_pedido i
       SET quantidade_reservada = coalesce(s.quantidade, 0), peso_reservado = coalesce(s.peso, 0)
      FROM (SELECT sum(quantidade) AS quantidade, sum(peso) AS peso
              FROM vemra_ven.item_pedido_lote WHERE id_item_pedido = p_id_item_pedido) s
     WHERE i.id_item_pedido = p_id_item_pedido
$$;

-- A reception item with its box number brings the box into stock as a lot; an item deleted takes its lot (not weighed) and that lot's
-- stock-account entries with it, so that the stock account never keeps a box that no longer exists.
CREATE FUNCTION vemra_ven.item_recepcao_produto_lote() RETURNS trigger
    LANGUAGE plpgsql
AS $$
DECLARE
    v_lotes numeric[];
BEGIN
    IF TG_OP = 'INSERT' THEN
        INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,
            data_producao, codigo_almoxarifado, id_rastreio_origem, id_item_recepcao_produto, origem, producao,
            data_etiqueta, usuario_criacao)
        VALUES (nextval('vemra_pcp.sq_lote_entrada'),
            NEW.numero_caixa,
            NEW.sequencial_produto, coalesce(NEW.peso, 0), 1, coalesce(NEW.data_producao, clock_timestamp()::date),
            NEW.codigo_almoxarifado, NEW.id_rastreio_origem, NEW.id_item_recepcao_produto, 'RP', 0,
            clock_timestamp(), NEW.usuario);
        RETURN NEW;
    END IF;
    SELECT array_agg(le.id_lote_entrada) INTO v_lotes
      FROM vemra_pcp.lote_entrada le
     WHERE le.id_item_recepcao_produto = OLD.id_item_recepcao_produto
       AND NOT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd WHERE pd.id_lote_entrada = le.id_lote_entrada);
    IF v_lotes IS NOT NULL THEN
        DELETE FROM vemra_ven.conta_corrente_produto WHERE id_lote_entrada = ANY (v_lotes);
        DELETE FROM vemra_pcp.historico_bloqueio_lote_entrada WHERE id_lote_entrada = ANY (v_lotes);
        DELETE FROM vemra_pec.pesagem_desossa_saida_auto WHERE id_lote_entrada = ANY (v_lotes);
        DELETE FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = ANY (v_lotes);
    END IF;
    -- Weighed lots stay as they were recorded, without the item.
    UPDATE vemra_pcp.lote_entrada SET id_item_recepcao_produto = NULL
     WHERE id_item_recepcao_produto = OLD.id_item_recepcao_produto;
    RETURN OLD;
END
$$;
-- An item without a box number is not a box of its own and brings no lot.
CREATE TRIGGER item_recepcao_produto_lote AFTER INSERT ON vemra_ven.item_recepcao_produto
    FOR EACH ROW WHEN (NEW.numero_caixa IS NOT NULL) EXECUTE FUNCTION vemra_ven.item_recepcao_produto_lote();
CREATE TRIGGER item_recepcao_produto_sem_lote AFTER DELETE ON vemra_ven.item_recepcao_produto
    FOR EACH ROW EXECUTE FUNCTION vemra_ven.item_recepcao_produto_lote();
