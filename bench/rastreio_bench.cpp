// The trace and the recall list on the plant's two-year history, as the read-only user: random boxes, carcasses and
// slaughter lots, each traced and compared with what the history's generator linked (nothing missing, nothing
// extra), timed, its round trips counted, and the plans of its statements checked for sequential scans of large
// tables. Prints "trace box (ms)", "trace carcass (ms)", "recall slaughter lot (s)" (medians) with their round trips,
// the links checked and wrong, and the plans; fails when a link is wrong, a plan reads a large table from end to end,
// or a figure passes its limit (1 s and 3 round trips for a trace, 5 s for a recall).
#include "bancobench.h"
#include "db/database.h"
#include "db/query.h"
#include "historia_planos.h"
#include "rastreio/rastreio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {

using bench::BancoBench;
using Elos = QSet<QString>;  // "lote 10000007", "pesagem 10000007", ...

// An empty value counts as unset. The exception leaves mede and is caught in main, so a run
// started without its variables ends with status 1 and the variable's name on stderr.
QString ambiente(const char* nome) {
    const QString valor = qEnvironmentVariable(nome);
    if (valor.isEmpty())
        throw std::runtime_error(std::string(nome) + " is not set: run it through './run bench rastreio'");
    return valor;
}

// Renders an id as plain digits, so that both sides of a comparison spell it alike. Qt's default
// format for a double keeps six significant digits and would turn 10000007 into "1e+07"; 'f' with
// no decimals gives "10000007". A null value comes out as "0", so callers with nullable columns
// test for null first.
QString inteiro(const QVariant& v) {
    return QString::number(v.toDouble(), 'f', 0);
}

// What the trace found, as links of the generator's kinds.
Elos elosDoRastro(const rastreio::Rastro& r) {
    Elos e;
    // Each row pairs a link kind, spelt as the generator spells it, with the trace section and the
    // id column that hold it. The results go into a set, so an id repeated within a section counts
    // once and an empty section adds nothing.
    const std::pair<QString, std::pair<QString, QString>> secoes[] = {
        {QStringLiteral("lote"), {rastreio::kCaixas, QStringLiteral("id_lote_entrada")}},
        {QStringLiteral("pesagem"), {rastreio::kPesagens, QStringLiteral("id_pesagem_desossa")}},
        {QStringLiteral("ordem"), {rastreio::kOrdens, QStringLiteral("id_ordem_producao")}},
        {QStringLiteral("registro"), {rastreio::kCarcacas, QStringLiteral("id_registro_abate")}},
        {QStringLiteral("segunda_via"), {rastreio::kSegundasVias, QStringLiteral("id_segunda_via")}}};
    for (const auto& [elo, onde] : secoes) {
        const db::Query* q = r.secao(onde.first);
        const int c = q->fieldIndex(onde.second);
        for (int i = 0; i < q->recordCount(); ++i) e.insert(elo + QLatin1Char(' ') + inteiro(q->value(i, c)));
    }
    return e;
}

// The recall list's boxes and weighings.
Elos elosDaLista(const db::Query& q) {
    Elos e;
    const int linha = q.fieldIndex(QStringLiteral("linha")), lote = q.fieldIndex(QStringLiteral("id_lote_entrada")),
              pesagem = q.fieldIndex(QStringLiteral("id_pesagem_desossa"));
    for (int i = 0; i < q.recordCount(); ++i) {
        // Rows of the list with another value in "linha" are not boxes and would show up as extra
        // links. A box row may lack either id; each one present gives its own link.
        if (q.value(i, linha).toString() != QLatin1String("Caixa")) continue;
        if (!q.value(i, lote).isNull()) e.insert(QStringLiteral("lote ") + inteiro(q.value(i, lote)));
        if (!q.value(i, pesagem).isNull()) e.insert(QStringLiteral("pesagem ") + inteiro(q.value(i, pesagem)));
    }
    return e;
}

// Asks the history's own SQL function for the expected links, as text in the form "kind id" that
// the functions above build. The function name and the kinds are pasted into the statement
// unescaped, so they must be plain literals. An empty `tipos` keeps every kind; {"lote",
// "pesagem"} adds WHERE elo IN ('lote', 'pesagem').
Elos elosDoGerador(BancoBench& h, const QString& funcao, qint64 chave, const QStringList& tipos = {}) {
    Elos e;
    for (const QString& l :
         h.adminColuna(QStringLiteral("SELECT elo || ' ' || id FROM public.%1(%2)%3")
                           .arg(funcao)
                           .arg(chave)
                           .arg(tipos.isEmpty() ? QString()
                                                : QStringLiteral(" WHERE elo IN ('") +
                                                      tipos.join(QStringLiteral("', '")) + QStringLiteral("')"))))
        e.insert(l);
    return e;
}

