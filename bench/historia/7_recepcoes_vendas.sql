-- What the plant receives and sells: the receptions of boxes from other plants (one box group of 50 in ten came
-- in a reception, two days before it was weighed: the reception, an item per box, the materials received), the
-- sales orders (30 a day) and the items of every production table (40 each, every other one for a sales order).
SET session_replication_role = replica;

INSERT INTO vemra_ven.recepcao_produto (id_recepcao_produto, tipo_recepcao, codigo_empresa, data_recepcao)
SELECT 10000000 + r, 'E', 1, :'fim'::date - :dias + (r * 50 / :pesagens_dia)::int - 2
  FROM generate_series(5, :dias::bigint * :pesagens_dia / 50 - 1, 10) r;

INSERT INTO vemra_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto,
    numero_caixa, peso, peso_bruto, data_producao, codigo_almoxarifado, usuario)
SELECT 10000000 + g, 10000000 + g / 50, 3 + o % 2, (30000000 + g)::text, 11 + (g % 991) / 100.0,
       12.3 + (g % 991) / 100.0, dia - 3, 10, 'OPERADOR'
  FROM generate_series(0, :dias::bigint * :pesagens_dia - 1) g,
       LATERAL (SELECT (g % :pesagens_dia) % :ordens_dia AS o,
                       :'fim'::date - :dias + (g / :pesagens_dia)::int AS dia) x
 WHERE (g / 50) % 10 = 5 AND x.o >= 4;

INSERT INTO vemra_ven.item_recepcao_material (id_recepcao_produto, codigo_material)
SELECT 10000000 + r, p.codigo_material
  FROM generate_series(5, :dias::bigint * :pesagens_dia / 50 - 1, 10) r
  JOIN vemra_ven.produto p ON p.sequencial_produto IN (3, 4);

INSERT INTO vemra_ven.ordem_venda (id_ordem_venda, codigo_empresa, id_destino_abate)
SELECT 10000000 + d * 30 + k, 1, (ARRAY[1, 2, 3, 10, 11])[1 + k % 5]
  FROM generate_series(0, :dias - 1) d, generate_series(0, 29) k;

INSERT INTO vemra_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, quantidade,
                                       id_ordem_venda)
SELECT 10000000 + (d * :tabelas_dia + t) * 40 + i, 10000000 + d * :tabelas_dia + t, 8 + i % 4, 100 + i * 10,
       CASE WHEN i % 2 = 0 THEN 10000000 + d * 30 + (t * 20 + i / 2) % 30 END
  FROM generate_series(0, :dias - 1) d, generate_series(0, :tabelas_dia - 1) t, generate_series(0, 39) i;
