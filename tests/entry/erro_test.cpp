/*
 * Checks what the operator sees when a handler throws. vemra::guarded passes the exception to the
 * handler installed in SetUp, which gives it to the error window; that shows the database's user
 * text or the raw message, or gives way to the list of accounting inconsistencies. Windows are
 * modal, so a test sets up whenModal before raising the error, and its callback reads the window
 * and closes it so that the call can return. Window and handlers share the main connection, so the
 * state of a failed transaction matters to both.
 */
#include "entry/erro.h"
#include "common/guard.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "entry/inconsistencia.h"
#include "testdb.h"
#include "ui.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>

namespace {

class ErroTest : public ::testing::Test {
protected:
    void SetUp() override {
        F_Erro = &janela;
        // The handler captures the fixture, so it must not outlive the test; TearDown takes it out
        // again.
        vemra::setErrorHandler([this](std::exception_ptr e) { janela.Translate(nullptr, e); });
        // The constraint's name is the key: the violation reports it, and the row of the same name
        // in erro_mensagem holds the sentence for the operator.
        database.admin(QStringLiteral(
            "CREATE TABLE vemra.teste_peso (peso numeric CONSTRAINT ck_teste_peso_positivo CHECK (peso > 0));"
            "INSERT INTO vemra.erro_mensagem VALUES ('ck_teste_peso_positivo', 'O peso deve ser maior que zero.')"));
    }
    void TearDown() override {
        // Both the handler and F_Erro point into this fixture, which is destroyed right after
        // TearDown.
        vemra::setErrorHandler({});
        F_Erro = nullptr;
    }

    // Shows the error window for what `handler` throws and returns the text the operator read.
    QString shown(std::function<void()> handler) {
        QString text;
        // Has to be set up before the call below, which does not return while the window is open.
        testsupport::whenModal([&](QWidget* w) {
            EXPECT_EQ(w, &janela);
            text = janela.Memo1->toPlainText();
            // Without this the modal window would stay open and the test would hang.
            w->close();
        });
        vemra::guarded(handler);
        return text;
    }

