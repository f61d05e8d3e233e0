/*
 * Runs the search dialogs on a small table and checks which rows they list and which value they
 * hand back. Open() shows the dialog and blocks until a row is chosen or the search is given up,
 * so the steps are armed first with quandoAtiva and run inside that call. Most tests share the
 * fixture's TF_PesquisaGlobal5 and open it again and again, which also checks that one search
 * leaves nothing behind for the next. The older dialogs, the multiple choice dialog and the
 * creation of the global instances come at the end.
 */
#include "apoio.h"
#include "common/guard.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"
#include "forms/dbgrid.h"
#include "forms/pesquisaglobal.h"
#include "forms/pesquisaoutras.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QToolButton>

namespace {

// Column positions given to Open() count from 1. With 1, 2, 3 the value returned is that of the
// code, the search starts on the description, and the comparison starts as "Contendo".
const QString kProdutos =
    QStringLiteral("SELECT codigo AS \"Código\", descricao AS \"Descrição\" FROM vemra.teste_busca");

// The database is declared before the dialog, so it is destroyed after it and the dialog's query
// never outlives the connection it uses.
class PesquisaTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Five rows, chosen for the searches below: two share a word, one holds a quote, and the
        // last by code is the first by name. Tests that count rows or expect a first row rely on
        // exactly these.
        banco.admin(
            QStringLiteral("CREATE TABLE vemra.teste_busca (codigo numeric PRIMARY KEY, descricao varchar(40));"
                           "INSERT INTO vemra.teste_busca VALUES (101, 'Picanha'), (102, 'Picanha Maturada'),"
                           "  (103, 'O''Brien Costela'), (104, 'Fraldinha'), (105, 'Acém')"));
    }

    // Types the word and presses Enter in the word box.
    void procura(const QString& palavra) {
        // Selecting the old text makes the new word replace it, so the helper can be called
        // several times in one dialog.
        dialogo.Word_Search->setFocus();
        dialogo.Word_Search->selectAll();
        QTest::keyClicks(dialogo.Word_Search, palavra);
        QTest::keyClick(dialogo.Word_Search, Qt::Key_Return);
    }
    int linhas() const { return dialogo.DBGrid1->model()->rowCount(); }

    testsupport::ModuleDatabase banco;
    TF_PesquisaGlobal5 dialogo;
    apoio::CapturaErros capturados;
    QStringList& erros = capturados.mensagens;
};

TEST_F(PesquisaTest, AWordThatLeavesOneRowChoosesItAtOnce) {
    // These are the defaults before any search: all five rows listed, the word box focused and the
    // case option on capitals, which is why the lower case "fraldi" still finds its row.
    apoio::quandoAtiva([&](QWidget*) {
        EXPECT_TRUE(dialogo.Word_Search->hasFocus());
        EXPECT_EQ(dialogo.ComboBox1->currentText(), "Descrição");
        EXPECT_EQ(dialogo.ComboBox2->currentText(), "Contendo");
        EXPECT_TRUE(dialogo.RadioMaiuscula->isChecked());
        EXPECT_EQ(linhas(), 5);
        procura(QStringLiteral("fraldi"));
    });
    EXPECT_EQ(dialogo.Open(kProdutos, 1, 2, 3, pgWordSearch).toInt(), 104);
    // The query is closed once Open() returns, so the value has to come from its result, not from
    // the dialog afterwards.
    EXPECT_FALSE(dialogo.Query->isOpen());
}

TEST_F(PesquisaTest, QuotesAndSqlInTheWordAreSearchedForNotRun) {
    const struct {
        const char* palavra;
        int linhas;
    } casos[] = {
        {"x' OR '1'='1", 0},
        {"'; DROP TABLE vemra.teste_busca; --", 0},
        {"\") PESQUISA; DELETE FROM vemra.teste_busca; --", 0},
        {"o'brien", 1},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.palavra);
        // Stays at -1 if the steps never run, which no expected count matches.
        int vistas = -1;
        apoio::quandoAtiva([&](QWidget*) {
            procura(QString::fromUtf8(caso.palavra));
            // A search that leaves one row closes the dialog at once, so a hidden dialog counts as
            // one row. With none or several it stays open and must be closed by hand, or Open()
            // would not return.
            vistas = dialogo.isVisible() ? linhas() : 1;
            if (dialogo.isVisible()) apoio::tecla(Qt::Key_Escape);
        });
        const QVariant escolhido = dialogo.Open(kProdutos, 1, 2, 3, pgWordSearch);
        EXPECT_EQ(vistas, caso.linhas);
        EXPECT_EQ(escolhido.isNull(), caso.linhas == 0);
        if (caso.linhas == 1) {
            EXPECT_EQ(escolhido.toInt(), 103);
        }
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        // The table must still exist with its five rows, which shows that the DROP and the DELETE
        // in the words were not carried out.
        EXPECT_EQ(banco.adminValue(QStringLiteral("SELECT count(*) FROM vemra.teste_busca")), "5");
    }
}

