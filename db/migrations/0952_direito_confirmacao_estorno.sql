-- The recording and the reversal of weighings first check the connected user's right, so that a user without
-- it is refused at once, with the reason, before any row of the order is locked; the weighing's user is the
-- connected one, whatever the payload says. The rest of both routines is as it was.

CREATE OR REPLACE FUNCTION vemra_pec.pkg_pesagem_desossa__grava_confirmacao(p jsonb) RETURNS jsonb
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
    PERFORM vemra.exige_direito_pesagem();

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
        r.usuario := trim(session_user);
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

CREATE OR REPLACE FUNCTION vemra_pec.pkg_pesagem_desossa__estornar_etiquetas(p jsonb) RETURNS jsonb
    LANGUAGE plpgsql
AS $$
DECLARE
    e jsonb;
    v_pesagem numeric;
    v_lote numeric;
    v_lote_pesagem numeric;
    v_codigo varchar;
    v_composto boolean;
    v_pesagens numeric[];
    v_movimentos numeric[];
    v_versao numeric;
    v_gera_estoque boolean;
    v_automatico boolean;
    v_registro numeric;
    v_banda numeric;
    v_lote_quarteio numeric;
    v_total integer := 0;
    v_linhas integer;
    v_produtos jsonb := '[]'::jsonb;
