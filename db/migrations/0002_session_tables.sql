-- Tables private to each database session. Oracle keeps these as session-private tables; here one shared table
-- holds the rows of every session, keyed by the session, and a view shows each session only its own rows. The
-- base tables are not granted to anyone: users reach them only through the views.

-- The key of the current session: the server process and the moment it started, so that a process id that
-- the server reuses later never sees the rows of the earlier session.
CREATE FUNCTION vemra.sessao_atual() RETURNS text
    LANGUAGE sql STABLE PARALLEL RESTRICTED
AS $$
    SELECT pg_backend_pid()::text || '@' || extract(epoch FROM backend_start)::text
      FROM pg_stat_get_activity(pg_backend_pid())
$$;

-- Parameters the host leaves for the module (rows named "*BDE*<parameter>").
CREATE TABLE vemra.vemra_session_dados (
    sessao   text NOT NULL DEFAULT vemra.sessao_atual(),
    name     varchar(200) NOT NULL,
    c_value  varchar(4000),
    n_value  numeric,
    d_value  timestamp(0)
);
CREATE INDEX vemra_session_dados_sessao ON vemra.vemra_session_dados (sessao);
REVOKE ALL ON vemra.vemra_session_dados FROM vemra_user;

CREATE VIEW vemra.vemra_session AS
    SELECT name, c_value, n_value, d_value
      FROM vemra.vemra_session_dados
     WHERE sessao = vemra.sessao_atual();

-- Key lists handed to SQL statements: one key number per use, one value per row.
CREATE TABLE vemra.clausula_in_dados (
    sessao    text NOT NULL DEFAULT vemra.sessao_atual(),
    chave     integer NOT NULL,
    numero    numeric,
    data      timestamp(0),
    caracter  varchar(4000)
);
CREATE INDEX clausula_in_dados_sessao ON vemra.clausula_in_dados (sessao, chave);
REVOKE ALL ON vemra.clausula_in_dados FROM vemra_user;

CREATE VIEW vemra.clausula_in AS
    SELECT chave, numero, data, caracter
      FROM vemra.clausula_in_dados
     WHERE sessao = vemra.sessao_atual();

-- Accounting inconsistencies found by the online posting, listed to the user of the session that caused them.
-- "pendente" collects what the posting found; "contabilizacao" is what the inconsistency screen lists.
CREATE TABLE vemra_fis.inconsistencia_dados (
    sessao          text NOT NULL DEFAULT vemra.sessao_atual(),
    situacao        char(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'G')),
    codigo_empresa  numeric,
    data            timestamp(0),
    chave           varchar(100),
    especie         varchar(20),
    documento       varchar(60),
    descricao_erro  varchar(4000)
);
CREATE INDEX inconsistencia_dados_sessao ON vemra_fis.inconsistencia_dados (sessao, situacao);
REVOKE ALL ON vemra_fis.inconsistencia_dados FROM vemra_user;

CREATE VIEW vemra_fis.inconsistencia_pendente AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM vemra_fis.inconsistencia_dados
     WHERE sessao = vemra.sessao_atual() AND situacao = 'P'
    WITH CHECK OPTION;

CREATE VIEW vemra_fis.inconsistencia_contabilizacao AS
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM vemra_fis.inconsistencia_dados
     WHERE sessao = vemra.sessao_atual() AND situacao = 'G';

GRANT SELECT, INSERT, UPDATE, DELETE ON vemra.vemra_session, vemra.clausula_in,
    vemra_fis.inconsistencia_pendente, vemra_fis.inconsistencia_contabilizacao TO vemra_user;
