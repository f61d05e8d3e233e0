-- Second copies of box labels: why a label is printed again, and a row for every second copy asked for at a
-- station. The box itself carries LOTE_ENTRADA.SEGUNDA_VIA = 1 while its second copy is printed.

CREATE TABLE vemra_pcp.motivo_segunda_via (
    id_motivo_segunda_via  numeric PRIMARY KEY,
    descricao              varchar(100) NOT NULL,
    ativo                  numeric NOT NULL DEFAULT 1
);

CREATE SEQUENCE vemra_pcp.sq_segunda_via;

CREATE TABLE vemra_pcp.segunda_via (
    id_segunda_via         numeric PRIMARY KEY DEFAULT nextval('vemra_pcp.sq_segunda_via'),
    id_lote_entrada        numeric,
    id_motivo_segunda_via  numeric REFERENCES vemra_pcp.motivo_segunda_via,
    estacao                varchar(60),
    data_segunda_via       timestamp(0) NOT NULL DEFAULT date_trunc('second', clock_timestamp()),
    usuario                varchar(128) NOT NULL DEFAULT session_user
);
CREATE INDEX segunda_via_lote_entrada ON vemra_pcp.segunda_via (id_lote_entrada);
