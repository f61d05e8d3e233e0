#include "db/database.h"
#include "labels/etiquetateste.h"
#include "labels/etiquetatexto.h"
#include "labels/layoutetiqueta.h"
#include "labels/zpl.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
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
    QStringList codigos(const QString& caixa, labels::ResolucaoZebra resolucao, int dpi,
                        QStringList* avisos = nullptr) {
        labels::TParametrosEtiquetaList lista;
        lista.Add({QStringLiteral("NUMERO_CAIXA"), caixa, labels::TipoTexto});
        const QStringList etiquetas =
            labels::RenderizaEtiquetasZPL(banco.main(), lista, 900, QStringLiteral("TESTE"), resolucao, avisos);
        if (etiquetas.size() != 1) return {QStringLiteral("labels: %1").arg(etiquetas.size())};
        return lidos(etiquetas[0], dpi);
    }

    // The codes zbarimg reads in the picture the preview draws of a ZPL label.
    QStringList lidos(const QString& etiqueta, int dpi) {
        const QString zpl = pasta.filePath(QStringLiteral("etiqueta.zpl"));
        const QString png = pasta.filePath(QStringLiteral("etiqueta-%1.png").arg(dpi));
        QFile f(zpl);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(etiqueta.toUtf8()) < 0)
            return {QStringLiteral("no file")};
        f.close();
        QProcess desenho;
        desenho.start(ferramenta, {QStringLiteral("--dpi"), QString::number(dpi), zpl, png});
        if (!desenho.waitForFinished(60000) || desenho.exitCode() != 0)
            return {QStringLiteral("preview failed: ") + QString::fromUtf8(desenho.readAllStandardError())};
        QProcess leitura;
        leitura.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), png});
        leitura.waitForFinished(30000);
        return QString::fromUtf8(leitura.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    testsupport::ModuleDatabase banco;
    QTemporaryDir pasta;
    QString ferramenta;
};

// The element strings a box's GS1-128 symbols must carry, read from its rows in the database (zbarimg gives the
// FNC1 between variable-length fields as the group separator): the net weight with three decimals, cut.
QStringList esperadosDaCaixa(testsupport::TestDatabase& banco, const QString& caixa) {
    const QString sql =
        QStringLiteral(
            "SELECT '01' || vemra_ven.gtin14(p.gtin_sem_digito) || '3103' || lpad((trunc(le.peso, 3) * "
            "1000)::bigint::text, 6, '0') || '11' || to_char(le.data_producao, 'YYMMDD') || '17' || "
            "to_char(le.data_validade, 'YYMMDD') || chr(10) || '10' || pl.numero_lote || chr(29) || '21' || "
            "le.numero_caixa || chr(10) || le.numero_caixa "
            "FROM vemra_pcp.lote_entrada le JOIN vemra_ven.produto p USING (sequencial_produto) "
            "LEFT JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = le.id_parametro_lote "
            "WHERE le.id_lote_entrada = (SELECT max(id_lote_entrada) FROM vemra_pcp.lote_entrada "
            "WHERE numero_caixa = $c$%1$c$)")
            .arg(caixa);
    QStringList esperados = banco.adminValue(sql).toString().split(QLatin1Char('\n'));
    esperados.sort();
    return esperados;
}

TEST_F(PreviewEtiqueta, TheBoxLabelsGs1SymbolsCarryTheBoxAsStoredAtEachResolution) {
    // A variable-measure item (indicator 9); the GTIN's check digit is the database's own: 9789835741003 gives 2.
    EXPECT_EQ(banco
                  .adminValue(QStringLiteral("SELECT vemra_ven.gtin14(gtin_sem_digito) FROM vemra_ven.produto "
                                             "WHERE sequencial_produto = 3"))
                  .toString(),
              QStringLiteral("97898357410032"));
    const QStringList esperados = esperadosDaCaixa(banco, QStringLiteral("100001"));
    ASSERT_EQ(esperados.size(), 3);
    EXPECT_TRUE(esperados[0].startsWith(QLatin1String("01978983574100323103012450"))) << esperados[0].toStdString();
    for (const auto& [resolucao, dpi] :
         {std::pair{labels::ResolucaoZebra::Dpi203, 203}, std::pair{labels::ResolucaoZebra::Dpi300, 300}}) {
        QStringList lidos = codigos(QStringLiteral("100001"), resolucao, dpi);
        lidos.sort();
        EXPECT_EQ(lidos, esperados) << dpi << " dpi";
    }
}

