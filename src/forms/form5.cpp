/*
 * Stacks three screen classes, where a constructor adds its own buttons to the toolbar its base
 * class has already prepared. Clicks run through vemra::on to small lambdas that call virtual
 * methods, so a derived screen changes a button by overriding its method, with no new connection.
 * Texts are kept apart from creation: retraduz() fills them at the end of construction and again
 * when the language changes, so the buttons must exist before it runs. The list screen also makes
 * a printer and its dialog on first use and owns both until it is destroyed.
 */
#include "forms/form5.h"

#include "common/guard.h"
#include "forms/dbgrid.h"

#include <QAction>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>

// ---------------------------------------------------------------------------------------------- TF_Global_Form5

TF_Global_Form5::TF_Global_Form5(QWidget* parent, ModoEnter modoEnter) : TJanela5(parent, modoEnter) {
    setObjectName(QStringLiteral("F_Global_Form5"));
    Panel_Separator_1 = Panel_ToolBar->adicionaEspaco(QStringLiteral("Panel_Separator_1"), 1);
    setWindowTitle(tr("<Inserir um Título>"));
}

// ---------------------------------------------------------------------------------------------- TF_Single_Form5

TF_Single_Form5::TF_Single_Form5(QWidget* parent) : TF_Global_Form5(parent) {
    setObjectName(QStringLiteral("F_Single_Form5"));
    // Qt::CustomizeWindowHint switches off the default title bar parts, so the wanted ones are
    // listed; there is no maximize button among them.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    // The Enter rule depends on this: FormKeyDown() is reached only through the event filter that
    // key preview installs.
    setKeyPreview(true);
    B_Sair = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Sair"), Figura::Sair);
    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(QString());
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    // Adding the action to the window as well as to the menu keeps Esc working while the menu is
    // closed. Sair1Click() then clicks B_Sair, so Esc does nothing while that button is disabled.
    addAction(Sair1);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& onde) { PopupMenu3->popup(mapToGlobal(onde)); });
    vemra::on(B_Sair, &QToolButton::clicked, this, [this] { B_SairClick(); });
    vemra::on(Sair1, &QAction::triggered, this, [this] { Sair1Click(); });
    // A virtual call made here could not reach a derived override, whose buttons do not exist yet.
    // A derived screen therefore calls its own retraduz() when its controls are built.
    TF_Single_Form5::retraduz();
}

void TF_Single_Form5::retraduz() {
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    Sair1->setText(tr("&Sair"));
}

// ---------------------------------------------------------------------------------------------- TF_Consult_Form5

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_Consult_Form5"));
    TBarraFerramentas& barra = *Panel_ToolBar;
    B_Localiza = barra.adicionaBotao(QStringLiteral("B_Localiza"), Figura::Localiza, B_Sair);
    b_detalhe = barra.adicionaBotao(QStringLiteral("b_detalhe"), Figura::Detalhe, B_Sair);
    b_imprime = barra.adicionaBotao(QStringLiteral("b_imprime"), Figura::Imprime, B_Sair);
    b_grafico = barra.adicionaBotao(QStringLiteral("b_grafico"), Figura::Grafico, B_Sair);
    // Hidden by default: a screen with a chart shows the button and overrides b_graficoClick(),
    // which does nothing in this class.
    b_grafico->hide();
    Divisor = barra.adicionaDivisor(QStringLiteral("Divisor"), B_Sair);
    vemra::on(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(); });
    vemra::on(b_detalhe, &QToolButton::clicked, this, [this] { b_detalheClick(); });
    vemra::on(b_imprime, &QToolButton::clicked, this, [this] { b_imprimeClick(); });
    vemra::on(b_grafico, &QToolButton::clicked, this, [this] { b_graficoClick(); });
    TF_Consult_Form5::retraduz();
}

TF_Consult_Form5::~TF_Consult_Form5() {
    // The dialog goes first because it was given a pointer to the printer. QPrinter is not a
    // QObject and has no parent to delete it; if neither was made, both deletes act on null.
    delete dialogoImpressao_;
    delete impressora_;
}

void TF_Consult_Form5::retraduz() {
    // The base must run first: it sets the exit button's tooltip, which the last line here
    // replaces.
    TF_Single_Form5::retraduz();
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    b_detalhe->setText(tr("&Detalhes"));
    b_detalhe->setToolTip(tr("Exibir detalhes do item selecionado"));
    b_imprime->setText(tr("&Imprime"));
    b_imprime->setToolTip(tr("Imprimir os dados da consulta"));
    b_grafico->setText(tr("&Gráfico"));
    b_grafico->setToolTip(tr("Exibir o gráfico da consulta"));
    B_Sair->setToolTip(tr("Fechar a janela"));
}

QPrintDialog* TF_Consult_Form5::PrintDialog1() {
    // One test covers both pointers, since they are made together.
    if (!dialogoImpressao_) {
        impressora_ = new QPrinter;
        dialogoImpressao_ = new QPrintDialog(impressora_, this);
        dialogoImpressao_->setObjectName(QStringLiteral("PrintDialog1"));
    }
    return dialogoImpressao_;
}

void TF_Consult_Form5::CliqueTitulo(TDBGrid5* grade, int coluna) {
    if (grade) ReordenaPorColuna(*grade, coluna);
}

void TF_Consult_Form5::ligaCliqueTitulo(TDBGrid5* grade) {
    vemra::on(grade, &TDBGrid5::tituloClicado, this, [this, grade](int coluna) { CliqueTitulo(grade, coluna); });
}
