/*
 * Prepares rows in a plant's database, drives the station's window through a fixed sequence of
 * steps and returns a median time and a count of round trips for each step. The preparation must
 * run first with the same series number, because the boxes and pallets read later are found by
 * numbers that both sides derive from it. The steps share one connection, one window and one
 * watcher for stray dialogs, and they depend on their order: the reversals undo weighings
 * confirmed just before them. At the end the recorded boxes are counted in the database, so a run
 * that skipped some throws instead of returning figures. The reports are measured apart, on two
 * orders with fixed ids.
 */
#include "historia_estacao.h"

#include "db/database.h"
#include "db/query.h"
#include "estacaodispositivos.h"
#include "orders/entradaproducao.h"
#include "orders/relatoriopesagem.h"
#include "orders/relatoriopintor.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "textojanela.h"
#include "ultimaresposta.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace bench {
namespace {

// Needs at least one value. For an even count it takes the upper of the two middle values, not
// their mean: of 1, 2, 3 and 9 it returns index 2, which is 3. The vector is a copy, so the
// caller's order is kept.
double mediana(std::vector<double> v) {
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

double ms(const QElapsedTimer& relogio) {
    return double(relogio.nsecsElapsed()) / 1e6;
}

// A series owns 1000 numbers in a row: series 2 has 702000 to 702999. The boxes created use
// offsets 0 to 39 and 100 to 599 of that block.
int primeiraCaixa(int serie) {
    return 700000 + serie * 1000;
}
// i must stay between 0 and 9, or the id falls into the next series. Series 3 with i = 4 gives
// 5034.
int pallet(int serie, int i) {
    return 5000 + serie * 10 + i;
}

// Answers the station's questions with "Yes" (the reversal's) and closes any other window it opens, noting its
// text: a message on the way means the path measured is not the one meant.
class Vigia {
public:
    // Keeps a reference to the caller's pointer, not a copy, so it follows the window as it is
    // closed and opened again; the caller has to null the pointer when the window goes. The timer
    // also fires inside a dialog's own event loop, which is how a question is answered while the
    // call that raised it still waits.
    explicit Vigia(const QWidget*& tela) : tela_(tela) {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == tela_) return;
            auto* caixa = qobject_cast<QMessageBox*>(w);
            if (caixa && caixa->button(QMessageBox::Yes)) {
                caixa->button(QMessageBox::Yes)->click();
                return;
            }
            // Only noted here: Qt does not support an exception leaving a slot through its event
            // loop, so confere() throws later from the measuring code.
            mensagens << textoDaJanela(w);
            w->close();
        });
        timer_.start(50);
    }
    // At once, for a step whose time includes its question.
    void rapido(bool sim) { timer_.setInterval(sim ? 0 : 50); }
    void confere() const {
        if (!mensagens.isEmpty())
            throw std::runtime_error("the station showed: " + mensagens.join(QStringLiteral(" | ")).toStdString());
    }
    QStringList mensagens;

private:
    const QWidget*& tela_;
    QTimer timer_;
};

}  // namespace

// Call once per series and database, since the ids inserted follow from the series. The updates of
// the two orders repeat with the same values and do no harm when several series are prepared.
void preparaPlanta(BancoBench& banco, int serie) {
    // The boxes' order skips the check weighing (each box is recorded as read); neither order runs out.
    banco.admin(
        QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1, quantidade = 1000000"
                       " WHERE id_ordem_producao = 1003;"
                       "UPDATE vemra_pcp.ordem_producao SET quantidade = 1000000 WHERE id_ordem_producao = 1001"));
    // %1 and %2 are the first and last box number, %3 the pallet's id or NULL. The lot's id is the
    // box number plus 300000, which the final count in medeEstacao relies on: box 702007 becomes
    // lot 1002007, with a weight of 11 + 7 / 10 = 11.7.
    const QString caixas = QStringLiteral(
        "INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, peso, quantidade,"
        " data_producao, data_validade, tipo_movimento, especie_movimento, tipo_embalagem, tara_embalagem,"
        " tara_caixa, tara_total, producao, codigo_almoxarifado, id_endereco_almoxarifado, id_parametro_lote,"
        " id_linha_producao, origem, liberado, id_item_tabela_pcp, id_pallet)"
        " SELECT 300000 + n, n::text, 3, 11 + (n % 20) / 10.0, 1, current_date - 1, current_date + 29, 'EQ', 'QA',"
        " 1, 0.4, 0.9, 1.3, 1, 10, 4, 1, 1, 'P', 1, 1, %3 FROM generate_series(%1, %2) n");
    // Forty single boxes, then ten pallets of fifty.
    banco.admin(caixas.arg(primeiraCaixa(serie)).arg(primeiraCaixa(serie) + 39).arg(QStringLiteral("NULL")));
    for (int i = 0; i < 10; ++i) {
        banco.admin(QStringLiteral("INSERT INTO vemra_pcp.pallet (id_pallet, codigo_empresa) VALUES (%1, 1)")
                        .arg(pallet(serie, i)));
        // Offset 100 keeps the pallets' boxes clear of the forty single ones. In series 2, pallet
        // 0 holds 702100 to 702149 and pallet 9 ends at 702599, still inside the series' block.
        const int primeira = primeiraCaixa(serie) + 100 + i * 50;
        banco.admin(caixas.arg(primeira).arg(primeira + 49).arg(pallet(serie, i)));
    }
}

