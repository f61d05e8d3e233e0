/*
 * Drives a record screen over a query with cached updates and checks what saving, deleting,
 * viewing and closing leave in the table, in the query and in the transaction. Each test starts
 * with abre(), which creates the tables, the query and the screen. Typed text goes from the
 * description box into the current record, and from there to the table when the screen saves. The
 * calls that show the screen block until it closes, so the operator's part is registered
 * beforehand with quandoAtiva and the answers to questions with responde. The last test covers
 * ordering a list by its column titles.
 */
#include "apoio.h"
#include "common/guard.h"
#include "db/error.h"
#include "db/query.h"
#include "forms/dbgrid.h"
#include "forms/detailgrid5.h"
#include "forms/form5.h"
#include "forms/sqlpesquisa.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace {

// A record screen as the plant's screens make them: the description box writes into the record when the
// operator leaves it, a grid over the same dataset, and two buttons of its own (one of them off).
class TelaCorte : public TF_DetailGrid5 {
public:
    // Corpo owns the box and the grid through Qt's parent link, so the raw pointers kept here are
    // never deleted by this class.
    explicit TelaCorte(db::Query* dados) {
        auto* layout = new QVBoxLayout(Corpo);
        edtDescricao = new QLineEdit(Corpo);
        edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
        layout->addWidget(edtDescricao);
        grade = new TDBGrid5(Corpo);
        grade->setObjectName(QStringLiteral("grade"));
        grade->setDataSet(dados);
        layout->addWidget(grade);
        usaMenuGrade(grade);
        B_Extra = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Extra"), Figura::Imprime, Template_Separator2);
        B_Desligado = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Desligado"), Figura::Grafico, Template_Separator2);
        // Off before any permission is applied: the read-only test uses it to tell giving back the
        // earlier states from simply enabling everything.
        B_Desligado->setEnabled(false);
        FirstTabField = edtDescricao;
        // editingFinished comes when the box loses the focus or Enter is pressed, not at each key,
        // so typed text is not in the record until then. With no table set, or a record that is
        // only browsed, nothing is written.
        QObject::connect(edtDescricao, &QLineEdit::editingFinished, this, [this] {
            if (MainTable && MainTable->editing())
                MainTable->setValue(QStringLiteral("descricao"), edtDescricao->text());
        });
    }
    QLineEdit* edtDescricao;
    TDBGrid5* grade;
    QToolButton* B_Extra;
    QToolButton* B_Desligado;

protected:
    // The base runs first, so the box is filled from the state it leaves. setText does not emit
    // editingFinished, so filling the box writes nothing back into the record.
    void FormShow() override {
        TF_DetailGrid5::FormShow();
        edtDescricao->setText(
            MainTable && MainTable->editing() ? MainTable->field(QStringLiteral("descricao")).asString() : QString());
    }
};

// The work of SetUp is in abre(), because the user whose rights apply has to be chosen per test.
// Until it is called, banco, q and tela are null.
class RegistroTest : public ::testing::Test {
protected:
    void abre(const QString& usuario = QStringLiteral("OPERADOR")) {
        banco = std::make_unique<testsupport::ModuleDatabase>(usuario);
        // Two failures are built in: the description 'ERRO' breaks the check constraint, and
        // record 3 cannot be deleted because teste_uso refers to it.
        banco->admin(
            QStringLiteral("CREATE TABLE vemra.teste_corte (codigo numeric PRIMARY KEY, descricao varchar(40) NOT NULL"
                           "  CONSTRAINT ck_teste_corte CHECK (descricao <> 'ERRO'));"
                           "INSERT INTO vemra.teste_corte VALUES (1, 'Picanha'), (2, 'Alcatra'), (3, 'Maminha');"
                           "CREATE TABLE vemra.teste_uso (codigo numeric REFERENCES vemra.teste_corte);"
                           "INSERT INTO vemra.teste_uso VALUES (3)"));
        q = std::make_unique<db::Query>();
        q->setSql(QStringList{QStringLiteral("SELECT codigo, descricao FROM vemra.teste_corte"), kMarcadorWhere,
                              kMarcadorOrderBy, QStringLiteral("ORDER BY codigo")});
        // Changes stay in the query until they are applied with the three statements below, which
        // is why the tests can look at updatesPending() after a save that failed.
        q->setCachedUpdates(true);
        q->updateSql().modifySql = {
            QStringLiteral("UPDATE vemra.teste_corte SET descricao = :descricao WHERE codigo = :OLD_codigo")};
        q->updateSql().insertSql = {
            QStringLiteral("INSERT INTO vemra.teste_corte (codigo, descricao) VALUES (:codigo, :descricao)")};
        q->updateSql().deleteSql = {QStringLiteral("DELETE FROM vemra.teste_corte WHERE codigo = :OLD_codigo")};
        // The counter starts at 9, so the first new record gets code 10 and the next 11, clear of
        // the rows 1 to 3 inserted above.
        q->onNewRecord = [this](db::Query& r) { r.setValue(QStringLiteral("codigo"), ++ultimoCodigo); };
        q->open();
        tela = std::make_unique<TelaCorte>(q.get());
    }

