/*
 * Builds the order-entry screen in two layers: a base form with line, date and an empty grid area,
 * and the full screen that adds the terminal, stage, state filter, order grid, remarks, colour
 * legend and stop-control window. The datasets in dados_ drive it: opening, scrolling or closing
 * the order query calls back into the screen, while clicks and choices go to its handlers. The
 * construction order matters, since the derived part fills places the base left free and the
 * toolbar can be sorted only once its buttons exist. Global pointers give other windows access to
 * the living screen and its stop control.
 */
#include "orders/pesagemdesossa.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "orders/controleparada.h"
#include "orders/gradeordens.h"
#include "orders/pesagemdesossaimpressao.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

TF_PesagemDesossa* F_PesagemDesossa = nullptr;
// This factory and criaRastreio start empty, and calling an empty std::function throws, so each
// must be assigned or tested before use. criaRelatorio below has a default.
std::function<QDialog*(QWidget*)> TF_PesagemDesossa::criaEstacao;
std::function<QDialog*(QWidget*)> TF_PesagemDesossa::criaRastreio;
// The weighing report of the order selected in the list that opens it.
std::function<QDialog*(QWidget*)> TF_PesagemDesossa::criaRelatorio = [](QWidget* dono) -> QDialog* {
    // The order comes from the screen that asks for the report; an owner of another type, or none,
    // falls back to the screen registered in F_PesagemDesossa.
    auto* entrada = qobject_cast<TF_PesagemDesossa*>(dono);
    if (!entrada) entrada = F_PesagemDesossa;
    return new TF_PesagemDesossaImpressao(entrada->contexto(), dono);
};

namespace {

// A Null value converts to 0 here, so it is formatted like a real zero.
QString inteiro(const QVariant& v) {
    return formatNumber(v.toDouble(), QStringLiteral("0"));
}
QString quantidade(const QVariant& v) {
    return formatNumber(v.toDouble(), QStringLiteral("##,###,##0"));
}
QString dataAbate(const QVariant& v) {
    return formatDate(v.toDate());
}

constexpr auto kDireita = Qt::AlignRight | Qt::AlignVCenter;
constexpr auto kCentro = Qt::AlignCenter;

}  // namespace

// ---------------------------------------------------------------------------------------------- TCF_PesagemDesossa

