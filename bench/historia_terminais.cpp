#include "historia_terminais.h"

#include "db/database.h"
#include "db/error.h"
#include "station/confirmacao/gravacao.h"

#include <QElapsedTimer>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Terminals weighing at once, each on its own connection and thread as each station is its own program: every
// confirmation is the station's recording of a stock box (its lot consumed, the order's number taken under the
// order's lock, the stock exit) followed by the totals the station reads again after it. One more terminal reads
// the same boxes as the first, as when a label is read at two stations.

namespace bench {
namespace {

constexpr double kPrimeiraOrdem = 995001;
constexpr int kOrdens = 8;
constexpr int kLotesPorTerminal = 1000;

double loteDe(int terminal, int i) {
    return 2000000 + terminal * kLotesPorTerminal + i;
}

struct Medidas {
    std::vector<double> tempos;  // ms of each confirmation recorded
    int gravadas = 0;
    int jaConsumidos = 0;  // refused: another terminal had the box
    int impasses = 0;      // deadlocks
    int erros = 0;
    QString primeiroErro;
};

// One terminal: up to `maximo` boxes from its own stock (or the one it shares), one every `ritmo`, until `ate`.
void terminal(db::Database& banco, int numero, int estoque, double ordem, int maximo, std::chrono::milliseconds ritmo,
              std::chrono::steady_clock::time_point inicio, std::chrono::steady_clock::time_point ate,
              Medidas& medidas) {
    confirmacao::GravacaoPesagem gravacao(banco);
    const QString nome = QStringLiteral("TERMINAL%1").arg(numero + 1, 2, 10, QLatin1Char('0'));
    const QString totais =
        QStringLiteral("SELECT * FROM vemra_pec.totais_estacao(101, %1, 1003, 0, 'D', current_date)").arg(ordem);
    for (int i = 0; i < maximo && i < kLotesPorTerminal; ++i) {
        const auto vez = inicio + ritmo * i;
        if (vez >= ate) break;
        std::this_thread::sleep_until(vez);
        confirmacao::Confirmacao c;
        c.chave = QUuid::createUuid();
        c.idOrdemProducao = ordem;
        confirmacao::PecaPesagem p;
        p.pesoGramas = 12000 + i % 500;
        const double lote = loteDe(estoque, i);
        p.colunas = {{QStringLiteral("sequencial_produto"), 3.0},
                     {QStringLiteral("forma_entrada"), QStringLiteral("L")},
                     {QStringLiteral("etiqueta_rastreabilidade"), QString::number(qint64(lote))},
                     {QStringLiteral("id_lote_entrada"), lote},
                     {QStringLiteral("usuario"), QStringLiteral("OPERADOR")},
                     {QStringLiteral("nome_terminal"), nome}};
        c.pecas.push_back(p);
        QElapsedTimer relogio;
        relogio.start();
        try {
            gravacao.grava(c);
            banco.exec(totais);
            medidas.tempos.push_back(double(relogio.nsecsElapsed()) / 1e6);
            ++medidas.gravadas;
        } catch (const confirmacao::LoteJaConsumido&) {
            ++medidas.jaConsumidos;
        } catch (const db::DatabaseError& e) {
            if (e.sqlState() == QLatin1String("40P01"))
                ++medidas.impasses;
            else if (medidas.erros++ == 0)
                medidas.primeiroErro = e.message();
        } catch (const std::exception& e) {
            if (medidas.erros++ == 0) medidas.primeiroErro = QString::fromUtf8(e.what());
        }
    }
}

double percentil(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, std::size_t(p * double(v.size())))];
}

struct Rodada {
    Medidas total;
    double segundos = 0;
};

