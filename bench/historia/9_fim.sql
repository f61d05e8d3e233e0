-- After the load and the indexes: the sequences the station draws its numbers from start past the history.
DO $$
DECLARE
    r record;
    maior numeric;
BEGIN
    FOR r IN SELECT * FROM (VALUES
                 ('vemra_pec.sq_pesagem_desossa', 'vemra_pec.pesagem_desossa', 'id_pesagem_desossa', 'id_pesagem_desossa'),
                 ('vemra_pec.sq_pesagem_desossa_log', 'vemra_pec.pesagem_desossa_log', 'id_pesagem_desossa_log',
                  'id_pesagem_desossa_log'),
                 ('vemra_pec.sq_entrada_desossa_retorno', 'vemra_pec.entrada_desossa_retorno',
                  'id_entrada_desossa_retorno', 'id_entrada_desossa_retorno'),
                 ('vemra_pcp.sq_lote_entrada', 'vemra_pcp.lote_entrada', 'id_lote_entrada', 'id_lote_entrada'),
                 ('vemra_pcp.sq_numero_caixa', 'vemra_pcp.lote_entrada', 'numero_caixa::numeric', 'id_lote_entrada'),
                 ('vemra_pcp.sq_quarteio', 'vemra_pcp.quarteio', 'id_quarteio', 'id_quarteio'),
                 ('vemra_pcp.sq_pallet', 'vemra_pcp.pallet', 'id_pallet', 'id_pallet'),
                 ('vemra_ven.sq_conta_corrente_produto', 'vemra_ven.conta_corrente_produto',
                  'id_conta_corrente_produto', 'id_conta_corrente_produto'),
                 ('vemra_ven.sq_item_recepcao_produto', 'vemra_ven.item_recepcao_produto', 'id_item_recepcao_produto',
                  'id_item_recepcao_produto'),
                 ('vemra_pcp.sq_controle_parada_producao', 'vemra_pcp.controle_parada_producao',
                  'id_controle_parada_producao', 'id_controle_parada_producao')) AS s(sequencia, tabela, coluna, chave)
    LOOP
        -- Only the history's rows: their keys are the numbers from ten million on.
        EXECUTE format('SELECT max(%s) FROM %s WHERE %s >= 10000000 AND %s < 100000000', r.coluna, r.tabela,
                       r.chave, r.chave)
           INTO maior;
        IF maior IS NOT NULL THEN
            PERFORM setval(r.sequencia::regclass, greatest(maior + 1, nextval(r.sequencia::regclass))::bigint);
        END IF;
    END LOOP;
END
$$;
DROP TABLE public.vemra_historia_indice;

-- The weighings went in with the triggers off: each order's running total is made from them.
SELECT vemra_pec.refaz_total_pesagem_ordem();
