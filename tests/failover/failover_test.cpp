// The station on a primary with a synchronous hot standby (a pair copied from the test cluster for each case): the
// standby promoted while a weighing, a hook rack and a pallet are being committed, and a standby that goes away.
// Every row is read afterwards on the server that is the primary by then.
#include "../labels/impressoras.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "estacao.h"
#include "hostsession.h"
#include "parreplicacao.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QThread>
#include <chrono>

namespace {

using namespace std::chrono_literals;

const QString kPerdida = QStringLiteral(
    "A conexão com o banco de dados foi perdida. Aguarde o servidor voltar a responder e repita a operação.");
const QString kIncerta = QStringLiteral(
    "A conexão com o banco de dados foi perdida durante a gravação. Quando o servidor voltar a responder, confirme "
    "de novo: a pesagem não será gravada duas vezes.");
const QString kDescarte = QStringLiteral("A etiqueta impressa desta pesagem não vale: descarte-a.");

// When the primary fails: before the COMMIT reaches it, or after it committed (and the standby has it) while its
// answer is lost on the way.
enum class Momento { AntesDoCommit, RespostaPerdida };

// The pair is made before the test's database (a base listed first) and removed after it.
struct ComPar {
    testsupport::ParReplicacao par;
};

class Failover : public ComPar, public testsupport::EstacaoTest {
protected:
    Failover() { vista.porta = impressora.endereco(); }

    db::Database& banco() { return database.main(); }
    QVariant valor(const QString& sql) { return database.adminValue(sql); }
    int conta(const QString& sql) { return valor(sql).toInt(); }
    int pesagens() { return conta(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")); }
    std::string mensagens() const { return operador.mensagens.join('|').toStdString(); }
    int ditas(const QString& texto) const {
        int n = 0;
        for (const QString& m : operador.mensagens) n += m.contains(texto);
        return n;
    }

    // Order 1001 in the scale mode of the first stock-control version, product 1001 typed, automatic weighing off.
    void balanca() {
        versaoUm();
        abre(1001);
        c->modoEscolhido(mBalanca);
        c->automaticaClicada(false);
        c->campoEditado(CampoEstacao::Produto, QStringLiteral("1001"));
        c->produtoSaiu();
        ASSERT_TRUE(t().aberta) << mensagens();
    }
    // Order 1003 (boxes, hook racks and pallet 1 of the demo plant) in the reader mode.
    void leitor() {
        admin(QStringLiteral(
            "UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1 WHERE id_ordem_producao = 1003"));
        abre(1003);
        c->modoEscolhido(mLeitor);
        ASSERT_EQ(t().modo, mLeitor) << mensagens();
        operador.mensagens.clear();
    }

    // The primary fails at the first COMMIT the station sends from now on.
    void falhaNoCommit(Momento momento) {
        momento_ = momento;
        banco().beforeStatement = [this](const QString& sql) {
            if (sql != QLatin1String("COMMIT")) return;
            banco().beforeStatement = {};
            if (momento_ == Momento::AntesDoCommit)
                par.failover();
            else
                par.proxy().cortaNaProximaResposta();
        };
    }
    // After the operation whose commit failed: with its answer lost no server answered until now; the standby is
    // promoted, and the checks read the new primary.
    void depoisDaFalha() {
        banco().beforeStatement = {};
        if (momento_ == Momento::RespostaPerdida) {
            EXPECT_TRUE(par.proxy().cortou()) << "the COMMIT's answer was to be lost";
            par.failover();
        }
        database.reconnectAdmin();
    }

    // What must hold on the new primary whatever happened: no number twice in an order, no lot weighed twice, every
    // lot a weighing of the station consumed is consumed, and every weighing the station recorded is whole.
    void confereLinhas() {
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) - count(DISTINCT (id_ordem_producao, numero))"
                                       " FROM vemra_pec.pesagem_desossa")),
                  0)
            << "duplicate numbers";
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM (SELECT id_lote_entrada FROM vemra_pec.pesagem_desossa"
                                       " WHERE id_lote_entrada IS NOT NULL GROUP BY 1 HAVING count(*) > 1) d")),
                  0)
            << "lots weighed twice";
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa p"
                                       " JOIN vemra_pcp.lote_entrada l USING (id_lote_entrada)"
                                       " WHERE p.chave_confirmacao IS NOT NULL AND l.cancelado = 0")),
                  0)
            << "lots weighed and not consumed";
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM (SELECT chave_confirmacao FROM vemra_pec.pesagem_desossa"
                                       " WHERE chave_confirmacao IS NOT NULL GROUP BY 1"
                                       " HAVING count(*) <> max(peca_confirmacao)) d")),
                  0)
            << "confirmations recorded in part";
        EXPECT_EQ(valor(QStringLiteral("SELECT pg_is_in_recovery()")).toString(), "f");
    }
    // The weighings of these boxes.
    int pesagensDas(const QStringList& caixas) {
        return conta(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa p"
                                    " JOIN vemra_pcp.lote_entrada l USING (id_lote_entrada)"
                                    " WHERE l.numero_caixa IN ('%1')")
                         .arg(caixas.join(QStringLiteral("','"))));
    }
    // A batch (hook rack, pallet) read while the primary fails at its COMMIT; its boxes' weighings afterwards on the
    // new primary.
    int loteNaFalha(Momento momento, const QString& codigo, const QStringList& caixas) {
        falhaNoCommit(momento);
        c->codigoLido(codigo);
        depoisDaFalha();
        return pesagensDas(caixas);
    }
    // Read again once a primary answers: recorded if it was not, refused if it was; each box weighed and consumed
    // exactly once.
    void releLote(const QString& codigo, const QStringList& caixas) {
        operador.mensagens.clear();
        c->codigoLido(codigo);
        EXPECT_EQ(pesagensDas(caixas), caixas.size()) << mensagens();
        EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra_pcp.lote_entrada WHERE numero_caixa IN ('%1')"
                                       " AND cancelado = 1")
                            .arg(caixas.join(QStringLiteral("','")))),
                  caixas.size());
        confereLinhas();
    }

    testsupport::OuvinteImpressora impressora;
    Momento momento_ = Momento::AntesDoCommit;
};

