#include "station/confirmacao/fatosbanco.h"

#include "common/numbers.h"
#include "db/query.h"

namespace confirmacao {

namespace {

// One row, whatever is missing. The product is found by its code only when the typed code is a number; every
// value from the station travels as a bind.
constexpr const char* kFatos = R"SQL(
WITH prod AS (
    SELECT p.sequencial_produto, p.codigo_produto, p.codigo_material, coalesce(p.peso_bruto, 0) AS peso_bruto,
           coalesce(p.dias_validade, 0) AS dias_validade
      FROM vemra_ven.produto p
     WHERE p.codigo_produto = :CODIGO_PRODUTO::numeric
), quarteio_peca AS (
    -- The lot of an earlier quartering of this carcass side, still in stock.
    SELECT l2.id_lote_entrada
      FROM vemra_pcp.quarteio q
      JOIN vemra_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada
      JOIN vemra_pcp.lote_entrada l2 ON l2.numero_caixa = l.numero_caixa
     WHERE :ID_REGISTRO_ABATE::numeric <> 0
       AND q.id_registro_abate = :ID_REGISTRO_ABATE::numeric AND q.banda = :BANDA::numeric
       AND q.tipo_peca = :TIPO_PECA::numeric
       AND q.data_estorno IS NULL AND q.usuario_estorno IS NULL
       AND l2.expedido = 0 AND l2.cancelado = 0
     ORDER BY l2.id_lote_entrada DESC
     LIMIT 1
)
SELECT (SELECT t.situacao FROM vemra_pcp.tabela_pcp t WHERE t.id_tabela_pcp = :ID_TABELA_PCP::numeric)
           AS situacao_tabela,
       prod.sequencial_produto, prod.peso_bruto, prod.dias_validade,
       coalesce(par.limite_peso_minimo, 0) AS limite_peso_minimo,
       coalesce(par.limite_peso_maximo, 0) AS limite_peso_maximo,
       CASE WHEN NOT :RENDIMENTO::boolean THEN true
            ELSE EXISTS (SELECT 1
                           FROM vemra_pcp.parametro_lote pl
                          WHERE pl.codigo_empresa = :EMPRESA::numeric
                            AND (:ID_PARAMETRO_LOTE::numeric = 0 OR pl.id_parametro_lote = :ID_PARAMETRO_LOTE::numeric)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.parametro_lote_usuario pu
                                         WHERE pu.id_parametro_lote = pl.id_parametro_lote
                                           AND :USUARIO::varchar LIKE pu.usuario)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.parametro_lote_especie pe
                                         WHERE pe.id_parametro_lote = pl.id_parametro_lote
                                           AND pe.id_especie_gado = :ID_ESPECIE::numeric)
                            AND EXISTS (SELECT 1 FROM vemra_pcp.familia_lote fl
                                         WHERE fl.id_parametro_lote = pl.id_parametro_lote
                                           AND fl.id_familia = :ID_FAMILIA::numeric)) END AS lote_valido,
       nextval('vemra_pec.sq_pesagem_desossa') AS id_pesagem_reservado,
       coalesce(d.imprime_etiqueta, 0) AS imprime_etiqueta, d.layout, d.ativo,
       EXISTS (SELECT 1
                 FROM vemra_pcp.quarteio q
                 JOIN vemra_pcp.lote_entrada l ON l.id_lote_entrada = q.id_lote_entrada
                 JOIN vemra_mat.almoxarifado a ON a.codigo_almoxarifado = l.codigo_almoxarifado
                WHERE :ID_REGISTRO_ABATE::numeric <> 0
                  AND q.id_registro_abate = :ID_REGISTRO_ABATE::numeric AND q.banda = :BANDA::numeric
                  AND q.tipo_peca = :TIPO_PECA::numeric
                  AND q.data_estorno IS NULL AND q.usuario_estorno IS NULL
                  AND l.expedido = 1 AND l.cancelado = 0
                  AND a.codigo_empresa = (SELECT lp.codigo_empresa FROM vemra_pcp.linha_producao lp
                                           WHERE lp.id_linha_producao = :ID_LINHA::numeric)
                  AND (:ID_LOTE_ENTRADA::numeric = 0 OR l.id_lote_entrada = :ID_LOTE_ENTRADA::numeric))
           AS etiqueta_expedida,
       CASE WHEN :TIPO_PECA::numeric = 0 THEN true
            ELSE EXISTS (SELECT 1
                           FROM vemra_pcp.familia f
                           JOIN vemra_pcp.familia_materia_prima fm ON fm.id_familia = f.id_familia
                          WHERE f.referencia_rastreabilidade = CASE WHEN :TIPO_PECA::numeric = 9 THEN 2
                                                                    ELSE :TIPO_PECA::numeric END
                            AND fm.codigo_material = prod.codigo_material) END AS familia_rendimento,
       CASE WHEN NOT :FAMILIA_EXIGIDA::boolean THEN true
            ELSE EXISTS (SELECT 1 FROM vemra_pcp.familia_materia_prima fm
                          WHERE fm.id_familia = :ID_FAMILIA::numeric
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
  LEFT JOIN vemra_pcp.parametros par ON par.codigo_empresa = :EMPRESA::numeric
  LEFT JOIN LATERAL (SELECT x.imprime_etiqueta, nullif(x.layout, 0) AS layout, x.ativo
                       FROM vemra_pec.exigencias_destino_ordem(:ID_ORDEM_PRODUCAO::numeric) x) d ON true
  LEFT JOIN LATERAL vemra_ven.embalagens_produto(prod.sequencial_produto) e ON true
)SQL";

}  // namespace

