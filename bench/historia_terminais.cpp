#include "historia_terminais.h"

#include "db/database.h"
#include "estacaodispositivos.h"
#include "estacaonatela.h"
#include "orders/entradaproducao.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "textojanela.h"
#include "ultimaresposta.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

// Terminals weighing at once, each the whole station in a program of its own as at the plant: its screen (on the
// offscreen platform), its controller and recording on its own connection, its scale, reader and label printer.
// Each reads stock boxes of its own in the reader mode (each box recorded as read) at a fixed pace; one more
// reads the same boxes as the first, at the same moments, as when a label is read at two stations.

namespace bench {
namespace {

constexpr double kPrimeiraOrdem = 995001;
constexpr int kOrdens = 8;
constexpr int kCaixasPorTerminal = 1000;
// The lone terminal's readings after its first: the baseline of the percentiles.
constexpr int kLeiturasSozinho = 300;

// Box numbers of six digits, as the plant's box labels carry them; their lots' keys 1 400 000 above.
int caixaDe(int estoque, int i) {
    return 600000 + estoque * kCaixasPorTerminal + i;
}
constexpr int kChave = 1400000;

qint64 agora() {
    return QDateTime::currentMSecsSinceEpoch();
}

struct Resultado {
    std::vector<double> tempos;     // every box recorded after the station's first
    std::vector<double> primeiras;  // the first box recorded, which also pays what is read once per opening
    int gravadas = 0, recusadas = 0, perdidas = 0, falhas = 0;
    QStringList mensagens;
};

Resultado le(const QByteArray& saida) {
    Resultado r;
    for (const QByteArray& linha : saida.split('\n')) {
        if (linha.startsWith("tempo "))
            r.tempos.push_back(linha.mid(6).toDouble());
        else if (linha.startsWith("abertura "))
            r.primeiras.push_back(linha.mid(9).toDouble());
        else if (linha.startsWith("fim ")) {
            const QList<QByteArray> c = linha.split(' ');
            if (c.size() >= 4) {
                r.gravadas = c[1].toInt();
                r.recusadas = c[2].toInt();
                r.perdidas = c[3].toInt();
            }
        } else if (linha.startsWith("mensagem ")) {
            r.mensagens << QString::fromUtf8(linha.mid(9));
        }
    }
    return r;
}

// `quantos` terminals from stock `primeiro` on (plus, when `compartilhado`, one more on the first one's stock),
// `caixas` boxes each, one every `ritmo` ms, for up to `limite` s. Each terminal is this program in terminal mode.
std::vector<Resultado> roda(const BancoBench& banco, int quantos, int primeiro, bool compartilhado, int caixas,
                            int ritmo, int limite, double* segundos) {
    const int total = quantos + (compartilhado ? 1 : 0);
    // Every terminal starts its station first; the boxes are read from a common moment on.
    const qint64 inicio = agora() + 4000 + 250 * total;
    std::vector<std::unique_ptr<QProcess>> processos;
    // The stations' runtime folder (Qt asks for one of their own, mode 700).
    QTemporaryDir execucao;
    for (int t = 0; t < total; ++t) {
        const bool outro = compartilhado && t == quantos;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("VEMRA_BENCH_TERMINAL"), QString::number(t));
        ambiente.insert(QStringLiteral("XDG_RUNTIME_DIR"), execucao.path());
        ambiente.insert(QStringLiteral("VEMRA_BENCH_BANCO"), banco.nome());
        ambiente.insert(QStringLiteral("VEMRA_BENCH_ORDEM"),
                        QString::number(kPrimeiraOrdem + (outro ? 1 : t % kOrdens), 'f', 0));
        ambiente.insert(QStringLiteral("VEMRA_BENCH_CAIXA"),
                        QString::number(caixaDe(outro ? primeiro : primeiro + t, 0)));
        ambiente.insert(QStringLiteral("VEMRA_BENCH_CAIXAS"), QString::number(caixas));
        ambiente.insert(QStringLiteral("VEMRA_BENCH_RITMO_MS"), QString::number(ritmo));
        // Spread over the pace, so that the terminals do not all read at one instant; the shared one reads with
        // the first.
        ambiente.insert(QStringLiteral("VEMRA_BENCH_INICIO"),
                        QString::number(inicio + (outro ? 0 : qint64(ritmo) * t / std::max(1, quantos))));
        ambiente.insert(QStringLiteral("VEMRA_BENCH_ATE"), QString::number(inicio + qint64(limite) * 1000));
        auto p = std::make_unique<QProcess>();
        p->setProcessEnvironment(ambiente);
        p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p->start(QCoreApplication::applicationFilePath(), {});
        processos.push_back(std::move(p));
    }
    std::vector<Resultado> resultados;
    for (auto& p : processos) {
        if (!p->waitForFinished(int(inicio - agora()) + limite * 1000 + 120000)) p->kill();
        Resultado r = le(p->readAllStandardOutput());
        if (p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) ++r.falhas;
        resultados.push_back(std::move(r));
    }
    *segundos = double(agora() - inicio) / 1000.0;
    return resultados;
}

double percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

}  // namespace