    // A row that does not exist gives an empty string; the tests use this to see that a record was
    // deleted or never inserted.
    QString descricao(int codigo) {
        return banco
            ->adminValue(QStringLiteral("SELECT descricao FROM vemra.teste_corte WHERE codigo = %1").arg(codigo))
            .toString();
    }
    // A failed assertion ends only this helper, not the test that called it.
    void vaiPara(int codigo) { ASSERT_TRUE(q->locate(QStringLiteral("codigo"), {codigo})); }

    // Answers the next question box and returns its text.
    std::shared_ptr<QString> responde(QMessageBox::StandardButton resposta) {
        // The text is filled in when the box appears, after this function has returned, so the
        // callback and the caller share it. Read it only after the step that raises the question.
        auto texto = std::make_shared<QString>();
        testsupport::whenModal([texto, resposta](QWidget* w) {
            auto* caixa = qobject_cast<QMessageBox*>(w);
            if (!caixa) {
                ADD_FAILURE() << "expected a question, got " << w->metaObject()->className();
                return;
            }
            *texto = caixa->text();
            caixa->button(resposta)->click();
        });
        return texto;
    }

    // Members are destroyed in reverse order: the screen goes before the query its grid shows, and
    // the query before the database.
    std::unique_ptr<testsupport::ModuleDatabase> banco;
    std::unique_ptr<db::Query> q;
    std::unique_ptr<TelaCorte> tela;
    // Errors raised behind a button click or a key end up here, while those of screen methods a
    // test calls directly reach it as exceptions.
    apoio::CapturaErros capturados;
    QStringList& erros = capturados.mensagens;
    int ultimoCodigo = 9;
};

TEST_F(RegistroTest, AFailedSaveRollsBackAndKeepsTheRecordInEditSoASecondSaveSucceeds) {
    abre();
    // The database refuses the row; or the screen's own step after the rows reached the database fails.
    for (const bool falhaNoCommit : {false, true}) {
        SCOPED_TRACE(falhaNoCommit ? "OnCommit fails" : "the database refuses");
        int chamadas = 0;
        // Only the first save of the second round throws; the repeated save meets the same handler
        // with chamadas at 2 and passes. In the first round the counter is not even touched.
        tela->OnCommit = [&](bool excluindo) {
            EXPECT_FALSE(excluindo);
            if (falhaNoCommit && ++chamadas == 1) throw vemra::Error(QStringLiteral("falha no commit"));
        };
        vaiPara(1);
        // AlteraRegistro receives the query as an argument; Altera and Grava are called directly
        // here, so the table has to be set by hand.
        tela->MainTable = q.get();
        tela->Altera();
        // In the second round the value is valid, so the failure can come only from OnCommit,
        // after the database has accepted the row.
        q->setValue(QStringLiteral("descricao"), falhaNoCommit ? QStringLiteral("Fraldinha") : QStringLiteral("ERRO"));
        EXPECT_THROW(tela->Grava(), vemra::Error);
        EXPECT_EQ(q->state(), db::DatasetState::Edit);
        EXPECT_FALSE(banco->main().inTransaction());
        EXPECT_EQ(descricao(1), "Picanha");

        q->setValue(QStringLiteral("descricao"), QStringLiteral("Fraldinha"));
        tela->Grava();
        EXPECT_EQ(descricao(1), "Fraldinha");
        EXPECT_FALSE(q->updatesPending());
        EXPECT_EQ(q->state(), db::DatasetState::Browse);
        EXPECT_FALSE(banco->main().inTransaction());
        // The second round again expects 'Picanha' in the table after its failed save.
        banco->admin(QStringLiteral("UPDATE vemra.teste_corte SET descricao = 'Picanha' WHERE codigo = 1"));
    }
}

