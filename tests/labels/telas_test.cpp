/*
 * Drives the label printing dialogs as an operator would, by combo texts and button clicks, and
 * checks the port files, the bytes a loopback printer receives, the rows in the database and the
 * messages shown. A message box holds up the click that opens it, so its closing is arranged
 * before the click and its text read afterwards. Port files live in a folder of each test, and the
 * tests on graphics files add a database whose stored files are the measure of what was printed.
 * The last test repeats the main texts under the Spanish and English catalogs.
 */
#include "dispositivos.h"
#include "impressoras.h"
#include "labels/graficos.h"
#include "labels/portasestacao.h"
#include "labels/tela/impressaograf.h"
#include "labels/tela/impressaografenviar.h"
#include "labels/tela/pesagemquarteioimpressora.h"
#include "labels/tela/portaimpressao.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSettings>
#include <QTableWidget>
#include <QToolButton>
#include <QTranslator>

namespace {

using testsupport::whenModal;

// A file that cannot be opened gives a marker, so it is not mistaken for an empty one.
QByteArray lido(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Replaces the whole content. The QFile closes when the function returns, so a reader called next
// finds the full text on disk.
void grava(const QString& caminho, const QByteArray& texto) {
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto);
}

// Closes the next message box and keeps its text.
QString* textoDaProximaCaixa() {
    // The text lives on the heap because it is filled in later, when the box appears; the caller
    // owns it and must delete it. It stays empty until then, and also when the window is no
    // message box. Such a window is closed all the same, so the test does not hang on it.
    auto* texto = new QString;
    whenModal([texto](QWidget* janela) {
        if (auto* caixa = qobject_cast<QMessageBox*>(janela)) *texto = caixa->text();
        janela->close();
    });
    return texto;
}

TEST(PortaPesagem, StoredInTheWorkingFolderAndOverriddenByTheStationFile) {
    testsupport::PastaDePortas pastas;
    const QString portIni = pastas.pastaTrabalho() + QStringLiteral("PORT.INI");
    {
        // The serial settings the device screens keep in the same file stay as they are.
        QSettings ini(portIni, QSettings::IniFormat);
        // The end of this block destroys the QSettings, which writes the file before the dialog
        // reads it.
        ini.setValue(QStringLiteral("ComPort/Port"), QStringLiteral("COM7"));
    }
    {
        TF_PesagemQuarteioImpressora dialogo;
        // The file exists but holds no port for this dialog, so the default PRN is shown.
        EXPECT_EQ(dialogo.porta(), QStringLiteral("PRN"));
        dialogo.ComboBox1->setCurrentText(QStringLiteral("LPT2"));
        // No button is clicked: closing the dialog is what stores the port.
        dialogo.show();
        dialogo.close();
    }
    EXPECT_EQ(QSettings(portIni, QSettings::IniFormat).value(QStringLiteral("F_PesagemQuarteioImpressora/PORT")),
              QStringLiteral("LPT2"));
    // Storing the label port must leave the other sections alone, since both kinds of setting
    // share PORT.INI.
    EXPECT_EQ(QSettings(portIni, QSettings::IniFormat).value(QStringLiteral("ComPort/Port")), QStringLiteral("COM7"));
    // A new dialog starts from the stored port, so LPT2 has made the round trip through the file.
    EXPECT_EQ(TF_PesagemQuarteioImpressora().porta(), QStringLiteral("LPT2"));

    grava(pastas.pastaTrabalho() + QStringLiteral("PORTIMPRESSORA.INI"),
          "[F_PesagemDesossaDetalhe]\nPORTIMPRESSORA=COM2\n");
    TF_PesagemQuarteioImpressora dialogo;
    // The station's COM2 takes the place of the LPT2 stored above. After the dialog is shown and
    // closed, LePortaPesagem gives COM2 as well.
    dialogo.AplicaPortaImpressoraEstacao();
    EXPECT_EQ(dialogo.porta(), QStringLiteral("COM2"));
    dialogo.show();
    dialogo.close();
    EXPECT_EQ(labels::LePortaPesagem(QString()), QStringLiteral("COM2"));
    // The graphics port is somewhere else: the label port's file is never read as one.
    EXPECT_FALSE(labels::LePortaGrf().has_value());
}

TEST(PortaImpressao, GraphicsPortIsOneMarkedLineOfItsOwnFile) {
    testsupport::PastaDePortas pastas;
    const QString arquivo = pastas.pastaTrabalho() + QStringLiteral("PORTAGRF.INI");
    {
        TF_PortaImpressao dialogo;
        dialogo.show();
        EXPECT_EQ(dialogo.ComboBox1->currentText(), QString());
        // Arranged before the click, because `click` does not return while the box is open.
        QString* caixa = textoDaProximaCaixa();
        dialogo.b_OK->click();
        EXPECT_EQ(*caixa, QStringLiteral("A porta de impressão não foi selecionada!"));
        delete caixa;
        // A refused OK leaves the dialog open and writes no file, so there is no empty port on
        // disk to be read later.
        EXPECT_TRUE(dialogo.isVisible());
        EXPECT_FALSE(QFile::exists(arquivo));
        dialogo.ComboBox1->setCurrentText(QStringLiteral("LPT1"));
        dialogo.b_OK->click();
        EXPECT_FALSE(dialogo.isVisible());
    }
    // The exact bytes: the mark, one blank and the port, with no line end.
    EXPECT_EQ(lido(arquivo), QByteArray("[PORTA] LPT1"));
    TF_PortaImpressao outra;
    outra.show();
    EXPECT_EQ(outra.ComboBox1->currentText(), QStringLiteral("LPT1"));

    // A file that does not start with the mark names no port (an ini section is not a port).
    grava(arquivo, "[F_PesagemQuarteioImpressora]\nPORT=LPT2");
    // The text holds a PORT entry, yet the reader looks for the mark at the start and gives no
    // value at all, which is not the same as an empty port.
    EXPECT_FALSE(labels::LePortaGrf().has_value());
    grava(arquivo, "[porta]   tcp://10.1.1.9:9100   ");
    // Reading is looser than writing: the mark may be in lower case, and blanks on both sides of
    // the port are dropped.
    EXPECT_EQ(labels::LePortaGrf(), QStringLiteral("tcp://10.1.1.9:9100"));
}

// "Imprimir teste" in both port dialogs: the test label goes to the port shown (not yet stored), a port that fails
// says why as every label does, and the dialog goes on as before.
TEST(ImpressaoTeste, BothPortDialogsSendTheTestLabelToThePortShown) {
    testsupport::PastaDePortas pastas;
    qputenv("ClientName", "ESTACAO-TESTE");
    testsupport::OuvinteImpressora impressora;
    // A port number just found free has no listener, so the connection is refused at once and the
    // test does not wait for a time limit.
    const QString recusada = QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::portaLivre());
    TF_PesagemQuarteioImpressora pesagem;
    TF_PortaImpressao graficos;
    // The two dialogs are separate classes that each have their own combo and button; the table
    // lets one loop run the same steps on both.
    const std::vector<std::pair<QWidget*, std::pair<QComboBox*, QToolButton*>>> dialogos = {
        {&pesagem, {pesagem.ComboBox1, pesagem.b_Teste}}, {&graficos, {graficos.ComboBox1, graficos.b_Teste}}};
    int enviados = 0;
    for (const auto& [dialogo, controles] : dialogos) {
        const auto [combo, teste] = controles;
        dialogo->show();
        testsupport::screenshot(dialogo, dialogo->objectName());
        EXPECT_EQ(teste->text(), QStringLiteral("Imprimir &teste"));
        // The address is not an entry of the list, so this works because the combo can be edited.
        combo->setCurrentText(impressora.endereco());
        std::unique_ptr<QString> caixa(textoDaProximaCaixa());
        teste->click();
        EXPECT_EQ(*caixa, QStringLiteral("Etiqueta de teste enviada para a porta %1.").arg(impressora.endereco()));
        // One printer serves both dialogs and its list keeps growing: the first dialog waits for
        // one job, the second for two, and the last entry is the label just sent.
        const QList<QByteArray> trabalhos = impressora.trabalhos(++enviados);
        ASSERT_EQ(trabalhos.size(), enviados);
        const QString etiqueta = QString::fromUtf8(trabalhos.last());
        // ^CI28 tells the printer that the text is UTF-8, which is why the job is decoded that way
        // before the accented "Estação" is looked for.
        EXPECT_TRUE(etiqueta.startsWith(QStringLiteral("^XA\r\n^CI28"))) << etiqueta.toStdString();
        EXPECT_TRUE(etiqueta.contains(QStringLiteral("^FDEstação: ESTACAO-TESTE^FS")));
        EXPECT_TRUE(etiqueta.contains(QStringLiteral("^FDPorta: %1^FS").arg(impressora.endereco())));
        EXPECT_TRUE(etiqueta.contains(QStringLiteral("^BCN,110,Y,N,N^FD2")));
        EXPECT_TRUE(etiqueta.endsWith(QStringLiteral("^XZ\r\n")));
        combo->setCurrentText(recusada);
        // A box handler is used up by one box, so the failing print needs a new one; `reset` frees
        // the text of the first.
        caixa.reset(textoDaProximaCaixa());
        teste->click();
        EXPECT_TRUE(
            caixa->startsWith(QStringLiteral("Não foi possível abrir a porta de impressão \"%1\"").arg(recusada)))
            << caixa->toStdString();
        EXPECT_TRUE(dialogo->isVisible());
    }
    // A test print stores nothing: the ports are stored as each dialog always did.
    EXPECT_FALSE(labels::LePortaGrf().has_value());
    // Asks for one job more than was sent and gives it 200 ms. Getting the same count back shows
    // that the failed prints did not reach the printer.
    EXPECT_EQ(impressora.trabalhos(enviados + 1, 200).size(), enviados);
    // The environment belongs to the process, so a name left here would be seen by the tests that
    // run after this one.
    qputenv("ClientName", "TESTE");
}

