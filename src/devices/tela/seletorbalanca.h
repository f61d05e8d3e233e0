#pragma once

#include "devices/balancas.h"

#include <QList>
#include <QWidget>

class QComboBox;
class QLabel;

// The station's scale selector: the caption "Balança" and a list of the station's scales, the default one
// first. It shows the scale items ListaBalancas read; each row knows its scale item and the connection
// (INDICE) of the scale list it uses.
class SeletorBalanca : public QWidget {
    Q_OBJECT

public:
    explicit SeletorBalanca(QWidget* parent = nullptr);
    ~SeletorBalanca() override;

    QLabel* lblBalanca;
    QComboBox* cmbBalanca;

    // Shows the scale items and selects the first.
    void mostrar(const QList<ItemBalanca>& itens);
    int quantidade() const { return int(itens_.size()); }

    // Entry modes 1 ("Manual") and 2 ("Leitor") hide the selector; 0 and 3 show it, enabled only when there is
    // more than one scale to choose.
    void AjustaSeletorBalanca(int modo);

    void selecionar(int linha);
    int linha() const;
    int itemBalanca() const;  // ID_PARAMETRO_BALANCA_ITEM of the selected scale; 0 without one
    int indice() const;       // its connection in the scale list; -1 without one

signals:
    // The operator picked a scale.
    void escolhida();

private:
    QList<ItemBalanca> itens_;
};
