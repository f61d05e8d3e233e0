-- The demo plant's station settings: the company's SIF number and box numbering, quartering labels printed.
UPDATE vemra_fis.empresa SET sif = 2145 WHERE codigo_empresa = 1;
UPDATE vemra_fis.empresa SET sif = 3871 WHERE codigo_empresa = 2;
UPDATE vemra.config_vemra SET imprimir_etq_quarteio = 1;

INSERT INTO vemra_pcp.parametro_numero_etiqueta (id_parametro_numero_etiqueta, codigo_empresa, formato_numero_caixa,
                                                 imprime_empresa)
VALUES (1, 1, '00000000', 0);
