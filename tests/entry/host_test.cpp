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

// The host loads the module, synchronises, opens the screen, calls LibExit and unloads it, twice in one process.
TEST(Biblioteca, TheHostLoadsUsesAndUnloadsTheModuleTwice) {
    testsupport::TestDatabase database;
    QProcess host;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PGHOST"), qEnvironmentVariable("VEMRA_TEST_PGHOST"));
    env.insert(QStringLiteral("PGPORT"), qEnvironmentVariable("VEMRA_TEST_PGPORT"));
    env.insert(QStringLiteral("PGDATABASE"), database.name());
    env.insert(QStringLiteral("PGUSER"), QStringLiteral("OPERADOR"));
    env.insert(QStringLiteral("PGPASSWORD"), testsupport::passwordOf(QStringLiteral("OPERADOR")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    host.setProcessEnvironment(env);
    host.setProcessChannelMode(QProcess::MergedChannels);
    host.start(built("host/erp-host"),
               {QStringLiteral("--module"), built("src/libpesagemdesossa.so"), QStringLiteral("--repeat"),
                QStringLiteral("2"), QStringLiteral("--auto-close"), QStringLiteral("300")});
    ASSERT_TRUE(host.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(host.readAll());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << output.toStdString();
    EXPECT_FALSE(output.contains(QStringLiteral("ERROR: AddressSanitizer"))) << output.toStdString();
    // Every parameter row the host left was consumed by DBSync.
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra.vemra_session_dados")), "0");
}

}  // namespace