// A step of the screen's own that swallowed a database failure leaves a transaction that cannot commit: the
// save and the delete must fail, not report success and forget the changes.
TEST_F(RegistroTest, ASaveOrDeleteWhoseTransactionFailedUnnoticedFails) {
    abre();
    // Key 1 exists, so this insert fails, and PostgreSQL then ends the transaction's COMMIT as a
    // rollback without raising an error. Catching the exception hides the only other sign. Row 1
    // is still there for the delete of record 2, so the handler serves both halves of the test.
    tela->OnCommit = [&](bool) {
        try {
            banco->main().execute(QStringLiteral("INSERT INTO vemra.teste_corte VALUES (1, 'repetido')"));
        } catch (const db::DatabaseError&) {
        }
    };
    vaiPara(1);
    tela->MainTable = q.get();
    tela->Altera();
    q->setValue(QStringLiteral("descricao"), QStringLiteral("Fraldinha"));
    EXPECT_THROW(tela->Grava(), db::DatabaseError);
    EXPECT_EQ(q->state(), db::DatasetState::Edit);
    EXPECT_TRUE(q->updatesPending());
    EXPECT_EQ(descricao(1), "Picanha");
    // The failed save left the record in edit and its change in the cache; both are dropped so
    // that the delete below starts with nothing pending.
    q->cancel();
    q->cancelUpdates();

    vaiPara(2);
    EXPECT_THROW(tela->ExcluiRegistro(*q, false, mrYes), db::DatabaseError);
    EXPECT_EQ(descricao(2), "Alcatra");
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_FALSE(banco->main().inTransaction());
}

// A user who may insert but not change records: a new record whose first save failed is still a new record,
// saved under the right to insert, and never dropped without a question.
TEST_F(RegistroTest, ANewRecordWhoseSaveFailedIsStillANewRecord) {
    abre();
    // The right to insert stays. Were the second save treated as a change to an existing record,
    // it would be refused and 'Cupim' would not reach the table.
    banco->admin(QStringLiteral("UPDATE vemra.usuario_permissao SET no_update = 1 WHERE usuario = 'OPERADOR'"));
    QString pergunta;
    apoio::quandoAtiva([&](QWidget*) {
        QTest::keyClicks(tela->edtDescricao, QStringLiteral("ERRO"));
        tela->B_Grava->click();  // refused by the database
        EXPECT_TRUE(tela->isVisible());
        // The refused text is still in the box; without selecting it, the new word would be added
        // to 'ERRO' instead of replacing it.
        tela->edtDescricao->selectAll();
        QTest::keyClicks(tela->edtDescricao, QStringLiteral("Cupim"));
        // The answer has to be prepared before Esc, because the key press does not return until
        // the question is closed. By then the text has been filled in.
        auto texto = responde(QMessageBox::Yes);
        apoio::tecla(Qt::Key_Escape);
        pergunta = *texto;
    });
    // Leaving with Esc gives mrCancel even though the Yes stored the record, so this result does
    // not tell whether anything was saved.
    EXPECT_EQ(tela->NovoRegistro(*q), mrCancel);
    EXPECT_EQ(pergunta, "Dados alterados. Deseja gravar o registro?");
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.first().contains(QStringLiteral("ck_teste_corte"))) << erros.first().toStdString();
    EXPECT_EQ(descricao(10), "Cupim");
    EXPECT_FALSE(q->updatesPending());
}

