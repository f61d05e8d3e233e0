#pragma once

#include "db/database.h"
#include "station/confirmacao/gravacao.h"
#include "testdb.h"

#include <gtest/gtest.h>
#include <QString>
#include <QUuid>

// A fresh demo database with the module's connection as OPERADOR, and confirmations on order 1001 (table 101,
// line 1, company 1) of the demo plant, whose weighings are numbered 1 to 6 already.
class GravacaoBase : public ::testing::Test {
protected:
    GravacaoBase() {
        // The weights recorded here are not the product's limits' concern (tests/database/regras_gravacao_test.cpp
        // tries those): the company weighs anything above zero.
        base.admin(
            QStringLiteral("UPDATE vemra_pcp.parametros SET limite_peso_minimo = 0, limite_peso_maximo = 1000000"));
        banco().afterConnect = [](db::Database& d) {
            d.exec(QStringLiteral("SELECT vemra.set_nls_parameters(), vemra.pkg_vemra__set_empresa(1)"));
        };
    }

    db::Database& banco() { return base.main(); }
    QString admin(const QString& sql) { return base.adminValue(sql).toString(); }
    int conta(const QString& sql) { return base.adminValue(sql).toInt(); }

    // One confirmation of n pieces sharing `gramas`, each piece on `lote` (none: 0).
    static confirmacao::Confirmacao confirmacao(int pecas, qint64 gramas, double lote = 0) {
        confirmacao::Confirmacao c;
        c.chave = QUuid::createUuid();
        c.idOrdemProducao = 1001;
        const std::vector<qint64> partes = confirmacao::dividePeso(gramas, pecas);
        for (qint64 parte : partes) {
            confirmacao::PecaPesagem p;
            p.pesoGramas = parte;
            p.colunas = {{QStringLiteral("sequencial_produto"), 1.0},
                         {QStringLiteral("usuario"), QStringLiteral("OPERADOR")},
                         {QStringLiteral("nome_terminal"), QStringLiteral("TESTE")},
                         {QStringLiteral("forma_entrada"), QStringLiteral("B")}};
            if (lote != 0) p.colunas.insert(QStringLiteral("id_lote_entrada"), lote);
            c.pecas.push_back(p);
        }
        return c;
    }

    // The automatic quartering of a side of slaughter record 501 on line 1.
    static confirmacao::QuarteioAutomatico quarteio(const QString& formato, bool imprimeEmpresa) {
        confirmacao::QuarteioAutomatico q;
        q.codigoAlmoxarifado = 11.0;
        q.idEnderecoAlmoxarifado = 1.0;
        q.idCarcacaPesagem = 9001.0;
        q.idLinhaProducao = 1.0;
        q.tipoPeca = 1.0;
        q.idRegistroAbate = 501.0;
        q.banda = 1.0;
        q.idTabelaPcp = 101.0;
        q.tipoMovimento = QStringLiteral("EQ");
        q.especieMovimento = QStringLiteral("QA");
        q.codigoSif = 2145.0;
        q.tara = QStringLiteral("-3.300");
        q.formatoNumeroCaixa = formato;
        q.imprimeEmpresa = imprimeEmpresa;
        q.dataValidade = QDate(2030, 1, 31);
        q.taraEmbalagem = QStringLiteral("0.400");
        q.taraTotal = QStringLiteral("1.300");
        q.taraCaixa = QStringLiteral("0.900");
        return q;
    }

    // Reserves `id` for the module's session, as the confirmation's facts reserve the weighing's id.
    void reserva(double id) {
        const QString sessao = banco().exec(QStringLiteral("SELECT vemra.sessao_atual()")).value(0, 0).toString();
        base.admin(
            QStringLiteral("INSERT INTO vemra_pec.pesagem_reservada (id_pesagem_desossa, sessao) VALUES (%1, '%2')")
                .arg(id)
                .arg(sessao));
    }

    QString chave(const confirmacao::Confirmacao& c) const { return c.chave.toString(QUuid::WithoutBraces); }
    int linhasDa(const confirmacao::Confirmacao& c) {
        return conta(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa WHERE chave_confirmacao = '%1'")
                         .arg(chave(c)));
    }

    testsupport::ModuleDatabase base;
};