TCF_PesagemDesossa::TCF_PesagemDesossa(QWidget* parent) : TF_Consult_Form5(parent) {
    setObjectName(QStringLiteral("CF_PesagemDesossa"));
    B_Encerra = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Encerra"), Figura::Grava, B_Sair);

    auto* coluna = new QVBoxLayout(Corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    Panel2 = new QWidget(Corpo);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2Layout = new QGridLayout(Panel2);
    Panel2Layout->setContentsMargins(8, 6, 8, 6);
    Label1 = new QLabel(Panel2);
    DBLookupComboBox2 = new QComboBox(Panel2);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setMinimumWidth(320);
    Label2 = new QLabel(Panel2);
    AdrockDateTimeEdit1 = new QDateEdit(Panel2);
    AdrockDateTimeEdit1->setObjectName(QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDateTimeEdit1->setCalendarPopup(true);
    AdrockDateTimeEdit1->setKeyboardTracking(false);  // a typed date counts once it is complete
    Panel2Layout->addWidget(Label1, 0, 0);
    Panel2Layout->addWidget(DBLookupComboBox2, 0, 1);
    // Row 1 is left free for the stage selector, which the derived screen inserts between line and
    // date; columns 2 and 3 of row 0 later take the terminal.
    Panel2Layout->addWidget(Label2, 2, 0);
    Panel2Layout->addWidget(AdrockDateTimeEdit1, 2, 1, Qt::AlignLeft);
    // Column 4 absorbs the spare width, so the selectors stay together on the left when the window
    // grows.
    Panel2Layout->setColumnStretch(4, 1);
    coluna->addWidget(Panel2);

    // An empty place with all the vertical stretch; the derived constructor puts its grid here,
    // above Panel3.
    AreaGrade = new QVBoxLayout;
    coluna->addLayout(AreaGrade, 1);
    Panel3 = new QWidget(Corpo);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->hide();
    coluna->addWidget(Panel3);
    // The call is qualified because the derived part does not exist yet while this constructor
    // runs. The derived constructor calls its own retraduz() at its end, once its widgets exist.
    TCF_PesagemDesossa::retraduz();
}

void TCF_PesagemDesossa::retraduz() {
    TF_Consult_Form5::retraduz();
    setWindowTitle(tr("Pesagem da Carcaça"));
    Label1->setText(tr("Linha"));
    Label2->setText(tr("Data"));
    B_Encerra->setText(tr("&Encerrar Ordem"));
}

// ---------------------------------------------------------------------------------------------- TF_PesagemDesossa

TF_PesagemDesossa::TF_PesagemDesossa(QWidget* parent) : TCF_PesagemDesossa(parent), dados_(mainDatabase()) {
    setObjectName(QStringLiteral("F_PesagemDesossa"));
    resize(1100, 640);
    F_PesagemDesossa = this;

    // Toolbar.
    pnlIniciar = painelBotao(QStringLiteral("pnlIniciar"), QColor(0, 158, 15), &btnIniciar);
    pnlParar = painelBotao(QStringLiteral("pnlParar"), QColor(204, 0, 0), &btnParar);
    ToolButton1 = Panel_ToolBar->adicionaDivisor(QStringLiteral("ToolButton1"));
    ToolButton2 = Panel_ToolBar->adicionaDivisor(QStringLiteral("ToolButton2"));
    B_EncerrarOP = Panel_ToolBar->adicionaBotao(QStringLiteral("B_EncerrarOP"), Figura::Continua);
    btnRastreio = Panel_ToolBar->adicionaBotao(QStringLiteral("btnRastreio"), Figura::Localiza);
    // The inherited detail button stays hidden; btnIniciar and a double click on the grid both run
    // b_detalheClick().
    b_detalhe->hide();
    Divisor->hide();
    // Must follow the creation of the panels, dividers and buttons above, because it places them
    // by pointer.
    ordenaBarra();

    // Top panel: terminal, stage and the state filter.
    lblTerminal = new QLabel(Panel2);
    txtTerminal = new QLabel(Panel2);
    txtTerminal->setObjectName(QStringLiteral("txtTerminal"));
    QFont destaque = txtTerminal->font();
    destaque.setBold(true);
    txtTerminal->setFont(destaque);
    lblProcessos = new QLabel(Panel2);
    cmbProcessos = new QComboBox(Panel2);
    cmbProcessos->setObjectName(QStringLiteral("cmbProcessos"));
    cmbProcessos->setMinimumWidth(200);
    Panel2Layout->addWidget(lblTerminal, 0, 2);
    Panel2Layout->addWidget(txtTerminal, 0, 3);
    Panel2Layout->addWidget(lblProcessos, 1, 0);
    Panel2Layout->addWidget(cmbProcessos, 1, 1, Qt::AlignLeft);
    pnlFiltraSituacao = new QWidget(Panel2);
    pnlFiltraSituacao->setObjectName(QStringLiteral("pnlFiltraSituacao"));
    auto* filtro = new QHBoxLayout(pnlFiltraSituacao);
    filtro->setContentsMargins(0, 0, 0, 0);
    filtro->addWidget(new QLabel(tr("Situação"), pnlFiltraSituacao));
    chkProgramada = new QCheckBox(pnlFiltraSituacao);
    chkIniciado = new QCheckBox(pnlFiltraSituacao);
    chkEncerrada = new QCheckBox(pnlFiltraSituacao);
    // These start values match the defaults of FiltroSituacao: programmed off, active and
    // deactivated on. Setting them in code does not emit clicked, so no search starts during
    // construction.
    chkIniciado->setChecked(true);
    chkEncerrada->setChecked(true);
    for (QCheckBox* c : {chkProgramada, chkIniciado, chkEncerrada}) {
        filtro->addWidget(c);
        vemra::on(c, &QCheckBox::clicked, this, [this] { B_LocalizaClick(); });
    }
    Panel2Layout->addWidget(pnlFiltraSituacao, 2, 2, 1, 3, Qt::AlignLeft);

    // The grid.
    // The procedence comes first in the list because it is always shown: group rows are drawn from it.
    std::vector<ColunaOrdem> colunas{
        {QStringLiteral("DESCRICAO_LOCAL"), tr("Procedência"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true},
        {QStringLiteral("ID_TABELA_PCP"), tr("O. P."), inteiro, kDireita, 0, false},
        {QStringLiteral("SITUACAO"), QString(), {}, kCentro, 0, false},
        {QStringLiteral("DESCRICAO_TABELA_PCP"), tr("Descrição OP"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true},
        {QStringLiteral("CODIGO_PRODUTO"), tr("Produto"), inteiro, kDireita, 0, false},
        {QStringLiteral("DESCRICAO_PRODUTO"), tr("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, true},
        {QStringLiteral("DESC_QUEBRA"), tr("O. P."), {}, Qt::AlignLeft | Qt::AlignVCenter, 0, false},
        {QStringLiteral("QUANTIDADE"), tr("Programada"), quantidade, kDireita, 1, false},
        {QStringLiteral("PESADAS"), tr("Realizada"), quantidade, kDireita, 1, false},
        {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), tr("Und."), {}, kCentro, 1, false},
        {QStringLiteral("DATA_ABATE"), tr("Data Abate"), dataAbate, kCentro, 2, false},
        {QStringLiteral("PLACA"), tr("Placa"), {}, kCentro, 2, false},
        {QStringLiteral("SITUACAO_TABELA_PCP"), tr("Situação"), {}, kCentro, 2, false},
        {QStringLiteral("SITUACAO_OP"), tr("Situação"), {}, kCentro, 2, false},
    };
    // The fifth value of each column is an index into this band list: the 1 of QUANTIDADE, PESADAS
    // and CODIGO_UNIDADE_MEDIDA puts them under "Quantidade". Members are destroyed before child
    // widgets, so the grid outlives the dataset, and its QPointer then becomes null.
    cxGrid1 = new GradeOrdens(&dados_.Q_PesagemDesossa, colunas, {QString(), tr("Quantidade"), QString()}, Corpo);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    // Changes the display order only: DESCRICAO_LOCAL remains the model's first column, as the
    // group rows need, and ID_TABELA_PCP stands to its left whenever it is visible.
    cxGrid1->setOrdemVisual({QStringLiteral("ID_TABELA_PCP")});
    cxGrid1->setSomas({QStringLiteral("QUANTIDADE"), QStringLiteral("PESADAS")}, QStringLiteral("0"));
    for (const char* oculta : {"ID_TABELA_PCP", "SITUACAO", "DESC_QUEBRA"})
        cxGrid1->setColunaVisivel(QLatin1String(oculta), false);
    // Reads the asked row directly from the dataset, so colouring a row does not move the current
    // record and works for the hidden SITUACAO column too. The yield setting is read at each call,
    // so a later change takes effect on the next paint. Selection is passed as false and only the
    // text colour is used.
    cxGrid1->modelo()->corDaLinha = [this](int linha) {
        const db::Query& q = dados_.Q_PesagemDesossa;
        const auto valor = [&](const char* campo) {
            return q.value(linha, q.fieldIndex(QLatin1String(campo))).toString();
        };
        return coresDaLinha(valor("SITUACAO"), valor("SITUACAO_TABELA_PCP"), dados_.v_utiliza_rendimento, false).texto;
    };
    AreaGrade->addWidget(cxGrid1);

    // Bottom panel: the order's remarks and the legend of the colours.
    Panel1 = new QWidget(Corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* rodape = new QHBoxLayout(Panel1);
    rodape->setContentsMargins(8, 4, 8, 4);
    memoObservacao = new QPlainTextEdit(Panel1);
    memoObservacao->setObjectName(QStringLiteral("Memo1"));
    memoObservacao->setReadOnly(true);
    memoObservacao->setFixedHeight(52);
    rodape->addWidget(memoObservacao, 1);
    auto* legenda = new QVBoxLayout;
    Label7 = new QLabel(Panel1);
    Label4 = new QLabel(Panel1);
    Label8 = new QLabel(Panel1);
    // The legend has its own fixed colours, separate from coresDaLinha(); a change to the row
    // colours has to be repeated here to keep both in step.
    const std::pair<QLabel*, QColor> cores[] = {
        {Label7, Qt::black}, {Label4, QColor(0, 128, 0)}, {Label8, QColor(128, 128, 128)}};
    for (const auto& [label, cor] : cores) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, cor);
        label->setPalette(p);
        label->setFont(destaque);
        legenda->addWidget(label);
    }
    rodape->addLayout(legenda);
    // The cast relies on the base constructor having given Corpo a QVBoxLayout; changing that
    // layout's type there breaks this line. Panel1 is appended below the grid and Panel3.
    static_cast<QVBoxLayout*>(Corpo->layout())->addWidget(Panel1);

    // The stop-control window lives as long as this screen.
    F_ControleParadaProducao_ = new TF_ControleParadaProducao(this);
    // The global points at the child owned by this screen, so nobody else may delete the window
    // through it.
    F_ControleParadaProducao = F_ControleParadaProducao_;

    // Events.
    vemra::on(btnIniciar, &QToolButton::clicked, this, [this] { b_detalheClick(); });
    vemra::on(btnParar, &QToolButton::clicked, this, [this] { btnPararClick(); });
    vemra::on(B_Encerra, &QToolButton::clicked, this, [this] { B_EncerraClick(); });
    vemra::on(B_EncerrarOP, &QToolButton::clicked, this, [this] { B_EncerrarOPClick(); });
    vemra::on(btnRastreio, &QToolButton::clicked, this, [this] { btnRastreioClick(); });
    vemra::on(cxGrid1, &GradeOrdens::duploClique, this, [this] { b_detalheClick(); });
    // The activated signal comes only from the user's choice, so filling the list or setting its
    // index in code does not run the handler.
    vemra::on(DBLookupComboBox2, &QComboBox::activated, this, [this](int i) { DBLookupComboBox2CloseUp(i); });
    vemra::on(cmbProcessos, &QComboBox::activated, this, [this](int i) { cmbProcessosCloseUp(i); });
    // Unlike the combo boxes' activated, dateChanged also fires when code sets a different date.
    vemra::on(AdrockDateTimeEdit1, &QDateEdit::dateChanged, this, [this] { AdrockDateTimeEdit1PropertiesChange(); });
    // The calendar exists only because the base constructor enabled the popup and set a format
    // with date sections. Its window() is the popup itself, whose show and hide events the filter
    // can then see.
    calendario_ = AdrockDateTimeEdit1->calendarWidget()->window();
    calendario_->installEventFilter(this);
    for (QObject* seletor : {static_cast<QObject*>(DBLookupComboBox2), static_cast<QObject*>(cmbProcessos),
                             static_cast<QObject*>(AdrockDateTimeEdit1)})
        seletor->installEventFilter(this);
    // A filter on the date editor does not see events sent to its child widgets, such as mouse
    // clicks in the text, so the inner line edit is watched as well.
    if (auto* texto = AdrockDateTimeEdit1->findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly))
        texto->installEventFilter(this);
    vemra::on(AdrockDateTimeEdit1, &QDateEdit::editingFinished, this, [this] { AdrockDateTimeEdit1Exit(); });
    vemra::on(&dados_.Q_PesagemDesossa, &db::Query::opened, this, [this] { Q_PesagemDesossaAfterOpen(); });
    vemra::on(&dados_.Q_PesagemDesossa, &db::Query::scrolled, this, [this] { Q_PesagemDesossaAfterScroll(); });
    // Closing shares the scroll handler, which therefore has to cope with a dataset that has no
    // current row.
    vemra::on(&dados_.Q_PesagemDesossa, &db::Query::closed, this, [this] { Q_PesagemDesossaAfterScroll(); });

    // No search has run yet, so there is no order to start or print.
    btnIniciar->setEnabled(false);
    b_imprime->setEnabled(false);
    // "&Parar" shows once the stop control watches the line (the screen's first search was accepted).
    pnlParar->hide();
    TF_PesagemDesossa::retraduz();
}

TF_PesagemDesossa::~TF_PesagemDesossa() {
    // The pointer is cleared only if it still names this screen; a second screen created meanwhile
    // has taken it over and must stay registered.
    if (F_PesagemDesossa == this) F_PesagemDesossa = nullptr;
}

// Returns the coloured panel and hands the button inside it back through `botao`. The button's
// object name is derived from the panel's: pnlIniciar gives btnIniciar and any other name gives
// btnParar, so a third panel needs its own case.
QWidget* TF_PesagemDesossa::painelBotao(const QString& nome, const QColor& cor, QToolButton** botao) {
    auto* painel = new QWidget(Panel_ToolBar->ToolBar1);
    painel->setObjectName(nome);
    painel->setAttribute(Qt::WA_StyledBackground);
    // The object name in the selector limits the background to this panel, while the QToolButton
    // rules reach the button inside. QColor(204, 0, 0) becomes "#cc0000" through name().
    painel->setStyleSheet(QStringLiteral("QWidget#%1 { background: %2; border-radius: 3px; }"
                                         "QToolButton { color: white; font-weight: bold; font-size: 11pt; }"
                                         "QToolButton:disabled { color: #D0D0D0; }")
                              .arg(nome, cor.name()));
    auto* layout = new QHBoxLayout(painel);
    layout->setContentsMargins(2, 2, 2, 2);
    *botao = new QToolButton(painel);
    (*botao)->setObjectName(nome == QLatin1String("pnlIniciar") ? QStringLiteral("btnIniciar")
                                                                : QStringLiteral("btnParar"));
    (*botao)->setAutoRaise(true);
    (*botao)->setFocusPolicy(Qt::NoFocus);
    (*botao)->setMinimumSize(88, 46);
    layout->addWidget(*botao);
    return painel;
}

void TF_PesagemDesossa::ordenaBarra() {
    // Left to right: start, stop, a divider, leave, a divider, search and print, then the order actions.
    auto* linha = static_cast<QHBoxLayout*>(Panel_ToolBar->ToolBar1->layout());
    int posicao = 1;  // after the one-pixel spacer
    for (QWidget* w : std::initializer_list<QWidget*>{pnlIniciar, pnlParar, ToolButton1, B_Sair, ToolButton2,
                                                      B_Localiza, b_imprime, B_Encerra, B_EncerrarOP}) {
        // Each widget is taken out before it is inserted, which keeps `posicao` right: those
        // already placed lie before it, so a removal never shifts them. pnlIniciar lands at 1,
        // B_Sair at 4 and B_EncerrarOP at 9; widgets not listed, such as btnRastreio, end up after
        // them. The two coloured panels are in no layout before this, so the insertion is what
        // adds them to the bar.
        linha->removeWidget(w);
        linha->insertWidget(posicao++, w);
    }
}

void TF_PesagemDesossa::retraduz() {
    // The base goes first because it also sets a window title, which the next statement replaces.
    TCF_PesagemDesossa::retraduz();
    setWindowTitle(tr("Entrada Produção"));
    btnIniciar->setText(tr("I&niciar"));
    btnParar->setText(tr("&Parar"));
    b_detalhe->setText(tr("Detalhes"));
    B_EncerrarOP->setText(tr("&Finalizar"));
    btnRastreio->setText(tr("F7 Rastreio"));
    lblTerminal->setText(tr("Terminal"));
    lblProcessos->setText(tr("Processo"));
    chkProgramada->setText(tr("Programada"));
    // The visible words differ from the member names: chkIniciado is the "Ativa" filter and
    // chkEncerrada the "Desativada" one.
    chkIniciado->setText(tr("Ativa"));
    chkEncerrada->setText(tr("Desativada"));
    // A Null setting or a value other than 1 gives "Pendente". The text follows the setting as it
    // stands when this runs, so a change to it shows only after another call.
    Label7->setText(valorIgual(dados_.v_utiliza_rendimento, 1) ? tr("Programado") : tr("Pendente"));
    Label4->setText(tr("Iniciado"));
    Label8->setText(tr("Encerrado"));
}

// The user name is joined between two translated pieces, so the space ending the first one must
// survive translation. For a user "operador1" the first line ends in "para o usuário operador1."
// and the advice follows on the second.
QString TF_PesagemDesossa::mensagemSemLocal() const {
    return tr("Nenhum \"Local de Produção\" cadastrado para o usuário ") + UsuarioAtual() + QStringLiteral(".\n") +
           tr(" Informe o Local de Produção nos Parâmetros para continuar !");
}
