-- Cancelling and shipping stock lots. Only the stock routines change a lot's "cancelado" or "expedido": they raise
-- the package flag vemra_pcp.pkg_lote_entrada.v_setando_expedido_cancelado for the change, and every other update of
-- those columns is refused. Changes made outside replication mode are written to the replication log, from which the
-- plant's other databases take them; a change that came by replication is not logged again. Both switches are
-- session settings local to the transaction, so a failure or the end of the transaction always lowers them.

CREATE TABLE vemra.log_replicacao (
    id_log_replicacao  bigserial PRIMARY KEY,
    tabela             varchar(80) NOT NULL,
    chave              varchar(80) NOT NULL,
    operacao           char(1) NOT NULL,            -- 'U' update
    dados              jsonb NOT NULL,
    data               timestamp(0) NOT NULL DEFAULT clock_timestamp(),
    usuario            varchar(128) NOT NULL DEFAULT trim(session_user)
);

-- VEMRA.PKG_RPL.ENABLE_REPLICATION_MODE: switches replication mode on or off until the transaction ends.
CREATE FUNCTION vemra.pkg_rpl__enable_replication_mode(p_ligado boolean) RETURNS void
    LANGUAGE sql
AS $$ SELECT set_config('vemra.pkg_rpl.replication_mode', CASE WHEN p_ligado THEN '1' ELSE '0' END, true) $$;

CREATE FUNCTION vemra.pkg_rpl__replication_mode() RETURNS boolean
    LANGUAGE sql STABLE
AS $$ SELECT coalesce(current_setting('vemra.pkg_rpl.replication_mode', true), '') = '1' $$;

-- The package flag of vemra_pcp.pkg_lote_entrada, until the transaction ends.
CREATE FUNCTION vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(p_valor numeric) RETURNS void
    LANGUAGE sql
AS $$
    SELECT set_config('vemra_pcp.pkg_lote_entrada.v_setando_expedido_cancelado', coalesce(p_valor, 0)::text, true)
$$;

CREATE FUNCTION vemra_pcp.lote_entrada_expedido_cancelado() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF coalesce(current_setting('vemra_pcp.pkg_lote_entrada.v_setando_expedido_cancelado', true), '') <> '1' THEN
        RAISE EXCEPTION 'O lote % só pode ser cancelado ou expedido pelas rotinas de estoque.', OLD.id_lote_entrada
            USING ERRCODE = 'VM002';
    END IF;
    IF NOT vemra.pkg_rpl__replication_mode() THEN
        INSERT INTO vemra.log_replicacao (tabela, chave, operacao, dados)
        VALUES ('VEMRA_PCP.LOTE_ENTRADA', NEW.id_lote_entrada::text, 'U',
                jsonb_build_object('cancelado', NEW.cancelado, 'expedido', NEW.expedido,
                                   'data_cancelamento', NEW.data_cancelamento,
                                   'usuario_cancelamento', NEW.usuario_cancelamento));
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER lote_entrada_expedido_cancelado
    BEFORE UPDATE OF cancelado, expedido ON vemra_pcp.lote_entrada
    FOR EACH ROW
    WHEN (OLD.cancelado IS DISTINCT FROM NEW.cancelado OR OLD.expedido IS DISTINCT FROM NEW.expedido)
    EXECUTE FUNCTION vemra_pcp.lote_entrada_expedido_cancelado();
