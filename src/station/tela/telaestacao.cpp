/*
 * Builds the control tree of a carcass weighing screen and fills in its captions; reading the
 * scale, lookups and saving are left to whoever uses the public control pointers. Small factory
 * helpers create a named, styled widget, and the builder methods arrange such widgets into rows
 * and columns, store them in the members and return the container. The constructor stacks those
 * containers in the body it inherits from the base form, then sets the translated texts. That
 * order matters, because the text step dereferences pointers that stay null until the builders
 * have run.
 */
#include "station/tela/telaestacao.h"

#include "devices/tela/chavebalanca.h"
#include "devices/tela/seletorbalanca.h"
#include "forms/dbgrid.h"
#include "forms/numedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The station is read standing at the scale: big, bold texts and keys that gloved hands can hit.
const char* const kEstiloTecla =
    "QToolButton { font: bold 10pt; color: #0b2a5b; background: #e6edf7; border: 1px solid #8aa2c6;"
    " border-radius: 4px; padding: 4px 3px; min-height: 38px; }"
    "QToolButton:hover { background: #d4e1f3; }"
    "QToolButton:disabled { color: #9aa4b3; background: #f1f3f6; border-color: #c9cfd8; }";

// The selector matches by object name, so the dark background reaches the widget named Panel9 and
// not the boxes inside it. Renaming that widget without changing this string would lose the
// background.
const char* const kEstiloMostrador = "QWidget#Panel9 { background: #121820; border-radius: 6px; }";

// Starts from the application's default font and changes size and weight alone, so the family
// follows the system unless a caller sets another one, as caixaPeso does for its numbers.
QFont fonte(int pontos, bool negrito = false) {
    QFont f;
    f.setPointSize(pontos);
    f.setBold(negrito);
    return f;
}

// W needs a constructor that takes the parent widget. The parent then owns the result, so nothing
// here is deleted by hand. The object name is what style sheet selectors and findChild look for;
// it is read as Latin-1, so names should stay plain ASCII.
template <class W>
W* novo(QWidget* pai, const char* nome) {
    auto* w = new W(pai);
    w->setObjectName(QString::fromLatin1(nome));
    return w;
}

// NoFocus keeps the cursor in the field being typed in when a key is clicked or touched. The fixed
// vertical policy holds the key at its natural height, while its width can follow the stretch of
// the row. The text is left empty for retraduz.
QToolButton* tecla(QWidget* pai, const char* nome) {
    auto* b = novo<QToolButton>(pai, nome);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return b;
}

QLineEdit* campo(QWidget* pai, const char* nome, int pontos = 14) {
    auto* e = novo<QLineEdit>(pai, nome);
    e->setFont(fonte(pontos, true));
    return e;
}

// The number of decimals is fixed at creation: the callers pass 0 for counts, 1 for the trolley
// and hook tares, and 3 for the weight and the balancim tare.
TNumEdit* numero(QWidget* pai, const char* nome, int decimais, int pontos = 12) {
    auto* e = novo<TNumEdit>(pai, nome);
    e->setDecimals(decimais);
    e->setFont(fonte(pontos, true));
    return e;
}

// Creates the label without text. Captions come later from retraduz, while labels that show live
// data, such as Label13 or txtTerminal, stay empty until other code fills them.
QLabel* rotulo(QWidget* pai, const char* nome, int pontos = 11, bool negrito = false) {
    auto* l = novo<QLabel>(pai, nome);
    l->setFont(fonte(pontos, negrito));
    return l;
}

// A box of the weight display: its caption above a big number.
QWidget* caixaPeso(QWidget* pai, const char* nome, QLabel** titulo, QLabel** valor, int pontos) {
    // Both output pointers are written unconditionally, so callers must pass valid addresses. The
    // labels become children of the box and are destroyed with it; the caller's pointers only
    // refer to them.
    auto* caixa = novo<QWidget>(pai, nome);
    caixa->setAttribute(Qt::WA_StyledBackground);
    auto* coluna = new QVBoxLayout(caixa);
    coluna->setContentsMargins(12, 6, 12, 6);
    coluna->setSpacing(0);
    *titulo = new QLabel(caixa);
    (*titulo)->setFont(fonte(13, true));
    (*titulo)->setStyleSheet(QStringLiteral("color: #aeb8c6; background: transparent;"));
    *valor = new QLabel(caixa);
    // Digits of equal width keep the number from shifting sideways as the reading changes. The
    // style hint guides Qt to another monospaced font where the named family is not installed.
    QFont f = fonte(pontos, true);
    f.setStyleHint(QFont::Monospace);
    f.setFamily(QStringLiteral("DejaVu Sans Mono"));
    (*valor)->setFont(f);
    (*valor)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    (*valor)->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    // Caption first, number second: colunaPesos relies on this order, and on the layout being a
    // QVBoxLayout, when it rebuilds the top of the net weight box.
    coluna->addWidget(*titulo);
    coluna->addWidget(*valor);
    return caixa;
}

}  // namespace

