/*
 * Times how scale text is cut into packets and decoded, and how the framer copes with text that
 * never completes a packet. Two benchmarks build 10000 synthetic readings before the clock starts,
 * then push them through an EnquadradorPacotes and a LeituraBalanca in small pieces; two others
 * feed the framer alone with a megabyte. The reporter picks the generic scale's rate out of the
 * finished runs, so main can print its figure only after they end.
 */
#include "devices/enquadrador.h"
#include "devices/leiturabalanca.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

namespace {

QString fluxo(int leituras, const QString& (*leitura)(int)) {
    QString texto;
    for (int i = 0; i < leituras; ++i) texto += leitura(i);
    return texto;
}

// The reference is to one static string that the next call overwrites, so fluxo appends it before
// asking for another. Reading 0 is STX, E, 0012000, CR; every seventh is stable.
const QString& generica(int i) {
    static QString s;
    s = QStringLiteral("\x02%1%2\r")
            .arg(i % 7 ? QLatin1Char('M') : QLatin1Char('E'))
            .arg(12000 + i % 50, 7, 10, QLatin1Char('0'));
    return s;
}

const QString& toledo(int i) {
    static QString s;
    // The literal is split after \x02 because a hexadecimal escape would take the 1 that follows
    // as another digit.
    s = QStringLiteral(
            "\x02"
            "1%1 %2000000\r")
            .arg(i % 7 ? QLatin1Char('M') : QLatin1Char('S'))
            .arg(12000 + i % 50, 6, 10, QLatin1Char('0'));
    return s;
}

void lerFluxo(benchmark::State& state, LeituraBalanca& leitura, const QString& texto) {
    EnquadradorPacotes enquadrador;
    enquadrador.configurar(QStringLiteral("\x02"), QStringLiteral("\r"));
    leitura.estado.Pesando = true;
    qint64 pacotes = 0;
    for (auto _ : state) {
        // Pieces of 64 do not line up with the readings, so packets straddle calls and the framer
        // must keep the unfinished part. The generic text of 100000 characters ends in a piece of
        // 32.
        for (qsizetype de = 0; de < texto.size(); de += 64) {
            for (const QString& p : enquadrador.receber(QStringView(texto).mid(de, 64))) {
                benchmark::DoNotOptimize(leitura.ler(p, false, {}));
                ++pacotes;
            }
        }
    }
    // The count runs over all iterations, as the library expects, and gives the items_per_second
    // that Manchete reads.
    state.SetItemsProcessed(pacotes);
    state.SetBytesProcessed(state.iterations() * texto.size());
}

void BM_GenericaEnquadradaEDecodificada(benchmark::State& state) {
    LeituraBalanca leitura;
    TParametrizacaoPeriferico p;
    p.TipoRotinaBalanca = QStringLiteral("G");
    // Positions match the text counted from STX as 1: the letter at 2, the seven digits from 3 to
    // 9.
    p.PosicoesInicioEstab = 2;
    p.CaracterEstab = QStringLiteral("E");
    p.PosicoesInicioPeso = 3;
    p.TamanhoString = 7;
    p.NumeroDecimais = 3;
    p.UtilizaEstabilizacaoBalanca = 1;
    leitura.selecionar(p);
    lerFluxo(state, leitura, fluxo(10000, generica));
}
BENCHMARK(BM_GenericaEnquadradaEDecodificada)->Unit(benchmark::kMillisecond);

void BM_ToledoEnquadradaEDecodificada(benchmark::State& state) {
    LeituraBalanca leitura;
    leitura.TipoRotinaBalanca = QStringLiteral("F");
    leitura.layoutFixo.balanca = QStringLiteral("TOLEDO");
    leitura.layoutFixo.Inicio_String = 2;
    leitura.layoutFixo.Fim_String = 13;
    leitura.layoutFixo.Caracter_Estab = QStringLiteral("S");
    leitura.layoutFixo.numero_decimais = 3;
    lerFluxo(state, leitura, fluxo(10000, toledo));
}
BENCHMARK(BM_ToledoEnquadradaEDecodificada)->Unit(benchmark::kMillisecond);

// Text in the pieces a serial port delivers, through the framer alone.
void enquadrar(benchmark::State& state, const QString& texto) {
    EnquadradorPacotes enquadrador;
    enquadrador.configurar(QStringLiteral("\x02"), QStringLiteral("\r"));
    for (auto _ : state)
        for (qsizetype de = 0; de < texto.size(); de += 4096)
            benchmark::DoNotOptimize(enquadrador.receber(QStringView(texto).mid(de, 4096)));
    state.SetBytesProcessed(state.iterations() * texto.size());
}

// A megabyte of noise without a start character.
void BM_LixoSemMarcas(benchmark::State& state) {
    enquadrar(state, QString(1 << 20, QLatin1Char('x')));
}
BENCHMARK(BM_LixoSemMarcas)->Unit(benchmark::kMillisecond);

// A start character and then a megabyte without the stop: the half reading is dropped at the limit.
void BM_InicioSemFim(benchmark::State& state) {
    enquadrar(state, QStringLiteral("\x02") + QString(1 << 20, QLatin1Char('7')));
}
BENCHMARK(BM_InicioSemFim)->Unit(benchmark::kMillisecond);

// The headline figure: what one reading of a generic scale costs, framed and decoded.
class Manchete : public benchmark::ConsoleReporter {
public:
    Manchete() : ConsoleReporter(OO_Tabular) {}
    double microssegundosPorLeitura = 0;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Aggregates such as the mean of repetitions are skipped; with several repetitions the
            // last one stays.
            if (r.run_type != Run::RT_Iteration || r.run_name.function_name != "BM_GenericaEnquadradaEDecodificada")
                continue;
            const auto leituras = r.counters.find("items_per_second");
            // At 2000000 readings per second this gives 0.50. If a filter leaves the benchmark
            // out, the figure stays 0.
            if (leituras != r.counters.end() && leituras->second.value > 0)
                microssegundosPorLeitura = 1e6 / leituras->second.value;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Initialize has already removed the library's own flags, so anything left over ends the
    // program with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Manchete relatorio;
    benchmark::RunSpecifiedBenchmarks(&relatorio);
    benchmark::Shutdown();
    std::printf("scale reading decode (us): %.2f\n", relatorio.microssegundosPorLeitura);
    return 0;
}
