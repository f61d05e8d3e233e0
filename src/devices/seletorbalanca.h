#pragma once

#include <QWidget>

class QComboBox;
class QLabel;
namespace db {
class Database;
class Query;
}  // namespace db

// The station's scale selector: the caption "Balança" and a list of the station's scales, the default one
// first. Each row knows its scale item and the connection (INDICE) of the scale list it uses.
class SeletorBalanca : public QWidget {
    Q_OBJECT

public:
    explicit SeletorBalanca(QWidget* parent = nullptr);
    ~SeletorBalanca() override;

    QLabel* lblBalanca;
    QComboBox* cmbBalanca;

    // Lists the scales of a workstation (qryBalanca) and selects the first.
    void abrir(int codigoEmpresa, const QString& nomeEstacao, db::Database* database = nullptr);
    db::Query& qryBalanca() { return *qryBalanca_; }
    int quantidade() const;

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
    db::Query* qryBalanca_ = nullptr;
};
