/*
 * Checks the shared routines against a real test database whose content the fixture supplies. Most
 * tests create a ModuleDatabase first, because the routines take no connection argument and find
 * the one it sets up; changes made through database.admin() run in another session and are read
 * back through the routine under test. Failures are checked by exception type and exact message,
 * as callers show these texts as they are thrown. The station name tests need no database and
 * steer the result through an environment variable instead.
 */
#include "common/routines.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QSysInfo>

namespace {

using testsupport::ModuleDatabase;

TEST(Routines, ServerClockUserAndCompany) {
    ModuleDatabase database;
    // The server time comes back cut to whole seconds, so it can trail the local clock by up to a
    // second even when both agree; the five second limit covers that and small clock drift in
    // either direction.
    const QDateTime server = DataHoraServidor();
    EXPECT_LT(std::abs(server.secsTo(QDateTime::currentDateTime())), 5);
    EXPECT_EQ(server.time().msec(), 0);
    EXPECT_EQ(UsuarioAtual(), "OPERADOR");
    EXPECT_EQ(EmpresaAtual(), QVariant(1));
    // The comparison is exact, down to the lower-case í among the capitals. An unknown company
    // such as 999 gives an empty text, not an exception.
    EXPECT_EQ(NomeEmpresa(1), "FRIGORíFICO VALE VERDE LTDA");
    EXPECT_EQ(NomeEmpresa(999), "");
}

// Zero and negative codes mean no particular company and get a fixed text. This differs from an
// unknown positive code, which is looked up and comes back empty.
TEST(Routines, NomeEmpresaOfNoCompanyNeverAsksTheDatabase) {
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");  // there is not even a connection here
    EXPECT_EQ(NomeEmpresa(-1), "<Todas>");
}

TEST(Routines, LogotipoEmpresaIsNoneWithoutAPictureAndNeverAnError) {
    ModuleDatabase database;
    EXPECT_TRUE(LogotipoEmpresa().isNull());
    // The doubled backslash leaves \x00ff for PostgreSQL, which reads it as two bytes in hex form.
    // They are present but cannot be decoded as an image, so the routine must fall back to a null
    // image.
    database.admin(QStringLiteral("UPDATE vemra_fis.empresa SET logotipo = '\\x00ff' WHERE codigo_empresa = 1"));
    EXPECT_TRUE(LogotipoEmpresa().isNull());  // not a picture
    // Width and height differ so that a swapped or defaulted size would be noticed.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    // Saving opens the closed buffer for writing and fills png with the encoded bytes.
    image.save(&buffer, "PNG");
    database.admin(QStringLiteral("UPDATE vemra_fis.empresa SET logotipo = '\\x%1' WHERE codigo_empresa = 1")
                       .arg(QString::fromLatin1(png.toHex())));
    EXPECT_EQ(LogotipoEmpresa().size(), QSize(4, 3));
}

// The arguments are the table, the field wanted, the key field, an extra condition and the key
// value. With key 2 and no condition the row of company 2 answers; key 9 matches nothing and gives
// an invalid QVariant.
TEST(Routines, BuscaCampoReturnsTheFirstRowOrNull) {
    ModuleDatabase database;
    EXPECT_EQ(BuscaCampo("VEMRA_FIS.EMPRESA", "NOME_FANTASIA", "CODIGO_EMPRESA", "", 2.0).toString(), "VV NORDESTE");
    EXPECT_FALSE(BuscaCampo("VEMRA_FIS.EMPRESA", "NOME_FANTASIA", "CODIGO_EMPRESA", "", 9.0).isValid());
    EXPECT_EQ(BuscaCampo("VEMRA.USUARIO_EMPRESA", "CODIGO_EMPRESA", "USUARIO", "CODIGO_EMPRESA > 0",
                         QStringLiteral("SUPERVISOR"))
                  .toDouble(),
              1.0);
    // Company 2 exists, but the extra condition is combined with the key and excludes it, since 2
    // is not above 5.
    EXPECT_FALSE(
        BuscaCampo("VEMRA_FIS.EMPRESA", "NOME_FANTASIA", "CODIGO_EMPRESA", "CODIGO_EMPRESA > 5", 2.0).isValid());
}

TEST(Routines, BuscaConfiguracaoFindsExpressionsUnderTheirOwnText) {
    ModuleDatabase database;
    EXPECT_EQ(BuscaConfiguracao("VERSAO_CONTROLE_ESTOQUE").toInt(), 2);
    // The caller passes an SQL expression and gets its value back under that same text, although
    // the expression is not a plain column name.
    EXPECT_EQ(BuscaConfiguracao("coalesce(utiliza_rendimento,0)").toInt(), 0);
    // With the configuration row gone the answer is an invalid QVariant, which callers can tell
    // apart from a stored 0.
    database.admin(QStringLiteral("DELETE FROM vemra.config_vemra"));
    EXPECT_FALSE(BuscaConfiguracao("VERSAO_CONTROLE_ESTOQUE").isValid());
}

TEST(Routines, ProximoSequencialChecksTheNameAndKeepsTheTransaction) {
    ModuleDatabase database;
    // Surrounding blanks and letter case are ignored. Both calls reach the same sequence, so the
    // second number is exactly one above the first.
    const double first = ProximoSequencial(QStringLiteral("  VEMRA_PEC.SQ_PESAGEM_DESOSSA "));
    EXPECT_EQ(ProximoSequencial(QStringLiteral("vemra_pec.sq_pesagem_desossa")), first + 1);
    // The refusals run inside an open transaction because a failed statement would make the server
    // reject everything after it until a rollback. The check after the loop shows that all three
    // refusals leave the transaction usable.
    db::Transaction t(database.main());
    // The three names are a sequence that does not exist, text that is no name at all, and an
    // existing relation that is a table and not a sequence.
    for (const QString& bad : {QStringLiteral("VEMRA_PEC.NAO_EXISTE"), QStringLiteral("x; drop table t"),
                               QStringLiteral("vemra_fis.empresa")}) {
        try {
            // The blank put in front must be gone from the message, while the name keeps the
            // letter case it was given.
            ProximoSequencial(QStringLiteral(" ") + bad);
            FAIL() << bad.toStdString();
        } catch (const vemra::Error& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Sequence ") + bad + QStringLiteral(" não existe!"));
        }
    }
    EXPECT_FALSE(database.main().transactionFailed());
}

TEST(Routines, ClausulaInChoosesTheColumnByKindAndIsPrivateToTheSession) {
    ModuleDatabase database;
    // Rows are grouped by key, so clearing key 7 first makes the later count depend on this test's
    // inserts alone.
    LimpaClausulaIn(7);
    // An int and a double both land in numero, the date in data and the text in caracter.
    InsereClausulaIn(7, 42);
    InsereClausulaIn(7, 2.5);
    InsereClausulaIn(7, QDateTime(QDate(2026, 12, 15), QTime(6, 0)));
    InsereClausulaIn(7, QStringLiteral("TR"));
    // The kind of the QVariant decides, not whether its value could be converted: an int is
    // accepted above, yet a qint64 holding 5 is refused, as are a bool, a null and a QSize.
    for (const QVariant& bad : {QVariant(true), QVariant(qint64(5)), QVariant(), QVariant(QSize(1, 1))}) {
        try {
            InsereClausulaIn(7, bad);
            FAIL();
        } catch (const vemra::Error& e) {
            EXPECT_EQ(e.message(), "Tipo de dado inválido!");
        }
    }
    db::Query q;
    // The order is fixed by the sort: 2.5 and 42 come first, then the rows without a number. Among
    // those, TR precedes the date row, whose caracter is null and which PostgreSQL puts last in
    // ascending order.
    q.setSql(QStringLiteral(
        "SELECT numero, data, caracter FROM vemra.clausula_in WHERE chave = 7 ORDER BY numero NULLS LAST, caracter"));
    q.open();
    // Four rows for four accepted values also show that the refused ones stored nothing.
    ASSERT_EQ(q.recordCount(), 4);
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("numero")).asFloat(), 2.5);
    q.next();
    EXPECT_DOUBLE_EQ(q.field(QStringLiteral("numero")).asFloat(), 42);
    q.next();
    EXPECT_EQ(q.field(QStringLiteral("caracter")).asString(), "TR");
    q.next();
    EXPECT_EQ(q.field(QStringLiteral("data")).asDateTime(), QDateTime(QDate(2026, 12, 15), QTime(6, 0)));
    // Another session sees none of it.
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra.clausula_in")), "0");
    LimpaClausulaIn(7);
    // The open query still holds the rows it read, so it must be closed and opened again to see
    // the deletion.
    q.close();
    q.open();
    EXPECT_TRUE(q.isEmpty());
}