// The base constructor must already have created the toolbar, its buttons and Corpo, since the
// body uses them from its first lines.
TCF_PesagemDesossaDetalhe::TCF_PesagemDesossaDetalhe(QWidget* parent) : TF_DetailGrid5(parent) {
    setObjectName(QStringLiteral("CF_PesagemDesossaDetalhe"));
    // The base form's new and save buttons are hidden rather than deleted, so pointers to them
    // stay valid. Their click handlers are overridden with empty bodies in this class, so showing
    // the buttons again would not make them do anything.
    B_Novo->hide();
    B_Grava->hide();
    Template_Separator2->hide();
    TBarraFerramentas& barra = *Panel_ToolBar;
    B_ConfLeitor = barra.adicionaBotao(QStringLiteral("B_ConfLeitor"), Figura::Chave, B_Sair);
    b_Impressora = barra.adicionaBotao(QStringLiteral("b_Impressora"), Figura::Imprime, B_Sair);
    btnRetornarMateriaPrima = barra.adicionaBotao(QStringLiteral("btnRetornarMateriaPrima"), Figura::Continua, B_Sair);
    B_CarregarGRF = barra.adicionaBotao(QStringLiteral("B_CarregarGRF"), Figura::Envia, B_Sair);
    barra.adicionaDivisor(QStringLiteral("Divisor"), B_Sair);

    // Installing the layout needs a Corpo that has none yet, because Qt refuses a second layout on
    // the same widget. The order of the addWidget calls below is the order from top to bottom on
    // the screen.
    auto* coluna = new QVBoxLayout(Corpo);
    coluna->setContentsMargins(8, 6, 8, 6);
    coluna->setSpacing(6);
    coluna->addWidget(linhaOrdem());
    coluna->addWidget(barraFuncoes());
    auto* meio = new QHBoxLayout;
    meio->setSpacing(10);
    // The factors share the width 5 to 6 in favour of the weights: with 1100 pixels to divide, the
    // fields get about 500 and the weights about 600, as long as the minimum sizes allow it.
    meio->addWidget(colunaCampos(), 5);
    meio->addWidget(colunaPesos(), 6);
    coluna->addLayout(meio);
    coluna->addWidget(linhaTotais());
    DBGrid1 = novo<TDBGrid5>(Corpo, "DBGrid1");
    DBGrid1->setReadOnly(true);
    DBGrid1->setMinimumHeight(120);
    // The grid is the one item in this column with a stretch factor, so extra window height goes
    // to the list of weighings while the rows above keep their natural height.
    coluna->addWidget(DBGrid1, 1);
    resize(1366, 768);
    // Must stay last, after every builder has set its members. A virtual call inside a constructor
    // never reaches a derived class, and the qualified name makes that plain: a subclass that
    // overrides retraduz has to set its own texts itself.
    TCF_PesagemDesossaDetalhe::retraduz();
}

QWidget* TCF_PesagemDesossaDetalhe::linhaOrdem() {
    auto* linha = novo<QWidget>(Corpo, "pnlOrdem");
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    lblOrdemProducao = rotulo(linha, "lblOrdemProducao", 11, true);
    cmbOrdemProducao = novo<QComboBox>(linha, "cmbOrdemProducao");
    cmbOrdemProducao->setFont(fonte(11, true));
    cmbOrdemProducao->setMinimumContentsLength(30);
    // With this policy the combo's preferred width comes from the 30 characters set above and not
    // from its longest item, so a long order description cannot push the row wider. The stretch
    // factor below still lets it grow into free space.
    cmbOrdemProducao->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    lblOP = rotulo(linha, "lblOP", 11, true);
    txtOrdemProducao = rotulo(linha, "txtOrdemProducao", 14, true);
    // Reserves room for the number while the label is still empty, so the row moves less when an
    // order is chosen.
    txtOrdemProducao->setMinimumWidth(60);
    lblTerminal = rotulo(linha, "lblTerminal", 11, true);
    txtTerminal = rotulo(linha, "txtTerminal", 11);
    l->addWidget(lblOrdemProducao);
    l->addWidget(cmbOrdemProducao, 1);
    l->addWidget(lblOP);
    l->addWidget(txtOrdemProducao);
    l->addWidget(lblTerminal);
    l->addWidget(txtTerminal);
    return linha;
}