// A pattern's wildcards typed in the word are the characters themselves: "%" lists the names that hold a "%",
// not every name, and a name that starts with what was typed is found only when it does.
TEST_F(PesquisaTest, WildcardsInTheWordAreSearchedForThemselves) {
    // Each new row holds one of the characters that mean something in a LIKE pattern: percent,
    // underscore and backslash.
    banco.admin(QStringLiteral(
        R"(INSERT INTO vemra.teste_busca VALUES (106, '50% Gordura'), (107, 'Cupim_A'), (108, 'Aba\Filé'))"));
    const struct {
        const char* palavra;
        int operador;   // 3 "Contendo", 1 "Iniciado"
        // The same "%" finds row 106 as "Contendo" and nothing as "Iniciado", because no name
        // starts with it. As a wildcard it would have listed all eight rows both times. "cupim_"
        // shows that a literal underscore works together with the search that ignores case.
        int escolhido;  // 0: no row
    } casos[] = {
        {"%", 3, 106}, {"_", 3, 107}, {"\\", 3, 108}, {"0%", 3, 106}, {"%", 1, 0}, {"_", 1, 0}, {"cupim_", 1, 107},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(std::string(caso.palavra) + " / " + std::to_string(caso.operador));
        int vistas = -1;
        apoio::quandoAtiva([&](QWidget*) {
            procura(QString::fromUtf8(caso.palavra));
            vistas = dialogo.isVisible() ? linhas() : 1;
            if (dialogo.isVisible()) apoio::tecla(Qt::Key_Escape);
        });
        const QVariant escolhido = dialogo.Open(kProdutos, 1, 2, caso.operador, pgWordSearch);
        EXPECT_EQ(vistas, caso.escolhido ? 1 : 0);
        // Maps a null result to 0, the mark for "no row" in the cases.
        EXPECT_EQ(escolhido.isNull() ? 0 : escolhido.toInt(), caso.escolhido);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
}

TEST_F(PesquisaTest, SeveralRowsWaitForTheOperatorAndASecondSearchReplacesTheFirst) {
    apoio::quandoAtiva([&](QWidget*) {
        procura(QStringLiteral("picanha"));
        ASSERT_TRUE(dialogo.isVisible());
        EXPECT_EQ(linhas(), 2);
        EXPECT_TRUE(dialogo.DBGrid1->hasFocus()) << "Enter in the word box goes on to the grid";
        testsupport::screenshot(&dialogo, QStringLiteral("pesquisa_global5"));
        // Searches all the rows again: within the two rows of the first search this word would
        // find nothing.
        procura(QStringLiteral("costela"));  // one row: chosen
    });
    EXPECT_EQ(dialogo.Open(kProdutos, 1, 2, 3, pgWordSearch).toInt(), 103);
    // The statement is kept as a list of lines. One line starting with WHERE means the second
    // condition took the place of the first and was not added after it.
    EXPECT_EQ(dialogo.Query->sql().filter(QRegularExpression(QStringLiteral("^WHERE "))).size(), 1);

    apoio::quandoAtiva([&](QWidget*) {
        procura(QStringLiteral("picanha"));
        // The grid starts on the first of the two rows, 101, so one step down and Enter chooses
        // 102.
        QTest::keyClick(dialogo.DBGrid1, Qt::Key_Down);
        QTest::keyClick(dialogo.DBGrid1, Qt::Key_Return);
    });
    EXPECT_EQ(dialogo.Open(kProdutos, 1, 2, 3, pgWordSearch).toInt(), 102);
}

TEST_F(PesquisaTest, ComparisonAndCaseOptions) {
    // The rows with ">" and 99 show the numeric comparison: all five codes are greater as numbers,
    // while as text "101" comes before "99" and none would be. With the identical option "picanha"
    // finds nothing, because the stored names start with a capital P.
    const struct {
        int coluna;  // in the combo
        const char* comparacao;
        // A pointer to member, so that each case can name the option button to press on the
        // fixture's dialog.
        QRadioButton* TF_PesquisaGlobal5::*caixa;
        const char* palavra;
        int linhas;
    } casos[] = {
        {1, "Iniciado", &TF_PesquisaGlobal5::RadioMinuscula, "PICA", 2},
        {1, "Finalizado", &TF_PesquisaGlobal5::RadioMaiuscula, "nha", 2},
        {1, "Contendo", &TF_PesquisaGlobal5::RadioIdentico, "picanha", 0},
        {1, "Contendo", &TF_PesquisaGlobal5::RadioIdentico, "Picanha", 2},
        {0, "=", &TF_PesquisaGlobal5::RadioIdentico, "103", 1},  // numbers compare as numbers
        {0, ">", &TF_PesquisaGlobal5::RadioIdentico, "99", 5},
        {0, "<>", &TF_PesquisaGlobal5::RadioMaiuscula, "101", 4},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.comparacao << " " << caso.palavra);
        int vistas = -1;
        apoio::quandoAtiva([&](QWidget*) {
            dialogo.ComboBox1->setCurrentIndex(caso.coluna);
            // Found by the data of the entry, not by its position, so the order of the list may
            // change.
            dialogo.ComboBox2->setCurrentIndex(dialogo.ComboBox2->findData(QString::fromUtf8(caso.comparacao)));
            (dialogo.*caso.caixa)->setChecked(true);
            dialogo.Word_Search->setText(QString::fromUtf8(caso.palavra));
            dialogo.B_Localiza->click();
            vistas = dialogo.isVisible() ? linhas() : 1;
            if (dialogo.isVisible()) dialogo.B_Cancela->click();
        });
        // The comparison passed here is just the starting one; the steps above choose another in
        // the combo box before searching.
        dialogo.Open(kProdutos, 1, 2, 1, pgWordSearch);
        EXPECT_EQ(vistas, caso.linhas);
    }
}

