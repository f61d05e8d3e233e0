// etiqueta-zpl LAYOUT CAIXA [RESOLUCAO]: the labels the template layout LAYOUT fills for the box CAIXA, as ZPL
// on standard output, one after the other. RESOLUCAO (1 = 203, 2 = 300, 3 = 600 dpi) chooses the template; by
// default the station's, as a label job would.
// etiqueta-zpl --ordem ORDEM LAYOUT: the line label of the production order ORDEM with the line's layout LAYOUT
// (text or ZPL), exactly the bytes the station's printer would receive.
// The connection comes from the libpq variables (PGHOST, PGPORT, PGDATABASE, PGUSER, PGPASSWORD); the company is
// VEMRA_EMPRESA or 1. Nothing is printed or recorded.
//
//   etiqueta-zpl 900 100001 | tools/etiqueta-preview/etiqueta-preview - caixa.png
//   etiqueta-zpl --ordem 1001 1 | tools/etiqueta-preview/etiqueta-preview --texto - linha.png

#include "common/routines.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "labels/layoutetiqueta.h"
#include "labels/zpl.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

namespace {

// The session's company, as the module's session sets it.
const char* const kSqlEmpresa = "SELECT vemra.pkg_vemra__set_empresa(:EMPRESA::numeric)";
// The newest stock lot of a box, for layouts that find the box by its lot.
const char* const kSqlLoteDaCaixa =
    "SELECT max(id_lote_entrada) AS id FROM vemra_pcp.lote_entrada WHERE numero_caixa::text = ltrim(:CAIXA::text, '0')";

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream erro(stderr);
    const bool linha = args.size() == 4 && args[1] == QLatin1String("--ordem");
    if (args.size() < 3 || args.size() > 4) {
        erro << "uso: etiqueta-zpl LAYOUT CAIXA [RESOLUCAO] | etiqueta-zpl --ordem ORDEM LAYOUT\n";
        return 2;
    }
    bool ok = false;
    const double layout = db::parseNumber(args[linha ? 3 : 1], &ok);
    if (!ok) {
        erro << "etiqueta-zpl: layout inválido\n";
        return 2;
    }
    try {
        db::Database banco(QStringLiteral("Data_Base"));
        QStringList parametros;
        const auto de = [&](const char* nome, const char* variavel) {
            const QString v = qEnvironmentVariable(variavel);
            if (!v.isEmpty()) parametros << QString::fromLatin1(nome) + QLatin1Char('=') + v;
        };
        de("HOST", "PGHOST");
        de("PORT", "PGPORT");
        de("DATABASE NAME", "PGDATABASE");
        de("USER NAME", "PGUSER");
        de("PASSWORD", "PGPASSWORD");
        banco.setParams(parametros);
        banco.open();
        const QString empresa = qEnvironmentVariable("VEMRA_EMPRESA", QStringLiteral("1"));
        banco.execute(QString::fromLatin1(kSqlEmpresa), {{QStringLiteral("EMPRESA"), empresa}});
        if (linha) {
            const double ordem = db::parseNumber(args[2], &ok);
            if (!ok) {
                erro << "etiqueta-zpl: ordem inválida\n";
                return 2;
            }
            const QByteArray bytes =
                labels::RenderizaLayout(banco, layout, {{QStringLiteral("ID_ORDEM_PRODUCAO"), ordem}}).bytes();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
            return bytes.isEmpty() ? 1 : 0;
        }
        // The box's stock lot, for layouts that find the box by its lot.
        db::Query lote(banco);
        lote.setSql(QString::fromLatin1(kSqlLoteDaCaixa));
        lote.bind(QStringLiteral("CAIXA"), args[2]);
        lote.open();
        labels::TParametrosEtiquetaList lista;
        lista.Add({QStringLiteral("NUMERO_CAIXA"), args[2], labels::TipoTexto});
        lista.Add({QStringLiteral("ID_LOTE_ENTRADA"), lote.field(QStringLiteral("ID")).value(), labels::TipoReal});
        std::optional<labels::ResolucaoZebra> resolucao;
        if (args.size() == 4) resolucao = labels::LeResolucaoZebra(args[3]);
        const QStringList etiquetas = labels::RenderizaEtiquetasZPL(banco, lista, layout, NomeEstacao(), resolucao);
        QTextStream saida(stdout);
        for (const QString& e : etiquetas) saida << e << "\n";
        return etiquetas.isEmpty() ? 1 : 0;
    } catch (const vemra::Error& e) {
        erro << "etiqueta-zpl: " << e.message() << "\n";
        return 1;
    }
}