TEST(Routines, RegistraUsoLayoutStampsTheLayoutOnTheNamedConnection) {
    ModuleDatabase database;
    database.admin(
        QStringLiteral("INSERT INTO vemra_ven.layout_exp (id_layout_exp, descricao) VALUES (990005, 'Caixa')"));
    // The connection is found by its logical name whatever the letter case. A name that belongs to
    // no connection must throw, not fall back to another one.
    RegistraUsoLayout(QStringLiteral("data_base"), 990005);
    EXPECT_EQ(database.adminValue(QStringLiteral(
                  "SELECT data_utilizacao IS NOT NULL FROM vemra_ven.layout_exp WHERE id_layout_exp = 990005")),
              "t");
    EXPECT_THROW(RegistraUsoLayout(QStringLiteral("Nenhuma"), 990005), vemra::Error);
}

// One case for the parameterized test: the value put in the ClientName variable, and whether the
// machine's own name is expected instead of it.
struct Station {
    const char* clientName;
    bool usesComputer;
};

class NomeEstacaoTest : public ::testing::TestWithParam<Station> {};

TEST_P(NomeEstacaoTest, UsesTheClientNameOnlyWhenItIsUsable) {
    const Station& s = GetParam();
    qputenv("ClientName", s.clientName);
    // The expected machine name is cut at the first dot and then to 15 characters. For example,
    // srv-desossa-linha01.local becomes srv-desossa-lin and, after the loop below,
    // SRV-DESOSSA-LIN.
    QString computer = QSysInfo::machineHostName().section(QLatin1Char('.'), 0, 0).left(15);
    // Only a to z are raised, by the fixed distance of 32 between the two cases in ASCII, so
    // accented letters keep their form.
    for (QChar& c : computer)
        if (c >= u'a' && c <= u'z') c = QChar(c.unicode() - 32);
    EXPECT_EQ(NomeEstacao(), s.usesComputer ? computer : QString::fromUtf8(s.clientName).toUpper());
    // The variable belongs to the whole process, so it is removed before another test can read it.
    qunsetenv("ClientName");
}

