// erp-host: a small stand-in for the ERP desktop application. It opens its database connection, leaves the
// session parameters, loads the production-entry module and calls its entry points the way the ERP does:
// DBSync with the open connection, Ex_F_PesagemDesossa, LibExit, then unloads the library.

#include "hostsession.h"

#include <dlfcn.h>
#include <libpq-fe.h>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

using DBSyncFn = void (*)(void*, pg_conn*, void*);
using OpenFn = void (*)(void*, bool);
using ExitFn = void (*)();

void fail(const QString& message) {
    std::fprintf(stderr, "erp-host: %s\n", qPrintable(message));
    std::exit(1);
}

// For unattended runs: closes whatever modal window is open every `ms` milliseconds.
void closeModalWindowsEvery(int ms) {
    auto* timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    timer->start(ms);
}

// The host's own handling of its session's notices; the module must give it back when it is unloaded.
void hostNotice(void* prefix, const char* message) {
    std::fprintf(stderr, "%s%s", static_cast<const char*>(prefix), message);
}

// A statement that makes the server send a notice (checks that unloading left the connection's notice handling
// to the host).
void raiseNotice(pg_conn* conn) {
    PQclear(PQexec(conn, "DO $$ BEGIN RAISE NOTICE 'aviso depois de descarregar o modulo'; END $$"));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("erp-host"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Loads the production-entry module on an ERP database connection.\n"
        "The connection comes from --conninfo or the PG* environment (PGHOST, PGPORT, PGDATABASE, PGUSER, "
        "PGPASSWORD)."));
    parser.addHelpOption();
    const QCommandLineOption module(
        {QStringLiteral("m"), QStringLiteral("module")}, QStringLiteral("Path of libpesagemdesossa.so."),
        QStringLiteral("path"),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../src/libpesagemdesossa.so")));
    const QCommandLineOption conninfo(QStringLiteral("conninfo"),
                                      QStringLiteral("libpq connection string (no password: use PGPASSWORD)."),
                                      QStringLiteral("text"));
    const QCommandLineOption language(QStringLiteral("language"),
                                      QStringLiteral("Interface language: 1 Portuguese, 2 Spanish, 3 English."),
                                      QStringLiteral("n"), qEnvironmentVariable("VEMRA_LANGUAGE", QStringLiteral("1")));
    const QCommandLineOption company(QStringLiteral("company"), QStringLiteral("Default company code."),
                                     QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption nonModal(QStringLiteral("non-modal"),
                                      QStringLiteral("Open the screen without waiting (the host's event loop runs)."));
    const QCommandLineOption repeat(QStringLiteral("repeat"),
                                    QStringLiteral("Load, use and unload the module this many times."),
                                    QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption autoClose(QStringLiteral("auto-close"),
                                       QStringLiteral("Close modal windows after this many milliseconds (tests)."),
                                       QStringLiteral("ms"));
    const QCommandLineOption noticeAfterUnload(
        QStringLiteral("notice-after-unload"),
        QStringLiteral("After each unloading, run a statement that raises a notice (tests)."));
    parser.addOptions({module, conninfo, language, company, nonModal, repeat, autoClose, noticeAfterUnload});
    parser.process(app);

    QString error;
    pg_conn* conn = host::connect(parser.value(conninfo), &error);
    if (!conn) fail(QStringLiteral("no database connection: ") + error);
    static char noticePrefix[] = "erp-host notice: ";
    PQsetNoticeProcessor(conn, hostNotice, noticePrefix);
    if (parser.isSet(autoClose)) closeModalWindowsEvery(parser.value(autoClose).toInt());

    const host::SessionSettings settings{parser.value(language).toInt(), parser.value(company).toInt()};
    const int times = std::max(1, parser.value(repeat).toInt());
    for (int i = 0; i < times; ++i) {
        if (!host::writeSessionRows(conn, settings, &error)) fail(QStringLiteral("session rows: ") + error);
        void* library = dlopen(parser.value(module).toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!library) fail(QString::fromLocal8Bit(dlerror()));
        auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
        auto open = reinterpret_cast<OpenFn>(dlsym(library, "Ex_F_PesagemDesossa"));
        auto libExit = reinterpret_cast<ExitFn>(dlsym(library, "LibExit"));
        if (!dbSync || !open || !libExit) fail(QStringLiteral("the module lacks an entry point"));
        dbSync(nullptr, conn, nullptr);
        if (parser.isSet(nonModal)) {
            open(nullptr, false);
            // The module's windows are owned by its hidden application window: the host's loop ends when
            // none of them is visible any more.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible()) return;
                QApplication::quit();
            });
            watch.start(200);
            QApplication::exec();
        } else {
            open(nullptr, true);
        }
        libExit();
        if (dlclose(library) != 0) fail(QString::fromLocal8Bit(dlerror()));
        if (parser.isSet(noticeAfterUnload)) raiseNotice(conn);
    }
    PQfinish(conn);
    return 0;
}
