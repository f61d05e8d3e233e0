-- The recording of a weighing confirmation, all its pieces in one call: under a lock on the order each piece takes
-- the next number of the order, the composed product's lot goes back, an automatic quartering makes its lot, the
-- hook rack's tare reaches the lot, the weighing row is written, the weighed lot is consumed and the weighing's side
-- records follow. A confirmation is known by the station's key: a call with a key already recorded records nothing
-- and answers with what was recorded then.

-- A number written with a pattern of digit places: every "0" is a place that is always written (zeros on the
-- left), "#" a place written only when needed; a number longer than the pattern is written whole.
CREATE FUNCTION vemra_pcp.formata_numero_caixa(p_valor numeric, p_formato varchar) RETURNS varchar
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT lpad(p_valor::bigint::text,
                greatest(length(p_valor::bigint::text),
                         length(coalesce(nullif(p_formato, ''), '00000000'))
                         - length(replace(coalesce(nullif(p_formato, ''), '00000000'), '0', ''))),
                '0')
$$;

-- Consumes a stock lot: cancelled today by the session's user, under the package flag. A lot cancelled already
-- (weighed by another station, or earlier) is refused with the operator's text and SQLSTATE VM001.
CREATE FUNCTION vemra_pcp.pkg_lote_entrada__consome_lote(p_id_lote_entrada numeric, p_replicacao boolean)
    RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    v_linhas integer;
BEGIN
    IF p_replicacao THEN
        PERFORM vemra.pkg_rpl__enable_replication_mode(true);
    END IF;
    PERFORM vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);
    UPDATE vemra_pcp.lote_entrada
       SET data_cancelamento = clock_timestamp()::date, usuario_cancelamento = trim(session_user), cancelado = 1
     WHERE id_lote_entrada = p_id_lote_entrada AND cancelado = 0;
    GET DIAGNOSTICS v_linhas = ROW_COUNT;
    PERFORM vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(0);
    IF p_replicacao THEN
        PERFORM vemra.pkg_rpl__enable_replication_mode(false);
    END IF;
    IF v_linhas = 0 THEN
        RAISE EXCEPTION 'Esta etiqueta está cancelada no sistema!' USING ERRCODE = 'VM001',
            DETAIL = format('lote %s', p_id_lote_entrada);
    END IF;
END
$$;

-- The quartering a weighing made, so that its reversal and a repeated confirmation find it.
ALTER TABLE vemra_pcp.quarteio ADD COLUMN IF NOT EXISTS id_pesagem_desossa numeric;
CREATE INDEX IF NOT EXISTS quarteio_pesagem ON vemra_pcp.quarteio (id_pesagem_desossa)
    WHERE id_pesagem_desossa IS NOT NULL;

-- The weighings of a recorded confirmation, as the recording answers: the request `p` gives each piece's box
-- number pattern again.
CREATE FUNCTION vemra_pec.pkg_pesagem_desossa__pecas_confirmacao(p jsonb) RETURNS jsonb
    LANGUAGE sql STABLE
AS $$
    SELECT coalesce(jsonb_agg(jsonb_build_object(
               'id_pesagem_desossa', pd.id_pesagem_desossa, 'numero', pd.numero,
               'id_lote_quarteio', q.id_lote_entrada,
               'numero_caixa_quarteio',
               vemra_pcp.formata_numero_caixa(le.numero_caixa,
                   coalesce(nullif(pc.e->'quarteio'->>'formato_numero_caixa', ''), '00000000')
                   || CASE WHEN coalesce((pc.e->'quarteio'->>'imprime_empresa')::boolean, false) THEN '000' ELSE '' END),
               'id_quarteio', q.id_quarteio) ORDER BY pd.peca_confirmacao), '[]'::jsonb)
      FROM vemra_pec.pesagem_desossa pd
      LEFT JOIN jsonb_array_elements(p->'pecas') WITH ORDINALITY pc(e, n) ON pc.n = pd.peca_confirmacao
      LEFT JOIN vemra_pcp.quarteio q ON q.id_pesagem_desossa = pd.id_pesagem_desossa
      LEFT JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = q.id_lote_entrada
     WHERE pd.chave_confirmacao = (p->>'chave')::uuid
