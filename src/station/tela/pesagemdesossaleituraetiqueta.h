#pragma once

#include "forms/filter5.h"
#include "station/estorno/resumoetiquetas.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QTableWidget;

// The label summary of a hook rack ("Etiquetas Lidas"): the traceability labels read from the rack before it is
// weighed, in reading order, with the counters "Gancheira", "Lidas" and "Restantes". The label reading adds the
// rows (`adiciona`) and receives the codes typed here (`codigoManual`). OK closes only once every piece of the rack
// was read; the window closes only through OK or Cancel.
class TF_PesagemDesossaLeituraEtiqueta : public TFilter5 {
    Q_OBJECT

public:
    explicit TF_PesagemDesossaLeituraEtiqueta(QWidget* parent = nullptr);

    ResumoEtiquetas resumo;

    QTableWidget* grdEtiquetas = nullptr;  // "Ordem", "Código de Barras"
    QLabel* lblGancheira = nullptr;
    QLabel* lblLidas = nullptr;
    QLabel* lblRestantes = nullptr;
    QCheckBox* cbCodBarManual = nullptr;  // "F12 - Manual "
    QLineEdit* edtCodBarManual = nullptr;

    // Appends a label read and refreshes the counters.
    void adiciona(const EtiquetaLida& etiqueta);
    // Starts a new rack of `pecas` pieces: the list emptied.
    void inicia(int pecas);
    // Shows the station's summary as it stands: its rows and counters.
    void desenha(const ResumoEtiquetas& atual);
    // Refreshes the counters and lets pending window messages run.
    void AtualizaResumoEtiquetas();
    // When the station reads labels by a keyboard reader with its manual entry on, manual entry here is fixed on.
    void setManualFixo(bool fixo);

    void SpeedButton2Click() override;  // OK
    void SpeedButton1Click() override;  // Cancela

signals:
    // A code typed in the manual entry, for the station's label reading.
    void codigoManual(const QString& codigo);

protected:
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    bool FormCloseQuery() override;
    void retraduz() override;

private:
    void manualAlterado(bool ligado);
    void manualSaiu();

    bool fechando_ = false;
    bool manualFixo_ = false;
    QList<QLabel*> titulos_;
};