TEST_F(PreviewEtiqueta, AProductWithoutGtinPrintsTheBoxBarcodeAloneAndSaysSoOnce) {
    QStringList avisos;
    EXPECT_EQ(codigos(QStringLiteral("100004"), labels::ResolucaoZebra::Dpi203, 203, &avisos), QStringList{"100004"});
    EXPECT_EQ(codigos(QStringLiteral("100005"), labels::ResolucaoZebra::Dpi203, 203, &avisos), QStringList{"100005"});
    ASSERT_EQ(avisos.size(), 2) << avisos.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(avisos[0].contains(QLatin1String("<<GS1_PRODUTO>>"))) << avisos[0].toStdString();
    EXPECT_TRUE(avisos[1].contains(QLatin1String("<<GS1_CAIXA>>"))) << avisos[1].toStdString();
}

// The EU lines of a box come from its own carcasses or lot and its own sales order: each line whole, "Origem" when
// birth and rearing are one country, and a box whose data lacks a line is refused naming what is missing, never
// printed with another number in its place.
TEST_F(PreviewEtiqueta, ABoxSoldToTheEuSaysWhereItWasBornRearedSlaughteredAndCutOrIsRefused) {
    // Box 100001 of item 2 of table 101, whose sales order 7001 goes to the EU.
    banco.admin(
        QStringLiteral("UPDATE vemra_pcp.lote_entrada SET id_tabela_pcp = 101, id_item_tabela_pcp = 2 "
                       "WHERE numero_caixa = '100001'"));
    struct Caso {
        const char* nome;
        const char* preparo;
        std::vector<const char*> linhas;  // empty: refused
        const char* falta = "";           // what the refusal names
    };
    const std::vector<Caso> casos = {
        {"no slaughterhouse known", "SELECT 1", {}, "falta o abatedouro da caixa 100001"},
        {"a lot bought from SIF 1234, animals born and reared in Brazil",
         "UPDATE vemra_pcp.lote_entrada SET codigo_sif = 1234, pais_nascimento = 'BR', pais_criacao = 'BR' "
         "WHERE numero_caixa = '100001'",
         {"^FDReferência: 1^FS", "^FDOrigem: Brasil^FS", "^FD^FS", "^FDAbatido em: Brasil - SIF 1234^FS",
          "^FDDesossado em: Brasil - SIF 4507^FS"}},
        {"a slaughterhouse whose country is not known",
         "UPDATE vemra_pcp.lote_entrada SET codigo_sif = 777 WHERE numero_caixa = '100001'",
         {},
         "falta o país do abatedouro SIF 777"},
        {"the birth country missing",
         "UPDATE vemra_pcp.lote_entrada SET codigo_sif = 1234, pais_nascimento = NULL WHERE numero_caixa = '100001'",
         {},
         "falta o país de nascimento"},
        {"a quartered carcass of our own slaughter, born in Paraguay and reared in Brazil",
         "INSERT INTO vemra_pcp.quarteio (id_quarteio, numero_caixa, id_registro_abate, banda) "
         "VALUES (90, '100001', 503, 2)",
         {"^FDReferência: LA-2026-0412^FS", "^FDNascido em: Paraguai^FS", "^FDCriado em: Brasil^FS",
          "^FDAbatido em: Brasil - SIF 4507^FS", "^FDDesossado em: Brasil - SIF 4507^FS"}},
        {"the cutting plant without its inspection number",
         "DELETE FROM vemra_pcp.quarteio WHERE id_quarteio = 90; "
         "UPDATE vemra_pcp.lote_entrada SET pais_nascimento = 'BR' WHERE numero_caixa = '100001'; "
         "UPDATE vemra_fis.empresa SET registro_inspecao = NULL WHERE codigo_empresa = 1",
         {},
         "falta o número de inspeção (SIF) da empresa"},
    };
    labels::TParametrosEtiquetaList lista;
    lista.Add({QStringLiteral("NUMERO_CAIXA"), QStringLiteral("100001"), labels::TipoTexto});
    for (const Caso& c : casos) {
        banco.admin(QString::fromUtf8(c.preparo));
        try {
            const QStringList ue = labels::RenderizaEtiquetasZPL(banco.main(), lista, 900, QStringLiteral("TESTE"));
            ASSERT_EQ(ue.size(), 1) << c.nome;
            EXPECT_FALSE(c.linhas.empty()) << c.nome << ": printed " << ue[0].toStdString();
            qsizetype de = ue[0].indexOf(QLatin1String("^FO30,404"));
            for (const char* linha : c.linhas) {
                const qsizetype em = ue[0].indexOf(QString::fromUtf8(linha), de);
                EXPECT_GT(em, de) << c.nome << ": " << linha << " in " << ue[0].toStdString();
                de = em;
            }
        } catch (const vemra::Error& e) {
            EXPECT_TRUE(c.linhas.empty()) << c.nome << ": refused, " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QString::fromUtf8(c.falta)))
                << c.nome << ": " << e.message().toStdString();
            EXPECT_TRUE(e.message().contains(QLatin1String("(900 - CAIXA"))) << e.message().toStdString();
        }
    }
    // Accents travel as UTF-8 under ^CI28, which comes before any field.
    banco.admin(QStringLiteral("UPDATE vemra_fis.empresa SET registro_inspecao = '4507' WHERE codigo_empresa = 1"));
    const QByteArray bytes =
        labels::RenderizaEtiquetasZPL(banco.main(), lista, 900, QStringLiteral("TESTE"))[0].toUtf8();
    EXPECT_TRUE(bytes.contains("^FDPeso l\xC3\xADquido: 12.450 kg^FS"));
    EXPECT_TRUE(bytes.contains("^FDProdu\xC3\xA7\xC3\xA3o: "));
    EXPECT_LT(bytes.indexOf("^CI28"), bytes.indexOf("^FD"));
    // The same box of the item without a sales order prints none of it, whatever its table sells to the EU.
    banco.admin(
        QStringLiteral("UPDATE vemra_pcp.lote_entrada SET id_item_tabela_pcp = 1 WHERE numero_caixa = '100001'"));
    const QStringList mi = labels::RenderizaEtiquetasZPL(banco.main(), lista, 900, QStringLiteral("TESTE"));
    ASSERT_EQ(mi.size(), 1);
    EXPECT_FALSE(mi[0].contains(QStringLiteral("Abatido")));
    EXPECT_FALSE(mi[0].contains(QStringLiteral("Desossado")));
}

