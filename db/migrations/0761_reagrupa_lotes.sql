-- The regrouping of the lots a weighing takes from a lot-grouped label: the lots taken (their ids bound as an
-- array) become one lot of exactly the weighed weight and, when they weighed more, one lot of the rest. "OP"
-- regroups lots of a production table: the new lots copy the newest lot taken. "RP" regroups the items of a
-- reception: the new items copy the item of the oldest lot taken, and the reception's trigger makes their lots.
-- The new lots take over the stock-account entry of the newest lot taken (with their own weights) and the taken
-- lots leave with their entries, so the stock account holds the boxes' weight once. Pallets whose listed lots were
-- all taken ("OP") are dismantled in the same call. Answers the lot of exactly the weighed weight.

-- A new lot's stock-account entry: a copy of the model entry with the lot's own weight, box and a new sequence.
CREATE FUNCTION vemra_pcp.pkg_pallet__copia_conta_corrente(
    p_modelo vemra_ven.conta_corrente_produto, p_peso numeric, p_id_lote numeric, p_caixa varchar) RETURNS void
    LANGUAGE plpgsql
AS $$
BEGIN
    p_modelo.id_conta_corrente_produto := nextval('vemra_ven.sq_conta_corrente_produto');
    p_modelo.data_movimento := clock_timestamp();
    p_modelo.peso := p_peso;
    p_modelo.quantidade := 1;
    p_modelo.usuario := trim(session_user);
    p_modelo.id_lote_entrada := p_id_lote;
    p_modelo.numero_caixa := p_caixa;
    INSERT INTO vemra_ven.conta_corrente_produto VALUES (p_modelo.*);
END
$$;

CREATE FUNCTION vemra_pcp.pkg_pallet__reagrupa_lotes(
    p_tipo varchar, p_lotes numeric[], p_novo_peso numeric, p_pallets_esgotados numeric[],
    OUT id_lote_entrada numeric, OUT numero_caixa varchar)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_tomados integer;
    v_disponiveis integer;
    v_total numeric;
    v_modelo vemra_pcp.lote_entrada;
    v_linha numeric;
    v_conta vemra_ven.conta_corrente_produto;
    v_tem_conta boolean;
    v_pesagens numeric[];
    v_restante numeric;
    v_peso numeric;
    v_id numeric;
    v_caixa varchar;
    v_n integer := 0;
    v_novo numeric;
    v_item vemra_ven.item_recepcao_produto;
    v_empresa numeric;
    r record;
