#pragma once

#include "forms/print5.h"
#include "orders/relatoriopesagem.h"

#include <QImage>
#include <memory>
#include <optional>

class ContextoEntrada;
namespace db {
class Query;
}
class QCheckBox;
class QGroupBox;
class QRadioButton;

// "Impressão Pesagens Desossa": a report screen that chooses between the analytic report (every weight) and
// the synthetic one (counts and weights only).
class TCF_PesagemDesossaImpressao : public TF_Print_Form5 {
    Q_OBJECT

public:
    explicit TCF_PesagemDesossaImpressao(QWidget* parent = nullptr);

    QGroupBox* RadioGroup1 = nullptr;  // "Tipo de Impressão do Relatório"
    QRadioButton* rbAnalitico = nullptr;
    QRadioButton* rbSintetico = nullptr;

protected:
    void retraduz() override;
};

// The weighing report of the order selected in the order list, for the date chosen there; optionally broken
// by carcass quality. Each press reads the order's weighings again.
class TF_PesagemDesossaImpressao : public TCF_PesagemDesossaImpressao {
    Q_OBJECT

public:
    explicit TF_PesagemDesossaImpressao(ContextoEntrada& entrada, QWidget* parent = nullptr);
    ~TF_PesagemDesossaImpressao() override;

    QCheckBox* ckBoxQuebra = nullptr;  // "Fazer Quebra Pela Qualidade da Carcaça"

    // Where "&Imprime" prints (the printer dialog by default); false cancels.
    std::function<bool(QPrinter&)> escolheImpressora;

    // The report as the options stand, read from the database; nothing (after "Não há nada a ser
    // impresso!!!") when the order has no weighings for the date.
    std::optional<RelatorioPesagem> preparaRelatorio();
    // The workbook of the preview's "P&lanilha": the weighings' headers in the operator's language and the sheet of
    // the report's totals.
    static ConteudoPlanilha conteudoPlanilha(const DadosRelatorio& dados);
    // The report drawn with this screen's logo.
    TRelatorio desenho(RelatorioPesagem relatorio);

protected:
    void B_VisualizaClick() override;
    void B_ImprimeClick() override;
    void retraduz() override;

private:
    std::optional<DadosRelatorio> leDados();
    RelatorioPesagem monta(const DadosRelatorio& dados) const;
    void abrePlanilha(const DadosRelatorio& dados);

    ContextoEntrada& entrada_;
    std::unique_ptr<db::Query> planilha_;  // the rows of the preview's spreadsheet
    std::optional<QImage> logo_;           // read the first time a report is drawn
};
