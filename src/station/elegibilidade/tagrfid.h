#pragma once

#include <QString>
#include <optional>

namespace db {
class Database;
}

namespace elegibilidade {

// What a tag can carry. The column each names is fixed here, never taken from text.
enum class VinculoTag { RegistroAbate, LoteEntrada, CarcacaPesagem };

// One tag of vemra_pcp.tag_rfid.
struct TagRfid {
    double id = 0;
    QString rfid;
    QString identificacao;                                                // "TAG" + id
    double idRegistroAbate = 0, idLoteEntrada = 0, idCarcacaPesagem = 0;  // 0 = empty
    int banda = 0;                                                        // 0 = none
    bool livre() const { return idRegistroAbate == 0 && idLoteEntrada == 0 && idCarcacaPesagem == 0; }
};

// The registry of reusable RFID tags: each is bound in turn to one piece of raw material and released again.
// Every operation runs on the caller's connection and inside the caller's transaction (it opens none); tag codes
// and ids travel as bound values only. Database errors propagate.
class RegistroTags {
public:
    explicit RegistroTags(db::Database& database) : database_(database) {}

    // The tag with this code in the company, if it is known. 1 statement.
    std::optional<TagRfid> busca(const QString& rfid, double codigoEmpresa);

    // Registers an unknown tag, free, keyed from vemra_pcp.sq_tag_rfid. A code already registered (by another
    // station in the meantime) is left as it is: no value. 1 statement.
    std::optional<TagRfid> registra(const QString& rfid, double codigoEmpresa);

    // Binds one column of a tag, only while that column is empty and, when a band (above 0) is given, while the
    // tag has no band: a tag already bound is left as it is. An id of 0 empties the column. True when the tag
    // changed. 1 statement.
    bool atualiza(VinculoTag vinculo, int banda, double id, double idTag);

    // Looks the tag up, registering it when unknown (once; a tag that still cannot be found then is an error),
    // and binds it to the first non-zero of slaughter record, lot and carcass weighing, or releases it when all
    // three are 0. Returns the tag as it was found. 2 statements for a known tag, 3 or 4 for a new one.
    TagRfid vincula(const QString& rfid, double idCarcacaPesagem, int banda, double idLoteEntrada,
                    double idRegistroAbate, double codigoEmpresa);

    // After a weighing with RFID on: releases the last tag read, unless none was read ("0" or empty). True when
    // a tag was released (the station's pesouRFID).
    bool liberaUltimaTag(const QString& ultimaTag, double codigoEmpresa);

private:
    db::Database& database_;
};

}  // namespace elegibilidade
