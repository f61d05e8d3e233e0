-- Technical sheets: the raw materials a product is made of, and the materials that may replace a raw material
-- when production is allowed to change it.
CREATE TABLE vemra_pcp.ficha_tecnica (
    id_ficha_tecnica    numeric PRIMARY KEY,
    sequencial_produto  numeric NOT NULL REFERENCES vemra_ven.produto,
    descricao           varchar(120)
);

CREATE TABLE vemra_pcp.ficha_tecnica_item (
    id_ficha_tecnica_item  numeric PRIMARY KEY,
    id_ficha_tecnica       numeric NOT NULL REFERENCES vemra_pcp.ficha_tecnica,
    codigo_material        numeric NOT NULL REFERENCES vemra_mat.material,
    quantidade             numeric,
    alteracao_producao     numeric NOT NULL DEFAULT 0
);

CREATE TABLE vemra_pcp.ficha_tecnica_item_sub (
    id_ficha_tecnica_item  numeric NOT NULL REFERENCES vemra_pcp.ficha_tecnica_item,
    codigo_material        numeric NOT NULL REFERENCES vemra_mat.material,
    PRIMARY KEY (id_ficha_tecnica_item, codigo_material)
);
