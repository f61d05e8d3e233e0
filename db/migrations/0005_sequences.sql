-- Sequences the module numbers its records with.
CREATE SEQUENCE vemra_pec.sq_pesagem_desossa;
CREATE SEQUENCE vemra_pec.sq_pesagem_desossa_log;
CREATE SEQUENCE vemra_pec.sq_entrada_desossa_retorno;
CREATE SEQUENCE vemra_pec.sq_pesagem_desossa_saida_auto;
CREATE SEQUENCE vemra_pcp.sq_lote_entrada;
CREATE SEQUENCE vemra_pcp.sq_numero_caixa;
CREATE SEQUENCE vemra_pcp.sq_quarteio;
CREATE SEQUENCE vemra_pcp.sq_controle_parada_producao;
CREATE SEQUENCE vemra_pcp.sq_tag_rfid;
CREATE SEQUENCE vemra_pcp.sq_arquivos_grf_impressao;
CREATE SEQUENCE vemra_ven.sq_item_recepcao_produto;
CREATE SEQUENCE vemra_ven.sq_conta_corrente_produto;
