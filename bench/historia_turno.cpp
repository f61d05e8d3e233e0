#include "historia_turno.h"

#include "db/database.h"
#include "estacaonatela.h"
#include "orders/entradaproducao.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "textojanela.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace bench {
namespace {

// Box numbers of six digits, as the plant's box labels carry them; their lots' keys 2 500 000 above.
constexpr int kPrimeiraCaixa = 500000;
constexpr int kChave = 2500000;

// Resident memory of this process, in kB.
long rss() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> campos = statm.readAll().split(' ');
    return campos.size() > 1 ? campos[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

double mediana(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

struct Janela {
    std::vector<double> leituras, desenhos;
    std::uint64_t idas = 0;
};

}  // namespace

int medeTurno(BancoBench& banco, DispositivosEstacaoBench& dispositivos, int pesagens) {
    banco.admin(
        QStringLiteral(
            "INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
            " data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem,"
            " tara_caixa, tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote,"
            " id_linha_producao, origem, liberado, id_item_tabela_pcp)"
            " SELECT n + %3, n::text, 3, 11 + (n % 20) / 10.0, 1, current_date - 1, current_date + 29, 'EQ', 'QA',"
            " 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1, 'P', 1, 1 FROM generate_series(%1, %2) n;"
            "ANALYZE vemra_pcp.lote_entrada")
            .arg(kPrimeiraCaixa + 1)
            .arg(kPrimeiraCaixa + pesagens)
            .arg(kChave));
    // The shift's labels go to a file of the print folder: a listener that keeps every job would grow this
    // process by what it received, not by what the station keeps.
    QTemporaryDir impressao;
    qputenv("VEMRA_PASTA_IMPRESSAO", QDir::toNativeSeparators(impressao.path()).toUtf8());
    QFile ini(dispositivos.portas.pastaTrabalho() + QStringLiteral("PORTIMPRESSORA.INI"));
    if (!ini.open(QIODevice::WriteOnly)) return 1;
    ini.write("[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=turno.prn\r\n");
    ini.close();

    db::Database& db = banco.main();
    EstacaoNaTela estacao(db);
    if (!estacao.abre(1001, 50)) {
        std::fprintf(stderr, "the demo's order 1001 is not listed today\n");
        return 1;
    }
    ControladorEstacao& c = estacao.controlador();
    QStringList& mensagens = estacao.mensagens;

    Janela inicio, fim;
    long memoriaMil = 0;
    QElapsedTimer turno;
    turno.start();
    for (int i = 1; i <= pesagens && mensagens.isEmpty(); ++i) {
        Janela* janela = (i > 90 && i <= 110) ? &inicio : (i > pesagens - 20 ? &fim : nullptr);
        db.resetTraffic();
        QElapsedTimer relogio;
        relogio.start();
        c.codigoLido(QString::number(kPrimeiraCaixa + i));
        QCoreApplication::processEvents();
        if (janela) {
            janela->leituras.push_back(double(relogio.nsecsElapsed()) / 1e6);
            janela->idas = db.traffic().roundTrips;
            relogio.restart();
            estacao.tela->repaint();
            janela->desenhos.push_back(double(relogio.nsecsElapsed()) / 1e6);
        }
        if (i == std::min(1000, pesagens)) memoriaMil = rss();
    }
    QTest::qWait(300);
    const long memoriaFim = rss();
    const double segundos = double(turno.nsecsElapsed()) / 1e9;
    const int gravadas =
        banco
            .adminValor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada BETWEEN"
                                       " %1 AND %2")
                            .arg(kChave + kPrimeiraCaixa + 1)
                            .arg(kChave + kPrimeiraCaixa + pesagens))
            .toInt();
    estacao.tela.reset();
    if (!mensagens.isEmpty() || gravadas != pesagens) {
        for (const QString& m : mensagens) std::fprintf(stderr, "the station showed: %s\n", qPrintable(m));
        std::fprintf(stderr, "long shift: %d of %d boxes recorded\n", gravadas, pesagens);
        return 1;
    }
    std::printf("long shift: %d boxes read and recorded in %.0f s; memory %ld kB after 1000, %ld kB after %d\n",
                pesagens, segundos, memoriaMil, memoriaFim, pesagens);
    std::printf("long shift reading around 100: %.2f ms, %llu round trips; around %d: %.2f ms, %llu round trips\n",
                mediana(inicio.leituras), static_cast<unsigned long long>(inicio.idas), pesagens, mediana(fim.leituras),
                static_cast<unsigned long long>(fim.idas));
    std::printf("long shift memory (%d/1000): %.3f\n", pesagens, double(memoriaFim) / double(memoriaMil));
    std::printf("long shift reading time (%d/100): %.2f\n", pesagens, mediana(fim.leituras) / mediana(inicio.leituras));
    std::printf("long shift redraw time (%d/100): %.2f\n", pesagens, mediana(fim.desenhos) / mediana(inicio.desenhos));
    std::printf("long shift reading round trips (%d/100): %.2f\n", pesagens, double(fim.idas) / double(inicio.idas));
    return 0;
}

}  // namespace bench
