/*
 * Decides whether a second copy of a box label may be printed and fills the label job for it.
 * prepara() runs the whole chain itself: user, reason, stock, then the job; permitido(), motivo()
 * and emEstoque() offer the single checks to a caller that wants an answer earlier. Nothing is
 * written or queued here: the result holds either a job or a refusal text.
 */
#include "station/retorno/segundavia.h"

#include "common/numbers.h"
#include "db/database.h"
#include "db/query.h"

namespace retorno {

namespace {

const QString kPermissao =
    QStringLiteral("SELECT permite_impressao_2_via FROM vemra_rh.funcionario WHERE username = :USUARIO::varchar");
const QString kMotivo =
    QStringLiteral("SELECT descricao FROM vemra_pcp.motivo_segunda_via WHERE id_motivo_segunda_via = :ID::numeric");
// The box in stock with what its label job needs.
const QString kCaixa = QStringLiteral(R"SQL(
SELECT le.numero_caixa, p.imprimir_etiqueta_producao, m.id_layout_exp,
       coalesce(le.id_idioma, (SELECT min(i.id_idioma) FROM vemra_pcp.item_tabela_pcp i
                                WHERE i.id_tabela_pcp = le.id_tabela_pcp)) AS id_idioma
  FROM vemra_pcp.lote_entrada le
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_mat.material m ON m.codigo_material = p.codigo_material
 WHERE le.id_lote_entrada = :ID_LOTE_ENTRADA::numeric AND le.expedido = 0 AND le.id_item_pedido_lote IS NULL
)SQL");

}  // namespace

QString SegundaVia::semPermissao() {
    return tr(
        "Usuário sem permissão para emitir segunda via de etiqueta! Verifique as permissões no cadastro de "
        "funcionário!");
}
QString SegundaVia::naoEmEstoque() {
    return tr("Número de Etiqueta inexistente ou já expedida!") + QLatin1Char('\r') +
           tr("Caso a etiqueta for expedida, utilize a reimpressão.");
}
QString SegundaVia::motivoObrigatorio() {
    return tr("É obrigatório informar o motivo da 2ª Via da Etiqueta!");
}

// The name is put in upper case and the query compares exactly, so a username stored in lower case
// would not match.
bool SegundaVia::permitido(const QString& usuario) {
    db::Query q(kPermissao, banco_);
    q.bind(QStringLiteral("USUARIO"), usuario.trimmed().toUpper());
    q.open();
    return !q.isEmpty() && q.field(QStringLiteral("PERMITE_IMPRESSAO_2_VIA")).asFloat() == 1;
}

std::optional<QString> SegundaVia::motivo(const QString& id) {
    const QString t = id.trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) return std::nullopt;
    // Text that is not a number stops here, before the query, and looks to the caller like an
    // unknown id.
    const std::optional<double> numero = numeroDigitado(t);
    if (!numero) return std::nullopt;
    db::Query q(kMotivo, banco_);
    q.bind(QStringLiteral("ID"), *numero);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return q.field(QStringLiteral("DESCRICAO")).asString();
}

bool SegundaVia::emEstoque(double idLoteEntrada) {
    // Same query as in prepara(), so both answer by one definition of stock.
    db::Query q(kCaixa, banco_);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada);
    q.open();
    return !q.isEmpty();
}

SegundaVia::Resultado SegundaVia::prepara(const PedidoSegundaVia& p) {
    if (!permitido(p.usuario)) return {std::nullopt, semPermissao()};
    const QString t = p.motivo.trimmed();
    // Tested apart from motivo(), which gives none for a blank id and an unknown one alike; the
    // operator gets a different message for each.
    if (t.isEmpty() || t == QLatin1String("0")) return {std::nullopt, motivoObrigatorio()};
    if (!motivo(t)) return {std::nullopt, tr("Motivo Impressão 2ª Via não Localizado!")};
    db::Query q(kCaixa, banco_);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), p.idLoteEntrada);
    q.open();
    if (q.isEmpty()) return {std::nullopt, naoEmEstoque()};

    labels::TEtiqueta e;  // a new record: nothing of an earlier job comes along
    e.idLoteEntrada = p.idLoteEntrada;
    e.imprimeTesteira = q.field(QStringLiteral("IMPRIMIR_ETIQUETA_PRODUCAO")).asFloat() == 1;
    e.nomeTerminal = p.nomeTerminal;
    e.seta2ViaImpressa = true;
    // motivo() has already accepted this text as a number, so the 0 is only a fallback.
    e.idMotivoSegundaVia = numeroDigitado(t).value_or(0);
    e.qtdEtiquetas = 1;
    e.idLinhaProducao = 0;
    e.codigoEmpresa = p.empresa;
    e.numeroCaixa = q.field(QStringLiteral("NUMERO_CAIXA")).asString().trimmed();
    e.portaImpressora = p.portaImpressora.trimmed();
    // The material is an outer join: a product without one still gets its job, with no layout id
    // in the row.
    e.idLayoutImpressao = q.field(QStringLiteral("ID_LAYOUT_EXP")).asFloat();
    // May be null, when neither the box nor the items of its table give a language; passed on
    // without asFloat().
    e.idIdioma = q.field(QStringLiteral("ID_IDIOMA")).value();
    return {e, {}};
}

}  // namespace retorno
