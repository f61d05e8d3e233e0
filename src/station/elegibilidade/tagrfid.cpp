/*
 * Keeps the table of RFID tags that carry a reference to raw material, so that a tag can be bound,
 * released and bound again. vincula leads the work: it finds or inserts the row through busca and
 * registra, then either fills one reference column through atualiza or clears them all. Binding
 * succeeds only on empty columns, so a tag has to be released before the same column can take
 * another id. The only state is the caller's database connection, and whether the changes last
 * depends on the caller's transaction.
 */
#include "station/elegibilidade/tagrfid.h"

#include "db/database.h"
#include "db/error.h"
#include "db/query.h"

#include <QCoreApplication>

namespace elegibilidade {

namespace {

// Shared by the SELECT of busca and the RETURNING of registra; tagDe reads these columns by name,
// so a name dropped here breaks both.
const char* const kColunas =
    "id_tag_rfid, rfid, identificacao, id_registro_abate, id_lote_entrada, "
    "id_carcaca_pesagem, banda";

TagRfid tagDe(const db::Query& q) {
    TagRfid t;
    t.id = q.field(QStringLiteral("id_tag_rfid")).asFloat();
    t.rfid = q.field(QStringLiteral("rfid")).asString();
    t.identificacao = q.field(QStringLiteral("identificacao")).asString();
    t.idRegistroAbate = q.field(QStringLiteral("id_registro_abate")).asFloat();
    t.idLoteEntrada = q.field(QStringLiteral("id_lote_entrada")).asFloat();
    t.idCarcacaPesagem = q.field(QStringLiteral("id_carcaca_pesagem")).asFloat();
    t.banda = int(q.field(QStringLiteral("banda")).asInteger());
    return t;
}

// The "only while empty" update of each bindable column; the column is chosen here, never from text.
QString sqlAtualiza(VinculoTag vinculo) {
    QString coluna;
    switch (vinculo) {
        case VinculoTag::RegistroAbate:
            coluna = QStringLiteral("id_registro_abate");
            break;
        case VinculoTag::LoteEntrada:
            coluna = QStringLiteral("id_lote_entrada");
            break;
        case VinculoTag::CarcacaPesagem:
            coluna = QStringLiteral("id_carcaca_pesagem");
            break;
    }
    // arg replaces both %1 marks with the same column, so the column written is also the one
    // tested for NULL. With band 1, id 500 and tag 57, the row changes only if that column and
    // banda are both NULL. Band 0 passes the band test and stores NULL in banda.
    return QStringLiteral(
               "UPDATE vemra_pcp.tag_rfid SET data_operacao = localtimestamp(0), "
               "banda = CASE WHEN CAST(:banda AS numeric) > 0 THEN CAST(:banda AS numeric) END, "
               "%1 = nullif(CAST(:id AS numeric), 0), usuario = session_user "
               "WHERE id_tag_rfid = CAST(:tag AS numeric) AND %1 IS NULL "
               "AND (CAST(:banda AS numeric) <= 0 OR banda IS NULL)")
        .arg(coluna);
}

}  // namespace

std::optional<TagRfid> RegistroTags::busca(const QString& rfid, double codigoEmpresa) {
    db::Query q(database_);
    q.setSql(QStringLiteral("SELECT %1 FROM vemra_pcp.tag_rfid WHERE rfid = CAST(:rfid AS text) "
                            "AND codigo_empresa = CAST(:empresa AS numeric)")
                 .arg(QLatin1String(kColunas)));
    q.bind(QStringLiteral("rfid"), rfid);
    q.bind(QStringLiteral("empresa"), codigoEmpresa);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return tagDe(q);
}

// The subselect draws the sequence once, so key and identification share the number: 57 gives
// 'TAG57'. A conflict returns no row, yet still uses up a number.
std::optional<TagRfid> RegistroTags::registra(const QString& rfid, double codigoEmpresa) {
    db::Query q(database_);
    q.setSql(QStringLiteral("INSERT INTO vemra_pcp.tag_rfid (id_tag_rfid, codigo_empresa, rfid, identificacao, "
                            "usuario, data_operacao) "
                            "SELECT n, CAST(:empresa AS numeric), CAST(:rfid AS text), 'TAG' || n, session_user, "
                            "current_date FROM (SELECT nextval('vemra_pcp.sq_tag_rfid') AS n) s "
                            "ON CONFLICT (codigo_empresa, rfid) DO NOTHING RETURNING %1")
                 .arg(QLatin1String(kColunas)));
    q.bind(QStringLiteral("rfid"), rfid);
    q.bind(QStringLiteral("empresa"), codigoEmpresa);
    q.open();
    if (q.isEmpty()) return std::nullopt;
    return tagDe(q);
}

bool RegistroTags::atualiza(VinculoTag vinculo, int banda, double id, double idTag) {
    return database_.execute(
               sqlAtualiza(vinculo),
               {{QStringLiteral("banda"), banda}, {QStringLiteral("id"), id}, {QStringLiteral("tag"), idTag}}) > 0;
}

TagRfid RegistroTags::vincula(const QString& rfid, double idCarcacaPesagem, int banda, double idLoteEntrada,
                              double idRegistroAbate, double codigoEmpresa) {
    std::optional<TagRfid> tag = busca(rfid, codigoEmpresa);
    if (!tag) tag = registra(rfid, codigoEmpresa);
    // Registered by another station between the look-up and the insert: it is there now.
    if (!tag) tag = busca(rfid, codigoEmpresa);
    if (!tag) {
        throw vemra::Error(
            QCoreApplication::translate("Elegibilidade", "Não foi possível registrar a Tag RFID %1!").arg(rfid));
    }
    // Only one reference is written: given slaughter record 500 and lot 80, the lot is ignored.
    if (idRegistroAbate != 0) {
        atualiza(VinculoTag::RegistroAbate, banda, idRegistroAbate, tag->id);
    } else if (idLoteEntrada != 0) {
        atualiza(VinculoTag::LoteEntrada, banda, idLoteEntrada, tag->id);
    } else if (idCarcacaPesagem != 0) {
        atualiza(VinculoTag::CarcacaPesagem, banda, idCarcacaPesagem, tag->id);
    } else {
        // Clears the band along with the references, because atualiza's guards refuse a tag whose
        // column or band is still filled.
        database_.execute(QStringLiteral("UPDATE vemra_pcp.tag_rfid SET id_registro_abate = NULL, banda = NULL, "
                                         "id_carcaca_pesagem = NULL, id_lote_entrada = NULL "
                                         "WHERE id_tag_rfid = CAST(:tag AS numeric)"),
                          {{QStringLiteral("tag"), tag->id}});
    }
    // Read before the update, so its fields show the earlier binding.
    return *tag;
}

bool RegistroTags::liberaUltimaTag(const QString& ultimaTag, double codigoEmpresa) {
    const QString codigo = ultimaTag.trimmed();
    if (codigo.isEmpty() || codigo == QLatin1String("0")) return false;
    // The zero ids select vincula's release branch; an unknown code is registered on the way.
    vincula(ultimaTag, 0, 0, 0, 0, codigoEmpresa);
    return true;
}

}  // namespace elegibilidade