FatosBanco leFatos(db::Database& banco, const PedidoFatos& pedido) {
    db::Query q(banco);
    preparaFatos(q, pedido);
    q.open();
    return leFatos(q);
}

void preparaFatos(db::Query& q, const PedidoFatos& p) {
    q.setSql(QString::fromUtf8(kFatos));
    const std::optional<double> codigo = numeroDigitado(p.codigoProduto);
    q.bind(QStringLiteral("CODIGO_PRODUTO"), codigo ? QVariant(*codigo) : QVariant());
    q.bind(QStringLiteral("ID_TABELA_PCP"), p.idTabelaPcpEntrada);
    q.bind(QStringLiteral("EMPRESA"), p.empresa);
    q.bind(QStringLiteral("RENDIMENTO"), p.rendimento);
    q.bind(QStringLiteral("ID_PARAMETRO_LOTE"), p.idParametroLote);
    q.bind(QStringLiteral("USUARIO"), p.usuario);
    q.bind(QStringLiteral("ID_ESPECIE"), p.idEspecie);
    q.bind(QStringLiteral("ID_FAMILIA"), p.idFamilia);
    q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), p.idOrdemProducao);
    q.bind(QStringLiteral("ID_REGISTRO_ABATE"), p.idRegistroAbate);
    q.bind(QStringLiteral("BANDA"), numeroDigitado(p.banda).value_or(0));
    q.bind(QStringLiteral("TIPO_PECA"), p.tipoPeca);
    q.bind(QStringLiteral("ID_LINHA"), p.idLinhaProducao);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), p.idLoteEntrada);
    q.bind(QStringLiteral("FAMILIA_EXIGIDA"), p.familiaExigida);
}

FatosBanco leFatos(const db::Query& q) {
    const auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    FatosBanco f;
    f.situacaoTabela = campo("situacao_tabela").asString().trimmed();
    f.sequencialProduto = campo("sequencial_produto").asFloat();
    f.pesoMedioProduto = campo("peso_bruto").asFloat();
    f.diasValidade = campo("dias_validade").asFloat();
    f.limitePesoMinimo = campo("limite_peso_minimo").asFloat();
    f.limitePesoMaximo = campo("limite_peso_maximo").asFloat();
    f.loteValido = campo("lote_valido").asBoolean();
    f.idPesagemReservado = campo("id_pesagem_reservado").asFloat();
    f.imprimeEtiquetaDestino = campo("imprime_etiqueta").asInteger() == 1;
    f.layoutDestino = campo("layout").value();
    f.ativoDestino = campo("ativo").value();
    f.etiquetaExpedida = campo("etiqueta_expedida").asBoolean();
    f.familiaRendimento = campo("familia_rendimento").asBoolean();
    f.produtoDaFamiliaEntrada = campo("produto_da_familia").asBoolean();
    f.quarteioAutomatico = campo("quarteio_automatico").asInteger() == 1;
    f.idLoteQuarteado = campo("id_lote_quarteado").value();
    f.embalagemIndividual = campo("embalagem_individual").asFloat();
    f.embalagemColetiva = campo("embalagem_coletiva").asFloat();
    f.taraTotalProduto = campo("tara_total").asFloat();
    f.pesoEmbalagem = campo("peso_embalagem").asFloat();
    return f;
}

}  // namespace confirmacao