TEST_F(PesquisaTest, CancelEscAndClosingGiveNull) {
    // Three ways to give up. Each runs in a fresh Open() of the same dialog, and all must return
    // null.
    const std::function<void()> saidas[] = {[&] { apoio::tecla(Qt::Key_Escape); }, [&] { dialogo.B_Cancela->click(); },
                                            [&] { dialogo.close(); }};
    for (const auto& sai : saidas) {
        apoio::quandoAtiva([&](QWidget*) { sai(); });
        EXPECT_TRUE(dialogo.Open(kProdutos, 1, 2, 3, pgWordSearch).isNull());
    }
    // Without any search, OK takes the current row, which is the first one.
    apoio::quandoAtiva([&](QWidget*) { dialogo.B_OK->click(); });
    EXPECT_EQ(dialogo.Open(kProdutos, 1, 2, 3, pgWordSearch).toInt(), 101);
}

TEST_F(PesquisaTest, AColumnNamedRowidStaysOutOfTheGridAndTheColumnList) {
    QStringList colunas;
    int visiveis = -1;
    // The columns are read while the dialog is open; Enter in the grid then accepts the first row.
    apoio::quandoAtiva([&](QWidget*) {
        for (int i = 0; i < dialogo.ComboBox1->count(); ++i) colunas << dialogo.ComboBox1->itemText(i);
        visiveis = dialogo.DBGrid1->model()->columnCount();
        QTest::keyClick(dialogo.DBGrid1, Qt::Key_Return);  // OK
    });
    // The hidden column still counts in the positions: 1 is rowid, whose value is returned, and 3
    // is the description, which is the second one the operator sees.
    const QVariant valor =
        dialogo.Open(QStringLiteral("SELECT 'R' || codigo AS rowid, codigo AS \"Código\", descricao AS \"Descrição\" "
                                    "FROM vemra.teste_busca ORDER BY codigo"),
                     1, 3, 3, pgWordSearch);
    EXPECT_EQ(colunas, (QStringList{QStringLiteral("Código"), QStringLiteral("Descrição")}));
    EXPECT_EQ(visiveis, 2);
    EXPECT_EQ(valor.toString(), "R101");
}