// The first six values are unusable and give the machine name: empty, blank, certain fixed texts,
// a name containing a question mark. The last two are used in capitals, desossa01 as DESOSSA01 and
// Bal1 as BAL1.
INSTANTIATE_TEST_SUITE_P(ClientNames, NomeEstacaoTest,
                         ::testing::Values(Station{"", true}, Station{"   ", true}, Station{"Console", true},
                                           Station{"MS Sans Serif", true}, Station{"PC1", true},
                                           Station{"DESO?A01", true}, Station{"desossa01", false},
                                           Station{"Bal1", false}));

TEST(RegistroAlterado, SeesOnlyRealChanges) {
    testsupport::ModuleDatabase database;
    database.admin(
        QStringLiteral("CREATE TABLE vemra.teste_r (id numeric, nome varchar(10), foto bytea); "
                       "INSERT INTO vemra.teste_r VALUES (1, 'A', '\\x01')"));
    db::Query q;
    q.setSql(QStringLiteral("SELECT * FROM vemra.teste_r"));
    // A null pointer and a closed query count as unchanged, so callers need no check of their own.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    q.setCachedUpdates(true);
    q.open();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.edit();
    // The text 1 is compared with the numeric 1 by value, so typing the same content again is no
    // change even though the row is in edit state.
    q.setValue(QStringLiteral("id"), QStringLiteral("1"));  // retyped with the same values
    q.setValue(QStringLiteral("nome"), QStringLiteral("A"));
    EXPECT_FALSE(RegistroAlterado(&q));
    q.setValue(QStringLiteral("nome"), QStringLiteral("B"));
    EXPECT_TRUE(RegistroAlterado(&q));
    // Cancelling drops the changed name, so the next check depends on the binary field alone.
    q.cancel();
    q.edit();
    q.setValue(QStringLiteral("foto"), QByteArray("\x02"));
    EXPECT_TRUE(RegistroAlterado(&q));
    q.cancel();
    // A new row counts as unchanged while nothing has been filled in, and as changed from the
    // first value on.
    q.append();
    EXPECT_FALSE(RegistroAlterado(&q));
    q.setValue(QStringLiteral("nome"), QStringLiteral("N"));
    EXPECT_TRUE(RegistroAlterado(&q));
}

}  // namespace
