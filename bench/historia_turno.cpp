#include "historia_turno.h"

#include "db/database.h"
#include "estacaonatela.h"
#include "historia_planos.h"
#include "orders/entradaproducao.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "textojanela.h"
#include "ultimaresposta.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <map>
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
    qint64 logDe = 0, logAte = 0;  // the server log's part written while the window ran (when traced)
};

// VEMRA_BENCH_TURNO_RASTREIO=1: the server's own time of every statement the station sends around the hundredth box
// and around the last (also those run inside the module's server functions), as the plan logger measures them.
// It costs the traced boxes their own time: the shift's figures of a traced run are not the headline ones.
class Rastreio {
public:
    // Only on a shift long enough for its two windows to stay apart.
    Rastreio(BancoBench& banco, bool longo)
        : banco_(banco),
          log_(qEnvironmentVariable("VEMRA_BENCH_SERVER_LOG")),
          ligado_(longo && !log_.isEmpty() && qEnvironmentVariableIsSet("VEMRA_BENCH_TURNO_RASTREIO")) {}
    bool ligado() const { return ligado_; }

    // The plan logger loaded, silent, in the station's session from now on.
    void prepara() {
        banco_.sistema({QStringLiteral("LOAD 'auto_explain'"),
                        QStringLiteral("ALTER SYSTEM SET session_preload_libraries = 'auto_explain'"),
                        QStringLiteral("ALTER SYSTEM SET auto_explain.log_min_duration = -1"),
                        QStringLiteral("ALTER SYSTEM SET auto_explain.log_analyze = on"),
                        QStringLiteral("ALTER SYSTEM SET auto_explain.log_buffers = on"),
                        QStringLiteral("ALTER SYSTEM SET auto_explain.log_timing = off"),
                        QStringLiteral("ALTER SYSTEM SET auto_explain.log_format = 'json'"),
                        QStringLiteral("ALTER SYSTEM SET auto_explain.log_nested_statements = on"),
                        QStringLiteral("SELECT pg_reload_conf()")});
        banco_.main().detach();
        banco_.main().attach(banco_.conecta());
    }
    void abre(Janela& j) {
        liga(0);
        j.logDe = QFileInfo(log_).size();
    }
    void fecha(Janela& j) {
        liga(-1);
        j.logAte = QFileInfo(log_).size();
    }
    void termina() {
        banco_.sistema({QStringLiteral("LOAD 'auto_explain'"),
                        QStringLiteral("ALTER SYSTEM RESET session_preload_libraries"),
                        QStringLiteral("ALTER SYSTEM RESET auto_explain.log_min_duration"),
                        QStringLiteral("ALTER SYSTEM RESET auto_explain.log_analyze"),
                        QStringLiteral("ALTER SYSTEM RESET auto_explain.log_buffers"),
                        QStringLiteral("ALTER SYSTEM RESET auto_explain.log_timing"),
                        QStringLiteral("ALTER SYSTEM RESET auto_explain.log_format"),
                        QStringLiteral("ALTER SYSTEM RESET auto_explain.log_nested_statements"),
                        QStringLiteral("SELECT pg_reload_conf()")});
    }

    // Milliseconds per box of each statement (its first 100 characters) in a window.
    std::map<QString, double> porCaixa(const Janela& j, int caixas) const {
        QFile arquivo(log_);
        std::map<QString, double> ms;
        if (!arquivo.open(QIODevice::ReadOnly)) return ms;
        arquivo.seek(j.logDe);
        const QByteArray texto = arquivo.read(j.logAte - j.logDe);
        for (qsizetype at = texto.indexOf("duration: "); at >= 0; at = texto.indexOf("duration: ", at + 10)) {
            const qsizetype fim = texto.indexOf(" ms", at);
            const qsizetype plano = texto.indexOf("plan:", at);
            const qsizetype chave = texto.indexOf('{', at);
            if (fim < 0 || plano < 0 || chave < 0 || plano > fim + 8) continue;
            const QJsonObject json = QJsonDocument::fromJson(objetoJson(texto, chave)).object();
            const QString consulta = json.value(QStringLiteral("Query Text")).toString().simplified().left(100);
            ms[consulta] += texto.mid(at + 10, fim - at - 10).toDouble() / caixas;
        }
        return ms;
    }

private:
    void liga(int duracaoMinima) {
        banco_.sistema({QStringLiteral("LOAD 'auto_explain'"),
                        QStringLiteral("ALTER SYSTEM SET auto_explain.log_min_duration = %1").arg(duracaoMinima),
                        QStringLiteral("SELECT pg_reload_conf()")});
        // The station's session takes the setting before its next statement; the log catches up meanwhile.
        QTest::qWait(200);
    }
    BancoBench& banco_;
    QString log_;
    bool ligado_;
};

