/*
 * Drives the password dialogs and the connection behind them against a real server, with the roles
 * SUPERVISOR and OPERADOR. TConexaoVerificacao is tested first by itself, then the plain password
 * dialog, then the release login, and last the rejection window that opens the release login on
 * top of itself. Dialogs run with exec(), so each test arms its steps with quandoAtiva beforehand,
 * and the steps arm a further handler before any key or click that opens another window. Errors
 * that reach the application's handler collect in erros, which most tests expect to stay empty.
 */
#include "apoio.h"
#include "common/guard.h"
#include "db/error.h"
#include "forms/mensagenspesagem.h"
#include "forms/verificacao.h"
#include "forms/verificasenha.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QToolButton>

namespace {

// Members are built in the order they are declared and destroyed in reverse: the database comes
// first and outlives the error capture, and erros can refer to a list inside capturados because
// that one is built before it.
class LoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // What the host leaves in the shared connection's parameters at DBSync.
        db::Database& principal = banco.main();
        // The session pointer is taken before detach() so that the same live session can be
        // attached again once the parameters are replaced.
        pg_conn* sessao = principal.handle();
        principal.detach();
        const QString host = qEnvironmentVariable("VEMRA_TEST_PGHOST");
        const QString porta = qEnvironmentVariable("VEMRA_TEST_PGPORT");
        // The server name carries the port as well, in the form host:port, next to the separate
        // PORT entry. The dialogs are later expected to offer OPERADOR as the user.
        principal.setParams({QStringLiteral("LANGUAGE=1"), QStringLiteral("SERVER NAME=") + host + u':' + porta,
                             QStringLiteral("PORT=") + porta, QStringLiteral("DATABASE NAME=") + banco.name(),
                             QStringLiteral("USER NAME=OPERADOR")});
        principal.attach(sessao);
    }
    // The environment belongs to the whole process, so a role set by one test would otherwise
    // still apply in the next.
    void TearDown() override { qunsetenv("VEMRA_PAPEL_LIBERACAO"); }
    QString senha(const char* usuario) { return testsupport::passwordOf(QString::fromLatin1(usuario)); }

    testsupport::ModuleDatabase banco;
    apoio::CapturaErros capturados;
    QStringList& erros = capturados.mensagens;
};

TEST_F(LoginTest, TheVerifyingConnectionAcceptsOnlyAPasswordTheServerChecked) {
    // One object serves all the cases on purpose: the second attempt fails right after a
    // successful one, and must not leave the earlier login connected.
    TConexaoVerificacao conexao(QStringLiteral("Database_Teste"));
    const struct {
        const char* usuario;
        QString senha;
        bool aceita;
    } casos[] = {
        {"SUPERVISOR", senha("SUPERVISOR"), true},
        {"SUPERVISOR", senha("OPERADOR"), false},
        {"SUPERVISOR", QString(), false},
        {"supervisor", senha("SUPERVISOR"), false},  // the name exactly as typed
        {"NINGUEM", QStringLiteral("qualquer"), false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.usuario);
        EXPECT_EQ(conexao.autentica(QString::fromLatin1(caso.usuario), caso.senha), caso.aceita);
        // A refused attempt must also leave nothing connected, so both answers are compared with
        // the same expected value.
        EXPECT_EQ(conexao.conectada(), caso.aceita);
        if (caso.aceita) {
            // Being let in is not enough, since a server may be set to accept a user without
            // asking. The connection must report that a password was really used.
            EXPECT_TRUE(conexao.banco().usedPassword());
            EXPECT_EQ(conexao.banco().param(QStringLiteral("DATABASE NAME")), banco.name());
        }
    }
    // The last case of the loop was refused, so the membership questions need a fresh login.
    ASSERT_TRUE(conexao.autentica(QStringLiteral("SUPERVISOR"), senha("SUPERVISOR")));
    EXPECT_TRUE(conexao.membroDe(QStringLiteral("vemra_liberacao")));
    EXPECT_FALSE(conexao.membroDe(QStringLiteral("papel_que_nao_existe")));
    // The role name is data: if it were pasted into the statement, the OR true would make the
    // answer yes. An unknown role gives no, without an error.
    EXPECT_FALSE(conexao.membroDe(QStringLiteral("vemra_liberacao') OR true OR ('")));
    ASSERT_TRUE(conexao.autentica(QStringLiteral("OPERADOR"), senha("OPERADOR")));
    EXPECT_FALSE(conexao.membroDe(QStringLiteral("vemra_liberacao")));
    // With the connection closed the answer is no, even for a role that exists.
    conexao.fecha();
    EXPECT_FALSE(conexao.membroDe(QStringLiteral("vemra_liberacao")));
}

