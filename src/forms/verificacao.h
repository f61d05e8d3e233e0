#pragma once

#include "db/database.h"

#include <QString>

class QLineEdit;

// A second connection to the plant's database, made only to check a user's password: it reaches the same
// server and database as the shared connection "Data_Base" and logs in with exactly the typed user name and
// password. The server is the judge, and only a login where the server really asked for the password counts.
// Nothing of the attempt (least of all the password) is shown or logged.
class TConexaoVerificacao {
public:
    explicit TConexaoVerificacao(const QString& nome);

    // True when the server accepted the password. An empty password is refused without connecting.
    bool autentica(const QString& usuario, const QString& senha) noexcept;
    // True when the user who logged in is a member of the database role (false without a login, for an
    // unknown role, or on any failure).
    bool membroDe(const QString& papel) noexcept;
    // The release, given on this connection (the releaser's own) to the session of the shared connection: the
    // database takes the releaser's name on that session's next log row, once, within two minutes. False when the
    // database refuses it or on any failure.
    bool concedeLiberacao() noexcept;
    bool conectada() const { return banco_.connected(); }
    void fecha() noexcept;
    db::Database& banco() { return banco_; }

private:
    db::Database banco_;
};

// The database role whose members may release what the weighing rules refuse: the setting
// VEMRA_PAPEL_LIBERACAO, default vemra_liberacao.
QString papelLiberacao();

// Makes an edit box turn everything typed into upper (or lower) case.
void forcaCaixa(QLineEdit* caixa, bool maiusculas);