void preparaTerminais(BancoBench& banco, int terminais) {
    banco.admin(
        QStringLiteral(
            "INSERT INTO vemra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa,"
            "  id_procedencia, sequencial_produto, data, quantidade, codigo_unidade_medida, situacao, id_familia,"
            "  id_parametro_lote, forma_movimentacao, ignora_pesagem_conferencia)"
            " SELECT %1 + o, 101, 1, 1, 3, current_date, 1000000, 'KG', 'P', 1, 1, 'L', 1"
            " FROM generate_series(0, %2) o")
            .arg(kPrimeiraOrdem, 0, 'f', 0)
            .arg(kOrdens - 1));
    // Each terminal's boxes, and the lone terminal's (the last stock).
    banco.admin(QStringLiteral(
                    "INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso,"
                    " quantidade, data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem,"
                    " tara_embalagem, tara_caixa, tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado,"
                    " id_parametro_lote, id_linha_producao, origem, liberado, id_item_tabela_pcp)"
                    " SELECT n + %3, n::text, 3, 12, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9,"
                    " 1.3, 1, 10, 4, 1, 1, 'P', 1, 1 FROM generate_series(%1, %2) n;"
                    "ANALYZE vemra_pcp.lote_entrada")
                    .arg(caixaDe(0, 0))
                    .arg(caixaDe(terminais + 1, 0) - 1)
                    .arg(kChave));
}

int terminalSozinho() {
    const auto numero = [](const char* nome) { return qEnvironmentVariable(nome).toLongLong(); };
    DispositivosEstacaoBench dispositivos;
    if (!dispositivos.prepara()) return 1;
    BancoBench banco(BancoBench::Existente{qEnvironmentVariable("VEMRA_BENCH_BANCO")});
    db::Database& db = banco.main();
    EstacaoNaTela estacao(db);
    if (!estacao.abre(numero("VEMRA_BENCH_ORDEM"), 20)) {
        std::printf("mensagem the terminal's order is not listed today\n");
        return 1;
    }
    ControladorEstacao& c = estacao.controlador();
    QStringList& mensagens = estacao.mensagens;

    const qint64 inicio = numero("VEMRA_BENCH_INICIO"), ate = numero("VEMRA_BENCH_ATE");
    const int ritmo = int(numero("VEMRA_BENCH_RITMO_MS")), caixas = int(numero("VEMRA_BENCH_CAIXAS"));
    const int primeira = int(numero("VEMRA_BENCH_CAIXA"));
    int gravadas = 0, recusadas = 0, perdidas = 0;
    for (int i = 0; i < caixas; ++i) {
        const qint64 vez = inicio + qint64(ritmo) * i;
        if (vez >= ate) break;
        if (agora() < vez) QTest::qWait(int(vez - agora()));
        // A terminal still opening when its moment passed leaves that box for the next moment.
        if (agora() > vez + ritmo / 2) {
            ++perdidas;
            continue;
        }
        const qsizetype antes = mensagens.size();
        // To the box's last database answer, waiting for no more than a fifth of the pace.
        const double ms = ateUltimaResposta(
                              db, [&] { c.codigoLido(QString::number(primeira + i)); },
                              std::chrono::milliseconds(std::max(10, ritmo / 5)))
                              .ms;
        if (mensagens.size() > antes) {
            ++recusadas;
            for (qsizetype m = antes; m < mensagens.size(); ++m)
                std::printf("mensagem %s\n", qPrintable(mensagens[m].simplified()));
        } else {
            std::printf(gravadas == 0 ? "abertura %.3f\n" : "tempo %.3f\n", ms);
            ++gravadas;
        }
    }
    QTest::qWait(300);
    estacao.tela.reset();
    std::printf("fim %d %d %d\n", gravadas, recusadas, perdidas);
    std::fflush(stdout);
    return 0;
}

