/*
 * Answers, through SQL, which products an order accepts as raw material and which lots they may be
 * recorded under. For products, the settings pick sub-selects in ramos and listaProdutos wraps
 * them in one SELECT; the search dialog and the check of a typed code both use this pair, so they
 * agree on what is accepted. The lot search and the species' default lot share one condition in
 * the same way. Typed codes and lot numbers are first turned into numbers, and text that is not a
 * number finds nothing. No result is kept between calls, so the methods need no particular order.
 */
#include "station/materiaprima.h"

#include "common/numbers.h"
#include "db/database.h"
#include "db/query.h"

namespace {

// These are the columns lido reads, so the two must change together. The FROM clause is added by
// the users of this text and must name the product table P.
const char* const kColunasValidacao =
    "SELECT P.FORMA_MOVIMENTACAO, P.SEQUENCIAL_PRODUTO, P.DESCRICAO, P.CODIGO_PRODUTO, P.TARA_CARRETILHA, "
    "P.TARA_GANCHEIRA, P.APURACAO_QUANTIDADE_EXPEDIDA, P.TARA_BALANCIM, P.PESO_BRUTO, "
    "P.UTILIZA_RECIPIENTE_INDUSTRIAL, P.TARA_VARA";

// Like the other sub-selects, it returns just the product's sequence number, which the UNION and
// the surrounding IN both need.
const char* const kProdutosDaTabela =
    "SELECT O.SEQUENCIAL_PRODUTO FROM VEMRA_PCP.ORDEM_PRODUCAO O WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP";

// Yields the selected order's product only if the table really has an order for it; otherwise it
// yields no row.
const char* const kMateriaPrimaDaOrdem =
    "SELECT O.SEQUENCIAL_PRODUTO FROM VEMRA_PCP.ORDEM_PRODUCAO O "
    "WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP AND O.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORDEM";

// A product belongs to a family through its material. The text ends inside its WHERE clause
// because ramos may append a further AND that uses the alias PF.
const char* const kProdutosDaFamilia =
    "SELECT PF.SEQUENCIAL_PRODUTO FROM VEMRA_VEN.PRODUTO PF "
    "JOIN VEMRA_PCP.FAMILIA_MATERIA_PRIMA FM ON FM.CODIGO_MATERIAL = PF.CODIGO_MATERIAL "
    "WHERE FM.ID_FAMILIA = :ID_FAMILIA";

// Parents made of exactly one product that the table has an order of.
const char* const kComposicao =
    "SELECT C.SEQUENCIAL_PRODUTO FROM VEMRA_VEN.COMPOSICAO C "
    "JOIN VEMRA_VEN.PRODUTO PC ON PC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO "
    "WHERE PC.ROMANEIO_COMPOSICAO = 0 "
    "AND (SELECT count(*) FROM VEMRA_VEN.COMPOSICAO C2 WHERE C2.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO) = 1 "
    "AND EXISTS (SELECT 1 FROM VEMRA_PCP.ORDEM_PRODUCAO OC WHERE OC.ID_TABELA_PCP = :ID_TABELA_PCP "
    "AND OC.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO_ITEM)";

// Materials that may replace the selected order's raw material in the technical sheet of a product the
// table makes.
const char* const kSubstitutos =
    "SELECT PS.SEQUENCIAL_PRODUTO FROM VEMRA_VEN.PRODUTO PS "
    "JOIN VEMRA_PCP.FICHA_TECNICA_ITEM_SUB S ON S.CODIGO_MATERIAL = PS.CODIGO_MATERIAL "
    "JOIN VEMRA_PCP.FICHA_TECNICA_ITEM FI ON FI.ID_FICHA_TECNICA_ITEM = S.ID_FICHA_TECNICA_ITEM "
    "AND FI.ALTERACAO_PRODUCAO = 1 "
    "JOIN VEMRA_PCP.FICHA_TECNICA FT ON FT.ID_FICHA_TECNICA = FI.ID_FICHA_TECNICA "
    "JOIN VEMRA_PCP.ITEM_TABELA_PCP IT ON IT.SEQUENCIAL_PRODUTO = FT.SEQUENCIAL_PRODUTO "
    "AND IT.ID_TABELA_PCP = :ID_TABELA_PCP "
    "JOIN VEMRA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO_ORDEM "
    "AND PO.CODIGO_MATERIAL = FI.CODIGO_MATERIAL";

// Starts with WHERE because kSubstitutos consists of joins only. It relies on that statement's
// alias PS.
const char* const kSubstitutosDaFamilia =
    " WHERE PS.CODIGO_MATERIAL IN (SELECT FS.CODIGO_MATERIAL FROM VEMRA_PCP.FAMILIA_MATERIA_PRIMA FS "
    "WHERE FS.ID_FAMILIA = :ID_FAMILIA)";

// Reads the row the query stands on, so the caller must have opened it and either found it not
// empty or located the wanted row.
ProdutoMateriaPrima lido(const db::Query& q) {
    ProdutoMateriaPrima p;
    p.sequencial = q.field(QStringLiteral("SEQUENCIAL_PRODUTO")).asFloat();
    p.codigo = q.field(QStringLiteral("CODIGO_PRODUTO")).asFloat();
    p.descricao = q.field(QStringLiteral("DESCRICAO")).asString();
    p.formaMovimentacao = q.field(QStringLiteral("FORMA_MOVIMENTACAO")).asString();
    p.taraCarretilha = q.field(QStringLiteral("TARA_CARRETILHA")).asFloat();
    p.taraGancheira = q.field(QStringLiteral("TARA_GANCHEIRA")).asFloat();
    p.taraBalancim = q.field(QStringLiteral("TARA_BALANCIM")).asFloat();
    p.pesoBruto = q.field(QStringLiteral("PESO_BRUTO")).asFloat();
    p.utilizaRecipiente = q.field(QStringLiteral("UTILIZA_RECIPIENTE_INDUSTRIAL")).asFloat() == 1;
    p.taraVara = q.field(QStringLiteral("TARA_VARA")).asFloat();
    p.apuracaoQuantidadeExpedida = int(q.field(QStringLiteral("APURACAO_QUANTIDADE_EXPEDIDA")).asInteger());
    return p;
}

LoteParametro loteLido(const db::Query& q) {
    // The values go in by position: id, number, description, in the order LoteParametro declares
    // them. A query passed here must select all three columns.
    return {q.field(QStringLiteral("ID_PARAMETRO_LOTE")).asFloat(), q.field(QStringLiteral("NUMERO_LOTE")).asFloat(),
            q.field(QStringLiteral("DESCRICAO")).asString()};
}

// The product list's sub-selects, joined by UNION; empty when the settings define none.
QStringList ramos(const FiltroMateriaPrima& f) {
    QStringList base;
    // Yield control limits the list by family only outside version 2 and only when a family is
    // set. For example, version 1 with family 7, the order's raw material required, substitutes
    // allowed and reclassification on gives three sub-selects: the order's product if it is in
    // family 7, the substitutes, and the composition parents.
    const bool familia = f.versaoControleEstoque != 2 && f.utilizaRendimento && f.idFamilia != 0;
    const bool materiaPrimaDaOrdem = f.versaoControleEstoque == 1 && f.exigeMateriaPrimaOP;
    if (f.versaoControleEstoque == 2) {
        // In version 2 the table's orders alone make the base list; the family, raw material and
        // substitute settings have no effect on it.
        base << QString::fromLatin1(kProdutosDaTabela);
    } else if (familia) {
        QString ramo = QString::fromLatin1(kProdutosDaFamilia);
        // The extra condition narrows the family to the order's own product, so this branch yields
        // that product or nothing.
        if (materiaPrimaDaOrdem)
            ramo += QStringLiteral(" AND PF.SEQUENCIAL_PRODUTO IN (") + QString::fromLatin1(kMateriaPrimaDaOrdem) +
                    QLatin1Char(')');
        base << ramo;
        if (materiaPrimaDaOrdem && f.permiteSubstituto) base << QString::fromLatin1(kSubstitutos);
    } else if (materiaPrimaDaOrdem) {
        // Reached when yield control is off or no family is set: the order's product is then
        // accepted without a family test.
        base << QString::fromLatin1(kMateriaPrimaDaOrdem);
        if (f.permiteSubstituto) {
            QString ramo = QString::fromLatin1(kSubstitutos);
            // Without a family on the entry screen there is nothing to limit the substitutes by.
            if (f.idFamilia != 0) ramo += QString::fromLatin1(kSubstitutosDaFamilia);
            base << ramo;
        }
    }
    // Composition parents only extend a list that already exists. Added to an empty one, they
    // would turn "no list defined" into a list of parents alone, and other products would be
    // refused.
    if (!base.isEmpty() && f.reclassifica) base << QString::fromLatin1(kComposicao);
    return base;
}

std::vector<std::pair<QString, QVariant>> bindsDe(const FiltroMateriaPrima& f) {
    // All three values are supplied whichever sub-selects were chosen, so a statement may lack
    // some of the names: in version 2 only ID_TABELA_PCP appears. A new placeholder in a
    // sub-select needs its entry here.
    return {{QStringLiteral("ID_TABELA_PCP"), f.idTabelaPcp},
            {QStringLiteral("SEQUENCIAL_PRODUTO_ORDEM"), f.sequencialProdutoOrdem},
            {QStringLiteral("ID_FAMILIA"), f.idFamilia}};
}

// UNION and IN together give each product once, even when several sub-selects return it. The list
// must not be empty, since that would produce "IN ()", which is not valid SQL; both callers return
// before that.
QString listaProdutos(const QString& colunas, const QStringList& sub) {
    return colunas + QStringLiteral(" FROM VEMRA_VEN.PRODUTO P WHERE P.SEQUENCIAL_PRODUTO IN (") +
           sub.join(QStringLiteral(" UNION ")) + QLatin1Char(')');
}

}  // namespace

