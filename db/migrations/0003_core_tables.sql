-- Companies, the ERP's one-row configuration, user rights and error texts.

CREATE TABLE vemra_fis.empresa (
    codigo_empresa  numeric PRIMARY KEY,
    razao_social    varchar(120) NOT NULL,
    nome_fantasia   varchar(60),
    logotipo        bytea
);

CREATE TABLE vemra.config_vemra (
    versao_controle_estoque  numeric NOT NULL DEFAULT 1 CHECK (versao_controle_estoque IN (1, 2)),
    utiliza_rendimento       numeric,
    arquivo_balanca_desossa  varchar(400)
);
-- Exactly one row.
CREATE UNIQUE INDEX config_vemra_uma_linha ON vemra.config_vemra ((true));

-- What each ERP user may not do (1 = may not insert / update / delete). A user without a row may do all.
CREATE TABLE vemra.usuario_permissao (
    usuario    varchar(128) PRIMARY KEY,
    no_insert  numeric NOT NULL DEFAULT 0,
    no_update  numeric NOT NULL DEFAULT 0,
    no_delete  numeric NOT NULL DEFAULT 0
);

-- The companies each ERP user may work for.
CREATE TABLE vemra.usuario_empresa (
    usuario         varchar(128) NOT NULL,
    codigo_empresa  numeric NOT NULL REFERENCES vemra_fis.empresa,
    PRIMARY KEY (usuario, codigo_empresa)
);

-- User texts for database errors, found by a key (a constraint name, a raised code) in the error's text.
CREATE TABLE vemra.erro_mensagem (
    chave     varchar(200) PRIMARY KEY,
    mensagem  varchar(2000) NOT NULL
);

-- ERP users as the ERP lists them: the login roles of the server.
CREATE VIEW vemra.all_users AS
    SELECT rolname::varchar AS username, oid::bigint::numeric AS user_id
      FROM pg_roles
     WHERE rolcanlogin;
GRANT SELECT ON vemra.all_users TO vemra_user;

-- Label export layouts; the layout issue adds their records and fields.
CREATE TABLE vemra_ven.layout_exp (
    id_layout_exp    numeric PRIMARY KEY,
    descricao        varchar(100),
    sql              text,
    data_utilizacao  timestamp(0)
);
