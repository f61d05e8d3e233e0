#include "db/database.h"
#include "proxyatraso.h"
#include "station/confirmacao/gravacao.h"
#include "testdb.h"

#include <arpa/inet.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

// The recording of a single-piece weighing confirmation (BEGIN, the recording call, COMMIT) on the demo's order
// 1001: its round trips, its time as a multiple of one bare round trip on loopback, and its wall time when every
// packet waits 5 ms each way, as at a terminal far from the server. The goal is a recording that costs no more
// than its round trips.

namespace {

using bench::conectaPela;
using bench::mediana;
using bench::ProxyComAtraso;

confirmacao::Confirmacao umaPeca() {
    confirmacao::Confirmacao c;
    c.chave = QUuid::createUuid();
    c.idOrdemProducao = 1001;
    confirmacao::PecaPesagem p;
    p.pesoGramas = 61300;
    p.colunas = {{QStringLiteral("sequencial_produto"), 1.0},
                 {QStringLiteral("usuario"), QStringLiteral("OPERADOR")},
                 {QStringLiteral("nome_terminal"), QStringLiteral("TESTE")},
                 {QStringLiteral("tara_carretilha"), 3.3}};
    c.pecas.push_back(p);
    return c;
}

int mede() {
    testsupport::ModuleDatabase base;
    db::Database& banco = base.main();
    confirmacao::GravacaoPesagem gravacao(banco);
    gravacao.grava(umaPeca());  // the first call plans the function's statements

    banco.resetTraffic();
    gravacao.grava(umaPeca());
    const auto idas = banco.traffic().roundTrips;

    const double select1 = mediana(200, [&] { banco.exec(QStringLiteral("SELECT 1")); });
    const double gravaLocal = mediana(100, [&] { gravacao.grava(umaPeca()); });

    ProxyComAtraso proxy(qEnvironmentVariable("VEMRA_TEST_PGPORT").toInt(), std::chrono::milliseconds(5));
    pg_conn* distante = conectaPela(proxy.porta(), base);
    db::Database bancoDistante(QStringLiteral("Data_Base_Distante"));
    bancoDistante.attach(distante);
    confirmacao::GravacaoPesagem gravacaoDistante(bancoDistante);
    gravacaoDistante.grava(umaPeca());
    const double idaDistante = mediana(10, [&] { bancoDistante.exec(QStringLiteral("SELECT 1")); });
    const double gravaDistante = mediana(20, [&] { gravacaoDistante.grava(umaPeca()); });
    bancoDistante.detach();
    PQfinish(distante);

    std::printf("loopback: SELECT 1 %.3f ms, recording %.3f ms; proxy: SELECT 1 %.2f ms\n", select1, gravaLocal,
                idaDistante);
    std::printf("recording round trips: %llu\n", static_cast<unsigned long long>(idas));
    std::printf("recording time / round trip: %.2f\n", gravaLocal / select1);
    std::printf("recording time at 10 ms round trip (ms): %.1f\n", gravaDistante);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        return mede();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_confirmacao: %s\n", e.what());
        return 1;
    }
}
