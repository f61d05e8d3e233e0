#pragma once

#include <QDialog>

class PortaSerial;
class QComboBox;

// The setup dialog of a serial port: port name, rate, data bits, stop bits, parity and flow control. OK
// applies the choice to the port (the caller stores it in "PORT.INI" and reopens the port).
class ConfiguracaoPortaSerial : public QDialog {
    Q_OBJECT

public:
    explicit ConfiguracaoPortaSerial(PortaSerial& porta, QWidget* parent = nullptr);

    QComboBox* cmbPorta;
    QComboBox* cmbVelocidade;
    QComboBox* cmbBitsDados;
    QComboBox* cmbBitsParada;
    QComboBox* cmbParidade;
    QComboBox* cmbControleFluxo;

private:
    void aplicar();

    PortaSerial& porta_;
};

// Shows the dialog for the port; true when the operator confirmed it.
bool MostraConfiguracaoPorta(PortaSerial& porta, QWidget* parent = nullptr);
