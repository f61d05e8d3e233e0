#pragma once

#include "forms/form5.h"

class QComboBox;
class QGroupBox;

// The weighing screen's printer port ("Impressora"). The weighing screen creates one when it is created and
// keeps it until it is destroyed; `porta()` is the port every label of the weighing and return screens uses.
// Creation shows the port stored in the working folder ("PRN" when none); closing the dialog stores the port.
class TF_PesagemQuarteioImpressora : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_PesagemQuarteioImpressora(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;  // "Porta Impressora"
    QComboBox* ComboBox1 = nullptr;
    QToolButton* b_Teste = nullptr;  // "Imprimir teste": the test label to the port shown

    QString porta() const;
    // The station's fixed port, when its settings have one, replaces the port shown (the weighing screen calls
    // this when it opens).
    void AplicaPortaImpressoraEstacao();

protected:
    bool FormCloseQuery() override;
    void retraduz() override;
};
