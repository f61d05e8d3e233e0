-- Reading the record back: what a box, a carcass, a lot, a pallet or an order became, and where it came from.
--
-- A reversal deletes the weighing (and a return's reversal deletes the return and its new box), so that stock is as
-- if it never happened; the trace must still show that it happened and who undid it. Each deleted weighing and
-- return is kept, as it was, with the time and the user of its reversal, by the tables' own triggers: whatever
-- deleted it, in the same transaction (a rolled-back reversal keeps nothing). Nobody writes these tables but the
-- triggers.

CREATE TABLE vemra_pec.pesagem_desossa_estornada (
    id_pesagem_desossa        numeric PRIMARY KEY,
    id_ordem_producao         numeric NOT NULL,
    numero                    numeric,
    peso                      numeric,
    sequencial_produto        numeric,
    usuario                   varchar(128),
    data_movimento            timestamp(0),
    forma_entrada             char(1),
    id_lote_entrada           numeric,
    id_registro_abate         numeric,
    etiqueta_rastreabilidade  varchar(100),
    banda                     numeric,
    tara_gancheira            numeric,
    tara_carretilha           numeric,
    tara_balancim             numeric,
    nome_terminal             varchar(60),
    data_estorno              timestamp(0) NOT NULL DEFAULT date_trunc('second', clock_timestamp()),
    usuario_estorno           varchar(128) NOT NULL DEFAULT trim(session_user)
);
CREATE INDEX pesagem_desossa_estornada_lote ON vemra_pec.pesagem_desossa_estornada (id_lote_entrada)
    WHERE id_lote_entrada IS NOT NULL;
CREATE INDEX pesagem_desossa_estornada_registro ON vemra_pec.pesagem_desossa_estornada (id_registro_abate, banda)
    WHERE id_registro_abate IS NOT NULL;
CREATE INDEX pesagem_desossa_estornada_ordem ON vemra_pec.pesagem_desossa_estornada (id_ordem_producao);
CREATE INDEX pesagem_desossa_estornada_etiqueta ON vemra_pec.pesagem_desossa_estornada (etiqueta_rastreabilidade)
    WHERE etiqueta_rastreabilidade IS NOT NULL;

CREATE TABLE vemra_pec.entrada_desossa_retorno_estornada (
    id_entrada_desossa_retorno  numeric PRIMARY KEY,
    id_ordem_producao           numeric NOT NULL,
    id_lote_entrada_lido        numeric NOT NULL,
    peso_retorno                numeric,
    qtde_pecas_retorno          numeric,
    id_lote_entrada_retorno     numeric,
    numero_caixa_retorno        varchar(100),  -- the new box's number: the box itself goes with the reversal
    usuario                     varchar(128),
    data_retorno                timestamp(0),
    data_estorno                timestamp(0) NOT NULL DEFAULT date_trunc('second', clock_timestamp()),
    usuario_estorno             varchar(128) NOT NULL DEFAULT trim(session_user)
);
CREATE INDEX entrada_desossa_retorno_estornada_lido ON vemra_pec.entrada_desossa_retorno_estornada
    (id_lote_entrada_lido);
CREATE INDEX entrada_desossa_retorno_estornada_retorno ON vemra_pec.entrada_desossa_retorno_estornada
    (id_lote_entrada_retorno);

REVOKE ALL ON vemra_pec.pesagem_desossa_estornada, vemra_pec.entrada_desossa_retorno_estornada
    FROM PUBLIC, vemra_user, vemra_consulta;
GRANT SELECT ON vemra_pec.pesagem_desossa_estornada, vemra_pec.entrada_desossa_retorno_estornada
    TO vemra_user, vemra_consulta;

-- The weighings a statement deleted, kept with who deleted them and when.
CREATE FUNCTION vemra_pec.pesagem_desossa__guarda_estornada() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    INSERT INTO vemra_pec.pesagem_desossa_estornada (id_pesagem_desossa, id_ordem_producao, numero, peso,
        sequencial_produto, usuario, data_movimento, forma_entrada, id_lote_entrada, id_registro_abate,
        etiqueta_rastreabilidade, banda, tara_gancheira, tara_carretilha, tara_balancim, nome_terminal)
    SELECT v.id_pesagem_desossa, v.id_ordem_producao, v.numero, v.peso, v.sequencial_produto, v.usuario,
           v.data_movimento, v.forma_entrada, v.id_lote_entrada, v.id_registro_abate, v.etiqueta_rastreabilidade,
           v.banda, v.tara_gancheira, v.tara_carretilha, v.tara_balancim, v.nome_terminal
      FROM velhas v
    ON CONFLICT (id_pesagem_desossa) DO NOTHING;
    RETURN NULL;
END
$$;
CREATE TRIGGER pesagem_desossa_guarda_estornada AFTER DELETE ON vemra_pec.pesagem_desossa
    REFERENCING OLD TABLE AS velhas FOR EACH STATEMENT EXECUTE FUNCTION vemra_pec.pesagem_desossa__guarda_estornada();

-- The returns a statement deleted, with the number of their new box (deleted after them by the reversal).
CREATE FUNCTION vemra_pec.entrada_desossa_retorno__guarda_estornada() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    INSERT INTO vemra_pec.entrada_desossa_retorno_estornada (id_entrada_desossa_retorno, id_ordem_producao,
        id_lote_entrada_lido, peso_retorno, qtde_pecas_retorno, id_lote_entrada_retorno, numero_caixa_retorno,
        usuario, data_retorno)
    SELECT v.id_entrada_desossa_retorno, v.id_ordem_producao, v.id_lote_entrada_lido, v.peso_retorno,
           v.qtde_pecas_retorno, v.id_lote_entrada_retorno, le.numero_caixa, v.usuario, v.data_retorno
      FROM velhas v
      LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = v.id_lote_entrada_retorno
    ON CONFLICT (id_entrada_desossa_retorno) DO NOTHING;
    RETURN NULL;
END
$$;
CREATE TRIGGER entrada_desossa_retorno_guarda_estornada AFTER DELETE ON vemra_pec.entrada_desossa_retorno
    REFERENCING OLD TABLE AS velhas FOR EACH STATEMENT
    EXECUTE FUNCTION vemra_pec.entrada_desossa_retorno__guarda_estornada();

REVOKE ALL ON FUNCTION vemra_pec.pesagem_desossa__guarda_estornada(),
    vemra_pec.entrada_desossa_retorno__guarda_estornada() FROM PUBLIC, vemra_user, vemra_consulta;

-- What the trace looks things up by, on a plant with years of history: the weighings of a carcass side, the
-- carcasses of a slaughter lot and of a slaughterhouse's day, the quartering of a box by its number, and the
-- second copies of a box.
CREATE INDEX IF NOT EXISTS pesagem_desossa_registro ON vemra_pec.pesagem_desossa (id_registro_abate, banda)
    WHERE id_registro_abate IS NOT NULL;
CREATE INDEX IF NOT EXISTS registro_abate_lote_abate ON vemra_pec.registro_abate (id_lote_abate);
CREATE INDEX IF NOT EXISTS registro_abate_empresa_data ON vemra_pec.registro_abate (codigo_empresa, data_abate);
CREATE INDEX IF NOT EXISTS quarteio_numero_caixa ON vemra_pcp.quarteio (numero_caixa)
    WHERE numero_caixa IS NOT NULL;
CREATE INDEX IF NOT EXISTS lote_abate_numero ON vemra_pec.lote_abate (numero_lote);
