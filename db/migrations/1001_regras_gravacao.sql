-- The rules that protect the record hold at the database, whoever sends the recording:
--
-- * Which weighing id: the id the station reserves for a weighing before it records it is drawn by
--   vemra_pec.pkg_pesagem_desossa__reserva_pesagem, which notes the session that drew it; the recording takes a
--   reserved id only from that session, once. Every other id comes from the sequence inside the recording.
-- * What time: the refusal log is dated by the server's clock, as the weighings are; the production day's start
--   and the yield control that move a weighing to the day before are read from the company's parameters and the
--   configuration, not taken from the station.
-- * The weight and its release: every piece weighs more than zero; a weighing of one piece on the scale (entry
--   mode B or A, or M for a user who may not weigh by hand) outside the product's limits is recorded only
--   against a release: a refusal log row of this session, for this order, with its releaser, written in the last
--   two minutes and not used for another weighing. Such a row is written only against the releaser's own grant,
--   given on the releaser's password-checked connection (vemra_pec.pkg_pesagem_desossa__concede_liberacao), single
--   use and valid for two minutes; that check is now on. The station weighs no limits for a hook rack of several
--   pieces, for a typed weight in the manual mode (a user allowed to weigh by hand) and the reader mode, and for a
--   list's weighing of a lot at the lot's own weight: neither does the database.

-- Reserved ids, one row per id drawn and not yet recorded; a refusal's reservation is dropped after a day.
CREATE UNLOGGED TABLE vemra_pec.pesagem_reservada (
    id_pesagem_desossa  numeric PRIMARY KEY,
    sessao              text NOT NULL,
    reservada_em        timestamptz NOT NULL DEFAULT clock_timestamp()
);
CREATE INDEX pesagem_reservada_em ON vemra_pec.pesagem_reservada (reservada_em);
REVOKE ALL ON vemra_pec.pesagem_reservada FROM PUBLIC, vemra_user, vemra_consulta;

CREATE FUNCTION vemra_pec.pkg_pesagem_desossa__reserva_pesagem() RETURNS numeric
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_id numeric := nextval('vemra_pec.sq_pesagem_desossa');
BEGIN
    DELETE FROM vemra_pec.pesagem_reservada WHERE reservada_em < clock_timestamp() - interval '1 day';
    INSERT INTO vemra_pec.pesagem_reservada (id_pesagem_desossa, sessao) VALUES (v_id, vemra.sessao_atual());
    RETURN v_id;
END
$$;
REVOKE ALL ON FUNCTION vemra_pec.pkg_pesagem_desossa__reserva_pesagem() FROM PUBLIC, vemra_consulta;
GRANT EXECUTE ON FUNCTION vemra_pec.pkg_pesagem_desossa__reserva_pesagem() TO vemra_user;

-- The confirmation's facts reserve the weighing's id through the routine above; the rest is as it was.
CREATE OR REPLACE FUNCTION vemra_pec.fatos_confirmacao(
    p_codigo_produto numeric, p_id_tabela_pcp numeric, p_empresa numeric, p_rendimento boolean,
    p_id_parametro_lote numeric, p_usuario varchar, p_id_especie numeric, p_id_familia numeric,
    p_id_ordem_producao numeric, p_id_registro_abate numeric, p_banda numeric, p_tipo_peca numeric,
    p_id_linha numeric, p_id_lote_entrada numeric, p_familia_exigida boolean)
    RETURNS TABLE (situacao_tabela varchar, sequencial_produto numeric, peso_bruto numeric,
                   dias_validade numeric, limite_peso_minimo numeric, limite_peso_maximo numeric,
                   lote_valido boolean, id_pesagem_reservado numeric, imprime_etiqueta numeric,
                   layout numeric, ativo numeric, etiqueta_expedida boolean, familia_rendimento boolean,
                   produto_da_familia boolean, quarteio_automatico numeric, id_lote_quarteado numeric,
                   embalagem_individual numeric, embalagem_coletiva numeric, tara_total numeric,
                   peso_embalagem numeric)
    LANGUAGE plpgsql
    SET plan_cache_mode = force_generic_plan