// Builds the statement without running it; the binds travel with it for the dialog. On nullopt the
// station searches the active products of the catalogue instead.
std::optional<ConsultaPesquisa> CatalogoMateriaPrima::sqlBuscaProduto(const FiltroMateriaPrima& filtro) {
    const QStringList sub = ramos(filtro);
    if (sub.isEmpty()) return std::nullopt;
    return ConsultaPesquisa{
        listaProdutos(QStringLiteral("SELECT P.CODIGO_PRODUTO \"Código\", P.DESCRICAO \"Descrição\""), sub) +
            QStringLiteral(" ORDER BY P.DESCRICAO"),
        bindsDe(filtro)};
}

CatalogoMateriaPrima::Validacao CatalogoMateriaPrima::valida(const QString& codigoProduto,
                                                             const FiltroMateriaPrima& filtro) {
    Validacao v;
    const QStringList sub = ramos(filtro);
    // No list is defined: the defaults go back with listaDefinida false, and the station then
    // looks the code up in the whole catalogue.
    if (sub.isEmpty()) return v;
    v.listaDefinida = true;
    db::Query q(banco_);
    // The whole list is opened rather than the one product, because the station gives different
    // answers for an empty list and for a product missing from a list with rows.
    q.setSql(listaProdutos(QString::fromLatin1(kColunasValidacao), sub));
    for (const auto& [nome, valor] : bindsDe(filtro)) q.bind(nome, valor);
    q.open();
    v.listaVazia = q.isEmpty();
    // locate moves the query to the product's row, which lido then reads. Text that is not a
    // number leaves the product empty, but the two list flags are already filled in.
    if (const auto codigo = numeroDigitado(codigoProduto);
        codigo && q.locate(QStringLiteral("CODIGO_PRODUTO"), {*codigo}))
        v.produto = lido(q);
    return v;
}

