#include "../tests/labels/impressoras.h"
#include "db/database.h"
#include "db/query.h"
#include "estacaodispositivos.h"
#include "orders/entradaproducao.h"
#include "principaltelas.h"
#include "proxyatraso.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "testdb.h"
#include "ultimaresposta.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>
#include <vector>

// Database round trips of the weighing station on its connection, the one it shares with the host: opening it
// on the demo's order 1001 at workstation TESTE, a valid raw-material product typed in the product field and
// left with Enter, as an operator does, a weighing confirmed with F5 with its line label printed, and a stock box
// read in the reader mode: its identification and checks (up to the confirmation's first statement) and the whole
// reading up to the recorded weighing. Every round trip is a wait on the network, felt on every scan at a terminal
// far from the server. The confirmation is also timed: as a multiple of one bare round trip on loopback, and
// through a proxy that delays every packet 5 ms each way (a terminal 10 ms away from the server).

namespace {

// Everything that touches the station is here, so that a change of its entry points changes this alone.
class Estacao {
public:
    void abre(ContextoEntrada& entrada, db::Database& banco) {
        tela_ = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &banco);
        tela_->show();
        QApplication::setActiveWindow(tela_.get());
    }
    void focaProduto() { tela_->Edit3->setFocus(Qt::TabFocusReason); }
    // Typed over what the field holds, then Enter leaves the field.
    void digitaProduto(const QString& codigo) {
        tela_->Edit3->selectAll();
        QTest::keyClicks(tela_->Edit3, codigo);
        QTest::keyClick(tela_->Edit3, Qt::Key_Return);
    }
    bool ehATela(QWidget* w) const { return w == tela_.get(); }
    ControladorEstacao& controlador() { return tela_->controlador(); }
    // The reader mode, and a code from the barcode reader.
    void modoLeitor() { tela_->controlador().modoEscolhido(mLeitor); }
    void leCodigo(const QString& codigo) { tela_->controlador().codigoLido(codigo); }

private:
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela_;
};