// Takes its parent as an argument, unlike the other row builders, because it is placed inside the
// weights column and not directly in Corpo.
QWidget* TCF_PesagemDesossaDetalhe::linhaModo(QWidget* pai) {
    auto* linha = novo<QWidget>(pai, "pnlModo");
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    Label24 = rotulo(linha, "Label24", 11, true);
    cxRadioGroup1 = novo<QGroupBox>(linha, "cxRadioGroup1");
    auto* radios = new QHBoxLayout(cxRadioGroup1);
    radios->setContentsMargins(6, 2, 6, 2);
    // The order of these names is a contract: position in modos decides the caption and the
    // Alt+number tooltip in retraduz, so index 0 is rbBalanca and index 3 is rbLeitorBalanca.
    // Sharing one parent makes the radio buttons mutually exclusive. None is checked here, so the
    // initial mode has to be set by the code that uses the form.
    for (const char* nome : {"rbBalanca", "rbManual", "rbLeitor", "rbLeitorBalanca"}) {
        auto* r = novo<QRadioButton>(cxRadioGroup1, nome);
        r->setFont(fonte(11, true));
        r->setFocusPolicy(Qt::NoFocus);
        radios->addWidget(r);
        // Appends without clearing the list, so this builder must run once per form. A second run
        // would leave eight entries against four captions in retraduz.
        modos << r;
    }
    l->addWidget(Label24);
    l->addWidget(cxRadioGroup1);
    l->addStretch(1);
    return linha;
}

QWidget* TCF_PesagemDesossaDetalhe::barraFuncoes() {
    ToolBar2 = novo<QWidget>(Corpo, "ToolBar2");
    // Set on the container so that the keys created below inherit it, including b_parar further
    // down.
    ToolBar2->setStyleSheet(QString::fromLatin1(kEstiloTecla));
    auto* l = new QHBoxLayout(ToolBar2);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(3);
    SpeedButton10 = tecla(ToolBar2, "SpeedButton10");
    SpeedButton9 = tecla(ToolBar2, "SpeedButton9");
    SpeedButton8 = tecla(ToolBar2, "SpeedButton8");
    SpeedButton7 = tecla(ToolBar2, "SpeedButton7");
    SpeedButton6 = tecla(ToolBar2, "SpeedButton6");
    SpeedButton5 = tecla(ToolBar2, "SpeedButton5");
    SpeedButton4 = tecla(ToolBar2, "SpeedButton4");
    SpeedButton2 = tecla(ToolBar2, "SpeedButton2");
    SpeedButton11 = tecla(ToolBar2, "SpeedButton11");
    btnEstornarEtiquetas = tecla(ToolBar2, "btnEstornarEtiquetas");
    SpeedButton13 = tecla(ToolBar2, "SpeedButton13");
    // The list gives the order from left to right, which follows neither the numbers in the names
    // nor the order of the members. With pnlParar added afterwards, twelve items share the row
    // with equal stretch.
    for (QToolButton* b : {SpeedButton10, SpeedButton9, SpeedButton8, SpeedButton7, SpeedButton6, SpeedButton5,
                           SpeedButton4, SpeedButton2, SpeedButton11, btnEstornarEtiquetas, SpeedButton13})
        l->addWidget(b, 1);
    // The stop key sits in a panel of its own, so hiding the panel removes the key together with
    // its slot and the other keys widen to fill the row.
    pnlParar = novo<QWidget>(ToolBar2, "pnlParar");
    auto* parar = new QHBoxLayout(pnlParar);
    parar->setContentsMargins(0, 0, 0, 0);
    b_parar = tecla(pnlParar, "b_parar");
    // A widget's own style sheet wins over an inherited one, whatever the selectors. The key
    // therefore stays red when hovered or disabled, while the font, padding and height it does not
    // mention still come from ToolBar2.
    b_parar->setStyleSheet(QStringLiteral("QToolButton { color: white; background: #b3261e; border-color: #7d1a15; }"));
    parar->addWidget(b_parar);
    l->addWidget(pnlParar, 1);
    return ToolBar2;
}