// The server, port and database of the check are those of the adopted connection, whatever the session rows
// say or leave out (libpq would fill the gaps from the environment, where the test cluster's superuser lives).
TEST_F(LoginTest, TheVerifyingConnectionGoesWhereTheSharedConnectionIs) {
    // The first list has no server, port or database at all; the second names a port and a
    // database that are not those of the session. Both must end at the same place.
    const QStringList casos[] = {
        {QStringLiteral("LANGUAGE=1")},
        {QStringLiteral("SERVER NAME=127.0.0.1:1"), QStringLiteral("PORT=1"), QStringLiteral("DATABASE NAME=postgres")},
    };
    db::Database& principal = banco.main();
    pg_conn* sessao = principal.handle();
    // For each list the same session is detached, given the new parameters and attached again, so
    // just the parameters differ between the cases.
    for (const QStringList& parametros : casos) {
        SCOPED_TRACE(parametros.join(u' ').toStdString());
        principal.detach();
        principal.setParams(parametros);
        principal.attach(sessao);
        TConexaoVerificacao conexao(QStringLiteral("Database_Teste"));
        EXPECT_TRUE(conexao.autentica(QStringLiteral("SUPERVISOR"), senha("SUPERVISOR")));
        // These values were not in the lists, so finding them here shows they were taken from the
        // attached session.
        EXPECT_EQ(conexao.banco().param(QStringLiteral("DATABASE NAME")), banco.name());
        EXPECT_EQ(conexao.banco().param(QStringLiteral("PORT")), qEnvironmentVariable("VEMRA_TEST_PGPORT"));
    }
}

TEST_F(LoginTest, VerificaSenhaRefusesAWrongPasswordThenAcceptsTheRightOneTypedInCapitals) {
    TF_VerificaSenha dialogo;
    const QString errada = QStringLiteral("senhaerrada1");
    QString mensagem, usuario;
    bool abertaDepoisDoErro = false, focoNaSenha = false;
    // The steps run while exec() below is blocking. They go through a refused login first and end
    // with the accepted one that closes the dialog.
    apoio::quandoAtiva([&](QWidget*) {
        usuario = dialogo.Usuario->text();
        EXPECT_TRUE(dialogo.Senha->hasFocus());
        testsupport::screenshot(&dialogo, QStringLiteral("verifica_senha"));
        // The error box opens inside the key click for Enter and blocks it, so its handler has to
        // be armed before that key. When the key click returns, the box is closed again.
        testsupport::whenModal([&](QWidget* w) {
            if (auto* caixa = qobject_cast<QMessageBox*>(w)) mensagem = caixa->text();
            w->close();
        });
        QTest::keyClicks(dialogo.Senha, errada);
        QTest::keyClick(dialogo.Senha, Qt::Key_Return);
        abertaDepoisDoErro = dialogo.isVisible();
        // After the box closes, the window system may not have made the dialog active yet, and
        // hasFocus() would be false. The dialog's own focusWidget() gives the right answer in that
        // moment too.
        focoNaSenha = dialogo.Senha->hasFocus() || dialogo.focusWidget() == dialogo.Senha;
        dialogo.Senha->clear();
        QTest::keyClicks(dialogo.Senha, senha("OPERADOR").toUpper());
        // The password is typed in capitals and the box turns it back into the stored spelling, so
        // a keyboard with Caps Lock on still gets in.
        EXPECT_EQ(dialogo.Senha->text(), senha("OPERADOR"));
        QTest::keyClick(dialogo.Senha, Qt::Key_Return);
    });
    EXPECT_EQ(dialogo.exec(), mrOk);
    EXPECT_EQ(usuario, "OPERADOR");
    EXPECT_EQ(mensagem, "Senha e usuário não combinam !");
    // What was typed must not appear in the message on screen.
    EXPECT_FALSE(mensagem.contains(errada));
    EXPECT_TRUE(abertaDepoisDoErro);
    EXPECT_TRUE(focoNaSenha);
    EXPECT_TRUE(dialogo.Conectou);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
}