AS $fn$
#variable_conflict use_column
BEGIN
    RETURN QUERY
    SELECT f.situacao_tabela::varchar,
       f.sequencial_produto::numeric,
       f.peso_bruto::numeric,
       f.dias_validade::numeric,
       f.limite_peso_minimo::numeric,
       f.limite_peso_maximo::numeric,
       f.lote_valido::boolean,
       f.id_pesagem_reservado::numeric,
       f.imprime_etiqueta::numeric,
       f.layout::numeric,
       f.ativo::numeric,
       f.etiqueta_expedida::boolean,
       f.familia_rendimento::boolean,
       f.produto_da_familia::boolean,
       f.quarteio_automatico::numeric,
       f.id_lote_quarteado::numeric,
       f.embalagem_individual::numeric,
       f.embalagem_coletiva::numeric,
       f.tara_total::numeric,
       f.peso_embalagem::numeric
      FROM (
WITH prod AS (
    SELECT p.sequencial_produto, p.codigo_produto, p.codigo_material, coalesce(p.peso_bruto, 0) AS peso_bruto,
           coalesce(p.dias_validade, 0) AS dias_validade
      FROM vemra_ven.produto p
     WHERE p.codigo_produto = p_codigo_produto
), quarteio_peca AS (
    -- The lot of an earlier quartering of this carcass side, still in stock.
    SELECT l2.id_lote_entrada
      FROM vemra_pcp.quarteio q
      JOIN vemra_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada
      JOIN vemra_pcp.lote_entrada l2 ON l2.numero_caixa = l.numero_caixa
     WHERE p_id_registro_abate <> 0
       AND q.id_registro_abate = p_id_registro_abate AND q.banda = p_banda
       AND q.tipo_peca = p_tipo_peca
       AND q.data_estorno IS NULL AND q.usuario_estorno IS NULL
       AND l2.expedido = 0 AND l2.cancelado = 0
     ORDER BY l2.id_lote_entrada DESC
     LIMIT 1
)
SELECT (SELECT t.situacao FROM vemra_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp)
           AS situacao_tabela,
       prod.sequencial_produto, prod.peso_bruto, prod.dias_validade,
       coalesce(par.limite_peso_minimo, 0) AS limite_peso_minimo,
       coalesce(par.limite_peso_maximo, 0) AS limite_peso_maximo,
       CASE WHEN NOT p_rendimento THEN true
            ELSE EXISTS (SELECT 1
                           FROM vemra_pcp.parametro_lote pl
                          WHERE pl.codigo_empresa = p_empresa
                            AND (p_id_parametro_lote = 0 OR pl.id_parametro_lote = p_id_parametro_lote)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.parametro_lote_usuario pu
                                         WHERE pu.id_parametro_lote = pl.id_parametro_lote
                                           AND p_usuario LIKE pu.usuario)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.parametro_lote_especie pe
                                         WHERE pe.id_parametro_lote = pl.id_parametro_lote
                                           AND pe.id_especie_gado = p_id_especie)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.familia_lote fl
                                         WHERE fl.id_parametro_lote = pl.id_parametro_lote
                                           AND fl.id_familia = p_id_familia)) END AS lote_valido,
       vemra_pec.pkg_pesagem_desossa__reserva_pesagem() AS id_pesagem_reservado,
       coalesce(d.imprime_etiqueta, 0) AS imprime_etiqueta, d.layout, d.ativo,
       EXISTS (SELECT 1
                 FROM vemra_pcp.quarteio q
                 JOIN vemra_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada
                 JOIN vemra_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado
                WHERE p_id_registro_abate <> 0
                  AND q.id_registro_abate = p_id_registro_abate AND q.banda = p_banda
                  AND q.tipo_peca = p_tipo_peca
                  AND q.data_estorno IS NULL AND q.usuario_estorno IS NULL
                  AND l.expedido = 1 AND l.cancelado = 0
                  AND a.codigo_empresa = (SELECT lp.codigo_empresa FROM vemra_pcp.linha_producao lp
                                           WHERE lp.id_linha_producao = p_id_linha)
                  AND (p_id_lote_entrada = 0 OR l.id_lote_entrada = p_id_lote_entrada))
           AS etiqueta_expedida,
       CASE WHEN p_tipo_peca = 0 THEN true
            ELSE EXISTS (SELECT 1
                           FROM vemra_pcp.familia f
                           JOIN vemra_pcp.familia_materia_prima fm ON fm.id_familia = f.id_familia
                          WHERE f.referencia_rastreabilidade = CASE WHEN p_tipo_peca = 9 THEN 2
                                                                    ELSE p_tipo_peca END
                            AND fm.codigo_material = prod.codigo_material) END AS familia_rendimento,
       CASE WHEN NOT p_familia_exigida THEN true
            ELSE EXISTS (SELECT 1 FROM vemra_pcp.familia_materia_prima fm
                          WHERE fm.id_familia = p_id_familia
                            AND fm.codigo_material = prod.codigo_material) END AS produto_da_familia,
       CASE WHEN (SELECT cv.gerar_estoque_abate FROM vemra.config_vemra cv LIMIT 1) = 'X'
            THEN coalesce(vemra_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico(prod.codigo_produto), 0)
            ELSE 0 END AS quarteio_automatico,
       (SELECT id_lote_entrada FROM quarteio_peca) AS id_lote_quarteado,
       coalesce(e.embalagem_individual, 0) AS embalagem_individual,
       coalesce(e.embalagem_coletiva, 0) AS embalagem_coletiva,
       coalesce(vemra_ven.peso_bruto_produto(prod.sequencial_produto, 0, 1, 1), 0) AS tara_total,
       coalesce(e.peso_embalagem, 0) AS peso_embalagem
  FROM (SELECT 1) um
  LEFT JOIN prod ON true
  LEFT JOIN vemra_pcp.parametros par ON par.codigo_empresa = p_empresa
  LEFT JOIN LATERAL (SELECT x.imprime_etiqueta, nullif(x.layout, 0) AS layout, x.ativo
                       FROM vemra_pec.exigencias_destino_ordem(p_id_ordem_producao) x) d ON true
  LEFT JOIN LATERAL vemra_ven.embalagens_produto(prod.sequencial_produto) e ON true
) f;
END
$fn$;