TEST_F(RegistroTest, NewRecordsAreSavedByTheToolbar) {
    abre();
    apoio::quandoAtiva([&](QWidget*) {
        QTest::keyClicks(tela->edtDescricao, QStringLiteral("Cupim"));
        tela->B_Novo->click();  // saves and starts the next record
        EXPECT_EQ(q->state(), db::DatasetState::Insert);
        EXPECT_EQ(tela->edtDescricao->text(), "") << "the screen is reset for the next record";
        testsupport::screenshot(tela.get(), QStringLiteral("detailgrid_novo"));
        QTest::keyClicks(tela->edtDescricao, QStringLiteral("Fraldinha"));
        // A save that succeeds closes the screen with mrOk, whereas the refused one in the test
        // above leaves it open.
        tela->B_Grava->click();
    });
    EXPECT_EQ(tela->NovoRegistro(*q), mrOk);
    EXPECT_EQ(descricao(10), "Cupim");
    EXPECT_EQ(descricao(11), "Fraldinha");
    EXPECT_EQ(q->state(), db::DatasetState::Browse);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(RegistroTest, ClosingWithUnsavedTypingAsksWhetherToSave) {
    abre();
    const struct {
        QMessageBox::StandardButton resposta;
        const char* esperado;
    } casos[] = {{QMessageBox::Yes, "Bife"}, {QMessageBox::No, "Alcatra"}, {QMessageBox::Cancel, "Alcatra"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.esperado);
        vaiPara(2);
        bool aindaAberta = false;
        std::shared_ptr<QString> pergunta;
        apoio::quandoAtiva([&](QWidget*) {
            tela->edtDescricao->selectAll();
            QTest::keyClicks(tela->edtDescricao, QStringLiteral("Bife"));
            // Esc while still in the box: what was typed must reach the record before the question.
            pergunta = responde(caso.resposta);
            apoio::tecla(Qt::Key_Escape);
            aindaAberta = tela->isVisible();
            // Cancel returns to the screen, which is still modal. A second Esc, this time answered
            // No, lets AlteraRegistro return and discards the text.
            if (aindaAberta) {
                responde(QMessageBox::No);
                apoio::tecla(Qt::Key_Escape);
            }
        });
        tela->AlteraRegistro(*q);
        EXPECT_EQ(*pergunta, "Dados alterados. Deseja gravar o registro?");
        EXPECT_EQ(aindaAberta, caso.resposta == QMessageBox::Cancel);
        EXPECT_EQ(descricao(2), QString::fromUtf8(caso.esperado));
        EXPECT_EQ(q->state(), db::DatasetState::Browse);
        EXPECT_FALSE(q->updatesPending());
        // After the Yes round both the table and the query hold 'Bife'. Restoring the row and
        // reopening the query makes the next round start from 'Alcatra' in both.
        banco->admin(QStringLiteral("UPDATE vemra.teste_corte SET descricao = 'Alcatra' WHERE codigo = 2"));
        q->close();
        q->open();
    }
}

TEST_F(RegistroTest, ClosingAsksNothingWithoutChangesOrWithoutCachedUpdates) {
    abre();
    int perguntas = 0;
    // With the cache on, nothing is typed; with it off, an 'x' is typed and still no question may
    // come, nor may the 'x' reach the table.
    for (const bool cache : {true, false}) {
        q->setCachedUpdates(cache);
        vaiPara(2);
        apoio::quandoAtiva([&](QWidget*) {
            if (!cache) QTest::keyClicks(tela->edtDescricao, QStringLiteral("x"));
            testsupport::whenModal(
                [&](QWidget* w) {
                    ++perguntas;
                    w->close();
                },
                300, false);
            apoio::tecla(Qt::Key_Escape);
        });
        EXPECT_EQ(tela->AlteraRegistro(*q), mrCancel);
        // Outlasts the 300 ms watch above, so that it cannot count a window of the next round.
        QTest::qWait(350);
    }
    EXPECT_EQ(perguntas, 0);
    EXPECT_EQ(descricao(2), "Alcatra");
}

TEST_F(RegistroTest, DeletingNeedsAYes) {
    abre();
    // The third value of ExcluiRegistro stands in for the answer when no question is asked, and
    // only mrYes deletes: mrOk does not. When the question is asked, the operator's answer
    // decides, so {true, mrNo, Yes} deletes and {true, mrYes, No} does not.
    const struct {
        bool pergunta;
        int retorno;
        QMessageBox::StandardButton resposta;
        bool exclui;
    } casos[] = {
        {false, mrYes, QMessageBox::NoButton, true}, {false, mrNo, QMessageBox::NoButton, false},
        {false, mrOk, QMessageBox::NoButton, false}, {true, mrNo, QMessageBox::Yes, true},
        {true, mrYes, QMessageBox::No, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.pergunta << " " << caso.retorno);
        vaiPara(2);
        bool excluindo = false;
        // The handler refers to this round's variable, so it must be set again in each round. It
        // receives true for a delete; the flag stays false when the record is kept.
        tela->OnCommit = [&](bool e) { excluindo = e; };
        std::shared_ptr<QString> texto;
        // An answer is prepared only when a question is due; otherwise the callback would be left
        // waiting for a window that never comes.
        if (caso.pergunta) texto = responde(caso.resposta);
        tela->ExcluiRegistro(*q, caso.pergunta, caso.retorno);
        if (texto) {
            EXPECT_EQ(*texto, "Deseja excluir registro?");
        }
        EXPECT_EQ(descricao(2).isEmpty(), caso.exclui);
        EXPECT_EQ(excluindo, caso.exclui);
        EXPECT_FALSE(q->updatesPending());
        // Puts the row back after the rounds that deleted it and does nothing after the others,
        // where key 2 still exists.
        banco->admin(QStringLiteral("INSERT INTO vemra.teste_corte VALUES (2, 'Alcatra') ON CONFLICT DO NOTHING"));
        q->close();
        q->open();
    }
}

TEST_F(RegistroTest, AFailedDeleteRollsBackAndGivesTheRecordBack) {
    abre();
    vaiPara(3);  // still used by another table
    EXPECT_THROW(tela->ExcluiRegistro(*q, false, mrYes), db::DatabaseError);
    EXPECT_EQ(descricao(3), "Maminha");
    EXPECT_FALSE(banco->main().inTransaction());
    // Counts the query's own rows: the record must be back on the screen's side too, not only
    // still present in the table.
    EXPECT_EQ(q->recordCount(), 3);
    EXPECT_FALSE(q->updatesPending());
}

TEST_F(RegistroTest, AUserWhoMayNotChangeGetsTheScreenReadOnlyUntilTheNextInsert) {
    // This user may not change, insert or delete, and the three parts of the test meet each
    // refusal in turn.
    abre(QStringLiteral("CONSULTA"));
    struct Estado {
        bool novo, grava, extra, desligado, sair, novo1, grava1, adiciona1, sair1, gradeSomenteLeitura;
    };
    // The values are matched to the fields of Estado by position, so both lists must keep the same
    // order. It is called while the screen is shown, since the states differ once it is used for
    // another purpose.
    const auto estado = [&] {
        return Estado{tela->B_Novo->isEnabled(),      tela->B_Grava->isEnabled(),   tela->B_Extra->isEnabled(),
                      tela->B_Desligado->isEnabled(), tela->B_Sair->isEnabled(),    tela->Novo1->isEnabled(),
                      tela->Grava1->isEnabled(),      tela->Adiciona1->isEnabled(), tela->Sair1->isEnabled(),
                      tela->grade->ReadOnly()};
    };
    // Twice read-only: the states saved the first time are still the ones given back.
    for (int vez = 0; vez < 2; ++vez) {
        vaiPara(1);
        Estado visto{};
        int perguntas = 0;
        apoio::quandoAtiva([&](QWidget*) {
            visto = estado();
            if (vez == 0) testsupport::screenshot(tela.get(), QStringLiteral("detailgrid_somente_leitura"));
            // The typing must have no effect: Esc raises no question and the table keeps
            // 'Picanha'.
            QTest::keyClicks(tela->edtDescricao, QStringLiteral("mudou"));
            testsupport::whenModal(
                [&](QWidget* w) {
                    ++perguntas;
                    w->close();
                },
                300, false);
            apoio::tecla(Qt::Key_Escape);
        });
        tela->AlteraRegistro(*q);
        QTest::qWait(350);
        EXPECT_TRUE(tela->NO_Update);
        EXPECT_FALSE(visto.novo || visto.grava || visto.extra || visto.desligado || visto.novo1 || visto.grava1 ||
                     visto.adiciona1);
        EXPECT_TRUE(visto.sair && visto.sair1 && visto.gradeSomenteLeitura);
        EXPECT_EQ(perguntas, 0) << "a read-only screen closes without asking";
        EXPECT_EQ(descricao(1), "Picanha");
    }

    Estado visto{};
    apoio::quandoAtiva([&](QWidget*) {
        visto = estado();
        QTest::keyClicks(tela->edtDescricao, QStringLiteral("Cupim"));
        tela->B_Grava->click();  // this user may not insert either
        apoio::tecla(Qt::Key_Escape);
    });
    // A new record opens the screen with its controls enabled even for this user. The missing
    // right shows only at the save, which gives the single error expected below.
    tela->NovoRegistro(*q);
    EXPECT_TRUE(visto.novo && visto.grava && visto.extra && visto.novo1 && visto.grava1 && visto.adiciona1);
    EXPECT_FALSE(visto.desligado) << "a button that was off before stays off";
    EXPECT_FALSE(visto.gradeSomenteLeitura);
    EXPECT_EQ(erros, QStringList{QStringLiteral("Usuário sem permissão para incluir registros.")});
    EXPECT_TRUE(descricao(10).isEmpty());

    vaiPara(2);
    // mrYes already agrees to the delete, so the exception comes from the missing right and not
    // from a question.
    EXPECT_THROW(tela->ExcluiRegistro(*q, false, mrYes), vemra::Error);
    EXPECT_EQ(descricao(2), "Alcatra");
}

TEST_F(RegistroTest, ViewingDisablesSavingAndGivesItBack) {
    abre();
    // Starts as true, so the test also fails if the callback never runs. One enabled control out
    // of the four is enough to keep it true.
    bool gravaVisto = true;
    apoio::quandoAtiva([&](QWidget*) {
        gravaVisto = tela->B_Grava->isEnabled() || tela->B_Novo->isEnabled() || tela->Grava1->isEnabled() ||
                     tela->Novo1->isEnabled();
        apoio::tecla(Qt::Key_Escape);
    });
    tela->ConsultaRegistro(*q);
    EXPECT_FALSE(gravaVisto);
    // The controls must be enabled again as soon as the viewing ends, without the screen being
    // opened another time.
    EXPECT_TRUE(tela->B_Grava->isEnabled() && tela->B_Novo->isEnabled() && tela->Grava1->isEnabled() &&
                tela->Novo1->isEnabled());
}

TEST_F(RegistroTest, ClickingColumnTitlesReordersByTheLastOneClicked) {
    abre();
    TF_Consult_Form5 lista;
    // The grid belongs to the list window, a local, so it is gone before the fixture destroys the
    // query it shows.
    auto* grade = new TDBGrid5(lista.Corpo);
    (new QVBoxLayout(lista.Corpo))->addWidget(grade);
    grade->setDataSet(q.get());
    lista.ligaCliqueTitulo(grade);
    lista.resize(500, 300);
    lista.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&lista));
    QHeaderView* titulos = grade->horizontalHeader();
    // Header clicks are received by its viewport. The point lies 5 pixels inside the column's left
    // edge at half the header's height, so the window must be exposed and laid out first.
    const auto clica = [&](int coluna) {
        QTest::mouseClick(titulos->viewport(), Qt::LeftButton, {},
                          QPoint(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2));
    };
    // By description the first row is 'Alcatra', code 2; by code it is 1. The current record after
    // each click therefore shows which order is in force.
    clica(1);
    EXPECT_EQ(q->field(QStringLiteral("descricao")).asString(), "Alcatra");
    clica(0);
    EXPECT_EQ(q->field(QStringLiteral("codigo")).asInteger(), 1);
    EXPECT_EQ(q->sqlText().count(QStringLiteral("ORDER BY")), 2);  // the marker and the one clause
    // The clause of the second click replaces the one before it and stays the last line of the
    // statement.
    EXPECT_TRUE(q->sql().last() == QStringLiteral("ORDER BY \"codigo\""));
    EXPECT_EQ(grade->model()->rowCount(), 3);
    testsupport::screenshot(&lista, QStringLiteral("consult_grade"));
}

}  // namespace
