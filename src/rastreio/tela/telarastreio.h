#pragma once

#include "forms/janela5.h"
#include "rastreio/rastreio.h"

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
namespace db {
class Database;
}

// "Rastreabilidade": the trace of a box, carcass, lot, pallet, hook rack, slaughter lot, slaughterhouse's day,
// order or reception, one step back and one step forward, and the recall list, on the connection it is given. The
// code field takes the scanner: a code read (or typed and Enter) is traced at once. Keys: F2 the code field, F5
// trace, F6 recall list, F8 PDF, F9 spreadsheet, Esc leave. It writes nothing.
class TF_Rastreio : public TJanela5 {
    Q_OBJECT

public:
    explicit TF_Rastreio(db::Database& banco, QWidget* parent = nullptr);
    ~TF_Rastreio() override;

    QComboBox* cmbTipo = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QDateEdit* edtData = nullptr;
    QCheckBox* chkCadeia = nullptr;
    QToolButton* btnRastrear = nullptr;
    QToolButton* btnRecolhimento = nullptr;
    QToolButton* btnPdf = nullptr;
    QToolButton* btnPlanilha = nullptr;
    QToolButton* btnSair = nullptr;
    QLabel* lblResumo = nullptr;
    QTabWidget* abas = nullptr;

    void rastrear();
    void recolher();
    void exportaPdf();
    void exportaPlanilha();

    // The file chooser of the exports (title, filter, suggested name); empty when the operator gives up.
    std::function<QString(const QString&, const QString&, const QString&)> escolheArquivo;
    // What was last shown: a trace, or the recall list.
    const rastreio::Rastro* rastro() const { return rastro_.get(); }
    const db::Query* recolhimento() const { return recolhimento_.get(); }

protected:
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void retraduz() override;

private:
    std::optional<rastreio::Pedido> pedido();
    void mostra(const std::vector<std::pair<QString, db::Query*>>& tabelas);
    void tipoEscolhido();

    rastreio::Rastreio rastreio_;
    std::unique_ptr<rastreio::Rastro> rastro_;
    std::unique_ptr<db::Query> recolhimento_;
};
