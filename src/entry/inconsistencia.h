#pragma once

#include "forms/form5.h"

class QTableView;
class QToolButton;
class QPagedPaintDevice;
namespace db {
class Query;
class QueryModel;
}  // namespace db

// The list of accounting inconsistencies that an online posting left in the session, with its report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);

    db::Query* Q_Inconsistencia = nullptr;
    QTableView* Grid = nullptr;
    QToolButton* B_Imprime = nullptr;
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    void B_ImprimeClick();
    // Draws the report "Relação Inconsistências Contabilização" on pages of the device (A4).
    void imprimeRelatorio(QPagedPaintDevice& pagina);

protected:
    void retraduz() override;

private:
    db::QueryModel* modelo_ = nullptr;
};