// The ids are fixed, so it runs once per database, not once per series. Weighing ids leave 100000
// for each order: 80100001 to 80100875 and 80200001 to 80250000. At one second apart from 05:00,
// the 50000th falls at 18:53:20, so the whole month's load stays within yesterday. ANALYZE gives
// the planner statistics that include the new rows.
void preparaRelatorios(BancoBench& banco) {
    // Yesterday's reprocessing table, out of the station's way: an order with a day's weighings and one with a
    // month's.
    banco.admin(QStringLiteral(
        "INSERT INTO vemra_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, descricao,"
        "  data_programacao, operacao, origem) VALUES (990001, 1, 4, 'RELATORIOS', current_date - 1, 'R', 'T');"
        "INSERT INTO vemra_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, id_procedencia,"
        "  sequencial_produto, data, quantidade, codigo_unidade_medida, situacao, id_familia, id_parametro_lote)"
        " VALUES (990001, 990001, 1, 1, 1, current_date - 1, 50000, 'KG', 'A', 1, 1),"
        "        (990002, 990001, 1, 1, 1, current_date - 1, 2000000, 'KG', 'A', 1, 1);"
        "INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
        "    sequencial_produto, id_especie_gado, id_qualidade_carcaca, usuario, data_movimento, tara_gancheira,"
        "    tara_carretilha)"
        " SELECT 80000000 + o * 100000 + k, 990000 + o, k, round((40 + k % 37 * 1.371)::numeric, 3), 1 + k % 3,"
        "        1 + k % 2, 1 + k / 7 % 3, 'OPERADOR', current_date - 1 + time '05:00' + k * interval '1 second',"
        "        0, 3.3"
        "   FROM generate_series(1, 2) o, generate_series(1, CASE o WHEN 1 THEN 875 ELSE 50000 END) k;"
        "ANALYZE vemra_pec.pesagem_desossa"));
}

