/*
 * Checks the dataset class on a small table: reading fields, moving between rows, editing, and
 * writing changes back. An edit goes from the row buffer into the cache at post() and from there
 * to the server at applyUpdates(), or straight to the server when caching is off. The tests look
 * at both sides, the dataset through its own calls and the table through the admin session, to
 * show at which step something is written.
 */
#include "db/query.h"
#include "db/error.h"
#include "db/transaction.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QSignalSpy>

namespace {

using testsupport::ModuleDatabase;

// GoogleTest builds a new fixture object for each test, so each starts with its own ModuleDatabase
// member and the three rows inserted in SetUp.
class QueryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The rows differ on purpose: row 1 has a date, row 2 a picture and no date, row 3
        // neither. This gives the tests both null and filled fields.
        database.admin(
            QStringLiteral("CREATE TABLE vemra.teste_caixa (id numeric PRIMARY KEY, nome varchar(40), peso numeric, "
                           "quando timestamp(0), foto bytea);"
                           "INSERT INTO vemra.teste_caixa VALUES (1, 'Dianteiro', 12.5, '2026-12-15 08:00:00', NULL),"
                           " (2, 'Traseiro', 20.25, NULL, '\\x0102'), (3, 'Ponta de agulha', 7, NULL, NULL)"));
    }

    // A closed query over all rows, sorted by id so that row positions 0, 1 and 2 match ids 1, 2
    // and 3. The caller owns it and opens it after any further setup.
    std::unique_ptr<db::Query> caixas() {
        auto q = std::make_unique<db::Query>(database.main());
        q->setSql(QStringList{QStringLiteral("SELECT * FROM vemra.teste_caixa"), QStringLiteral("ORDER BY id")});
        return q;
    }

    // Supplies the statements that write changes back. :ID stands for the current value and
    // :OLD_ID for the value as read, which lets a row be found even after its key was edited.
    void withUpdateSql(db::Query& q) {
        q.setCachedUpdates(true);
        q.updateSql().modifySql = QStringList{
            QStringLiteral("UPDATE vemra.teste_caixa SET id = :ID, nome = :NOME, peso = :PESO WHERE id = :OLD_ID")};
        q.updateSql().insertSql =
            QStringList{QStringLiteral("INSERT INTO vemra.teste_caixa (id, nome, peso) VALUES (:ID, :NOME, :PESO)")};
        q.updateSql().deleteSql = QStringList{QStringLiteral("DELETE FROM vemra.teste_caixa WHERE id = :OLD_ID")};
    }

    // The names as stored on the server in id order, whatever the query under test holds in its
    // cache.
    QString nomes() {
        return database.adminColumn(QStringLiteral("SELECT nome FROM vemra.teste_caixa ORDER BY id")).join(u',');
    }

    ModuleDatabase database;
};

TEST_F(QueryTest, FieldsByNameInAnyCaseWithTheirTypes) {
    db::Query q(database.main());
    q.setSql(QStringLiteral("SELECT id, nome, peso, quando, foto FROM vemra.teste_caixa WHERE id = :ID"));
    // The name is bound in lower case for a parameter written as :ID; the two match.
    q.bind(QStringLiteral("id"), 2);
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    EXPECT_EQ(q.field(QStringLiteral("NOME")).asString(), "Traseiro");
    EXPECT_DOUBLE_EQ(q[QStringLiteral("Peso")].asFloat(), 20.25);
    EXPECT_EQ(q.field(QStringLiteral("peso")).value().typeId(), QMetaType::Double);
    EXPECT_TRUE(q.field(QStringLiteral("QUANDO")).isNull());
    // The length is given explicitly, so the comparison covers exactly two bytes.
    EXPECT_EQ(q.field(QStringLiteral("foto")).asBytes(), QByteArray("\x01\x02", 2));
    // Asking for the index of an unknown field is a harmless test that gives -1, while asking for
    // the field itself throws.
    EXPECT_EQ(q.fieldIndex(QStringLiteral("nada")), -1);
    EXPECT_THROW(q.field(QStringLiteral("nada")), vemra::Error);
}

TEST_F(QueryTest, NavigationSetsBofAndEofLikeTheErp) {
    auto owner = caixas();
    db::Query& q = *owner;
    q.open();
    EXPECT_TRUE(q.bof());
    EXPECT_FALSE(q.eof());
    QStringList seen;
    // The end is reported when next() tries to go past the last row, not on arriving there, so the
    // loop visits all three rows. The position then stays on the last one, row 2.
    for (; !q.eof(); q.next()) seen << q.field(QStringLiteral("nome")).asString();
    EXPECT_EQ(seen.join(u','), "Dianteiro,Traseiro,Ponta de agulha");
    EXPECT_EQ(q.row(), 2);
    q.prior();
    EXPECT_EQ(q.row(), 1);
    q.first();
    // In the same way, moving back from the first row sets the beginning flag and leaves the
    // position at 0.
    q.prior();
    EXPECT_TRUE(q.bof());
    EXPECT_EQ(q.row(), 0);

    db::Query empty(database.main());
    empty.setSql(QStringLiteral("SELECT * FROM vemra.teste_caixa WHERE false"));
    empty.open();
    // An empty result is at its beginning and its end at once, so a loop up to eof() runs zero
    // times. There is no current row, and reading a value throws.
    EXPECT_TRUE(empty.eof());
    EXPECT_TRUE(empty.bof());
    EXPECT_THROW(empty.field(QStringLiteral("nome")).value(), vemra::Error);
}