class FailoverNoCommit : public Failover, public ::testing::WithParamInterface<Momento> {};

INSTANTIATE_TEST_SUITE_P(Momentos, FailoverNoCommit,
                         ::testing::Values(Momento::AntesDoCommit, Momento::RespostaPerdida),
                         [](const ::testing::TestParamInfo<Momento>& i) {
                             return i.param == Momento::AntesDoCommit ? "BeforeTheCommit" : "AnswerLost";
                         });

TEST_P(FailoverNoCommit, AWeighingIsRecordedOnceOnTheNewPrimaryAndOnlyItsLastLabelCounts) {
    balanca();
    pesa(45.0);
    ASSERT_TRUE(t().confirmaHabilitado) << mensagens();
    const int antes = pesagens();
    falhaNoCommit(GetParam());
    c->confirmaPressionado();
    depoisDaFalha();
    if (GetParam() == Momento::AntesDoCommit) {
        // The new primary answered at once: the weighing is not there, its label is void, the next load counts.
        EXPECT_EQ(ditas(QStringLiteral("A pesagem não foi gravada.")), 1) << mensagens();
        EXPECT_EQ(ditas(kDescarte), 1) << mensagens();
        EXPECT_EQ(pesagens(), antes);
        pesa(0, false);
        pesa(45.0);
    } else {
        // No server could say: the weighing stays on the screen, its label void, to be confirmed again.
        EXPECT_EQ(ditas(kIncerta), 1) << mensagens();
        EXPECT_EQ(ditas(kDescarte), 1) << mensagens();
        EXPECT_TRUE(t().confirmaHabilitado);
        EXPECT_EQ(pesagens(), antes + 1) << "the commit reached the primary and its standby";
    }
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
    // The list shows the weighing once, and the labels that count are one for it.
    EXPECT_EQ(e().numero_carcaca, conta(QStringLiteral("SELECT max(numero) FROM vemra_pec.pesagem_desossa"
                                                       " WHERE id_ordem_producao = 1001")) +
                                      1);
    const int etiquetas = impressora.trabalhos(2, 3000).size();
    EXPECT_EQ(etiquetas - ditas(kDescarte), 1) << etiquetas << " labels; " << mensagens();
    confereLinhas();

    // The line goes on against the new primary.
    pesa(0, false);
    pesa(50.0);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 2) << mensagens();
    confereLinhas();
}

TEST_P(FailoverNoCommit, AHookRackIsRecordedWholeOnceOnTheNewPrimary) {
    leitor();
    const QStringList caixas{QStringLiteral("410001"), QStringLiteral("410002"), QStringLiteral("410003")};
    EXPECT_EQ(loteNaFalha(GetParam(), QStringLiteral("G1"), caixas), GetParam() == Momento::AntesDoCommit ? 0 : 3)
        << "all or nothing: " << mensagens();
    EXPECT_FALSE(banco().transactionOwned());
    releLote(QStringLiteral("G1"), caixas);
}