BEGIN
    PERFORM vemra.exige_direito_gravacao('INSERT', 'UPDATE', 'DELETE');

    IF jsonb_typeof(p) IS DISTINCT FROM 'array' OR jsonb_array_length(p) = 0 THEN
        RAISE EXCEPTION 'Estorno sem etiquetas: nada foi estornado.';
    END IF;

    -- Checks first, in a fixed order so that two stations never wait on each other.
    FOR e IN SELECT x FROM jsonb_array_elements(p) x ORDER BY (x->>'id_pesagem_desossa')::numeric LOOP
        v_pesagem := (e->>'id_pesagem_desossa')::numeric;
        SELECT id_lote_entrada INTO v_lote_pesagem
          FROM vemra_pec.pesagem_desossa WHERE id_pesagem_desossa = v_pesagem FOR UPDATE;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Esta pesagem já foi estornada.' USING ERRCODE = 'VM003',
                DETAIL = format('pesagem %s', v_pesagem);
        END IF;
        IF v_lote_pesagem IS DISTINCT FROM nullif((e->>'id_lote_entrada')::numeric, 0) THEN
            RAISE EXCEPTION 'O lote % não é o lote da pesagem % (lote %).', e->>'id_lote_entrada', v_pesagem,
                coalesce(v_lote_pesagem::text, 'nenhum');
        END IF;
        IF v_lote_pesagem IS NOT NULL THEN
            PERFORM 1 FROM vemra_pcp.lote_entrada WHERE id_lote_entrada = v_lote_pesagem FOR UPDATE;
        END IF;
    END LOOP;

    SELECT versao_controle_estoque, coalesce(gerar_estoque_abate, '') = 'X' INTO v_versao, v_gera_estoque
      FROM vemra.config_vemra;

    FOR e IN SELECT x FROM jsonb_array_elements(p) x LOOP
        v_pesagem := (e->>'id_pesagem_desossa')::numeric;
        -- Another label of the same lot reversed it already in this request.
        CONTINUE WHEN NOT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa WHERE id_pesagem_desossa = v_pesagem);
        v_lote := nullif((e->>'id_lote_entrada')::numeric, 0);
        v_codigo := coalesce(e->>'codigo_barras', '');
        v_composto := coalesce((e->>'produto_composto')::numeric, 0) = 1;
        v_lote_quarteio := NULL;

        IF left(v_codigo, 1) <> 'R' AND v_composto AND v_lote IS NOT NULL THEN
            PERFORM vemra_pcp.pkg_lote_entrada__devolve_lote(v_lote, false);
            PERFORM vemra_pcp.pkg_lote_entrada__incluir_conta_corrente(
                clock_timestamp()::timestamp, e->>'especie_movimento', v_lote, (e->>'peso')::numeric,
                (e->>'sequencial_produto')::numeric, e->>'tipo_movimento', e->>'numero_caixa', 0, 0, 0,
                vemra.pkg_vemra__get_empresa(), (e->>'id_parametro_lote')::numeric, (e->>'quantidade')::numeric,
                (e->>'id_linha_producao')::numeric, (e->>'codigo_almoxarifado')::numeric, 0, 0, 'E', NULL);
        END IF;

        SELECT array_agg(id_pesagem_desossa),
               array_remove(array_agg(sq_conta_corrente_entrada) || array_agg(sq_conta_corrente_saida), NULL)
          INTO v_pesagens, v_movimentos
          FROM vemra_pec.pesagem_desossa
         WHERE id_pesagem_desossa = v_pesagem OR (v_lote IS NOT NULL AND id_lote_entrada = v_lote);
        UPDATE vemra_pec.pesagem_desossa SET sq_conta_corrente_entrada = NULL, sq_conta_corrente_saida = NULL
         WHERE id_pesagem_desossa = ANY (v_pesagens)
           AND (sq_conta_corrente_entrada IS NOT NULL OR sq_conta_corrente_saida IS NOT NULL);
        DELETE FROM vemra_ven.conta_corrente_produto
         WHERE (id_pesagem_desossa = ANY (v_pesagens) OR id_conta_corrente_produto = ANY (v_movimentos))
           AND operacao = 'S';
        DELETE FROM vemra_ven.conta_corrente_produto
         WHERE (id_pesagem_desossa = ANY (v_pesagens) OR id_conta_corrente_produto = ANY (v_movimentos))
           AND operacao = 'E';
        DELETE FROM vemra_pec.pesagem_desossa WHERE id_pesagem_desossa = ANY (v_pesagens);
        GET DIAGNOSTICS v_linhas = ROW_COUNT;
        v_total := v_total + v_linhas;

        v_automatico := v_gera_estoque AND coalesce(e->>'codigo_produto', '') ~ '^[0-9]+$'
            AND vemra_pcp.pkg_regra_quarteio_automatico__produto_quarteio_automatico((e->>'codigo_produto')::numeric) = 1;
        IF v_automatico AND NOT v_produtos @> jsonb_build_array(e->>'codigo_produto') THEN
            v_produtos := v_produtos || jsonb_build_array(e->>'codigo_produto');
        END IF;
        IF v_automatico AND v_versao = 1
           AND (left(v_codigo, 1) = 'R' OR v_composto OR coalesce((e->>'desossa')::numeric, 0) = 1) THEN
            UPDATE vemra_pcp.quarteio
               SET data_estorno = clock_timestamp(), usuario_estorno = trim(session_user)
             WHERE id_quarteio = nullif((e->>'id_quarteio')::numeric, 0) AND data_estorno IS NULL
               AND coalesce(origem, '') NOT IN ('H', 'A', 'P')
            RETURNING id_lote_entrada INTO v_lote_quarteio;
            IF left(v_codigo, 1) = 'R' THEN
                SELECT registro, banda INTO v_registro, v_banda FROM vemra_pcp.registro_banda_etiqueta(v_codigo);
            ELSE
                SELECT id_registro_abate, banda INTO v_registro, v_banda
                  FROM vemra_pcp.quarteio WHERE id_quarteio = nullif((e->>'id_quarteio')::numeric, 0);
            END IF;
            IF v_registro IS NOT NULL AND v_banda IS NOT NULL THEN
                PERFORM vemra_pcp.pkg_quarteio__estornar_quarteio_automatico(v_registro, v_banda);
            END IF;
        END IF;

        IF v_lote IS NOT NULL AND v_lote IS DISTINCT FROM v_lote_quarteio THEN
            PERFORM vemra_pcp.pkg_lote_entrada__devolve_lote(v_lote, true);
        END IF;
    END LOOP;

    RETURN jsonb_build_object('pesagens', v_total, 'produtos_quarteio_automatico', v_produtos);
END
$$;
