/*
 * Builds the login dialogs and decides what a password check means for each. montaLogin creates
 * the shared controls, and the dialogs keep pointers to them in their own fields. Each dialog owns
 * a TConexaoVerificacao that tries the typed credentials, apart from the shared main connection.
 * TF_VerificaSenha stays open after a refusal, while the release dialog closes either way and
 * leaves its answer in Conected, Username and UserCode. Callers read these results once the dialog
 * has closed.
 */
#include "forms/verificasenha.h"

#include "common/guard.h"
#include "common/routines.h"
#include "db/query.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Carries the controls from montaLogin to the constructors. The pointers own nothing: the widgets
// belong to the `corpo` passed in, which deletes them.
struct CamposLogin {
    QLabel* imagem;
    QLabel* titulo;
    QLabel* rotuloUsuario;
    QLabel* rotuloSenha;
    QLineEdit* usuario;
    QLineEdit* senha;
};

// The key picture on the left, the title, the user and the password.
CamposLogin montaLogin(QWidget* corpo, const QString& nomeUsuario, const QString& nomeSenha) {
    auto* grade = new QGridLayout(corpo);
    grade->setContentsMargins(14, 12, 14, 14);
    grade->setHorizontalSpacing(10);
    CamposLogin c{};
    c.imagem = new QLabel(corpo);
    c.imagem->setObjectName(QStringLiteral("Image1"));
    c.imagem->setPixmap(figura(Figura::Chave).pixmap(64, 64));
    c.imagem->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    c.titulo = new QLabel(corpo);
    c.titulo->setObjectName(QStringLiteral("Label1"));
    // font() gives a read-only reference, so a copy is made bold and set back.
    QFont negrito = c.titulo->font();
    negrito.setBold(true);
    c.titulo->setFont(negrito);
    c.rotuloUsuario = new QLabel(corpo);
    c.rotuloUsuario->setObjectName(QStringLiteral("Label2"));
    c.rotuloSenha = new QLabel(corpo);
    c.rotuloSenha->setObjectName(QStringLiteral("Label3"));
    c.usuario = new QLineEdit(corpo);
    c.usuario->setObjectName(nomeUsuario);
    c.usuario->setMinimumWidth(220);
    c.senha = new QLineEdit(corpo);
    c.senha->setObjectName(nomeSenha);
    c.senha->setEchoMode(QLineEdit::Password);
    // Both dialogs are built here, so a password typed in either one is sent in lower case.
    forcaCaixa(c.senha, false);
    c.rotuloUsuario->setBuddy(c.usuario);
    c.rotuloSenha->setBuddy(c.senha);
    // The picture spans the five rows of the other controls, which share the second column.
    grade->addWidget(c.imagem, 0, 0, 5, 1);
    grade->addWidget(c.titulo, 0, 1);
    grade->addWidget(c.rotuloUsuario, 1, 1);
    grade->addWidget(c.usuario, 2, 1);
    grade->addWidget(c.rotuloSenha, 3, 1);
    grade->addWidget(c.senha, 4, 1);
    return c;
}

// Qt reports the main Enter key as Key_Return and the keypad's as Key_Enter.
bool teclaEnter(const QKeyEvent* tecla) {
    return tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
}

}  // namespace

// ---------------------------------------------------------------------------------------------- TF_VerificaSenha

TF_VerificaSenha::TF_VerificaSenha(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("F_VerificaSenha"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setKeyPreview(false);
    const CamposLogin c = montaLogin(Corpo, QStringLiteral("Usuario"), QStringLiteral("Senha"));
    Image1 = c.imagem;
    Label1 = c.titulo;
    Label2 = c.rotuloUsuario;
    Label3 = c.rotuloSenha;
    Usuario = c.usuario;
    Senha = c.senha;
    // Only the user box needs this here, because montaLogin has already done the password box.
    forcaCaixa(Usuario, true);
    // The filter sees the keys before the boxes do, which is how Enter and Esc get their special
    // meaning in this dialog.
    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);
    // forcaCaixa reacts to the user's edits only; this also converts text set by code once editing
    // ends.
    vemra::on(Usuario, &QLineEdit::editingFinished, this, [this] { Usuario->setText(Usuario->text().toUpper()); });
    // The labels must exist by now. The base constructor could not reach this override, since
    // virtual calls made there stop at the base class.
    TF_VerificaSenha::retraduz();
}

