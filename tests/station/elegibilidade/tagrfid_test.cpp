/*
 * Checks the RFID tag register on a real database: looking a code up, registering it, binding it
 * to a lot, slaughter record or carcass weighing, and releasing it. The tests write through
 * RegistroTags and read the result back through busca or by plain SQL. Statement counts and a
 * trigger on the tag table show which path a call took, not only what it returned. Binding and
 * releasing share one pattern: look up first, and insert when the code is unknown.
 */
#include "station/elegibilidade/tagrfid.h"

#include "db/database.h"
#include "db/error.h"
#include "db/transaction.h"
#include "testdb.h"

#include <gtest/gtest.h>

using namespace elegibilidade;

namespace {

class TagRfidTest : public ::testing::Test {
protected:
    QString coluna(const QString& sql) { return database.adminValue(sql).toString(); }

    // Must stay above tags: members are built in declaration order, and tags takes its connection
    // from this object.
    testsupport::ModuleDatabase database;
    RegistroTags tags{database.main()};
};

TEST_F(TagRfidTest, ReleasingAnUnknownTagRegistersItFree) {
    // Clears the counter so that the figure below belongs to the one call that follows.
    database.main().resetTraffic();
    EXPECT_TRUE(tags.liberaUltimaTag(QStringLiteral("E200341201B80200"), 1));
    EXPECT_EQ(database.main().traffic().statements, 3u) << "look-up, insert, release";
    const auto tag = tags.busca(QStringLiteral("E200341201B80200"), 1);
    ASSERT_TRUE(tag.has_value());
    // The printed name is derived from the row's own id, so id 12 would give TAG12.
    EXPECT_EQ(tag->identificacao, QStringLiteral("TAG%1").arg(tag->id));
    EXPECT_TRUE(tag->livre());
    EXPECT_EQ(coluna(QStringLiteral("SELECT usuario FROM vemra_pcp.tag_rfid")), QStringLiteral("OPERADOR"));
    EXPECT_FALSE(tags.busca(QStringLiteral("E200341201B80200"), 2).has_value()) << "tags are per company";

    database.main().resetTraffic();
    // After the code come the carcass weighing, the band, the lot, the slaughter record and the
    // company: here band 1, lot 7, company 1.
    tags.vincula(QStringLiteral("E200341201B80200"), 0, 1, 7, 0, 1);
    EXPECT_EQ(database.main().traffic().statements, 2u) << "a known tag: look-up and binding";
}

TEST_F(TagRfidTest, BindsOnlyWhileEmpty) {
    const TagRfid tag = *tags.registra(QStringLiteral("A1"), 1);
    EXPECT_FALSE(tags.registra(QStringLiteral("A1"), 1).has_value()) << "a registered code keeps its row";

    EXPECT_TRUE(tags.atualiza(VinculoTag::LoteEntrada, 0, 7, tag.id));
    EXPECT_FALSE(tags.atualiza(VinculoTag::LoteEntrada, 0, 8, tag.id)) << "a bound lot is not overwritten";
    EXPECT_EQ(tags.busca(QStringLiteral("A1"), 1)->idLoteEntrada, 7);

    // The first non-zero id decides: slaughter record before lot before carcass weighing; with its band.
    const TagRfid b = *tags.registra(QStringLiteral("B2"), 1);
    tags.vincula(QStringLiteral("B2"), 9001, 2, 7, 501, 1);
    TagRfid lido = *tags.busca(QStringLiteral("B2"), 1);
    EXPECT_EQ(lido.idRegistroAbate, 501);
    EXPECT_EQ(lido.banda, 2);
    EXPECT_EQ(lido.idLoteEntrada, 0);
    // The tag holds band 2 at this point, so a binding that asks for band 1 is refused. The same
    // id with band 0 goes through on the next line, although slaughter record 501 is still bound.
    EXPECT_FALSE(tags.atualiza(VinculoTag::CarcacaPesagem, 1, 9001, b.id)) << "a tag with a band keeps it";
    EXPECT_TRUE(tags.atualiza(VinculoTag::CarcacaPesagem, 0, 9001, b.id));
    lido = *tags.busca(QStringLiteral("B2"), 1);
    EXPECT_EQ(lido.idCarcacaPesagem, 9001);
    EXPECT_EQ(lido.banda, 0) << "binding without a band clears it";

    // With every id zero there is nothing to bind, and the call empties the tag.
    tags.vincula(QStringLiteral("B2"), 0, 0, 0, 0, 1);
    EXPECT_TRUE(tags.busca(QStringLiteral("B2"), 1)->livre());
}

TEST_F(TagRfidTest, NoTagReadIsNeverReleased) {
    // A row with the code "0" exists and is bound to lot 7, so a release that slipped through
    // would show as a lost lot.
    const TagRfid zero = *tags.registra(QStringLiteral("0"), 1);
    tags.atualiza(VinculoTag::LoteEntrada, 0, 7, zero.id);
    for (const char* codigo : {"0", "", " 0 ", "  "}) {
        EXPECT_FALSE(tags.liberaUltimaTag(QString::fromLatin1(codigo), 1)) << codigo;
    }
    EXPECT_EQ(tags.busca(QStringLiteral("0"), 1)->idLoteEntrada, 7);
    // Releasing an unknown code normally registers it; a count of one shows that the blank codes
    // added no row.
    EXPECT_EQ(coluna(QStringLiteral("SELECT count(*) FROM vemra_pcp.tag_rfid")), QStringLiteral("1"));
}

TEST_F(TagRfidTest, RunsInsideTheCallersTransaction) {
    {
        // Never committed, so leaving the block rolls it back. A vincula that committed by itself
        // would leave C3 behind.
        db::Transaction t(database.main());
        tags.vincula(QStringLiteral("C3"), 0, 0, 9, 0, 1);
        EXPECT_EQ(tags.busca(QStringLiteral("C3"), 1)->idLoteEntrada, 9);
    }
    EXPECT_FALSE(tags.busca(QStringLiteral("C3"), 1).has_value()) << "rolled back with the caller's work";
}

TEST_F(TagRfidTest, RegisteringIsRetriedOnceThenAClearError) {
    // A tag registered by another station between the look-up and the insert is found again.
    database.admin(QStringLiteral(
        "CREATE FUNCTION public.outra_estacao() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "  IF NEW.rfid = 'CORRIDA' AND NOT EXISTS (SELECT 1 FROM vemra_pcp.tag_rfid WHERE rfid = 'CORRIDA') THEN "
        "    INSERT INTO vemra_pcp.tag_rfid (id_tag_rfid, codigo_empresa, rfid, identificacao) "
        "    VALUES (900, NEW.codigo_empresa, NEW.rfid, 'TAG900'); END IF; "
        "  IF NEW.rfid = 'PERDIDA' THEN RETURN NULL; END IF; RETURN NEW; END $$;"
        "CREATE TRIGGER outra_estacao BEFORE INSERT ON vemra_pcp.tag_rfid FOR EACH ROW "
        "WHEN (pg_trigger_depth() = 0) EXECUTE FUNCTION public.outra_estacao()"));
    // The trigger writes row 900 just before the station's own insert, which then adds no second
    // row; the repeated look-up returns 900. The depth condition keeps the trigger from firing on
    // its own insert.
    EXPECT_EQ(tags.vincula(QStringLiteral("CORRIDA"), 0, 0, 7, 0, 1).id, 900);
    EXPECT_EQ(tags.busca(QStringLiteral("CORRIDA"), 1)->idLoteEntrada, 7);
    // A tag that never appears ends in one clear error instead of looping.
    try {
        // Returning NULL from the trigger makes PostgreSQL skip the insert without an error, so
        // the second look-up finds nothing either.
        tags.vincula(QStringLiteral("PERDIDA"), 0, 0, 7, 0, 1);
        FAIL() << "no error";
    } catch (const vemra::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível registrar a Tag RFID PERDIDA!"));
    }
}

}  // namespace