TEST_F(LoginTest, VerificaSenhaKeys) {
    TF_VerificaSenha dialogo;
    int mensagens = 0;
    apoio::quandoAtiva([&](QWidget*) {
        // Enter in the user box moves to the password; typed names become capitals.
        dialogo.Usuario->setFocus();
        // The box comes filled with a user name, which has to go before another is typed.
        dialogo.Usuario->clear();
        QTest::keyClicks(dialogo.Usuario, QStringLiteral("supervisor"));
        EXPECT_EQ(dialogo.Usuario->text(), "SUPERVISOR");
        QTest::keyClick(dialogo.Usuario, Qt::Key_Return);
        EXPECT_TRUE(dialogo.Senha->hasFocus());
        // Esc in the password box tries the login instead of cancelling.
        testsupport::whenModal([&](QWidget* w) {
            ++mensagens;
            w->close();
        });
        QTest::keyClicks(dialogo.Senha, QStringLiteral("errada"));
        // The box counted by the handler is the sign that Esc made an attempt. The dialog is still
        // open afterwards, and the button below is what cancels it.
        QTest::keyClick(dialogo.Senha, Qt::Key_Escape);
        EXPECT_TRUE(dialogo.isVisible());
        dialogo.SpeedButton1->click();
    });
    EXPECT_EQ(dialogo.exec(), mrCancel);
    // Exactly one message: cancelling with the button does not try the login again.
    EXPECT_EQ(mensagens, 1);
    EXPECT_FALSE(dialogo.Conectou);
}

TEST_F(LoginTest, AReleaseNeedsTheRightPasswordAndTheReleaseRight) {
    // Covers the two conditions separately: the right user with a wrong or empty password, and a
    // right password for a user without the release right.
    const struct {
        const char* usuario;
        QString senha;
        bool liberado;
    } casos[] = {
        {"SUPERVISOR", senha("SUPERVISOR"), true},
        {"SUPERVISOR", senha("OPERADOR"), false},
        {"SUPERVISOR", QString(), false},
        {"OPERADOR", senha("OPERADOR"), false},  // a right password, but no right to release
    };
    for (const auto& caso : casos) {
        // The trace shows whether the password is empty, not the password itself.
        SCOPED_TRACE(testing::Message() << caso.usuario << " " << caso.senha.isEmpty());
        TF_LoginLiberacaoPesagemDesossa login;
        QString preenchido;
        apoio::quandoAtiva([&](QWidget*) {
            // Read before the test overwrites the box, to check below that it came filled with the
            // user of the shared connection.
            preenchido = login.Edit1->text();
            EXPECT_TRUE(login.Edit2->text().isEmpty());
            EXPECT_TRUE(login.Edit2->hasFocus());
            if (caso.liberado) testsupport::screenshot(&login, QStringLiteral("login_liberacao"));
            login.Edit1->setText(QString::fromLatin1(caso.usuario));
            QTest::keyClicks(login.Edit2, caso.senha);
            QTest::keyClick(login.Edit2, Qt::Key_Return);
        });
        login.exec();
        EXPECT_EQ(preenchido, "OPERADOR");
        EXPECT_EQ(login.Conected, caso.liberado);
        // A refusal must leave no trace of the name that was tried: Username stays empty and
        // UserCode stays 0, so a caller cannot take a failed attempt for a release.
        EXPECT_EQ(login.Username, caso.liberado ? QString::fromLatin1(caso.usuario) : QString());
        // The expected user code is the role's oid, looked up on the server because it differs
        // from one cluster to another.
        const QString oid = banco
                                .adminValue(QStringLiteral("SELECT oid FROM pg_roles WHERE rolname = '%1'")
                                                .arg(QString::fromLatin1(caso.usuario)))
                                .toString();
        EXPECT_EQ(login.UserCode, caso.liberado ? oid.toLongLong() : 0);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    }
}

