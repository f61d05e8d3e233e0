-- A product made of pieces of several raw-material families (a whole side made of forequarter and hindquarter,
-- say): reading the label of one piece of a carcass side checks that no label of the other families' pieces of
-- the same side was read already.
CREATE TABLE IF NOT EXISTS vemra_ven.composicao_rastreabilidade (
    sequencial_produto  numeric NOT NULL REFERENCES vemra_ven.produto,
    id_familia          numeric NOT NULL REFERENCES vemra_pcp.familia,
    PRIMARY KEY (sequencial_produto, id_familia)
);