struct Medida {
    std::vector<double> ms;
    std::uint64_t voltas = 0;  // the most round trips of one
    // Sorts the samples in place and takes the one at index size / 2: the 13th of 25, the 2nd of
    // 3. No samples give 0.
    double mediana() {
        std::sort(ms.begin(), ms.end());
        return ms.empty() ? 0 : ms[ms.size() / 2];
    }
};

// Totals over the three kinds of check; mede prints them and lets `errados` decide its result.
int errados = 0, conferidos = 0;

// Compares the sets in both directions and prints the differences. A mismatch does not stop the
// run, so one run reports every wrong key it drew.
void confere(const char* o_que, qint64 chave, const Elos& achados, const Elos& esperados) {
    ++conferidos;
    if (achados == esperados) return;
    ++errados;
    const Elos faltam = esperados - achados, sobram = achados - esperados;
    std::printf("WRONG LINKS of %s %lld: missing %s; extra %s\n", o_que, static_cast<long long>(chave),
                qPrintable(QStringList(faltam.begin(), faltam.end()).join(QLatin1Char(','))),
                qPrintable(QStringList(sobram.begin(), sobram.end()).join(QLatin1Char(','))));
}

int mede() {
    // Line buffering brings each result out as it is printed, even when stdout is a pipe or a
    // file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Read before the history is copied, so a missing variable fails without waiting for the copy.
    const QString log = ambiente("VEMRA_BENCH_SERVER_LOG");
    QElapsedTimer copia;
    copia.start();
    BancoBench historia(ambiente("VEMRA_BENCH_HISTORIA"));
    std::printf("history copy for this run (s): %.1f\n", double(copia.elapsed()) / 1000.0);
    const qint64 dias =
        historia.adminValor(QStringLiteral("SELECT dias FROM public.vemra_historia_elos_tamanho")).toLongLong();
    const qint64 porDia =
        historia.adminValor(QStringLiteral("SELECT pesagens_dia FROM public.vemra_historia_elos_tamanho")).toLongLong();
    const qint64 ordensDia =
        historia.adminValor(QStringLiteral("SELECT ordens_dia FROM public.vemra_historia_elos_tamanho")).toLongLong();
    const qint64 pesagens = dias * porDia;

    // The read-only user's connection, watched by the plan logger.
    bench::registraPlanos(historia, true);
    // The log's size before the measured connection opens. Plans are later read from this offset
    // on, which leaves out what the log already held.
    const qint64 desde = QFileInfo(log).size();
    db::Database consulta(QStringLiteral("Rastreio"));
    consulta.attach(historia.conecta(QStringLiteral("CONSULTA")));
    rastreio::Rastreio rastreio(consulta);
    // A fixed seed: the same history size draws the same keys in every run, so figures can be
    // compared between runs.
    QRandomGenerator sorteio(37);
    // The counter is cleared before each operation, so `voltas` keeps the worst single operation
    // and not a sum. The generator's queries and the comparison run outside the timed call.
    const auto cronometra = [&](Medida& m, const std::function<void()>& trabalho) {
        consulta.resetTraffic();
        QElapsedTimer t;
        t.start();
        trabalho();
        m.ms.push_back(double(t.nsecsElapsed()) / 1e6);
        m.voltas = std::max(m.voltas, consulta.traffic().roundTrips);
    };

    Medida caixa, carcaca, recolhimento;
    for (int i = 0; i < 25; ++i) {
        // bounded() excludes its limit, so g runs from 0 to pesagens - 1. The code read is
        // 30000000 + g: weighing 7 is traced by "30000007", while the generator is asked for 7.
        const qint64 g = qint64(sorteio.bounded(quint64(pesagens)));
        rastreio::Rastro r;
        cronometra(caixa, [&] { r = rastreio.rastreia(*rastreio::pedidoDoCodigo(QString::number(30000000 + g))); });
        confere("box of weighing", g, elosDoRastro(r),
                elosDoGerador(historia, QStringLiteral("historia_elos_caixa"), g));
    }
    for (int i = 0; i < 25; ++i) {
        // The index stays below pesagens / ordensDia, and the trace key is 10000000 plus it: index
        // 7 is carcass "10000007".
        const qint64 c = qint64(sorteio.bounded(quint64(pesagens / ordensDia)));
        rastreio::Pedido p;
        p.tipo = rastreio::Tipo::Carcaca;
        p.chave = QString::number(10000000 + c);
        rastreio::Rastro r;
        cronometra(carcaca, [&] { r = rastreio.rastreia(p); });
        confere("carcass", c, elosDoRastro(r), elosDoGerador(historia, QStringLiteral("historia_elos_carcaca"), c));
    }
    for (int i = 0; i < 3; ++i) {
        const qint64 d = qint64(sorteio.bounded(quint64(dias)));
        rastreio::Pedido p;
        p.tipo = rastreio::Tipo::LoteAbate;
        p.chave = QStringLiteral("LA-H-%1").arg(d);
        std::unique_ptr<db::Query> lista;
        cronometra(recolhimento, [&] { lista = rastreio.recolhe(p); });
        // The expected links are narrowed to the two kinds elosDaLista can produce; any other kind
        // would be reported as missing.
        confere("slaughter lot of day", d, elosDaLista(*lista),
                elosDoGerador(historia, QStringLiteral("historia_elos_lote_abate"), d,
                              {QStringLiteral("lote"), QStringLiteral("pesagem")}));
    }
    consulta.detach();
    bench::registraPlanos(historia, false);

    // The plans: no sequential scan of a table over 100 000 rows.
    QMap<QString, double> linhas;
    // Row counts are the planner's estimates, sent as "name=count". Tables of the same name in
    // different schemas share one entry holding the largest estimate, because the plans are
    // matched by bare table name.
    for (const QString& l :
         historia.adminColuna(QStringLiteral("SELECT c.relname || '=' || max(c.reltuples) FROM pg_class c"
                                             " WHERE c.relkind IN ('r', 'p', 'm') GROUP BY c.relname")))
        linhas.insert(l.section(QLatin1Char('='), 0, 0), l.section(QLatin1Char('='), 1).toDouble());
    int planos = 0, ruins = 0;
    // A table name absent from the map reads as 0 rows and so counts as small. A plan with several
    // large scans is counted once, with all its tables listed.
    for (const bench::Plano& p : bench::lePlanos(log, desde, QFileInfo(log).size())) {
        ++planos;
        QStringList grandes;
        for (const QString& t : p.leiturasSequenciais)
            if (linhas.value(t) > 100000) grandes << t;
        if (!grandes.isEmpty()) {
            ++ruins;
            std::printf("plan: %s\n    %s\n    SEQUENTIAL SCAN OF A LARGE TABLE: %s\n",
                        qPrintable(p.consulta.left(200)), qPrintable(p.nos.join(QStringLiteral(", "))),
                        qPrintable(grandes.join(QStringLiteral(", "))));
        }
    }

    const double msCaixa = caixa.mediana(), msCarcaca = carcaca.mediana(),
                 sRecolhimento = recolhimento.mediana() / 1000;
    std::printf("history size (weighings): %lld\n", static_cast<long long>(pesagens));
    std::printf("trace box (ms): %.1f\n", msCaixa);
    std::printf("trace box round trips: %llu\n", static_cast<unsigned long long>(caixa.voltas));
    std::printf("trace carcass (ms): %.1f\n", msCarcaca);
    std::printf("trace carcass round trips: %llu\n", static_cast<unsigned long long>(carcaca.voltas));
    std::printf("recall slaughter lot (s): %.2f\n", sRecolhimento);
    std::printf("recall slaughter lot round trips: %llu\n", static_cast<unsigned long long>(recolhimento.voltas));
    std::printf("trace links checked: %d\n", conferidos);
    std::printf("trace links wrong: %d\n", errados);
    std::printf("trace plans checked: %d\n", planos);
    std::printf("trace plans reading a table over 100000 rows by a sequential scan: %d\n", ruins);
    // Times are judged by their median, round trips by the worst operation. The limits themselves
    // still pass: 3 round trips are accepted, 4 are not.
    const bool dentro = msCaixa <= 1000 && msCarcaca <= 1000 && sRecolhimento <= 5 && caixa.voltas <= 3 &&
                        carcaca.voltas <= 3 && recolhimento.voltas <= 3;
    // Requiring at least one plan keeps a run whose log yielded none from passing as free of
    // sequential scans. All figures are printed by now, so a failing run still shows them.
    return errados == 0 && ruins == 0 && planos > 0 && dentro ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        return mede();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_rastreio: %s\n", e.what());
        return 1;
    }
}