// Expects a series already prepared on this database and not yet read, because its boxes are
// recorded along the way. In each figure the time is a median, while the round trips are those of
// the last repetition.
std::vector<Figura> medeEstacao(BancoBench& banco, DispositivosEstacaoBench& dispositivos, const Cenario& cenario) {
    db::Database& db = banco.main();
    // Has to be from 1 to 39: the median needs a value, and the reader step reads n + 1 of the
    // forty single boxes.
    const int n = cenario.repeticoes;
    std::vector<Figura> figuras;
    const auto anota = [&](const QString& nome, const std::vector<double>& tempos, std::uint64_t idas) {
        figuras.push_back({nome, mediana(tempos), idas});
    };
    const auto fase = [&](Fase f) {
        if (cenario.fase) cenario.fase(f);
    };
    // VEMRA_BENCH_TRACE=1: the statements of the station open, first line each, to see where its round trips go.
    const bool rastro = qEnvironmentVariableIsSet("VEMRA_BENCH_TRACE");
    // db.beforeStatement is a single slot, also used by the stock label check further down, so the
    // trace is switched off after each opening and must not stay on past this step.
    const auto rastreia = [&](bool ligado) {
        if (!rastro) return;
        db.beforeStatement = ligado ? std::function<void(const QString&)>([&](const QString& sql) {
            std::fprintf(stderr, "sql %s: %s\n", qPrintable(banco.nome()), qPrintable(sql.simplified().left(140)));
        })
                                    : std::function<void(const QString&)>();
    };

    // The watcher refers to telaAberta, so that pointer is declared before it and outlives it.
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela;
    const QWidget* telaAberta = nullptr;
    Vigia vigia(telaAberta);

    // The entry screen's list of the line's orders of today.
    fase(Fase::Abertura);
    // The same object carries the state between steps: it lists the orders, is placed on order
    // 1001 and is then handed to the station's window.
    EntradaProducao entrada(db);
    entrada.preparaTela();
    entrada.dataDesossa = QDate::currentDate();
    std::vector<double> tempos;
    std::uint64_t idas = 0;
    for (int i = 0; i < n; ++i) {
        bool listou = false;
        const Medida m = ateUltimaResposta(db, [&] { listou = entrada.localiza() == EntradaProducao::Busca::Aberta; });
        if (!listou) throw std::runtime_error("no orders listed today");
        tempos.push_back(m.ms);
        idas = m.idas;
    }
    anota(QStringLiteral("order list"), tempos, idas);
    if (!entrada.localizaOrdem(1001)) throw std::runtime_error("the demo's order 1001 is not listed today");

    // The station opened on order 1001: once to warm up, then timed up to the first drawing.
    tempos.clear();
    // At most three openings are timed, whatever n is: n = 5 opens four times and n = 1 twice, the
    // first never counted. The old window is destroyed and its pointer cleared before the clock
    // starts, so closing is not part of the figure.
    for (int i = 0; i <= std::min(n, 3); ++i) {
        if (tela) {
            tela.reset();
            telaAberta = nullptr;
            assenta();
        }
        // Traces only the second opening, the first one that is timed.
        rastreia(i == 1);
        const Medida m = ateUltimaResposta(db, [&] {
            tela = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &db);
            telaAberta = tela.get();
            tela->show();
            QApplication::setActiveWindow(tela.get());
        });
        if (i > 0) tempos.push_back(m.ms);
        idas = m.idas;
        assenta();
        rastreia(false);
    }
    anota(QStringLiteral("station open"), tempos, idas);

    // A raw-material product typed in the product field and left with Enter.
    tempos.clear();
    tela->Edit3->setFocus(Qt::TabFocusReason);
    assenta();
    for (int i = 0; i < n; ++i) {
        // Selects the text left by the repetition before, so that typing replaces it instead of
        // adding to it.
        tela->Edit3->selectAll();
        QTest::keyClicks(tela->Edit3, QStringLiteral("1001"));
        // Enter moves the focus; the field's exit runs after, and reads the product, its lots and the totals.
        const Medida m = ateUltimaResposta(db, [&] { QTest::keyClick(tela->Edit3, Qt::Key_Return); });
        tempos.push_back(m.ms);
        idas = m.idas;
        assenta();
        tela->Edit3->setFocus(Qt::TabFocusReason);
        assenta();
    }
    anota(QStringLiteral("product entry"), tempos, idas);
    vigia.confere();

    // Weighings confirmed with F5 in the scale mode: the first pays once-per-opening work.
    fase(Fase::Pesagem);
    ControladorEstacao& c = tela->controlador();
    c.estado().tela.automatica.marcada = false;
    if (!c.estado().tela.aberta) c.abreEncerra();
    tempos.clear();
    // One confirmation more than n, the first left out of the median. The n reversals that follow
    // therefore have enough weighings to undo. The scale is loaded outside the timed call.
    for (int i = 0; i <= n; ++i) {
        carrega(dispositivos.balanca, 45);
        const Medida m = ateUltimaResposta(db, [&] { c.confirmaPressionado(); });
        if (i > 0) tempos.push_back(m.ms);
        idas = m.idas;
    }
    anota(QStringLiteral("confirmation scale mode"), tempos, idas);
    vigia.confere();

    // F10: the last weighing reversed (its question answered at once), as many times as were weighed.
    tempos.clear();
    // The question is answered inside the timed call, so the usual 50 ms interval could add up to
    // that much to each reversal.
    vigia.rapido(true);
    for (int i = 0; i < n; ++i) {
        const Medida m = ateUltimaResposta(db, [&] { c.ultimaPressionada(); });
        tempos.push_back(m.ms);
        idas = m.idas;
        QTest::qWait(50);
    }
    vigia.rapido(false);
    anota(QStringLiteral("reversal F10"), tempos, idas);
    vigia.confere();

    // Stock boxes read in the reader mode on order 1003: the first reads the barcode layouts once per opening.
    fase(Fase::Etiqueta);
    c.modoEscolhido(mLeitor);
    assenta();
    QElapsedTimer relogio;
    // Negative means that the statement looked for has not been seen yet for the current box.
    double checagem = -1;
    std::uint64_t idasChecagem = 0;
    // Splits one box's reading in two: the first statement naming fatos_confirmacao stops the
    // check's clock, and later ones are ignored because checagem is no longer negative. The time
    // and round trips noted are those spent before that statement.
    db.beforeStatement = [&](const QString& sql) {
        if (checagem < 0 && sql.contains(QLatin1String("fatos_confirmacao"))) {
            checagem = ms(relogio);
            idasChecagem = db.traffic().roundTrips;
        }
    };
    std::vector<double> checagens;
    tempos.clear();
    for (int i = 0; i <= n; ++i) {
        // Arms the hook again for this box. Were no statement to match, -1 would go into the
        // median as it is.
        checagem = -1;
        const Medida m = ateUltimaResposta(db, [&] {
            relogio.start();
            c.codigoLido(QString::number(primeiraCaixa(cenario.serie) + i));
        });
        if (i > 0) {
            tempos.push_back(m.ms);
            checagens.push_back(checagem);
        }
        idas = m.idas;
        assenta();
    }
    // The hook captures locals of this function by reference, so it must be gone before they are.
    db.beforeStatement = {};
    anota(QStringLiteral("stock label check"), checagens, idasChecagem);
    anota(QStringLiteral("confirmation reader mode"), tempos, idas);
    vigia.confere();

    // Pallets of 50 boxes, each in one transaction.
    tempos.clear();
    // Stops at ten because preparaPlanta creates ten pallets per series.
    for (int i = 0; i < std::min(n, 10); ++i) {
        const Medida m =
            ateUltimaResposta(db, [&] { c.codigoLido(QStringLiteral("P%1").arg(pallet(cenario.serie, i))); });
        tempos.push_back(m.ms);
        idas = m.idas;
        assenta();
    }
    anota(QStringLiteral("pallet of 50"), tempos, idas);
    vigia.confere();

    const int gravadas =
        banco
            .adminValor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa pd"
                                       " JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada"
                                       " WHERE le.id_lote_entrada BETWEEN 300000 + %1 AND 300000 + %2")
                            .arg(primeiraCaixa(cenario.serie))
                            .arg(primeiraCaixa(cenario.serie) + 999))
            .toInt();
    // The n + 1 single boxes plus fifty per pallet: n = 5 expects 6 + 250 = 256, and n = 12
    // expects 13 + 500 = 513.
    if (gravadas != n + 1 + 50 * std::min(n, 10))
        throw std::runtime_error("the boxes read were not all recorded: " + std::to_string(gravadas));
    // Closed here explicitly: tela was declared before entrada and would otherwise be destroyed
    // after it.
    tela.reset();
    telaAberta = nullptr;
    assenta();
    return figuras;
}

