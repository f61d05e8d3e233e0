// Label printing: rendering a text label in the database and writing a label to a network printer. A station
// prints one label per confirmed weighing, inside the recording transaction, so both costs add to the time the
// order's rows stay locked.
//
// The render needs an ERP database with the module's migrations: the connection comes from the usual libpq
// variables (PGHOST, PGPORT, PGDATABASE, PGUSER, PGPASSWORD). Its layout is written and rendered inside one
// transaction that is rolled back, so the database is left as it was. Without a database the render is skipped.

#include "db/database.h"
#include "db/transaction.h"
#include "labels/layoutetiqueta.h"
#include "labels/portaimpressao.h"
#include "labels/sessaoetiquetas.h"
#include "labels/trabalhadoretiqueta.h"
#include "labels/zpl.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QCoreApplication>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

namespace {

// A network label printer on loopback that reads every job to its end and closes.
class Impressora {
public:
    Impressora() {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd_, 16);
        socklen_t n = sizeof a;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
        porta_ = ntohs(a.sin_port);
        linha_ = std::thread([this] {
            char buffer[8192];
            while (!parar_) {
                pollfd p{fd_, POLLIN, 0};
                if (::poll(&p, 1, 50) <= 0) continue;
                const int c = ::accept(fd_, nullptr, nullptr);
                if (c < 0) continue;
                while (::recv(c, buffer, sizeof buffer, 0) > 0) {
                }
                ::close(c);
            }
        });
    }
    ~Impressora() {
        parar_ = true;
        linha_.join();
        ::close(fd_);
    }
    QString endereco() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(porta_); }

private:
    int fd_ = -1;
    quint16 porta_ = 0;
    std::atomic<bool> parar_{false};
    std::thread linha_;
};

// A 10-field, 3-record layout over a base query of one row: a fixed line of a constant, a number and a date,
// a free line of texts and a number, and a fixed line of constants and numbers.
const char* const kLayout = R"SQL(
INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, sql) VALUES (990001, 'BENCH', 1,
  'SELECT :ID_ORDEM_PRODUCAO::numeric AS ordem, 1234.5::numeric AS peso, localtimestamp(0) AS data,
          ''Alcatra completa'' AS produto, ''DESOSSA BOVINOS'' AS linha, 42 AS caixas');
INSERT INTO vemra_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem, fixo) VALUES
  (990001, 990001, 1, 1), (990002, 990001, 2, 0), (990003, 990001, 3, 1);
INSERT INTO vemra_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, tipo, formato, tamanho,
                                        conteudo) VALUES
  (990001, 990001, 1, 'C', NULL, 7, 'ORDEM'), (990002, 990001, 2, 'V', 'FM000000', 8, 'ORDEM'),
  (990003, 990001, 3, 'V', 'DD/MM/YYYY HH24:MI', 17, 'DATA'),
  (990004, 990002, 1, 'C', NULL, NULL, 'PRODUTO: '), (990005, 990002, 2, 'V', NULL, NULL, 'PRODUTO'),
  (990006, 990002, 3, 'V', NULL, NULL, 'LINHA'),
  (990007, 990003, 1, 'C', NULL, 6, 'PESO'), (990008, 990003, 2, 'V', 'FM999G990D000', 12, 'PESO'),
  (990009, 990003, 3, 'C', NULL, 8, 'CAIXAS'), (990010, 990003, 4, 'V', 'FM990', 4, 'CAIXAS');
)SQL";

struct Banco {
    std::unique_ptr<db::Database> database;
    std::unique_ptr<db::Transaction> transacao;
    QString falha;
};

Banco& banco() {
    static Banco b = [] {
        Banco novo;
        PGconn* conexao = PQconnectdb("");
        if (PQstatus(conexao) != CONNECTION_OK) {
            novo.falha = QString::fromLocal8Bit(PQerrorMessage(conexao)).trimmed();
            PQfinish(conexao);
            return novo;
        }
        novo.database = std::make_unique<db::Database>(QStringLiteral("Bench"));
        novo.database->attach(conexao);
        try {
            novo.transacao = std::make_unique<db::Transaction>(*novo.database);
            for (const QString& comando : QString::fromUtf8(kLayout).split(QLatin1Char(';'), Qt::SkipEmptyParts))
                if (!comando.trimmed().isEmpty()) novo.database->exec(comando);
        } catch (const vemra::Error& e) {
            novo.falha = e.message();
        }
        return novo;
    }();
    return b;
}