TEST_P(FailoverNoCommit, APalletIsRecordedWholeOnceAndDismantledOnceOnTheNewPrimary) {
    leitor();
    const QStringList caixas{QStringLiteral("420101"), QStringLiteral("420102"), QStringLiteral("420103")};
    const QString desmontado =
        QStringLiteral("SELECT count(*) FROM vemra_pcp.pallet WHERE id_pallet = 1 AND data_desmontagem IS NOT NULL");
    EXPECT_EQ(loteNaFalha(GetParam(), QStringLiteral("P1"), caixas), GetParam() == Momento::AntesDoCommit ? 0 : 3)
        << mensagens();
    EXPECT_EQ(conta(desmontado), GetParam() == Momento::AntesDoCommit ? 0 : 1) << mensagens();
    releLote(QStringLiteral("P1"), caixas);
    EXPECT_EQ(conta(desmontado), 1) << mensagens();
}

TEST_F(Failover, AStandbyThatIsDownDelaysOneCommitThenTheLineRecordsOnWithOneWarning) {
    balanca();
    banco().setStandbyWait(300ms);
    banco().setStandbyRetry(3600s);
    par.paraReserva();
    const int antes = pesagens();
    pesa(45.0);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 1) << mensagens();
    EXPECT_EQ(ditas(db::standbyLapseMessage()), 1) << mensagens();
    EXPECT_TRUE(banco().standbyLapsed());
    // While the lapse lasts, the station's transactions do not wait for the standby, and the warning is not said
    // again.
    EXPECT_TRUE(banco().transactionSettings().contains(QStringLiteral("SET LOCAL synchronous_commit = local")));
    pesa(0, false);
    pesa(50.0);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 2) << mensagens();
    EXPECT_EQ(ditas(db::standbyLapseMessage()), 1) << mensagens();

    // The standby back and streaming again: the next weighing waits for it, so it is on the standby as it is
    // reported recorded.
    par.iniciaReserva();
    for (int i = 0; i < 300 && par.estadoReserva() != QLatin1String("sync"); ++i) QThread::msleep(100);
    ASSERT_EQ(par.estadoReserva(), "sync");
    banco().setStandbyRetry(0s);
    EXPECT_FALSE(banco().standbyLapsed());
    banco().setStandbyWait(0ms);  // the standby answers: no limit needed, and none cancels the commit
    pesa(0, false);
    pesa(55.0);
    c->confirmaPressionado();
    EXPECT_EQ(pesagens(), antes + 3) << mensagens();
    EXPECT_EQ(ditas(db::standbyLapseMessage()), 1) << mensagens();
    // Flushed on the standby before the COMMIT was answered; replayed there a moment later.
    const QString todas = QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa");
    QString naReserva;
    for (int i = 0; i < 100; ++i) {
        naReserva = par.naReserva(database.name(), todas);
        if (naReserva == QString::number(antes + 3)) break;
        QThread::msleep(100);
    }
    EXPECT_EQ(naReserva, QString::number(antes + 3));
}

// The two ways the data layer commits (alone, and with statements after it in one round trip) under a standby that
// is down: bounded, committed on the primary, and the lapse noted.
TEST_F(Failover, BothWaysOfCommittingAreBoundedWhileTheStandbyIsDown) {
    database.admin(
        QStringLiteral("CREATE TABLE vemra.teste_reserva (n int); GRANT INSERT, SELECT ON"
                       " vemra.teste_reserva TO vemra_user"));
    par.paraReserva();
    for (const bool pipeline : {false, true}) {
        SCOPED_TRACE(pipeline ? "pipelined" : "alone");
        banco().setStandbyWait(200ms);
        banco().setStandbyRetry(0s);  // every commit waits for the standby again
        db::Pipeline envio(banco());
        db::Transaction t(banco(), envio);
        envio.add(QStringLiteral("INSERT INTO vemra.teste_reserva VALUES (1)"));
        envio.add(QStringLiteral("SELECT current_setting('synchronous_commit')"));
        const std::vector<db::Result> r = envio.run();
        EXPECT_EQ(r.back().value(0, 0).toString(), "on") << "the module's transactions ask for the standby";
        if (pipeline) {
            db::Pipeline depois(banco());
            depois.add(QStringLiteral("SELECT count(*) FROM vemra.teste_reserva"));
            EXPECT_NO_THROW(t.commit(depois));
        } else {
            EXPECT_NO_THROW(t.commit());
        }
        EXPECT_EQ(banco().takeStandbyWarning(), db::standbyLapseMessage());
        EXPECT_EQ(banco().takeStandbyWarning(), QString()) << "said once";
    }
    EXPECT_EQ(conta(QStringLiteral("SELECT count(*) FROM vemra.teste_reserva")), 2);
}

