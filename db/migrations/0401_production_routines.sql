-- Routines of the production-control packages the entry screen and the station call.

-- VEMRA_PCP.PKG_HISTORICO_HORAS_TABELA_PCP

-- The state of a production table as production control sees it.
CREATE FUNCTION vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_tabela_pcp(p_id_tabela_pcp numeric)
    RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN t.data_encerramento IS NOT NULL THEN 'Encerrada'
                WHEN t.data_inicio IS NOT NULL THEN 'Iniciada'
                ELSE 'Programada' END
      FROM vemra_pcp.tabela_pcp t
     WHERE t.id_tabela_pcp = p_id_tabela_pcp
$$;

-- The letter of the table's last activity change; 'P' when it was never activated.
CREATE FUNCTION vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp numeric)
    RETURNS varchar
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(
        (SELECT h.situacao FROM vemra_pcp.historico_horas_tabela_pcp h
          WHERE h.id_tabela_pcp = p_id_tabela_pcp
          ORDER BY h.data_hora DESC, h.id_historico_horas_tabela_pcp DESC LIMIT 1),
        'P')
$$;

-- Switches a table's production entry: an active table (A or E) is deactivated with the reason given;
-- any other is activated with the letter given.
CREATE FUNCTION vemra_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(
    p_id_tabela_pcp numeric, p_motivo varchar, p_situacao varchar)
    RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    atual varchar := vemra_pcp.pkg_historico_horas_tabela_pcp__situacao_historico(p_id_tabela_pcp);
BEGIN
    IF atual IN ('A', 'E') THEN
        INSERT INTO vemra_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, motivo)
        VALUES (p_id_tabela_pcp, 'D', p_motivo);
    ELSE
        INSERT INTO vemra_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, motivo)
        VALUES (p_id_tabela_pcp, p_situacao, p_motivo);
    END IF;
END
$$;

-- VEMRA_PCP.PKG_LINHA_PRODUCAO.VISUALIZAOPTURNO: 1 when the table's orders may be seen in the current shift.
-- The plant works one shift per line: every order is visible.
CREATE FUNCTION vemra_pcp.pkg_linha_producao__visualizaopturno(
    p_id_tabela_pcp numeric, p_id_linha_producao numeric, p_tipo varchar)
    RETURNS numeric
    LANGUAGE sql STABLE
AS $$ SELECT 1::numeric $$;

-- VEMRA.HORAS: hours (with fractions) from one instant to another.
CREATE FUNCTION vemra.horas(p_inicio timestamp, p_fim timestamp) RETURNS numeric
    LANGUAGE sql IMMUTABLE
AS $$ SELECT round((extract(epoch FROM (p_fim - p_inicio)) / 3600)::numeric, 4) $$;

-- VEMRA.DIFERENCA_DATA_HORA: the same difference as text "hh:mm:ss" (hours may pass 24).
CREATE FUNCTION vemra.diferenca_data_hora(p_inicio timestamp, p_fim timestamp) RETURNS varchar
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT to_char(floor(s / 3600), 'FM00') || ':' || to_char(floor(mod(s, 3600) / 60), 'FM00') || ':' ||
           to_char(mod(s, 60), 'FM00')
      FROM (SELECT floor(abs(extract(epoch FROM (p_fim - p_inicio))))::numeric AS s) d
$$;
