-- Stored routines of the ERP packages the module calls. A package routine is named <package>__<routine>;
-- package variables are session settings (vemra.*).

-- VEMRA.PKG_VEMRA: the session's company and the user's rights.
CREATE FUNCTION vemra.pkg_vemra__set_empresa(p_empresa numeric) RETURNS void
    LANGUAGE sql
AS $$ SELECT set_config('vemra.empresa', coalesce(p_empresa::text, ''), false) $$;

CREATE FUNCTION vemra.pkg_vemra__get_empresa() RETURNS numeric
    LANGUAGE sql STABLE
AS $$ SELECT nullif(current_setting('vemra.empresa', true), '')::numeric $$;

CREATE FUNCTION vemra.pkg_vemra__get_no_insert() RETURNS numeric
    LANGUAGE sql STABLE
AS $$ SELECT no_insert FROM vemra.usuario_permissao WHERE usuario = session_user $$;

CREATE FUNCTION vemra.pkg_vemra__get_no_update() RETURNS numeric
    LANGUAGE sql STABLE
AS $$ SELECT no_update FROM vemra.usuario_permissao WHERE usuario = session_user $$;

CREATE FUNCTION vemra.pkg_vemra__get_no_delete() RETURNS numeric
    LANGUAGE sql STABLE
AS $$ SELECT no_delete FROM vemra.usuario_permissao WHERE usuario = session_user $$;

-- 1 when the session's user may work for the company.
CREATE FUNCTION vemra.permissao_empresa(p_empresa numeric) RETURNS numeric
    LANGUAGE sql STABLE
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM vemra.usuario_empresa
                              WHERE usuario = session_user AND codigo_empresa = p_empresa)
                THEN 1 ELSE 0 END::numeric
$$;

-- The session's formats: ISO dates in and out, day before month where a date is ambiguous.
CREATE FUNCTION vemra.set_nls_parameters() RETURNS void
    LANGUAGE sql
AS $$ SELECT set_config('datestyle', 'ISO, DMY', false) $$;

-- VEMRA.PKG_ERRO.MENSAGEM_ERRO: the user text of an error message. A registered key found in the message
-- (the longest one, when several are) gives its text; otherwise the message is the user text.
CREATE FUNCTION vemra.pkg_erro__mensagem_erro(p_mensagem text) RETURNS text
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(
        (SELECT mensagem FROM vemra.erro_mensagem
          WHERE strpos(p_mensagem, chave) > 0
          ORDER BY length(chave) DESC LIMIT 1),
        p_mensagem)
$$;

-- VEMRA_FIS.PKG_INCONSISTENCIA_CONTABIL: the inconsistencies the online posting found become the list shown
-- to the user; clearing forgets what is still pending.
CREATE FUNCTION vemra_fis.pkg_inconsistencia_contabil__grava_inconsistencia() RETURNS void
    LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    UPDATE vemra_fis.inconsistencia_dados SET situacao = 'G'
     WHERE sessao = vemra.sessao_atual() AND situacao = 'P'
$$;

CREATE FUNCTION vemra_fis.pkg_inconsistencia_contabil__zera_inconsistencia() RETURNS void
    LANGUAGE sql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    DELETE FROM vemra_fis.inconsistencia_dados
     WHERE sessao = vemra.sessao_atual() AND situacao = 'P'
$$;

-- VEMRA_VEN.PKG_LAYOUT_EXP.SETAR_DATA_UTILIZACAO: records that a label layout was used.
CREATE FUNCTION vemra_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp numeric) RETURNS void
    LANGUAGE sql
AS $$
    UPDATE vemra_ven.layout_exp SET data_utilizacao = date_trunc('second', clock_timestamp())
     WHERE id_layout_exp = p_id_layout_exp
$$;
