-- Where the meat of a box comes from, as the EU beef labelling asks it: the countries where the animals were born
-- and reared, the slaughterhouse (its country and approval number) and the cutting plant (the same). The countries
-- are kept by their ISO 3166 codes and printed by name; an animal's birth and rearing countries are on its
-- slaughter record, or on the stock lot when the lot was bought already slaughtered. The slaughterhouses the plant
-- buys from are kept by their inspection number (the stock lot's codigo_sif).

CREATE TABLE vemra.pais (
    sigla             char(2) PRIMARY KEY CHECK (sigla ~ '^[A-Z]{2}$'),  -- ISO 3166-1 alpha-2
    codigo_numerico   char(3) NOT NULL UNIQUE CHECK (codigo_numerico ~ '^[0-9]{3}$'),  -- ISO 3166-1 numeric
    nome              varchar(60) NOT NULL
);

ALTER TABLE vemra_fis.empresa ADD COLUMN IF NOT EXISTS sigla_pais char(2) REFERENCES vemra.pais;

CREATE TABLE vemra_pec.abatedouro (
    codigo_sif  numeric PRIMARY KEY,
    nome        varchar(120) NOT NULL,
    sigla_pais  char(2) NOT NULL REFERENCES vemra.pais
);

ALTER TABLE vemra_pec.registro_abate
    ADD COLUMN IF NOT EXISTS pais_nascimento char(2) REFERENCES vemra.pais,
    ADD COLUMN IF NOT EXISTS pais_criacao    char(2) REFERENCES vemra.pais;
ALTER TABLE vemra_pcp.lote_entrada
    ADD COLUMN IF NOT EXISTS pais_nascimento char(2) REFERENCES vemra.pais,
    ADD COLUMN IF NOT EXISTS pais_criacao    char(2) REFERENCES vemra.pais;

-- Master data: read by everyone, written by the administration only.
REVOKE ALL ON vemra.pais, vemra_pec.abatedouro FROM PUBLIC, vemra_user, vemra_consulta;
GRANT SELECT ON vemra.pais, vemra_pec.abatedouro TO vemra_user, vemra_consulta;

-- The origin of what one weighing or one stock lot brought in: the slaughterhouse's approval number (the
-- slaughtering company's inspection number for a carcass of our own slaughter, the lot's codigo_sif for bought
-- material), its country, the slaughter day, the birth and rearing countries and the reference to the carcasses
-- (their slaughter lot; for bought material, its stock lot). No row when the slaughterhouse is not known. The carcass record comes first: the one named by
-- the weighing, else the quartering of the lot's box number.
CREATE FUNCTION vemra_pec.origem_materia(p_id_registro_abate numeric, p_id_lote_entrada numeric)
RETURNS TABLE (estabelecimento text, sigla_pais char(2), data_abate date, pais_nascimento char(2),
               pais_criacao char(2), referencia text)
LANGUAGE sql STABLE
AS $$
    WITH lote AS (
        SELECT le.* FROM vemra_pcp.lote_entrada le WHERE le.id_lote_entrada = p_id_lote_entrada
    ), registro AS (
        SELECT ra.* FROM vemra_pec.registro_abate ra
         WHERE ra.id_registro_abate = coalesce(nullif(p_id_registro_abate, 0),
                   (SELECT q.id_registro_abate FROM vemra_pcp.quarteio q, lote
                     WHERE q.numero_caixa = lote.numero_caixa AND q.id_registro_abate IS NOT NULL
                     ORDER BY q.id_quarteio DESC LIMIT 1))
    )
    SELECT nullif(btrim(e.registro_inspecao), ''), e.sigla_pais, r.data_abate, r.pais_nascimento, r.pais_criacao,
           la.numero_lote::text
      FROM registro r
      JOIN vemra_fis.empresa e ON e.codigo_empresa = r.codigo_empresa
      LEFT JOIN vemra_pec.lote_abate la ON la.id_lote_abate = r.id_lote_abate
     WHERE nullif(btrim(e.registro_inspecao), '') IS NOT NULL
    UNION ALL
    SELECT l.codigo_sif::text, coalesce(a.sigla_pais, e.sigla_pais), l.data_abate, l.pais_nascimento, l.pais_criacao,
           (SELECT pl.numero_lote::text FROM vemra_pcp.parametro_lote pl WHERE pl.id_parametro_lote = l.id_parametro_lote)
      FROM lote l
      LEFT JOIN vemra_pec.abatedouro a ON a.codigo_sif = l.codigo_sif
      LEFT JOIN LATERAL (SELECT e.sigla_pais FROM vemra_fis.empresa e
                          WHERE e.registro_inspecao = l.codigo_sif::text ORDER BY e.codigo_empresa LIMIT 1) e ON true
     WHERE l.codigo_sif IS NOT NULL AND NOT EXISTS (SELECT 1 FROM registro)
