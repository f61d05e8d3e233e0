/*
 * Turns a label job into the parameter list that a layout's data query is bound with. A fixed
 * catalogue gives the names on offer, their types and whether text layouts take them; the names
 * the query declares pick items from it, and a chain of name comparisons fetches each value from
 * the job. Values the job lacks come from one database statement, which has to run before the
 * values are taken and is skipped when no picked item needs it. A name added to the catalogue
 * needs its branch in that chain too, or it is bound without a value.
 */
#include "labels/catalogoetiqueta.h"

#include "db/database.h"
#include "db/query.h"
#include "labels/etiquetajob.h"

#include <QDateTime>

namespace labels {

// Built once on the first call and constant from then on, so pointers to its items stay valid for
// the whole run. The order here is also the order of the parameters in the resulting list.
const std::vector<ItemCatalogoEtiqueta>& CatalogoParametrosEtiqueta() {
    // The last member of an item decides about text layouts: with false, as for DATA or
    // RASTREABILIDADE, a text layout does not get the parameter even when its query declares it.
    static const std::vector<ItemCatalogoEtiqueta> catalogo = {
        {"ID_LOTE_ENTRADA", TipoReal, true},
        {"NUMERO_CAIXA", TipoTexto, true},
        {"ID_IDIOMA", TipoReal, true},
        {"MAQUINA", TipoTexto, true},
        {"DATA_IMPRESSA", TipoDataHora, true},
        {"DATA_PRODUCAO", TipoDataHora, true},
        {"DATA", TipoDataHora, false},
        {"PESO", TipoReal, true},
        {"NUMERO_LOTE", TipoReal, true},
        {"DATA_VALIDADE", TipoDataHora, true},
        {"QUANTIDADE", TipoReal, true},
        {"CODIGO_PRODUTO", TipoTexto, true},
        {"TARA_CAIXA", TipoReal, true},
        {"TARA_EMBALAGEM", TipoReal, true},
        {"PESO_BRUTO", TipoReal, true},
        {"PESO_LIQUIDO", TipoReal, true},
        {"SEQUENCIAL_PRODUTO", TipoReal, true},
        {"CODIGO_EMPRESA", TipoReal, true},
        {"EMPRESA", TipoReal, true},
        {"CLIENTE", TipoReal, true},
        {"CODIGO_FABRICA", TipoTexto, true},
        {"PRODUTO_SIMILAR", TipoTexto, true},
        {"SEQUENCIAL_PRODUTO_SIMILAR", TipoReal, true},
        {"ID_CARCACA_PESAGEM", TipoReal, true},
        {"CRACHA", TipoTexto, true},
        {"DATA_ABATE", TipoDataHora, true},
        {"EMPRESA_CONECTADA", TipoReal, true},
        {"ID_PALLET", TipoReal, true},
        {"ID_GANCHEIRA", TipoReal, true},
        {"BANDA", TipoInteiro, true},
        {"RASTREABILIDADE", TipoTexto, false},
        {"ID_TABELA_PCP", TipoReal, false},
        {"ID_ITEM_TABELA_PCP", TipoReal, false},
    };
    return catalogo;
}

namespace {

// What the job does not carry: the station's machine, the line's company and the session's company.
struct ValoresDoBanco {
    // Text made from the numeric id, as the catalogue types MAQUINA as text; stays null when no
    // row matches the station.
    QVariant maquina;
    // Null when the job has no matching line or when the line has no company; the two cases are
    // not told apart.
    QVariant empresaLinha;
    QVariant empresaConectada;
};

// The station's machine, the line's company and the session's company, in one statement.
const char* const kSqlValoresDoBanco =
    "SELECT (SELECT p.id_parametro_balanca FROM vemra_pcp.parametro_balanca p\n"
    "         WHERE upper(p.estacao) = upper(:ESTACAO::text) ORDER BY p.id_parametro_balanca LIMIT 1) AS maquina,\n"
    "       (SELECT l.codigo_empresa FROM vemra_pcp.linha_producao l\n"
    "         WHERE l.id_linha_producao = :ID_LINHA_PRODUCAO) AS empresa_linha,\n"
    "       vemra.pkg_vemra__get_empresa() AS empresa_conectada";

// The statement has no FROM of its own and its parts are scalar subqueries, so it gives exactly
// one row even when station and line are unknown. That is why the fields are read without a check
// for an empty result. When several rows match the station, the lowest id wins.
ValoresDoBanco leValoresDoBanco(db::Database& banco, double idLinha, const QString& estacao) {
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlValoresDoBanco));
    q.bind(QStringLiteral("ESTACAO"), estacao);
    q.bind(QStringLiteral("ID_LINHA_PRODUCAO"), idLinha);
    q.open();
    ValoresDoBanco v;
    const QVariant maquina = q.field(QStringLiteral("MAQUINA")).value();
    if (!maquina.isNull()) v.maquina = db::numberText(maquina.toDouble());
    v.empresaLinha = q.field(QStringLiteral("EMPRESA_LINHA")).value();
    v.empresaConectada = q.field(QStringLiteral("EMPRESA_CONECTADA")).value();
    return v;
}

// An invalid date becomes a null that still carries the date-time type, instead of a QVariant
// without a type.
QVariant data(const QDateTime& d) {
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDateTime));
}

