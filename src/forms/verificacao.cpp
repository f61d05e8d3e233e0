/*
 * Checks a typed user and password by opening a separate database connection with them, then uses
 * that connection to ask about roles and to grant a release. autentica must succeed first:
 * membroDe and concedeLiberacao return false while the connection is closed. The address comes
 * from the shared main connection, which is only read here. Failures come back as false, since
 * exceptions are caught inside the noexcept methods. A helper for the role's setting and one for
 * the letter case of edit boxes complete it.
 */
#include "forms/verificacao.h"

#include "db/query.h"

#include <libpq-fe.h>

#include <QLineEdit>

TConexaoVerificacao::TConexaoVerificacao(const QString& nome) : banco_(nome) {}

void TConexaoVerificacao::fecha() noexcept {
    try {
        // An exception leaving a noexcept function would end the program, so it stops here.
        banco_.close();
    } catch (...) {
    }
}

bool TConexaoVerificacao::autentica(const QString& usuario, const QString& senha) noexcept {
    // An earlier login is dropped before anything else, so even a refusal for an empty field
    // leaves no previous user connected.
    fecha();
    if (senha.isEmpty() || usuario.isEmpty()) return false;
    try {
        // Server, port and database of the shared connection, as the connection itself reports them (the
        // session rows may lack them, and libpq would then fill the gaps from the environment); the credentials
        // are the typed ones only.
        QStringList parametros;
        const db::Database* principal = db::Database::find(db::kMainDatabase);
        if (principal && principal->handle()) {
            pg_conn* conexao = principal->handle();
            parametros << db::addressParams(conexao)
                       << QStringLiteral("DATABASE NAME=") + QString::fromUtf8(PQdb(conexao));
        }
        // The shared connection's own login rows are filtered out by these names, so its password
        // cannot stand in for the typed one.
        static const QStringList credenciais{QStringLiteral("USER NAME"), QStringLiteral("USERNAME"),
                                             QStringLiteral("PASSWORD")};
        static const QStringList endereco{QStringLiteral("HOST"), QStringLiteral("SERVER NAME"), QStringLiteral("PORT"),
                                          QStringLiteral("DATABASE NAME")};
        if (principal) {
            for (const QString& linha : principal->params()) {
                const QString nome = linha.section(QLatin1Char('='), 0, 0).trimmed().toUpper();
                // Address rows are skipped only when the live handle has already supplied the
                // address; without a handle they are the only source. Names are compared trimmed
                // and in upper case, so "Port = 5432" counts as PORT.
                if (credenciais.contains(nome) || (principal->handle() && endereco.contains(nome))) continue;
                parametros << linha;
            }
        }
        parametros << QStringLiteral("USER NAME=") + usuario << QStringLiteral("PASSWORD=") + senha;
        banco_.setParams(parametros);
        banco_.open();
        // A login the server allowed without asking for a password falls through to the close
        // below, like a failed one.
        if (banco_.usedPassword()) return true;
    } catch (...) {
    }
    fecha();
    return false;
}

bool TConexaoVerificacao::membroDe(const QString& papel) noexcept {
    if (!conectada()) return false;
    try {
        db::Query q(banco_);
        // The query runs on the verifying connection, so session_user is the user who has just
        // logged in. pg_has_role raises an error for an unknown role, which ends as false.
        q.setSql(QStringLiteral("SELECT pg_has_role(session_user, CAST(:PAPEL AS name), 'MEMBER') AS MEMBRO"));
        q.bind(QStringLiteral("PAPEL"), papel);
        q.open();
        return q.field(QStringLiteral("MEMBRO")).asBoolean();
    } catch (...) {
        return false;
    }
}

bool TConexaoVerificacao::concedeLiberacao() noexcept {
    if (!conectada()) return false;
    try {
        const db::Database* principal = db::Database::find(db::kMainDatabase);
        if (!principal || !principal->handle()) return false;
        db::Query q(banco_);
        q.setSql(QStringLiteral("SELECT vemra_pec.pkg_pesagem_desossa__concede_liberacao(CAST(:SESSAO AS integer))"));
        // The backend process id names the main connection's session to the database, while the
        // call itself runs as the releaser.
        q.bind(QStringLiteral("SESSAO"), PQbackendPID(principal->handle()));
        q.open();
        // The function's result is not read: success means that the statement ran without an
        // exception.
        return true;
    } catch (...) {
        return false;
    }
}

QString papelLiberacao() {
    // A setting holding only blanks counts as not set.
    const QString papel = qEnvironmentVariable("VEMRA_PAPEL_LIBERACAO").trimmed();
    return papel.isEmpty() ? QStringLiteral("vemra_liberacao") : papel;
}

void forcaCaixa(QLineEdit* caixa, bool maiusculas) {
    // textEdited fires for the user's edits but not for setText, so the correction below does not
    // call this handler again.
    QObject::connect(caixa, &QLineEdit::textEdited, caixa, [caixa, maiusculas](const QString& texto) {
        const QString convertido = maiusculas ? texto.toUpper() : texto.toLower();
        if (convertido == texto) return;
        // setText moves the cursor to the end, so it is put back. A "b" typed inside "AC" gives
        // "ABC" with the cursor still after the B.
        const int cursor = caixa->cursorPosition();
        caixa->setText(convertido);
        caixa->setCursorPosition(cursor);
    });
}