QWidget* TCF_PesagemDesossaDetalhe::colunaCampos() {
    auto* coluna = novo<QWidget>(Corpo, "pnlCampos");
    auto* g = new QGridLayout(coluna);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // Counts grid rows. The last addWidget of a row carries the linha++, so a widget added to a
    // row must go before that call, or it lands one row lower.
    int linha = 0;

    lblProduto = rotulo(coluna, "lblProduto", 11, true);
    Edit3 = campo(coluna, "Edit3");
    Edit3->setMaximumWidth(130);
    SpeedButton1 = novo<QToolButton>(coluna, "SpeedButton1");
    SpeedButton1->setText(QStringLiteral("..."));
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    Label13 = rotulo(coluna, "Label13", 13, true);
    Label13->setStyleSheet(QStringLiteral("color: #0b2a5b;"));
    g->addWidget(lblProduto, linha, 0);
    g->addWidget(Edit3, linha, 1);
    g->addWidget(SpeedButton1, linha, 2);
    // The description spans columns 3 to 5, the same columns that hold the weight caption, the
    // weight and the manual quantity further down. The grid has six columns, which is why
    // full-width panels use a span of 6.
    g->addWidget(Label13, linha++, 3, 1, 3);

    lblLote = rotulo(coluna, "lblLote", 11, true);
    Edit4 = campo(coluna, "Edit4");
    Edit4->setMaximumWidth(130);
    SpeedButton12 = novo<QToolButton>(coluna, "SpeedButton12");
    SpeedButton12->setText(QStringLiteral("..."));
    SpeedButton12->setFocusPolicy(Qt::NoFocus);
    Label16 = rotulo(coluna, "Label16", 12, true);
    g->addWidget(lblLote, linha, 0);
    g->addWidget(Edit4, linha, 1);
    g->addWidget(SpeedButton12, linha, 2);
    g->addWidget(Label16, linha++, 3, 1, 3);

    // The three combos live in a nested panel with its own layout, so their widths do not disturb
    // the grid columns and the group can be shown or hidden as one. The same pattern is used for
    // the label, address and manual quantity panels.
    pnlDadosEspecie = novo<QWidget>(coluna, "pnlDadosEspecie");
    auto* especie = new QHBoxLayout(pnlDadosEspecie);
    especie->setContentsMargins(0, 0, 0, 0);
    lblEspecie = rotulo(pnlDadosEspecie, "lblEspecie", 11, true);
    DBLookupComboBox1 = novo<QComboBox>(pnlDadosEspecie, "DBLookupComboBox1");
    lblTipificacao = rotulo(pnlDadosEspecie, "lblTipificacao", 11, true);
    DBLookupComboBox2 = novo<QComboBox>(pnlDadosEspecie, "DBLookupComboBox2");
    lblQualidade = rotulo(pnlDadosEspecie, "lblQualidade", 11, true);
    DBLookupComboBox3 = novo<QComboBox>(pnlDadosEspecie, "DBLookupComboBox3");
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3}) c->setFont(fonte(11));
    especie->addWidget(lblEspecie);
    especie->addWidget(DBLookupComboBox1, 1);
    especie->addWidget(lblTipificacao);
    especie->addWidget(DBLookupComboBox2, 1);
    especie->addWidget(lblQualidade);
    especie->addWidget(DBLookupComboBox3, 1);
    g->addWidget(pnlDadosEspecie, linha++, 0, 1, 6);

    lblNumero = rotulo(coluna, "lblNumero", 11, true);
    Edit1 = campo(coluna, "Edit1");
    // The number is for display: it can be neither edited nor reached with Tab, so code has to
    // write it with setText.
    Edit1->setReadOnly(true);
    Edit1->setMaximumWidth(130);
    Edit1->setFocusPolicy(Qt::NoFocus);
    lblPeso = rotulo(coluna, "lblPeso", 11, true);
    Edit2 = numero(coluna, "Edit2", 3, 14);
    Edit2->setMaximumWidth(140);
    pnlQtdManual = novo<QWidget>(coluna, "pnlQtdManual");
    auto* qtd = new QHBoxLayout(pnlQtdManual);
    qtd->setContentsMargins(0, 0, 0, 0);
    lblQtdManual = rotulo(pnlQtdManual, "lblQtdManual", 11, true);
    nEdtQtdManual = numero(pnlQtdManual, "nEdtQtdManual", 0, 14);
    nEdtQtdManual->setMaximumWidth(90);
    qtd->addWidget(lblQtdManual);
    qtd->addWidget(nEdtQtdManual);
    g->addWidget(lblNumero, linha, 0);
    g->addWidget(Edit1, linha, 1);
    g->addWidget(lblPeso, linha, 3, Qt::AlignRight);
    g->addWidget(Edit2, linha, 4);
    g->addWidget(pnlQtdManual, linha++, 5);

    Panel_Etiqueta = novo<QWidget>(coluna, "Panel_Etiqueta");
    auto* etiqueta = new QHBoxLayout(Panel_Etiqueta);
    etiqueta->setContentsMargins(0, 0, 0, 0);
    lblEtiqueta = rotulo(Panel_Etiqueta, "lblEtiqueta", 11, true);
    Edit6 = campo(Panel_Etiqueta, "Edit6");
    CheckBox2 = novo<QCheckBox>(Panel_Etiqueta, "CheckBox2");
    CheckBox2->setFont(fonte(11, true));
    btnOp = novo<QToolButton>(Panel_Etiqueta, "btnOp");
    btnOp->setFocusPolicy(Qt::NoFocus);
    etiqueta->addWidget(lblEtiqueta);
    etiqueta->addWidget(Edit6, 1);
    etiqueta->addWidget(btnOp);
    etiqueta->addWidget(CheckBox2);
    g->addWidget(Panel_Etiqueta, linha++, 0, 1, 6);

    Panel_Enderecamento = novo<QWidget>(coluna, "Panel_Enderecamento");
    auto* endereco = new QHBoxLayout(Panel_Enderecamento);
    endereco->setContentsMargins(0, 0, 0, 0);
    lblEndereco = rotulo(Panel_Enderecamento, "lblEndereco", 11, true);
    DBLookupComboBox4 = novo<QComboBox>(Panel_Enderecamento, "DBLookupComboBox4");
    endereco->addWidget(lblEndereco);
    endereco->addWidget(DBLookupComboBox4, 1);
    g->addWidget(Panel_Enderecamento, linha++, 0, 1, 6);

    // The tares panel is created as a child of Corpo and moves under this column when the grid
    // takes it in.
    g->addWidget(painelTaras(), linha++, 0, 1, 6);
    // Column 3 takes the spare width, so the product and lot descriptions grow while the entry
    // fields keep to their maximum widths.
    g->setColumnStretch(3, 1);
    // By now linha is one past the last used row: seven rows, 0 to 6, leave it at 7. Giving that
    // empty row the stretch pushes the fields to the top when the column is taller than its
    // contents.
    g->setRowStretch(linha, 1);
    return coluna;
}

