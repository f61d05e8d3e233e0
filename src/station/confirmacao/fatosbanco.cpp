/*
 * Asks the database for a confirmation's facts with one SELECT and turns its single row into a
 * FatosBanco. The two halves can be run apart: preparaFatos sets the SQL and binds its parameters,
 * and the one-argument leFatos maps the answer's columns. The two-argument leFatos joins them by
 * opening the query in between. The query must be bound before it is opened and hold its answer
 * before it is read; nothing is kept between calls.
 */
#include "station/confirmacao/fatosbanco.h"

#include "common/numbers.h"
#include "db/query.h"

namespace confirmacao {

namespace {

// One row, whatever is missing (vemra_pec.fatos_confirmacao). The product is found by its code only when the
// typed code is a number; every value from the station travels as an argument.
constexpr const char* kFatos = R"SQL(
SELECT * FROM vemra_pec.fatos_confirmacao(:CODIGO_PRODUTO::numeric, :ID_TABELA_PCP::numeric, :EMPRESA::numeric,
    :RENDIMENTO::boolean, :ID_PARAMETRO_LOTE::numeric, :USUARIO::varchar, :ID_ESPECIE::numeric, :ID_FAMILIA::numeric,
    :ID_ORDEM_PRODUCAO::numeric, :ID_REGISTRO_ABATE::numeric, :BANDA::numeric, :TIPO_PECA::numeric, :ID_LINHA::numeric,
    :ID_LOTE_ENTRADA::numeric, :FAMILIA_EXIGIDA::boolean)
)SQL";

}  // namespace

FatosBanco leFatos(db::Database& banco, const PedidoFatos& pedido) {
    db::Query q(banco);
    preparaFatos(q, pedido);
    q.open();
    return leFatos(q);
}

// Each name bound here must match a :NAME placeholder of kFatos, so a new argument has to be added
// in both places. An id left at 0 travels as 0, not as null.
void preparaFatos(db::Query& q, const PedidoFatos& p) {
    q.setSql(QString::fromUtf8(kFatos));
    const std::optional<double> codigo = numeroDigitado(p.codigoProduto);
    // Text that is not a number gives no value and goes out as null, whereas an unreadable `banda`
    // below becomes 0.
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

// Columns are found by name, so their order in the server function's row does not matter.
FatosBanco leFatos(const db::Query& q) {
    const auto campo = [&q](const char* nome) { return q.field(QString::fromLatin1(nome)); };
    FatosBanco f;
    // Trimmed so that a padded "C " still compares equal to "C".
    f.situacaoTabela = campo("situacao_tabela").asString().trimmed();
    f.sequencialProduto = campo("sequencial_produto").asFloat();
    f.pesoMedioProduto = campo("peso_bruto").asFloat();
    f.diasValidade = campo("dias_validade").asFloat();
    f.limitePesoMinimo = campo("limite_peso_minimo").asFloat();
    f.limitePesoMaximo = campo("limite_peso_maximo").asFloat();
    f.loteValido = campo("lote_valido").asBoolean();
    f.idPesagemReservado = campo("id_pesagem_reservado").asFloat();
    // Only the value 1 turns the label on.
    f.imprimeEtiquetaDestino = campo("imprime_etiqueta").asInteger() == 1;
    f.layoutDestino = campo("layout").value();
    f.ativoDestino = campo("ativo").value();
    f.etiquetaExpedida = campo("etiqueta_expedida").asBoolean();
    f.familiaRendimento = campo("familia_rendimento").asBoolean();
    f.produtoDaFamiliaEntrada = campo("produto_da_familia").asBoolean();
    f.quarteioAutomatico = campo("quarteio_automatico").asInteger() == 1;
    // Kept as a QVariant because null, no earlier quartering, must stay distinct from an id.
    f.idLoteQuarteado = campo("id_lote_quarteado").value();
    f.embalagemIndividual = campo("embalagem_individual").asFloat();
    f.embalagemColetiva = campo("embalagem_coletiva").asFloat();
    f.taraTotalProduto = campo("tara_total").asFloat();
    f.pesoEmbalagem = campo("peso_embalagem").asFloat();
    return f;
}

}  // namespace confirmacao