void TF_VerificaSenha::retraduz() {
    // The base goes first so that the title set next is the one that stays.
    TFilter5::retraduz();
    setWindowTitle(tr("Login"));
    Label1->setText(tr("Digite o nome do usuário e a senha"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}

void TF_VerificaSenha::showEvent(QShowEvent* evento) {
    TFilter5::showEvent(evento);
    vemra::guarded([this] {
        // The result is reset at each showing, so a dialog shown again does not still report an
        // earlier success.
        Conectou = false;
        Usuario->setText(UsuarioAtual());
        Senha->setFocus();
    });
}

bool TF_VerificaSenha::eventFilter(QObject* alvo, QEvent* evento) {
    if (evento->type() == QEvent::KeyPress && (alvo == Usuario || alvo == Senha)) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool esc = tecla->key() == Qt::Key_Escape;
        if (alvo == Usuario && teclaEnter(tecla)) {
            // Moves on without trying the login, and the key is consumed so that nothing else acts
            // on it.
            Senha->setFocus(Qt::TabFocusReason);
            return true;
        }
        // Esc in either box takes the same path as Enter in the password box. Returning true keeps
        // the key from the dialog's own handling.
        if (esc || (alvo == Senha && teclaEnter(tecla))) {
            vemra::guarded([this] { SpeedButton2Click(); });
            return true;
        }
    }
    return TFilter5::eventFilter(alvo, evento);
}

void TF_VerificaSenha::SpeedButton2Click() {
    TiraFoco();
    Usuario->setText(Usuario->text().toUpper());
    // The shared connection must still be there: the check reaches the same server.
    db::Query Query1(db::Database::named(db::kMainDatabase));
    Query1.setSql(QStringLiteral("SELECT /*PRG #4760*/ 1 AS UM"));
    // An exception here leaves before the typed password is tried.
    Query1.open();
    Conectou = Database_Login.autentica(Usuario->text(), Senha->text());
    if (Conectou) {
        done(mrOk);
        return;
    }
    // The dialog stays open after a refusal, with the password selected so that new typing
    // replaces it.
    QMessageBox::critical(this, windowTitle(), tr("Senha e usuário não combinam !"), QMessageBox::Ok);
    Senha->setFocus();
    Senha->selectAll();
}

void TF_VerificaSenha::SpeedButton1Click() {
    // Cleared before the base handler runs, so giving up reports no login even after an earlier
    // one.
    Conectou = false;
    TFilter5::SpeedButton1Click();
}

// ---------------------------------------------------------------------------------------------- TCF_Login

TCF_Login::TCF_Login(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("CF_Login"));
    // Only the two edit boxes get names of their own; the picture and labels have the same object
    // names as in TF_VerificaSenha.
    const CamposLogin c = montaLogin(Corpo, QStringLiteral("Edit1"), QStringLiteral("Edit2"));
    Image1 = c.imagem;
    Label1 = c.titulo;
    Label2 = c.rotuloUsuario;
    Label3 = c.rotuloSenha;
    Edit1 = c.usuario;
    Edit2 = c.senha;
    TCF_Login::retraduz();
}

void TCF_Login::retraduz() {
    TFilter5::retraduz();
    setWindowTitle(tr("CF_Login"));
    Label1->setText(tr("Digite o nome e a Senha do Usuário"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}

// ---------------------------------------------------------------------------------------------- release login

TF_LoginLiberacaoPesagemDesossa::TF_LoginLiberacaoPesagemDesossa(QWidget* parent) : TCF_Login(parent) {
    // Replaces the object name set by the TCF_Login constructor, which has already built the
    // controls.
    setObjectName(QStringLiteral("F_LoginLiberacaoPesagemDesossa"));
    // The TCF_Login constructor ran only its own retraduz, so the title of this dialog is set
    // here.
    TF_LoginLiberacaoPesagemDesossa::retraduz();
}

void TF_LoginLiberacaoPesagemDesossa::retraduz() {
    TCF_Login::retraduz();
    setWindowTitle(tr("Login para Liberação"));
}

void TF_LoginLiberacaoPesagemDesossa::showEvent(QShowEvent* evento) {
    TCF_Login::showEvent(evento);
    vemra::guarded([this] {
        Edit1->setText(UsuarioAtual());
        // A password left from an earlier showing must not be reused for another release.
        Edit2->clear();
        Edit2->setFocus();
    });
}

// Works for the whole form, whichever control has the focus. True means that the key was handled.
// Unlike in TF_VerificaSenha, Esc cancels.
bool TF_LoginLiberacaoPesagemDesossa::FormKeyDown(QKeyEvent* tecla, QWidget*) {
    if (teclaEnter(tecla)) {
        SpeedButton2Click();
        return true;
    }
    if (tecla->key() == Qt::Key_Escape) {
        SpeedButton1Click();
        return true;
    }
    return false;
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton2Click() {
    TiraFoco();
    // All results are cleared before the attempt, so an exception midway cannot leave an earlier
    // release standing.
    Conected = false;
    Username.clear();
    UserCode = 0;
    // Read once, so the login, the id lookup and Username use the same text. The three checks that
    // follow run in order and stop at the first refusal, so the grant is requested only for a
    // member of the role.
    const QString usuario = Edit1->text();
    // A right password is not enough: only a holder of the release right may release, and the release is the
    // grant the releaser's own connection gives the station's session.
    if (Database_Login.autentica(usuario, Edit2->text()) && Database_Login.membroDe(papelLiberacao()) &&
        Database_Login.concedeLiberacao()) {
        // The id is looked up on the shared connection, not on the releaser's.
        db::Query q(db::Database::named(db::kMainDatabase));
        q.setSql(QStringLiteral(" SELECT USER_ID AS ID FROM VEMRA.ALL_USERS WHERE USERNAME = :USUARIO "));
        q.bind(QStringLiteral("USUARIO"), usuario);
        q.open();
        UserCode = q.isEmpty() ? 0 : q.field(QStringLiteral("ID")).asInteger();
        Username = usuario;
        // Set last: if the lookup throws, the release does not count as given.
        Conected = true;
    } else {
        // A user may have logged in correctly and still lack the role, so the connection can be
        // open at this point.
        Database_Login.fecha();
    }
    // Accepted or refused, the dialog closes; another try means opening it again.
    done(Conected ? mrOk : mrCancel);
}

void TF_LoginLiberacaoPesagemDesossa::SpeedButton1Click() {
    Conected = false;
    // Giving up also ends any login still open on the verifying connection.
    Database_Login.fecha();
    TCF_Login::SpeedButton1Click();
}