// `texto` says that the layout is a text layout, which changes two values: the company and the
// validity date. The names compared are upper case, exactly as the catalogue writes them.
QVariant valorDe(const QString& nome, const TEtiqueta& e, bool texto, const ValoresDoBanco& banco) {
    // Without a line (id 0) the job's own company counts. With a line, the line's company counts;
    // if that is null, a text layout falls back to the job's company while a template layout
    // receives the null. For a job with company 5 on a line without one, text gets 5 and a
    // template gets null.
    const auto empresa = [&]() -> QVariant {
        if (e.idLinhaProducao == 0) return e.codigoEmpresa;
        if (texto && banco.empresaLinha.isNull()) return e.codigoEmpresa;
        return banco.empresaLinha;
    };
    if (nome == QLatin1String("ID_LOTE_ENTRADA")) return e.idLoteEntrada;
    if (nome == QLatin1String("NUMERO_CAIXA")) return e.numeroCaixa;
    if (nome == QLatin1String("ID_IDIOMA")) return e.idIdioma;
    if (nome == QLatin1String("MAQUINA")) return banco.maquina;
    if (nome == QLatin1String("DATA_IMPRESSA")) return data(e.dataImpressa);
    // DATA is a second name for the production date; PESO, CODIGO_EMPRESA and EMPRESA are paired
    // with another name in the same way, so both names of a pair give the same value.
    if (nome == QLatin1String("DATA_PRODUCAO") || nome == QLatin1String("DATA")) return data(e.dataProducao);
    if (nome == QLatin1String("PESO") || nome == QLatin1String("PESO_LIQUIDO")) return e.pesoLiquido;
    if (nome == QLatin1String("NUMERO_LOTE")) return e.numeroLote;
    // Text layouts get the validity date at the start of its day, so 14:30 is bound as 00:00 of
    // the same date; template layouts keep the time.
    if (nome == QLatin1String("DATA_VALIDADE"))
        return texto && e.dataValidade.isValid() ? QVariant(e.dataValidade.date().startOfDay()) : data(e.dataValidade);
    // Widened to double because the catalogue types QUANTIDADE as a real, whereas BANDA stays an
    // integer in both places.
    if (nome == QLatin1String("QUANTIDADE")) return double(e.qtdPC);
    if (nome == QLatin1String("CODIGO_PRODUTO")) return e.codigoProduto;
    if (nome == QLatin1String("TARA_CAIXA")) return e.taraCaixa;
    if (nome == QLatin1String("TARA_EMBALAGEM")) return e.taraEmbalagem;
    if (nome == QLatin1String("PESO_BRUTO")) return e.pesoBruto;
    if (nome == QLatin1String("SEQUENCIAL_PRODUTO")) return e.sequencialProduto;
    if (nome == QLatin1String("CODIGO_EMPRESA") || nome == QLatin1String("EMPRESA")) return empresa();
    if (nome == QLatin1String("CLIENTE")) return e.codigoCliente;
    if (nome == QLatin1String("CODIGO_FABRICA")) return e.codigoFabricaCodBar;
    if (nome == QLatin1String("PRODUTO_SIMILAR")) return e.codigoProdutoSimilar;
    if (nome == QLatin1String("SEQUENCIAL_PRODUTO_SIMILAR")) return e.sequencialProdutoSimilar;
    if (nome == QLatin1String("ID_CARCACA_PESAGEM")) return e.idCarcacaPesagem;
    if (nome == QLatin1String("CRACHA")) return e.cracha;
    if (nome == QLatin1String("DATA_ABATE")) return e.dataAbate;
    if (nome == QLatin1String("EMPRESA_CONECTADA")) return banco.empresaConectada;
    if (nome == QLatin1String("ID_PALLET")) return e.idPallet;
    if (nome == QLatin1String("ID_GANCHEIRA")) return e.idGancheira;
    if (nome == QLatin1String("BANDA")) return e.banda;
    if (nome == QLatin1String("RASTREABILIDADE")) return e.rastreabilidade;
    if (nome == QLatin1String("ID_TABELA_PCP")) return e.idTabelaPcp;
    if (nome == QLatin1String("ID_ITEM_TABELA_PCP")) return e.idItemTabelaPcp;
    // Reached only by a name without a branch above; the result is an invalid QVariant, not an
    // error.
    return {};
}

}  // namespace

// Works in two passes: the first picks the items and finds out whether the database is needed, the
// second takes the values. Since the catalogue drives the loop, a name declared twice gives one
// parameter, and a declared name the catalogue does not have gives none.
TParametrosEtiquetaList ParametrosDoTrabalho(db::Database& banco, const TEtiqueta& etiqueta,
                                             const QStringList& declarados, bool layoutTexto, const QString& estacao) {
    QStringList maiusculos;
    for (const QString& d : declarados) maiusculos << d.toUpper();
    std::vector<const ItemCatalogoEtiqueta*> usados;
    bool precisaBanco = false;
    for (const ItemCatalogoEtiqueta& item : CatalogoParametrosEtiqueta()) {
        const QString nome = QString::fromLatin1(item.nome);
        if (!maiusculos.contains(nome) || (layoutTexto && !item.layoutTexto)) continue;
        usados.push_back(&item);
        // These four names are the ones whose values use the statement's result. Another value
        // taken from it has to be listed here as well, otherwise it would come from an empty
        // ValoresDoBanco and be null.
        precisaBanco = precisaBanco || nome == QLatin1String("MAQUINA") || nome == QLatin1String("CODIGO_EMPRESA") ||
                       nome == QLatin1String("EMPRESA") || nome == QLatin1String("EMPRESA_CONECTADA");
    }
    const ValoresDoBanco valores =
        precisaBanco ? leValoresDoBanco(banco, etiqueta.idLinhaProducao, estacao) : ValoresDoBanco{};
    TParametrosEtiquetaList lista;
    for (const ItemCatalogoEtiqueta* item : usados) {
        const QString nome = QString::fromLatin1(item->nome);
        lista.Add({nome, valorDe(nome, etiqueta, layoutTexto, valores), item->tipo});
    }
    return lista;
}

}  // namespace labels
