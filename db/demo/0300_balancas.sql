-- Scale models of the demo plant: the generic routine (positions configured per station) and the three models
-- with a built-in layout.

INSERT INTO vemra_pcp.balanca (id_balanca, nome_modelo_balanca, rotina)
VALUES (1, 'GENERICA', 'G'),
       (2, 'TOLEDO', 'F'),
       (3, 'LIDER', 'F'),
       (4, 'DIGITRON', 'F');
SELECT setval('vemra_pcp.sq_balanca', 100);
