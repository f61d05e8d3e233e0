/*
 * Fills a box label from the test database, writes its ZPL to a temporary folder, has the preview
 * tool draw it as a PNG and reads the barcode back with zbarimg. SetUp skips the test when a
 * needed program or package is absent. A step that fails inside codigos() returns its reason as
 * the list, so the comparison in the test prints it.
 */
#include "db/database.h"
#include "labels/zpl.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// The demo's box label drawn by the preview tool and its barcode read back with zbarimg: the picture a person
// looks at holds the box number the label was filled for.
class PreviewEtiqueta : public ::testing::Test {
protected:
    void SetUp() override {
        qputenv("ClientName", "TESTE");
        const QString raiz = QStringLiteral(VEMRA_SOURCE_DIR "/tools/etiqueta-preview");
        ferramenta = raiz + QStringLiteral("/etiqueta-preview");
        if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty())
            GTEST_SKIP() << "node is not installed (./run installs it)";
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            GTEST_SKIP() << "zbarimg is not installed (Debian zbar-tools; ./run installs it)";
        if (!QFileInfo::exists(raiz + QStringLiteral("/node_modules/zpl-renderer-js")))
            GTEST_SKIP() << "the renderer package is not installed (./run installs it with npm ci)";
        // Runs on the same connection that later fills the label.
        banco.main().execute(QStringLiteral("SELECT vemra.pkg_vemra__set_empresa(1)"));
    }

    // The codes zbarimg reads in the picture of the first label filled for the box.
    QStringList codigos(const QString& caixa, labels::ResolucaoZebra resolucao, int dpi) {
        labels::TParametrosEtiquetaList lista;
        lista.Add({QStringLiteral("NUMERO_CAIXA"), caixa, labels::TipoTexto});
        const QStringList etiquetas =
            labels::RenderizaEtiquetasZPL(banco.main(), lista, 900, QStringLiteral("TESTE"), resolucao);
        // The comparison needs exactly one label, so any other count ends here with that count as
        // the result.
        if (etiquetas.size() != 1) return {QStringLiteral("labels: %1").arg(etiquetas.size())};
        const QString zpl = pasta.filePath(QStringLiteral("caixa.zpl"));
        const QString png = pasta.filePath(QStringLiteral("caixa-%1.png").arg(dpi));
        QFile f(zpl);
        if (!f.open(QIODevice::WriteOnly) || f.write(etiquetas[0].toUtf8()) < 0) return {QStringLiteral("no file")};
        // Closing flushes the text to disk before the other process opens the file.
        f.close();
        QProcess desenho;
        desenho.start(ferramenta, {QStringLiteral("--dpi"), QString::number(dpi), zpl, png});
        // A timeout and a nonzero exit code are handled alike, and the tool's error output becomes
        // part of the result.
        if (!desenho.waitForFinished(60000) || desenho.exitCode() != 0)
            return {QStringLiteral("preview failed: ") + QString::fromUtf8(desenho.readAllStandardError())};
        QProcess leitura;
        // With --raw the output holds just the decoded data, without the symbology name in front.
        // A picture without a readable code gives an empty list.
        leitura.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png});
        leitura.waitForFinished(30000);
        return QString::fromUtf8(leitura.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    testsupport::ModuleDatabase banco;
    QTemporaryDir pasta;
    QString ferramenta;
};

TEST_F(PreviewEtiqueta, TheDemoLabelsBarcodeIsTheBoxNumberAtEachResolution) {
    // The dpi goes both to the label filling and to the drawing, and the two must agree.
    EXPECT_EQ(codigos(QStringLiteral("100001"), labels::ResolucaoZebra::Dpi203, 203), QStringList{"100001"});
    EXPECT_EQ(codigos(QStringLiteral("100001"), labels::ResolucaoZebra::Dpi300, 300), QStringList{"100001"});
}

TEST_F(PreviewEtiqueta, ALabelEndInsideAProductNameNeverEndsTheLabelEarly) {
    // The product name carries an end of label, a start of label and a barcode of its own reading
    // 666. If it reached the ZPL as commands, the label would break off there and the codes read
    // would no longer be just 100001.
    banco.admin(
        QStringLiteral("UPDATE vemra_ven.produto SET descricao = 'ACEM ^XZ^XA^FO0,0^BCN,80^FD666^FS' "
                       "WHERE sequencial_produto = (SELECT sequencial_produto FROM vemra_pcp.lote_entrada "
                       "WHERE numero_caixa = '100001')"));
    EXPECT_EQ(codigos(QStringLiteral("100001"), labels::ResolucaoZebra::Dpi203, 203), QStringList{"100001"});
}

}  // namespace