std::optional<ProdutoMateriaPrima> CatalogoMateriaPrima::produto(const QString& codigoProduto, double idFamilia) {
    const auto codigo = numeroDigitado(codigoProduto);
    if (!codigo) return std::nullopt;
    db::Query q(banco_);
    // Family 0 makes the first half of the OR true, so the product is found whatever its material.
    // With family 7, its material must be listed under family 7.
    q.setSql(QString::fromLatin1(kColunasValidacao) +
             QStringLiteral(" FROM VEMRA_VEN.PRODUTO P WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"
                            " AND (:ID_FAMILIA::numeric = 0 OR P.CODIGO_MATERIAL IN (SELECT FM.CODIGO_MATERIAL"
                            " FROM VEMRA_PCP.FAMILIA_MATERIA_PRIMA FM WHERE FM.ID_FAMILIA = :ID_FAMILIA))"));
    q.bind(QStringLiteral("CODIGO_PRODUTO"), *codigo);
    q.bind(QStringLiteral("ID_FAMILIA"), idFamilia);
    q.open();
    // The explicit optional gives both sides of the conditional a common type; nullopt and a bare
    // product have none.
    return q.isEmpty() ? std::nullopt : std::optional<ProdutoMateriaPrima>(lido(q));
}

// Family 0 is no wildcard here, unlike in produto: it would match only rows stored under family 0.
// The station therefore tests for a family before asking.
bool CatalogoMateriaPrima::produtoDaFamilia(const QString& codigoProduto, double idFamilia) {
    const auto codigo = numeroDigitado(codigoProduto);
    if (!codigo) return false;
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT 1 FROM VEMRA_VEN.PRODUTO P JOIN VEMRA_PCP.FAMILIA_MATERIA_PRIMA FM "
                       "ON FM.CODIGO_MATERIAL = P.CODIGO_MATERIAL "
                       "WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND FM.ID_FAMILIA = :ID_FAMILIA"));
    q.bind(QStringLiteral("CODIGO_PRODUTO"), *codigo);
    q.bind(QStringLiteral("ID_FAMILIA"), idFamilia);
    q.open();
    return !q.isEmpty();
}