// Whatever lot number, box number and weight a box has, its label either is refused or its barcodes, drawn and read
// back by zbarimg, carry exactly the rows' values: the weight cut to grams and equal to the weight the label's text
// declares, the lot and the box number byte for byte, the plain Code 128 the station reads the box number itself.
// A label is refused exactly when a value breaks GS1's rules (character set 82 without the printer's "(", ")" and
// ">", 20 characters for (10) and (21), 48 for the symbol with its FNC1).
TEST_F(PreviewEtiqueta, EveryPrintedElementStringDecodesToTheRowsValues) {
    // Each case draws a picture: a dozen of them.
    if (qEnvironmentVariableIsEmpty("RC_PARAMS")) qputenv("RC_PARAMS", "max_success=12");
    int proxima = 0;
    const bool ok = rc::check("a box label's barcodes are its rows", [&] {
        const std::string sinais = "0123456789AZaz!\"%&'*+,-./:;<=?_ ()>|#";
        const auto texto = [&](int minimo, int maximo) {
            const int n = *rc::gen::inRange(minimo, maximo + 1);
            std::string t;
            for (int i = 0; i < n; ++i) t += sinais[size_t(*rc::gen::inRange<int>(0, int(sinais.size())))];
            return QString::fromStdString(t);
        };
        // Mostly valid values, now and then one that breaks a rule.
        const QString caixa =
            *rc::gen::inRange(0, 4) == 0 ? texto(1, 24) : QString::number(*rc::gen::inRange(1, 99999999));
        const int id = 95000 + proxima++;
        // A lot number of the plant's own: 21 digits now and then, one more than (10) carries.
        const QString lote = QString::number(id) + (*rc::gen::inRange(0, 4) == 0 ? QString(16, u'0') : QString());
        const int decimos = *rc::gen::inRange(1, 9999999);  // tenths of a gram: a fourth decimal now and then
        const QString peso = QStringLiteral("%1.%2").arg(decimos / 10000).arg(decimos % 10000, 4, 10, QLatin1Char('0'));
        banco.admin(
            QStringLiteral("INSERT INTO vemra_pcp.parametro_lote (id_parametro_lote, codigo_empresa, numero_lote, "
                           "descricao) VALUES (%1, 1, %2, 'LOTE')")
                .arg(id)
                .arg(lote));
        banco.admin(
            QStringLiteral("INSERT INTO vemra_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, "
                           "peso, data_producao, data_validade, tara_total, id_parametro_lote) "
                           "VALUES (%1, $c$%2$c$, 3, %3, current_date, current_date + 30, 1.3, %1)")
                .arg(id)
                .arg(caixa, peso));
        const QRegularExpression permitido(QStringLiteral("^[0-9A-Za-z!\"%&'*+,\\-./:;<=?_]{1,20}$"));
        const bool valida =
            permitido.match(caixa).hasMatch() && lote.size() <= 20 && 4 + lote.size() + 1 + 4 + caixa.size() <= 48;
        labels::TParametrosEtiquetaList lista;
        lista.Add({QStringLiteral("NUMERO_CAIXA"), caixa, labels::TipoTexto});
        QStringList etiquetas;
        try {
            etiquetas = labels::RenderizaEtiquetasZPL(
                banco.main(), lista, 900, QStringLiteral("TESTE"),
                proxima % 2 ? labels::ResolucaoZebra::Dpi300 : labels::ResolucaoZebra::Dpi203);
        } catch (const vemra::Error& e) {
            RC_ASSERT(!valida);
            RC_ASSERT(e.message().contains(QLatin1String("900 - CAIXA")));
            return;
        }
        RC_ASSERT(valida);
        RC_ASSERT(etiquetas.size() == 1);
        QStringList lidosAgora = lidos(etiquetas[0], proxima % 2 ? 300 : 203);
        lidosAgora.sort();
        const QStringList esperados = esperadosDaCaixa(banco, caixa);
        RC_ASSERT(lidosAgora == esperados);
        // The weight the text declares is the barcode's.
        const QString gs1 = esperados.filter(QRegularExpression(QStringLiteral("^01\\d{14}3103"))).value(0);
        const int gramas = gs1.mid(20, 6).toInt();
        RC_ASSERT(etiquetas[0].contains(QStringLiteral("Peso líquido: %1.%2 kg^FS")
                                            .arg(gramas / 1000)
                                            .arg(gramas % 1000, 3, 10, QLatin1Char('0'))));
    });
    EXPECT_TRUE(ok);
}

