-- The state of a production table as the production entry sees it: a table production control started but
-- whose entry was never activated (history not A or E) still counts as planned. The entry screen's list, its
-- re-check before deactivating, and the station's order list all read this one rule.
CREATE FUNCTION vemra_pcp.situacao_tabela_entrada(p_id_tabela_pcp numeric) RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN s.tabela = 'Iniciada' AND NOT s.historico IN ('A', 'E') THEN 'Programada'
                ELSE s.tabela END
      FROM (SELECT substr(vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp), 1, 30)
                       AS tabela,
                   substr(vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp), 1, 1)
                       AS historico) s
$$;
