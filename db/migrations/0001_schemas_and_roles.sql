-- The ERP's schemas and the roles every ERP user works through.

DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vemra_user') THEN
        CREATE ROLE vemra_user NOLOGIN;
    END IF;
    -- Users allowed to release a weighing the rules refuse.
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'vemra_liberacao') THEN
        CREATE ROLE vemra_liberacao NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA vemra;
CREATE SCHEMA vemra_pcp;
CREATE SCHEMA vemra_pec;
CREATE SCHEMA vemra_ven;
CREATE SCHEMA vemra_mat;
CREATE SCHEMA vemra_fis;
CREATE SCHEMA vemra_rh;

DO $$
DECLARE
    s text;
BEGIN
    FOREACH s IN ARRAY ARRAY['vemra', 'vemra_pcp', 'vemra_pec', 'vemra_ven', 'vemra_mat', 'vemra_fis', 'vemra_rh'] LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO vemra_user', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT SELECT, INSERT, UPDATE, DELETE ON TABLES TO vemra_user', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT USAGE, SELECT ON SEQUENCES TO vemra_user', s);
        EXECUTE format('ALTER DEFAULT PRIVILEGES IN SCHEMA %I GRANT EXECUTE ON FUNCTIONS TO vemra_user', s);
    END LOOP;
END
$$;
