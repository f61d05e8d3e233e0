/*
 * Supplies tare weights and containers from the ERP database, answering from data already loaded
 * where it can. The company's tares come from the dataset given to usaParametros while that is
 * open, and a product's from the single entry left by conhece; otherwise the look-up runs its own
 * statement. The company and line are asked for again at each statement that needs them, so a
 * change made on screen reaches the next look-up. A missing row is not an error: it comes back as
 * an untouched default, an empty list or an empty optional.
 */
#include "station/tarasbanco.h"

#include "common/numbers.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"

void FonteTarasBanco::conhece(const QString& codigoProduto, const TarasProduto& tarasProduto) {
    // Only one product is remembered, and each call replaces it. The code is trimmed here and
    // again in produto(), so surrounding blanks do not prevent a match.
    codigoConhecido_ = codigoProduto.trimmed();
    conhecido_ = tarasProduto;
}

TarasParametro FonteTarasBanco::parametro() {
    if (parametros_ && parametros_->isOpen()) {
        TarasParametro p;
        // A row can be present and still mean that the company has no parameters, so the flag is
        // tested as well as emptiness. In both cases existe is not set.
        if (parametros_->isEmpty() || parametros_->field(QStringLiteral("TEM_PARAMETROS")).asFloat() != 1) return p;
        p.existe = true;
        p.taraFixa = parametros_->field(QStringLiteral("TARA_FIXA_DESOSSA")).asFloat() == 1;
        p.carretilha = parametros_->field(QStringLiteral("TARA_CARRETILHA")).asFloat();
        p.gancheira = parametros_->field(QStringLiteral("TARA_GANCHEIRA")).asFloat();
        return p;
    }
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT TARA_FIXA_DESOSSA, TARA_CARRETILHA, TARA_GANCHEIRA FROM VEMRA_PCP.PARAMETROS "
                       "WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.bind(QStringLiteral("CODIGO_EMPRESA"), empresa_());
    q.open();
    TarasParametro p;
    if (q.isEmpty()) return p;
    p.existe = true;
    p.taraFixa = q.field(QStringLiteral("TARA_FIXA_DESOSSA")).asFloat() == 1;
    p.carretilha = q.field(QStringLiteral("TARA_CARRETILHA")).asFloat();
    p.gancheira = q.field(QStringLiteral("TARA_GANCHEIRA")).asFloat();
    return p;
}

TarasProduto FonteTarasBanco::produto(const QString& codigoProduto) {
    TarasProduto p;
    const auto codigo = numeroDigitado(codigoProduto);
    if (!codigo) return p;
    // The codes are compared as text after the numeric check above: "012" does not match a
    // remembered "12" and goes to the statement. The empty test keeps the entry out of use until
    // conhece has stored a code.
    if (!codigoConhecido_.isEmpty() && codigoConhecido_ == codigoProduto.trimmed()) return conhecido_;
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT tara_carretilha, tara_gancheira, tara_balancim, utiliza_recipiente_industrial, "
                       "tara_vara FROM vemra_ven.produto WHERE codigo_produto = :CODIGO_PRODUTO"));
    q.bind(QStringLiteral("CODIGO_PRODUTO"), *codigo);
    q.open();
    if (q.isEmpty()) return p;
    p.existe = true;
    p.carretilha = q.field(QStringLiteral("tara_carretilha")).asFloat();
    p.gancheira = q.field(QStringLiteral("tara_gancheira")).asFloat();
    p.balancim = q.field(QStringLiteral("tara_balancim")).asFloat();
    p.utilizaRecipiente = q.field(QStringLiteral("utiliza_recipiente_industrial")).asFloat() == 1;
    p.taraVara = q.field(QStringLiteral("tara_vara")).asFloat();
    return p;
}

std::vector<Recipiente> FonteTarasBanco::recipientes() {
    db::Query q(banco_);
    q.setSql(
        QStringLiteral("SELECT codigo, descricao, peso, id_recipiente_industrial "
                       "FROM vemra_pcp.recipiente_industrial ORDER BY codigo"));
    q.open();
    std::vector<Recipiente> lista;
    // The values follow the field order of Recipiente, id first, and not the column order of the
    // SELECT.
    for (; !q.eof(); q.next())
        lista.push_back({q.field(QStringLiteral("id_recipiente_industrial")).asFloat(),
                         q.field(QStringLiteral("codigo")).asFloat(), q.field(QStringLiteral("descricao")).asString(),
                         q.field(QStringLiteral("peso")).asFloat()});
    return lista;
}

std::optional<UltimoRecipiente> FonteTarasBanco::ultimoRecipiente(const QString& codigoProduto) {
    const auto codigo = numeroDigitado(codigoProduto);
    if (!codigo) return std::nullopt;
    db::Query q(banco_);
    // Finds the newest weighing of this product on this line since midnight by the database's
    // clock. The line is reached through the order's table, and the highest id wins: with 101 and
    // 105 both weighed today, 105 is returned.
    q.setSql(QStringList{
        QStringLiteral("SELECT pd.id_recipiente_industrial, pd.qtde_vara"),
        QStringLiteral("  FROM vemra_pec.pesagem_desossa pd"),
        QStringLiteral("  JOIN vemra_pcp.ordem_producao op ON op.id_ordem_producao = pd.id_ordem_producao"),
        QStringLiteral("  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = op.id_tabela_pcp"),
        QStringLiteral("  JOIN vemra_ven.produto p ON p.sequencial_produto = pd.sequencial_produto"),
        QStringLiteral(" WHERE t.id_linha_producao = :ID_LINHA_PRODUCAO"),
        QStringLiteral("   AND p.codigo_produto = :CODIGO_PRODUTO"),
        QStringLiteral(
            "   AND date_trunc('day', pd.data_movimento) >= date_trunc('day', clock_timestamp())::timestamp"),
        QStringLiteral(" ORDER BY pd.id_pesagem_desossa DESC"), QStringLiteral(" LIMIT 1")});
    q.bind(QStringLiteral("ID_LINHA_PRODUCAO"), linha_());
    q.bind(QStringLiteral("CODIGO_PRODUTO"), *codigo);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    UltimoRecipiente u;
    // A weighing without a container leaves idRecipiente unset but still returns its varas, which
    // differs from the empty optional for no weighing today.
    if (!q.field(QStringLiteral("id_recipiente_industrial")).isNull())
        u.idRecipiente = q.field(QStringLiteral("id_recipiente_industrial")).asFloat();
    u.varas = q.field(QStringLiteral("qtde_vara")).asFloat();
    return u;
}

double FonteTarasBanco::parametroProducao(SqlConst coluna) {
    try {
        double valor = 0;
        db::absorbFailure(banco_, [&] {
            db::Query q(banco_);
            // A column name cannot be a bound parameter, so it is joined into the text while the
            // company stays bound. The alias VALOR lets the result be read under one name
            // whichever column was asked for.
            q.setSql(QStringLiteral("SELECT ") + coluna.toString() +
                     QStringLiteral(" AS VALOR FROM VEMRA_PCP.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
            q.bind(QStringLiteral("CODIGO_EMPRESA"), empresa_());
            q.open();
            if (!q.isEmpty()) valor = q.field(QStringLiteral("VALOR")).asFloat();
        });
        return valor;
    } catch (const vemra::Error&) {
        // A database error gives 0, the same answer as a missing row, so callers cannot tell these
        // from a stored zero.
        return 0;
    }
}
