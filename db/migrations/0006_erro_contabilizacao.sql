-- VEMRA_FIS.PKG_INCONSISTENCIA_CONTABIL.ERRO_CONTABILIZACAO: how an online posting reports the accounting
-- inconsistencies it found. Its error (marked CTB_ONLINE) undoes the transaction that raised it, and with it
-- the inconsistencies written there; so the error carries the session's pending inconsistencies in its detail,
-- as a JSON array, and the module's error window lists them from there.
CREATE FUNCTION vemra_fis.pkg_inconsistencia_contabil__erro_contabilizacao(p_mensagem text) RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    v_inconsistencias text;
BEGIN
    SELECT coalesce(json_agg(json_build_object(
               'codigo_empresa', codigo_empresa, 'data', data, 'chave', chave, 'especie', especie,
               'documento', documento, 'descricao_erro', descricao_erro)), '[]')::text
      INTO v_inconsistencias
      FROM vemra_fis.inconsistencia_pendente;
    RAISE EXCEPTION USING MESSAGE = 'CTB_ONLINE: ' || coalesce(p_mensagem, ''), DETAIL = v_inconsistencias;
END
$$;
