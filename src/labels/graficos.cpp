/*
 * Finds the graphics packages that a production order's layouts need, reads their files and logs
 * each file sent. The order's layouts are first written to the table vemra.clausula_in under one
 * fixed key, and the package and layout lists read them from there, so PreparaLayoutsDaOrdem has
 * to run before those two and LimpaLayoutsDaOrdem after them. Files are then looked up by package
 * id and their content by file id, neither of which uses the key list. Sending to the printer is
 * left to the caller.
 */
#include "labels/graficos.h"

#include "common/routines.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "db/transaction.h"

#include <QStringList>

namespace labels {

namespace {

// The layouts an order prints with, into the key list: its destination's, its materials', its line's.
const char* const kSqlLayoutsDaOrdem =
    "INSERT INTO vemra.clausula_in (chave, numero)\n"
    "SELECT :CHAVE::integer, coalesce(:LAYOUT_DESTINO::numeric, 0)\n"
    "UNION ALL\n"
    "SELECT DISTINCT :CHAVE::integer, m.id_layout_exp\n"
    "  FROM vemra_pec.pesagem_desossa pd\n"
    "  JOIN vemra_pcp.lote_entrada le ON le.id_lote_entrada = pd.id_lote_entrada\n"
    "  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto\n"
    "  JOIN vemra_mat.material m ON m.codigo_material = p.codigo_material\n"
    " WHERE pd.id_ordem_producao = :ID_ORDEM_PRODUCAO AND m.id_layout_exp IS NOT NULL\n"
    "UNION ALL\n"
    "SELECT :CHAVE::integer, coalesce(:LAYOUT_LINHA::numeric, 0)";

// Every graphics package, ticked when a layout of the key list needs it.
const char* const kSqlPacotes =
    "SELECT p.id_pacote_grf, p.descricao,\n"
    "       EXISTS (SELECT 1 FROM vemra_ven.layout_exp_grf g\n"
    "                 JOIN vemra.clausula_in c ON c.chave = :CHAVE::integer AND c.numero = g.id_layout_exp\n"
    "                WHERE g.id_pacote_grf = p.id_pacote_grf) AS selecionado\n"
    "  FROM vemra_pcp.pacote_grf p\n"
    " ORDER BY p.id_pacote_grf";

// The layouts of the key list.
const char* const kSqlLayoutsUsados =
    "SELECT l.id_layout_exp, l.descricao\n"
    "  FROM vemra_ven.layout_exp l\n"
    " WHERE l.id_layout_exp IN (SELECT numero FROM vemra.clausula_in WHERE chave = :CHAVE::integer)\n"
    " ORDER BY l.id_layout_exp";

// The graphic files of the packages chosen.
const char* const kSqlArquivos =
    "SELECT a.id_arquivos_grf, a.nome_arquivo, p.descricao AS descricao_pacote\n"
    "  FROM vemra_pcp.arquivos_grf a\n"
    "  JOIN vemra_pcp.pacote_grf p ON p.id_pacote_grf = a.id_pacote_grf\n"
    " WHERE a.id_pacote_grf = ANY (:PACOTES::numeric[])\n"
    " ORDER BY a.id_pacote_grf, a.id_arquivos_grf";

// The content of one graphic file, as the printer takes it.
const char* const kSqlConteudo = "SELECT arquivo FROM vemra_pcp.arquivos_grf WHERE id_arquivos_grf = :ID";

// The log of one file sent, with who sent it, from where and to which port.
const char* const kSqlRegistraEnvio =
    "INSERT INTO vemra_pcp.arquivos_grf_impressao (id_arquivos_grf_impressao, id_arquivos_grf,\n"
    "       descricao_pacote, nome_arquivo, data_impressao, usuario_impressao, estacao_trabalho, porta_impressao)\n"
    "VALUES (nextval('vemra_pcp.sq_arquivos_grf_impressao'), :ID, :PACOTE, :NOME, localtimestamp(0),\n"
    "        trim(session_user), :ESTACAO, :PORTA)";

}  // namespace

// Fills the key list from three sources: the destination's layout, the layouts of the materials
// weighed for the order, and the line's layout. A layout found in more than one source is stored
// more than once, which does no harm because the readers test with EXISTS and IN and so list it
// once.
void PreparaLayoutsDaOrdem(db::Database& banco, double idOrdemProducao, const QVariant& layoutDestino,
                           const QVariant& layoutLinha) {
    // The insert only adds rows, so without this the layouts of the order prepared before would
    // still count for this one.
    LimpaClausulaIn(kChaveLayoutsOrdem, &banco);
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlLayoutsDaOrdem));
    q.bind(QStringLiteral("CHAVE"), kChaveLayoutsOrdem);
    // A missing layout is bound as null and the statement stores 0 for it, so the destination and
    // the line each add a row in every case. With destination 12 and no line layout, the list
    // holds 12, 0 and the materials' layouts.
    q.bind(QStringLiteral("LAYOUT_DESTINO"), layoutDestino.isNull() ? QVariant() : layoutDestino.toDouble());
    q.bind(QStringLiteral("LAYOUT_LINHA"), layoutLinha.isNull() ? QVariant() : layoutLinha.toDouble());
    q.bind(QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao);
    q.execSql();
}