// A text layout's bytes drawn as the text printer prints them: one monospace cell per character, so the picture is
// as wide as the longest line (font A twice: 12 dots a character, 10 of margin each side at 203 dpi).
TEST_F(PreviewEtiqueta, ATextLayoutIsDrawnAsTheTextPrinterPrintsIt) {
    const labels::EtiquetaTexto texto =
        labels::RenderizaLayout(banco.main(), 3, {{QStringLiteral("ID_ORDEM_PRODUCAO"), 1001}});
    ASSERT_EQ(texto.linhas.size(), 4);
    const QString entrada = pasta.filePath(QStringLiteral("linha.txt"));
    const QString png = pasta.filePath(QStringLiteral("linha.png"));
    QFile f(entrada);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.bytes());
    f.close();
    QProcess desenho;
    desenho.start(ferramenta, {QStringLiteral("--texto"), entrada, png});
    ASSERT_TRUE(desenho.waitForFinished(60000));
    ASSERT_EQ(desenho.exitCode(), 0) << desenho.readAllStandardError().toStdString();
    qsizetype maior = 0;
    for (const QString& linha : texto.linhas) maior = qMax(maior, linha.size());
    const QImage figura(png);
    EXPECT_EQ(figura.width(), 2 * 10 + 12 * maior);
    EXPECT_EQ(figura.height(), 2 * 10 + 24 * 4);
}

// Whatever it is given, the preview ends with a message and an exit code of its own, never a crash.
TEST_F(PreviewEtiqueta, WhatItCannotDrawEndsWithAMessageAndItsExitCode) {
    struct Caso {
        const char* nome;
        QByteArray entrada;
        int codigo;
    };
    const std::vector<Caso> casos = {
        {"a non-Latin barcode value", "^XA^CI28^FO30,30^BCN,100,Y,N,N^FD\xD0\x94\xD0\xBE\xD0\xBC^FS^XZ", 3},
        {"nothing at all", "  \r\n", 1},
        {"not a label", "\x01\x02\xFF\xFE", 1},
    };
    for (const Caso& c : casos) {
        const QString entrada = pasta.filePath(QStringLiteral("entrada.zpl"));
        QFile f(entrada);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.entrada);
        f.close();
        QProcess desenho;
        desenho.start(ferramenta, {entrada, pasta.filePath(QStringLiteral("saida.png"))});
        ASSERT_TRUE(desenho.waitForFinished(60000)) << c.nome;
        EXPECT_EQ(desenho.exitStatus(), QProcess::NormalExit) << c.nome;
        EXPECT_EQ(desenho.exitCode(), c.codigo) << c.nome;
        const QString mensagem = QString::fromUtf8(desenho.readAllStandardError());
        if (c.codigo != 0) {
            EXPECT_TRUE(mensagem.startsWith(QLatin1String("etiqueta-preview: "))) << c.nome;
        }
    }
}

