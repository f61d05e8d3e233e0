#include "entry/datamodule.h"

#include "db/error.h"
#include "db/query.h"

#include <libpq-fe.h>
#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

TDataModule_Library* DataModule_Library = nullptr;

namespace {

// The connection parameters the host left for the module in the session table, read once and removed.
const QString kParametrosSessao =
    QStringLiteral("select * from vemra.vemra_session where name like '*BDE*%' order by n_value");
const QString kApagaParametrosSessao = QStringLiteral("delete from vemra.vemra_session where name like '*BDE*%'");
// The ERP role is taken only by its members: a user outside it (a read-only user) keeps its own roles' rights.
const QString kPapelErp = QStringLiteral(
    "SELECT CASE WHEN EXISTS (SELECT 1 FROM pg_roles WHERE rolname = :PAPEL) THEN\n"
    "  CASE WHEN pg_has_role(session_user, CAST(:PAPEL AS name), 'MEMBER')\n"
    "       THEN set_config('role', :PAPEL, false) END END");
const QString kFormatosSessao = QStringLiteral("SELECT VEMRA.SET_NLS_PARAMETERS()");
const QString kSetEmpresa = QStringLiteral("SELECT VEMRA.PKG_VEMRA__SET_EMPRESA(:empresa)");

}  // namespace

QString papelErp() {
    const QString role = qEnvironmentVariable("VEMRA_ROLE").trimmed();
    return role.isEmpty() ? QStringLiteral("vemra_user") : role;
}

TDataModule_Library::TDataModule_Library() {
    setObjectName(QStringLiteral("DataModule_Library"));
    Database1.afterConnect = [this](db::Database& database) { Database1AfterConnect(database); };
    // Qt's own texts (standard buttons, grids' built-in texts) follow the module's language.
    setIdiomaAtivo(Portugues);
}

TDataModule_Library::~TDataModule_Library() {
    removeTradutores();
}

void TDataModule_Library::Sincroniza(pg_conn* handle) {
    Database1.closeDatasets();
    Database1.close();
    Database1.attach(handle);
    // The first attach serves only to read the rows; the connection is then released and adopted
    // again with the parameters already set.
    const QStringList parametros = LeParametrosSessao();
    Database1.detach();
    Database1.setParams(parametros);
    Database1.attach(handle);
    bool ok = false;
    const int idioma = Database1.param(QStringLiteral("LANGUAGE")).trimmed().toInt(&ok);
    // A missing or non-numeric LANGUAGE selects Portuguese, and setIdiomaAtivo does the same for a
    // number outside 1 to 3.
    setIdiomaAtivo(ok ? idioma : Portugues);
}

QStringList TDataModule_Library::LeParametrosSessao() {
    QStringList linhas;
    db::Query q(Database1);
    q.setSql(kParametrosSessao);
    q.open();
    for (; !q.eof(); q.next())
        linhas << q.field(QStringLiteral("name")).asString().remove(QStringLiteral("*BDE*")) + QLatin1Char('=') +
                      q.field(QStringLiteral("c_value")).asString();
    q.close();
    q.setSql(kApagaParametrosSessao);
    q.execSql();
    return linhas;
}

void TDataModule_Library::Database1AfterConnect(db::Database& database) {
    // PostgreSQL roles carry no password of their own: membership decides, so the role password setting of
    // the deployment has nothing to do here. A user who is not a member (a read-only user) keeps the rights of
    // its own roles rather than failing to connect.
    db::Query q(database);
    q.setSql(kPapelErp);
    q.bind(QStringLiteral("PAPEL"), papelErp());
    q.open();
    q.setSql(kFormatosSessao);
    q.open();
    bool ok = false;
    const double empresa = db::parseNumber(database.param(QStringLiteral("DEFAULT COMPANY")), &ok);
    q.setSql(kSetEmpresa);
    q.bind(QStringLiteral("empresa"), ok ? empresa : 1.0);
    q.open();
}

void TDataModule_Library::SetEmpresa(double empresa) {
    db::Query q(Database1);
    q.setSql(kSetEmpresa);
    q.bind(QStringLiteral("empresa"), empresa);
    q.open();
}

void TDataModule_Library::removeTradutores() {
    // Translators are uninstalled before they are destroyed, so the application is not left
    // pointing at a deleted one.
    for (const auto& tradutor : tradutoresModulo_) QCoreApplication::removeTranslator(tradutor.get());
    if (tradutorQt_) QCoreApplication::removeTranslator(tradutorQt_.get());
    tradutoresModulo_.clear();
    tradutorQt_.reset();
}

void TDataModule_Library::setIdiomaAtivo(int idioma) {
    // This check also keeps the index into sufixos valid; the empty entry 0 is there because
    // languages are numbered from 1.
    if (idioma < Portugues || idioma > Ingles) idioma = Portugues;
    idioma_ = idioma;
    removeTradutores();
    static const char* const sufixos[] = {"", "pt_BR", "es", "en"};
    const QString sufixo = QString::fromLatin1(sufixos[idioma]);
    tradutorQt_ = std::make_unique<QTranslator>();
    // Without a Qt catalogue for the language, Qt's own texts stay untranslated and the module's
    // catalogues are still loaded.
    if (tradutorQt_->load(QStringLiteral("qtbase_") + sufixo, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(tradutorQt_.get());
    else
        tradutorQt_.reset();
    // Portuguese is the language the module is written in: it needs no catalogue of its own. Each folder of
    // the module brings its own catalogue (":/i18n/<folder>_<language>.qm").
    if (idioma == Portugues) return;
    const QDir catalogos(QStringLiteral(":/i18n"));
    for (const QString& nome : catalogos.entryList({QStringLiteral("*_") + sufixo + QStringLiteral(".qm")})) {
        auto tradutor = std::make_unique<QTranslator>();
        // A catalogue that fails to load is skipped, and the others still take effect.
        if (!tradutor->load(catalogos.filePath(nome))) continue;
        QCoreApplication::installTranslator(tradutor.get());
        // installTranslator does not take ownership, so the vector must keep each translator alive
        // while it is installed.
        tradutoresModulo_.push_back(std::move(tradutor));
    }
}
