/*
 * Small database lookups and helpers shared by the screens: server time, user, company, single
 * fields, sequences, IN-list keys, the station's name and the check for unsaved edits. Most take
 * an optional database and fall back to the main one when it is null. Each lookup builds its own
 * query, binds its values and reads the first row. Table, column and condition texts are spliced
 * into the SQL as SqlConst, while keys and data travel as parameters. Where a failure must not
 * spoil the caller's transaction, the statement runs inside db::absorbFailure.
 */
#include "common/routines.h"

#include "common/text.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"

#include <QRegularExpression>
#include <QSysInfo>

namespace {

// clock_timestamp() moves on during a transaction, where now() would stay at its start. The cast
// drops the zone, giving local time in the session's time zone, cut to whole seconds.
const QString kDataHoraServidor =
    QStringLiteral("SELECT date_trunc('second', clock_timestamp())::timestamp AS \"Data\"");
// session_user stays the login role even after SET ROLE. The alias is quoted because USER is a
// reserved word.
const QString kUsuarioAtual = QStringLiteral("SELECT session_user::text AS \"USER\"");
const QString kEmpresaAtual = QStringLiteral("select VEMRA.PKG_VEMRA__Get_Empresa() EMPRESA");
const QString kNomeEmpresa =
    QStringLiteral("select RAZAO_SOCIAL NOME from VEMRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
const QStringList kLogotipoEmpresa{QStringLiteral("SELECT LOGOTIPO FROM VEMRA_FIS.EMPRESA"),
                                   QStringLiteral(" WHERE CODIGO_EMPRESA = VEMRA.PKG_VEMRA__GET_EMPRESA()")};
// A field of a table by its key: table, field, key column and condition are the caller's program constants.
const QString kBuscaCampo = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :1");
// The parentheses keep an OR inside the condition from bypassing the key comparison.
const QString kBuscaCampoCondicao = QStringLiteral("AND (%1)");
// An expression of the one-row configuration, read under its own text as the column name.
const QString kBuscaConfiguracao = QStringLiteral("SELECT %1 AS \"%2\" FROM VEMRA.CONFIG_VEMRA");
// The name arrives as a text parameter and the server resolves it through regclass, so it is never
// spliced into the statement.
const QString kProximoSequencial = QStringLiteral("SELECT nextval(:NOME::text::regclass) AS SEQUENCIAL");
// A key of the session's IN list, in the column of its type.
const QStringList kInsereClausulaInNumero{QStringLiteral("INSERT INTO VEMRA.CLAUSULA_IN ( CHAVE , NUMERO ) "),
                                          QStringLiteral("VALUES ( :CHAVE , :DADOS )")};
const QStringList kInsereClausulaInData{QStringLiteral("INSERT INTO VEMRA.CLAUSULA_IN ( CHAVE , DATA )"),
                                        QStringLiteral("VALUES ( :CHAVE , :DADOS )")};
const QStringList kInsereClausulaInCaracter{QStringLiteral("INSERT INTO VEMRA.CLAUSULA_IN ( CHAVE , CARACTER ) "),
                                            QStringLiteral("VALUES ( :CHAVE , :DADOS )")};
const QString kLimpaClausulaIn = QStringLiteral("DELETE FROM VEMRA.CLAUSULA_IN WHERE CHAVE = :Chave");
const QStringList kRegistraUsoLayout{
    QStringLiteral(" select "), QStringLiteral("   vemra_ven.pkg_layout_exp__setar_data_utilizacao(:id_layout_exp) "),
    QStringLiteral(" ; ")};

}  // namespace

db::Database& mainDatabase() {
    return db::Database::named(db::kMainDatabase);
}

QDateTime DataHoraServidor(db::Database* banco) {
    db::Database& database = banco ? *banco : mainDatabase();
    db::Query q(database);
    q.setSql(kDataHoraServidor);
    q.open();
    return q.field(QStringLiteral("Data")).asDateTime();
}

QString UsuarioAtual(db::Database* banco) {
    db::Database& database = banco ? *banco : mainDatabase();
    db::Query q(database);
    q.setSql(kUsuarioAtual);
    q.open();
    return q.field(QStringLiteral("USER")).asString();
}

// An invalid QVariant means the session has no company set, which a plain int could not tell from
// company 0.
QVariant EmpresaAtual(db::Database* banco) {
    db::Database& database = banco ? *banco : mainDatabase();
    db::Query q(database);
    q.setSql(kEmpresaAtual);
    q.open();
    const db::Field f = q.field(QStringLiteral("EMPRESA"));
    return f.isNull() ? QVariant() : QVariant(int(f.asInteger()));
}

QString NomeEmpresa(double codigoEmpresa, db::Database* banco) {
    // Zero and negative codes stand for all companies and are answered without a query. A positive
    // code with no row gives an empty string.
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    db::Database& database = banco ? *banco : mainDatabase();
    db::Query q(database);
    q.setSql(kNomeEmpresa);
    q.bind(QStringLiteral("empresa"), codigoEmpresa);
    q.open();
    return q.isEmpty() ? QString() : upperAscii(q.field(QStringLiteral("NOME")).asString());
}

// A missing logo is never an error to the caller: no row, a null column, bytes that are not a
// readable image and a failed query all give a null image.
QImage LogotipoEmpresa(db::Database* banco) {
    try {
        db::Database& database = banco ? *banco : mainDatabase();
        db::Query q(database);
        q.setSql(kLogotipoEmpresa);
        bool fine = false;
        QImage image;
        fine = db::absorbFailure(database, [&] {
            q.open();
            if (!q.isEmpty() && !q.field(QStringLiteral("LOGOTIPO")).isNull())
                image.loadFromData(q.field(QStringLiteral("LOGOTIPO")).asBytes());
        });
        return fine ? image : QImage();
    } catch (const vemra::Error&) {
        // Catches what is thrown outside the absorbed block, such as while the database is being
        // found or the query prepared.
        return {};
    }
}

// Gives the first row's value, or an invalid QVariant when no row matches. The key is compared for
// equality only, so when it is not unique the condition has to narrow the rows.
QVariant BuscaCampo(SqlConst tabela, SqlConst campo, SqlConst campoChave, SqlConst condicao, const QVariant& chave,
                    db::Database* banco) {
    db::Database& database = banco ? *banco : mainDatabase();
    db::Query q(database);
    QStringList sql{kBuscaCampo.arg(campo.toString(), tabela.toString(), campoChave.toString())};
    if (!condicao.empty()) sql << kBuscaCampoCondicao.arg(condicao.toString());
    q.setSql(sql);
    // Keys are bound as text, whatever their type; a double goes through db::numberText instead of
    // QVariant's own conversion.
    const QVariant key =
        chave.typeId() == QMetaType::Double ? QVariant(db::numberText(chave.toDouble())) : QVariant(chave.toString());
    // A null key is bound as NULL, and since "= NULL" is never true in SQL the search then finds
    // no row.
    q.bind(QStringLiteral("1"), chave.isNull() || !chave.isValid() ? QVariant() : key);
    q.open();
    return q.isEmpty() ? QVariant() : q.field(0).value();
}

QVariant BuscaConfiguracao(SqlConst campo, db::Database* banco) {
    db::Database& database = banco ? *banco : mainDatabase();
    const QString expression = campo.toString();
    QString alias = expression;
    // Doubling the quotes keeps the alias a valid identifier: COALESCE("A",0) is written as
    // "COALESCE(""A"",0)", and the server reports the column under the original text, by which it
    // is read below.
    alias.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    db::Query q(database);
    // Both texts go in with one arg() call, so a "%2" occurring inside the expression would not be
    // replaced.
    q.setSql(kBuscaConfiguracao.arg(expression, alias));
    q.open();
    return q.isEmpty() ? QVariant() : q.field(expression).value();
}

// Returned as a double, which holds whole numbers exactly up to 2^53. A drawn number is not given
// back by a rollback, so gaps can appear.
double ProximoSequencial(const QString& sequencia, db::Database* banco) {
    db::Database& database = banco ? *banco : mainDatabase();
    const QString name = sequencia.trimmed();
    // Accepts a plain name with at most one schema before it: "VEMRA.SEQ_A" passes; "1SEQ",
    // "A.B.C" and quoted names do not.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    const QString failure = QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!");
    // Thrown before anything is sent to the server.
    if (!valid.match(name).hasMatch()) throw vemra::Error(failure);
    double value = 0;
    // The savepoint keeps the caller's transaction usable when the sequence is refused.
    const bool ok = db::absorbFailure(database, [&] {
        db::Query q(database);
        q.setSql(kProximoSequencial);
        q.bind(QStringLiteral("NOME"), name);
        q.open();
        value = q.field(QStringLiteral("SEQUENCIAL")).asFloat();
    });
    // Any refusal absorbed above ends in this same message, so a lack of permission also reads as
    // a sequence that does not exist.
    if (!ok) throw vemra::Error(failure);
    return value;
}

void InsereClausulaIn(int chave, const QVariant& valor, db::Database* banco) {
    db::Database& database = banco ? *banco : mainDatabase();
    const QStringList* sql = nullptr;
    // The variant's type alone picks the column, not its content: the text "12" goes to CARACTER,
    // the int 12 to NUMERO. Types not listed, 64-bit integers and booleans among them, are
    // refused, so convert such a value to int or double first.
    switch (valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Char:
        case QMetaType::Float:
        case QMetaType::Double:
            sql = &kInsereClausulaInNumero;
            break;
        case QMetaType::QDateTime:
        case QMetaType::QDate:
            sql = &kInsereClausulaInData;
            break;
        case QMetaType::QString:
            sql = &kInsereClausulaInCaracter;
            break;
        default:
            throw vemra::Error(QStringLiteral("Tipo de dado inválido!"));
    }
    // A variant can have an accepted type and still hold no value, so the type check is not
    // enough.
    if (valor.isNull()) throw vemra::Error(QStringLiteral("Tipo de dado inválido!"));
    db::Query q(database);
    q.setSql(*sql);
    q.bind(QStringLiteral("CHAVE"), chave);
    q.bind(QStringLiteral("DADOS"), valor);
    q.execSql();
}

// Removes every row under the key; a key without rows is no error.
void LimpaClausulaIn(int chave, db::Database* banco) {
    db::Database& database = banco ? *banco : mainDatabase();
    db::Query q(database);
    q.setSql(kLimpaClausulaIn);
    q.bind(QStringLiteral("Chave"), chave);
    q.execSql();
}

// Takes a connection name, with no fallback to the main database. The SELECT is run for the effect
// of its function, and its result is not read.
void RegistraUsoLayout(const QString& databaseName, double idLayoutExp) {
    db::Query q(db::Database::named(databaseName));
    q.setSql(kRegistraUsoLayout);
    q.bind(QStringLiteral("ID_LAYOUT_EXP"), idLayoutExp);
    q.execSql();
}

// Prefers the ClientName environment variable and falls back to the machine's own name when that
// is unusable.
QString NomeEstacao() {
    const QString client = qEnvironmentVariable("ClientName");
    const QString trimmed = client.trimmed();
    // The two words are compared exactly, case included. Blanks do not count towards the length,
    // so "PC1" is refused and "PC12" accepted.
    const bool unusable = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
                          trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 ||
                          client.contains(QLatin1Char('?')) || client.contains(QChar(0xFF));
    if (!unusable) return upperAscii(client);
    QString computer = QSysInfo::machineHostName();
    // Keeps the part before the first dot, then at most 15 characters:
    // "balanca-sala-desossa.local" ends as "BALANCA-SALA-DE". A dot in first place is ignored, as
    // cutting there would leave an empty name.
    if (const qsizetype dot = computer.indexOf(QLatin1Char('.')); dot > 0) computer.truncate(dot);
    return upperAscii(computer.left(15));
}

// The replacement becomes part of the SQL text, not a bound value, so it has to be valid SQL where
// the marker stands. Lines are handled one by one, so a marker split over two lines is not found.
void SubstituiMarcadorSQL(db::Query& query, const QString& marcador, const QString& substituto) {
    QStringList lines = query.sql();
    for (QString& line : lines) line = SubstituiTexto(line, marcador, substituto);
    query.setSql(lines);
}

namespace {

QString textForm(const QVariant& v) {
    // Null and empty text give the same form, so changing a field from null to "" does not count
    // as an edit.
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::Double) return db::numberText(v.toDouble());
    return v.toString();
}

}  // namespace

// Tells whether the current row holds something to save. No dataset, a closed one or one without a
// current row gives false.
bool RegistroAlterado(const db::Query* dataset) {
    if (!dataset || !dataset->isOpen() || dataset->row() < 0) return false;
    for (int c = 0; c < dataset->fieldCount(); ++c) {
        const db::Field f = dataset->field(c);
        if (f.isBlob()) {
            // Blobs rely on their modified flag, in every state, so their contents are not
            // compared.
            if (f.blobModified()) return true;
            continue;
        }
        // Compared as text, so a value typed over with the same one is unchanged.
        if (dataset->state() == db::DatasetState::Edit && textForm(f.value()) != textForm(f.oldValue())) return true;
        // A new row has no old values to compare with: one non-null field is enough, even if a
        // default filled it.
        if (dataset->state() == db::DatasetState::Insert && !f.isNull()) return true;
    }
    return false;
}