QWidget* TCF_PesagemDesossaDetalhe::painelTaras() {
    Panel3 = novo<QGroupBox>(Corpo, "Panel3");
    Panel3->setFont(fonte(11, true));
    auto* l = new QHBoxLayout(Panel3);
    l->setContentsMargins(6, 4, 6, 4);

    // Two alternative tare groups sit side by side in Panel3 with equal stretch. Both start
    // visible; when one is hidden the other takes the full width.
    pnlTaraGancheira = novo<QWidget>(Panel3, "pnlTaraGancheira");
    auto* g = new QGridLayout(pnlTaraGancheira);
    g->setContentsMargins(0, 0, 0, 0);
    Label25 = rotulo(pnlTaraGancheira, "Label25", 11, true);
    NumEdit1 = numero(pnlTaraGancheira, "NumEdit1", 1);
    cbGancheira = novo<QCheckBox>(pnlTaraGancheira, "cbGancheira");
    SpinGancheira = novo<QSpinBox>(pnlTaraGancheira, "SpinGancheira");
    // A spin box starts at 0, so setting the range also moves the initial value to 1. A count of
    // zero cannot be entered; cbGancheira beside it is the control that can express "none".
    SpinGancheira->setRange(1, 12);
    SpinGancheira->setFont(fonte(12, true));
    lblTaraGancho = rotulo(pnlTaraGancheira, "lblTaraGancho", 11, true);
    edtTaraGancheira = numero(pnlTaraGancheira, "edtTaraGancheira", 1);
    chkBalancim = novo<QCheckBox>(pnlTaraGancheira, "chkBalancim");
    edtTaraBalancim = numero(pnlTaraGancheira, "edtTaraBalancim", 3);
    // The operator cannot type this tare. Its caption is the chkBalancim check box in the column
    // before it, so the field has no label of its own.
    edtTaraBalancim->setReadOnly(true);
    for (QWidget* w : {static_cast<QWidget*>(NumEdit1), static_cast<QWidget*>(edtTaraGancheira),
                       static_cast<QWidget*>(edtTaraBalancim)})
        w->setMaximumWidth(90);
    g->addWidget(Label25, 0, 0);
    g->addWidget(NumEdit1, 0, 1);
    g->addWidget(cbGancheira, 0, 2);
    g->addWidget(SpinGancheira, 0, 3);
    g->addWidget(lblTaraGancho, 1, 0);
    g->addWidget(edtTaraGancheira, 1, 1);
    g->addWidget(chkBalancim, 1, 2);
    g->addWidget(edtTaraBalancim, 1, 3);
    // Column 4 holds no widget; it absorbs the spare width and keeps the tare fields packed to the
    // left.
    g->setColumnStretch(4, 1);

    pnlRecipienteIndustrial = novo<QWidget>(Panel3, "pnlRecipienteIndustrial");
    auto* r = new QGridLayout(pnlRecipienteIndustrial);
    r->setContentsMargins(0, 0, 0, 0);
    lblRecipiente = rotulo(pnlRecipienteIndustrial, "lblRecipiente", 11, true);
    cmbRecipienteIndustrial = novo<QComboBox>(pnlRecipienteIndustrial, "cmbRecipienteIndustrial");
    lblVaras = rotulo(pnlRecipienteIndustrial, "lblVaras", 11, true);
    edtVaras = numero(pnlRecipienteIndustrial, "edtVaras", 0);
    edtVaras->setMaximumWidth(70);
    // The second row pairs a caption with a value label three times: container, rod and total
    // tare. The values are labels, and no sum is computed here, so whoever changes the container
    // or edtVaras must also refresh the total.
    lblTituloCarrinho = rotulo(pnlRecipienteIndustrial, "lblTituloCarrinho");
    lblTaraCarrinho = rotulo(pnlRecipienteIndustrial, "lblTaraCarrinho", 12, true);
    lblTituloVara = rotulo(pnlRecipienteIndustrial, "lblTituloVara");
    lblTaraVara = rotulo(pnlRecipienteIndustrial, "lblTaraVara", 12, true);
    lblTituloTotal = rotulo(pnlRecipienteIndustrial, "lblTituloTotal");
    lblTaraTotalRecipiente = rotulo(pnlRecipienteIndustrial, "lblTaraTotalRecipiente", 12, true);
    r->addWidget(lblRecipiente, 0, 0);
    r->addWidget(cmbRecipienteIndustrial, 0, 1, 1, 3);
    r->addWidget(lblVaras, 0, 4);
    r->addWidget(edtVaras, 0, 5);
    r->addWidget(lblTituloCarrinho, 1, 0);
    r->addWidget(lblTaraCarrinho, 1, 1);
    r->addWidget(lblTituloVara, 1, 2);
    r->addWidget(lblTaraVara, 1, 3);
    r->addWidget(lblTituloTotal, 1, 4);
    r->addWidget(lblTaraTotalRecipiente, 1, 5);

    l->addWidget(pnlTaraGancheira, 1);
    l->addWidget(pnlRecipienteIndustrial, 1);
    return Panel3;
}