$$;

CREATE FUNCTION vemra_pec.pkg_pesagem_desossa__grava_confirmacao(p jsonb) RETURNS jsonb
    LANGUAGE plpgsql
AS $$
DECLARE
    v_chave uuid := (p->>'chave')::uuid;
    v_ordem numeric := (p->>'id_ordem_producao')::numeric;
    v_agora timestamp(0);
    v_numero numeric;
    v_peca jsonb;
    v_i integer := 0;
    v_colunas jsonb;
    v_chaves text;
    r vemra_pec.pesagem_desossa;
    v_q jsonb;
    v_c jsonb;
    v_id_quarteio numeric;
    v_id_lote_qa numeric;
    v_caixa varchar;
    v_entrada numeric;
    v_consumidos numeric[] := '{}';
    v_pecas jsonb := '[]'::jsonb;
BEGIN
    IF v_chave IS NULL OR v_ordem IS NULL OR jsonb_typeof(p->'pecas') IS DISTINCT FROM 'array'
       OR jsonb_array_length(p->'pecas') = 0 THEN
        RAISE EXCEPTION 'Confirmação incompleta: chave, ordem de produção e peças são obrigatórias.';
    END IF;

    -- One confirmation at a time per order: the numbers below are the order's highest + 1.
    PERFORM 1 FROM vemra_pcp.ordem_producao WHERE id_ordem_producao = v_ordem FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de produção % não encontrada.', v_ordem;
    END IF;

    IF EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa WHERE chave_confirmacao = v_chave) THEN
        RETURN jsonb_build_object('ja_gravada', true,
                                  'pecas', vemra_pec.pkg_pesagem_desossa__pecas_confirmacao(p));
    END IF;

    SELECT coalesce(max(numero), 0) INTO v_numero FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = v_ordem;

    -- The server's time of the confirmation; with yield control, before the company's day start it is still the
    -- production day before.
    v_agora := clock_timestamp();
    IF coalesce((p->>'rendimento')::boolean, false) AND coalesce(p->>'hora_inicio_dia', '') <> ''
       AND to_char(v_agora, 'HH24:MI') < p->>'hora_inicio_dia' THEN
        v_agora := v_agora - interval '1 day';
    END IF;

    FOR v_peca IN SELECT e FROM jsonb_array_elements(p->'pecas') e LOOP
        v_i := v_i + 1;
        v_colunas := coalesce(v_peca->'colunas', '{}'::jsonb);
        SELECT string_agg(k, ', ') INTO v_chaves
          FROM jsonb_object_keys(v_colunas) k
         WHERE k IN ('numero', 'id_pesagem_desossa', 'data_movimento', 'id_ordem_producao', 'chave_confirmacao',
                     'peca_confirmacao', 'sq_conta_corrente_entrada', 'sq_conta_corrente_saida')
            OR NOT EXISTS (SELECT 1 FROM pg_attribute a
                            WHERE a.attrelid = 'vemra_pec.pesagem_desossa'::regclass AND a.attname = k
                              AND a.attnum > 0 AND NOT a.attisdropped);
        IF v_chaves IS NOT NULL THEN
            RAISE EXCEPTION 'Colunas que a pesagem não aceita: %', v_chaves;
        END IF;
        r := jsonb_populate_record(NULL::vemra_pec.pesagem_desossa, v_colunas);
        r.id_pesagem_desossa := CASE WHEN v_i = 1 AND p->>'id_pesagem_reservado' IS NOT NULL
                                     THEN (p->>'id_pesagem_reservado')::numeric
                                     ELSE nextval('vemra_pec.sq_pesagem_desossa') END;
        v_numero := v_numero + 1;
        r.numero := v_numero;
        r.id_ordem_producao := v_ordem;
        r.data_movimento := v_agora;
        r.peso := coalesce((v_peca->>'peso')::numeric, r.peso);
        r.forma_entrada := coalesce(r.forma_entrada, 'B');
        r.usuario := coalesce(r.usuario, trim(session_user));
        r.tara_gancheira := coalesce(r.tara_gancheira, 0);
        r.tara_carretilha := coalesce(r.tara_carretilha, 0);
        r.tara_gancheira_produto := coalesce(r.tara_gancheira_produto, 0);
        r.tara_carretilha_produto := coalesce(r.tara_carretilha_produto, 0);
        r.chave_confirmacao := v_chave;
        r.peca_confirmacao := v_i;
        v_id_quarteio := NULL;
        v_id_lote_qa := NULL;
        v_caixa := NULL;

        -- The third party's composed product goes back to stock as it was: its lot is cancelled and leaves.
        v_c := v_peca->'composto';
        IF jsonb_typeof(v_c) = 'object' THEN
            PERFORM vemra_pcp.pkg_lote_entrada__consome_lote((v_c->>'id_lote_entrada')::numeric, false);
            PERFORM vemra_pcp.pkg_lote_entrada__incluir_conta_corrente(
                clock_timestamp()::timestamp, v_c->>'especie_movimento', (v_c->>'id_lote_entrada')::numeric,
                (v_c->>'peso')::numeric, r.sequencial_produto, v_c->>'tipo_movimento',
                v_c->>'numero_caixa', 0, 0, 0, vemra.pkg_vemra__get_empresa(),
                (v_c->>'id_parametro_lote')::numeric, (v_c->>'quantidade')::numeric,
                (v_c->>'id_linha_producao')::numeric, (v_c->>'codigo_almoxarifado')::numeric, 0, 0, 'S', NULL);
        END IF;

        v_q := v_peca->'quarteio';
        IF jsonb_typeof(v_q) = 'object' THEN
            v_caixa := vemra_pcp.formata_numero_caixa(nextval('vemra_pcp.sq_numero_caixa'),
                                                      v_q->>'formato_numero_caixa');
            IF coalesce((v_q->>'imprime_empresa')::boolean, false) THEN
                v_caixa := v_caixa || lpad(coalesce(v_q->>'id_linha_producao', '0'), 3, '0');
            END IF;
            v_id_quarteio := nextval('vemra_pcp.sq_quarteio');
            v_id_lote_qa := nextval('vemra_pcp.sq_lote_entrada');
            INSERT INTO vemra_pcp.quarteio (id_quarteio, codigo_almoxarifado, id_endereco_almoxarifado,
                sequencial_produto, id_carcaca_pesagem, data_movimentacao, peso, tara, usuario_criacao,
                id_linha_producao, forma_pesagem, tipo_peca, id_registro_abate, banda, origem, nome_terminal,
                id_tabela_pcp)
            VALUES (v_id_quarteio, (v_q->>'codigo_almoxarifado')::numeric,
                (v_q->>'id_endereco_almoxarifado')::numeric, r.sequencial_produto,
                nullif((v_q->>'id_carcaca_pesagem')::numeric, 0), clock_timestamp(), r.peso, (v_q->>'tara')::numeric,
                trim(session_user), (v_q->>'id_linha_producao')::numeric, 'Q', (v_q->>'tipo_peca')::numeric,
                (v_q->>'id_registro_abate')::numeric, (v_q->>'banda')::numeric, 'D', r.nome_terminal,
                (v_q->>'id_tabela_pcp')::numeric);
            INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, data_producao, sequencial_produto, peso,
                tipo_movimento, especie_movimento, data_validade, quantidade, tipo_embalagem, tara_total, reimpressao,
                producao, reprocessamento, tara_embalagem, tara_caixa, data_impressa, codigo_sif,
                codigo_almoxarifado, id_endereco_almoxarifado, id_linha_producao, quarteio, desossa, origem,
                data_etiqueta, nome_terminal, id_tabela_pcp, liberado)
            VALUES (v_id_lote_qa, v_caixa, clock_timestamp()::date, r.sequencial_produto, r.peso,
                v_q->>'tipo_movimento', v_q->>'especie_movimento', (v_q->>'data_validade')::date, 1, 1,
                (v_q->>'tara_total')::numeric, 0, 1, 0, (v_q->>'tara_embalagem')::numeric,
                (v_q->>'tara_caixa')::numeric, clock_timestamp()::date, (v_q->>'codigo_sif')::numeric,
                (v_q->>'codigo_almoxarifado')::numeric, (v_q->>'id_endereco_almoxarifado')::numeric,
                (v_q->>'id_linha_producao')::numeric, 1, 1, 'QA', clock_timestamp(), r.nome_terminal,
                (v_q->>'id_tabela_pcp')::numeric, 0);
            UPDATE vemra_pcp.quarteio SET id_lote_entrada = v_id_lote_qa WHERE id_quarteio = v_id_quarteio;
            PERFORM vemra_pcp.pkg_quarteio__gerar_quarteio_automatico((v_q->>'id_registro_abate')::numeric,
                                                                      (v_q->>'banda')::numeric, v_id_quarteio,
                                                                      r.sequencial_produto);
            r.id_lote_entrada := coalesce(r.id_lote_entrada, v_id_lote_qa);
        ELSIF coalesce((v_peca->>'atualiza_tara_gancheira')::boolean, false) AND r.id_lote_entrada IS NOT NULL THEN
            UPDATE vemra_pcp.lote_entrada SET tara_total = r.tara_gancheira
             WHERE id_lote_entrada = r.id_lote_entrada;
        END IF;

        INSERT INTO vemra_pec.pesagem_desossa VALUES (r.*);

        IF v_id_quarteio IS NOT NULL THEN
            UPDATE vemra_pcp.quarteio SET id_pesagem_desossa = r.id_pesagem_desossa WHERE id_quarteio = v_id_quarteio;
        END IF;
        -- The quartering's lot entered stock for this weighing: a reversal of the weighing takes it back.
        IF v_id_lote_qa IS NOT NULL AND r.id_lote_entrada = v_id_lote_qa THEN
            UPDATE vemra_ven.conta_corrente_produto SET id_pesagem_desossa = r.id_pesagem_desossa
             WHERE id_lote_entrada = v_id_lote_qa AND operacao = 'E' AND id_pesagem_desossa IS NULL
            RETURNING id_conta_corrente_produto INTO v_entrada;
            UPDATE vemra_pec.pesagem_desossa SET sq_conta_corrente_entrada = v_entrada
             WHERE id_pesagem_desossa = r.id_pesagem_desossa;
        END IF;

        -- Pieces of one lot (a hook rack on one label) consume it once.
        IF r.id_lote_entrada IS NOT NULL AND NOT r.id_lote_entrada = ANY (v_consumidos) THEN
            PERFORM vemra_pcp.pkg_lote_entrada__consome_lote(r.id_lote_entrada, true);
            v_consumidos := v_consumidos || r.id_lote_entrada;
        END IF;

        PERFORM vemra_pec.pkg_pesagem_desossa__inserir_registro_capote(r.id_pesagem_desossa);

        v_pecas := v_pecas || jsonb_build_object('id_pesagem_desossa', r.id_pesagem_desossa, 'numero', r.numero,
                                                 'id_lote_quarteio', v_id_lote_qa, 'numero_caixa_quarteio', v_caixa,
                                                 'id_quarteio', v_id_quarteio);
    END LOOP;

    RETURN jsonb_build_object('ja_gravada', false, 'pecas', v_pecas);
END
$$;
