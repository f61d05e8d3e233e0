-- Raw material given back to stock from a deboning order. A box that entered an order (its lot weighed into the
-- order) can be returned in parts: each return creates a new stock box holding the returned net weight and a row
-- naming the order, the box read and the new box. What one box returns, over all its returns, never exceeds what
-- it weighed when it entered the order; the recording locks the box read before it adds up its returns.

CREATE TABLE vemra_pec.entrada_desossa_retorno (
    id_entrada_desossa_retorno  numeric PRIMARY KEY DEFAULT nextval('vemra_pec.sq_entrada_desossa_retorno'),
    id_ordem_producao           numeric NOT NULL REFERENCES vemra_pcp.ordem_producao,
    id_lote_entrada_lido        numeric NOT NULL REFERENCES vemra_pcp.lote_entrada,
    peso_retorno                numeric NOT NULL CHECK (peso_retorno > 0),
    qtde_pecas_retorno          numeric,
    id_lote_entrada_retorno     numeric NOT NULL UNIQUE REFERENCES vemra_pcp.lote_entrada,
    id_item_recepcao_produto    numeric,
    usuario                     varchar(128) NOT NULL DEFAULT trim(session_user),
    data_retorno                timestamp(0) NOT NULL DEFAULT date_trunc('second', clock_timestamp())
);
CREATE INDEX entrada_desossa_retorno_ordem ON vemra_pec.entrada_desossa_retorno (id_ordem_producao);
CREATE INDEX entrada_desossa_retorno_lido ON vemra_pec.entrada_desossa_retorno (id_lote_entrada_lido);

-- Who may print a second copy of a box label.
ALTER TABLE vemra_rh.funcionario ADD COLUMN IF NOT EXISTS permite_impressao_2_via numeric NOT NULL DEFAULT 0;

-- 1: the product's boxes get a label when they are produced (a return's new box among them).
ALTER TABLE vemra_ven.produto
    ADD COLUMN IF NOT EXISTS imprimir_etiqueta_producao numeric NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS sexo char(1);

-- The language a box's label is printed in: the box's own, else the smallest of its production table's items.
ALTER TABLE vemra_pcp.lote_entrada ADD COLUMN IF NOT EXISTS id_idioma numeric;
ALTER TABLE vemra_pcp.item_tabela_pcp ADD COLUMN IF NOT EXISTS id_idioma numeric;

-- The session's company for the rest of the transaction only: a failure or the end of the transaction puts the
-- session's own company back.
CREATE FUNCTION vemra.pkg_vemra__set_empresa_local(p_empresa numeric) RETURNS void
    LANGUAGE sql
AS $$ SELECT set_config('vemra.empresa', coalesce(p_empresa::text, ''), true) $$;
