/*
 * Checks who may write and who may release, by running SQL as different users and then reading the
 * tables back through the administrator's connection, so that a count never depends on the rights
 * of the user under test. The station's write statements sit in one table; they are tried on plain
 * libpq sessions, and two of them again through the pipeline and transaction classes. Releases add
 * a second condition: the releaser first grants one particular server session, and the log written
 * on that session uses the grant up. Steps within a test share one database and build on each
 * other, so their order matters.
 */
#include "db/direitos.h"
#include "db/database.h"
#include "db/error.h"
#include "db/pipeline.h"
#include "db/transaction.h"
#include "resposta.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>

// The write paths of the station tried straight at the database, as each kind of user, one after the other on
// one database: a read-only user and a weighing user whose flags forbid it are refused with SQLSTATE 42501 and
// a message that says so, and nothing of theirs is written; the weighing user then writes it, under the
// connected user's name whatever name the statement sent.

namespace {

using testsupport::TestDatabase;

using testsupport::executa;
using testsupport::Resposta;

// One write with the queries that judge it. The statement runs exactly as it stands, with no
// parameters, up to three times in the first test: twice refused, then accepted. Because it names
// SUPERVISOR, finding OPERADOR in the row afterwards shows that the database replaced the name.
struct Escrita {
    const char* nome;
    const char* sql;      // names SUPERVISOR wherever it writes a user
    const char* conta;    // what the write changes
    const char* usuario;  // the user column the write fills, read back from the newest row; null when none
};

// Positions and names matter here. Entry 0 also seeds the weighing that the reversal needs, and
// entries 0 and 2 are picked by index for the data layer's test. The releaser's entry is
// recognised by its exact name in two places. The last entry flips the order's state, 'P' to 'A'
// and anything else to 'P', so an accepted run changes what its query reads whatever the state was
// before.
const Escrita kEscritas[] = {
    {"recording",
     "SELECT vemra_pec.pkg_pesagem_desossa__grava_confirmacao(jsonb_build_object("
     " 'chave', gen_random_uuid(), 'id_ordem_producao', 1001, 'pecas', jsonb_build_array(jsonb_build_object("
     " 'peso', '61.300', 'colunas', jsonb_build_object('sequencial_produto', 1, 'usuario', 'SUPERVISOR',"
     " 'nome_terminal', 'TESTE')))))",
     "SELECT count(*) FROM vemra_pec.pesagem_desossa",
     "SELECT usuario FROM vemra_pec.pesagem_desossa ORDER BY id_pesagem_desossa DESC LIMIT 1"},
    {"reversal of the newest weighing",
     "SELECT vemra_pec.pkg_pesagem_desossa__estornar_etiquetas(jsonb_build_array(jsonb_build_object("
     " 'id_pesagem_desossa', (SELECT max(id_pesagem_desossa) FROM vemra_pec.pesagem_desossa"
     "                        WHERE id_ordem_producao = 1001), 'id_lote_entrada', 0)))",
     "SELECT count(*) FROM vemra_pec.pesagem_desossa", nullptr},
    {"return to stock",
     "INSERT INTO vemra_pec.entrada_desossa_retorno (id_ordem_producao, id_lote_entrada_lido, peso_retorno,"
     " id_lote_entrada_retorno, usuario) VALUES (1003, 8001, 1, 8001, 'SUPERVISOR')",
     "SELECT count(*) FROM vemra_pec.entrada_desossa_retorno",
     "SELECT usuario FROM vemra_pec.entrada_desossa_retorno ORDER BY id_entrada_desossa_retorno DESC LIMIT 1"},
    {"second copy",
     "WITH marca AS (UPDATE vemra_pcp.lote_entrada SET segunda_via = 1 WHERE id_lote_entrada = 8001"
     " RETURNING id_lote_entrada)"
     " INSERT INTO vemra_pcp.segunda_via (id_lote_entrada, id_motivo_segunda_via, estacao, usuario)"
     " SELECT id_lote_entrada, 1, 'TESTE', 'SUPERVISOR' FROM marca",
     "SELECT count(*) FROM vemra_pcp.segunda_via",
     "SELECT usuario FROM vemra_pcp.segunda_via ORDER BY id_segunda_via DESC LIMIT 1"},
    {"production stop",
     "INSERT INTO vemra_pcp.controle_parada_producao (id_controle_parada_producao, id_linha_producao,"
     " estacao_trabalho, data_hora_inicio, operador, origem_parada)"
     " VALUES (nextval('vemra_pcp.sq_controle_parada_producao'), 1, 'TESTE', localtimestamp(0), 'SUPERVISOR', 0)",
     "SELECT count(*) FROM vemra_pcp.controle_parada_producao",
     "SELECT operador FROM vemra_pcp.controle_parada_producao ORDER BY id_controle_parada_producao DESC LIMIT 1"},
    {"released refusal's log",
     "INSERT INTO vemra_pec.pesagem_desossa_log (id_pesagem_desossa_log, data, username, descricao, liberacao,"
     " id_ordem_producao, usuario_liberacao) VALUES (nextval('vemra_pec.sq_pesagem_desossa_log'),"
     " localtimestamp(0), 'SUPERVISOR', 'Peso acima do limite', 1, 1001, 'SUPERVISOR')",
     "SELECT count(*) FROM vemra_pec.pesagem_desossa_log",
     "SELECT username || '/' || usuario_liberacao FROM vemra_pec.pesagem_desossa_log"
     " ORDER BY id_pesagem_desossa_log DESC LIMIT 1"},
    {"order's state",
     "UPDATE vemra_pcp.ordem_producao SET situacao = CASE WHEN situacao = 'P' THEN 'A' ELSE 'P' END"
     " WHERE id_ordem_producao = 1001",
     "SELECT situacao FROM vemra_pcp.ordem_producao WHERE id_ordem_producao = 1001", nullptr},
};

// The user column as the weighing user writes it: its own name, the releaser kept where it holds the right.
QString esperado(const Escrita& e) {
    // The log's query joins two columns with a slash: the statement sends SUPERVISOR for both, and
    // OPERADOR/SUPERVISOR must come back. The entry is found by name, so renaming it in the table
    // means changing this text too.
    return QString::fromLatin1(e.nome) == QLatin1String("released refusal's log")
               ? QStringLiteral("OPERADOR/SUPERVISOR")
               : QStringLiteral("OPERADOR");
}

TEST(Direitos, EveryWritePathRefusesWhoMayNotWriteAndRecordsTheConnectedUser) {
    TestDatabase base;
    pg_conn* consulta = base.connectAs(QStringLiteral("CONSULTA"));
    pg_conn* operador = base.connectAs(QStringLiteral("OPERADOR"));
    pg_conn* supervisor = base.connectAs(QStringLiteral("SUPERVISOR"));
    // The order to reverse on must hold a weighing before the first reversal is tried.
    base.admin(QString::fromLatin1(kEscritas[0].sql));
    // Kept as text because the last entry reads a state letter and not a count; the test only
    // compares for equal or different.
    const auto conta = [&](const Escrita& e) { return base.adminValue(QString::fromLatin1(e.conta)).toString(); };
    // A single arg() call fills all three %1 marks, so inserting, updating and deleting are
    // forbidden or allowed together, and the same switch serves whatever kind of statement an
    // entry holds. Only OPERADOR's row is touched.
    const auto flags = [&](int valor) {
        base.admin(QStringLiteral("UPDATE vemra.usuario_permissao SET no_insert = %1, no_update = %1, no_delete = %1"
                                  " WHERE usuario = 'OPERADOR'")
                       .arg(valor));
    };
    for (const Escrita& e : kEscritas) {
        SCOPED_TRACE(e.nome);
        // The one reference for the whole pass: both refusals must leave this value as it is, and
        // the accepted write must move away from it.
        const QString antes = conta(e);
        struct Recusa {
            const char* quem;
            pg_conn* conn;
            int flag;
        };
        // The read-only user is tried with OPERADOR's flags cleared, and the weighing user with
        // them set, which leaves the flags as the only thing changed for the latter.
        for (const Recusa& r : {Recusa{"read-only user", consulta, 0}, Recusa{"flagged weighing user", operador, 1}}) {
            SCOPED_TRACE(r.quem);
            // The sessions were opened before the loop, so a changed flag has to count for a
            // session already connected.
            flags(r.flag);
            const Resposta resposta = executa(r.conn, QString::fromLatin1(e.sql));
            EXPECT_FALSE(resposta.ok);
            // A statement can fail for other reasons, such as a broken constraint; the state
            // 42501, PostgreSQL's insufficient privilege, ties the failure to the user's rights.
            EXPECT_EQ(resposta.estado, "42501") << resposta.mensagem.toStdString();
            // What the operator reads, through the database's own user text of the error.
            const QString texto =
                base.adminValue(QStringLiteral("SELECT vemra.pkg_erro__mensagem_erro(%1)")
                                    .arg(QStringLiteral("'") + QString(resposta.mensagem).replace('\'', "''") +
                                         QStringLiteral("'")))
                    .toString();
            // The raw message went into an SQL literal with its single quotes doubled, or a quote
            // inside it would end the literal early. Only the beginning and the key phrase are
            // compared, which leaves room for the user's name between them.
            EXPECT_TRUE(texto.startsWith(QStringLiteral("Usuário")) && texto.contains(QStringLiteral("sem permissão")))
                << texto.toStdString();
            EXPECT_EQ(conta(e), antes) << "nothing of a refused write stays";
        }
        // The last refusal left the flags at 1; without this the accepted write would be refused
        // as well.
        flags(0);
        // A releaser is named only against the releaser's own grant to the station's session.
        if (QString::fromLatin1(e.nome) == QLatin1String("released refusal's log")) {
            // The grant is addressed to the server process of the operator's connection, so it has
            // to name the same session that runs the insert below.
            ASSERT_TRUE(
                executa(supervisor, QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__concede_liberacao(%1)")
                                        .arg(PQbackendPID(operador)))
                    .ok);
        }
        const Resposta resposta = executa(operador, QString::fromLatin1(e.sql));
        ASSERT_TRUE(resposta.ok) << resposta.mensagem.toStdString();
        EXPECT_NE(conta(e), antes);
        // The reversal and the order's state have no user column to read back.
        if (e.usuario) {
            EXPECT_EQ(base.adminValue(QString::fromLatin1(e.usuario)).toString(), esperado(e));
        }
    }
}

TEST(Direitos, TheReleaserOfALogMustHoldTheReleaseRight) {
    TestDatabase base;
    pg_conn* operador = base.connectAs(QStringLiteral("OPERADOR"));
    pg_conn* supervisor = base.connectAs(QStringLiteral("SUPERVISOR"));
    // The releaser is pasted in as SQL text, quotes included, so that a case can pass a bare NULL
    // as well as a quoted name.
    const auto log = [&](const char* liberador) {
        return executa(operador, QStringLiteral("INSERT INTO vemra_pec.pesagem_desossa_log (id_pesagem_desossa_log,"
                                                " data, username, liberacao, id_ordem_producao, usuario_liberacao)"
                                                " VALUES (nextval('vemra_pec.sq_pesagem_desossa_log'),"
                                                " localtimestamp(0), 'OPERADOR', 1, 1001, %1)")
                                     .arg(QString::fromLatin1(liberador)));
    };
    const auto logs = [&] {
        return base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log")).toInt();
    };
    const int antes = logs();
    struct Caso {
        const char* liberador;
        bool aceito;
    };
    for (const Caso& c : {Caso{"'OPERADOR'", false}, Caso{"'NINGUEM'", false}, Caso{"'vemra_liberacao'", false},
                          Caso{"'SUPERVISOR'", true}, Caso{"NULL", true}, Caso{"''", true}}) {
        SCOPED_TRACE(c.liberador);
        // A grant to this session stands ready: the releaser's right alone decides.
        ASSERT_TRUE(executa(supervisor, QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__concede_liberacao(%1)")
                                            .arg(PQbackendPID(operador)))
                        .ok);
        // Counted afresh in each pass, so the difference below belongs to this one insert.
        const int agora = logs();
        const Resposta r = log(c.liberador);
        EXPECT_EQ(r.ok, c.aceito) << r.mensagem.toStdString();
        EXPECT_EQ(logs(), agora + (c.aceito ? 1 : 0));
        if (!c.aceito) {
            EXPECT_EQ(r.estado, "42501");
        }
    }
    // Three of the six cases are accepted, and only those leave a row; a case added above changes
    // this number if it is accepted.
    EXPECT_EQ(logs(), antes + 3);
}

TEST(Direitos, AReleaseIsTakenOnlyAgainstTheReleasersOwnGrantToThisSession) {
    TestDatabase base;
    pg_conn* operador = base.connectAs(QStringLiteral("OPERADOR"));
    pg_conn* supervisor = base.connectAs(QStringLiteral("SUPERVISOR"));
    // A second session of the same user, told apart from the first only by its server process: it
    // shows that a grant belongs to a session and not to a user name.
    pg_conn* outraEstacao = base.connectAs(QStringLiteral("OPERADOR"));
    // The second connection only lends its process number; the statement runs on the first.
    const auto concede = [&](pg_conn* quem, pg_conn* para) {
        return executa(
            quem,
            QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__concede_liberacao(%1)").arg(PQbackendPID(para)));
    };
    const auto log = [&](pg_conn* estacao) {
        return executa(estacao, QStringLiteral("INSERT INTO vemra_pec.pesagem_desossa_log (id_pesagem_desossa_log,"
                                               " data, username, liberacao, id_ordem_producao, usuario_liberacao)"
                                               " VALUES (nextval('vemra_pec.sq_pesagem_desossa_log'),"
                                               " localtimestamp(0), 'OPERADOR', 1, 1001, 'SUPERVISOR')"));
    };
    const auto logs = [&] {
        return base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log")).toInt();
    };
    const int antes = logs();
    // Step by step; after each, the log rows written so far.
    struct Passo {
        const char* oQue;
        // Held as a function so that the step runs when the loop reaches it and not while the
        // array is being built.
        std::function<Resposta()> faz;
        bool aceito;
        // A running total and not the step's own rows: it becomes 1 at the station's accepted log
        // and stays 1 through the two refusals after it.
        int escritos;
    };
    // The order is the test. The accepted grant must survive the other station's refused attempt,
    // then serve the station's log once; the same log repeated finds nothing left to use. Moving
    // or removing a step changes what the later ones find.
    const Passo passos[] = {
        {"a log without a grant", [&] { return log(operador); }, false, 0},
        {"the operator grants itself", [&] { return concede(operador, outraEstacao); }, false, 0},
        {"a read-only user grants", [&] { return concede(base.connectAs(QStringLiteral("CONSULTA")), operador); },
         false, 0},
        {"the releaser grants its own session", [&] { return concede(supervisor, supervisor); }, false, 0},
        {"the releaser grants the station", [&] { return concede(supervisor, operador); }, true, 0},
        {"another station's log", [&] { return log(outraEstacao); }, false, 0},
        {"the station's log", [&] { return log(operador); }, true, 1},
        {"the same grant again", [&] { return log(operador); }, false, 1},
        {"a grant gone stale",
         [&] {
             // A fresh grant, needed because the earlier one is spent; the step's answer is that
             // of the log below.
             concede(supervisor, operador);
             // Ages the grant in the table instead of waiting. The condition limits this to grants
             // not yet used, and three minutes must be enough for the log to be refused.
             base.admin(
                 QStringLiteral("UPDATE vemra_pec.liberacao_concedida"
                                " SET concedida_em = concedida_em - interval '3 minutes' WHERE usada_em IS NULL"));
             return log(operador);
         },
         false, 1},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.oQue);
        const Resposta r = p.faz();
        EXPECT_EQ(r.ok, p.aceito) << r.mensagem.toStdString();
        if (!p.aceito) {
            EXPECT_EQ(r.estado, "42501") << r.mensagem.toStdString();
        }
        EXPECT_EQ(logs(), antes + p.escritos);
    }
}

TEST(Direitos, TheDataLayerTellsARefusedWriteApartAndRollsItBack) {
    testsupport::ModuleDatabase base(QStringLiteral("CONSULTA"));
    db::Database& banco = base.main();
    const auto pesagens = [&] {
        return base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")).toInt();
    };
    const int antes = pesagens();
    // Both go through the same pipeline, so the error has to be recognised whether a function or a
    // plain insert raised it.
    for (const Escrita* e : {&kEscritas[0], &kEscritas[2]}) {  // through a routine, straight at a table
        SCOPED_TRACE(e->nome);
        try {
            db::Pipeline envio(banco);
            // Declared after the pipeline it uses, so when an exception leaves the block the
            // transaction is destroyed first, while the pipeline still exists. Both are gone
            // before the handler's body runs.
            db::Transaction t(banco, envio);
            envio.add(QString::fromLatin1(e->sql));
            envio.run();
            t.commit();
            ADD_FAILURE() << "a read-only user wrote";
        } catch (const db::DatabaseError& erro) {
            EXPECT_TRUE(erro.insufficientPrivilege()) << erro.technicalText().toStdString();
            // The two kinds of error must not overlap: a lock timeout can be retried once the row
            // is free, while a refusal would only repeat.
            EXPECT_FALSE(erro.lockTimeout());
        }
        // Checked outside the try block, and again before the next statement starts on the same
        // connection: a transaction left open here would spill over into it.
        EXPECT_FALSE(banco.inTransaction());
        EXPECT_EQ(pesagens(), antes);
    }
}

TEST(Direitos, TheConnectedUsersRightsAreReadInOneStatement) {
    struct Caso {
        const char* usuario;
        const char* ajuste;  // run as the superuser first
        const char* papelLiberacao;
        bool pesagem, estorno, liberacao;
    };
    // Forbidding deletion takes away only the reversal, while forbidding insertion takes away
    // weighing and reversal both. With no permission row at all, OPERADOR keeps the same rights as
    // with the unchanged one. The release follows the role passed in: vemra_user gives it to
    // OPERADOR, and a role that does not exist denies it to SUPERVISOR without raising an error.
    const Caso casos[] = {
        {"OPERADOR", nullptr, "", true, true, false},
        {"SUPERVISOR", nullptr, "", true, true, true},
        {"CONSULTA", nullptr, "", false, false, false},
        {"OPERADOR", "UPDATE vemra.usuario_permissao SET no_delete = 1 WHERE usuario = 'OPERADOR'", "", true, false,
         false},
        {"OPERADOR", "UPDATE vemra.usuario_permissao SET no_insert = 1 WHERE usuario = 'OPERADOR'", "", false, false,
         false},
        {"OPERADOR", "DELETE FROM vemra.usuario_permissao WHERE usuario = 'OPERADOR'", "", true, true, false},
        {"OPERADOR", nullptr, "vemra_user", true, true, true},
        {"SUPERVISOR", nullptr, "papel_que_nao_existe", true, true, false},
    };
    for (const Caso& c : casos) {
        // The adjustment may be null, and adding a null pointer to a std::string is undefined,
        // hence the substitute text.
        SCOPED_TRACE(std::string(c.usuario) + " " + (c.ajuste ? c.ajuste : "") + " " + c.papelLiberacao);
        // A new database for each case, because an adjustment such as the deleted permission row
        // would otherwise carry over into the cases after it.
        testsupport::ModuleDatabase base(QString::fromLatin1(c.usuario));
        if (c.ajuste) base.admin(QString::fromLatin1(c.ajuste));
        // Clears the traffic counted so far, so that the single round trip expected below is that
        // of reading the rights alone.
        base.main().resetTraffic();
        const db::DireitosUsuario d = db::leDireitosUsuario(base.main(), QString::fromLatin1(c.papelLiberacao));
        EXPECT_EQ(base.main().traffic().roundTrips, 1u);
        EXPECT_EQ(d.usuario, QString::fromLatin1(c.usuario));
        EXPECT_EQ(d.pesagem, c.pesagem);
        EXPECT_EQ(d.estorno, c.estorno);
        EXPECT_EQ(d.liberacao, c.liberacao);
    }
}

}  // namespace
