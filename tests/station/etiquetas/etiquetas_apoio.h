// The label-reading tests' station: order 1003 or 1001 opened in a reader mode, the reader's codes handed to the
// controller, and small look-ups on the database.
#pragma once

#include "../../labels/impressoras.h"
#include "db/query.h"
#include "estacao.h"

namespace testsupport {

class EtiquetasTest : public EstacaoTest {
protected:
    EtiquetasTest() {
        vista.porta = impressora.endereco();
        // The reader's codes reach the station as the screen hands them over.
        QObject::connect(&dispositivos, &DispositivosBalanca::codigo, &dispositivos, [this](const QString& codigo) {
            if (c) c->codigoLido(codigo);
        });
    }
    // Order 1003 (raw material 1003, boxes of "PONTA DE AGULHA") in the reader mode.
    // With the second stock-control version the order's flags choose the mode: an order that skips the check
    // weighing is read in "Leitor"; carcass sides are read in the first version, where the operator chooses.
    void estacaoLeitor(int modo = mLeitor, double ordem = 1003) {
        if (modo == mLeitor)
            admin(
                QStringLiteral("UPDATE vemra_pcp.ordem_producao SET ignora_pesagem_conferencia = 1"
                               " WHERE id_ordem_producao = 1003"));
        else
            versaoUm();
        abre(ordem);
        c->modoEscolhido(modo);
        ASSERT_EQ(t().modo, modo) << operador.mensagens.join('|').toStdString();
        operador.mensagens.clear();
    }
    QVariant valor(const QString& sql) {
        db::Query q(database.main());
        q.setSql(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.value(0, 0);
    }
    int pesagensDoLote(const char* caixa) {
        return valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa pd JOIN vemra_pcp.lote_entrada le"
                                    " ON le.id_lote_entrada = pd.id_lote_entrada WHERE le.numero_caixa = '%1'")
                         .arg(QLatin1String(caixa)))
            .toInt();
    }
    int pesagens() { return valor(QStringLiteral("SELECT count(*) FROM vemra_pec.pesagem_desossa")).toInt(); }
    std::string mensagens() const { return operador.mensagens.join('|').toStdString(); }

    testsupport::OuvinteImpressora impressora;
};

}  // namespace testsupport
