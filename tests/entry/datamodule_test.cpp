/*
 * Checks how the data module takes its session settings and language from a database. In the first
 * two tests the host's connection leaves parameter rows in a session table and Sincroniza reads
 * and removes them, adopting that same connection. In the other two the module gets its parameters
 * directly and opens a connection of its own, whose role, company and date format are then asked
 * of the server.
 */
#include "entry/datamodule.h"
#include "entry/erro.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QCoreApplication>

namespace {

class DataModuleTest : public ::testing::Test {
protected:
    void SetUp() override { host = database.connectAs(QStringLiteral("OPERADOR")); }

    // The host leaves its rows in its own session before calling DBSync.
    void hostRow(const char* name, const char* value, int order) {
        // Held in a named variable because values keeps a bare pointer into it, which must stay
        // valid until PQexecParams returns.
        const QByteArray n = QByteArray::number(order);
        const char* values[] = {name, value, n.constData()};
        PGresult* r = PQexecParams(host, "INSERT INTO vemra.vemra_session (name, c_value, n_value) VALUES ($1, $2, $3)",
                                   3, nullptr, values, nullptr, nullptr, 0);
        ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
    }

    int sessionRows() {
        PGresult* r = PQexec(host, "SELECT count(*) FROM vemra.vemra_session");
        // The text belongs to the result, so it is turned into a number before PQclear frees it.
        const int n = QByteArray(PQgetvalue(r, 0, 0)).toInt();
        PQclear(r);
        return n;
    }

    testsupport::TestDatabase database;
    pg_conn* host = nullptr;
};

TEST_F(DataModuleTest, SessionParametersAreReadInOrderAndConsumed) {
    TDataModule_Library dados;
    // The rows go in with order numbers 3, 1 and 2 and are expected back as 1, 2, 3. The *BDE*
    // marks are dropped wherever they stand, so "*BDE*SERVER *BDE*NAME" becomes "SERVER NAME".
    hostRow("*BDE*USER NAME", "OPERADOR", 3);
    hostRow("*BDE*LANGUAGE", "1", 1);
    hostRow("*BDE*SERVER *BDE*NAME", "127.0.0.1:5432", 2);
    hostRow("OUTRO", "fica", 4);
    dados.Sincroniza(host);
    EXPECT_EQ(dados.Database1.params(),
              (QStringList{QStringLiteral("LANGUAGE=1"), QStringLiteral("SERVER NAME=127.0.0.1:5432"),
                           QStringLiteral("USER NAME=OPERADOR")}));
    EXPECT_EQ(dados.Database1.handle(), host);
    EXPECT_EQ(sessionRows(), 1);  // only the row that is not the module's stays

    dados.Sincroniza(host);  // nothing new left by the host
    // A synchronisation replaces the parameters instead of adding to them: with no new rows the
    // list ends up empty.
    EXPECT_TRUE(dados.Database1.params().isEmpty());
    EXPECT_EQ(dados.idiomaAtivo(), TDataModule_Library::Portugues);
}

TEST_F(DataModuleTest, TheLanguageParameterSwitchesTranslatedScreens) {
    TDataModule_Library dados;
    hostRow("*BDE*LANGUAGE", "3", 1);
    dados.Sincroniza(host);
    EXPECT_EQ(dados.idiomaAtivo(), TDataModule_Library::Ingles);
    EXPECT_EQ(QCoreApplication::translate("TF_Erro", "Copiar informações técnicas"), "Copy technical information");
    {
        // Built after the switch to English, the window takes its texts in that language. It is
        // gone before the language changes again.
        TF_Erro janela;
        EXPECT_EQ(janela.Fechar1->text(), "Close");
    }
    // Order number 1 can be used again because the previous synchronisation consumed its row.
    hostRow("*BDE*LANGUAGE", "2", 1);
    dados.Sincroniza(host);
    EXPECT_EQ(QCoreApplication::translate("TF_Erro", "Fechar"), "Cerrar");
    // A value that is not a number falls back to Portuguese, and the Spanish texts loaded just
    // before must give way to the source texts.
    hostRow("*BDE*LANGUAGE", "inglês", 1);
    dados.Sincroniza(host);
    EXPECT_EQ(dados.idiomaAtivo(), TDataModule_Library::Portugues);
    EXPECT_EQ(QCoreApplication::translate("TF_Erro", "Fechar"), "Fechar");
}

TEST_F(DataModuleTest, TheModulesOwnConnectionTakesTheRoleFormatsAndCompany) {
    TDataModule_Library dados;
    dados.Database1.setParams({QStringLiteral("HOST=") + qEnvironmentVariable("VEMRA_TEST_PGHOST"),
                               QStringLiteral("PORT=") + qEnvironmentVariable("VEMRA_TEST_PGPORT"),
                               QStringLiteral("DATABASE NAME=") + database.name(), QStringLiteral("USER NAME=OPERADOR"),
                               QStringLiteral("PASSWORD=") + testsupport::passwordOf(QStringLiteral("OPERADOR")),
                               QStringLiteral("DEFAULT COMPANY=2")});
    dados.Database1.open();
    PGresult* r = PQexec(dados.Database1.handle(),
                         "SELECT current_user, vemra.pkg_vemra__get_empresa(), current_setting('datestyle')");
    // The login is OPERADOR, yet the session acts as vemra_user: opening the connection switches
    // the role.
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "vemra_user");
    EXPECT_STREQ(PQgetvalue(r, 0, 1), "2");
    EXPECT_STREQ(PQgetvalue(r, 0, 2), "ISO, DMY");
    PQclear(r);
}

TEST_F(DataModuleTest, AUserOutsideTheModulesRoleOpensWithTheRightsOfItsOwn) {
    TDataModule_Library dados;
    dados.Database1.setParams({QStringLiteral("HOST=") + qEnvironmentVariable("VEMRA_TEST_PGHOST"),
                               QStringLiteral("PORT=") + qEnvironmentVariable("VEMRA_TEST_PGPORT"),
                               QStringLiteral("DATABASE NAME=") + database.name(), QStringLiteral("USER NAME=CONSULTA"),
                               QStringLiteral("PASSWORD=") + testsupport::passwordOf(QStringLiteral("CONSULTA"))});
    dados.Database1.open();  // the read-only user is not refused for want of the weighing role
    PGresult* r = PQexec(dados.Database1.handle(), "SELECT current_user, vemra.pkg_vemra__get_empresa()");
    EXPECT_STREQ(PQgetvalue(r, 0, 0), "CONSULTA");
    // No DEFAULT COMPANY was given here, and the company comes out as 1; the test above passed 2
    // and got 2.
    EXPECT_STREQ(PQgetvalue(r, 0, 1), "1");
    PQclear(r);
}

}  // namespace