// Every connection the module uses follows the primary: the host's connection that it adopts, and its own ones made
// from the host's session rows or from another connection's servers (the label worker's, a release login's).
TEST_F(Failover, EveryConnectionOfTheModuleLandsOnTheNewPrimaryAfterOneClearMessage) {
    pg_conn* hostConn = database.connectAs(QStringLiteral("OPERADOR"));
    const host::Servers servidores = host::serversOf(hostConn);
    const QStringList portas = qEnvironmentVariable("VEMRA_TEST_PGPORT").split(QLatin1Char(','));
    EXPECT_EQ(servidores.serverName, QStringLiteral("127.0.0.1:%1,127.0.0.1:%2").arg(portas[0], portas[1]).toUtf8());
    EXPECT_EQ(servidores.targetSessionAttrs, "read-write");

    db::Database adotada(QStringLiteral("Adotada"));
    adotada.attach(hostConn);
    db::Database propria(QStringLiteral("Propria"));
    propria.setParams({QStringLiteral("SERVER NAME=") + QString::fromUtf8(servidores.serverName),
                       QStringLiteral("PORT=") + QString::fromUtf8(servidores.ports),
                       QStringLiteral("DATABASE NAME=") + database.name(), QStringLiteral("USER NAME=OPERADOR"),
                       QStringLiteral("PASSWORD=") + testsupport::passwordOf(QStringLiteral("OPERADOR"))});
    propria.open();
    db::Database trabalhador(QStringLiteral("Trabalhador"));
    trabalhador.setParams(
        db::addressParams(hostConn) +
        QStringList{QStringLiteral("DATABASE NAME=") + database.name(), QStringLiteral("USER NAME=OPERADOR"),
                    QStringLiteral("PASSWORD=") + testsupport::passwordOf(QStringLiteral("OPERADOR"))});
    trabalhador.open();
    // The servers' own ports (the primary's is behind the proxy).
    const QStringList proprias = qEnvironmentVariable("VEMRA_TEST_PGADMINPORT").split(QLatin1Char(','));
    const QString porta = QStringLiteral("SELECT inet_server_port()::text");
    for (db::Database* b : {&adotada, &propria, &trabalhador})
        EXPECT_EQ(b->exec(porta).value(0, 0).toString(), proprias[0]) << b->databaseName().toStdString();

    par.failover();
    for (db::Database* b : {&adotada, &propria, &trabalhador}) {
        SCOPED_TRACE(b->databaseName().toStdString());
        // The statement that meets the failure says so plainly; the next one is on the new primary, and writes.
        try {
            b->exec(QStringLiteral("SELECT 1"));
            ADD_FAILURE() << "the old primary answered";
        } catch (const db::DatabaseError& e) {
            EXPECT_EQ(e.message(), kPerdida);
        }
        EXPECT_EQ(b->exec(porta).value(0, 0).toString(), proprias[1]);
        EXPECT_EQ(b->exec(QStringLiteral("SELECT pg_is_in_recovery()::text")).value(0, 0).toString(), "false");
        EXPECT_NO_THROW(
            b->execute(QStringLiteral("UPDATE vemra_pcp.ordem_producao SET situacao = situacao"
                                      " WHERE id_ordem_producao = 1001")));
    }
    EXPECT_EQ(adotada.handle(), hostConn) << "the host's handle is the one that moved";
    adotada.detach();
}

// A session that reaches a standby (a list of servers without "read-write") never writes there and never shows the
// server's read-only text: the operator reads that the connection was lost.
TEST_F(Failover, AWriteOnAStandbyIsALostConnectionNotTheServersText) {
    const QStringList portas = qEnvironmentVariable("VEMRA_TEST_PGPORT").split(QLatin1Char(','));
    const QString info = QStringLiteral("host=127.0.0.1 port=%1 dbname=%2 user=OPERADOR target_session_attrs=any")
                             .arg(portas[1], database.name());
    const QByteArray senha = testsupport::passwordOf(QStringLiteral("OPERADOR")).toUtf8();
    const char* chaves[] = {"dbname", "password", nullptr};
    const QByteArray infoUtf8 = info.toUtf8();
    const char* valores[] = {infoUtf8.constData(), senha.constData(), nullptr};
    // The test's database reaches the standby a moment after it was made.
    pg_conn* conn = nullptr;
    for (int i = 0; i < 100; ++i) {
        conn = PQconnectdbParams(chaves, valores, 1);
        if (PQstatus(conn) == CONNECTION_OK) break;
        PQfinish(conn);
        conn = nullptr;
        QThread::msleep(100);
    }
    ASSERT_TRUE(conn) << "the standby never had the test's database";
    db::Database naReserva(QStringLiteral("NaReserva"));
    naReserva.attach(conn);
    for (int i = 0; i < 2; ++i) {
        try {
            naReserva.execute(
                QStringLiteral("UPDATE vemra_pcp.ordem_producao SET situacao = situacao"
                               " WHERE id_ordem_producao = 1001"));
            ADD_FAILURE() << "the standby took a write";
        } catch (const db::DatabaseError& e) {
            EXPECT_TRUE(e.connectionLost()) << e.technicalText().toStdString();
            EXPECT_EQ(e.message(), kPerdida);
        }
    }
    naReserva.detach();
    PQfinish(conn);
}

}  // namespace
