#include "db/database.h"
#include "db/query.h"
#include "dispositivos.h"
#include "orders/entradaproducao.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <memory>

// Database round trips of the weighing station on its connection, the one it shares with the host: opening it
// on the demo's order 1001 at workstation TESTE, a valid raw-material product typed in the product field and
// left with Enter, as an operator does, and a stock box read in the reader mode: its identification and checks
// (up to the confirmation's first statement) and the whole reading up to the recorded weighing. Every round trip is a
// wait on the network, felt on every scan at a terminal far from the server; these are counts, not times.

namespace {

// Everything that touches the station is here, so that a change of its entry points changes this alone.
class Estacao {
public:
    void abre(ContextoEntrada& entrada, db::Database& banco) {
        tela_ = std::make_unique<TF_PesagemDesossaDetalhe>(entrada, nullptr, &banco);
        tela_->show();
        QApplication::setActiveWindow(tela_.get());
    }
    void focaProduto() { tela_->Edit3->setFocus(Qt::TabFocusReason); }
    // Typed over what the field holds, then Enter leaves the field.
    void digitaProduto(const QString& codigo) {
        tela_->Edit3->selectAll();
        QTest::keyClicks(tela_->Edit3, codigo);
        QTest::keyClick(tela_->Edit3, Qt::Key_Return);
    }
    bool ehATela(QWidget* w) const { return w == tela_.get(); }
    // The reader mode, and a code from the barcode reader.
    void modoLeitor() { tela_->controlador().modoEscolhido(mLeitor); }
    void leCodigo(const QString& codigo) { tela_->controlador().codigoLido(codigo); }

private:
    std::unique_ptr<TF_PesagemDesossaDetalhe> tela_;
};

// What the station does in reaction (held events, focus changes, the first device reads) runs before counting.
void assenta() {
    QTest::qWait(300);
}

int mede() {
    qputenv("ClientName", "TESTE");
    // The demo station's scale (COM7) and reader (COM8) on pseudo-terminals, as in the tests.
    testsupport::PseudoTerminal balanca;
    testsupport::PseudoTerminal leitor;
    testsupport::PastaDePortas portas;
    portas.ligar(QStringLiteral("COM7"), balanca.caminho());
    portas.ligar(QStringLiteral("COM8"), leitor.caminho());

    testsupport::ModuleDatabase database;
    db::Database& banco = database.main();
    // The boxes' order is read in the reader mode (it skips the check weighing): each box is recorded as read;
    // the line prints no entry label here (there is no printer to reach).
    database.admin(QStringLiteral(
        "UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1 WHERE id_ordem_producao = 1003;"
        "UPDATE vemra_pcp.linha_producao SET localiza_op_said_prod_codbarra = 0 WHERE id_linha_producao = 1"));
    EntradaProducao entrada(banco);
    entrada.preparaTela();
    entrada.dataDesossa = QDate::currentDate();
    if (entrada.localiza() != EntradaProducao::Busca::Aberta || !entrada.localizaOrdem(1001)) {
        std::fprintf(stderr, "the demo's order 1001 is not listed today\n");
        return 1;
    }

    // A message on the way is not the path being measured: it is answered and reported, and the run fails.
    Estacao estacao;
    QStringList mensagens;
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || estacao.ehATela(w)) return;
        auto* caixa = qobject_cast<QMessageBox*>(w);
        mensagens << (caixa ? caixa->text() : QString::fromLatin1(w->metaObject()->className()));
        w->close();
    });
    vigia.start(50);

    banco.resetTraffic();
    estacao.abre(entrada, banco);
    assenta();
    const db::Database::Traffic abertura = banco.traffic();

    estacao.focaProduto();
    assenta();
    banco.resetTraffic();
    estacao.digitaProduto(QStringLiteral("1001"));
    assenta();
    const db::Database::Traffic produto = banco.traffic();

    // A stock box of the demo read twice over: the first reading reads the plant's barcode layouts once per
    // opening, the second is what every later scan costs.
    estacao.modoLeitor();
    assenta();
    std::uint64_t antesDaConfirmacao = 0;
    banco.beforeStatement = [&](const QString& sql) {
        if (antesDaConfirmacao == 0 && sql.contains(QLatin1String("quarteio_peca AS")))
            antesDaConfirmacao = banco.traffic().roundTrips;
    };
    estacao.leCodigo(QStringLiteral("400001"));
    assenta();
    antesDaConfirmacao = 0;
    banco.resetTraffic();
    estacao.leCodigo(QStringLiteral("400002"));
    assenta();
    const db::Database::Traffic etiqueta = banco.traffic();
    banco.beforeStatement = {};
    db::Query gravadas(banco);
    gravadas.setSql(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE id_lote_entrada = 90002"));
    gravadas.open();
    if (gravadas.value(0, 0).toInt() != 1 || antesDaConfirmacao == 0) mensagens << QStringLiteral("box not recorded");

    if (!mensagens.isEmpty()) {
        for (const QString& m : mensagens) std::fprintf(stderr, "the station showed: %s\n", qPrintable(m));
        return 1;
    }
    std::printf("station open: %llu statements\n", static_cast<unsigned long long>(abertura.statements));
    std::printf("product entry: %llu statements\n", static_cast<unsigned long long>(produto.statements));
    std::printf("station open round trips: %llu\n", static_cast<unsigned long long>(abertura.roundTrips));
    std::printf("product entry round trips: %llu\n", static_cast<unsigned long long>(produto.roundTrips));
    std::printf("stock label check round trips: %llu\n", static_cast<unsigned long long>(antesDaConfirmacao));
    std::printf("stock label to recorded weighing round trips: %llu\n",
                static_cast<unsigned long long>(etiqueta.roundTrips));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        return mede();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_estacao: %s\n", e.what());
        return 1;
    }
}
