-- The night shift's weighings of the closed order 1006, so that its weighing report has species, products and
-- carcass qualities to group by; and the sanitary certificates of the orders the report shows.
UPDATE vemra_pcp.ordem_producao SET numero_certificado = 'CSN-2026/04412' WHERE id_ordem_producao = 1001;
UPDATE vemra_pcp.ordem_producao SET numero_certificado = 'CSN-2026/04398' WHERE id_ordem_producao = 1006;

INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, sequencial_produto,
    id_especie_gado, id_qualidade_carcaca, usuario, data_movimento, forma_entrada, tara_gancheira, tara_carretilha,
    tara_balancim, nome_terminal)
SELECT 900000 + n, 1006, n, round((11.5 + (n * 13 % 17) * 0.487)::numeric, 3), CASE WHEN n % 3 = 0 THEN 4 ELSE 3 END,
       CASE WHEN n > 26 THEN 2 ELSE 1 END, CASE WHEN n % 7 = 0 THEN NULL ELSE 1 + n % 3 END, 'OPERADOR',
       (current_date - 1 + time '22:00' + n * interval '9 minutes')::timestamp(0), 'L', 0.4, 0.9, NULL, 'DEMO'
  FROM generate_series(1, 30) n;
