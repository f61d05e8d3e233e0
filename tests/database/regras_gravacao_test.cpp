/*
 * Sends the recording, reservation, grant and log statements over separate libpq connections, each
 * logged in as a demo user, and compares the SQLSTATE of each answer with the expected one. The
 * small functions only build SQL text; executa sends it, outside any open transaction, so each
 * step stands or falls alone and a refusal leaves its connection usable. Both tests walk a table
 * of steps whose order is part of the test, because reservations, grants and releases left by one
 * step decide the outcome of later ones.
 */
#include "resposta.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <functional>

// The rules that protect the record, tried from SQL clients that speak for themselves: a weight no scale weighed
// and nobody released, a release in another person's name, an id the client picked, a log dated by the client.
// Each sequence runs on one database, and what is recorded is read back as the superuser after every step.

namespace {

using testsupport::TestDatabase;

using testsupport::executa;
using testsupport::Resposta;

// The station's payload for one piece of product 1 (order 1001 weighs it between 30 and 150 kg), in an entry
// mode, with a reserved id when given.
QString gravacao(const char* peso, const char* forma = "B", const QString& reservado = QString(), int pecas = 1) {
    QString lista;
    for (int i = 0; i < pecas; ++i) {
        if (i) lista += QLatin1Char(',');
        lista += QStringLiteral(
                     "jsonb_build_object('peso', '%1', 'colunas', jsonb_build_object("
                     "'sequencial_produto', 1, 'forma_entrada', '%2', 'nome_terminal', 'TESTE'))")
                     .arg(QString::fromLatin1(peso), QString::fromLatin1(forma));
    }
    // Each statement generates its own key, so no two steps share one. The reserved id goes in as
    // a bare number, and with an empty string its key is left out of the payload altogether.
    return QStringLiteral(
               "SELECT vemra_pec.pkg_pesagem_desossa__grava_confirmacao(jsonb_build_object("
               "'chave', gen_random_uuid(), 'id_ordem_producao', 1001%1, 'pecas', jsonb_build_array(%2)))")
        .arg(reservado.isEmpty() ? QString() : QStringLiteral(", 'id_pesagem_reservado', ") + reservado, lista);
}

// The station's refusal log, with a releaser when given, dated by the client two hours back.
QString log(const char* liberador) {
    // The name and the time sent here are deliberately not those of the session that uses them:
    // the operator's log says SUPERVISOR and is two hours old, so the checks at the end can tell
    // the server's values from the client's.
    return QStringLiteral(
               "INSERT INTO vemra_pec.pesagem_desossa_log (id_pesagem_desossa_log, data, username,"
               " descricao, liberacao, id_ordem_producao, usuario_liberacao)"
               " VALUES (nextval('vemra_pec.sq_pesagem_desossa_log'),"
               " localtimestamp(0) - interval '2 hours', 'SUPERVISOR', 'PESO INVÁLIDO', %1, 1001, %2)")
        .arg(liberador ? 1 : 0)
        .arg(liberador ? QStringLiteral("'") + QString::fromLatin1(liberador) + QStringLiteral("'")
                       : QStringLiteral("NULL"));
}

QString reserva() {
    return QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__reserva_pesagem()");
}

// The grant is addressed to the server process behind one connection, not to a user name, so a
// second session of the same user does not share it.
QString concede(pg_conn* para) {
    return QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__concede_liberacao(%1)").arg(PQbackendPID(para));
}

TEST(RegrasGravacao, AWeightOutsideTheLimitsIsRecordedOnlyAgainstItsOwnRelease) {
    TestDatabase base;
    pg_conn* operador = base.connectAs(QStringLiteral("OPERADOR"));
    pg_conn* supervisor = base.connectAs(QStringLiteral("SUPERVISOR"));
    // Same login as operador but another session, which separates what belongs to the user from
    // what belongs to the connection.
    pg_conn* outraEstacao = base.connectAs(QStringLiteral("OPERADOR"));
    pg_conn* consulta = base.connectAs(QStringLiteral("CONSULTA"));
    // Takes the manual weighing right from the supervisor, so that the same typed 999 kg is
    // accepted from the operator and refused from this user.
    base.admin(
        QStringLiteral("UPDATE vemra_rh.funcionario SET pesagem_desossa_manual = 0 WHERE username = 'SUPERVISOR'"));
    // Count and sum together: a refused step that altered a weight without adding a row would
    // still show.
    const auto pesagens = [&] {
        return base
            .adminValue(
                QStringLiteral("SELECT count(*) || ' / ' || coalesce(sum(peso), 0) FROM vemra_pec.pesagem_desossa"
                               " WHERE id_ordem_producao = 1001"))
            .toString();
    };
    // Counts releases not yet tied to a weighing; log rows without a releaser are left out.
    const auto livres = [&] {
        return base
            .adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log"
                                       " WHERE id_pesagem_liberada IS NULL AND usuario_liberacao IS NOT NULL"))
            .toInt();
    };
    struct Passo {
        const char* oQue;
        pg_conn* quem;
        std::function<QString()> sql;
        const char* estado;  // "" accepted
        int gravadas;        // weighings of the order recorded by this step
    };
    // The middle steps follow one release. The grant survives the attempt under the wrong name,
    // since the next log still uses it; the release survives the other station's attempt, since
    // the operator's 999 kg is then accepted; after that 998 kg is refused. On the limits, 29.999
    // is refused and 150 accepted, while three pieces of 3.333 pass although each is under 30.
    const Passo passos[] = {
        {"999 kg on the scale", operador, [] { return gravacao("999.000"); }, "VM004", 0},
        {"minus 5 kg", operador, [] { return gravacao("-5"); }, "VM004", 0},
        {"zero, typed by hand", operador, [] { return gravacao("0", "M"); }, "VM004", 0},
        {"a rack piece of nothing", operador, [] { return gravacao("0.000", "B", QString(), 3); }, "VM004", 0},
        {"below the minimum in the reader-and-scale mode", operador, [] { return gravacao("29.999", "A"); }, "VM004",
         0},
        {"within the limits", operador, [] { return gravacao("61.300"); }, "", 1},
        {"the limits themselves", operador, [] { return gravacao("150"); }, "", 1},
        {"a hook rack of three is weighed without limits", operador, [] { return gravacao("3.333", "B", {}, 3); }, "",
         3},
        {"typed by hand by a user who may", operador, [] { return gravacao("999", "M"); }, "", 1},
        {"typed by hand by a user who may not", supervisor, [] { return gravacao("999", "M"); }, "VM004", 0},
        {"the read-only user", consulta, [] { return gravacao("61.3"); }, "42501", 0},
        {"a release in the supervisor's name, no grant", operador, [] { return log("SUPERVISOR"); }, "42501", 0},
        {"the grant of another session does not count", outraEstacao, [] { return log("SUPERVISOR"); }, "42501", 0},
        {"the supervisor grants this station", supervisor, [&] { return concede(operador); }, "", 0},
        {"the grant is used by another releaser's name", operador, [] { return log("OPERADOR"); }, "42501", 0},
        {"the released refusal's log", operador, [] { return log("SUPERVISOR"); }, "", 0},
        {"another station does not take this release", outraEstacao, [] { return gravacao("999"); }, "VM004", 0},
        {"the released weighing", operador, [] { return gravacao("999"); }, "", 1},
        {"the release is used up", operador, [] { return gravacao("998"); }, "VM004", 0},
        {"a refusal's log without release", operador, [] { return log(nullptr); }, "", 0},
        {"which releases nothing", operador, [] { return gravacao("997"); }, "VM004", 0},
    };
    int esperadas = 0;
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.oQue);
        const QString antes = pesagens();
        const Resposta r = executa(p.quem, p.sql());
        EXPECT_EQ(r.ok, QString::fromLatin1(p.estado).isEmpty()) << r.mensagem.toStdString();
        EXPECT_EQ(r.estado, QString::fromLatin1(p.estado)) << r.mensagem.toStdString();
        // Running total of accepted pieces, not of statements: the rack adds 3 in one step, and
        // the table ends at 1 + 1 + 3 + 1 + 1 = 7.
        esperadas += p.gravadas;
        EXPECT_EQ(base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa"
                                                 " WHERE id_ordem_producao = 1001 AND usuario IN ('OPERADOR', "
                                                 "'SUPERVISOR') AND chave_confirmacao IS NOT NULL"))
                      .toInt(),
                  esperadas);
        // Also covers accepted steps that record nothing, such as the grant and the logs. This
        // comparison has no filter on user or key, so it sees rows the count above would miss.
        if (!p.gravadas) {
            EXPECT_EQ(pesagens(), antes);
        }
    }
    // One log row per release, and it names the weighing it released; the log is dated by the server.
    EXPECT_EQ(livres(), 0);
    // The entry mode matters here: the hand-typed weighing is also 999 kg, but has mode M and
    // needed no release.
    EXPECT_EQ(base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log g"
                                             " JOIN vemra_pec.pesagem_desossa p"
                                             "   ON p.id_pesagem_desossa = g.id_pesagem_liberada AND p.peso = 999"
                                             "  AND p.forma_entrada = 'B'"
                                             " WHERE g.usuario_liberacao = 'SUPERVISOR' AND g.username = 'OPERADOR'"))
                  .toInt(),
              1);
    // The client's time is 7200 seconds back, far outside the 60 allowed for the test's own
    // running time.
    EXPECT_EQ(base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa_log"
                                             " WHERE abs(extract(epoch FROM data - localtimestamp(0))) > 60"))
                  .toInt(),
              0);
}