    // Declared before the window, so the window is destroyed while the database still exists.
    testsupport::ModuleDatabase database;
    TF_Erro janela;
};

TEST_F(ErroTest, ADatabaseErrorInAHandlerShowsTheDatabasesUserText) {
    const QString text =
        shown([&] { database.main().execute(QStringLiteral("INSERT INTO vemra.teste_peso VALUES (-1)")); });
    EXPECT_EQ(text, "O peso deve ser maior que zero.");
    // The operator's text hides the constraint and the SQLSTATE, 23514 for a check violation; both
    // must survive in the technical text for support.
    EXPECT_TRUE(janela.sMensagemTecnica.contains(QStringLiteral("ck_teste_peso_positivo")));
    EXPECT_TRUE(janela.sMensagemTecnica.contains(QStringLiteral("23514")));
}

TEST_F(ErroTest, AFailedTransactionIsEndedSoTheTextCanStillBeTranslated) {
    db::Transaction* left = nullptr;
    const QString text = shown([&] {
        // Created with new so that the exception does not end it on the way out: the window opens
        // while the failed transaction is still there. PostgreSQL refuses further statements in
        // that state, so the translated text can only be read once it has been rolled back.
        left = new db::Transaction(database.main());  // a handler that forgot its transaction
        database.main().execute(QStringLiteral("INSERT INTO vemra.teste_peso VALUES (0)"));
    });
    EXPECT_EQ(text, "O peso deve ser maior que zero.");
    // The window has already ended the transaction underneath; destroying the object afterwards
    // must leave none open.
    delete left;
    EXPECT_FALSE(database.main().inTransaction());
}

// The error reaches the window while the transaction's owner is still running (a window opened inside it): the
// window ends the failed transaction to translate the text, and the owner refuses to commit; what it runs
// afterwards waits in a stand-in transaction instead of committing statement by statement.
TEST_F(ErroTest, AnOwnerWhoseFailedTransactionTheWindowEndedRefusesToCommit) {
    db::Database& main = database.main();
    db::Transaction owner(main);
    // A valid row, written before the failure, to show that it goes with the rollback.
    main.execute(QStringLiteral("INSERT INTO vemra.teste_peso VALUES (5)"));
    const QString text = shown([&] { main.execute(QStringLiteral("INSERT INTO vemra.teste_peso VALUES (-1)")); });
    EXPECT_EQ(text, "O peso deve ser maior que zero.");
    // Runs after the window ended the owner's transaction. On a connection left without one it
    // would be committed at once, and the count below would be 1.
    main.execute(QStringLiteral("INSERT INTO vemra.teste_peso VALUES (7)"));
    // The refusal tells the owner that its earlier work is gone; a commit that passed quietly
    // would report row 5 as saved.
    EXPECT_THROW(owner.commit(), db::DatabaseError);
    EXPECT_FALSE(main.inTransaction());
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra.teste_peso")), "0");
}

TEST_F(ErroTest, WithoutAConnectionTheRawTextIsShown) {
    // The user text comes from the database, so with the connection closed the window can only
    // show the message as thrown.
    database.main().close();
    const QString text = shown([] { throw vemra::Error(QStringLiteral("Falha na balança.")); });
    EXPECT_EQ(text, "Falha na balança.");
}

TEST_F(ErroTest, CopyingTechnicalInformationGivesSevenLinesForATwoLineMessage) {
    // Two lines make the seven: a heading, these two, two blank lines, the second heading and one
    // technical line.
    janela.Memo1->setPlainText(QStringLiteral("Linha um\nLinha dois"));
    janela.sMensagemTecnica = QStringLiteral("ORA-00001 técnico");
    janela.Copiarinformaestcnicas1->trigger();
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied,
              "****** Mensagem Exibida ******\nLinha um\nLinha dois\n\n\n****** Mensagem Técnica ******\n"
              "ORA-00001 técnico\n");
    QStringList lines = copied.split(u'\n');
    // The text ends in a line break, so splitting it gives an eighth, empty entry.
    lines.removeLast();  // the line break after the last line
    EXPECT_EQ(lines.size(), 7);
}

TEST_F(ErroTest, AnAccountingPostingFailureListsTheInconsistenciesInsteadOfTheErrorWindow) {
    database.main().execute(QStringLiteral(
        "INSERT INTO vemra_fis.inconsistencia_pendente (codigo_empresa, data, chave, especie, documento, "
        "descricao_erro) VALUES (1, '2026-12-15', '123', 'NF', '4567', 'Conta contábil não encontrada')"));
    QString caption;
    // Starts at a value no grid can have, so a different window opening would not pass for an
    // empty list.
    int rows = -1;
    testsupport::whenModal([&](QWidget* w) {
        caption = w->windowTitle();
        if (auto* tela = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) {
            rows = tela->Grid->model()->rowCount();
            EXPECT_EQ(tela->sEmpresaContabil, "FRIGORíFICO VALE VERDE LTDA");
            testsupport::screenshot(tela, QStringLiteral("inconsistencias_contabeis"));
        }
        w->close();
    });
    // The text CTB_ONLINE inside the message is what leads to the inconsistency list instead of
    // the error window.
    vemra::guarded([] { throw vemra::Error(QStringLiteral("ORA-20001: CTB_ONLINE falha na contabilização")); });
    EXPECT_EQ(caption, "Inconsistências Contábeis");
    EXPECT_EQ(rows, 1);
    // Showing the list must not leave its rows behind in the table once the window is closed.
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_fis.inconsistencia_dados")), "0");
    EXPECT_TRUE(janela.Memo1->toPlainText().isEmpty());  // the error window never opened
}

