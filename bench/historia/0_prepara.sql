-- Before the load: the secondary indexes of the tables that grow with the plant's history are kept aside and
-- dropped, so that the rows go in without index upkeep; 9_indices.sql builds them again, in one pass each.
CREATE TABLE public.vemra_historia_indice (tabela text NOT NULL, nome text NOT NULL, definicao text NOT NULL);

INSERT INTO public.vemra_historia_indice (tabela, nome, definicao)
SELECT i.schemaname || '.' || i.tablename, i.schemaname || '.' || i.indexname, i.indexdef
  FROM pg_indexes i
 WHERE (i.schemaname, i.tablename) IN (('vemra_pcp', 'lote_entrada'), ('vemra_pec', 'pesagem_desossa'),
                                       ('vemra_ven', 'conta_corrente_produto'), ('vemra_pcp', 'quarteio'),
                                       ('vemra_pec', 'registro_abate'), ('vemra_pec', 'pesagem_desossa_log'),
                                       ('vemra_pec', 'entrada_desossa_retorno'), ('vemra_pcp', 'tabela_pcp'),
                                       ('vemra_pcp', 'ordem_producao'), ('vemra_pcp', 'historico_horas_tabela_pcp'),
                                       ('vemra_ven', 'item_recepcao_produto'), ('vemra_pcp', 'item_tabela_pcp'),
                                       ('vemra_pec', 'historico_anomalia'),
                                       ('vemra_pec', 'historico_abertura_camara_item'),
                                       ('vemra_pcp', 'historico_bloqueio_lote_entrada'),
                                       ('vemra_pcp', 'controle_parada_producao'))
   AND NOT EXISTS (SELECT 1 FROM pg_constraint c
                    WHERE c.conindid = format('%I.%I', i.schemaname, i.indexname)::regclass);

DO $$
DECLARE
    r record;
BEGIN
    FOR r IN SELECT nome FROM public.vemra_historia_indice LOOP
        EXECUTE 'DROP INDEX ' || r.nome;
    END LOOP;
END
$$;
