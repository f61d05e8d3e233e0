#pragma once

#include "forms/filter5.h"
#include "station/estorno/etiquetaestorno.h"
#include "station/estorno/leituraestorno.h"

#include <vector>

class PacoteDados;
class PortaSerial;
class QLabel;
class QLineEdit;
class QRadioButton;
namespace db {
class Database;
}

// The reversal screen ("Informe o Número da Etiqueta...."): a box label, a traceability label or a hook-rack label,
// read by its own serial reader or typed, shows the weighing of the order it names; OK hands the request back to
// the station, Cancel reverses nothing. The reader's line settings are kept in "PORT.INI" whenever the screen is
// confirmed, cancelled or closed.
class TF_PesagemDesossaDetalheEstorno : public TFilter5 {
    Q_OBJECT

public:
    TF_PesagemDesossaDetalheEstorno(db::Database& banco, const PedidoEstorno& pedido, QWidget* parent = nullptr);
    ~TF_PesagemDesossaDetalheEstorno() override;

    // What OK confirmed (a label, or every box of a rack); empty after Cancel.
    const std::vector<TEtiqueta>& confirmadas() const { return confirmadas_; }
    LeituraEstorno& leitura() { return leitura_; }

    QRadioButton* chkLeitor = nullptr;
    QRadioButton* chkManual = nullptr;
    QLineEdit* edtEtiqueta = nullptr;
    QLabel* ComLed3 = nullptr;
    QToolButton* btnConfigurar = nullptr;  // "<F8> Configurar"
    QLabel* lblProduto = nullptr;
    QLabel* lblLote = nullptr;
    QLabel* lblDataProducao = nullptr;
    QLabel* lblQuantidade = nullptr;
    QLabel* lblCaixa = nullptr;
    QLabel* lblPesoBruto = nullptr;
    QLabel* lblTara = nullptr;
    QLabel* lblPesoLiquido = nullptr;
    QLabel* lblUsuario = nullptr;
    QLabel* lblEtiqueta = nullptr;
    PortaSerial* ComPort3 = nullptr;
    PacoteDados* ComDataPacket1 = nullptr;

    // A code from the reader, or typed and submitted.
    void codigoLido(const QString& codigo);

    void SpeedButton2Click() override;  // "<F5> &OK"
    void SpeedButton1Click() override;  // "<F4> &Cancel"

protected:
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    bool FormCloseQuery() override;
    void retraduz() override;

private:
    void desenha();
    void fechaPorta();
    void configura();

    LeituraEstorno leitura_;
    TParametrizacaoPeriferico periferico_;
    bool serial_ = false;
    std::vector<TEtiqueta> confirmadas_;
    QList<QLabel*> titulos_;
};

// Shows the reversal screen modally; what it confirmed.
std::vector<TEtiqueta> MostraEstorno(db::Database& banco, const PedidoEstorno& pedido, QWidget* parent);
