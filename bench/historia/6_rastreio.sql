-- What the trace reads besides the production: weighings reversed at the stations (one in a thousand was weighed,
-- reversed and weighed again on its lot, the reversed one kept with who reversed it) and second copies of the labels
-- of returned boxes (one return in ten). And what the generator linked, by the same arithmetic as the other files:
-- the trace benchmark asks these functions which lots, weighings, orders, carcasses and second copies a box, a
-- carcass or a slaughter lot of the history must lead to.
SET session_replication_role = replica;

CREATE TABLE public.vemra_historia_elos_tamanho AS
SELECT :dias::bigint AS dias, :pesagens_dia::bigint AS pesagens_dia, :ordens_dia::bigint AS ordens_dia;

INSERT INTO vemra_pec.pesagem_desossa_estornada (id_pesagem_desossa, id_ordem_producao, numero, peso,
    sequencial_produto, usuario, data_movimento, forma_entrada, id_lote_entrada, id_registro_abate,
    etiqueta_rastreabilidade, banda, tara_gancheira, tara_carretilha, nome_terminal, data_estorno, usuario_estorno)
SELECT 200000000 + g, 10000000 + d * :ordens_dia + o, 0, CASE WHEN q THEN 55 ELSE 11 END,
       CASE WHEN q THEN 1 + o % 2 ELSE 3 + o % 2 END, 'OPERADOR', dia + time '04:50', CASE WHEN q THEN 'A' ELSE 'L' END,
       10000000 + g, CASE WHEN q THEN 10000000 + g / :ordens_dia END,
       CASE WHEN q THEN 'R' || lpad((10000000 + g / :ordens_dia)::text, 13, '0') || CASE WHEN o < 2 THEN 'A' ELSE 'B' END
                        || (1 + o % 2) END,
       CASE WHEN q THEN 1 + o / 2 END, 0, CASE WHEN q THEN 3.3 ELSE 0 END, 'DESOSSA01', dia + time '04:55',
       'SUPERVISOR'
  FROM generate_series(11, :dias::bigint * :pesagens_dia - 1, 1000) g,
       LATERAL (SELECT (g / :pesagens_dia)::int AS d, (g % :pesagens_dia)::int AS k) a,
       LATERAL (SELECT a.k % :ordens_dia AS o, :'fim'::date - :dias + a.d AS dia) x,
       LATERAL (SELECT x.o < 4 AS q) y;

INSERT INTO vemra_pcp.segunda_via (id_segunda_via, id_lote_entrada, id_motivo_segunda_via, estacao, data_segunda_via,
                                   usuario)
SELECT 10000000 + r, 10000000 + :dias::bigint * :pesagens_dia + r, NULL, 'DESOSSA01',
       :'fim'::date - :dias + ((r * 200 + 7) / :pesagens_dia)::int + time '15:10', 'SUPERVISOR'
  FROM generate_series(3, :dias::bigint * :pesagens_dia / 200 - 1, 10) r;

-- The links of the box of weighing g (its box number is 30000000 + g): its lot and the new lot of its return, its
-- weighing and the reversed one, its order, its carcass (quarters only) and the second copy of its return's label.
CREATE FUNCTION public.historia_elos_caixa(p_g bigint) RETURNS TABLE (elo text, id numeric)
    LANGUAGE sql STABLE
AS $$
    WITH x AS (SELECT p_g AS g, (p_g % t.pesagens_dia) % t.ordens_dia AS o, p_g / t.pesagens_dia AS d,
                      t.dias * t.pesagens_dia AS n, t.ordens_dia
                 FROM public.vemra_historia_elos_tamanho t)
    SELECT 'lote', 10000000 + g FROM x
    UNION ALL SELECT 'lote', 10000000 + n + (g - 7) / 200 FROM x WHERE g % 200 = 7
    UNION ALL SELECT 'pesagem', 10000000 + g FROM x
    UNION ALL SELECT 'pesagem', 200000000 + g FROM x WHERE g % 1000 = 11
    UNION ALL SELECT 'ordem', 10000000 + d * ordens_dia + o FROM x
    UNION ALL SELECT 'registro', 10000000 + g / ordens_dia FROM x WHERE o < 4
    UNION ALL SELECT 'segunda_via', 10000000 + (g - 7) / 200 FROM x WHERE g % 200 = 7 AND ((g - 7) / 200) % 10 = 3
$$;

-- The weighings of carcass c (slaughter record 10000000 + c): its quarters, weighed on orders 0..3 of the day.
CREATE FUNCTION public.historia_pesagens_carcaca(p_c bigint) RETURNS SETOF bigint
    LANGUAGE sql STABLE
AS $$
    SELECT g FROM public.vemra_historia_elos_tamanho t,
                  generate_series(p_c * t.ordens_dia, p_c * t.ordens_dia + t.ordens_dia - 1) g
     WHERE (g % t.pesagens_dia) % t.ordens_dia < 4 AND g < t.dias * t.pesagens_dia
$$;

CREATE FUNCTION public.historia_elos_carcaca(p_c bigint) RETURNS TABLE (elo text, id numeric)
    LANGUAGE sql STABLE
AS $$
    SELECT DISTINCT e.elo, e.id FROM public.historia_pesagens_carcaca(p_c) g, public.historia_elos_caixa(g) e
$$;

-- The carcasses of day d's slaughter lot (10000000 + d).
CREATE FUNCTION public.historia_elos_lote_abate(p_d bigint) RETURNS TABLE (elo text, id numeric)
    LANGUAGE sql STABLE
AS $$
    SELECT DISTINCT e.elo, e.id
      FROM public.vemra_historia_elos_tamanho t,
           generate_series((p_d * t.pesagens_dia + t.ordens_dia - 1) / t.ordens_dia,
                           ((p_d + 1) * t.pesagens_dia + t.ordens_dia - 1) / t.ordens_dia - 1) c,
           public.historia_elos_carcaca(c) e
$$;
