-- Rights held by the database. Three roles stand behind the ERP's users:
--   vemra_consulta   reads: the schemas, the tables and views that vemra_user may read, the sequences and the
--                    session's own scratch tables; it writes nothing of the production;
--   vemra_user       weighs: what it always had (reading and writing the production tables);
--   vemra_liberacao  releases a weighing the rules refuse (with vemra_user).
-- A read-only user holds vemra_consulta only. On top of the roles, the user's flags in vemra.usuario_permissao
-- (no_insert, no_update, no_delete) take away what the role would give.

DO $$
DECLARE
    s text;
    t record;
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vemra_consulta') THEN
        CREATE ROLE vemra_consulta NOLOGIN;
    END IF;
    FOREACH s IN ARRAY ARRAY['vemra', 'vemra_pcp', 'vemra_pec', 'vemra_ven', 'vemra_mat', 'vemra_fis', 'vemra_rh'] LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO vemra_consulta', s);
        EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO vemra_consulta', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT ON TABLES TO vemra_consulta', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT ON SEQUENCES TO vemra_consulta', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO vemra_consulta', s);
    END LOOP;
    -- Whatever vemra_user may read, the reading role may read (base tables behind views stay closed).
    FOR t IN SELECT DISTINCT table_schema, table_name FROM information_schema.role_table_grants
              WHERE grantee = 'vemra_user' AND privilege_type = 'SELECT' LOOP
        EXECUTE format('GRANT SELECT ON %I.%I TO vemra_consulta', t.table_schema, t.table_name);
    END LOOP;
END
$$;

-- The session's own scratch rows (parameters handed over by the host, IN lists, the posting's inconsistencies)
-- are not production data: every user writes them.
GRANT SELECT, INSERT, UPDATE, DELETE ON vemra.vemra_session, vemra.clausula_in,
    vemra_fis.inconsistencia_pendente, vemra_fis.inconsistencia_contabilizacao TO vemra_consulta;

-- The roles that carry the weighing and the release rights.
CREATE FUNCTION vemra.papel_pesagem() RETURNS name
    LANGUAGE sql IMMUTABLE
AS $$ SELECT 'vemra_user'::name $$;

CREATE FUNCTION vemra.papel_liberacao() RETURNS name
    LANGUAGE sql IMMUTABLE
AS $$ SELECT 'vemra_liberacao'::name $$;

-- True when the user is a login role and a member of the role (directly or through others); a name that is no
-- login (a group role, nobody) is a member of nothing.
CREATE FUNCTION vemra.membro_de(p_usuario text, p_papel text) RETURNS boolean
    LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (SELECT 1 FROM pg_roles u, pg_roles p
                    WHERE u.rolname = p_usuario AND u.rolcanlogin AND p.rolname = p_papel
                      AND pg_has_role(u.oid, p.oid, 'MEMBER'))
$$;

-- What the connected user may do, for the screens to offer only that: reading always; weighing (record,
-- return, second copy, stop) with the weighing role and neither no_insert nor no_update; reversing with the
-- weighing right and not no_delete; releasing with the release role (the module's setting may name another).
CREATE FUNCTION vemra.pkg_vemra__direitos_usuario(p_papel_liberacao text DEFAULT NULL)
    RETURNS TABLE (usuario varchar, pesagem boolean, estorno boolean, liberacao boolean,
                   no_insert numeric, no_update numeric, no_delete numeric)
    LANGUAGE sql STABLE
AS $$
    SELECT trim(session_user)::varchar,
           d.papel AND coalesce(up.no_insert, 0) <> 1 AND coalesce(up.no_update, 0) <> 1,
           d.papel AND coalesce(up.no_insert, 0) <> 1 AND coalesce(up.no_update, 0) <> 1
                   AND coalesce(up.no_delete, 0) <> 1,
           vemra.membro_de(session_user, coalesce(nullif(p_papel_liberacao, ''), vemra.papel_liberacao())),
           coalesce(up.no_insert, 0), coalesce(up.no_update, 0), coalesce(up.no_delete, 0)
      FROM (SELECT vemra.membro_de(session_user, vemra.papel_pesagem()) AS papel) d
      LEFT JOIN vemra.usuario_permissao up ON up.usuario = session_user
$$;

-- Refuses the statement (SQLSTATE 42501) unless the connected user may write the production in each of the
-- ways named (INSERT, UPDATE, DELETE): the weighing role, and not the user's flag for it. One look-up, since
-- every statement that writes a production table asks.
CREATE FUNCTION vemra.exige_direito_gravacao(VARIADIC p_operacoes text[]) RETURNS void
    LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_papel boolean;
    v_insert numeric;
    v_update numeric;
    v_delete numeric;
    op text;
BEGIN
    -- The connected user is a login role; the weighing role always exists.
    SELECT pg_has_role(session_user, vemra.papel_pesagem(), 'MEMBER'), up.no_insert, up.no_update, up.no_delete
      INTO v_papel, v_insert, v_update, v_delete
      FROM (SELECT 1) um LEFT JOIN vemra.usuario_permissao up ON up.usuario = session_user;
    IF NOT v_papel THEN
        RAISE EXCEPTION USING ERRCODE = '42501',
            MESSAGE = format('Usuário %s sem permissão para gravar na produção.', session_user),
            HINT = format('O usuário precisa do papel %s.', vemra.papel_pesagem());
    END IF;
    FOREACH op IN ARRAY p_operacoes LOOP
        IF upper(op) = 'INSERT' AND v_insert = 1 THEN
            RAISE EXCEPTION USING ERRCODE = '42501',
                MESSAGE = format('Usuário %s sem permissão para incluir registros.', session_user);
        ELSIF upper(op) = 'UPDATE' AND v_update = 1 THEN
            RAISE EXCEPTION USING ERRCODE = '42501',
                MESSAGE = format('Usuário %s sem permissão para alterar registros.', session_user);
        ELSIF upper(op) = 'DELETE' AND v_delete = 1 THEN
            RAISE EXCEPTION USING ERRCODE = '42501',
                MESSAGE = format('Usuário %s sem permissão para excluir registros.', session_user);
        END IF;
    END LOOP;
END
$$;

-- The weighing right as a whole (a recording inserts and updates).
CREATE FUNCTION vemra.exige_direito_pesagem() RETURNS void
    LANGUAGE sql STABLE
AS $$ SELECT vemra.exige_direito_gravacao('INSERT', 'UPDATE') $$;

GRANT EXECUTE ON FUNCTION vemra.papel_pesagem(), vemra.papel_liberacao(), vemra.membro_de(text, text),
    vemra.pkg_vemra__direitos_usuario(text), vemra.exige_direito_gravacao(text[]), vemra.exige_direito_pesagem()
    TO vemra_user, vemra_consulta;

-- The user text of a write the server refused for want of a table privilege (a read-only user writing straight
-- at a table).
INSERT INTO vemra.erro_mensagem (chave, mensagem)
VALUES ('permission denied for table', 'Usuário sem permissão para gravar na produção.')
ON CONFLICT (chave) DO NOTHING;
