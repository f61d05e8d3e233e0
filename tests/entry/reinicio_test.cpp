// The database server restarting under an open module. This program stops and starts the test cluster's server,
// so its tests run alone (RUN_SERIAL).

#include "common/guard.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "entry/datamodule.h"
#include "entry/erro.h"
#include "entry/library.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <unistd.h>
#include <QPlainTextEdit>
#include <QProcess>

namespace {

const QString kPerdida = QStringLiteral(
    "A conexão com o banco de dados foi perdida. Aguarde o servidor voltar a responder e repita a operação.");

// The test cluster's server, stopped and started with pg_ctl (as the postgres user when the tests run as root,
// since the server refuses to run as root). A server this object stopped is started again when it goes.
class Servidor {
public:
    ~Servidor() {
        if (parado_) pgCtl({QStringLiteral("-l"), cluster() + QStringLiteral("/server.log"), QStringLiteral("start")});
    }
    void para() {
        pgCtl({QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("stop")});
        parado_ = true;
    }
    void inicia() {
        pgCtl({QStringLiteral("-l"), cluster() + QStringLiteral("/server.log"), QStringLiteral("start")});
        parado_ = false;
    }

private:
    static QString cluster() { return qEnvironmentVariable("VEMRA_TEST_CLUSTER"); }
    static void pgCtl(const QStringList& acao) {
        ASSERT_FALSE(cluster().isEmpty()) << "VEMRA_TEST_CLUSTER is not set: run the tests through './run test'";
        QString programa = QStringLiteral("/usr/lib/postgresql/15/bin/pg_ctl");
        QStringList argumentos = QStringList{QStringLiteral("-D"), cluster() + QStringLiteral("/data"),
                                             QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60")} +
                                 acao;
        if (getuid() == 0) {
            argumentos = QStringList{QStringLiteral("-u"), QStringLiteral("postgres"), QStringLiteral("--"), programa} +
                         argumentos;
            programa = QStringLiteral("runuser");
        }
        QProcess pgctl;
        pgctl.setProcessChannelMode(QProcess::MergedChannels);
        pgctl.start(programa, argumentos);
        ASSERT_TRUE(pgctl.waitForFinished(90000));
        ASSERT_EQ(pgctl.exitCode(), 0) << pgctl.readAll().toStdString();
    }
    bool parado_ = false;
};

class ReinicioTest : public ::testing::Test {
protected:
    void SetUp() override {
        database.admin(QStringLiteral("CREATE TABLE vemra.teste_reinicio (n numeric)"));
        host = database.connectAs(QStringLiteral("OPERADOR"));
        // The host's parameters: company 2 by default (the host's session itself works for company 1).
        PGresult* r = PQexec(host,
                             "INSERT INTO vemra.vemra_session (name, c_value, n_value) "
                             "VALUES ('*BDE*LANGUAGE', '1', 1), ('*BDE*DEFAULT COMPANY', '2', 2)");
        ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
        PQclear(r);
        CarregaModulo();
        SincronizaModulo(host);
    }
    void TearDown() override { DescarregaModulo(); }

    // The message a statement on the module's connection fails with.
    QString falha(const QString& sql = QStringLiteral("SELECT 1")) {
        try {
            DataModule_Library->Database1.execute(sql);
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.connectionLost()) << e.sqlState().toStdString();
            return e.message();
        }
        return QStringLiteral("(no failure)");
    }

    testsupport::TestDatabase database;
    pg_conn* host = nullptr;
};

TEST_F(ReinicioTest, ALostConnectionIsSaidClearlyAndTheModuleGoesOnOnceTheServerIsBack) {
    db::Database& banco = DataModule_Library->Database1;
    auto transacao = std::make_unique<db::Transaction>(banco);
    banco.execute(QStringLiteral("INSERT INTO vemra.teste_reinicio VALUES (1)"));
    Servidor servidor;
    servidor.para();

    // The statement that meets the loss, and every one while the server is down: the same clear message, never
    // libpq's own text.
    EXPECT_EQ(falha(QStringLiteral("INSERT INTO vemra.teste_reinicio VALUES (2)")), kPerdida);
    EXPECT_EQ(falha(), kPerdida);
    DataModule_Library->setIdiomaAtivo(TDataModule_Library::Ingles);
    EXPECT_EQ(falha(),
              "The connection to the database was lost. Wait until the server answers again and repeat "
              "the operation.");
    DataModule_Library->setIdiomaAtivo(TDataModule_Library::Portugues);
    // The error window shows it as it is: there is no database to translate it.
    QString mostrado;
    testsupport::whenModal([&](QWidget* w) {
        mostrado = F_Erro->Memo1->toPlainText();
        w->close();
    });
    vemra::guarded([&] { banco.execute(QStringLiteral("SELECT 1")); });
    EXPECT_EQ(mostrado, kPerdida);
    EXPECT_TRUE(F_Erro->sMensagemTecnica.contains(QStringLiteral("SELECT 1")));

    servidor.inicia();
    banco.resetTraffic();
    // The next statement finds the server again: the same connection object, a new session with the module's
    // role, formats and the host's default company.
    db::Query q(banco);
    q.setSql(
        QStringLiteral("SELECT current_user::text AS papel, vemra.pkg_vemra__get_empresa() AS empresa, "
                       "current_setting('datestyle') AS formato"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("papel")).asString(), "vemra_user");
    EXPECT_EQ(q.field(QStringLiteral("empresa")).asInteger(), 2);
    EXPECT_EQ(q.field(QStringLiteral("formato")).asString(), "ISO, DMY");
    EXPECT_EQ(banco.handle(), host);
    EXPECT_EQ(PQstatus(host), CONNECTION_OK);  // the host's handle works again, too
    EXPECT_EQ(banco.traffic().roundTrips, banco.traffic().statements + 1) << "the reconnection counts once";

    // The transaction the restart ended is not taken for recorded: its owner refuses to commit, and the
    // statements it ran afterwards were not committed one by one either.
    banco.execute(QStringLiteral("INSERT INTO vemra.teste_reinicio VALUES (3)"));
    EXPECT_THROW(transacao->commit(), db::DatabaseError);
    transacao.reset();
    EXPECT_FALSE(banco.inTransaction());
    db::Query contagem(banco);
    contagem.setSql(QStringLiteral("SELECT count(*) AS n FROM vemra.teste_reinicio"));
    contagem.open();
    EXPECT_EQ(contagem.field(QStringLiteral("n")).asInteger(), 0);
}

}  // namespace