class Graficos : public ::testing::Test {
protected:
    testsupport::ModuleDatabase banco;
    testsupport::PastaDePortas pastas;

    // The stored files in package and file order, the order in which they are sent. They come
    // through hexadecimal text because a text column could not carry arbitrary bytes unchanged.
    QList<QByteArray> arquivosGuardados() {
        QList<QByteArray> todos;
        for (const QString& hex : banco.adminColumn(QStringLiteral(
                 "SELECT encode(arquivo, 'hex') FROM vemra_pcp.arquivos_grf ORDER BY id_pacote_grf, id_arquivos_grf")))
            todos << QByteArray::fromHex(hex.toLatin1());
        return todos;
    }
    // Rows in the print log; files that failed must not add to it.
    int registros() {
        return banco.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pcp.arquivos_grf_impressao")).toInt();
    }
};

TEST_F(Graficos, PackagesOfTheOrdersLayoutsComeTicked) {
    banco.admin(QStringLiteral(
        "INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao) VALUES (11, 'CAIXA'), (12, 'LINHA'), (13, 'X');"
        "INSERT INTO vemra_pcp.pacote_grf VALUES (3, 'TRÊS'), (4, 'QUATRO'), (5, 'CINCO');"
        "INSERT INTO vemra_ven.layout_exp_grf VALUES (11, 3), (12, 3), (13, 5);"
        "UPDATE vemra_mat.material SET id_layout_exp = 13 WHERE codigo_material = "
        "  (SELECT codigo_material FROM vemra_ven.produto WHERE sequencial_produto = 3);"
        "UPDATE vemra_pec.pesagem_desossa SET id_lote_entrada = 1 WHERE id_pesagem_desossa = 1;"));
    // Layouts 11 and 12 are passed in. Layout 13 is not: it is found through the order's weighing,
    // by way of the material of product 3, to which the script gave that layout.
    labels::PreparaLayoutsDaOrdem(banco.main(), 1001, 11, 12);
    TF_ImpressaoEtiquetaInternaGRF dialogo(banco.main());
    dialogo.show();
    QStringList marcados, layouts;
    for (int r = 0; r < dialogo.gridPacotes->rowCount(); ++r)
        if (dialogo.gridPacotes->item(r, 0)->checkState() == Qt::Checked)
            marcados << dialogo.gridPacotes->item(r, 1)->text();
    for (int r = 0; r < dialogo.gridLayouts->rowCount(); ++r) layouts << dialogo.gridLayouts->item(r, 0)->text();
    // Layouts 11 and 12 both lead to package 3, which is listed once; layout 13 leads to 5.
    // Package 4 belongs to no layout and stays unticked.
    EXPECT_EQ(marcados, (QStringList{"3", "5"}));
    EXPECT_EQ(layouts, (QStringList{"11", "12", "13"}));
    EXPECT_TRUE(dialogo.btnConfirmar->isEnabled());
    dialogo.b_InverterSelecao->click();
    EXPECT_EQ(dialogo.gridPacotes->item(0, 0)->checkState(), Qt::Checked);    // package 1
    EXPECT_EQ(dialogo.gridPacotes->item(2, 0)->checkState(), Qt::Unchecked);  // package 3

    // No graphics port chosen yet.
    QString* caixa = textoDaProximaCaixa();
    // After the inversion there are still ticked packages, so what stops the dialog is the port
    // and not an empty selection.
    dialogo.btnConfirmar->click();
    EXPECT_EQ(*caixa, QStringLiteral("A porta de impressão não foi selecionada!"));
    delete caixa;
    dialogo.B_Sair->click();
    // The rows under key 99 are working data of the selection; none may stay behind once the
    // dialog has been left.
    EXPECT_EQ(banco.adminValue(QStringLiteral("SELECT count(*) FROM vemra.clausula_in_dados WHERE chave = 99")), 0);
}