QWidget* TCF_PesagemDesossaDetalhe::colunaPesos() {
    auto* coluna = novo<QWidget>(Corpo, "pnlPesos");
    auto* v = new QVBoxLayout(coluna);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);

    v->addWidget(linhaModo(coluna));
    Panel9 = novo<QWidget>(coluna, "Panel9");
    Panel9->setAttribute(Qt::WA_StyledBackground);
    // The name and the styled background attribute work together with the selector in
    // kEstiloMostrador: the selector finds the widget and the attribute has it paint the
    // background.
    Panel9->setStyleSheet(QString::fromLatin1(kEstiloMostrador));
    auto* mostrador = new QGridLayout(Panel9);
    mostrador->setContentsMargins(8, 8, 8, 8);
    mostrador->setSpacing(8);
    mostrador->addWidget(caixaPeso(Panel9, "pnlBruto", &lblBruto, &Label8, 34), 0, 0);
    mostrador->addWidget(caixaPeso(Panel9, "pnlTara", &lblTara, &Label19, 34), 0, 1);
    // The net weight gets almost twice the point size of gross and tare, 64 against 34, and its
    // box spans both columns of the second row. The box is kept in a member so that its look can
    // be changed from outside, with Label22 holding the number.
    painelLiquido = caixaPeso(Panel9, "pnlLiquido", &lblLiquido, &Label22, 64);
    // The word of the net weight's state beside its caption: the colour alone does not say it to everyone.
    lblEstadoPeso = new QLabel(painelLiquido);
    lblEstadoPeso->setObjectName(QStringLiteral("lblEstadoPeso"));
    lblEstadoPeso->setFont(fonte(18, true));
    lblEstadoPeso->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    {
        // The cast holds because caixaPeso gives its box a QVBoxLayout; changing the layout type
        // there would make this line undefined behaviour.
        auto* caixa = static_cast<QVBoxLayout*>(painelLiquido->layout());
        // Takes the caption out of its slot without destroying it, so it can share a new row with
        // the state word. The stretch between them pushes the word to the right edge, and
        // inserting at index 0 puts the row back above the number.
        caixa->removeWidget(lblLiquido);
        auto* topo = new QHBoxLayout;
        topo->addWidget(lblLiquido);
        topo->addStretch(1);
        topo->addWidget(lblEstadoPeso);
        caixa->insertLayout(0, topo);
    }
    mostrador->addWidget(painelLiquido, 1, 0, 1, 2);
    v->addWidget(Panel9);

    auto* confirma = new QHBoxLayout;
    B_Confirma = novo<QToolButton>(coluna, "B_Confirma");
    B_Confirma->setFocusPolicy(Qt::NoFocus);
    B_Confirma->setMinimumSize(220, 54);
    // This button lies outside ToolBar2 and does not inherit the key style, so it carries a
    // complete one, including a grey look that shows when it is disabled.
    B_Confirma->setStyleSheet(QStringLiteral(
        "QToolButton { font: bold 16pt; color: white; background: #1b5e20; border-radius: 6px; padding: 6px 14px; }"
        "QToolButton:disabled { color: #d0d6dc; background: #8d9aa6; }"));
    b_Liga = new ChaveBalanca(coluna);
    b_Liga->setFont(fonte(12, true));
    CheckBox1 = novo<QCheckBox>(coluna, "CheckBox1");
    CheckBox1->setFont(fonte(11, true));
    ChkPesagemManual = novo<QCheckBox>(coluna, "ChkPesagemManual");
    ChkPesagemManual->setFont(fonte(11, true));
    confirma->addWidget(B_Confirma);
    confirma->addWidget(b_Liga);
    auto* caixas = new QVBoxLayout;
    caixas->addWidget(CheckBox1);
    caixas->addWidget(ChkPesagemManual);
    confirma->addLayout(caixas);
    confirma->addStretch(1);
    seletorBalanca = novo<SeletorBalanca>(coluna, "seletorBalanca");
    // Reserves width for about 18 characters in the selector's own combo, which keeps scale names
    // readable beside the confirm button and the check boxes.
    seletorBalanca->cmbBalanca->setMinimumContentsLength(18);
    confirma->addWidget(seletorBalanca);
    v->addLayout(confirma);

    // The confirmed and waiting notices share one row, and both are created visible with fixed
    // texts. This class never switches them, so the code that drives the weighing decides which
    // one shows.
    Label28 = rotulo(coluna, "Label28", 20, true);
    Label28->setStyleSheet(QStringLiteral("color: #1b5e20;"));
    lblAguardandoPesagem = rotulo(coluna, "lblAguardandoPesagem", 16, true);
    lblAguardandoPesagem->setStyleSheet(QStringLiteral("color: #0b2a5b;"));
    auto* avisos = new QHBoxLayout;
    avisos->addWidget(Label28);
    avisos->addWidget(lblAguardandoPesagem);
    avisos->addStretch(1);
    v->addLayout(avisos);

    pnlMensagem = novo<QWidget>(coluna, "pnlMensagem");
    pnlMensagem->setAttribute(Qt::WA_StyledBackground);
    // Selecting by object name keeps the border and the yellow background on the panel; a bare
    // QWidget selector would also draw them around lblMensagem.
    pnlMensagem->setStyleSheet(
        QStringLiteral("QWidget#pnlMensagem { background: #fff4c2; border: 1px solid #d9b300; }"));
    auto* m = new QHBoxLayout(pnlMensagem);
    lblMensagem = rotulo(pnlMensagem, "lblMensagem", 16, true);
    lblMensagem->setStyleSheet(QStringLiteral("color: #7a4f00;"));
    m->addWidget(lblMensagem);
    v->addWidget(pnlMensagem);
    v->addStretch(1);
    return coluna;
}