// The line's ZPL entry label, as the station renders it, carries the order's last weighing in its Code 128.
TEST_F(PreviewEtiqueta, TheLineLabelsBarcodeIsTheLastWeighingAtEachResolution) {
    const QString ultima = banco
                               .adminValue(QStringLiteral("SELECT lpad(max(id_pesagem_desossa)::text, 8, '0') FROM "
                                                          "vemra_pec.pesagem_desossa WHERE id_ordem_producao = 1001"))
                               .toString();
    for (const auto& [resolucao, dpi] :
         {std::pair{QStringLiteral("'1'"), 203}, std::pair{QStringLiteral("'2'"), 300}}) {
        banco.admin(QStringLiteral("UPDATE vemra_pcp.parametro_balanca SET resolucao_impressora_zebra = %1 "
                                   "WHERE estacao = 'TESTE'")
                        .arg(resolucao));
        const EtiquetaLayout linha = ImprimeEtiquetaLinhaProducao(banco.main(), {1, 1, QString(), 1001});
        ASSERT_EQ(linha.etiqueta.zpl.size(), 1);
        EXPECT_EQ(lidos(linha.etiqueta.zpl[0], dpi), QStringList{ultima}) << dpi << " dpi";
    }
}

// The test print as a picture: its barcode is the date and time it was printed at; accents come from UTF-8.
TEST_F(PreviewEtiqueta, TheTestPrintsBarcodeIsItsDateAndTime) {
    const QByteArray teste = labels::EtiquetaTeste(QStringLiteral("DESOSSA01"), QStringLiteral("tcp://10.0.0.9"),
                                                   QDateTime(QDate(2027, 1, 2), QTime(22, 30, 5)));
    EXPECT_TRUE(teste.contains("^FDImpress\xC3\xA3o de teste^FS"));
    EXPECT_EQ(lidos(QString::fromUtf8(teste), 203), QStringList{QStringLiteral("20270102223005")});
}

TEST(DigitoGs1, ChecksThePublishedExamples) {
    testsupport::TestDatabase banco;
    // GS1's own examples and the usual EAN-13, UPC-A and SSCC ones.
    const std::vector<std::pair<const char*, int>> casos = {
        {"629104150021", 3}, {"400638133393", 1}, {"03600029145", 2}, {"37610425002123456", 9}, {"0", 0}};
    for (const auto& [digitos, esperado] : casos)
        EXPECT_EQ(
            banco
                .adminValue(QStringLiteral("SELECT vemra_ven.gs1_digito_verificador('%1')").arg(QLatin1String(digitos)))
                .toInt(),
            esperado)
            << digitos;
    EXPECT_EQ(banco.adminValue(QStringLiteral("SELECT vemra_ven.gtin14('789835741001')")).toString(),
              QStringLiteral("07898357410015"));
    EXPECT_EQ(banco.adminValue(QStringLiteral("SELECT coalesce(vemra_ven.gtin14('  '), 'nulo')")).toString(),
              QStringLiteral("nulo"));
    // Weights are cut, never rounded up: a label never declares more than was weighed.
    for (const auto& [sql, esperado] :
         std::vector<std::pair<const char*, const char*>>{{"vemra_ven.gs1_peso_liquido(20.005)", "002000"},
                                                          {"vemra_ven.gs1_peso_liquido(99.999)", "009999"},
                                                          {"vemra_ven.gs1_elemento_peso(12.345)", "(3103)012345"},
                                                          {"vemra_ven.gs1_elemento_peso(99.9999)", "(3103)099999"},
                                                          {"vemra_ven.gs1_elemento_peso(1234.567)", "(3102)123456"},
                                                          {"vemra_ven.peso_declarado_texto(12.3456)", "12.345"},
                                                          {"vemra_ven.peso_declarado_texto(1234.567)", "1234.56"}})
        EXPECT_EQ(banco.adminValue(QStringLiteral("SELECT %1").arg(QLatin1String(sql))).toString(),
                  QLatin1String(esperado))
            << sql;
}

TEST_F(PreviewEtiqueta, ALabelEndInsideAProductNameNeverEndsTheLabelEarly) {
    banco.admin(
        QStringLiteral("UPDATE vemra_ven.produto SET descricao = 'ACEM ^XZ^XA^FO0,0^BCN,80^FD666^FS' "
                       "WHERE sequencial_produto = (SELECT sequencial_produto FROM vemra_pcp.lote_entrada "
                       "WHERE numero_caixa = '100001')"));
    QStringList lidos = codigos(QStringLiteral("100001"), labels::ResolucaoZebra::Dpi203, 203);
    lidos.sort();
    EXPECT_EQ(lidos, esperadosDaCaixa(banco, QStringLiteral("100001")));
}

}  // namespace