-- The refusal log: the server's time, the writing session, and which weighing a release was used for.
ALTER TABLE vemra_pec.pesagem_desossa_log ADD COLUMN sessao text, ADD COLUMN id_pesagem_liberada numeric;
CREATE INDEX pesagem_desossa_log_liberacao_livre ON vemra_pec.pesagem_desossa_log (sessao, id_ordem_producao)
    WHERE id_pesagem_liberada IS NULL AND liberacao = 1 AND usuario_liberacao IS NOT NULL;

CREATE FUNCTION vemra_pec.pesagem_desossa_log__hora_servidor() RETURNS trigger
    LANGUAGE plpgsql
AS $$
BEGIN
    IF vemra.superusuario_sessao() THEN
        RETURN NEW;
    END IF;
    NEW.data := clock_timestamp();
    NEW.sessao := vemra.sessao_atual();
    NEW.id_pesagem_liberada := NULL;
    RETURN NEW;
END
$$;
CREATE TRIGGER a_grava_hora_servidor BEFORE INSERT ON vemra_pec.pesagem_desossa_log
    FOR EACH ROW EXECUTE FUNCTION vemra_pec.pesagem_desossa_log__hora_servidor();

-- A releaser is taken only against the releaser's own grant to this session.
ALTER TABLE vemra.config_vemra ALTER COLUMN exige_concessao_liberacao SET DEFAULT 1;
UPDATE vemra.config_vemra SET exige_concessao_liberacao = 1;

-- The recording as it was, now called only by the checks below.
ALTER FUNCTION vemra_pec.pkg_pesagem_desossa__grava_confirmacao(jsonb) RENAME TO pkg_pesagem_desossa__grava_pecas;
REVOKE ALL ON FUNCTION vemra_pec.pkg_pesagem_desossa__grava_pecas(jsonb) FROM PUBLIC, vemra_user, vemra_consulta;

-- One confirmation (the payload of before, unchanged): the checks, then the pieces.
CREATE FUNCTION vemra_pec.pkg_pesagem_desossa__grava_confirmacao(p jsonb) RETURNS jsonb
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
DECLARE
    v_chave uuid := (p->>'chave')::uuid;
    v_ordem numeric := (p->>'id_ordem_producao')::numeric;
    v_reservado numeric := (p->>'id_pesagem_reservado')::numeric;
    v_sessao text;
    v_rendimento boolean;
    v_hora_inicio varchar;
    v_minimo numeric;
    v_maximo numeric;
    v_medio numeric;
    v_peca jsonb;
    v_colunas jsonb;
    v_peso numeric;
    v_forma text;
    v_lote numeric;
    v_por_limites boolean;
    v_liberacao numeric;
    v_resultado jsonb;