BEGIN
    IF p_tipo NOT IN ('OP', 'RP') OR p_lotes IS NULL OR cardinality(p_lotes) = 0 OR coalesce(p_novo_peso, 0) <= 0
    THEN
        RAISE EXCEPTION 'Reagrupamento inválido: tipo, lotes e peso são obrigatórios.';
    END IF;
    v_tomados := cardinality(ARRAY(SELECT DISTINCT unnest(p_lotes)));

    -- The lots are still in stock and not weighed (another station may have weighed one meanwhile): locked until
    -- the weighing commits.
    SELECT count(*), sum(le.peso) INTO v_disponiveis, v_total
      FROM (SELECT l.peso FROM vemra_pcp.lote_entrada l
             WHERE l.id_lote_entrada = ANY (p_lotes) AND l.cancelado = 0 AND l.expedido = 0
               AND NOT EXISTS (SELECT 1 FROM vemra_pec.pesagem_desossa pd
                                WHERE pd.id_lote_entrada = l.id_lote_entrada)
             FOR UPDATE) le;
    IF v_disponiveis <> v_tomados THEN
        RAISE EXCEPTION 'Esta etiqueta está cancelada no sistema!' USING ERRCODE = 'VM001',
            DETAIL = 'lote de reagrupamento pesado ou cancelado';
    END IF;
    IF v_total < p_novo_peso THEN
        RAISE EXCEPTION 'O Peso da Etiqueta informada é menor do que o peso informadado na pesagem!';
    END IF;

    SELECT * INTO v_modelo FROM vemra_pcp.lote_entrada l
     WHERE l.id_lote_entrada = ANY (p_lotes) ORDER BY l.id_lote_entrada DESC LIMIT 1;
    SELECT * INTO v_conta FROM vemra_ven.conta_corrente_produto c
     WHERE c.id_lote_entrada = v_modelo.id_lote_entrada ORDER BY c.id_conta_corrente_produto LIMIT 1;
    v_tem_conta := FOUND;
    v_restante := v_total;

    IF p_tipo = 'OP' THEN
        SELECT t.id_linha_producao INTO v_linha FROM vemra_pcp.tabela_pcp t WHERE t.id_tabela_pcp = v_modelo.id_tabela_pcp;
        v_linha := coalesce(v_linha, v_modelo.id_linha_producao);
        SELECT array_agg(DISTINCT s.id_pesagem_desossa ORDER BY s.id_pesagem_desossa) INTO v_pesagens
          FROM vemra_pec.pesagem_desossa_saida_auto s WHERE s.id_lote_entrada = ANY (p_lotes);
        DELETE FROM vemra_pec.pesagem_desossa_saida_auto s WHERE s.id_lote_entrada = ANY (p_lotes);
        WHILE v_restante > 0 LOOP
            v_n := v_n + 1;
            SELECT vemra_pcp.formata_numero_caixa(g.numero, g.formato_numero_caixa) INTO v_caixa
              FROM vemra_pcp.pkg_lote_entrada__gera_numero_caixa(v_linha) g;
            v_peso := CASE WHEN v_n = 1 THEN p_novo_peso ELSE v_total - p_novo_peso END;
            v_id := nextval('vemra_pcp.sq_lote_entrada');
            v_restante := v_restante - v_peso;
            v_modelo.id_lote_entrada := v_id;
            v_modelo.numero_caixa := v_caixa;
            v_modelo.peso := v_peso;
            v_modelo.quantidade := 1;
            v_modelo.usuario_criacao := trim(session_user);
            INSERT INTO vemra_pcp.lote_entrada VALUES (v_modelo.*);
            IF v_pesagens IS NOT NULL AND v_n <= cardinality(v_pesagens) THEN
                INSERT INTO vemra_pec.pesagem_desossa_saida_auto (id_pesagem_desossa_saida_auto, id_pesagem_desossa,
                                                                  id_lote_entrada)
                VALUES (nextval('vemra_pec.sq_pesagem_desossa_saida_auto'), v_pesagens[v_n], v_id);
            END IF;
            IF v_tem_conta THEN
                PERFORM vemra_pcp.pkg_pallet__copia_conta_corrente(v_conta, v_peso, v_id, v_caixa);
            END IF;
            IF v_n = 1 THEN
                v_novo := v_id;
                numero_caixa := v_caixa;
            END IF;
        END LOOP;
        -- The taken lots leave stock: their blocking history follows the new lot, their entries go with them.
        UPDATE vemra_pcp.historico_bloqueio_lote_entrada h SET id_lote_entrada = v_novo
         WHERE h.id_lote_entrada = ANY (p_lotes);
        DELETE FROM vemra_ven.conta_corrente_produto c WHERE c.id_lote_entrada = ANY (p_lotes);
        DELETE FROM vemra_pcp.lote_entrada l WHERE l.id_lote_entrada = ANY (p_lotes);
        IF p_pallets_esgotados IS NOT NULL THEN
            FOR r IN SELECT DISTINCT unnest(p_pallets_esgotados) AS id LOOP
                PERFORM vemra_pcp.pkg_pallet__desmontar_pallet(r.id, 1);
            END LOOP;
        END IF;
        id_lote_entrada := v_novo;
        RETURN;
    END IF;

    -- "RP": the reception items of the taken lots, newest lot first; the last (the oldest lot's) is the model.
    FOR r IN SELECT l.id_lote_entrada AS lote, l.id_item_pedido_lote, i.id_item_recepcao_produto AS item,
                    rp.tipo_recepcao, rp.codigo_empresa
               FROM vemra_pcp.lote_entrada l
               JOIN vemra_ven.item_recepcao_produto i ON i.id_item_recepcao_produto = l.id_item_recepcao_produto
               JOIN vemra_ven.recepcao_produto rp ON rp.id_recepcao_produto = i.id_recepcao_produto
              WHERE l.id_lote_entrada = ANY (p_lotes)
              ORDER BY l.id_lote_entrada DESC LOOP
        v_n := v_n + 1;
        IF r.tipo_recepcao = 'X' AND r.id_item_pedido_lote IS NOT NULL THEN
            FOR v_id IN DELETE FROM vemra_ven.item_pedido_lote ipl WHERE ipl.id_item_pedido_lote = r.id_item_pedido_lote
                        RETURNING ipl.id_item_pedido LOOP
                PERFORM vemra_ven.pkg_item_pedido_lote__atualiza_item_pedido(v_id);
            END LOOP;
        END IF;
        SELECT * INTO v_item FROM vemra_ven.item_recepcao_produto i WHERE i.id_item_recepcao_produto = r.item;
        v_empresa := r.codigo_empresa;
        -- The item's lot and its stock-account entries leave with it (the reception's trigger).
        DELETE FROM vemra_ven.item_recepcao_produto i WHERE i.id_item_recepcao_produto = r.item;
    END LOOP;
    IF v_n <> v_tomados THEN
        RAISE EXCEPTION 'Lote sem item de recepção no reagrupamento.';
    END IF;
    v_n := 0;
    WHILE v_restante > 0 LOOP
        v_n := v_n + 1;
        v_caixa := vemra_ven.pkg_item_recepcao_produto__gera_numero_caixa(v_empresa);
        v_peso := CASE WHEN v_n = 1 THEN p_novo_peso ELSE v_total - p_novo_peso END;
        v_restante := v_restante - v_peso;
        v_item.id_item_recepcao_produto := nextval('vemra_ven.sq_item_recepcao_produto');
        v_item.numero_caixa := v_caixa;
        v_item.peso := v_peso;
        v_item.peso_bruto := v_peso;
        v_item.usuario := trim(session_user);
        INSERT INTO vemra_ven.item_recepcao_produto VALUES (v_item.*);
        SELECT l.id_lote_entrada, l.numero_caixa INTO v_id, v_caixa FROM vemra_pcp.lote_entrada l
         WHERE l.id_item_recepcao_produto = v_item.id_item_recepcao_produto;
        IF NOT FOUND THEN
            RAISE EXCEPTION 'Falha na geração da nova pesagem!';
        END IF;
        IF v_tem_conta THEN
            PERFORM vemra_pcp.pkg_pallet__copia_conta_corrente(v_conta, v_peso, v_id, v_caixa);
        END IF;
        IF v_n = 1 THEN
            id_lote_entrada := v_id;
            numero_caixa := v_caixa;
        END IF;
    END LOOP;
END
$$;