// Returns a struct of plain pointers. Copying it copies the pointers and not the widgets, which
// belong to the group box through Qt's parent chain, so the copy stored in the member is as good
// as the local one.
PainelTotal TCF_PesagemDesossaDetalhe::painelTotal(const QString& nome) {
    PainelTotal p;
    p.painel = new QGroupBox(Corpo);
    p.painel->setObjectName(nome);
    p.painel->setFont(fonte(11, true));
    auto* g = new QGridLayout(p.painel);
    g->setContentsMargins(6, 2, 6, 2);
    g->setVerticalSpacing(0);
    p.unidadeQuantidade = new QLabel(p.painel);
    p.unidadePeso = new QLabel(p.painel);
    // Row 0 is the header with the units, above the quantity and weight columns. The three data
    // rows start at row 1, hence the i + 1 below. The texts of the units are not set in this
    // class.
    g->addWidget(p.unidadeQuantidade, 0, 1, Qt::AlignRight);
    g->addWidget(p.unidadePeso, 0, 2, Qt::AlignRight);
    for (int i = 0; i < 3; ++i) {
        p.titulos[i] = new QLabel(p.painel);
        p.quantidades[i] = new QLabel(p.painel);
        p.pesos[i] = new QLabel(p.painel);
        // The third row, "Restante", is the bold one, because i == 2 is passed as the bold flag.
        for (QLabel* l : {p.titulos[i], p.quantidades[i], p.pesos[i]}) l->setFont(fonte(11, i == 2));
        g->addWidget(p.titulos[i], i + 1, 0);
        g->addWidget(p.quantidades[i], i + 1, 1, Qt::AlignRight);
        g->addWidget(p.pesos[i], i + 1, 2, Qt::AlignRight);
    }
    g->setColumnStretch(2, 1);
    return p;
}

QWidget* TCF_PesagemDesossaDetalhe::linhaTotais() {
    auto* linha = novo<QWidget>(Corpo, "pnlTotais");
    auto* l = new QHBoxLayout(linha);
    l->setContentsMargins(0, 0, 0, 0);
    pnlTotalOP = painelTotal(QStringLiteral("pnlTotalOP"));
    pnlTotalProduto = painelTotal(QStringLiteral("pnlTotalProduto"));
    pnlTotalDIA = painelTotal(QStringLiteral("pnlTotalDIA"));
    for (const PainelTotal* p : {&pnlTotalOP, &pnlTotalProduto, &pnlTotalDIA}) {
        // The boxes were created under Corpo; this hands them to the row, so they are shown,
        // hidden and destroyed along with it.
        p->painel->setParent(linha);
        l->addWidget(p->painel, 1);
    }
    return linha;
}

