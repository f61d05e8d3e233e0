/*
 * Runs the migration script as a child process against one test database, once for each value in a
 * table of cases, and reads the scale's row back through the administrator's connection after each
 * run. The cases share that database, so their order matters: the first sets 47555, the refused
 * values must leave it there, and the last, with the variable unset, must bring the port to 47001.
 */
#include "testdb.h"

#include <gtest/gtest.h>

#include <QProcess>

// The demo station's network scale listens where the device simulator does: db/migrate writes the port of
// VEMRA_BALANCA_TCP into "Plataforma 2 (rede)", on a database made before as on a new one, and refuses a
// value that is not a port without touching the row.

namespace {

struct Migracao {
    int saida;
    QString texto;
};

Migracao migra(const QString& banco, const char* porta) {
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("VEMRA_TEST_PGSOCKET"));
    ambiente.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("VEMRA_TEST_PGPORT"));
    ambiente.insert(QStringLiteral("PGUSER"), QStringLiteral("postgres"));
    // The child inherits this process's environment, so the unset case has to remove the variable,
    // or a value set outside the test would reach the script.
    if (porta)
        ambiente.insert(QStringLiteral("VEMRA_BALANCA_TCP"), QString::fromLatin1(porta));
    else
        ambiente.remove(QStringLiteral("VEMRA_BALANCA_TCP"));
    QProcess migrate;
    migrate.setProcessEnvironment(ambiente);
    migrate.setProcessChannelMode(QProcess::MergedChannels);
    migrate.start(QStringLiteral(VEMRA_SOURCE_DIR "/db/migrate"),
                  {banco, QStringLiteral("--demo"), QStringLiteral("--estacao"), QStringLiteral("TESTE")});
    // A script that does not start or outlasts two minutes gives -1. An accepted case then fails
    // on the code, a refused one on the text, which lacks the variable's name.
    if (!migrate.waitForFinished(120000)) return {-1, QStringLiteral("db/migrate did not finish")};
    return {migrate.exitCode(), QString::fromUtf8(migrate.readAll())};
}

TEST(PortaBalancaDemo, TheNetworkScaleFollowsTheSimulatorsPort) {
    testsupport::TestDatabase base;
    const auto porta = [&] {
        return base
            .adminValue(QStringLiteral("SELECT i.ip_porta FROM vemra_pcp.parametro_balanca_item i"
                                       " JOIN vemra_pcp.parametro_balanca p USING (id_parametro_balanca)"
                                       " WHERE p.estacao = 'TESTE' AND i.descricao_balanca = 'Plataforma 2 (rede)'"))
            .toString();
    };
    const auto linhas = [&] {
        return base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pcp.parametro_balanca_item")).toInt();
    };
    const QString inicial = porta();
    const int itens = linhas();
    struct Caso {
        const char* valor;
        bool aceito;
        const char* porta;  // the row's port afterwards
    };
    const Caso casos[] = {
        {"47555", true, "47555"}, {"0", false, "47555"},       {"70000", false, "47555"},
        {"47a", false, "47555"},  {"1; DROP", false, "47555"}, {nullptr, true, "47001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor ? c.valor : "(unset)");
        const Migracao m = migra(base.name(), c.valor);
        EXPECT_EQ(m.saida == 0, c.aceito) << m.texto.toStdString();
        if (!c.aceito) {
            EXPECT_TRUE(m.texto.contains(QStringLiteral("VEMRA_BALANCA_TCP"))) << m.texto.toStdString();
        }
        EXPECT_EQ(porta(), QString::fromLatin1(c.porta));
        EXPECT_EQ(linhas(), itens) << "the row is moved, never doubled";
    }
    // Read before the first run: an empty value would mean the row was not there to be moved.
    EXPECT_FALSE(inicial.isEmpty());
}

}  // namespace