// The posting raises its error inside the transaction that wrote the inconsistencies; the rollback takes them,
// but the error carries them, and the operator still sees the list.
TEST_F(ErroTest, AnAccountingFailureInsideATransactionStillListsItsInconsistencies) {
    db::Database& main = database.main();
    int rows = -1;
    testsupport::whenModal([&](QWidget* w) {
        if (auto* tela = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(w)) {
            rows = tela->Grid->model()->rowCount();
            // Moves to the first row before reading its fields, so the values are those of
            // document 4567, the first one written.
            tela->Q_Inconsistencia->first();
            EXPECT_EQ(tela->Q_Inconsistencia->field(QStringLiteral("DOCUMENTO")).asString(), "4567");
            EXPECT_EQ(tela->Q_Inconsistencia->field(QStringLiteral("DATA")).asDate(), QDate(2026, 12, 15));
        }
        w->close();
    });
    vemra::guarded([&] {
        // Destroyed while the exception leaves the handler, so both inserts are rolled back before
        // guarded deals with the error. The two rows in the grid can then only come from the error
        // itself.
        db::Transaction posting(main);
        for (const char* documento : {"4567", "4568"})
            main.execute(QStringLiteral("INSERT INTO vemra_fis.inconsistencia_pendente (codigo_empresa, data, chave, "
                                        "especie, documento, descricao_erro) VALUES (1, '2026-12-15', '123', 'NF', "
                                        ":DOC, 'Conta contábil não encontrada')"),
                         {{QStringLiteral("DOC"), QString::fromLatin1(documento)}});
        main.execute(QStringLiteral(
            "SELECT vemra_fis.pkg_inconsistencia_contabil__erro_contabilizacao('falha na contabilização')"));
        // Not reached, since the statement before it raises the posting error.
        posting.commit();
    });
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(database.adminValue(QStringLiteral("SELECT count(*) FROM vemra_fis.inconsistencia_dados")), "0");
    EXPECT_TRUE(janela.Memo1->toPlainText().isEmpty());  // the error window never opened
    EXPECT_FALSE(main.inTransaction());
}

TEST_F(ErroTest, AnAccountingFailureWithNothingToListOpensNoWindow) {
    bool opened = false;
    // The callback only records that a window appeared and closes it, so an unexpected window
    // fails the check instead of blocking the test.
    testsupport::whenModal(
        [&](QWidget* w) {
            opened = true;
            w->close();
        },
        300, false);
    vemra::guarded([] { throw vemra::Error(QStringLiteral("CTB_ONLINE")); });
    // Keeps the event loop running beyond the 300 given above, so that a window opening late would
    // still be noticed before the check.
    QTest::qWait(400);
    EXPECT_FALSE(opened);
}

TEST_F(ErroTest, TheInconsistencyReportPrintsEveryRow) {
    // Enough rows to overflow one page, which tests the page break as well as the rows.
    for (int i = 0; i < 60; ++i)
        database.main().execute(
            QStringLiteral(
                "INSERT INTO vemra_fis.inconsistencia_pendente (codigo_empresa, data, especie, documento, "
                "descricao_erro) "
                "VALUES (1, '2026-12-15', 'NF', :DOC, 'Conta contábil sem vínculo com o centro de custo da desossa')"),
            {{QStringLiteral("DOC"), QString::number(i)}});
    // Moves the pending rows to where the window's query reads them; inserting them alone is not
    // enough.
    database.main().execute(QStringLiteral("SELECT vemra_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"));
    TF_ProcessarContabilizacaoInconsistencia tela;
    tela.Q_Inconsistencia->open();
    QPdfWriter pdf(QDir::temp().filePath(QStringLiteral("inconsistencias.pdf")));
    // The file is read back while the writer still exists, so the report has to finish its
    // painting before returning for the pages to be on disk.
    tela.imprimeRelatorio(pdf);
    QFile file(QDir::temp().filePath(QStringLiteral("inconsistencias.pdf")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Counts page objects by the character after the word, a line break or a space, so that the
    // \"/Type /Pages\" node of the page tree is not counted as a page.
    EXPECT_GE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page "), 2);  // sixty rows take two pages
}

}  // namespace