// `terminais` at once (plus the one that shares the first one's stock when `compartilhado`), on their own
// connections.
Rodada roda(BancoBench& banco, int terminais, bool compartilhado, int primeiroEstoque, int maximo,
            std::chrono::milliseconds ritmo, std::chrono::seconds limite) {
    const int total = terminais + (compartilhado ? 1 : 0);
    std::vector<std::unique_ptr<db::Database>> bancos;
    for (int t = 0; t < total; ++t) {
        bancos.push_back(std::make_unique<db::Database>(QStringLiteral("Terminal_%1").arg(t)));
        bancos.back()->attach(banco.conecta());
    }
    std::vector<Medidas> medidas(total);
    std::vector<std::thread> linhas;
    const auto inicio = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    const auto ate = inicio + limite;
    QElapsedTimer relogio;
    relogio.start();
    for (int t = 0; t < total; ++t) {
        // The shared terminal reads the first terminal's boxes at the same moments, on another order.
        const bool outro = compartilhado && t == terminais;
        const int estoque = outro ? primeiroEstoque : primeiroEstoque + t;
        const double ordem = kPrimeiraOrdem + (outro ? 1 : t % kOrdens);
        const auto defasagem = outro ? std::chrono::milliseconds(0) : ritmo * t / std::max(1, terminais);
        linhas.emplace_back(terminal, std::ref(*bancos[t]), t, estoque, ordem, maximo, ritmo, inicio + defasagem, ate,
                            std::ref(medidas[t]));
    }
    for (auto& l : linhas) l.join();
    Rodada r;
    r.segundos = double(relogio.nsecsElapsed()) / 1e9 - 0.2;
    for (const Medidas& m : medidas) {
        r.total.tempos.insert(r.total.tempos.end(), m.tempos.begin(), m.tempos.end());
        r.total.gravadas += m.gravadas;
        r.total.jaConsumidos += m.jaConsumidos;
        r.total.impasses += m.impasses;
        r.total.erros += m.erros;
        if (r.total.primeiroErro.isEmpty()) r.total.primeiroErro = m.primeiroErro;
    }
    for (auto& b : bancos) b->detach();
    return r;
}

}  // namespace

void preparaTerminais(BancoBench& banco, int terminais) {
    banco.admin(
        QStringLiteral(
            "INSERT INTO vemra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia,"
            "  sequencial_produto, data, quantidade, codigo_unidade_medida, situacao, id_familia, id_parametro_lote,"
            "  forma_movimentacao, ignora_pesagem_conferencia)"
            " SELECT %1 + o, 101, 1, 1, 3, current_date, 1000000, 'KG', 'P', 1, 1, 'L', 1 FROM generate_series(0, %2) "
            "o")
            .arg(kPrimeiraOrdem)
            .arg(kOrdens - 1));
    // Each terminal's boxes, and the lone terminal's (the last stock).
    banco.admin(
        QStringLiteral(
            "INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
            " data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem,"
            " tara_caixa, tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote,"
            " id_linha_producao, origem, liberado, id_item_tabela_pcp)"
            " SELECT n, n::text, 3, 12, 1, current_date - 1, current_date + 29, 'EQ', 'QA', 1, 0.4, 0.9, 1.3, 1, 10, "
            "4, 1,"
            " 1, 'P', 1, 1 FROM generate_series(%1, %2) n")
            .arg(loteDe(0, 0), 0, 'f', 0)
            .arg(loteDe(terminais + 1, 0) - 1, 0, 'f', 0));
    banco.admin(QStringLiteral("ANALYZE vemra_pcp.lote_entrada"));
}