// The setting may name a narrower release role; the database's own release role still decides, and an accepted
// release is one grant, given by the releaser's connection to the station's session.
TEST_F(LoginTest, TheReleaseRoleIsASettingAndEscGivesUp) {
    qputenv("VEMRA_PAPEL_LIBERACAO", QByteArray("vemra_user"));
    // Counts the grants not yet used for the backend process of the station's own session,
    // although they are written through the releaser's connection. A grant tied to another session
    // would not be counted.
    const auto concessoes = [&] {
        return banco
            .adminValue(QStringLiteral("SELECT count(*) FROM vemra_pec.liberacao_concedida WHERE pid_sessao = %1"
                                       " AND usada_em IS NULL")
                            .arg(PQbackendPID(banco.main().handle())))
            .toInt();
    };
    // The first case presses Esc after a correct password and the second confirms it; both must
    // end in a refusal. Only the third may add a grant.
    const struct {
        const char* usuario;
        bool esc;
        bool aceito;
    } casos[] = {{"OPERADOR", true, false}, {"OPERADOR", false, false}, {"SUPERVISOR", false, true}};
    // Grants stay unused during the test, so the expected count runs on from case to case: 0, 0,
    // then 1.
    int esperadas = 0;
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.usuario) + (c.esc ? " Esc" : " OK"));
        TF_LoginLiberacaoPesagemDesossa login;
        apoio::quandoAtiva([&](QWidget*) {
            login.Edit1->setText(QString::fromLatin1(c.usuario));
            QTest::keyClicks(login.Edit2, senha(c.usuario));
            // Here Esc abandons the dialog, unlike in the plain password dialog, where it tries
            // the login.
            if (c.esc)
                QTest::keyClick(login.Edit2, Qt::Key_Escape);
            else
                login.SpeedButton2->click();
        });
        EXPECT_EQ(login.exec(), c.aceito ? mrOk : mrCancel);
        EXPECT_EQ(login.Conected, c.aceito);
        if (c.aceito) {
            EXPECT_EQ(login.Username, QString::fromLatin1(c.usuario));
            ++esperadas;
        }
        EXPECT_EQ(concessoes(), esperadas);
    }
}

// The weighing station as the rejection window sees it.
struct EstacaoFalsa : TEstacaoRejeicao {
    // Empty until the window calls setCancelou, so "not told yet" can be told apart from "not
    // cancelled".
    std::optional<bool> cancelou;
    QStringList logs;
    bool logFalha = false;
    void setCancelou(bool c) override { cancelou = c; }
    void GravaLog(const QString& liberadoPor) override {
        // Throws before the name is stored, so a failed log leaves logs empty, as a failed write
        // would.
        if (logFalha) throw vemra::Error(QStringLiteral("falha ao gravar o log"));
        logs << liberadoPor;
    }
};

