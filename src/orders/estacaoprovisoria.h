#pragma once

#include "forms/detailgrid5.h"

class QComboBox;
class QFormLayout;
class QLabel;
class ContextoEntrada;

// Stand-in for the weighing station until the station itself is built: a small window with the station's
// caption that shows, live, what the station reads from the entry screen (line, order, stage, date, terminal,
// scale parameters) and lets the operator switch to another started order of the list, which moves the entry
// screen's current order.
class TF_PesagemDesossaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TF_PesagemDesossaDetalhe(QWidget* parent = nullptr);

    QComboBox* cmbOrdemProducao = nullptr;
    QLabel* valor(const QString& nome) const;

    // Reads the entry screen's state again into the labels.
    void atualiza();

protected:
    void retraduz() override;

private:
    void cmbOrdemProducaoClick(int indice);

    ContextoEntrada* contexto_ = nullptr;
    QFormLayout* campos_ = nullptr;
};