$$;

-- Whether a box is sold to a destination under the EU beef labelling rules, by its own destination: the sales
-- order of its production table item; a box without one takes the item of its table for its own product, and a
-- returned box the item of the box it came back from.
CREATE FUNCTION vemra_pec.caixa_rotulagem_ue(p_id_lote_entrada numeric) RETURNS boolean
LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (
        SELECT 1
          FROM vemra_pcp.lote_entrada le
          LEFT JOIN vemra_pec.entrada_desossa_retorno r ON r.id_lote_entrada_retorno = le.id_lote_entrada
          LEFT JOIN vemra_pcp.lote_entrada lido ON lido.id_lote_entrada = r.id_lote_entrada_lido
          JOIN vemra_pcp.item_tabela_pcp i
            ON i.id_item_tabela_pcp = coalesce(le.id_item_tabela_pcp, lido.id_item_tabela_pcp)
            OR (coalesce(le.id_item_tabela_pcp, lido.id_item_tabela_pcp) IS NULL
                AND i.id_tabela_pcp = le.id_tabela_pcp AND i.sequencial_produto = le.sequencial_produto)
          JOIN vemra_ven.ordem_venda ov ON ov.id_ordem_venda = i.id_ordem_venda
          JOIN vemra_pec.destino_abate d ON d.id_destino_abate = ov.id_destino_abate
         WHERE le.id_lote_entrada = p_id_lote_entrada AND d.rotulagem_ue = 1)
$$;

-- The origins of the meat in a box, one row each: the box's own carcass or lot; a returned box's, the box it came
-- back from; a box made by a production table without either, the weighings of the orders of its table.
CREATE FUNCTION vemra_pec.origens_caixa(p_id_lote_entrada numeric)
RETURNS TABLE (estabelecimento text, sigla_pais char(2), data_abate date, pais_nascimento char(2),
               pais_criacao char(2), referencia text)
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_lote numeric := p_id_lote_entrada;
    v_tabela numeric;
BEGIN
    SELECT coalesce(r.id_lote_entrada_lido, le.id_lote_entrada), le.id_tabela_pcp INTO v_lote, v_tabela
      FROM vemra_pcp.lote_entrada le
      LEFT JOIN vemra_pec.entrada_desossa_retorno r ON r.id_lote_entrada_retorno = le.id_lote_entrada
     WHERE le.id_lote_entrada = p_id_lote_entrada;
    RETURN QUERY SELECT DISTINCT o.* FROM vemra_pec.origem_materia(NULL, v_lote) o;
    IF FOUND OR v_tabela IS NULL THEN
        RETURN;
    END IF;
    RETURN QUERY
        SELECT DISTINCT o.*
          FROM vemra_pcp.ordem_producao op
          JOIN vemra_pec.pesagem_desossa p ON p.id_ordem_producao = op.id_ordem_producao
          CROSS JOIN LATERAL vemra_pec.origem_materia(p.id_registro_abate, p.id_lote_entrada) o
         WHERE op.id_tabela_pcp = v_tabela;
END
$$;

