-- One batch, one slaughterhouse: the meat of an order that goes to a destination under the EU beef labelling rules
-- is labelled as one batch, and a batch holds carcasses of one slaughterhouse and one slaughter day only. The
-- weighing table refuses, whatever writes it (the station's recording, a batch, the administration), a weighing
-- whose raw material comes from another slaughterhouse or day than the order's weighings so far. The station asks
-- the same question before it records (vemra_pec.lote_ue_confronto, in its market destination check) and refuses
-- with the same message; the table's trigger is what holds for every path.
--
-- The recording takes its order's lock before it writes, so two stations on one order see each other's weighings:
-- the first weighing with a known origin decides the batch for everyone.

-- Whether the order's sales orders go to a destination under the EU beef labelling rules.
CREATE FUNCTION vemra_pec.ordem_rotulagem_ue(p_id_ordem_producao numeric) RETURNS boolean
LANGUAGE sql STABLE
AS $$
    SELECT EXISTS (SELECT 1 FROM vemra_pec.destinos_ordem(p_id_ordem_producao) d
                     JOIN vemra_pec.destino_abate da ON da.id_destino_abate = d.id_destino_abate
                    WHERE da.rotulagem_ue = 1)
$$;

-- The raw material named by a carcass record and/or a stock lot against the order's batch: one row when the order
-- is under the EU rules, the material's slaughterhouse is known and the batch already holds another slaughterhouse
-- or day (the batch's first, then the material's). No row when it may enter. `p_sem_pesagem` leaves one weighing
-- out (the row being written).
CREATE FUNCTION vemra_pec.lote_ue_confronto(p_id_ordem_producao numeric, p_id_registro_abate numeric,
                                            p_id_lote_entrada numeric, p_sem_pesagem numeric DEFAULT NULL)
RETURNS TABLE (estabelecimento_lote text, data_abate_lote date, estabelecimento text, data_abate date)
LANGUAGE plpgsql STABLE
AS $$
DECLARE
    v_nova record;
    v_lote record;
BEGIN
    IF p_id_ordem_producao IS NULL OR (coalesce(p_id_registro_abate, 0) = 0 AND p_id_lote_entrada IS NULL)
       OR NOT vemra_pec.ordem_rotulagem_ue(p_id_ordem_producao) THEN
        RETURN;
    END IF;
    SELECT o.estabelecimento, o.data_abate INTO v_nova
      FROM vemra_pec.origem_materia(p_id_registro_abate, p_id_lote_entrada) o LIMIT 1;
    IF NOT FOUND THEN
        RETURN;
    END IF;
    SELECT o.estabelecimento, o.data_abate INTO v_lote
      FROM vemra_pec.pesagem_desossa p
      CROSS JOIN LATERAL vemra_pec.origem_materia(p.id_registro_abate, p.id_lote_entrada) o
     WHERE p.id_ordem_producao = p_id_ordem_producao
       AND p.id_pesagem_desossa IS DISTINCT FROM p_sem_pesagem
     ORDER BY p.id_pesagem_desossa
     LIMIT 1;
    IF FOUND AND (v_lote.estabelecimento, v_lote.data_abate) IS DISTINCT FROM (v_nova.estabelecimento, v_nova.data_abate)
    THEN
        estabelecimento_lote := v_lote.estabelecimento;
        data_abate_lote := v_lote.data_abate;
        estabelecimento := v_nova.estabelecimento;
        data_abate := v_nova.data_abate;
        RETURN NEXT;
    END IF;
END
$$;

-- The refusal, in the station's own words (the same text the station shows before it records).
CREATE FUNCTION vemra_pec.pesagem_desossa__lote_ue() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    c record;
BEGIN
    SELECT * INTO c
      FROM vemra_pec.lote_ue_confronto(NEW.id_ordem_producao, NEW.id_registro_abate, NEW.id_lote_entrada,
                                       NEW.id_pesagem_desossa);
    IF FOUND THEN
        RAISE EXCEPTION USING ERRCODE = 'VE003',
            MESSAGE = format('Operação não permitida! A O.P. %s vai para um destino com rotulagem UE: o seu lote só '
                             || 'pode ter carcaças de um abatedouro e de um dia de abate.' || chr(10)
                             || 'No lote: SIF %s, abate de %s.' || chr(10) || 'Esta matéria-prima: SIF %s, abate de %s.',
                             NEW.id_ordem_producao, c.estabelecimento_lote,
                             coalesce(to_char(c.data_abate_lote, 'DD/MM/YYYY'), 'data não informada'),
                             c.estabelecimento, coalesce(to_char(c.data_abate, 'DD/MM/YYYY'), 'data não informada'));
    END IF;
    RETURN NEW;
END
$$;

CREATE TRIGGER pesagem_desossa_lote_ue BEFORE INSERT ON vemra_pec.pesagem_desossa
    FOR EACH ROW WHEN (NEW.id_registro_abate IS NOT NULL OR NEW.id_lote_entrada IS NOT NULL)
    EXECUTE FUNCTION vemra_pec.pesagem_desossa__lote_ue();