TEST_F(Graficos, EachFileReachesThePrinterUnchangedAndIsLoggedOnce) {
    testsupport::OuvinteImpressora impressora;
    const std::vector<labels::ArquivoGrf> arquivos = labels::ArquivosDosPacotes(banco.main(), {1, 2});
    // A failed count ends the test here, before the wait for three jobs and the reads of fixed
    // rows below.
    ASSERT_EQ(arquivos.size(), 3u);
    TF_ImpressaoEtiquetaInternaGRF_Enviar envio(banco.main(), arquivos, impressora.endereco());
    envio.show();
    QString* caixa = textoDaProximaCaixa();
    // All the files are sent inside this click: the closing message comes at its end, so log,
    // progress and grid are final when it returns.
    envio.btnConfirmar->click();
    EXPECT_EQ(*caixa, QStringLiteral("Procedimento de Envio concluído!"));
    delete caixa;
    // Compared with the bytes in the database and not with those handed to the dialog, so a change
    // made while loading the files would show too.
    EXPECT_EQ(impressora.trabalhos(3), arquivosGuardados());
    EXPECT_EQ(
        envio.Memo1->toPlainText(),
        QStringLiteral("SUCESSO: Arquivo LOGO.GRF OK!\nSUCESSO: Arquivo BOI.GRF OK!\nSUCESSO: Arquivo SIF.GRF OK!"));
    EXPECT_EQ(envio.ProgressBar1->value(), 3);
    EXPECT_EQ(envio.gridArquivos->item(0, 4)->text(), QStringLiteral("Enviado com sucesso!"));
    EXPECT_EQ(
        banco.adminColumn(QStringLiteral("SELECT id_arquivos_grf || ' ' || descricao_pacote || ' ' || nome_arquivo "
                                         "|| ' ' || usuario_impressao || ' ' || porta_impressao "
                                         "FROM vemra_pcp.arquivos_grf_impressao ORDER BY 1")),
        (QStringList{QStringLiteral("1 LOGOTIPOS DESOSSA LOGO.GRF OPERADOR ") + impressora.endereco(),
                     QStringLiteral("2 LOGOTIPOS DESOSSA BOI.GRF OPERADOR ") + impressora.endereco(),
                     QStringLiteral("3 SELOS DE INSPEÇÃO SIF.GRF OPERADOR ") + impressora.endereco()}));

    // Every file was sent and unticked: sending again asks for a file.
    caixa = textoDaProximaCaixa();
    envio.btnConfirmar->click();
    EXPECT_EQ(*caixa, QStringLiteral("É Necessário selecionar ao menos um arquivo!"));
    delete caixa;
    // The refused second click added no row: still one for each file sent.
    EXPECT_EQ(registros(), 3);
}

