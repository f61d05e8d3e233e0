// Forty terminals recording on a primary with a synchronous hot standby, the primary crashing halfway and the
// standby promoted (tools/sh/replicacao.sh): how long until every station records again, and the counts that must be
// zero, read on the new primary. Each terminal is this program again, the forty terminals' station of the history
// benchmark (its screen, controller, connection and devices), reading its own boxes at a fixed pace.
#include "bancobench.h"
#include "common/guard.h"
#include "historia_terminais.h"
#include "parreplicacao.h"
#include "principaltelas.h"

#include <QDateTime>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <thread>
#include <vector>

namespace {

int inteiro(const char* nome, int padrao) {
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok && valor > 0 ? valor : padrao;
}

qint64 agora() {
    return QDateTime::currentMSecsSinceEpoch();
}

// The terminals' orders and boxes as the forty terminals' preparation makes them: eight orders from 995001, terminal
// t's boxes from 600000 + 1000 t, their lots' keys 1 400 000 above.
constexpr double kPrimeiraOrdem = 995001;
constexpr int kOrdens = 8;
constexpr int kPrimeiraCaixa = 600000, kCaixasPorTerminal = 1000, kChave = 1400000;

struct Terminal {
    std::unique_ptr<QProcess> processo;
    int gravadas = 0;
    int erros = 0;
    bool falhou = false;
};

// What a terminal said it recorded ("fim RECORDED REFUSED MISSED"), and the errors its station showed ("erro TEXT":
// each a box the operator was told was not recorded, which the count of recorded boxes does not know of).
void le(Terminal& t, const QByteArray& saida) {
    for (const QByteArray& linha : saida.split('\n')) {
        if (linha.startsWith("fim ")) t.gravadas = linha.split(' ').value(1).toInt();
        if (linha.startsWith("erro ")) ++t.erros;
    }
}

// A terminal: the station of the forty terminals, whose error window is a line on the output here.
int terminal() {
    vemra::setErrorHandler([](std::exception_ptr e) {
        std::printf("erro %s\n", qPrintable(vemra::errorMessage(e).simplified()));
        std::fflush(stdout);
    });
    return bench::terminalSozinho();
}

int mede() {
    testsupport::ParReplicacao par(testsupport::ParReplicacao::Proxy::Nenhum);
    const int terminais = inteiro("VEMRA_BENCH_TERMINAIS", 40);
    const int ritmo = inteiro("VEMRA_BENCH_RITMO_MS", 1000);
    const int segundos = inteiro("VEMRA_BENCH_FAILOVER_SEGUNDOS", 40);
    auto banco = std::make_unique<bench::BancoBench>(QStringLiteral("erp_template"));
    bench::preparaTerminais(*banco, terminais);
    // The demo plant's own order of the boxes' product on their table weighs them in the check weighing, and a box
    // read goes to it: it skips the check weighing here, so that each box is recorded as read on the terminal's order.
    banco->admin(QStringLiteral(
        "UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1 WHERE id_ordem_producao = 1003"));
    const QString nome = banco->nome();
    banco->desativa();

    // Every terminal opens its station first; the boxes are read from a common moment on, spread over the pace.
    const qint64 inicio = agora() + 4000 + 250 * terminais, ate = inicio + qint64(segundos) * 1000;
    QTemporaryDir execucao;
    std::vector<Terminal> todos(static_cast<std::size_t>(terminais));
    for (int t = 0; t < terminais; ++t) {
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        const auto define = [&](const char* chave, qint64 valor) {
            ambiente.insert(QString::fromLatin1(chave), QString::number(valor));
        };
        define("VEMRA_BENCH_TERMINAL", t);
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
        ambiente.insert(QStringLiteral("VEMRA_BENCH_BANCO"), nome);
        define("VEMRA_BENCH_ORDEM", qint64(kPrimeiraOrdem) + t % kOrdens);
        define("VEMRA_BENCH_CAIXA", kPrimeiraCaixa + qint64(t) * kCaixasPorTerminal);
        define("VEMRA_BENCH_CAIXAS", kCaixasPorTerminal);
        define("VEMRA_BENCH_RITMO_MS", ritmo);
        define("VEMRA_BENCH_INICIO", inicio + qint64(ritmo) * t / terminais);
        define("VEMRA_BENCH_ATE", ate);
        Terminal& terminal = todos[std::size_t(t)];
        terminal.processo = std::make_unique<QProcess>();
        terminal.processo->setProcessEnvironment(ambiente);
        terminal.processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        terminal.processo->start(QCoreApplication::applicationFilePath(), {});
    }

    // Halfway, the primary crashes and the standby is promoted; the servers' clock at the crash and once the
    // standby took over (a weighing recorded after that is the new primary's).
    const qint64 metade = inicio + qint64(segundos) * 500;
    QString falha, promovido;
    qint64 antesDaFalha = 0;
    const QString relogio = QStringLiteral("SELECT clock_timestamp()::timestamp(3)::text");
    std::thread gerente([&] {
        std::this_thread::sleep_until(std::chrono::system_clock::time_point(std::chrono::milliseconds(metade)));
        {
            bench::BancoBench antes(bench::BancoBench::Existente{nome});
            falha = antes.adminValor(relogio).toString();
            antesDaFalha =
                antes
                    .adminValor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada"
                                               " BETWEEN %1 AND %2")
                                    .arg(kChave + kPrimeiraCaixa)
                                    .arg(kChave + kPrimeiraCaixa + qint64(terminais) * kCaixasPorTerminal - 1))
                    .toLongLong();
        }
        par.failover();
        promovido = bench::BancoBench(bench::BancoBench::Existente{nome}).adminValor(relogio).toString();
    });
    for (Terminal& terminal : todos) {
        if (!terminal.processo->waitForFinished(int(ate - agora()) + 180000)) terminal.processo->kill();
        le(terminal, terminal.processo->readAllStandardOutput());
        terminal.falhou = terminal.processo->exitStatus() != QProcess::NormalExit || terminal.processo->exitCode() != 0;
    }
    gerente.join();

    // Everything read on the new primary (the copy is dropped when `banco` goes, at the end).
    bench::BancoBench novo(bench::BancoBench::Existente{nome});
    const QString lotes = QStringLiteral("%1 AND %2")
                              .arg(kChave + kPrimeiraCaixa)
                              .arg(kChave + kPrimeiraCaixa + qint64(terminais) * kCaixasPorTerminal - 1);
    const QString ordens =
        QStringLiteral("%1 AND %2").arg(kPrimeiraOrdem, 0, 'f', 0).arg(kPrimeiraOrdem + kOrdens - 1, 0, 'f', 0);
    // Numbers twice in an order, lots weighed twice, the weighings of the terminals' lots, and their lots consumed.
    const QStringList contas =
        novo.adminValor(
                QStringLiteral(
                    "WITH p AS (SELECT id_ordem_producao, numero, id_lote_entrada FROM vemra_pec.pesagem_desossa"
                    "           WHERE id_ordem_producao BETWEEN %1 OR id_lote_entrada BETWEEN %2)"
                    " SELECT concat_ws(' ',"
                    "   (SELECT count(*) FROM (SELECT FROM p WHERE id_ordem_producao BETWEEN %1"
                    "                          GROUP BY id_ordem_producao, numero HAVING count(*) > 1) n),"
                    "   (SELECT count(*) FROM (SELECT FROM p WHERE id_lote_entrada BETWEEN %2"
                    "                          GROUP BY id_lote_entrada HAVING count(*) > 1) l),"
                    "   (SELECT count(*) FROM p WHERE id_lote_entrada BETWEEN %2),"
                    "   (SELECT count(*) FROM vemra_pcp.lote_entrada WHERE cancelado = 1 AND id_lote_entrada BETWEEN "
                    "%2))")
                    .arg(ordens, lotes))
            .toString()
            .split(QLatin1Char(' '));
    const auto conta = [&](int i) { return contas.value(i).toLongLong(); };
    const qint64 repetidos = conta(0), duasVezes = conta(1), linhas = conta(2), consumidos = conta(3);
    qint64 gravadas = 0, erros = 0;
    int falharam = 0;
    for (const Terminal& t : todos) {
        gravadas += t.gravadas;
        erros += t.erros;
        falharam += t.falhou;
    }
    // A row lost is a weighing a terminal saw recorded that is not there, or a lot consumed with no weighing.
    const qint64 perdidas = std::max<qint64>(0, gravadas - erros - linhas) + std::max<qint64>(0, consumidos - linhas);

    // Each station's first weighing on the new primary, in seconds after the crash (a station that never recorded
    // again counts as the whole second half). The weighings' time is kept to the second: only one from a second
    // after the promotion on counts.
    std::vector<double> voltas;
    int voltaram = 0;
    for (int t = 0; t < terminais; ++t) {
        const qint64 primeiro = kChave + kPrimeiraCaixa + qint64(t) * kCaixasPorTerminal;
        const QString volta =
            novo.adminValor(QStringLiteral("SELECT extract(epoch FROM min(data_movimento) - '%1'::timestamp)"
                                           " FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada BETWEEN %2 AND %3"
                                           " AND data_movimento >= date_trunc('second', '%4'::timestamp)"
                                           " + interval '1 second'")
                                .arg(falha)
                                .arg(primeiro)
                                .arg(primeiro + kCaixasPorTerminal - 1)
                                .arg(promovido))
                .toString();
        voltaram += !volta.isEmpty();
        voltas.push_back(volta.isEmpty() ? segundos / 2.0 : std::max(0.0, volta.toDouble()));
    }
    std::sort(voltas.begin(), voltas.end());
    const double p50 = voltas.empty() ? 0 : voltas[voltas.size() / 2];
    const double p99 =
        voltas.empty() ? 0 : voltas[std::min(voltas.size() - 1, std::size_t(0.99 * double(voltas.size())))];

    std::printf(
        "failover: %d stations, one box each every %d ms for %d s, the primary crashed at %s and the standby"
        " promoted by %s; %lld weighings recorded before the crash, %lld in all, %lld errors shown, %d stations"
        " recording again, %d stations failed\n",
        terminais, ritmo, segundos, qPrintable(falha), qPrintable(promovido), static_cast<long long>(antesDaFalha),
        static_cast<long long>(linhas), static_cast<long long>(erros), voltaram, falharam);
    std::printf("failover stations back p50 (s): %.1f\n", p50);
    std::printf("failover stations back p99 (s): %.1f\n", p99);
    std::printf("failover lost rows: %lld\n", static_cast<long long>(perdidas));
    std::printf("failover duplicate numbers: %lld\n", static_cast<long long>(repetidos));
    std::printf("failover doubly consumed lots: %lld\n", static_cast<long long>(duasVezes));
    const bool falhou =
        repetidos || duasVezes || perdidas || falharam || voltaram < terminais || p99 > 30 || linhas == 0;
    return falhou ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("VEMRA_BENCH_TERMINAL"))
        return principalComTelas(argc, argv, "bench_failover terminal", terminal);
    return principalComTelas(argc, argv, "bench_failover", mede);
}
