#pragma once

#include "forms/filter5.h"
#include "forms/verificacao.h"

class QLabel;
class QLineEdit;

// Confirms who is at the workstation before a sensitive action: the user name (upper case, the session's
// user to begin with) and the password are checked by a login to the database. A wrong password shows
// "Senha e usuário não combinam !" and lets the operator try again; `Conectou` tells the caller the result.
// Enter in the user box moves to the password; Enter or Esc in the password box (and Esc in the user box)
// try the login; "&Cancela" gives up.
class TF_VerificaSenha : public TFilter5 {
    Q_OBJECT

public:
    explicit TF_VerificaSenha(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Usuario = nullptr;
    QLineEdit* Senha = nullptr;
    TConexaoVerificacao Database_Login{QStringLiteral("Database_Senha")};
    bool Conectou = false;

    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;
};

// The login form of the release dialog: a key picture, the user (`Edit1`) and the password (`Edit2`, lower
// case, hidden), and the verifying connection.
class TCF_Login : public TFilter5 {
    Q_OBJECT

public:
    explicit TCF_Login(QWidget* parent = nullptr);

    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    TConexaoVerificacao Database_Login{QStringLiteral("Database_Login")};

protected:
    void retraduz() override;
};

// A supervisor's release of something the weighing rules refuse. It is accepted (`Conected`) only when the
// password is right and the user holds the release right (membership of the role `papelLiberacao()`); the
// releaser's name goes to `Username` and the database's id of that user to `UserCode` (0 when not listed).
// A refusal closes the dialog without a message. Enter anywhere tries the release, Esc gives up.
class TF_LoginLiberacaoPesagemDesossa : public TCF_Login {
    Q_OBJECT

public:
    explicit TF_LoginLiberacaoPesagemDesossa(QWidget* parent = nullptr);

    bool Conected = false;
    QString Username;
    qint64 UserCode = 0;

    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

protected:
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;
};