TEST_F(QueryTest, LocateByOneOrMoreFields) {
    auto owner = caixas();
    db::Query& q = *owner;
    q.open();
    EXPECT_TRUE(q.locate(QStringLiteral("ID"), {3}));
    EXPECT_EQ(q.field(QStringLiteral("nome")).asString(), "Ponta de agulha");
    // Several fields are separated by semicolons and must all match. The first option ignores
    // letter case, so traseiro finds Traseiro; the second, used in the next search, accepts the
    // beginning of a text, so Dian finds Dianteiro.
    EXPECT_TRUE(q.locate(QStringLiteral("nome;peso"), {QStringLiteral("traseiro"), 20.25}, {true, false}));
    EXPECT_EQ(q.row(), 1);
    EXPECT_TRUE(q.locate(QStringLiteral("nome"), {QStringLiteral("Dian")}, {false, true}));
    EXPECT_EQ(q.row(), 0);
    EXPECT_FALSE(q.locate(QStringLiteral("nome"), {QStringLiteral("Costela")}));
    // A search that finds nothing leaves the current row where it was.
    EXPECT_EQ(q.row(), 0);
}

TEST_F(QueryTest, CachedUpdatesWriteThroughUpdateStatementsWithOldKeys) {
    auto owner = caixas();
    db::Query& q = *owner;
    withUpdateSql(q);
    q.open();
    ASSERT_TRUE(q.locate(QStringLiteral("id"), {2}));
    q.edit();
    q.setValue(QStringLiteral("ID"), 20);  // the key itself changes: the update finds the row by its old key
    q.setValue(QStringLiteral("nome"), QStringLiteral("Traseiro especial"));
    q.post();
    q.append();
    q.setValue(QStringLiteral("id"), 4);
    q.setValue(QStringLiteral("nome"), QStringLiteral("Costela"));
    // A text is accepted for a numeric field and arrives on the server as the number 3.75.
    q.setValue(QStringLiteral("peso"), QStringLiteral("3.75"));
    q.post();
    q.first();
    q.remove();
    EXPECT_TRUE(q.updatesPending());
    EXPECT_EQ(nomes(), "Dianteiro,Traseiro,Ponta de agulha");  // nothing written before applyUpdates

    // The ids go from 1, 2, 3 to 3, 4, 20: row 1 is deleted, 2 becomes 20 and 4 is new. Sorted by
    // id, this gives the order of names expected below. commitUpdates() then leaves nothing
    // pending.
    q.applyUpdates();
    q.commitUpdates();
    EXPECT_FALSE(q.updatesPending());
    EXPECT_EQ(nomes(), "Ponta de agulha,Costela,Traseiro especial");
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT peso FROM vemra.teste_caixa WHERE id = 4")), "3.75");
}

TEST_F(QueryTest, CancelUpdatesRestoresWhatWasRead) {
    auto owner = caixas();
    db::Query& q = *owner;
    withUpdateSql(q);
    q.open();
    // A changed row, a removed row and an added row are prepared in turn, so the cancel has to
    // undo all three kinds at once.
    q.edit();
    q.setValue(QStringLiteral("nome"), QStringLiteral("X"));
    q.post();
    q.next();
    q.remove();
    q.append();
    q.setValue(QStringLiteral("id"), 9);
    q.post();
    q.cancelUpdates();
    QStringList seen;
    for (q.first(); !q.eof(); q.next()) seen << q.field(QStringLiteral("nome")).asString();
    EXPECT_EQ(seen.join(u','), "Dianteiro,Traseiro,Ponta de agulha");
    EXPECT_FALSE(q.updatesPending());
}

