#include "station/estorno/codigoestorno.h"

#include "db/database.h"
#include "db/query.h"

namespace estorno {

namespace {

const QString kLayout = QStringLiteral(
    "SELECT upper(i.coluna_relacionada) AS coluna, i.posicao, i.qtd_digitos,"
    "       (SELECT n.imprime_empresa FROM vemra_pcp.parametro_numero_etiqueta n"
    "         WHERE n.codigo_empresa = :CODIGO_EMPRESA::numeric) AS imprime_empresa"
    "  FROM vemra_pcp.parametro_codigo_barras p"
    "  JOIN vemra_pcp.item_parametro_codigo_barras i ON i.id_parametro_codigo_barras = p.id_parametro_codigo_barras"
    " WHERE p.campo_chave = :CAMPO_CHAVE::numeric");

}  // namespace

CodigoEstorno classificaCodigo(const QString& lido, const std::optional<LayoutCodigo>& layout) {
    const QString codigo = lido.trimmed();
    CodigoEstorno c;
    if (codigo.isEmpty()) return c;
    if (codigo.startsWith(QLatin1Char('G'))) {
        c.tipo = CodigoEstorno::Gancheira;
        c.chave = codigo.mid(1, 15).trimmed();
        if (c.chave.isEmpty()) c.tipo = CodigoEstorno::Ignorado;
        return c;
    }
    if (!layout) return c;
    if (codigo.startsWith(QLatin1Char('R'))) {
        c.tipo = CodigoEstorno::Rastreabilidade;
        c.chave = codigo;
        return c;
    }
    if (layout->posicaoCaixa < 1 || layout->digitosCaixa < 1) {
        c.tipo = CodigoEstorno::Invalido;
        return c;
    }
    const int tamanho = layout->digitosCaixa + (layout->imprimeEmpresa ? layout->digitosFabrica : 0);
    const QString caixa = codigo.mid(layout->posicaoCaixa - 1, tamanho);
    if (caixa.size() != tamanho) return c;
    c.tipo = CodigoEstorno::Caixa;
    c.chave = caixa;
    return c;
}

std::optional<LayoutCodigo> layoutCodigo(db::Database& banco, int tamanho, double empresa) {
    db::Query q(banco);
    q.setSql(kLayout);
    q.bind(QStringLiteral("CAMPO_CHAVE"), tamanho);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), empresa);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    LayoutCodigo l;
    for (q.first(); !q.eof(); q.next()) {
        const QString coluna = q.field(QStringLiteral("coluna")).asString().trimmed();
        l.imprimeEmpresa = q.field(QStringLiteral("imprime_empresa")).asInteger() == 1;
        if (coluna == QLatin1String("NUMERO_CAIXA")) {
            l.posicaoCaixa = int(q.field(QStringLiteral("posicao")).asInteger());
            l.digitosCaixa = int(q.field(QStringLiteral("qtd_digitos")).asInteger());
        } else if (coluna == QLatin1String("CODIGO_FABRICA")) {
            l.digitosFabrica = int(q.field(QStringLiteral("qtd_digitos")).asInteger());
        }
    }
    return l;
}

}  // namespace estorno
