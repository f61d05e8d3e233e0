#include "resposta.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// What each demo user's login can do from any SQL client, tried at the server itself: the tables and routines it
// may write or run are the reviewed ones and no more, master data and rights stay the administration's, and the
// rules that protect the record (the weight, its release, the weighing's id, the log's time) hold whatever the
// client sends.

namespace {

using testsupport::TestDatabase;

// Everything a weighing user (OPERADOR, SUPERVISOR) may write beyond what every user may (kTodos below), and the
// routines it may run that work with their owner's rights. A new table or routine the station must write goes
// here, with the grant in its migration: "schema.table:INSERT" (or UPDATE, DELETE, TRUNCATE) for a whole table,
// "schema.table(column):UPDATE" for one column, and a routine as PostgreSQL names it with its argument types
// ("schema.name(numeric,text)").
// Routines that run with the caller's rights are not listed: they can write only what the caller can.
const QStringList kPesagem{
    // Production rows, each table with its rights check and the connected user's name.
    QStringLiteral("vemra_pec.pesagem_desossa_log:INSERT"),
    QStringLiteral("vemra_pec.entrada_desossa_retorno:DELETE"),
    QStringLiteral("vemra_pec.entrada_desossa_retorno:INSERT"),
    QStringLiteral("vemra_pcp.lote_entrada:DELETE"),
    QStringLiteral("vemra_pcp.lote_entrada:INSERT"),
    QStringLiteral("vemra_pcp.lote_entrada(segunda_via):UPDATE"),
    QStringLiteral("vemra_pcp.segunda_via:INSERT"),
    QStringLiteral("vemra_pcp.tag_rfid:INSERT"),
    QStringLiteral("vemra_pcp.tag_rfid:UPDATE"),
    QStringLiteral("vemra_pcp.controle_parada_producao:INSERT"),
    QStringLiteral("vemra_pcp.controle_parada_producao:UPDATE"),
    QStringLiteral("vemra_pcp.arquivos_grf_impressao:INSERT"),
    QStringLiteral("vemra_pcp.ordem_producao(situacao):UPDATE"),
    // Routines that check the user and write for it.
    QStringLiteral("vemra_pec.pkg_pesagem_desossa__grava_confirmacao(jsonb)"),
    QStringLiteral("vemra_pec.pkg_pesagem_desossa__estornar_etiquetas(jsonb)"),
    QStringLiteral("vemra_pec.pkg_pesagem_desossa__reserva_pesagem()"),
    QStringLiteral("vemra_pec.pkg_pesagem_desossa__usa_liberacao(text)"),
    QStringLiteral("vemra_pcp.pkg_pallet__desmontar_pallet(numeric,numeric)"),
    QStringLiteral("vemra_pcp.pkg_pallet__reagrupa_lotes(character varying,numeric[],numeric,numeric[])"),
    QStringLiteral("vemra_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(numeric,text)"),
    QStringLiteral("vemra_pcp.pkg_historico_horas_tabela_pcp__ativa_desativa(numeric,character varying,"
                   "character varying)"),
    QStringLiteral("vemra_ven.pkg_layout_exp__setar_data_utilizacao(numeric)"),
};

// Every user: its session's scratch rows and the accounting inconsistencies of its own errors.
const QStringList kTodos{
    QStringLiteral("vemra.clausula_in:DELETE"),
    QStringLiteral("vemra.clausula_in:INSERT"),
    QStringLiteral("vemra.clausula_in:UPDATE"),
    QStringLiteral("vemra.vemra_session:DELETE"),
    QStringLiteral("vemra.vemra_session:INSERT"),
    QStringLiteral("vemra.vemra_session:UPDATE"),
    QStringLiteral("vemra_fis.inconsistencia_contabilizacao:DELETE"),
    QStringLiteral("vemra_fis.inconsistencia_contabilizacao:INSERT"),
    QStringLiteral("vemra_fis.inconsistencia_contabilizacao:UPDATE"),
    QStringLiteral("vemra_fis.inconsistencia_pendente:DELETE"),
    QStringLiteral("vemra_fis.inconsistencia_pendente:INSERT"),
    QStringLiteral("vemra_fis.inconsistencia_pendente:UPDATE"),
    QStringLiteral("vemra_fis.pkg_inconsistencia_contabil__grava_inconsistencia()"),
    QStringLiteral("vemra_fis.pkg_inconsistencia_contabil__zera_inconsistencia()"),
};

// What the user may write in the ERP's schemas (tables, views, single columns) and the routines running with
// their owner's rights that it may call, as the server's privilege functions answer.
QStringList alcance(TestDatabase& base, const QString& usuario) {
    const QString u = QStringLiteral("'") + usuario + QStringLiteral("'");
    return base.adminColumn(QStringLiteral(R"SQL(
        WITH rel AS (
            SELECT c.oid, n.nspname || '.' || c.relname AS nome
              FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
             WHERE n.nspname LIKE 'vemra%' AND c.relkind IN ('r', 'v', 'p', 'f', 'm')
        )
        SELECT rel.nome || ':' || p.priv FROM rel, unnest(ARRAY['INSERT', 'UPDATE', 'DELETE', 'TRUNCATE']) p(priv)
         WHERE has_table_privilege(%1, rel.oid, p.priv)
        UNION ALL
        SELECT rel.nome || '(' || a.attname || '):' || p.priv
          FROM rel JOIN pg_attribute a ON a.attrelid = rel.oid AND a.attnum > 0 AND NOT a.attisdropped,
               unnest(ARRAY['INSERT', 'UPDATE']) p(priv)
         WHERE NOT has_table_privilege(%1, rel.oid, p.priv) AND has_column_privilege(%1, rel.oid, a.attnum, p.priv)
        UNION ALL
        SELECT f.oid::regprocedure::text
          FROM pg_proc f JOIN pg_namespace n ON n.oid = f.pronamespace
         WHERE n.nspname LIKE 'vemra%' AND f.prosecdef AND f.prorettype <> 'trigger'::regtype
           AND has_function_privilege(%1, f.oid, 'EXECUTE')
        ORDER BY 1)SQL")
                                .arg(u));
}

QStringList ordenada(QStringList l) {
    l.removeDuplicates();
    l.sort();
    return l;
}

TEST(Privilegios, EachUserReachesOnlyTheReviewedTablesAndRoutines) {
    TestDatabase base;
    const QStringList pesagem = ordenada(kPesagem + kTodos);
    struct Caso {
        const char* usuario;
        QStringList esperado;
    };
    const Caso casos[] = {
        {"OPERADOR", pesagem},
        {"SUPERVISOR",
         ordenada(pesagem + QStringList{QStringLiteral("vemra_pec.pkg_pesagem_desossa__concede_liberacao(integer)")})},
        {"CONSULTA", ordenada(kTodos)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario);
        const QStringList real = alcance(base, QString::fromLatin1(c.usuario));
        const QSet<QString> a(real.begin(), real.end()), e(c.esperado.begin(), c.esperado.end());
        EXPECT_EQ(QStringList((a - e).values()).join(u'\n').toStdString(), "") << "reachable but not reviewed";
        EXPECT_EQ(QStringList((e - a).values()).join(u'\n').toStdString(), "") << "reviewed but not reachable";
    }
}

using testsupport::executa;
using testsupport::Resposta;

TEST(Privilegios, MasterDataRightsAndConfigurationAreTheAdministrations) {
    TestDatabase base;
    const char* const escritas[] = {
        "UPDATE vemra.usuario_permissao SET no_delete = 0 WHERE usuario = 'OPERADOR'",
        "UPDATE vemra.config_vemra SET exige_concessao_liberacao = 0",
        "UPDATE vemra_ven.produto SET peso_bruto = 1000 WHERE codigo_produto = 1001",
        "UPDATE vemra_pcp.parametros SET limite_peso_maximo = 10000",
        "UPDATE vemra_pcp.parametro_balanca_item SET porta = 'COM1'",
        "UPDATE vemra_ven.layout_exp SET ativo = 0",
        "DELETE FROM vemra_pcp.linha_producao",
        "INSERT INTO vemra_rh.funcionario (id_funcionario, nome, username) VALUES (99, 'X', 'X')",
        "UPDATE vemra_pcp.ordem_producao SET sequencial_produto = 2 WHERE id_ordem_producao = 1001",
        "UPDATE vemra_pcp.lote_entrada SET cancelado = 0, peso = 999",
        "UPDATE vemra_pec.pesagem_desossa SET peso = 999",
        "DELETE FROM vemra_pec.pesagem_desossa",
        "INSERT INTO vemra_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, numero, peso, usuario,"
        " data_movimento) VALUES (999999, 1001, 999, 999, 'OPERADOR', localtimestamp)",
        "UPDATE vemra_pec.pesagem_desossa_log SET usuario_liberacao = NULL",
        "DELETE FROM vemra_pec.pesagem_desossa_log",
        "INSERT INTO vemra_pec.liberacao_concedida (usuario, pid_sessao) VALUES ('SUPERVISOR', pg_backend_pid())",
        "SELECT vemra_pcp.pkg_lote_entrada__consome_lote(8001, false)",
        "SELECT vemra_pec.pkg_pesagem_desossa__grava_pecas('{}'::jsonb)",
        "SELECT setval('vemra_pec.sq_pesagem_desossa', 1)",
    };
    // What the writes above would change, read as the superuser.
    const auto estado = [&] {
        return base
            .adminValue(QStringLiteral(
                "SELECT md5(string_agg(x, ',' ORDER BY x)) FROM ("
                " SELECT 'p' || count(*) || '/' || coalesce(sum(peso), 0) x FROM vemra_pec.pesagem_desossa"
                " UNION ALL SELECT 'g' || count(*) FROM vemra_pec.pesagem_desossa_log"
                " UNION ALL SELECT usuario || no_delete FROM vemra.usuario_permissao"
                " UNION ALL SELECT 'c' || exige_concessao_liberacao FROM vemra.config_vemra"
                " UNION ALL SELECT codigo_produto || '/' || peso_bruto FROM vemra_ven.produto"
                " UNION ALL SELECT id_lote_entrada || '/' || cancelado || '/' || peso FROM vemra_pcp.lote_entrada"
                " UNION ALL SELECT 'o' || sequencial_produto FROM vemra_pcp.ordem_producao"
                " UNION ALL SELECT 'b' || coalesce(porta, '') FROM vemra_pcp.parametro_balanca_item"
                " UNION ALL SELECT 'l' || count(*) FROM vemra_pcp.linha_producao) t"))
            .toString();
    };
    const QString antes = estado();
    for (const char* usuario : {"OPERADOR", "SUPERVISOR", "CONSULTA"}) {
        pg_conn* conn = base.connectAs(QString::fromLatin1(usuario));
        for (const char* sql : escritas) {
            SCOPED_TRACE(std::string(usuario) + ": " + sql);
            const Resposta r = executa(conn, QString::fromLatin1(sql));
            EXPECT_FALSE(r.ok);
            EXPECT_EQ(r.estado, "42501") << r.mensagem.toStdString();
        }
    }
    EXPECT_EQ(estado(), antes);
}

}  // namespace
