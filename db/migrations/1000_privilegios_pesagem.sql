-- The weighing role writes what a weighing station writes and nothing more.
--
-- Until now vemra_user could write every table of the ERP's schemas: users' rights, the configuration, products,
-- scale and printer settings, every master table. From here on it reads them all and writes only:
--   * the session's own scratch rows (views that show the session nothing but its own rows);
--   * the production rows the station writes itself, each table with its rights check and its user column taken
--     from the connected user: the refusal log (insert only), returns, second copies, RFID tags, production
--     stops, the graphics sent to a printer, the order's state (that column alone), and of the stock lots the
--     return's new box (insert, delete) and the second-copy mark (that column alone);
--   * everything else through the station's routines, which run with the rights of their owner and check the
--     connected user themselves (the recording, the reversal, pallets, the regrouping of lots, the detected
--     serial port, a layout's use, the production table's activation, the accounting inconsistencies).
-- The administration's role, vemra_administracao, keeps every write on the master data and configuration.
-- New tables are readable by the weighing role and writable only by the administration, until a migration says
-- otherwise (tests/database/privilegios_test.cpp lists what the weighing role may write and run).

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vemra_administracao') THEN
        CREATE ROLE vemra_administracao NOLOGIN;
    END IF;
END
$$;

DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY ARRAY['vemra', 'vemra_pcp', 'vemra_pec', 'vemra_ven', 'vemra_mat', 'vemra_fis', 'vemra_rh'] LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO vemra_administracao', s);
        EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO vemra_administracao', s);
        EXECUTE format('GRANT USAGE, SELECT, UPDATE ON ALL SEQUENCES IN SCHEMA %I TO vemra_administracao', s);
        EXECUTE format('REVOKE INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES, TRIGGER ON ALL TABLES IN SCHEMA %I'
                       ' FROM vemra_user, vemra_consulta, vemra_liberacao, PUBLIC', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I REVOKE INSERT, UPDATE, DELETE, TRUNCATE, REFERENCES,'
                       ' TRIGGER ON TABLES FROM vemra_user', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES'
                       ' TO vemra_administracao', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT, UPDATE ON SEQUENCES'
                       ' TO vemra_administracao', s);
    END LOOP;
END
$$;
-- Column privileges left from before would still let a column be written.
DO $$
DECLARE
    c record;
BEGIN
    FOR c IN SELECT table_schema, table_name, column_name, privilege_type, grantee
               FROM information_schema.column_privileges
              WHERE grantee IN ('vemra_user', 'vemra_consulta', 'vemra_liberacao', 'PUBLIC')
                AND privilege_type IN ('INSERT', 'UPDATE', 'REFERENCES')
                AND table_schema LIKE 'vemra%' LOOP
        EXECUTE format('REVOKE %s (%I) ON %I.%I FROM %s', c.privilege_type, c.column_name, c.table_schema,
                       c.table_name, CASE WHEN c.grantee = 'PUBLIC' THEN 'PUBLIC' ELSE quote_ident(c.grantee) END);
    END LOOP;
END
$$;

-- The session's scratch rows: every user writes its own (0950 gave them to the reading role as well).
GRANT SELECT, INSERT, UPDATE, DELETE ON vemra.vemra_session, vemra.clausula_in,
    vemra_fis.inconsistencia_pendente, vemra_fis.inconsistencia_contabilizacao TO vemra_user, vemra_consulta;

-- The production rows the station writes itself.
GRANT INSERT ON vemra_pec.pesagem_desossa_log TO vemra_user;
GRANT INSERT, DELETE ON vemra_pec.entrada_desossa_retorno TO vemra_user;
GRANT INSERT, DELETE ON vemra_pcp.lote_entrada TO vemra_user;
GRANT UPDATE (segunda_via) ON vemra_pcp.lote_entrada TO vemra_user;
GRANT INSERT ON vemra_pcp.segunda_via TO vemra_user;
GRANT INSERT, UPDATE ON vemra_pcp.tag_rfid TO vemra_user;
GRANT INSERT, UPDATE ON vemra_pcp.controle_parada_producao TO vemra_user;
GRANT INSERT ON vemra_pcp.arquivos_grf_impressao TO vemra_user;
GRANT UPDATE (situacao) ON vemra_pcp.ordem_producao TO vemra_user;

-- The station's routines that write what the weighing role may not write itself run as their owner. Each
-- refuses a user without the weighing right (or is harmless: a box number, a layout's date of use).
CREATE OR REPLACE FUNCTION vemra_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(
    p_id_parametro_balanca_item numeric, p_porta text) RETURNS void
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM vemra.exige_direito_pesagem();
    -- The station detects the port (COM1 to COM20) of a scale item that asks for it, and writes only that.
    UPDATE vemra_pcp.parametro_balanca_item
       SET porta = p_porta
     WHERE id_parametro_balanca_item = p_id_parametro_balanca_item AND detectar_porta_serial = 1
       AND p_porta ~* '^COM[0-9]{1,3}$';
END
$$;

ALTER FUNCTION vemra_pcp.pkg_pallet__desmontar_pallet(numeric, numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER FUNCTION vemra_pcp.pkg_pallet__reagrupa_lotes(character varying, numeric[], numeric, numeric[])
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER FUNCTION vemra_pec.pkg_pesagem_desossa__estornar_etiquetas(jsonb)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER FUNCTION vemra_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(numeric, character varying, character varying)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
ALTER FUNCTION vemra_ven.pkg_layout_exp__setar_data_utilizacao(numeric)
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;
-- The stock lot's replication log is written by its trigger, whoever changes the lot.
ALTER FUNCTION vemra_pcp.lote_entrada_expedido_cancelado()
    SECURITY DEFINER SET search_path = pg_catalog, pg_temp;

-- These run with their owner's rights: only the weighing role calls them.
DO $$
DECLARE
    f regprocedure;
BEGIN
    FOREACH f IN ARRAY ARRAY[
        'vemra_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(numeric, text)',
        'vemra_pcp.pkg_pallet__desmontar_pallet(numeric, numeric)',
        'vemra_pcp.pkg_pallet__reagrupa_lotes(character varying, numeric[], numeric, numeric[])',
        'vemra_pec.pkg_pesagem_desossa__estornar_etiquetas(jsonb)',
        'vemra_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(numeric, character varying, character varying)',
        'vemra_ven.pkg_layout_exp__setar_data_utilizacao(numeric)']::regprocedure[] LOOP
        EXECUTE format('REVOKE ALL ON FUNCTION %s FROM PUBLIC, vemra_consulta', f);
        EXECUTE format('GRANT EXECUTE ON FUNCTION %s TO vemra_user', f);
    END LOOP;
END
$$;

-- The user text of a routine the user may not run (a read-only user calling the recording).
INSERT INTO vemra.erro_mensagem (chave, mensagem)
VALUES ('permission denied for function', 'Usuário sem permissão para gravar na produção.')
ON CONFLICT (chave) DO NOTHING;
