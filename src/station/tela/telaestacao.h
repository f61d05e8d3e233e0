#pragma once

#include "forms/detailgrid5.h"

#include <QList>

class ChaveBalanca;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class SeletorBalanca;
class TDBGrid5;
class TNumEdit;

// One group of totals ("O.P.", "Produto", "Dia"): registered, target and remaining quantity and weight.
struct PainelTotal {
    QGroupBox* painel = nullptr;
    QLabel* titulos[3] = {};  // "Registrado", "Programado", "Restante"
    QLabel* quantidades[3] = {};
    QLabel* pesos[3] = {};
    QLabel* unidadeQuantidade = nullptr;
    QLabel* unidadePeso = nullptr;
};

// The layout of the weighing station (caption "Detalhes da Pesagem da Carcaça"): the order and scale on top,
// the function-key toolbar, the raw-material fields on the left, the weight display with the confirmation on
// the right, the tares below them, the totals and the list of weighings. It only builds controls; saving does
// nothing.
class TCF_PesagemDesossaDetalhe : public TF_DetailGrid5 {
    Q_OBJECT

public:
    explicit TCF_PesagemDesossaDetalhe(QWidget* parent = nullptr);

    // Upper toolbar.
    QToolButton* B_ConfLeitor = nullptr;
    QToolButton* b_Impressora = nullptr;
    QToolButton* btnRetornarMateriaPrima = nullptr;
    QToolButton* B_CarregarGRF = nullptr;

    // Order, terminal, scale and entry mode.
    QLabel* lblOrdemProducao = nullptr;
    QComboBox* cmbOrdemProducao = nullptr;
    QLabel* lblOP = nullptr;
    QLabel* txtOrdemProducao = nullptr;
    QLabel* lblTerminal = nullptr;
    QLabel* txtTerminal = nullptr;
    SeletorBalanca* seletorBalanca = nullptr;
    QLabel* Label24 = nullptr;
    QGroupBox* cxRadioGroup1 = nullptr;
    QList<QRadioButton*> modos;  // "Balança", "Manual", "Leitor", "Leitor e Balança"

    // Function keys.
    QWidget* ToolBar2 = nullptr;
    QToolButton* SpeedButton10 = nullptr;
    QToolButton* SpeedButton9 = nullptr;
    QToolButton* SpeedButton8 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* SpeedButton6 = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton4 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton11 = nullptr;
    QToolButton* btnEstornarEtiquetas = nullptr;
    QToolButton* SpeedButton13 = nullptr;
    QWidget* pnlParar = nullptr;
    QToolButton* b_parar = nullptr;

    // Raw material.
    QLabel* lblProduto = nullptr;
    QLineEdit* Edit3 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* lblLote = nullptr;
    QLineEdit* Edit4 = nullptr;
    QToolButton* SpeedButton12 = nullptr;
    QLabel* Label16 = nullptr;
    QWidget* pnlDadosEspecie = nullptr;
    QLabel* lblEspecie = nullptr;
    QComboBox* DBLookupComboBox1 = nullptr;
    QLabel* lblTipificacao = nullptr;
    QComboBox* DBLookupComboBox2 = nullptr;
    QLabel* lblQualidade = nullptr;
    QComboBox* DBLookupComboBox3 = nullptr;
    QLabel* lblNumero = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* lblPeso = nullptr;
    TNumEdit* Edit2 = nullptr;
    QWidget* pnlQtdManual = nullptr;
    QLabel* lblQtdManual = nullptr;
    TNumEdit* nEdtQtdManual = nullptr;
    QWidget* Panel_Etiqueta = nullptr;
    QLabel* lblEtiqueta = nullptr;
    QLineEdit* Edit6 = nullptr;
    QCheckBox* CheckBox2 = nullptr;
    QToolButton* btnOp = nullptr;
    QWidget* Panel_Enderecamento = nullptr;
    QLabel* lblEndereco = nullptr;
    QComboBox* DBLookupComboBox4 = nullptr;

    // Tares.
    QGroupBox* Panel3 = nullptr;
    QWidget* pnlTaraGancheira = nullptr;
    QCheckBox* cbGancheira = nullptr;
    QSpinBox* SpinGancheira = nullptr;
    QLabel* lblTaraGancho = nullptr;
    TNumEdit* edtTaraGancheira = nullptr;
    QLabel* Label25 = nullptr;
    TNumEdit* NumEdit1 = nullptr;
    QCheckBox* chkBalancim = nullptr;
    TNumEdit* edtTaraBalancim = nullptr;
    QWidget* pnlRecipienteIndustrial = nullptr;
    QLabel* lblRecipiente = nullptr;
    QComboBox* cmbRecipienteIndustrial = nullptr;
    QLabel* lblVaras = nullptr;
    TNumEdit* edtVaras = nullptr;
    QLabel* lblTituloCarrinho = nullptr;
    QLabel* lblTaraCarrinho = nullptr;
    QLabel* lblTituloVara = nullptr;
    QLabel* lblTaraVara = nullptr;
    QLabel* lblTituloTotal = nullptr;
    QLabel* lblTaraTotalRecipiente = nullptr;

    // The weight display and the confirmation.
    QWidget* Panel9 = nullptr;
    QLabel* lblBruto = nullptr;
    QLabel* Label8 = nullptr;  // gross
    QLabel* lblTara = nullptr;
    QLabel* Label19 = nullptr;  // tare
    QLabel* lblLiquido = nullptr;
    QLabel* Label22 = nullptr;        // net
    QLabel* lblEstadoPeso = nullptr;  // the net weight's state in words ("Estável", "Em movimento", ...)
    QWidget* painelLiquido = nullptr;
    QToolButton* B_Confirma = nullptr;
    ChaveBalanca* b_Liga = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QCheckBox* ChkPesagemManual = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* lblAguardandoPesagem = nullptr;
    QWidget* pnlMensagem = nullptr;
    QLabel* lblMensagem = nullptr;

    // Totals and the list of weighings.
    PainelTotal pnlTotalOP;
    PainelTotal pnlTotalProduto;
    PainelTotal pnlTotalDIA;
    TDBGrid5* DBGrid1 = nullptr;

    void B_GravaClick() override {}
    void B_NovoClick() override {}

protected:
    void retraduz() override;

private:
    QWidget* linhaOrdem();
    QWidget* linhaModo(QWidget* pai);
    QWidget* barraFuncoes();
    QWidget* colunaCampos();
    QWidget* painelTaras();
    QWidget* colunaPesos();
    QWidget* linhaTotais();
    PainelTotal painelTotal(const QString& nome);
};