TEST_F(LoginTest, TheRejectionWindowLetsTheWeighingGoOnlyAfterARelease) {
    // The ways out of the window. Those with two parts first do something that must not close it,
    // check that it is still open, and then close it.
    enum class Saida { Cancelar, Liberar, SenhaErradaEDepoisFechar, EscNaoFazNada, LogFalhaEDepoisFechar };
    // In logs, a list with one empty string and an empty list mean different things. Cancelling
    // with the button writes one log row without a releaser; closing by the title bar writes none.
    const struct {
        Saida saida;
        const char* nome;
        bool cancelou;
        QStringList logs;
    } casos[] = {
        {Saida::Cancelar, "Cancelar", true, {QString()}},
        {Saida::Liberar, "Liberar", false, {QStringLiteral("SUPERVISOR")}},
        {Saida::SenhaErradaEDepoisFechar, "wrong password, then the title bar", true, {}},
        {Saida::EscNaoFazNada, "Esc does nothing", true, {QString()}},
        // The release counts only with its log row.
        {Saida::LogFalhaEDepoisFechar, "the release log fails, then the title bar", true, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        EstacaoFalsa estacao;
        estacao.logFalha = caso.saida == Saida::LogFalhaEDepoisFechar;
        // The captured errors belong to the fixture and would carry over from one case to the
        // next.
        erros.clear();
        TF_MensagensPesagemDesossa janela(&estacao);
        janela.Label1->setText(QStringLiteral("Peso Inválido !!! 2.50 abaixo do peso mínimo 3.00"));
        // Arms the steps for the login window before opening it, since the click or key that opens
        // it blocks until it closes. When libera returns, the release attempt is over, and the
        // caller can look at the rejection window.
        const auto libera = [&](const QString& senhaDigitada, bool porF5 = false) {
            apoio::quandoAtiva([&janela, senhaDigitada](QWidget* w) {
                auto* login = qobject_cast<TF_LoginLiberacaoPesagemDesossa*>(w);
                ASSERT_NE(login, nullptr);
                // The login must be a child of the rejection window, so that it stays on top of
                // it.
                EXPECT_EQ(login->parentWidget(), &janela);
                login->Edit1->setText(QStringLiteral("SUPERVISOR"));
                QTest::keyClicks(login->Edit2, senhaDigitada);
                QTest::keyClick(login->Edit2, Qt::Key_Return);
            });
            // The key goes to the focused control, as a real key press would, or to the window
            // itself when nothing has the focus.
            if (porF5)
                QTest::keyClick(janela.focusWidget() ? janela.focusWidget() : &janela, Qt::Key_F5);
            else
                janela.B_Continuar->click();
        };
        bool abertaDepois = false;
        apoio::quandoAtiva([&](QWidget*) {
            // The window has already told the station "not cancelled" by the time it is shown.
            // Cancelling or closing must then change it to true.
            EXPECT_EQ(estacao.cancelou, std::optional<bool>(false));
            switch (caso.saida) {
                case Saida::Cancelar:
                    testsupport::screenshot(&janela, QStringLiteral("mensagens_pesagem"));
                    janela.B_Cancelar->click();
                    break;
                case Saida::Liberar:
                    libera(senha("SUPERVISOR"), true);  // F5, "<F5> &Continuar" in every language
                    break;
                case Saida::SenhaErradaEDepoisFechar:
                    libera(QStringLiteral("errada"));
                    abertaDepois = janela.isVisible();
                    janela.close();
                    break;
                case Saida::EscNaoFazNada:
                    QTest::keyClick(janela.B_Continuar, Qt::Key_Escape);
                    abertaDepois = janela.isVisible();
                    janela.B_Cancelar->click();
                    break;
                case Saida::LogFalhaEDepoisFechar:
                    // The password is right here, but writing the log throws. The window must stay
                    // open, and closing it afterwards counts as a cancellation.
                    libera(senha("SUPERVISOR"));
                    abertaDepois = janela.isVisible();
                    janela.close();
                    break;
            }
        });
        janela.exec();
        // The station and the window each hold the outcome, and the two must agree.
        EXPECT_EQ(estacao.cancelou, std::optional<bool>(caso.cancelou));
        EXPECT_EQ(janela.Cancelou(), caso.cancelou);
        EXPECT_EQ(estacao.logs, caso.logs);
        if (caso.saida == Saida::SenhaErradaEDepoisFechar || caso.saida == Saida::EscNaoFazNada ||
            caso.saida == Saida::LogFalhaEDepoisFechar) {
            EXPECT_TRUE(abertaDepois);
        }
        // The releaser's name is given out only when the weighing may go on, so not after the
        // failed log either.
        EXPECT_EQ(janela.Liberador(), caso.cancelou ? QString() : QStringLiteral("SUPERVISOR"));
        // The failed log must reach the operator as an error, exactly once; the other ways out
        // report none, not even the wrong password.
        EXPECT_EQ(erros, caso.saida == Saida::LogFalhaEDepoisFechar
                             ? QStringList{QStringLiteral("falha ao gravar o log")}
                             : QStringList{});
    }
}

}  // namespace