// Sets nothing but fixed captions, titles and tooltips, so it can run again after a language
// change without wiping weights, totals, descriptions or messages on display. An & before a letter
// makes Alt plus that letter press the button; the letters used here are all different, and
// translations need to keep them so, since Qt treats a repeated one as ambiguous.
void TCF_PesagemDesossaDetalhe::retraduz() {
    TF_DetailGrid5::retraduz();
    setWindowTitle(tr("Detalhes da Pesagem da Carcaça"));
    B_ConfLeitor->setText(tr("&Leitor"));
    b_Impressora->setText(tr("&Impressora"));
    btnRetornarMateriaPrima->setText(tr("Retornar &Matéria-Prima"));
    B_CarregarGRF->setText(tr("&Carregar GRF"));
    lblOrdemProducao->setText(tr("Ordem de Produção"));
    lblOP->setText(tr("O.P.:"));
    lblTerminal->setText(tr("Terminal:"));
    Label24->setText(tr("Forma de Entrada <Alt+1..4>"));
    const QStringList nomesModos{tr("Balança"), tr("Manual"), tr("Leitor"), tr("Leitor e Balança")};
    // Runs over modos but reads nomesModos with the same index, so both lists must have the same
    // length and order. Index 0 becomes "Balança" with Alt+1 and index 3 "Leitor e Balança" with
    // Alt+4. The tooltip only announces the shortcut; it does not create it.
    for (int i = 0; i < modos.size(); ++i) {
        modos[i]->setText(nomesModos[i]);
        modos[i]->setToolTip(QStringLiteral("Alt+%1").arg(i + 1));
    }
    // The F-key prefix in these captions is plain text. Only the & letter is bound by setText, so
    // here Alt+R works by itself, while F2 must be handled elsewhere.
    SpeedButton9->setText(tr("F2-P&roduto"));
    SpeedButton8->setText(tr("F3-&Espécie"));
    SpeedButton7->setText(tr("F4-Tipi&f."));
    SpeedButton6->setText(tr("F6-&Qual."));
    SpeedButton5->setText(tr("F7-Pes&o"));
    SpeedButton4->setText(tr("F8-&Gancheira"));
    SpeedButton2->setText(tr("F9-&Tara"));
    SpeedButton11->setText(tr("F10-&Ultima"));
    btnEstornarEtiquetas->setText(tr("Alt+F10-Etiq."));
    SpeedButton13->setText(tr("F11-Lote"));
    b_parar->setText(tr("Alt+F12-Parar"));
    lblProduto->setText(tr("Produto <Ctrl+F3>"));
    lblLote->setText(tr("Lote<Ctrl+F2>"));
    lblEspecie->setText(tr("Espécie"));
    lblTipificacao->setText(tr("Tipificação"));
    lblQualidade->setText(tr("Qualidade"));
    lblNumero->setText(tr("Número"));
    lblPeso->setText(tr("Peso"));
    lblQtdManual->setText(tr("Quantidade"));
    lblEtiqueta->setText(tr("Etiqueta"));
    CheckBox2->setText(tr("F12 - Manual "));
    btnOp->setText(tr("OP/RP"));
    lblEndereco->setText(tr("Endereço"));
    Panel3->setTitle(tr("Taras"));
    Label25->setText(tr("Tara Carretilha"));
    cbGancheira->setText(tr("Gancheira"));
    lblTaraGancho->setText(tr("Tara Gancheira"));
    chkBalancim->setText(tr("Balancim"));
    lblRecipiente->setText(tr("Recipiente"));
    lblVaras->setText(tr("Varas"));
    lblTituloCarrinho->setText(tr("Recipiente KG"));
    lblTituloVara->setText(tr("Vara KG"));
    lblTituloTotal->setText(tr("Total Tara KG"));
    lblBruto->setText(tr("Bruto"));
    lblTara->setText(tr("Tara"));
    lblLiquido->setText(tr("Líquido"));
    B_Confirma->setText(tr("F5 - Confirma"));
    CheckBox1->setText(tr("&Pesagem Automática"));
    ChkPesagemManual->setText(tr("Pesagem Manual"));
    Label28->setText(tr("Peso Confirmado!"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem ..."));
    pnlTotalOP.painel->setTitle(tr("O.P."));
    pnlTotalProduto.painel->setTitle(tr("Produto"));
    pnlTotalDIA.painel->setTitle(tr("Dia"));
    // The row titles are the same in the three groups, and their order must match the rows built
    // by painelTotal, where index 2 is the bold one.
    for (PainelTotal* p : {&pnlTotalOP, &pnlTotalProduto, &pnlTotalDIA}) {
        p->titulos[0]->setText(tr("Registrado"));
        p->titulos[1]->setText(tr("Programado"));
        p->titulos[2]->setText(tr("Restante"));
    }
}