void BM_RenderizaEtiquetaTexto(benchmark::State& state) {
    Banco& b = banco();
    if (!b.falha.isEmpty()) {
        state.SkipWithError(b.falha.toUtf8().constData());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(
            labels::RenderizaLayout(*b.database, 990001, {{QStringLiteral("ID_ORDEM_PRODUCAO"), 1001}}).bytes());
}
BENCHMARK(BM_RenderizaEtiquetaTexto)->Unit(benchmark::kMicrosecond);

void BM_EscreveEtiquetaImpressoraRede(benchmark::State& state) {
    static Impressora impressora;
    const QByteArray etiqueta(2048, 'Z');
    for (auto _ : state) labels::EnviaParaPorta(impressora.endereco(), etiqueta);
}
BENCHMARK(BM_EscreveEtiquetaImpressoraRede)->Unit(benchmark::kMicrosecond);

// A box label template with 20 placeholders (one of them in a hexadecimal-escape field) and a row of 20 values,
// some of them carrying characters that must not reach the printer as commands; with argument 1 the label also has
// its box number's barcode (a GS1-128 and a Code 128, checked against what they carry; a barcode would refuse
// those characters, so it takes a clean value). Both in one run, so their ratio is the barcodes' cost.
void BM_PreencheModeloZPL(benchmark::State& state) {
    QString modelo = QStringLiteral("^XA^CI28^PW812^LL406\n");
    std::vector<labels::ColunaEtiqueta> colunas;
    for (int i = 0; i < 20; ++i) {
        const QString nome = QStringLiteral("CAMPO_%1").arg(i);
        modelo +=
            QStringLiteral("^FO30,%1^A0N,24,24%2^FD<<%3>>^FS\n").arg(20 + 18 * i).arg(i == 5 ? "^FH" : "").arg(nome);
        colunas.push_back(
            {nome, i % 4 == 0 ? QStringLiteral("Alcatra ^FS~JA %1").arg(i) : QStringLiteral("Valor %1").arg(i)});
    }
    if (state.range(0) == 1) {
        modelo += QStringLiteral("^FO30,380^BY3^BCN,120,Y,N,N^FD<<CAMPO_1>>^FS\n");
        modelo += QStringLiteral("^FO30,520^BY2^BCN,120,Y,N,N,D^FD(01)17898357410036(3102)<<CAMPO_2>>^FS\n");
        colunas[2].valor = QStringLiteral("001245");
    }
    modelo += QStringLiteral("^XZ");
    for (auto _ : state) benchmark::DoNotOptimize(labels::PreencheModeloZPL(modelo, colunas));
}
BENCHMARK(BM_PreencheModeloZPL)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The label worker printing template labels one after the other to a loopback printer, without the pause a real
// printer needs between labels: every job reads its layout, runs its data query, sends and records the use, on
// the worker's own connection.
void BM_TrabalhadorEtiqueta(benchmark::State& state) {
    static Impressora impressora;
    PGconn* conexao = PQconnectdb("");
    if (PQstatus(conexao) != CONNECTION_OK) {
        state.SkipWithError(PQerrorMessage(conexao));
        PQfinish(conexao);
        return;
    }
    db::Database principal(QStringLiteral("BenchEtiquetas"));
    principal.attach(conexao);
    principal.exec(QStringLiteral(
        "INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao, ativo, novo_layout, sql, layout_etiqueta) "
        "VALUES (990100, 'BENCH ZPL', 1, 1, 'SELECT :NUMERO_CAIXA::text AS caixa, ''Alcatra'' AS produto', "
        "'^XA^FO30,30^A0N,30,30^FD<<PRODUTO>>^FS^FO30,80^BCN,80^FD<<CAIXA>>^FS^XZ') ON CONFLICT DO NOTHING"));
    labels::OpcoesTrabalhador opcoes;
    opcoes.pausaEntreEtiquetas = std::chrono::milliseconds(0);
    labels::TrabalhadorEtiqueta trabalhador(labels::SessaoEtiquetas::DaConexao(principal), opcoes);
    int mensagens = 0;
    QObject::connect(
        &trabalhador, &labels::TrabalhadorEtiqueta::mensagem, &trabalhador,
        [&mensagens](const QString&, int, bool) { ++mensagens; }, Qt::DirectConnection);
    const int porLote = 50;
    for (auto _ : state) {
        for (int i = 0; i < porLote; ++i) {
            labels::TEtiqueta e;
            e.imprimeTesteira = true;
            e.idLayoutImpressao = 990100;
            e.numeroCaixa = QString::number(100000 + i);
            e.portaImpressora = impressora.endereco();
            trabalhador.enfileira(e);
        }
        trabalhador.aguardaOcioso(std::chrono::minutes(5));
    }
    trabalhador.encerra();
    principal.close();
    if (mensagens > 0) state.SkipWithError("the worker reported errors");
    state.SetItemsProcessed(state.iterations() * porLote);
}
BENCHMARK(BM_TrabalhadorEtiqueta)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints each benchmark's headline figure as a line of its own, besides the usual table.
class Manchetes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred || r.run_type != Run::RT_Iteration) continue;
            const double us = r.GetAdjustedRealTime();
            if (r.benchmark_name().rfind("BM_RenderizaEtiquetaTexto", 0) == 0)
                manchetes_.push_back("text label render (us): " + std::to_string(us));
            else if (r.benchmark_name().rfind("BM_EscreveEtiquetaImpressoraRede", 0) == 0)
                manchetes_.push_back("label write to loopback printer (us): " + std::to_string(us));
            else if (r.benchmark_name() == "BM_PreencheModeloZPL/0")
                semCodigos_ = us;
            else if (r.benchmark_name() == "BM_PreencheModeloZPL/1")
                comCodigos_ = us;
            else if (r.benchmark_name().rfind("BM_TrabalhadorEtiqueta", 0) == 0 && r.counters.count("items_per_second"))
                manchetes_.push_back("worker jobs per second: " +
                                     std::to_string(double(r.counters.at("items_per_second"))));
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        if (semCodigos_ > 0 && comCodigos_ > 0) {
            std::printf("zpl label fill (us): %f\n", comCodigos_);
            std::printf("zpl label fill, barcodes over none: %f\n", comCodigos_ / semCodigos_);
        }
        for (const std::string& m : manchetes_) std::printf("%s\n", m.c_str());
    }

private:
    std::vector<std::string> manchetes_;
    double semCodigos_ = 0, comCodigos_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Manchetes relator;
    benchmark::RunSpecifiedBenchmarks(&relator);
    if (!banco().falha.isEmpty()) std::printf("text label render (us): skipped (%s)\n", qPrintable(banco().falha));
    benchmark::Shutdown();
    return 0;
}