BEGIN
    PERFORM vemra.exige_direito_pesagem();
    IF v_chave IS NULL OR v_ordem IS NULL OR jsonb_typeof(p->'pecas') IS DISTINCT FROM 'array'
       OR jsonb_array_length(p->'pecas') = 0 THEN
        RAISE EXCEPTION 'Confirmação incompleta: chave, ordem de produção e peças são obrigatórias.';
    END IF;
    -- A confirmation recorded already is answered as it was recorded.
    IF EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa WHERE chave_confirmacao = v_chave) THEN
        RETURN vemra_pec.pkg_pesagem_desossa__grava_pecas(p);
    END IF;

    IF v_reservado IS NOT NULL THEN
        v_sessao := vemra.sessao_atual();
        DELETE FROM vemra_pec.pesagem_reservada WHERE id_pesagem_desossa = v_reservado AND sessao = v_sessao;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'O código de pesagem % não foi reservado por esta sessão.', v_reservado
                USING ERRCODE = 'VM005';
        END IF;
    END IF;

    -- The company of the order's line: its day start and weight limits.
    SELECT (SELECT coalesce(c.utiliza_rendimento, 0) = 1 FROM vemra.config_vemra c LIMIT 1),
           par.hora_inicio_dia, coalesce(par.limite_peso_minimo, 0), coalesce(par.limite_peso_maximo, 0)
      INTO v_rendimento, v_hora_inicio, v_minimo, v_maximo
      FROM vemra_pcp.ordem_producao o
      JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp
      JOIN vemra_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
      LEFT JOIN vemra_pcp.parametros par ON par.codigo_empresa = l.codigo_empresa
     WHERE o.id_ordem_producao = v_ordem;
    v_minimo := coalesce(v_minimo, 0);
    v_maximo := coalesce(v_maximo, 0);
    p := p || jsonb_build_object('rendimento', coalesce(v_rendimento, false),
                                 'hora_inicio_dia', nullif(trim(v_hora_inicio), ''));

    FOR v_peca IN SELECT e FROM jsonb_array_elements(p->'pecas') e LOOP
        v_colunas := coalesce(v_peca->'colunas', '{}'::jsonb);
        v_peso := coalesce((v_peca->>'peso')::numeric, (v_colunas->>'peso')::numeric);
        IF v_peso IS NULL OR v_peso <= 0 THEN
            RAISE EXCEPTION 'Peso Inválido !!! % : o peso deve ser maior que zero.', coalesce(v_peso::text, 'nulo')
                USING ERRCODE = 'VM004';
        END IF;
        v_forma := coalesce(v_colunas->>'forma_entrada', 'B');
        v_lote := (v_colunas->>'id_lote_entrada')::numeric;
        v_por_limites := jsonb_array_length(p->'pecas') = 1
            AND (v_forma NOT IN ('M', 'L')
                 OR (v_forma = 'M' AND NOT EXISTS (
                        SELECT 1 FROM vemra_rh.funcionario f
                         WHERE f.username = session_user AND f.permite_pesagem_desossa_manual = 1
                           AND f.pesagem_desossa_manual = 1)))
            AND NOT (v_lote IS NOT NULL AND EXISTS (
                        SELECT 1 FROM vemra_pcp.lote_entrada le
                         WHERE le.id_lote_entrada = v_lote AND le.peso = v_peso));
        CONTINUE WHEN NOT v_por_limites;
        SELECT coalesce(pr.peso_bruto, 0) INTO v_medio
          FROM vemra_ven.produto pr WHERE pr.sequencial_produto = (v_colunas->>'sequencial_produto')::numeric;
        v_medio := coalesce(v_medio, 0);
        CONTINUE WHEN v_peso BETWEEN v_minimo * v_medio / 100 AND v_medio + v_maximo * v_medio / 100;
        v_sessao := coalesce(v_sessao, vemra.sessao_atual());
        SELECT g.id_pesagem_desossa_log INTO v_liberacao
          FROM vemra_pec.pesagem_desossa_log g
         WHERE g.sessao = v_sessao AND g.id_ordem_producao = v_ordem AND g.id_pesagem_liberada IS NULL
           AND g.liberacao = 1 AND g.usuario_liberacao IS NOT NULL AND g.usuario_liberacao <> ''
           AND g.data >= clock_timestamp()::timestamp(0) - interval '2 minutes'
         ORDER BY g.id_pesagem_desossa_log
         LIMIT 1
           FOR UPDATE SKIP LOCKED;
        IF v_liberacao IS NULL THEN
            RAISE EXCEPTION 'Peso Inválido !!! % fora dos limites do produto (% a %) e sem liberação.',
                v_peso, round(v_minimo * v_medio / 100, 3), round(v_medio + v_maximo * v_medio / 100, 3)
                USING ERRCODE = 'VM004';
        END IF;
    END LOOP;

    v_resultado := vemra_pec.pkg_pesagem_desossa__grava_pecas(p);
    IF v_liberacao IS NOT NULL THEN
        UPDATE vemra_pec.pesagem_desossa_log
           SET id_pesagem_liberada = (v_resultado->'pecas'->0->>'id_pesagem_desossa')::numeric
         WHERE id_pesagem_desossa_log = v_liberacao;
    END IF;
    RETURN v_resultado;
END
$$;
REVOKE ALL ON FUNCTION vemra_pec.pkg_pesagem_desossa__grava_confirmacao(jsonb) FROM PUBLIC, vemra_consulta;
GRANT EXECUTE ON FUNCTION vemra_pec.pkg_pesagem_desossa__grava_confirmacao(jsonb) TO vemra_user;
