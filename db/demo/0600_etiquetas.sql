-- The entry label of line 1: a text layout a person can read (the order, its date, product and line, and what
-- was weighed on it so far), and two graphic packages for label printers, the first needed by that layout.

INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, sql) VALUES
    (1, 'ENTRADA DESOSSA - LINHA', 1,
     'SELECT op.id_ordem_producao, op.data, l.descricao AS linha, p.descricao AS produto,
       (SELECT coalesce(sum(pd.peso), 0) FROM vemra_pec.pesagem_desossa pd
         WHERE pd.id_ordem_producao = op.id_ordem_producao) AS peso_total,
       (SELECT count(*) FROM vemra_pec.pesagem_desossa pd
         WHERE pd.id_ordem_producao = op.id_ordem_producao) AS pesagens
  FROM vemra_pcp.ordem_producao op
  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp
  JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
  LEFT JOIN vemra_ven.produto p ON p.sequencial_produto = op.sequencial_produto
 WHERE op.id_ordem_producao = :ID_ORDEM_PRODUCAO::numeric'),
    (2, 'ENTRADA DESOSSA - INATIVA', 0, 'SELECT 1 AS um');

INSERT INTO vemra_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
    (1, 1, 1, 1), (2, 1, 2, 0), (3, 1, 3, 0), (4, 1, 4, 1);

INSERT INTO vemra_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,
                                        conteudo, nome) VALUES
    (1, 1, 1, 'C', NULL, 7, 'ORDEM', 'Rótulo da ordem'),
    (2, 1, 2, 'V', 'FM000000', 10, 'ID_ORDEM_PRODUCAO', 'Ordem'),
    (3, 1, 3, 'C', NULL, 5, 'DATA', 'Rótulo da data'),
    (4, 1, 4, 'V', 'DD/MM/YYYY', 10, 'DATA', 'Data'),
    (5, 2, 1, 'C', NULL, NULL, 'PRODUTO: ', 'Rótulo do produto'),
    (6, 2, 2, 'V', NULL, NULL, 'PRODUTO', 'Produto'),
    (7, 3, 1, 'C', NULL, NULL, 'LINHA: ', 'Rótulo da linha'),
    (8, 3, 2, 'V', NULL, NULL, 'LINHA', 'Linha'),
    (9, 4, 1, 'C', NULL, 12, 'PESO TOTAL', 'Rótulo do peso'),
    (10, 4, 2, 'V', 'FM999G990D000', 12, 'PESO_TOTAL', 'Peso total'),
    (11, 4, 3, 'C', NULL, 3, 'KG', 'Unidade'),
    (12, 4, 4, 'V', 'FM990', 4, 'PESAGENS', 'Pesagens'),
    (13, 4, 5, 'C', NULL, 8, 'PESAGENS', 'Rótulo das pesagens');

UPDATE vemra_pcp.linha_producao SET id_layout_etq_entrada_desossa = 1, etiqueta_ativa = 1 WHERE id_linha_producao = 1;
UPDATE vemra_pcp.linha_producao SET id_layout_etq_entrada_desossa = 2, etiqueta_ativa = 0 WHERE id_linha_producao = 2;

INSERT INTO vemra_pcp.pacote_grf (id_pacote_grf, descricao) VALUES (1, 'LOGOTIPOS DESOSSA'), (2, 'SELOS DE INSPEÇÃO');

-- Small ZPL graphics (~DG: a name, the byte count, the bytes per row, then the picture in hexadecimal).
INSERT INTO vemra_pcp.arquivos_grf (id_arquivos_grf, id_pacote_grf, nome_arquivo, arquivo) VALUES
    (1, 1, 'LOGO.GRF', convert_to(E'~DGR:LOGO.GRF,00016,002,\nFFFF800180018001800180018001FFFF\n', 'UTF8')),
    (2, 1, 'BOI.GRF', convert_to(E'~DGR:BOI.GRF,00008,001,\n183C7EFFFF7E3C18\n', 'UTF8')),
    (3, 2, 'SIF.GRF', convert_to(E'~DGR:SIF.GRF,00008,001,\nFF818181818181FF\n', 'UTF8'));

INSERT INTO vemra_ven.layout_exp_grf (id_layout_exp, id_pacote_grf) VALUES (1, 1);
