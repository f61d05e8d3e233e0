/*
 * Reads columns by name from three sources, the order, the line and the parameters, and turns each
 * into text, a number or a yes/no field; the result keeps no tie to the entry screen, so it stays
 * as it was until `de` is called again.
 */
#include "station/ordementrada.h"

#include "orders/contexto.h"
#include "station/apoioestacao.h"

using estacao::numero;
using estacao::texto;

OrdemEntrada OrdemEntrada::de(const ContextoEntrada& entrada) {
    const auto ordem = [&](const char* coluna) { return entrada.ordem(QString::fromLatin1(coluna)); };
    const auto linha = [&](const char* coluna) { return entrada.linha(QString::fromLatin1(coluna)); };
    const auto parametro = [&](const char* coluna) { return entrada.parametro(QString::fromLatin1(coluna)); };
    OrdemEntrada o;
    o.idOrdemProducao = numero(ordem("ID_ORDEM_PRODUCAO"));
    o.operacao = texto(ordem("OPERACAO"));
    o.origem = texto(ordem("ORIGEM"));
    o.formaMovimentacao = texto(ordem("FORMA_MOVIMENTACAO"));
    o.situacao = texto(ordem("SITUACAO"));
    // Only whether the column has text counts; the date itself is not carried over.
    o.abate = !texto(ordem("DATA_ABATE")).isEmpty();
    o.idFamilia = numero(ordem("ID_FAMILIA"));
    o.descricaoFamilia = texto(ordem("DESC_FAMILIA"));
    o.numeroLote = texto(ordem("NUMERO_LOTE"));
    o.descricaoLote = texto(ordem("DESCRICAO_LOTE"));
    o.idParametroLote = numero(ordem("ID_PARAMETRO_LOTE"));

    o.idLinha = numero(linha("ID_LINHA_PRODUCAO"));
    o.empresa = numero(linha("CODIGO_EMPRESA"));
    o.formaEntradaPadrao = texto(linha("FORMA_ENTRADA_PADRAO"));
    // Only a column equal to 1 switches a yes/no field on, here and below.
    o.etapas = numero(linha("POSSUI_ETAPAS_PRODUCAO")) == 1;
    o.idEndereco = numero(linha("ID_ENDERECO_ALMOXARIFADO"));
    o.almoxarifadoProducao = numero(linha("CODIGO_ALMOXARIFADO_PRODUCAO"));
    o.retornoMateriaPrima = numero(linha("UTILIZA_RETORNO_MATERIA_PRIMA")) == 1;
    o.permiteSubstituto = numero(linha("PERMITIR_SUBST_MP_ENT_PROD")) == 1;

    // Stays a number, unlike the two below, so values beyond 0 and 1 reach the station's rules.
    o.controlaTerminal = numero(parametro("CONTROLA_PRODUCAO_TERMINAL"));
    o.controleParadas = numero(parametro("UTILIZA_CONTROLE_PARADAS")) == 1;
    o.reclassifica = numero(parametro("RECLAS_PRODUTOS_ENTR_DESOSSA")) == 1;
    return o;
}