TEST_F(QueryTest, AFailedApplyRollsBackEveryRowAndKeepsTheCache) {
    auto owner = caixas();
    db::Query& q = *owner;
    withUpdateSql(q);
    q.open();
    q.edit();
    q.setValue(QStringLiteral("nome"), QStringLiteral("Mudou"));
    q.post();
    q.append();
    q.setValue(QStringLiteral("id"), 2);  // duplicate key: the insert fails after the update ran
    q.post();
    try {
        q.applyUpdates();
        FAIL() << "the duplicate key was accepted";
    } catch (const db::DatabaseError& e) {
        // 23505 is the standard state for a broken unique constraint.
        EXPECT_EQ(e.sqlState(), "23505");
        EXPECT_TRUE(e.message().contains(QStringLiteral("teste_caixa_pkey"))) << e.message().toStdString();
    }
    EXPECT_FALSE(database.main().inTransaction());
    // The renaming of row 1 had already run but was rolled back with the failed insert. The
    // changes stay pending, so the user can correct the key and apply again.
    EXPECT_EQ(nomes(), "Dianteiro,Traseiro,Ponta de agulha");
    EXPECT_TRUE(q.updatesPending());
}

TEST_F(QueryTest, AnUpdateThatFindsNoRowIsAFailure) {
    auto owner = caixas();
    db::Query& q = *owner;
    withUpdateSql(q);
    q.open();
    // The row disappears behind the query's back. The server accepts an UPDATE that touches no
    // rows, so the layer has to check the number of rows itself, or the edit would be lost in
    // silence.
    database.admin(QStringLiteral("DELETE FROM vemra.teste_caixa WHERE id = 1"));
    q.edit();
    q.setValue(QStringLiteral("nome"), QStringLiteral("Perdido"));
    q.post();
    EXPECT_THROW(q.applyUpdates(), db::DatabaseError);
}

TEST_F(QueryTest, WithoutCachedUpdatesAPostWritesAtOnceAndStaysInEditWhenRefused) {
    auto owner = caixas();
    db::Query& q = *owner;
    withUpdateSql(q);
    // withUpdateSql() switches caching on, so it has to be switched off after that call and before
    // opening.
    q.setCachedUpdates(false);
    q.open();
    q.edit();
    q.setValue(QStringLiteral("nome"), QStringLiteral("Peito"));
    q.post();
    EXPECT_EQ(nomes(), "Peito,Traseiro,Ponta de agulha");
    q.edit();
    // 50 characters do not fit into varchar(40), so the server refuses the row. The query stays in
    // edit state, which keeps the typed values for correction.
    q.setValue(QStringLiteral("nome"), QString(50, QLatin1Char('x')));  // longer than the column
    EXPECT_THROW(q.post(), db::DatabaseError);
    EXPECT_EQ(q.state(), db::DatasetState::Edit);
}

TEST_F(QueryTest, EditingSignalsTheGrid) {
    auto owner = caixas();
    db::Query& q = *owner;
    withUpdateSql(q);
    q.open();
    QSignalSpy rows(&q, &db::Query::rowChanged);
    QSignalSpy reset(&q, &db::Query::rowsReset);
    q.edit();
    q.setValue(QStringLiteral("nome"), QStringLiteral("Y"));
    // Column 1 is nome, counted from zero in table order.
    EXPECT_EQ(q.value(0, 1).toString(), "Y");  // the grid shows the edit buffer of the current row
    q.cancel();
    EXPECT_EQ(q.value(0, 1).toString(), "Dianteiro");
    // Editing and cancelling each affect one row and are announced as row changes, while an
    // appended row changes the number of rows and resets the view once.
    EXPECT_GE(rows.count(), 2);
    q.append();
    EXPECT_EQ(reset.count(), 1);
}

TEST_F(QueryTest, AMissingBindIsNamed) {
    db::Query q(database.main());
    q.setSql(QStringLiteral("SELECT * FROM vemra.teste_caixa WHERE id = :ID_CAIXA"));
    try {
        q.open();
        FAIL();
    } catch (const vemra::Error& e) {
        // The error names the parameter that has no value, so it can be found in a long statement.
        EXPECT_TRUE(e.message().contains(QStringLiteral("ID_CAIXA")));
    }
}

TEST_F(QueryTest, BoundTextNeverBecomesSql) {
    db::Query q(database.main());
    q.setSql(QStringLiteral("SELECT count(*) n FROM vemra.teste_caixa WHERE nome = :NOME"));
    // Pasted into the statement, this text would make the condition true for all three rows. Sent
    // as a value it is compared as a whole with nome and matches none.
    q.bind(QStringLiteral("NOME"), QStringLiteral("x' OR '1'='1"));
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("n")).asInteger(), 0);
}

TEST_F(QueryTest, ChangingTheTextClosesButKeepsBindValues) {
    db::Query q(database.main());
    q.setSql(QStringLiteral("SELECT nome FROM vemra.teste_caixa WHERE id = :ID"));
    q.bind(QStringLiteral("ID"), 1);
    q.open();
    // The added condition needs a new open, but ID is not bound again: its value 1 is kept, and
    // row 1 passes because its peso is 12.5.
    q.addSql(QStringLiteral("AND peso > 0"));
    EXPECT_FALSE(q.isOpen());
    q.open();
    EXPECT_EQ(q.field(QStringLiteral("nome")).asString(), "Dianteiro");
}

}  // namespace
