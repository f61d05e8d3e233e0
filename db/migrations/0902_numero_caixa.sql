-- VEMRA_PCP.PKG_LOTE_ENTRADA.GERA_NUMERO_CAIXA: takes the next box number of the plant and gives what the label
-- needs to print it: the company's mask and whether the line's factory code follows the number, for the company
-- of the production line. LINHA_LIDA tells whether the line exists (its factory code may still be null).
CREATE FUNCTION vemra_pcp.pkg_lote_entrada__gera_numero_caixa(
    p_id_linha_producao numeric,
    OUT numero numeric, OUT formato_numero_caixa text, OUT imprime_empresa numeric, OUT codigo_fabrica numeric,
    OUT linha_lida boolean)
LANGUAGE plpgsql
AS $$
DECLARE
    v_empresa numeric;
BEGIN
    SELECT l.codigo_fabrica, l.codigo_empresa INTO codigo_fabrica, v_empresa
      FROM vemra_pcp.linha_producao l
     WHERE l.id_linha_producao = p_id_linha_producao;
    linha_lida := FOUND;
    SELECT n.formato_numero_caixa, n.imprime_empresa INTO formato_numero_caixa, imprime_empresa
      FROM vemra_pcp.parametro_numero_etiqueta n
      JOIN vemra_fis.empresa e ON e.codigo_empresa = n.codigo_empresa
     WHERE n.codigo_empresa = v_empresa;
    numero := nextval('vemra_pcp.sq_numero_caixa');
END
$$;
