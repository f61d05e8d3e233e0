#pragma once

#include "forms/form5.h"

class QComboBox;
class QGroupBox;

// The graphics port ("Porta Impressão"): shows the stored port and stores the one confirmed with "&OK".
class TF_PortaImpressao : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_PortaImpressao(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // "Porta"
    QComboBox* ComboBox1 = nullptr;
    QToolButton* b_OK = nullptr;
    QToolButton* b_Teste = nullptr;  // "Imprimir teste": the test label to the port shown

    void FormShow();
    void b_OKClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;
};
