-- The demo plant: one company, its ERP users and the configuration. Passwords are not here: the set-up script
-- gives each user a generated password kept outside the repository.

DO $$
DECLARE
    u text;
BEGIN
    FOREACH u IN ARRAY ARRAY['OPERADOR', 'SUPERVISOR', 'CONSULTA'] LOOP
        IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = u) THEN
            EXECUTE format('CREATE ROLE %I LOGIN', u);
        END IF;
        EXECUTE format('GRANT vemra_user TO %I', u);
    END LOOP;
    GRANT vemra_liberacao TO "SUPERVISOR";
END
$$;

INSERT INTO vemra_fis.empresa (codigo_empresa, razao_social, nome_fantasia)
VALUES (1, 'Frigorífico Vale Verde Ltda', 'VALE VERDE'),
       (2, 'Vale Verde Carnes Nordeste S/A', 'VV NORDESTE');

INSERT INTO vemra.config_vemra (versao_controle_estoque, utiliza_rendimento, arquivo_balanca_desossa)
VALUES (2, 0, NULL);

INSERT INTO vemra.usuario_empresa (usuario, codigo_empresa)
VALUES ('OPERADOR', 1), ('SUPERVISOR', 1), ('SUPERVISOR', 2), ('CONSULTA', 1);

-- The read-only user may look, not change.
INSERT INTO vemra.usuario_permissao (usuario, no_insert, no_update, no_delete)
VALUES ('OPERADOR', 0, 0, 0), ('SUPERVISOR', 0, 0, 0), ('CONSULTA', 1, 1, 1);
