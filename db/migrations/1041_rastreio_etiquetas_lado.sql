-- The boxes numbered by a carcass side's label ("R" and the slaughter record in 13 digits), by their record.
CREATE INDEX IF NOT EXISTS lote_entrada_registro_etiqueta ON vemra_pcp.lote_entrada (substr(numero_caixa, 2, 13))
    WHERE left(numero_caixa, 1) = 'R';
