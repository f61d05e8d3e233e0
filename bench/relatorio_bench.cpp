#include "db/database.h"
#include "orders/relatoriopesagem.h"
#include "orders/relatoriopintor.h"
#include "principaltelas.h"
#include "testdb.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

// The analytic weighing report of an order with 500 and with 5 000 weighings, from the statement to the
// finished PDF file: the time per weighing must stay flat as orders grow (one statement for the whole report,
// bands and pages in one pass), so the ratio of the two per-weighing times is the headline.

namespace {

// The demo's order 1001 with `n` weighings over two species, three products and two qualities.
void preparaOrdem(testsupport::ModuleDatabase& database, int n) {
    database.admin(QStringLiteral("DELETE FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001"));
    database.admin(
        QStringLiteral("INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,\n"
                       "    sequencial_produto, id_especie_gado, id_qualidade_carcaca, usuario, data_movimento,\n"
                       "    tara_gancheira, tara_carretilha)\n"
                       "SELECT 100000 + k, 1001, k, round((40 + k % 37 * 1.371)::numeric, 3), 1 + k % 3, 1 + k % 2,\n"
                       "       1 + k / 7 % 2, 'OPERADOR', now(), 2.5, 3.3\n"
                       "  FROM generate_series(1, %1) k")
            .arg(n));
}

struct Medida {
    double ms = 0;
    std::size_t paginas = 0;
    unsigned long long idas = 0;
};

// The best of a few runs, so that a neighbour's build on the machine does not decide the figure.
Medida mede(testsupport::ModuleDatabase& database, const QString& arquivo) {
    const QDate hoje = database.adminValue(QStringLiteral("SELECT current_date")).toDate();
    Medida melhor;
    melhor.ms = 1e300;
    for (int vez = 0; vez < 5; ++vez) {
        database.main().resetTraffic();
        QElapsedTimer relogio;
        relogio.start();
        const DadosRelatorio dados = leDadosRelatorio(database.main(), 1, 1001, hoje);
        const RelatorioPesagem relatorio =
            montaRelatorio(dados, LayoutRelatorio{}, QStringLiteral("15/12/2026 10:00:00"));
        QPrinter impressora(QPrinter::HighResolution);
        impressora.setOutputFormat(QPrinter::PdfFormat);
        impressora.setOutputFileName(arquivo);
        desenhaRelatorio(impressora, relatorio, QImage());
        const double ms = double(relogio.nsecsElapsed()) / 1e6;
        if (ms < melhor.ms) melhor = {ms, relatorio.paginas.size(), database.main().traffic().roundTrips};
    }
    return melhor;
}

int principal() {
    testsupport::ModuleDatabase database;
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    // One weighing gives the fixed cost of a report (the statement, the PDF file and its fonts).
    const int tamanhos[] = {1, 500, 5000};
    std::vector<double> tempos;
    for (int n : tamanhos) {
        preparaOrdem(database, n);
        const Medida m = mede(database, arquivo);
        std::printf("report %d weighings: %.1f ms, %zu pages, %llu round trips\n", n, m.ms, m.paginas, m.idas);
        tempos.push_back(m.ms);
    }
    const double fixo = tempos[0];
    const double por500 = tempos[1] * 1000.0 / 500, por5000 = tempos[2] * 1000.0 / 5000;
    const double acrescimo500 = (tempos[1] - fixo) * 1000.0 / 499, acrescimo5000 = (tempos[2] - fixo) * 1000.0 / 4999;
    std::printf("report per-weighing time 500 (us): %.1f\n", por500);
    std::printf("report per-weighing time 5000 (us): %.1f\n", por5000);
    std::printf("report time added per weighing 5000/500 (fixed cost of %.1f ms set apart): %.2f\n", fixo,
                acrescimo5000 / acrescimo500);
    std::printf("report per-weighing time 5000/500: %.2f\n", por5000 / por500);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return principalComTelas(argc, argv, "bench_relatorio", principal);
}