TEST_F(PesquisaTest, TitleClicksReorderAndKeepTheSearch) {
    QString primeiro, primeiroDepois;
    int antes = 0, depois = 0;
    apoio::quandoAtiva([&](QWidget*) {
        // Every name has an "a" in either case, so this search keeps all five rows and the
        // reordering can be seen on a full list.
        procura(QStringLiteral("a"));
        antes = linhas();
        QHeaderView* titulos = dialogo.DBGrid1->horizontalHeader();
        // Clicks in the header's viewport, 5 pixels inside the left edge of the second title, at
        // half its height.
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(1) + 5, titulos->height() / 2));
        primeiro = dialogo.Query->field(QStringLiteral("Descrição")).asString();
        depois = linhas();
        // Calls the handler directly for the first column. Ordered by code, the first row is 101.
        dialogo.DBGrid1TitleClick(0);
        primeiroDepois = dialogo.Query->field(QStringLiteral("Descrição")).asString();
        dialogo.B_Cancela->click();
    });
    dialogo.Open(kProdutos, 1, 2, 3, pgWordSearch, QStringLiteral("Descrição"));
    EXPECT_EQ(antes, 5);
    EXPECT_EQ(depois, 5);
    EXPECT_EQ(primeiro, "Acém");
    EXPECT_EQ(primeiroDepois, "Picanha");
    // Open() gave an order too, and two titles were chosen after it; each must replace the one
    // before, leaving one ORDER BY line.
    EXPECT_EQ(dialogo.Query->sql().filter(QStringLiteral("ORDER BY \"")).size(), 1);
}

TEST_F(PesquisaTest, TheCallersBindsAndAnInitialOrder) {
    QString primeiro;
    apoio::quandoAtiva([&](QWidget*) {
        // The bind leaves the codes 103, 104 and 105.
        EXPECT_EQ(linhas(), 3);
        EXPECT_FALSE(dialogo.Panel1->isVisible()) << "no word search asked for";
        EXPECT_FALSE(dialogo.B_Localiza->isVisible());
        EXPECT_TRUE(dialogo.DBGrid1->hasFocus());
        primeiro = dialogo.Query->field(QStringLiteral("Descrição")).asString();
        apoio::tecla(Qt::Key_Escape);
    });
    // The order column is given with spaces around its name and must be recognised all the same.
    // By name, code 105 comes first; by code it would be last.
    dialogo.Open(kProdutos + QStringLiteral(" WHERE codigo >= :MINIMO"), 1, 2, 3, pgSingle,
                 QStringLiteral(" Descrição "), {{QStringLiteral("MINIMO"), 103}});
    EXPECT_EQ(primeiro, "Acém");
}

TEST_F(PesquisaTest, AFailedSearchIsShownAndLeavesTheCallersTransactionUsable) {
    // The transaction is open on the shared connection before the dialog runs its query. In
    // PostgreSQL a failed statement blocks the rest of its transaction until a rollback, so the
    // dialog has to confine its own failure.
    db::Transaction transacao(banco.main());
    bool aberta = false;
    apoio::quandoAtiva([&](QWidget*) {
        dialogo.ComboBox1->setCurrentIndex(0);  // a number column
        dialogo.ComboBox2->setCurrentIndex(dialogo.ComboBox2->findData(QStringLiteral(">")));
        dialogo.RadioIdentico->setChecked(true);
        // Letters compared with a number column make the statement fail on the server. F3 starts
        // the search, and the dialog must stay open after the error.
        QTest::keyClicks(dialogo.Word_Search, QStringLiteral("abc"));
        QTest::keyClick(dialogo.Word_Search, Qt::Key_F3);
        aberta = dialogo.isVisible();
        dialogo.B_Cancela->click();
    });
    dialogo.Open(kProdutos, 1, 2, 3, pgWordSearch);
    EXPECT_TRUE(aberta);
    ASSERT_EQ(erros.size(), 1);
    EXPECT_FALSE(banco.main().transactionFailed());
    // Shows that the caller can go on: this update and the commit would be refused if the failure
    // had spread to the transaction.
    banco.main().execute(QStringLiteral("UPDATE vemra.teste_busca SET descricao = 'Cupim' WHERE codigo = 105"));
    transacao.commit();
    EXPECT_EQ(banco.adminValue(QStringLiteral("SELECT descricao FROM vemra.teste_busca WHERE codigo = 105")), "Cupim");
}

