#include "testdb.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>

namespace {

QString built(const char* path) {
    return qEnvironmentVariable("VEMRA_BINARY_DIR") + QLatin1Char('/') + QLatin1String(path);
}

TEST(Biblioteca, ExportsExactlyTheThreeEntryPoints) {
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), built("src/libpesagemdesossa.so")});
    ASSERT_TRUE(nm.waitForFinished(30000));
    QStringList names;
    for (const QString& line : QString::fromLatin1(nm.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
        names << line.section(u' ', -1);
    names.sort();
    EXPECT_EQ(names, (QStringList{QStringLiteral("DBSync"), QStringLiteral("Ex_F_PesagemDesossa"),
                                  QStringLiteral("LibExit")}));
}

QProcessEnvironment hostEnvironment(testsupport::TestDatabase& database) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("VEMRA_TEST_PGHOST"));
    env.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("VEMRA_TEST_PGPORT"));
    env.insert(QStringLiteral("PGDATABASE"), database.name());
    env.insert(QStringLiteral("PGUSER"), QStringLiteral("OPERADOR"));
    env.insert(QStringLiteral("PGPASSWORD"), testsupport::passwordOf(QStringLiteral("OPERADOR")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

// The host loads the module, synchronises, opens the screen, calls LibExit and unloads it, twice in one process.
TEST(Biblioteca, TheHostLoadsUsesAndUnloadsTheModuleTwice) {
    testsupport::TestDatabase database;
    QProcess host;
    host.setProcessEnvironment(hostEnvironment(database));
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(built("host/erp-host"), {QStringLiteral("--module"), built("src/libpesagemdesossa.so"),
                                        QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--auto-close"),
                                        QStringLiteral("300"), QStringLiteral("--notice-after-unload")});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(host.readAll());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("ERROR: AddressSanitizer"))) << output.toStdString();
    // After each unloading the host's own notice processor handles its session's notices again.
    EXPECT_EQ(output.count(QStringLiteral("erp-host notice: NOTICE:  aviso depois de descarregar o modulo")), 2)
        << output.toStdString();
    // Every parameter row the host left was consumed by DBSync.
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra.vemra_session_dados")), "0");
}

// A host that has no Qt application gets a clear refusal in its log, and its connection stays as it was.
TEST(Biblioteca, WithoutAQtApplicationTheModuleRefusesAndNeverCrashes) {
    testsupport::TestDatabase database;
    QProcess host;
    QProcessEnvironment env = hostEnvironment(database);
    // What the unloaded module leaves allocated can no longer be traced to its code; this host checks crashes.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               qEnvironmentVariable("ASAN_OPTIONS") + QStringLiteral(":detect_leaks=0"));
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(built("tests/entry/modulo-sem-aplicacao"), {built("src/libpesagemdesossa.so")});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(host.readAll());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("precisa da aplicação Qt do sistema: a conexão não foi sincronizada")))
        << output.toStdString();
    EXPECT_TRUE(output.contains(QStringLiteral("host: connection usable"))) << output.toStdString();
}

}  // namespace