int mede() {
    DispositivosEstacaoBench dispositivosEstacao;
    if (!dispositivosEstacao.prepara()) return 1;

    testsupport::ModuleDatabase database;
    db::Database& banco = database.main();
    // The boxes' order is read in the reader mode (it skips the check weighing): each box is recorded as read.
    database.admin(QStringLiteral(
        "UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1 WHERE id_ordem_producao = 1003"));
    EntradaProducao entrada(banco);
    entrada.preparaTela();
    entrada.dataDesossa = QDate::currentDate();
    if (entrada.localiza() != EntradaProducao::Busca::Aberta || !entrada.localizaOrdem(1001)) {
        std::fprintf(stderr, "the demo's order 1001 is not listed today\n");
        return 1;
    }

    // A message on the way is not the path being measured: it is answered and reported, and the run fails.
    Estacao estacao;
    QStringList mensagens;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || estacao.ehATela(w)) return;
        auto* caixa = qobject_cast<QMessageBox*>(w);
        mensagens << (caixa ? caixa->text() : QString::fromLatin1(w->metaObject()->className()));
        w->close();
    });
    vigia.start(50);

    banco.resetTraffic();
    estacao.abre(entrada, banco);
    assenta();
    const db::Database::Traffic abertura = banco.traffic();

    estacao.focaProduto();
    assenta();
    banco.resetTraffic();
    estacao.digitaProduto(QStringLiteral("1001"));
    assenta();
    const db::Database::Traffic produto = banco.traffic();

    // Weighings confirmed with F5: the first one pays once-per-opening work (the order marked as in production,
    // the label layout's columns learnt), the next ones are what an operator waits for all day.
    ControladorEstacao& c = estacao.controlador();
    c.estado().tela.automatica.marcada = false;
    if (!c.estado().tela.aberta) c.abreEncerra();
    const auto confirma = [&](db::Database::Traffic* trafego) {
        carrega(dispositivosEstacao.balanca, 45);
        const bench::Medida m = bench::ateUltimaResposta(banco, [&] { c.confirmaPressionado(); });
        if (trafego) *trafego = banco.traffic();
        return m.ms;
    };
    confirma(nullptr);
    db::Database::Traffic confirmacao;
    std::vector<double> locais;
    for (int i = 0; i < 7; ++i) locais.push_back(confirma(&confirmacao));
    const double select1 = bench::mediana(20, [&] { banco.exec(QStringLiteral("SELECT 1")); });
    std::nth_element(locais.begin(), locais.begin() + 3, locais.end());
    const double local = locais[3];

    // The same connection, 10 ms away: the station's datasets stay, the session goes through the proxy.
    bench::ProxyComAtraso proxy(qEnvironmentVariable("VEMRA_TEST_PGPORT").toInt(), std::chrono::milliseconds(5));
    pg_conn* perto = banco.handle();
    banco.detach();
    pg_conn* longe = bench::conectaPela(proxy.porta(), database);
    banco.attach(longe);
    std::vector<double> distantes;
    for (int i = 0; i < 5; ++i) distantes.push_back(confirma(nullptr));
    banco.detach();
    PQfinish(longe);
    banco.attach(perto);
    std::nth_element(distantes.begin(), distantes.begin() + 2, distantes.end());
    const double distante = distantes[2];
    const int impressas = int(dispositivosEstacao.impressora.trabalhos(13, 5000).size());  // one per weighing
    // A stock box of the demo read twice over: the first reading reads the plant's barcode layouts once per
    // opening, the second is what every later scan costs.
    estacao.modoLeitor();
    assenta();
    std::uint64_t antesDaConfirmacao = 0;
    banco.beforeStatement = [&](const QString& sql) {
        if (antesDaConfirmacao == 0 && sql.contains(QLatin1String("fatos_confirmacao")))
            antesDaConfirmacao = banco.traffic().roundTrips;
    };
    estacao.leCodigo(QStringLiteral("400001"));
    assenta();
    antesDaConfirmacao = 0;
    banco.resetTraffic();
    estacao.leCodigo(QStringLiteral("400002"));
    assenta();
    const db::Database::Traffic etiqueta = banco.traffic();
    banco.beforeStatement = {};
    db::Query gravadas(banco);
    gravadas.setSql(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90002"));
    gravadas.open();
    if (gravadas.value(0, 0).toInt() != 1 || antesDaConfirmacao == 0) mensagens << QStringLiteral("box not recorded");

    if (!mensagens.isEmpty()) {
        for (const QString& m : mensagens) std::fprintf(stderr, "the station showed: %s\n", qPrintable(m));
        return 1;
    }
    std::printf("station open: %llu statements\n", static_cast<unsigned long long>(abertura.statements));
    std::printf("product entry: %llu statements\n", static_cast<unsigned long long>(produto.statements));
    std::printf("station open round trips: %llu\n", static_cast<unsigned long long>(abertura.roundTrips));
    std::printf("product entry round trips: %llu\n", static_cast<unsigned long long>(produto.roundTrips));
    std::printf(
        "confirmation: %llu statements, %.3f ms on loopback (SELECT 1 %.3f ms), %.2f ms through the proxy, "
        "%d labels printed\n",
        static_cast<unsigned long long>(confirmacao.statements), local, select1, distante, impressas);
    std::printf("confirmation round trips: %llu\n", static_cast<unsigned long long>(confirmacao.roundTrips));
    std::printf("confirmation time / round trip: %.2f\n", local / select1);
    std::printf("confirmation time at 10 ms round trip (ms): %.1f\n", distante);
    std::printf("stock label check round trips: %llu\n", static_cast<unsigned long long>(antesDaConfirmacao));
    std::printf("stock label to recorded weighing round trips: %llu\n",
                static_cast<unsigned long long>(etiqueta.roundTrips));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    return principalComTelas(argc, argv, "bench_estacao", mede);
}