void imprimeRastreio(const Rastreio& rastreio, const Janela& inicio, const Janela& fim, int caixas, int pesagens) {
    const auto antes = rastreio.porCaixa(inicio, caixas);
    const auto depois = rastreio.porCaixa(fim, caixas);
    std::vector<std::pair<double, QString>> linhas;
    for (const auto& [consulta, ms] : depois) {
        const auto a = antes.find(consulta);
        linhas.push_back({ms - (a == antes.end() ? 0 : a->second), consulta});
    }
    std::sort(linhas.rbegin(), linhas.rend());
    for (const auto& [crescimento, consulta] : linhas) {
        const auto a = antes.find(consulta);
        const double ms = depois.at(consulta), ms100 = a == antes.end() ? 0 : a->second;
        std::printf("long shift statement: %.3f ms per box around 100, %.3f ms around %d (%+.3f): %s\n", ms100, ms,
                    pesagens, crescimento, qPrintable(consulta));
    }
}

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

    Rastreio rastreio(banco, pesagens >= 130);
    if (rastreio.ligado()) rastreio.prepara();
    db::Database& db = banco.main();
    EstacaoNaTela estacao(db);
    if (!estacao.abre(1001, 50)) {
        std::fprintf(stderr, "the demo's order 1001 is not listed today\n");
        return 1;
    }
    ControladorEstacao& c = estacao.controlador();
    QStringList& mensagens = estacao.mensagens;

    // Around the hundredth box the list shown still grows to its 200 rows; around the thousandth it is full, so
    // the thousandth against the last is what the history alone adds.
    Janela inicio, mil, fim;
    const bool comMil = pesagens >= 2000;
    long memoriaMil = 0;
    QElapsedTimer turno;
    turno.start();
    for (int i = 1; i <= pesagens && mensagens.isEmpty(); ++i) {
        Janela* janela = (i > 90 && i <= 110)               ? &inicio
                         : (comMil && i > 990 && i <= 1010) ? &mil
                         : (i > pesagens - 20)              ? &fim
                                                            : nullptr;
        if (rastreio.ligado() && (i == 91 || i == pesagens - 19)) rastreio.abre(*janela);
        // Each box to its last database answer, so that nothing of one reading is left for the next.
        const Medida m = ateUltimaResposta(
            db, [&] { c.codigoLido(QString::number(kPrimeiraCaixa + i)); }, std::chrono::milliseconds(10));
        if (janela) {
            janela->leituras.push_back(m.ms);
            janela->idas = m.idas;
            QElapsedTimer relogio;
            relogio.start();
            estacao.tela->repaint();
            janela->desenhos.push_back(double(relogio.nsecsElapsed()) / 1e6);
        }
        if (rastreio.ligado() && (i == 110 || i == pesagens)) rastreio.fecha(*janela);
        if (i == std::min(1000, pesagens)) memoriaMil = rss();
    }
    if (rastreio.ligado()) rastreio.termina();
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
    if (rastreio.ligado()) imprimeRastreio(rastreio, inicio, fim, 20, pesagens);
    std::printf("long shift memory (%d/1000): %.3f\n", pesagens, double(memoriaFim) / double(memoriaMil));
    std::printf("long shift reading time (%d/100): %.2f\n", pesagens, mediana(fim.leituras) / mediana(inicio.leituras));
    std::printf("long shift redraw time (%d/100): %.2f\n", pesagens, mediana(fim.desenhos) / mediana(inicio.desenhos));
    std::printf("long shift reading round trips (%d/100): %.2f\n", pesagens, double(fim.idas) / double(inicio.idas));
    if (comMil) {
        std::printf("long shift reading around 1000: %.2f ms, %llu round trips\n", mediana(mil.leituras),
                    static_cast<unsigned long long>(mil.idas));
        std::printf("long shift reading time (%d/1000): %.2f\n", pesagens,
                    mediana(fim.leituras) / mediana(mil.leituras));
    }
    return 0;
}

}  // namespace bench
