#pragma once

#include "station/estorno/estornoetiquetas.h"
#include "station/estorno/etiquetaestorno.h"
#include "station/etiquetas/codigobarras.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

class PacoteDados;
namespace db {
class Database;
}

// Opens the reversal screen's own reader on the station's reader port (`porta` a PortaSerial), framed as the
// station frames the same reader: the terminal's start and stop strings, CR LF when the terminal gives no stop
// string. Its buffers are cleared. False when the port could not be opened (the screen is then used by hand).
bool AbreLeitorEstorno(QObject* porta, PacoteDados* pacote, const TParametrizacaoPeriferico& periferico);

// What the reversal screen shows of the weighing or rack found.
struct DetalheEstorno {
    QString produto, lote, dataProducao, quantidade, caixa, pesoBruto, tara, pesoLiquido, usuario, etiqueta;
};

// The rules of the reversal screen: a code read or typed finds the weighing of this order it names (a box label,
// a traceability label "R") or a hook rack ("G"); OK hands back what is to be reversed, a rack's every box or
// nothing at all.
class LeituraEstorno {
    Q_DECLARE_TR_FUNCTIONS(LeituraEstorno)

public:
    LeituraEstorno(db::Database& banco, PedidoEstorno pedido);

    enum class Resposta { Ignorado, Encontrado, Recusado };
    struct Leitura {
        Resposta resposta = Resposta::Ignorado;
        QString mensagem;  // the refusal, shown with the error sound
        int tamanhoFonte = 27;
    };
    Leitura processa(const QString& codigo);

    bool okHabilitado() const { return ok_; }
    const DetalheEstorno& detalhe() const { return detalhe_; }
    const TEtiqueta& etiqueta() const { return etiqueta_; }
    const QString& etiquetaGancheira() const { return etiqueta_gancheira_; }

    // OK: the confirmed requests, or the refusal (a rack box without a weighing in this order), nothing reversed.
    struct Confirmacao {
        std::vector<TEtiqueta> etiquetas;
        QString recusa;
    };
    Confirmacao confirma();

private:
    void mostra(const TEtiqueta& e);
    void mostra(const estorno::ResumoGancheira& g, const QString& codigo);
    Leitura naoEncontrada();

    db::Database& banco_;
    PedidoEstorno pedido_;
    std::optional<etiquetas::ParametrosCodigo> parametros_;
    estorno::EstornoEtiquetas estorno_;
    TEtiqueta etiqueta_;
    QString etiqueta_gancheira_;
    DetalheEstorno detalhe_;
    bool ok_ = false;
};
