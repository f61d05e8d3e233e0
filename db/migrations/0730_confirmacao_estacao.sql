-- What the station's weighing confirmation reads besides the recording itself.

-- The installation generates stock at the slaughter ('X': automatic quartering of the deboning room's carcasses).
ALTER TABLE vemra.config_vemra ADD COLUMN IF NOT EXISTS gerar_estoque_abate varchar(1);

-- A family's place in the carcass (1 hindquarter, 2 shoulder, 3 forequarter), for the yield control of pieces
-- read from carcass-side labels.
ALTER TABLE vemra_pcp.familia ADD COLUMN IF NOT EXISTS referencia_rastreabilidade numeric;

-- The packing of a product: the weights of its individual and collective packages, and the weight of the box it
-- travels in (the collective package, else the individual one). One row, zeros without packaging.
CREATE OR REPLACE FUNCTION vemra_ven.embalagens_produto(p_sequencial_produto numeric)
    RETURNS TABLE (embalagem_individual numeric, embalagem_coletiva numeric, peso_embalagem numeric)
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(ei.peso, 0), coalesce(ec.peso, 0), coalesce(ec.peso, ei.peso, 0)
      FROM (SELECT 1) um
      LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = p_sequencial_produto
      LEFT JOIN vemra_ven.embalagem ei ON ei.id_embalagem = p.embalagem_individual
      LEFT JOIN vemra_ven.embalagem ec ON ec.id_embalagem = p.embalagem_coletiva
$$;

-- The state of a production table as the ERP's production control leaves it ('C': concluded, no more weighings).
ALTER TABLE vemra_pcp.tabela_pcp ADD COLUMN IF NOT EXISTS situacao char(1);