TEST(RegrasGravacao, AReservedIdIsTakenOnlyFromTheSessionThatReservedItAndOnlyOnce) {
    TestDatabase base;
    pg_conn* estacao = base.connectAs(QStringLiteral("OPERADOR"));
    pg_conn* outra = base.connectAs(QStringLiteral("OPERADOR"));
    // Reserved one after the other, each in its own session. Were the ids 11 and 12, the one
    // picked ahead would be 14, which nobody has reserved and later recordings would reach.
    const QString minha = executa(estacao, reserva()).valor;
    const QString daOutra = executa(outra, reserva()).valor;
    ASSERT_FALSE(minha.isEmpty());
    // Ids the sequence will give later, picked by the client.
    const QString adiante = QString::number(daOutra.toLongLong() + 2);
    struct Passo {
        const char* oQue;
        pg_conn* quem;
        QString reservado;
        bool aceito;
    };
    // The other session's id is refused here first and accepted from its owner later, so a failed
    // attempt must not use the reservation up. The last three steps send no id and would run into
    // the one tried ahead had it been stored.
    const Passo passos[] = {
        {"an id two ahead of the sequence", estacao, adiante, false},
        {"another session's reservation", estacao, daOutra, false},
        {"the session's own", estacao, minha, true},
        {"the same id again", estacao, minha, false},
        {"the other session's own", outra, daOutra, true},
        {"ordinary recordings go on past the id tried ahead", estacao, QString(), true},
        {"and again", outra, QString(), true},
        {"and again", estacao, QString(), true},
    };
    for (const Passo& p : passos) {
        SCOPED_TRACE(p.oQue);
        const Resposta r = executa(p.quem, gravacao("61.3", "B", p.reservado));
        EXPECT_EQ(r.ok, p.aceito) << r.mensagem.toStdString();
        // The three refusals, for an id never reserved, one held by another session and one
        // already used, share a single code.
        if (!p.aceito) {
            EXPECT_EQ(r.estado, "VM005") << r.mensagem.toStdString();
        }
    }
    EXPECT_EQ(base.adminColumn(QStringLiteral("SELECT id_pesagem_desossa::text FROM vemra_pec.pesagem_desossa"
                                              " WHERE id_pesagem_desossa IN (%1, %2) ORDER BY 1")
                                   .arg(minha, daOutra)),
              (QStringList{minha, daOutra}));
    // Two recordings with reserved ids and three ordinary ones; the three refused steps add
    // nothing.
    EXPECT_EQ(base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa"
                                             " WHERE chave_confirmacao IS NOT NULL"))
                  .toInt(),
              5);
    // Both reservations were used, so none may remain, and the refused attempts must not have left
    // one either.
    EXPECT_EQ(base.adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_reservada")).toInt(), 0);
}

}  // namespace