// Needs the orders of preparaRelatorios and at least one repetition. The PDF is written over in a
// temporary folder that is removed on return.
std::vector<Figura> medeRelatorios(BancoBench& banco, int repeticoes) {
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("relatorio.pdf"));
    const QDate ontem = QDate::currentDate().addDays(-1);
    std::vector<Figura> figuras;
    for (const auto& [nome, ordem] : {std::pair{QStringLiteral("report of a day"), 990001.0},
                                      std::pair{QStringLiteral("report of a month"), 990002.0}}) {
        std::vector<double> tempos;
        std::uint64_t idas = 0;
        for (int vez = 0; vez < repeticoes; ++vez) {
            banco.main().resetTraffic();
            QElapsedTimer relogio;
            relogio.start();
            const DadosRelatorio dados = leDadosRelatorio(banco.main(), 1, ordem, ontem);
            const RelatorioPesagem relatorio =
                montaRelatorio(dados, LayoutRelatorio{}, QStringLiteral("15/12/2026 10:00:00"));
            QPrinter impressora(QPrinter::HighResolution);
            impressora.setOutputFormat(QPrinter::PdfFormat);
            impressora.setOutputFileName(arquivo);
            desenhaRelatorio(impressora, relatorio, QImage());
            tempos.push_back(ms(relogio));
            idas = banco.main().traffic().roundTrips;
            // These are the counts inserted by preparaRelatorios and must change together with
            // them. A report that read fewer rows would look fast, so it throws instead.
            if (dados.pesagens.size() != (ordem == 990001.0 ? 875u : 50000u))
                throw std::runtime_error("the report did not read its weighings");
        }
        figuras.push_back({nome, mediana(tempos), idas});
    }
    return figuras;
}

}  // namespace bench
