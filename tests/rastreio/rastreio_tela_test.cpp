// The trace's window driven by its keys as the quality staff and the scanner use it, and the command as the
// read-only user, on the demo plant.
#include "db/query.h"
#include "rastreio/tela/telarastreio.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class RastreioTela : public ::testing::Test {
protected:
    testsupport::ModuleDatabase base{QStringLiteral("CONSULTA")};
    QTemporaryDir pasta;
};

TEST_F(RastreioTela, TheScannersCodeIsTracedAtOnceAndTheKeysExportIt) {
    // Box 400001 in stock, weighed once on order 1003 and reversed.
    base.admin(
        QStringLiteral("INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso,"
                       " sequencial_produto, usuario, data_movimento, forma_entrada, id_lote_entrada, nome_terminal)"
                       " VALUES (70001, 1003, 1, 12.3, 3, 'OPERADOR', now()::timestamp(0), 'L', 90001, 'TESTE');"
                       "DELETE FROM vemra_pec.pesagem_desossa WHERE id_pesagem_desossa = 70001"));
    TF_Rastreio tela(base.main());
    QString pedido;
    tela.escolheArquivo = [&](const QString&, const QString&, const QString& sugestao) {
        pedido = sugestao;
        return pasta.filePath(sugestao);
    };
    tela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tela));
    // Keys reach the field that has the focus, as the keyboard and the scanner send them.
    ASSERT_TRUE(tela.edtCodigo->hasFocus() || (tela.edtCodigo->setFocus(), true));
    // Nothing to trace yet: the keys say so and do nothing else.
    QTest::keyClick(tela.edtCodigo, Qt::Key_F5);
    EXPECT_EQ(tela.lblResumo->text(), "Informe o que rastrear.");
    QTest::keyClick(tela.edtCodigo, Qt::Key_F9);
    EXPECT_TRUE(pedido.isEmpty());

    QTest::keyClicks(tela.edtCodigo, QStringLiteral("400001"));
    QTest::keyClick(tela.edtCodigo, Qt::Key_Return);
    EXPECT_EQ(tela.lblResumo->text(), "400001: 1 caixa(s), 1 pesagem(ns).");
    ASSERT_EQ(tela.abas->count(), 8);
    EXPECT_EQ(tela.abas->tabText(3), "Pesagens (1)");
    const db::Query* pesagens = tela.rastro()->secao(rastreio::kPesagens);
    EXPECT_EQ(pesagens->field(QStringLiteral("estorno")).asString(), "Estornada");
    // The scanner's next code replaces the one shown.
    EXPECT_EQ(tela.edtCodigo->selectedText(), "400001");

    tela.abas->setCurrentIndex(3);
    QTest::keyClick(tela.edtCodigo, Qt::Key_F9);
    EXPECT_EQ(tela.lblResumo->text(), QStringLiteral("Exportado para %1.").arg(pasta.filePath("rastreio.xlsx")));
    QFile planilha(pasta.filePath(QStringLiteral("rastreio.xlsx")));
    ASSERT_TRUE(planilha.open(QIODevice::ReadOnly));
    EXPECT_TRUE(planilha.read(2) == "PK");  // a workbook is a zip file
    QTest::keyClick(tela.edtCodigo, Qt::Key_F8);
    QFile pdf(pasta.filePath(QStringLiteral("rastreio.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(4) == "%PDF");

    // The recall list of the demo's slaughter lot, by its key.
    tela.cmbTipo->setCurrentIndex(int(rastreio::Tipo::LoteAbate));
    tela.edtCodigo->setText(base.adminValue(QStringLiteral("SELECT numero_lote FROM vemra_pec.lote_abate"
                                                           " WHERE id_lote_abate = 1"))
                                .toString());
    QTest::keyClick(tela.edtCodigo, Qt::Key_F6);
    ASSERT_NE(tela.recolhimento(), nullptr);
    EXPECT_FALSE(tela.recolhimento()->isEmpty());
    EXPECT_EQ(tela.rastro(), nullptr);
    EXPECT_EQ(tela.abas->count(), 1);

    // A number that is not one, in the operator's words.
    tela.cmbTipo->setCurrentIndex(int(rastreio::Tipo::Ordem));
    tela.edtCodigo->setText(QStringLiteral("10O3"));
    QTest::keyClick(tela.edtCodigo, Qt::Key_F5);
    EXPECT_EQ(tela.lblResumo->text(), "Número inválido: 10O3");
}

// The command for scripts, as the read-only user: text on its output, the CSV file, the exit code.
TEST_F(RastreioTela, TheCommandTracesAsTheReadOnlyUserAndWritesItsFiles) {
    const auto roda = [&](const QStringList& argumentos) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString& par : base.conninfo(QStringLiteral("CONSULTA")).split(QLatin1Char(' '))) {
            const QString chave = par.section(QLatin1Char('='), 0, 0);
            const QString valor = par.section(QLatin1Char('='), 1);
            const QString nome = chave == QLatin1String("dbname") ? QStringLiteral("PGDATABASE")
                                                                  : QStringLiteral("PG") + chave.toUpper();
            env.insert(nome, valor);
        }
        env.insert(QStringLiteral("PGPASSWORD"), testsupport::passwordOf(QStringLiteral("CONSULTA")));
        env.insert(QStringLiteral("PGPASSFILE"), QStringLiteral("/nonexistent"));
        p.setProcessEnvironment(env);
        p.start(qEnvironmentVariable("VEMRA_BINARY_DIR") + QStringLiteral("/tools/rastreio"), argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError())};
    };
    const QString csv = pasta.filePath(QStringLiteral("g1.csv"));
    const auto [codigo, texto] = roda({QStringLiteral("--csv"), csv, QStringLiteral("caixa"), QStringLiteral("G1")});
    EXPECT_EQ(codigo, 0) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("== Caixas e lotes (3)"))) << texto.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(f.readAll());
    for (const QString& caixa : {QStringLiteral("410001"), QStringLiteral("410002"), QStringLiteral("410003")})
        EXPECT_TRUE(conteudo.contains(QStringLiteral(",") + caixa + QStringLiteral(","))) << caixa.toStdString();
    EXPECT_TRUE(conteudo.startsWith(QStringLiteral("Carcaças e lados (origem)\r\n")));

    EXPECT_EQ(roda({QStringLiteral("caixa"), QStringLiteral("999999")}).first, 3);
    EXPECT_EQ(roda({QStringLiteral("ordem"), QStringLiteral("x")}).first, 2);
}

}  // namespace