int medeTerminais(BancoBench& banco, int terminais, std::chrono::milliseconds ritmo, std::chrono::seconds limite) {
    const QString ordens =
        QStringLiteral("%1 AND %2").arg(kPrimeiraOrdem, 0, 'f', 0).arg(kPrimeiraOrdem + kOrdens - 1, 0, 'f', 0);
    const QString lotes =
        QStringLiteral("%1 AND %2").arg(kChave + caixaDe(0, 0)).arg(kChave + caixaDe(terminais + 1, 0) - 1);
    const auto contagem = [&](const QString& sql) { return banco.adminValor(sql).toLongLong(); };
    const auto impasses = [&] {
        return contagem(QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()"));
    };
    // One terminal alone first, on the last stock, eight times as fast: its boxes after the first are the
    // baseline, enough of them for their 99th percentile not to be their slowest few.
    double segundosSo = 0, segundos = 0;
    const int ritmoSo = std::max(1, int(ritmo.count()) / 8);
    const int limiteSo = (kLeiturasSozinho + 1) * ritmoSo / 1000 + 5;
    const std::vector<Resultado> so =
        roda(banco, 1, terminais, false, kLeiturasSozinho + 1, ritmoSo, limiteSo, &segundosSo);
    const qint64 impassesAntes = impasses();
    const std::vector<Resultado> todos =
        roda(banco, terminais, 0, true, kCaixasPorTerminal, int(ritmo.count()), int(limite.count()), &segundos);
    const qint64 impassesServidor = impasses() - impassesAntes;

    Resultado juntos, sozinho = so.front();
    QStringList outras;  // messages at the terminals that read boxes of their own: each one a failure
    for (std::size_t t = 0; t < todos.size(); ++t) {
        const Resultado& r = todos[t];
        juntos.tempos.insert(juntos.tempos.end(), r.tempos.begin(), r.tempos.end());
        juntos.gravadas += r.gravadas;
        juntos.recusadas += r.recusadas;
        juntos.perdidas += r.perdidas;
        juntos.falhas += r.falhas;
        const bool parDoCompartilhado = t == 0 || t == todos.size() - 1;
        if (!parDoCompartilhado) outras << r.mensagens;
    }
    const qint64 repetidos = contagem(
        QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao BETWEEN"
                       " %1 GROUP BY id_ordem_producao, numero HAVING count(*) > 1) x")
            .arg(ordens));
    const qint64 consumidosDuasVezes = contagem(
        QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada BETWEEN"
                       " %1 GROUP BY id_lote_entrada HAVING count(*) > 1) x")
            .arg(lotes));
    const qint64 linhas = contagem(
        QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada BETWEEN %1").arg(lotes));
    const qint64 consumidos = contagem(
        QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE cancelado = 1 AND id_lote_entrada BETWEEN %1")
            .arg(lotes));
    const qint64 gravadas = sozinho.gravadas + juntos.gravadas;
    // A row lost is a weighing a terminal saw recorded that is not there, or a lot consumed with no weighing.
    const qint64 perdidas = std::max<qint64>(0, gravadas - linhas) + std::max<qint64>(0, consumidos - linhas);

    const double p50 = percentil(juntos.tempos, 0.5), p99 = percentil(juntos.tempos, 0.99);
    const double p50so = percentil(sozinho.tempos, 0.5), p99so = percentil(sozinho.tempos, 0.99);
    std::printf(
        "terminals: %d stations at once plus one on the first one's boxes, one box each every %lld ms for %lld s:"
        " %d recorded in %.1f s, %d refused at the pair that shares its boxes, %d moments missed while opening,"
        " %d stations failed\n",
        terminais, static_cast<long long>(ritmo.count()), static_cast<long long>(limite.count()), juntos.gravadas,
        segundos, juntos.recusadas, juntos.perdidas, juntos.falhas + sozinho.falhas);
    for (const QString& m : outras) std::printf("terminals: a station showed: %s\n", qPrintable(m));
    std::printf("one station alone: %d recorded (%zu after its first), p50 %.2f ms, p99 %.2f ms\n", sozinho.gravadas,
                sozinho.tempos.size(), p50so, p99so);
    std::printf("terminals baseline readings: %zu\n", sozinho.tempos.size());
    std::printf("terminals box to recorded weighing p50 (ms): %.2f\n", p50);
    std::printf("terminals box to recorded weighing p99 (ms): %.2f\n", p99);
    std::printf("terminals p50 (%d/1): %.2f\n", terminais, p50so > 0 ? p50 / p50so : 0);
    std::printf("terminals p99 (%d/1): %.2f\n", terminais, p99so > 0 ? p99 / p99so : 0);
    std::printf("terminals weighings per second: %.1f\n", segundos > 0 ? juntos.gravadas / segundos : 0);
    std::printf("terminals duplicate numbers: %lld\n", static_cast<long long>(repetidos));
    std::printf("terminals doubly consumed lots: %lld\n", static_cast<long long>(consumidosDuasVezes));
    std::printf("terminals deadlocks: %lld\n", static_cast<long long>(impassesServidor));
    std::printf("terminals lost rows: %lld\n", static_cast<long long>(perdidas));
    const bool falhou = repetidos || consumidosDuasVezes || impassesServidor || perdidas || juntos.falhas ||
                        sozinho.falhas || !outras.isEmpty() || juntos.gravadas == 0 ||
                        sozinho.tempos.size() < std::size_t(kLeiturasSozinho);
    return falhou ? 1 : 0;
}

}  // namespace bench