int medeTerminais(BancoBench& banco, int terminais, std::chrono::milliseconds ritmo, std::chrono::seconds limite) {
    const QString ordens = QStringLiteral("%1 AND %2").arg(kPrimeiraOrdem).arg(kPrimeiraOrdem + kOrdens - 1);
    const auto impasses = [&] {
        return banco
            .adminValor(QStringLiteral("SELECT deadlocks FROM pg_stat_database WHERE datname = current_database()"))
            .toLongLong();
    };
    // One terminal alone first, on the last stock, at the same pace.
    const Rodada so = roda(banco, 1, false, terminais, 60, ritmo / 4, limite);
    const qint64 impassesAntes = impasses();
    const Rodada todos = roda(banco, terminais, true, 0, kLotesPorTerminal, ritmo, limite);
    const qint64 impassesServidor = impasses() - impassesAntes;

    const auto contagem = [&](const QString& sql) { return banco.adminValor(sql).toLongLong(); };
    const qint64 repetidos = contagem(
        QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao BETWEEN"
                       " %1 GROUP BY id_ordem_producao, numero HAVING count(*) > 1) x")
            .arg(ordens));
    const qint64 consumidosDuasVezes = contagem(
        QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada BETWEEN"
                       " %1 AND %2 GROUP BY id_lote_entrada HAVING count(*) > 1) x")
            .arg(loteDe(0, 0), 0, 'f', 0)
            .arg(loteDe(terminais + 1, 0) - 1, 0, 'f', 0));
    const qint64 linhas =
        contagem(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_ordem_producao BETWEEN %1")
                     .arg(ordens));
    const qint64 consumidos = contagem(
        QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE cancelado = 1 AND id_lote_entrada BETWEEN"
                       " %1 AND %2")
            .arg(loteDe(0, 0), 0, 'f', 0)
            .arg(loteDe(terminais + 1, 0) - 1, 0, 'f', 0));
    const qint64 gravadas = so.total.gravadas + todos.total.gravadas;
    // A row lost is a confirmation reported recorded that is not there, or a lot consumed with no weighing.
    const qint64 perdidas = std::max<qint64>(0, gravadas - linhas) + std::max<qint64>(0, consumidos - linhas);

    const double p50 = percentil(todos.total.tempos, 0.5), p99 = percentil(todos.total.tempos, 0.99);
    const double p50so = percentil(so.total.tempos, 0.5), p99so = percentil(so.total.tempos, 0.99);
    std::printf(
        "terminals: %d at once plus one on the first one's boxes, one box each every %lld ms for up to %lld s:"
        " %d recorded in %.1f s, %d refused as read at the other station, %d errors%s%s\n",
        terminais, static_cast<long long>(ritmo.count()), static_cast<long long>(limite.count()), todos.total.gravadas,
        todos.segundos, todos.total.jaConsumidos, todos.total.erros + so.total.erros,
        todos.total.primeiroErro.isEmpty() ? "" : ": ", qPrintable(todos.total.primeiroErro));
    std::printf("one terminal alone: %d recorded, p50 %.2f ms, p99 %.2f ms\n", so.total.gravadas, p50so, p99so);
    std::printf("terminals confirmation p50 (ms): %.2f\n", p50);
    std::printf("terminals confirmation p99 (ms): %.2f\n", p99);
    std::printf("terminals confirmation p50 (%d/1): %.2f\n", terminais, p50so > 0 ? p50 / p50so : 0);
    std::printf("terminals confirmation p99 (%d/1): %.2f\n", terminais, p99so > 0 ? p99 / p99so : 0);
    std::printf("terminals weighings per second: %.1f\n",
                todos.segundos > 0 ? todos.total.gravadas / todos.segundos : 0);
    std::printf("terminals duplicate numbers: %lld\n", static_cast<long long>(repetidos));
    std::printf("terminals doubly consumed lots: %lld\n", static_cast<long long>(consumidosDuasVezes));
    std::printf("terminals deadlocks: %lld\n",
                static_cast<long long>(std::max<qint64>(impassesServidor, todos.total.impasses)));
    std::printf("terminals lost rows: %lld\n", static_cast<long long>(perdidas));
    const bool falhou = repetidos || consumidosDuasVezes || impassesServidor || todos.total.impasses || perdidas ||
                        todos.total.erros || so.total.erros || todos.total.gravadas == 0;
    return falhou ? 1 : 0;
}

}  // namespace bench