CatalogoMateriaPrima::FlagsOrdem CatalogoMateriaPrima::flagsOrdem(double idTabelaPcp, const QString& codigoProduto) {
    FlagsOrdem f;
    const auto codigo = numeroDigitado(codigoProduto);
    // With no readable code the flags stay false and existe with them, the same answer as for a
    // product without an order in the table.
    if (!codigo) return f;
    db::Query q(banco_);
    // A table may hold several orders of one product. The sort makes the lowest order id decide:
    // with orders 40 and 52, the flags of 40 are read.
    q.setSql(
        QStringLiteral("SELECT O.IGNORA_LEITURA_ETIQUETA, O.IGNORA_PESAGEM_CONFERENCIA, O.SOBRA "
                       "FROM VEMRA_PCP.ORDEM_PRODUCAO O JOIN VEMRA_VEN.PRODUTO P "
                       "ON P.SEQUENCIAL_PRODUTO = O.SEQUENCIAL_PRODUTO "
                       "WHERE O.ID_TABELA_PCP = :ID_TABELA_PCP AND P.CODIGO_PRODUTO = :CODIGO_PRODUTO "
                       "ORDER BY O.ID_ORDEM_PRODUCAO"));
    q.bind(QStringLiteral("ID_TABELA_PCP"), idTabelaPcp);
    q.bind(QStringLiteral("CODIGO_PRODUTO"), *codigo);
    q.open();
    if (q.isEmpty()) return f;
    // Tells an order whose flags are all off from no order at all, which the other fields cannot
    // show.
    f.existe = true;
    f.ignoraLeituraEtiqueta = q.field(QStringLiteral("IGNORA_LEITURA_ETIQUETA")).asFloat() == 1;
    f.ignoraPesagemConferencia = q.field(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA")).asFloat() == 1;
    f.sobra = q.field(QStringLiteral("SOBRA")).asFloat() == 1;
    return f;
}

// The join to the family's lots makes a lot that exists for the company but is not assigned to the
// family come back as not found.
std::optional<LoteParametro> CatalogoMateriaPrima::loteDaFamilia(const QString& numeroLote, double empresa,
                                                                 double idFamilia) {
    const auto n = numeroDigitado(numeroLote);
    if (!n) return std::nullopt;
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT PL.ID_PARAMETRO_LOTE, PL.NUMERO_LOTE, PL.DESCRICAO "
                       "FROM VEMRA_PCP.PARAMETRO_LOTE PL JOIN VEMRA_PCP.FAMILIA_LOTE FL "
                       "ON FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE "
                       "WHERE PL.NUMERO_LOTE = :NUMERO_LOTE AND PL.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                       "AND FL.ID_FAMILIA = :ID_FAMILIA"));
    q.bind(QStringLiteral("NUMERO_LOTE"), *n);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
    q.bind(QStringLiteral("ID_FAMILIA"), idFamilia);
    q.open();
    return q.isEmpty() ? std::nullopt : std::optional<LoteParametro>(loteLido(q));
}

// Searches by number and company alone. The station uses it to validate a lot when yield control
// is off, and in both cases to get the description.
std::optional<LoteParametro> CatalogoMateriaPrima::lote(const QString& numeroLote, double empresa) {
    const auto n = numeroDigitado(numeroLote);
    if (!n) return std::nullopt;
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT ID_PARAMETRO_LOTE, NUMERO_LOTE, DESCRICAO FROM VEMRA_PCP.PARAMETRO_LOTE "
                       "WHERE NUMERO_LOTE = :NUMERO_LOTE AND CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.bind(QStringLiteral("NUMERO_LOTE"), *n);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
    q.open();
    return q.isEmpty() ? std::nullopt : std::optional<LoteParametro>(loteLido(q));
}

namespace {
// The company's lots the session's user may use for a species (stored user names may be LIKE patterns),
// within a family when one is given.
const char* const kLotesPermitidos =
    "FROM VEMRA_PCP.PARAMETRO_LOTE PL "
    "WHERE PL.CODIGO_EMPRESA = :CODIGO_EMPRESA "
    "AND EXISTS (SELECT 1 FROM VEMRA_PCP.PARAMETRO_LOTE_USUARIO PU WHERE PU.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE "
    "AND session_user::text LIKE PU.USUARIO) "
    "AND EXISTS (SELECT 1 FROM VEMRA_PCP.PARAMETRO_LOTE_ESPECIE PE WHERE PE.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE "
    "AND PE.ID_ESPECIE_GADO = :ID_ESPECIE_GADO) "
    "AND (:ID_FAMILIA::numeric = 0 OR EXISTS (SELECT 1 FROM VEMRA_PCP.FAMILIA_LOTE FL "
    "WHERE FL.ID_PARAMETRO_LOTE = PL.ID_PARAMETRO_LOTE AND FL.ID_FAMILIA = :ID_FAMILIA))";
}  // namespace

std::optional<LoteParametro> CatalogoMateriaPrima::loteDaEspecie(double empresa, double idEspecie,
                                                                 double idParametroLote, double idFamilia) {
    db::Query q(banco_);
    // The shared text begins at FROM and ends inside its WHERE clause, so columns go before it and
    // further AND conditions after it. With lot id 0, permitted lots numbered 12 and 15 give 12,
    // because of the sort; with the id of lot 15, the answer is 15, or none if that lot is not
    // permitted.
    q.setSql(QStringLiteral("SELECT PL.ID_PARAMETRO_LOTE, PL.NUMERO_LOTE, PL.DESCRICAO ") +
             QString::fromLatin1(kLotesPermitidos) +
             QStringLiteral(" AND (:ID_PARAMETRO_LOTE::numeric = 0 OR PL.ID_PARAMETRO_LOTE = :ID_PARAMETRO_LOTE)"
                            " ORDER BY PL.NUMERO_LOTE"));
    q.bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
    q.bind(QStringLiteral("ID_ESPECIE_GADO"), idEspecie);
    q.bind(QStringLiteral("ID_PARAMETRO_LOTE"), idParametroLote);
    q.bind(QStringLiteral("ID_FAMILIA"), idFamilia);
    q.open();
    return q.isEmpty() ? std::nullopt : std::optional<LoteParametro>(loteLido(q));
}

// Offers the lots loteDaEspecie chooses from, without narrowing to one lot, so ID_PARAMETRO_LOTE
// has no bind here. Family 0 lifts the family condition.
ConsultaPesquisa CatalogoMateriaPrima::sqlBuscaLote(double empresa, double idEspecie, double idFamilia) {
    return {QStringLiteral("SELECT PL.NUMERO_LOTE \"Número Lote\", PL.DESCRICAO \"Descrição\", "
                           "PL.CODIGO_EMPRESA \"Empresa\", PL.ORIGEM \"Origem\", PL.OPERACAO \"Operação\" ") +
                QString::fromLatin1(kLotesPermitidos) + QStringLiteral(" ORDER BY PL.NUMERO_LOTE"),
            {{QStringLiteral("CODIGO_EMPRESA"), empresa},
             {QStringLiteral("ID_ESPECIE_GADO"), idEspecie},
             {QStringLiteral("ID_FAMILIA"), idFamilia}}};
}

// One row for the species is enough; the limits of its ranges are not looked at.
bool CatalogoMateriaPrima::especieTemFaixa(double idEspecie) {
    db::Query q(banco_);
    q.setSql(QStringLiteral("SELECT 1 FROM VEMRA_PEC.CLASSIFICACAO_PESAGEM WHERE ID_ESPECIE_GADO = :ID_ESPECIE_GADO"));
    q.bind(QStringLiteral("ID_ESPECIE_GADO"), idEspecie);
    q.open();
    return !q.isEmpty();
}
