-- Who writes the production, and the name it is written under, are the database's to say.
--
-- Every statement that writes one of the production tables first checks the connected user's right for it
-- (the weighing role and the user's flag for INSERT, UPDATE or DELETE): a refused user writes nothing, whatever
-- path the statement came by. Every user column of these tables that a statement fills (who weighed, who
-- cancelled, who stopped the line, ...) takes the connected user, never a name the client sent. The releaser
-- of a refused weighing is another user, verified on a connection of its own: the log takes the name given,
-- but only a member of the release role.
--
-- Superusers (the administration, data loads) are not held to this: they write what they write.

CREATE FUNCTION vemra.confere_direito_gravacao() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    PERFORM vemra.exige_direito_gravacao(TG_OP);
    RETURN NULL;
END
$$;

-- Asked for every row written: in PL/pgSQL its plan is kept for the session (an SQL function would plan its
-- look-up again on every call).
CREATE FUNCTION vemra.superusuario_sessao() RETURNS boolean
    LANGUAGE plpgsql STABLE
AS $$
BEGIN
    RETURN coalesce((SELECT rolsuper FROM pg_roles WHERE rolname = session_user), false);
END
$$;

-- The releaser named in a refusal log must hold the release right.
CREATE FUNCTION vemra_pec.confere_usuario_liberacao() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF coalesce(NEW.usuario_liberacao, '') <> ''
       AND (TG_OP = 'INSERT' OR NEW.usuario_liberacao IS DISTINCT FROM OLD.usuario_liberacao)
       AND NOT vemra.superusuario_sessao()
       AND NOT vemra.membro_de(NEW.usuario_liberacao, vemra.papel_liberacao()) THEN
        RAISE EXCEPTION USING ERRCODE = '42501',
            MESSAGE = format('Usuário %s sem permissão para liberar pesagens.', NEW.usuario_liberacao);
    END IF;
    RETURN NEW;
END
$$;

DO $$
DECLARE
    t record;
    c text;
    v_corpo text;
BEGIN
    FOR t IN SELECT * FROM (VALUES
        ('vemra_pec', 'pesagem_desossa', ARRAY['usuario']),
        ('vemra_pec', 'pesagem_desossa_log', ARRAY['username']),
        ('vemra_pec', 'pesagem_desossa_saida_auto', NULL),
        ('vemra_pec', 'entrada_desossa_retorno', ARRAY['usuario']),
        ('vemra_pcp', 'lote_entrada', ARRAY['usuario_cancelamento', 'usuario_criacao']),
        ('vemra_pcp', 'quarteio', ARRAY['usuario_criacao', 'usuario_estorno']),
        ('vemra_pcp', 'pallet', ARRAY['usuario_montagem', 'usuario_desmontagem']),
        ('vemra_pcp', 'gancheira', ARRAY['usuario_criacao', 'usuario_desmontagem']),
        ('vemra_pcp', 'controle_parada_producao', ARRAY['operador']),
        ('vemra_pcp', 'segunda_via', ARRAY['usuario']),
        ('vemra_pcp', 'tag_rfid', ARRAY['usuario']),
        ('vemra_pcp', 'ordem_producao', NULL),
        ('vemra_pcp', 'historico_horas_tabela_pcp', ARRAY['usuario']),
        ('vemra_ven', 'conta_corrente_produto', ARRAY['usuario']),
        ('vemra_ven', 'item_recepcao_produto', ARRAY['usuario']),
        ('vemra_ven', 'item_pedido', NULL),
        ('vemra_ven', 'item_pedido_lote', NULL)) AS v(esquema, tabela, colunas)
    LOOP
        EXECUTE format('CREATE TRIGGER a_confere_direito_gravacao BEFORE INSERT OR UPDATE OR DELETE ON %I.%I'
                       ' FOR EACH STATEMENT EXECUTE FUNCTION vemra.confere_direito_gravacao()',
                       t.esquema, t.tabela);
        CONTINUE WHEN t.colunas IS NULL;
        -- <table>__usuario_sessao: a value written into one of the user columns (on insert, or changed by an
        -- update) becomes the connected user; a column emptied (a reversal clearing who cancelled) stays empty.
        v_corpo := '';
        FOREACH c IN ARRAY t.colunas LOOP
            v_corpo := v_corpo || format(
                E'    IF coalesce(NEW.%1$I::text, \'\') <> \'\' AND (TG_OP = \'INSERT\' OR NEW.%1$I IS DISTINCT FROM OLD.%1$I) THEN\n'
                || E'        NEW.%1$I := trim(session_user);\n'
                || E'    END IF;\n', c);
        END LOOP;
        EXECUTE format(E'CREATE FUNCTION %I.%I() RETURNS trigger LANGUAGE plpgsql AS $corpo$\nBEGIN\n'
                       || E'    IF vemra.superusuario_sessao() THEN\n        RETURN NEW;\n    END IF;\n'
                       || E'%s    RETURN NEW;\nEND\n$corpo$',
                       t.esquema, t.tabela || '__usuario_sessao', v_corpo);
        EXECUTE format('CREATE TRIGGER a_grava_usuario_sessao BEFORE INSERT OR UPDATE ON %I.%I'
                       ' FOR EACH ROW EXECUTE FUNCTION %I.%I()',
                       t.esquema, t.tabela, t.esquema, t.tabela || '__usuario_sessao');
    END LOOP;
END
$$;

CREATE TRIGGER a_confere_usuario_liberacao BEFORE INSERT OR UPDATE ON vemra_pec.pesagem_desossa_log
    FOR EACH ROW EXECUTE FUNCTION vemra_pec.confere_usuario_liberacao();
