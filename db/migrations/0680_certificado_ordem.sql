-- The sanitary certificate number of the raw material of an order, printed on the weighing report.
ALTER TABLE vemra_pcp.ordem_producao ADD COLUMN IF NOT EXISTS numero_certificado varchar(30);