-- The EU labelling lines of a box, each whole or the refusal naming what is missing: the reference to its
-- carcasses, where the animals were born and reared ("Origem" when both are one country), slaughtered and cut, each
-- place with its country and approval number. A box whose meat comes from more than one slaughterhouse, day or
-- country cannot say it on one label and is refused too. No row for a box that is not sold under the EU rules.
CREATE FUNCTION vemra_pec.rotulagem_ue_caixa(p_id_lote_entrada numeric, p_codigo_empresa numeric)
RETURNS TABLE (referencia text, nascido_em text, criado_em text, abatido_em text, desossado_em text)
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_caixa text;
    v_n integer;
    o record;
    v_empresa record;
    v_nascimento text;
    v_criacao text;
    v_abate text;
BEGIN
    IF NOT vemra_pec.caixa_rotulagem_ue(p_id_lote_entrada) THEN
        RETURN;
    END IF;
    SELECT le.numero_caixa INTO v_caixa FROM vemra_pcp.lote_entrada le WHERE le.id_lote_entrada = p_id_lote_entrada;
    SELECT count(*) INTO v_n FROM vemra_pec.origens_caixa(p_id_lote_entrada);
    IF v_n = 0 THEN
        RAISE EXCEPTION USING ERRCODE = 'VE001',
            MESSAGE = format('falta o abatedouro da caixa %s (país e número de aprovação de "Abatido em")', v_caixa);
    END IF;
    IF v_n > 1 THEN
        RAISE EXCEPTION USING ERRCODE = 'VE001',
            MESSAGE = format('a caixa %s tem carne de %s origens (abatedouro, dia ou países) e a rotulagem UE declara '
                             'uma só: %s', v_caixa, v_n,
                             (SELECT string_agg(format('SIF %s de %s', x.estabelecimento,
                                                       to_char(x.data_abate, 'DD/MM/YYYY')), ', ')
                                FROM vemra_pec.origens_caixa(p_id_lote_entrada) x));
    END IF;
    SELECT * INTO o FROM vemra_pec.origens_caixa(p_id_lote_entrada);
    SELECT e.registro_inspecao, p.nome AS pais INTO v_empresa
      FROM vemra_fis.empresa e LEFT JOIN vemra.pais p ON p.sigla = e.sigla_pais
     WHERE e.codigo_empresa = p_codigo_empresa;
    v_nascimento := vemra_ven.etiqueta_exige((SELECT p.nome FROM vemra.pais p WHERE p.sigla = o.pais_nascimento),
                                             format('o país de nascimento dos animais da caixa %s', v_caixa));
    v_criacao := vemra_ven.etiqueta_exige((SELECT p.nome FROM vemra.pais p WHERE p.sigla = o.pais_criacao),
                                          format('o país de criação dos animais da caixa %s', v_caixa));
    v_abate := vemra_ven.etiqueta_exige((SELECT p.nome FROM vemra.pais p WHERE p.sigla = o.sigla_pais),
                                        format('o país do abatedouro SIF %s da caixa %s', o.estabelecimento, v_caixa));
    referencia := 'Referência: ' || vemra_ven.etiqueta_exige(o.referencia,
                      format('a referência (lote de abate) das carcaças da caixa %s', v_caixa));
    IF o.pais_nascimento = o.pais_criacao THEN
        nascido_em := 'Origem: ' || v_nascimento;
    ELSE
        nascido_em := 'Nascido em: ' || v_nascimento;
        criado_em := 'Criado em: ' || v_criacao;
    END IF;
    abatido_em := 'Abatido em: ' || v_abate || ' - SIF ' || o.estabelecimento;
    desossado_em := 'Desossado em: '
        || vemra_ven.etiqueta_exige(v_empresa.pais, 'o país da empresa que desossou (Desossado em)')
        || ' - SIF '
        || vemra_ven.etiqueta_exige(btrim(v_empresa.registro_inspecao),
                                    'o número de inspeção (SIF) da empresa que desossou (Desossado em)');
    RETURN NEXT;
END
$$;
