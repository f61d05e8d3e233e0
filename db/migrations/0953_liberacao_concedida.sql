-- A release of a refused weighing, given by the releaser on a connection of its own. The release login opens a
-- second connection with the releaser's name and password; on it, the releaser grants the release to the
-- station's session (its backend process id). The station's log of the released refusal then names the
-- releaser, and the database takes that name only against such a grant: given by that user, to this session,
-- in the last two minutes, and not used before. Each grant releases one log row.
--
-- While the station does not ask for grants yet, the check is off: vemra.config_vemra.exige_concessao_liberacao
-- = 1 turns it on (the log's releaser must then hold a grant; without it, a member of the release role is
-- enough, as before).

ALTER TABLE vemra.config_vemra ADD COLUMN IF NOT EXISTS exige_concessao_liberacao numeric NOT NULL DEFAULT 0;

CREATE TABLE vemra_pec.liberacao_concedida (
    id_liberacao_concedida  uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    usuario                 varchar(128) NOT NULL,
    pid_sessao              integer NOT NULL,
    concedida_em            timestamptz NOT NULL DEFAULT clock_timestamp(),
    usada_em                timestamptz
);
CREATE INDEX liberacao_concedida_sessao ON vemra_pec.liberacao_concedida (pid_sessao, usuario)
    WHERE usada_em IS NULL;
-- Nobody writes the grants but the two routines below.
REVOKE ALL ON vemra_pec.liberacao_concedida FROM PUBLIC, vemra_user, vemra_consulta;
GRANT SELECT ON vemra_pec.liberacao_concedida TO vemra_user, vemra_consulta;

-- Called on the releaser's own connection, logged in with the releaser's password: grants one release to the
-- station's session. Refused (42501) unless the connected user holds the release role.
CREATE FUNCTION vemra_pec.pkg_pesagem_desossa__concede_liberacao(p_pid_sessao integer) RETURNS uuid
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_id uuid;
BEGIN
    IF NOT vemra.membro_de(session_user, vemra.papel_liberacao()) THEN
        RAISE EXCEPTION USING ERRCODE = '42501',
            MESSAGE = format('Usuário %s sem permissão para liberar pesagens.', session_user);
    END IF;
    IF p_pid_sessao IS NULL OR p_pid_sessao = pg_backend_pid() THEN
        RAISE EXCEPTION USING ERRCODE = '42501',
            MESSAGE = 'A liberação é dada numa conexão do liberador para a sessão da estação.';
    END IF;
    INSERT INTO vemra_pec.liberacao_concedida (usuario, pid_sessao)
    VALUES (trim(session_user), p_pid_sessao)
    RETURNING id_liberacao_concedida INTO v_id;
    RETURN v_id;
END
$$;

-- Takes the oldest open grant of the releaser to this session, or answers false.
CREATE FUNCTION vemra_pec.pkg_pesagem_desossa__usa_liberacao(p_usuario text) RETURNS boolean
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_id uuid;
BEGIN
    SELECT id_liberacao_concedida INTO v_id
      FROM vemra_pec.liberacao_concedida
     WHERE pid_sessao = pg_backend_pid() AND usuario = p_usuario AND usada_em IS NULL
       AND concedida_em > clock_timestamp() - interval '2 minutes'
     ORDER BY concedida_em
     LIMIT 1
       FOR UPDATE SKIP LOCKED;
    IF v_id IS NULL THEN
        RETURN false;
    END IF;
    UPDATE vemra_pec.liberacao_concedida SET usada_em = clock_timestamp() WHERE id_liberacao_concedida = v_id;
    RETURN true;
END
$$;

REVOKE ALL ON FUNCTION vemra_pec.pkg_pesagem_desossa__concede_liberacao(integer),
    vemra_pec.pkg_pesagem_desossa__usa_liberacao(text) FROM PUBLIC, vemra_user, vemra_consulta;
GRANT EXECUTE ON FUNCTION vemra_pec.pkg_pesagem_desossa__concede_liberacao(integer) TO vemra_liberacao;
GRANT EXECUTE ON FUNCTION vemra_pec.pkg_pesagem_desossa__usa_liberacao(text) TO vemra_user;

-- The log's releaser: a member of the release role, and with the check on, holding a grant to this session.
CREATE OR REPLACE FUNCTION vemra_pec.confere_usuario_liberacao() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF coalesce(NEW.usuario_liberacao, '') = ''
       OR (TG_OP = 'UPDATE' AND NEW.usuario_liberacao IS NOT DISTINCT FROM OLD.usuario_liberacao)
       OR vemra.superusuario_sessao() THEN
        RETURN NEW;
    END IF;
    IF NOT vemra.membro_de(NEW.usuario_liberacao, vemra.papel_liberacao()) THEN
        RAISE EXCEPTION USING ERRCODE = '42501',
            MESSAGE = format('Usuário %s sem permissão para liberar pesagens.', NEW.usuario_liberacao);
    END IF;
    IF coalesce((SELECT exige_concessao_liberacao FROM vemra.config_vemra), 0) = 1
       AND NOT vemra_pec.pkg_pesagem_desossa__usa_liberacao(NEW.usuario_liberacao) THEN
        RAISE EXCEPTION USING ERRCODE = '42501',
            MESSAGE = format('A liberação de %s não foi confirmada com a senha do liberador.', NEW.usuario_liberacao);
    END IF;
    RETURN NEW;
END
$$;