TEST_F(Graficos, FailuresAreReportedPerFileAndNeverLogged) {
    testsupport::OuvinteImpressora recusa(8);
    const QString inalcancavel = QStringLiteral("tcp://127.0.0.1:%1").arg(testsupport::portaLivre());
    struct Caso {
        QString porta;
        QString primeiraLinha;
        QString caixaExtra;
    };
    // An address nobody listens on and a path outside the folder both read as access denied. The
    // third port can be opened and fails while the data is sent. "generic" is no port at all, and
    // it alone brings a box of its own before the closing one.
    const Caso casos[] = {
        {inalcancavel, QStringLiteral("FALHA: Acesso Negado. Arquivo LOGO.GRF"), QString()},
        {QStringLiteral("../fora.grf"), QStringLiteral("FALHA: Acesso Negado. Arquivo LOGO.GRF"), QString()},
        {recusa.endereco(), QStringLiteral("FALHA: Não foi possível enviar os dados para a porta de impressão"),
         QString()},
        {QStringLiteral("generic"), QStringLiteral("FALHA: Porta inválida! (generic). Arquivo LOGO.GRF"),
         QStringLiteral("Porta inválida! (generic)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.porta.toStdString());
        // A new dialog for each case, so memo, ticks and states carry nothing over from the case
        // before.
        TF_ImpressaoEtiquetaInternaGRF_Enviar envio(banco.main(), labels::ArquivosDosPacotes(banco.main(), {1, 2}),
                                                    c.porta);
        envio.show();
        QStringList caixas;
        const auto fecha = [&caixas](QWidget* janela) {
            if (auto* caixa = qobject_cast<QMessageBox*>(janela)) caixas << caixa->text();
            janela->close();
        };
        // A call of whenModal deals with one window. Where two boxes are expected, the second
        // handler is set from inside the first, and `caixas` gets the texts in the order shown.
        if (!c.caixaExtra.isEmpty())
            whenModal([&, fecha](QWidget* j) {
                fecha(j);
                whenModal(fecha);
            });
        else
            whenModal(fecha);
        envio.btnConfirmar->click();
        const QStringList log = envio.Memo1->toPlainText().split(QLatin1Char('\n'));
        // One line for each of the three files: a failure on the first does not stop the others
        // from being tried.
        ASSERT_EQ(log.size(), 3) << envio.Memo1->toPlainText().toStdString();
        EXPECT_TRUE(log[0].startsWith(c.primeiraLinha)) << log[0].toStdString();
        EXPECT_EQ(envio.gridArquivos->item(2, 4)->text(), QStringLiteral("Falhou"));
        // A failed file keeps its tick, unlike a sent one, so confirming again tries it again.
        EXPECT_EQ(envio.gridArquivos->item(2, 0)->checkState(), Qt::Checked);
        QStringList esperadas;
        if (!c.caixaExtra.isEmpty()) esperadas << c.caixaExtra;
        esperadas << QStringLiteral("Procedimento de Envio concluído com falhas, verifique e tente novamente!");
        // Three files fail on "generic", yet its box is expected once, followed by the closing
        // message.
        EXPECT_EQ(caixas, esperadas);
    }
    // Four ports with three files each make twelve failures, and none of them may leave a row in
    // the log.
    EXPECT_EQ(registros(), 0);
}

// The printer screens and the port messages in Spanish and English, with the writers' messages found in the
// context they are looked up in.
TEST(TraducaoEtiquetas, LabelPrintingSpeaksSpanishAndEnglish) {
    testsupport::PastaDePortas pastas;
    // The texts expected from one catalog. Those with a %1 or a long ending are compared by their
    // beginning.
    struct Caso {
        const char* catalogo;
        const char* titulo;
        const char* semPorta;
        const char* tempoLimite;
        const char* campoSemTamanho;
        const char* teste;
        const char* semGtin;
    };
    for (const Caso caso :
         {Caso{":/i18n/labels_es.qm", "Impresora", "¡No se seleccionó el puerto de impresión!",
               "la impresora no recibió los datos en el tiempo límite", "El campo \"%1\" del Layout de Etiqueta",
               "Imprimir &prueba", "La etiqueta del Diseño de Etiqueta (%1) salió sin el código de barras"},
          Caso{":/i18n/labels_en.qm", "Printer", "The print port was not selected!",
               "the printer did not take the data within the time limit", "Field \"%1\" of Label Layout", "Print &test",
               "The label of Label Layout (%1) was printed without the barcode"}}) {
        SCOPED_TRACE(caso.catalogo);
        QTranslator traducao;
        ASSERT_TRUE(traducao.load(QString::fromLatin1(caso.catalogo)));
        // Installed before the dialogs are built, so their texts are looked up in this catalog
        // from the start.
        QCoreApplication::installTranslator(&traducao);
        EXPECT_EQ(TF_PesagemQuarteioImpressora().windowTitle(), QString::fromUtf8(caso.titulo));
        EXPECT_EQ(TF_PesagemQuarteioImpressora().b_Teste->text(), QString::fromUtf8(caso.teste));
        // A lookup needs the same context and the same source text, letter for letter. When it
        // finds nothing Qt returns the Portuguese source, so a changed source text or a missing
        // translation fails here.
        EXPECT_TRUE(QCoreApplication::translate("labels",
                                                "A etiqueta do Layout Etiqueta (%1) saiu sem o código de barras de %2: "
                                                "o valor ficou vazio (um produto sem GTIN, por exemplo).")
                        .startsWith(QString::fromUtf8(caso.semGtin)));
        QString* caixa = textoDaProximaCaixa();
        TF_PortaImpressao porta;
        porta.show();
        // The folder of this test has no graphics port, so OK brings the message about the missing
        // port.
        porta.b_OK->click();
        EXPECT_EQ(*caixa, QString::fromUtf8(caso.semPorta));
        delete caixa;
        EXPECT_EQ(QCoreApplication::translate("labels", "a impressora não recebeu os dados no tempo limite"),
                  QString::fromUtf8(caso.tempoLimite));
        EXPECT_TRUE(QCoreApplication::translate("labels",
                                                "O campo \"%1\" do Layout de Etiqueta (%2) não tem tamanho, e o "
                                                "registro é de tamanho fixo. Por favor, verifique.")
                        .startsWith(QString::fromUtf8(caso.campoSemTamanho)));
        // Without this the Spanish catalog would stay behind the English one, and a text missing
        // in English would be answered in Spanish.
        QCoreApplication::removeTranslator(&traducao);
    }
}

}  // namespace
