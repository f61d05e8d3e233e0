#include "bancobench.h"
#include "estacaodispositivos.h"
#include "estacaonatela.h"
#include "historia_estacao.h"
#include "historia_planos.h"
#include "historia_terminais.h"
#include "historia_turno.h"
#include "principaltelas.h"
#include "ultimaresposta.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <stdexcept>

// The station on a plant with two years of history against the same station on the demo plant, in one run: every
// figure on both databases (time and round trips) and their ratio; the plans of what the station sends per
// opening, weighing and label on the history, refused when one reads a large table from end to end; forty
// terminals recording at once; a whole shift at one station in one process.

namespace {

using bench::BancoBench;
using bench::Figura;

int inteiro(const char* nome, int padrao) {
    bool ok = false;
    const int valor = qEnvironmentVariableIntValue(nome, &ok);
    return ok && valor > 0 ? valor : padrao;
}

QString ambiente(const char* nome) {
    const QString valor = qEnvironmentVariable(nome);
    if (valor.isEmpty())
        throw std::runtime_error(std::string(nome) + " is not set: run it through './run bench historia'");
    return valor;
}

double mediana(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// One figure over the rounds: each round's median time on both plants and its round trips.
struct Serie {
    QString nome;
    std::vector<double> demo, historia, razoes;
    std::uint64_t idasDemo = 0, idasHistoria = 0;
    bool idasDiferem = false;  // in some round the two plants took other round trips, or a round another count
};

// The figures of one round on both plants, joined to those of the rounds before, in the order first measured.
void junta(std::vector<Serie>& series, const std::vector<Figura>& demo, const std::vector<Figura>& historia) {
    for (const Figura& d : demo) {
        const auto h =
            std::find_if(historia.begin(), historia.end(), [&](const Figura& f) { return f.nome == d.nome; });
        if (h == historia.end()) continue;
        auto s = std::find_if(series.begin(), series.end(), [&](const Serie& x) { return x.nome == d.nome; });
        if (s == series.end()) {
            series.push_back({d.nome, {}, {}, {}, d.idas, h->idas, false});
            s = series.end() - 1;
        }
        s->demo.push_back(d.ms);
        s->historia.push_back(h->ms);
        s->razoes.push_back(d.ms > 0 ? h->ms / d.ms : 0);
        s->idasDiferem |= d.idas != h->idas || d.idas != s->idasDemo || h->idas != s->idasHistoria;
    }
}

// Codes of the plant's own history read at a station on the demo's order 1001 in the check-weighing mode: a
// carcass side with an anomaly (its eligibility reads the cold rooms' openings, the anomalies and the sales orders
// of the order's table), a reception's and a production table's box lists, a box once blocked. They were weighed
// long ago, so the station refuses most of them: only the plans of what it asked count here.
void leCodigosDaHistoria(BancoBench& historia) {
    const auto valor = [&](const char* sql) { return historia.adminValor(QString::fromLatin1(sql)).toString(); };
    const QStringList codigos{
        valor("SELECT 'R' || lpad(max(id_registro_abate)::text, 13, '0') || 'A1' FROM vemra_pec.historico_anomalia"),
        valor("SELECT 'RP' || lpad(max(id_recepcao_produto)::text, 9, '0') || '00001003'"
              " FROM vemra_ven.recepcao_produto"),
        valor("SELECT 'OP' || lpad(max(id_tabela_pcp)::text, 9, '0') || '00001003' FROM vemra_pcp.item_tabela_pcp"),
        valor("SELECT l.numero_caixa FROM vemra_pcp.lote_entrada l WHERE l.id_lote_entrada ="
              " (SELECT max(id_lote_entrada) FROM vemra_pcp.historico_bloqueio_lote_entrada)")};
    EstacaoNaTela estacao(historia.main());
    if (!estacao.abre(1001, 20)) throw std::runtime_error("the demo's order 1001 is not listed today");
    estacao.controlador().modoEscolhido(mLeitorBalanca);
    bench::ateUltimaResposta(historia.main(), [] {});
    for (const QString& codigo : codigos) {
        const qsizetype antes = estacao.mensagens.size();
        bench::ateUltimaResposta(
            historia.main(), [&] { estacao.controlador().codigoLido(codigo); }, std::chrono::milliseconds(300));
        std::printf("history code %s: %s\n", qPrintable(codigo),
                    estacao.mensagens.size() > antes
                        ? qPrintable(estacao.mensagens.mid(antes).join(QStringLiteral(" | ")).simplified())
                        : "no message");
    }
    estacao.tela.reset();
    assenta();
}

// A history/demo ratio over this, in the median of the rounds, fails the run.
constexpr double kRazaoMaxima = 1.2;

// Plans over a table this large read by a sequential scan fail the run, and so does a phase with no plan at all.
constexpr double kTabelaGrande = 100000;

int planos(BancoBench& historia, DispositivosEstacaoBench& dispositivos, const QString& log, int serie) {
    std::map<bench::Fase, qint64> inicio;
    bench::Fase atual = bench::Fase::Abertura;
    std::map<bench::Fase, std::pair<qint64, qint64>> trechos;
    const auto tamanho = [&] { return QFileInfo(log).size(); };
    bench::registraPlanos(historia, true);
    // The station's connection from now on is one the plan logger watches.
    historia.main().detach();
    historia.main().attach(historia.conecta());
    qint64 desde = tamanho();
    bench::Cenario cenario;
    cenario.serie = serie;
    cenario.repeticoes = 1;
    cenario.fase = [&](bench::Fase f) {
        const qint64 agora = tamanho();
        if (agora > desde) trechos[atual] = {desde, agora};
        atual = f;
        desde = agora;
    };
    try {
        bench::medeEstacao(historia, dispositivos, cenario);
        // The weighing report of a day's and of a month's order, as the supervisor asks for it.
        cenario.fase(bench::Fase::Relatorio);
        bench::medeRelatorios(historia, 1);
        cenario.fase(bench::Fase::Historia);
        leCodigosDaHistoria(historia);
    } catch (...) {
        bench::registraPlanos(historia, false);
        throw;
    }
    trechos[atual] = {desde, tamanho()};
    bench::registraPlanos(historia, false);

    // Table sizes as the planner knows them, by table name (the largest of a name in any schema).
    QMap<QString, double> linhas;
    for (const QString& l :
         historia.adminColuna(QStringLiteral("SELECT c.relname || '=' || max(c.reltuples) FROM pg_class c"
                                             " WHERE c.relkind IN ('r', 'p', 'm') GROUP BY c.relname")))
        linhas.insert(l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1).toDouble());
    int ruins = 0, todos = 0;
    bool semPlanos = false;
    const std::pair<bench::Fase, const char*> nomes[] = {{bench::Fase::Abertura, "opening"},
                                                         {bench::Fase::Pesagem, "weighing"},
                                                         {bench::Fase::Etiqueta, "label"},
                                                         {bench::Fase::Relatorio, "report"},
                                                         {bench::Fase::Historia, "history code"}};
    for (const auto& [fase, nome] : nomes) {
        const auto [de, ate] = trechos[fase];
        const std::vector<bench::Plano> lidos = bench::lePlanos(log, de, ate);
        if (lidos.empty()) {
            std::printf("plans per %s: none logged\n", nome);
            semPlanos = true;
        }
        for (const bench::Plano& p : lidos) {
            ++todos;
            QStringList grandes;
            for (const QString& t : p.leiturasSequenciais)
                if (linhas.value(t) > kTabelaGrande) grandes << t;
            std::printf("plan per %s: %s\n    %s\n", nome, qPrintable(p.consulta.left(160)),
                        qPrintable(p.nos.join(QStringLiteral(", "))));
            if (!grandes.isEmpty()) {
                ++ruins;
                std::printf("    SEQUENTIAL SCAN OF A LARGE TABLE: %s\n",
                            qPrintable(grandes.join(QStringLiteral(", "))));
            }
        }
    }
    std::printf("plans checked: %d\n", todos);
    std::printf("plans reading a table over 100000 rows by a sequential scan: %d\n", ruins);
    return ruins > 0 || semPlanos ? 1 : 0;
}

int terminais(BancoBench& historia) {
    const int terminais = inteiro("VEMRA_BENCH_TERMINAIS", 40);
    bench::preparaTerminais(historia, terminais);
    // VEMRA_BENCH_SEM_TOTAL_ORDEM=1: the orders' running totals left behind (their triggers off), to see what
    // keeping them costs terminals that record on the same orders.
    if (qEnvironmentVariableIsSet("VEMRA_BENCH_SEM_TOTAL_ORDEM"))
        historia.admin(
            QStringLiteral("ALTER TABLE vemra_pec.pesagem_desossa DISABLE TRIGGER z_total_ordem_inclui,"
                           " DISABLE TRIGGER z_total_ordem_exclui, DISABLE TRIGGER z_total_ordem_altera"));
    return bench::medeTerminais(historia, terminais, std::chrono::milliseconds(inteiro("VEMRA_BENCH_RITMO_MS", 1000)),
                                std::chrono::seconds(inteiro("VEMRA_BENCH_TERMINAIS_SEGUNDOS", 30)));
}

int mede() {
    // Whole lines as they are printed, also when the output is a file shared with the messages.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    DispositivosEstacaoBench dispositivos;
    if (!dispositivos.prepara()) return 1;
    const QString log = ambiente("VEMRA_BENCH_SERVER_LOG");
    const int repeticoes = inteiro("VEMRA_BENCH_REPETICOES", 5);
    const int rodadas = inteiro("VEMRA_BENCH_RODADAS", 3);
    // VEMRA_BENCH_SOMENTE=turno or =terminais: only the long shift or only the forty terminals, on the history (to
    // look into one of them without the rest).
    const QString somente = qEnvironmentVariable("VEMRA_BENCH_SOMENTE");

    BancoBench demo(ambiente("VEMRA_TEST_TEMPLATE"));
    demo.desativa();
    QElapsedTimer copia;
    copia.start();
    BancoBench historia(ambiente("VEMRA_BENCH_HISTORIA"));
    std::printf("history copy for this run (s): %.1f\n", double(copia.elapsed()) / 1000.0);
    historia.desativa();
    for (BancoBench* b : {&demo, &historia}) {
        // A series of boxes and pallets for each round, and one for the plan check.
        for (int serie = 0; serie <= rodadas; ++serie) bench::preparaPlanta(*b, serie);
        bench::preparaRelatorios(*b);
    }
    if (somente == QLatin1String("turno")) {
        historia.ativa();
        return bench::medeTurno(historia, dispositivos, inteiro("VEMRA_BENCH_TURNO", 10000));
    }
    if (somente == QLatin1String("terminais")) {
        historia.ativa();
        return terminais(historia);
    }
    std::printf(
        "history: %s weighings, %s lots, %s stock movements, %s quartering rows\n",
        qPrintable(historia.adminValor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")).toString()),
        qPrintable(historia.adminValor(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada")).toString()),
        qPrintable(
            historia.adminValor(QStringLiteral("SELECT count(*) FROM vemra_ven.conta_corrente_produto")).toString()),
        qPrintable(historia.adminValor(QStringLiteral("SELECT count(*) FROM vemra_pcp.quarteio")).toString()));

    // Rounds in alternating order, so that neither plant always runs on a warmer or a busier machine; each
    // figure's ratio is taken in every round (the median of its repetitions on both plants), and the run is
    // judged on the median of those ratios.
    std::vector<Serie> series;
    for (int rodada = 0; rodada < rodadas; ++rodada) {
        bench::Cenario cenario;
        cenario.serie = rodada;
        cenario.repeticoes = repeticoes;
        BancoBench* ordem[] = {&demo, &historia};
        if (rodada % 2 == 1) std::swap(ordem[0], ordem[1]);
        std::vector<Figura> naDemo, naHistoria;
        for (BancoBench* b : ordem) {
            auto& destino = b == &demo ? naDemo : naHistoria;
            b->ativa();
            for (const auto& f : bench::medeEstacao(*b, dispositivos, cenario)) destino.push_back(f);
            for (const auto& f : bench::medeRelatorios(*b, 3)) destino.push_back(f);
            b->desativa();
        }
        junta(series, naDemo, naHistoria);
    }
    QStringList acima;
    for (const Serie& s : series) {
        const double razao = mediana(s.razoes);
        QStringList razoes;
        for (double r : s.razoes) razoes << QString::number(r, 'f', 2);
        std::printf("%s: demo %.2f ms, %llu round trips; history %.2f ms, %llu round trips; ratio by round %s\n",
                    qPrintable(s.nome), mediana(s.demo), static_cast<unsigned long long>(s.idasDemo),
                    mediana(s.historia), static_cast<unsigned long long>(s.idasHistoria),
                    qPrintable(razoes.join(QStringLiteral(" "))));
        std::printf("%s (history/demo): %.2f\n", qPrintable(s.nome), razao);
        std::printf("%s round trips (history/demo): %llu/%llu\n", qPrintable(s.nome),
                    static_cast<unsigned long long>(s.idasHistoria), static_cast<unsigned long long>(s.idasDemo));
        if (razao > kRazaoMaxima || s.idasDiferem) acima << s.nome;
    }
    std::printf("figures over %.1f or with other round trips (history/demo, median of %d rounds): %s\n", kRazaoMaxima,
                rodadas, acima.isEmpty() ? "none" : qPrintable(acima.join(QStringLiteral(", "))));

    historia.ativa();
    int falhou = acima.isEmpty() ? 0 : 1;
    falhou |= planos(historia, dispositivos, log, rodadas);

    falhou |= terminais(historia);

    falhou |= bench::medeTurno(historia, dispositivos, inteiro("VEMRA_BENCH_TURNO", 10000));
    return falhou;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("VEMRA_BENCH_TERMINAL"))
        return principalComTelas(argc, argv, "bench_historia terminal", bench::terminalSozinho);
    return principalComTelas(argc, argv, "bench_historia", mede);
}
