-- Reversal of weighings: a weighing recorded in error is undone with everything it did to stock. Its rows and
-- stock-account movements go, its lot is in stock again, a composed product's lot is entered back, and an automatic
-- quartering it made is reversed. Hook racks (a rack label "G" + rack id over the boxes hung on it) are always
-- reversed whole.

-- Hook racks (vemra_pcp.gancheira, with the boxes hung on them by lote_entrada.id_gancheira): the product a rack
-- was built for and who built it, shown when a rack is reversed.
ALTER TABLE vemra_pcp.gancheira
    ADD COLUMN IF NOT EXISTS sequencial_produto  numeric REFERENCES vemra_ven.produto,
    ADD COLUMN IF NOT EXISTS data_criacao        timestamp(0) NOT NULL DEFAULT clock_timestamp(),
    ADD COLUMN IF NOT EXISTS usuario_criacao     varchar(128) NOT NULL DEFAULT trim(session_user);
ALTER TABLE vemra_pcp.lote_entrada
    ADD COLUMN IF NOT EXISTS id_item_pedido_lote  numeric;  -- reserved for a sales order item

-- A reception item of a composed product names the product it was made from.
ALTER TABLE vemra_ven.item_recepcao_produto
    ADD COLUMN IF NOT EXISTS sequencial_produto_origem numeric REFERENCES vemra_ven.produto;

-- Gives a consumed lot back to stock: not cancelled, without cancel date and user, under the package flag. In
-- replication mode the change is not written to the replication log (as its consumption was not).
CREATE FUNCTION vemra_pcp.pkg_lote_entrada__devolve_lote(p_id_lote_entrada numeric, p_replicacao boolean)
    RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    IF p_replicacao THEN
        PERFORM vemra.pkg_rpl__enable_replication_mode(true);
    END IF;
    PERFORM vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(1);
    UPDATE vemra_pcp.lote_entrada
       SET cancelado = 0, data_cancelamento = NULL, usuario_cancelamento = NULL
     WHERE id_lote_entrada = p_id_lote_entrada
       AND (cancelado <> 0 OR data_cancelamento IS NOT NULL OR usuario_cancelamento IS NOT NULL);
    PERFORM vemra_pcp.pkg_lote_entrada__set_setando_expedido_cancelado(0);
    IF p_replicacao THEN
        PERFORM vemra.pkg_rpl__enable_replication_mode(false);
    END IF;
END
$$;

-- A side's slaughter record and band from a carcass-side label "R": positions 2 to 14 and 15 ("A" or 1 is band 1,
-- "B" or 2 band 2). Null when the label does not carry them.
CREATE FUNCTION vemra_pcp.registro_banda_etiqueta(p_codigo varchar, OUT registro numeric, OUT banda numeric)
    LANGUAGE sql IMMUTABLE
AS $$
    SELECT CASE WHEN substr(p_codigo, 2, 13) ~ '^[0-9]+$' THEN substr(p_codigo, 2, 13)::numeric END,
           CASE upper(substr(p_codigo, 15, 1)) WHEN 'A' THEN 1 WHEN '1' THEN 1 WHEN 'B' THEN 2 WHEN '2' THEN 2 END
     WHERE left(p_codigo, 1) = 'R'
$$;

-- Reverses weighings, all or none: `p` is an array of requests (one per label), each with the weighing
-- (id_pesagem_desossa), its lot as read (id_lote_entrada and the lot's stock data), the label (codigo_barras), the
-- composed-product flag (produto_composto), the lot's desossa flag and quartering (id_quarteio), and the product
-- code. Every weighing is locked and checked before anything changes: one that is gone (another station reversed
-- it) refuses the whole request with SQLSTATE VM003. Per request, in order:
--   1. a composed product's lot (not from an "R" label) is given back and entered into stock ('E');
--   2. the weighings concerned are this one and every weighing of its lot: their movements are removed (exits, then
--      entries) and they are deleted, so that no movement is left behind by a deleted weighing;
--   3. with stock control version 1, a product quartered automatically and an "R" label, a composed product or a
--      deboned lot: the lot's quartering is marked reversed (unless it came from elsewhere: origin 'H', 'A', 'P')
--      and the automatic quartering of its side is undone; the side comes from the "R" label, else from the
--      quartering itself;
--   4. the lot is in stock again, except the lot of a quartering just reversed: that quarter no longer exists.
-- Answers the number of weighings deleted and the codes of the products quartered automatically.
CREATE FUNCTION vemra_pec.pkg_pesagem_desossa__estornar_etiquetas(p jsonb) RETURNS jsonb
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