void LimpaLayoutsDaOrdem(db::Database& banco) {
    LimpaClausulaIn(kChaveLayoutsOrdem, &banco);
}

// Returns the whole set of packages, not just those needed; `SELECIONADO` carries the difference.
// With an empty key list the packages still come back, all unticked.
std::vector<PacoteGrf> PacotesGrf(db::Database& banco) {
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlPacotes));
    q.bind(QStringLiteral("CHAVE"), kChaveLayoutsOrdem);
    q.open();
    std::vector<PacoteGrf> pacotes;
    for (; !q.eof(); q.next())
        pacotes.push_back({q[QStringLiteral("ID_PACOTE_GRF")].asFloat(), q[QStringLiteral("DESCRICAO")].asString(),
                           q[QStringLiteral("SELECIONADO")].asBoolean()});
    return pacotes;
}

// Joins the key list to the layouts that exist, so the 0 stored for a missing layout gives no row
// unless a layout has that id.
std::vector<LayoutUsado> LayoutsUsados(db::Database& banco) {
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlLayoutsUsados));
    q.bind(QStringLiteral("CHAVE"), kChaveLayoutsOrdem);
    q.open();
    std::vector<LayoutUsado> layouts;
    for (; !q.eof(); q.next())
        layouts.push_back({q[QStringLiteral("ID_LAYOUT_EXP")].asFloat(), q[QStringLiteral("DESCRICAO")].asString()});
    return layouts;
}

// The files come ordered by package id and then by file id, whatever the order of `pacotes`; a
// package given twice does not repeat its files.
std::vector<ArquivoGrf> ArquivosDosPacotes(db::Database& banco, const std::vector<double>& pacotes) {
    QStringList ids;
    for (const double id : pacotes) ids << db::numberText(id);
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlArquivos));
    // The ids travel as one PostgreSQL array literal, so the statement's text is the same for any
    // number of packages: 12 and 15 give "{12,15}". No packages give "{}", which matches no row,
    // and the result is an empty list.
    q.bind(QStringLiteral("PACOTES"), QStringLiteral("{%1}").arg(ids.join(QLatin1Char(','))));
    q.open();
    std::vector<ArquivoGrf> arquivos;
    for (; !q.eof(); q.next())
        arquivos.push_back({q[QStringLiteral("ID_ARQUIVOS_GRF")].asFloat(),
                            q[QStringLiteral("NOME_ARQUIVO")].asString(),
                            q[QStringLiteral("DESCRICAO_PACOTE")].asString()});
    return arquivos;
}

// Content is read one file at a time by id; the list of files carries only ids and names, which
// keeps the bytes out of memory until a file is wanted.
QByteArray ConteudoArquivoGrf(db::Database& banco, double idArquivo) {
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlConteudo));
    q.bind(QStringLiteral("ID"), idArquivo);
    q.open();
    // The file may have been deleted since the list was read, and that is reported as an error
    // instead of as empty content.
    if (q.isEmpty())
        throw vemra::Error(QStringLiteral("Arquivo GRF (%1) não encontrado.").arg(db::numberText(idArquivo)));
    return q[QStringLiteral("ARQUIVO")].asBytes();
}

// Adds one row per call and sends nothing itself. The package and file names are copied into the
// log as they stand in `arquivo`, not looked up again; the time and the user come from the
// database session, the station from this machine.
void RegistraEnvioGrf(db::Database& banco, const ArquivoGrf& arquivo, const QString& porta) {
    db::Transaction transacao(banco);
    db::Query q(banco);
    q.setSql(QString::fromLatin1(kSqlRegistraEnvio));
    q.bind(QStringLiteral("ID"), arquivo.id);
    q.bind(QStringLiteral("PACOTE"), arquivo.pacote);
    q.bind(QStringLiteral("NOME"), arquivo.nome);
    q.bind(QStringLiteral("ESTACAO"), NomeEstacao());
    q.bind(QStringLiteral("PORTA"), porta);
    q.execSql();
    // An exception from the insert leaves the method before this point, so the row is committed
    // only when the statement succeeded.
    transacao.commit();
}

}  // namespace labels