// Uses no fixture, so nothing here has a database; creating the dialogs must not need one.
TEST(PesquisasGlobais, AreCreatedAtLoadWithoutADatabaseAndDestroyedAtExit) {
    QWidget dono;
    CriaPesquisasGlobais(&dono);
    ASSERT_NE(F_PesquisaGlobal, nullptr);
    ASSERT_NE(F_PesquisaGlobal2, nullptr);
    ASSERT_NE(F_PesquisaGlobal5, nullptr);
    ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5->parentWidget(), &dono);
    EXPECT_EQ(F_PesquisaGlobal5->windowTitle(), "Pesquisa ");
    // The owner is still alive at this point, so the dialogs must be deleted here and not left for
    // it. Clearing the global pointers keeps later code from using deleted windows.
    DestroiPesquisasGlobais();
    EXPECT_EQ(F_PesquisaGlobal, nullptr);
    EXPECT_EQ(F_PesquisaGlobal2, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5, nullptr);
    EXPECT_EQ(F_PesquisaGlobal5Report, nullptr);
    EXPECT_TRUE(dono.findChildren<QDialog*>().isEmpty());
}

TEST_F(PesquisaTest, TheOlderDialogsOfTheFamily) {
    TF_PesquisaGlobal antigo;
    // In this dialog the caller supplies the whole statement, and the typed word reaches it as the
    // bind PALAVRA.
    antigo.Consulta().setSql(
        QStringLiteral("SELECT codigo, descricao FROM vemra.teste_busca WHERE upper(descricao) LIKE '%' || "
                       "upper(CAST(:PALAVRA AS text)) || '%' ORDER BY codigo"));
    apoio::quandoAtiva([&](QWidget*) {
        QTest::keyClicks(antigo.Word_Search, QStringLiteral("brien"));
        QTest::keyClick(antigo.Word_Search, Qt::Key_Return);
    });
    EXPECT_EQ(antigo.Open().toInt(), 103);
    // Positions count from 1 here as well; 2 is the last column, and one past it gives null, not
    // an error.
    EXPECT_EQ(antigo.GetResults(2).toString(), "O'Brien Costela");
    EXPECT_TRUE(antigo.GetResults(3).isNull());

    TF_PesquisaGlobal2 semOrdem;
    apoio::quandoAtiva([&](QWidget*) { semOrdem.B_OK->click(); });
    // The order comes from the caller's statement. Descending by code puts 105 first, and position
    // 2 returns its name instead of its code.
    EXPECT_EQ(semOrdem.Open(kProdutos + QStringLiteral(" ORDER BY codigo DESC"), 2, 2, 3, pgWordSearch).toString(),
              "Acém");

    TF_PesquisaGlobal5Report varios;
    apoio::quandoAtiva([&](QWidget*) {
        varios.B_Todos->click();
        // All five rows are checked, then the second, 102, is cleared. The first inversion leaves
        // just 102 checked and the second brings back the other four.
        varios.Lista->model()->setData(varios.Lista->model()->index(1, 0), Qt::Unchecked, Qt::CheckStateRole);
        varios.B_Inverte->click();  // only the second row
        varios.B_Inverte->click();  // all but the second
        testsupport::screenshot(&varios, QStringLiteral("pesquisa_global5_report"));
        varios.B_OK->click();
    });
    // This dialog returns a list of texts, one for each checked row, in the order of the
    // statement.
    EXPECT_EQ(
        varios.Open(kProdutos + QStringLiteral(" ORDER BY codigo"), 1, 2, 3, pgWordSearch),
        (QStringList{QStringLiteral("101"), QStringLiteral("103"), QStringLiteral("104"), QStringLiteral("105")}));
}

}  // namespace
