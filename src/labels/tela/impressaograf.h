#pragma once

#include "forms/form5.h"

class QTabWidget;
class QTableWidget;
namespace db {
class Database;
}

// "Selecionar Pacotes GRF": the graphic packages, those the order's label layouts need already ticked (the
// layouts of key 99 of VEMRA.CLAUSULA_IN, see labels::PreparaLayoutsDaOrdem), the port button and "&Arquivos",
// which lists the files of the ticked packages for sending. Ticks live in the dialog only.
class TF_ImpressaoEtiquetaInternaGRF : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_ImpressaoEtiquetaInternaGRF(db::Database& banco, QWidget* parent = nullptr);

    QToolButton* btnConfirmar = nullptr;  // "&Arquivos"
    QToolButton* btnPorta = nullptr;      // "&Porta"
    QTabWidget* PageControl1 = nullptr;   // "Pacotes", "Layouts Utilizados"
    QTableWidget* gridPacotes = nullptr;  // tick, "Código Pacote", "Descrição Pacote"
    QTableWidget* gridLayouts = nullptr;  // "Código", "Descrição"
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

    void FormShow();
    void btnConfirmarClick();
    void btnPortaClick();
    void B_SairClick() override;
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();

protected:
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;

private:
    db::Database& banco_;
    bool carregado_ = false;
};

// The station's "&Carregar GRF": puts the order's layouts under key 99 and shows the graphics dialog.
void CarregaGrfDaOrdem(db::Database& banco, double idOrdemProducao, const QVariant& layoutDestino,
                       const QVariant& layoutLinha, QWidget* parent = nullptr);
