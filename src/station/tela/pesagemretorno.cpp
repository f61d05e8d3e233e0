/*
 * Shows the return weighing screen and ties it to retorno::ControladorRetorno, which takes the
 * input and holds the state to be drawn. Widget signals, keys, scale packets and codes reach it
 * through comControlador, and atualiza copies its tela() back into the widgets. desenhando_ is set
 * during that copy, so signals caused by writing a widget are not taken for operator input. In the
 * other direction the controller uses this window for focus, messages, searches and dialogs, and
 * passes label jobs to trabalhador_ through its enfileira callback.
 */
#include "station/tela/pesagemretorno.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "db/database.h"
#include "forms/dbgrid.h"
#include "forms/mensagem.h"
#include "forms/mensagempadrao.h"
#include "forms/numedit.h"
#include "forms/painelmensagem.h"
#include "forms/pesquisaglobal.h"
#include "forms/pesquisaglobal5.h"
#include "forms/som.h"
#include "forms/verificasenha.h"
#include "labels/trabalhadoretiqueta.h"
#include "station/materiaprima.h"
#include "station/tela/mostradortara.h"
#include "station/tela/pesagemdesossadetalhe.h"
#include "station/tela/retornodialogos.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMessageBox>
#include <QSpinBox>
#include <cmath>

using retorno::CampoRetorno;

TF_PesagemDesossaRetorno::TF_PesagemDesossaRetorno(db::Database& banco, ContextoEntrada& entrada,
                                                   const AberturaRetorno& abertura, DispositivosEstacao& dispositivos,
                                                   QWidget* parent)
    : TF_Single_Form5(parent), banco_(banco) {
    setObjectName(QStringLiteral("F_PesagemDesossaRetorno"));
    PlayerOK = new TPlayerSom(arquivoSomOk(), this);
    auto* coluna = new QVBoxLayout(Corpo);
    coluna->addWidget(barraBotoes());
    auto* meio = new QHBoxLayout;
    meio->addWidget(grupoEtiqueta(), 1);
    meio->addWidget(painelPesos(), 1);
    coluna->addLayout(meio);
    lblMensagem = new QLabel(Corpo);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setStyleSheet(QStringLiteral("color: #7a4f00; font: bold 14pt;"));
    coluna->addWidget(lblMensagem);
    lblGrade = new QLabel(Corpo);
    lblGrade->setStyleSheet(QStringLiteral("font: bold 11pt;"));
    coluna->addWidget(lblGrade);
    grdRetornos = new TDBGrid5(Corpo);
    grdRetornos->setObjectName(QStringLiteral("grdRetornos"));
    grdRetornos->setReadOnly(true);
    coluna->addWidget(grdRetornos, 1);
    resize(1024, 700);

    // The label jobs of this screen print one after the other on the worker's own connection.
    trabalhador_ = std::make_unique<labels::TrabalhadorEtiqueta>(labels::SessaoEtiquetas::DaConexao(banco_));
    vemra::on(trabalhador_.get(), &labels::TrabalhadorEtiqueta::mensagem, this,
              [](const QString& texto, int fonte, bool som) { MostraMensagemPadrao(texto, fonte, som); });
    // Created after the widgets, since it is given *this to call back into, and after the worker,
    // which enfileira uses. colunasGrade and liga come later because they need the controller.
    controlador_ = std::make_unique<retorno::ControladorRetorno>(banco_, entrada, abertura, *this, dispositivos);
    controlador_->enfileira = [this](const labels::TEtiqueta& e) { trabalhador_->enfileira(e); };
    colunasGrade();
    liga();
    // Sets the captions and, through atualiza at its end, draws the controller's first state.
    TF_PesagemDesossaRetorno::retraduz();
}

TF_PesagemDesossaRetorno::~TF_PesagemDesossaRetorno() {
    // The grid points at a dataset obtained from the controller, so it is detached before the
    // controller is destroyed.
    grdRetornos->setDataSet(nullptr);
    // Goes before the worker is stopped, because its enfileira callback uses the worker. With the
    // pointer null, comControlador and atualiza do nothing if an event still arrives during the
    // teardown.
    controlador_.reset();
    // The label being printed finishes; the worker's connection goes with it.
    trabalhador_->encerra();
}

template <class F>
void TF_PesagemDesossaRetorno::comControlador(F&& f) {
    // Calls made while the screen is being drawn are dropped, not postponed. For example, atualiza
    // writes edtTara, its textChanged signal arrives here, and taraAlterada is not called because
    // desenhando_ is true. The function runs before this method returns, so callers may capture
    // locals by reference.
    if (controlador_ && !desenhando_) vemra::guarded([&] { f(*controlador_); });
}

namespace {

QToolButton* botao(QWidget* pai, const char* nome) {
    auto* b = new QToolButton(pai);
    b->setObjectName(QString::fromLatin1(nome));
    // A click leaves the focus where it was, so pressing one of these buttons does not by itself
    // run the field exit handled in eventFilter.
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumHeight(36);
    b->setStyleSheet(QStringLiteral("font: bold 10pt;"));
    return b;
}

QLabel* valorPeso(QWidget* pai, const char* nome, int pontos) {
    auto* l = new QLabel(pai);
    l->setObjectName(QString::fromLatin1(nome));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The fixed-width font keeps the digits from shifting sideways as the weight changes. This
    // style sheet on the label itself overrides the general QLabel rule of the panel.
    l->setStyleSheet(QStringLiteral("color: white; font: bold %1pt \"DejaVu Sans Mono\";").arg(pontos));
    return l;
}

}  // namespace

// Creates the widgets without captions; retraduz supplies the fixed texts, and atualiza the one of
// btnAbrirPesagem, which depends on whether the weighing is open.
QWidget* TF_PesagemDesossaRetorno::barraBotoes() {
    auto* barra = new QWidget(Corpo);
    auto* l = new QHBoxLayout(barra);
    l->setContentsMargins(0, 0, 0, 0);
    btnAbrirPesagem = botao(barra, "btnAbrirPesagem");
    btnEstorno = botao(barra, "btnEstorno");
    btnSegundaViaGarrao = botao(barra, "btnSegundaViaGarrao");
    for (QToolButton* b : {btnAbrirPesagem, btnEstorno, btnSegundaViaGarrao}) l->addWidget(b);
    l->addStretch(1);
    lblTaraTitulo = new QLabel(barra);
    edtTara = new TNumEdit(barra);
    edtTara->setObjectName(QStringLiteral("edtTara"));
    edtTara->setDecimals(3);
    edtTara->setMaximumWidth(100);
    chkPesagemAuto = new QCheckBox(barra);
    chkPesagemAuto->setObjectName(QStringLiteral("chkPesagemAuto"));
    l->addWidget(lblTaraTitulo);
    l->addWidget(edtTara);
    l->addWidget(chkPesagemAuto);
    return barra;
}

QWidget* TF_PesagemDesossaRetorno::painelPesos() {
    auto* coluna = new QWidget(Corpo);
    auto* v = new QVBoxLayout(coluna);
    v->setContentsMargins(0, 0, 0, 0);
    auto* painel = new QWidget(coluna);
    painel->setObjectName(QStringLiteral("pnlPesos"));
    painel->setAttribute(Qt::WA_StyledBackground);
    // The background is tied to the object name so that child widgets do not take it too. The
    // QLabel rule reaches the captions, while the weight values carry their own style.
    painel->setStyleSheet(
        QStringLiteral("QWidget#pnlPesos { background: #121820; border-radius: 6px; }"
                       "QLabel { color: #aeb8c6; font: bold 12pt; }"));
    auto* g = new QGridLayout(painel);
    lblPesoBruto = new QLabel(painel);
    lblTara = new QLabel(painel);
    lblPesoLiquido = new QLabel(painel);
    txtPesoBruto = valorPeso(painel, "txtPesoBruto", 28);
    txtTara = valorPeso(painel, "txtTara", 28);
    txtPesoLiquido = valorPeso(painel, "txtPesoLiquido", 48);
    g->addWidget(lblPesoBruto, 0, 0);
    g->addWidget(lblTara, 0, 1);
    g->addWidget(txtPesoBruto, 1, 0);
    g->addWidget(txtTara, 1, 1);
    g->addWidget(lblPesoLiquido, 2, 0, 1, 2);
    g->addWidget(txtPesoLiquido, 3, 0, 1, 2);
    lblPesagemDesativada = new QLabel(painel);
    lblPesagemDesativada->setAlignment(Qt::AlignCenter);
    lblPesagemDesativada->setStyleSheet(QStringLiteral("color: #ff6b6b; font: bold 26pt;"));
    // Laid over all four rows and both columns of the weights. atualiza shows it while the
    // weighing is closed and hides the captions beneath it.
    g->addWidget(lblPesagemDesativada, 0, 0, 4, 2);
    v->addWidget(painel);

    auto* confirma = new QHBoxLayout;
    btnConfirma = botao(coluna, "btnConfirma");
    btnConfirma->setMinimumSize(200, 50);
    LedConfirma = new QLabel(coluna);
    LedConfirma->setFixedSize(22, 22);
    lblPecas = new QLabel(coluna);
    edtPecas = new QSpinBox(coluna);
    edtPecas->setObjectName(QStringLiteral("edtPecas"));
    // With a lower bound of 1, pecasAlteradas never gets zero or a negative count from this box.
    // The starting value is set before liga connects the signal, so it is not reported.
    edtPecas->setRange(1, 9999);
    edtPecas->setValue(1);
    confirma->addWidget(btnConfirma);
    confirma->addWidget(LedConfirma);
    confirma->addStretch(1);
    confirma->addWidget(lblPecas);
    confirma->addWidget(edtPecas);
    v->addLayout(confirma);
    lblAguardandoPesagem = new QLabel(coluna);
    lblAguardandoPesagem->setStyleSheet(QStringLiteral("color: #0b2a5b; font: bold 14pt;"));
    v->addWidget(lblAguardandoPesagem);
    v->addStretch(1);
    return coluna;
}

QWidget* TF_PesagemDesossaRetorno::grupoEtiqueta() {
    grpEtiqueta = new QGroupBox(Corpo);
    auto* g = new QGridLayout(grpEtiqueta);
    lblProduto = new QLabel(grpEtiqueta);
    edtProduto = new QLineEdit(grpEtiqueta);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    btnProduto = new QToolButton(grpEtiqueta);
    btnProduto->setText(QStringLiteral("..."));
    btnProduto->setFocusPolicy(Qt::NoFocus);
    lblDescricaoProduto = new QLabel(grpEtiqueta);
    lblDescricaoProduto->setStyleSheet(QStringLiteral("font: bold 12pt; color: #0b2a5b;"));
    chkManual = new QCheckBox(grpEtiqueta);
    chkManual->setObjectName(QStringLiteral("chkManual"));
    edtManualID = new QLineEdit(grpEtiqueta);
    edtManualID->setObjectName(QStringLiteral("edtManualID"));
    edtManualID->setStyleSheet(QStringLiteral("font: bold 14pt;"));
    btnEtiqueta = new QToolButton(grpEtiqueta);
    btnEtiqueta->setText(QStringLiteral("..."));
    btnEtiqueta->setFocusPolicy(Qt::NoFocus);
    g->addWidget(lblProduto, 0, 0);
    g->addWidget(edtProduto, 0, 1);
    g->addWidget(btnProduto, 0, 2);
    g->addWidget(lblDescricaoProduto, 1, 0, 1, 3);
    g->addWidget(chkManual, 2, 0);
    g->addWidget(edtManualID, 2, 1);
    g->addWidget(btnEtiqueta, 2, 2);
    int linha = 3;
    // Each pair holds the addresses of two member pointers, so one loop creates the title and the
    // value label and stores both in the class.
    for (auto [titulo, valor] :
         {std::pair{&lblDataProducao, &txtDataProducao}, std::pair{&lblDataValidade, &txtDataValidade},
          std::pair{&lblPesoEtiqueta, &txtPesoEtiqueta}}) {
        *titulo = new QLabel(grpEtiqueta);
        *valor = new QLabel(grpEtiqueta);
        (*valor)->setStyleSheet(QStringLiteral("font: bold 11pt;"));
        g->addWidget(*titulo, linha, 0);
        g->addWidget(*valor, linha++, 1, 1, 2);
    }
    // linha started at 3, below the product, description and label rows; the three pairs took rows
    // 3, 4 and 5, so it is now 6. Stretching that empty row keeps the filled ones together at the
    // top.
    g->setRowStretch(linha, 1);
    return grpEtiqueta;
}

void TF_PesagemDesossaRetorno::colunasGrade() {
    grdRetornos->setDataSet(&controlador_->retornos());
    grdRetornos->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const auto data = [](const QVariant& v) { return v.toDate().toString(QStringLiteral("dd/MM/yyyy")); };
    const auto peso = [](const QVariant& v) {
        return v.isNull() ? QString() : formatNumber(v.toDouble(), QStringLiteral("##,###,##0.000"));
    };
    const auto pecas = [](const QVariant& v) {
        return v.isNull() ? QString() : formatNumber(v.toDouble(), QStringLiteral("##,###,##0"));
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // The first entry of each column is the field name looked up in the controller's dataset, so
    // it has to match that dataset and is not translated.
    grdRetornos->modelo()->setColumns({
        {QStringLiteral("NUMERO_CAIXA"), tr("Número Caixa"), {}},
        {QStringLiteral("DESCRICAO"), tr("Produto"), {}},
        {QStringLiteral("DATA_PRODUCAO"), tr("Produção"), data},
        {QStringLiteral("DATA_VALIDADE"), tr("Validade"), data},
        {QStringLiteral("PESO"), tr("Peso Retornado"), peso, direita},
        {QStringLiteral("QUANTIDADE"), tr("Peças"), pecas, direita},
    });
}

void TF_PesagemDesossaRetorno::liga() {
    using C = retorno::ControladorRetorno;
    // Ties a button to a controller method without arguments. The method pointer is captured by
    // value because this helper is gone by the time the button is clicked.
    const auto clique = [this](QAbstractButton* b, void (C::*acao)()) {
        vemra::on(b, &QAbstractButton::clicked, this, [this, acao] { comControlador([acao](C& c) { (c.*acao)(); }); });
    };
    clique(btnAbrirPesagem, &C::abreEncerra);
    clique(btnEstorno, &C::estornoPressionado);
    clique(btnSegundaViaGarrao, &C::segundaViaPressionada);
    clique(btnConfirma, &C::confirmaPressionado);
    clique(btnProduto, &C::buscaProduto);
    clique(btnEtiqueta, &C::buscaEtiqueta);
    // clicked, unlike toggled, is not emitted by setChecked, so atualiza can set this box without
    // reporting a choice the operator did not make. The same holds for chkPesagemAuto.
    vemra::on(chkManual, &QCheckBox::clicked, this,
              [this](bool marcado) { comControlador([marcado](C& c) { c.manualClicado(marcado); }); });
    vemra::on(chkPesagemAuto, &QCheckBox::clicked, this,
              [this](bool marcada) { comControlador([marcada](C& c) { c.automaticaClicada(marcada); }); });
    // textChanged also fires when atualiza writes the tare, and the desenhando_ test in
    // comControlador is what stops that echo. The controller hears of each edit as it is typed, so
    // this field needs no exit handling.
    vemra::on(edtTara, &QLineEdit::textChanged, this,
              [this] { comControlador([this](C& c) { c.taraAlterada(edtTara->Value()); }); });
    vemra::on(edtPecas, &QSpinBox::valueChanged, this,
              [this](int pecas) { comControlador([pecas](C& c) { c.pecasAlteradas(pecas); }); });
    // However the screen ends (Sair, Esc, the title bar), the station's devices are left as it had them.
    vemra::on(this, &QDialog::finished, this,
              [this] { comControlador([](retorno::ControladorRetorno& c) { c.fechada(); }); });
    // These three are the fields whose exit eventFilter handles; a new field with an exit has to
    // be added both here and in the test there.
    for (QWidget* w :
         {static_cast<QWidget*>(edtProduto), static_cast<QWidget*>(edtManualID), static_cast<QWidget*>(edtPecas)})
        w->installEventFilter(this);
}

// Leaving the product, the label or the pieces runs their exit once the focus has moved.
bool TF_PesagemDesossaRetorno::eventFilter(QObject* alvo, QEvent* evento) {
    // Drawing can itself move the focus, for example by hiding edtPecas while it is focused. Such
    // a loss is not the operator leaving the field, so it is ignored.
    if (evento->type() == QEvent::FocusOut && !desenhando_ &&
        (alvo == edtProduto || alvo == edtManualID || alvo == edtPecas)) {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Switching to another window or opening a popup menu also takes the focus away, but the
        // operator has not finished with the field, so its exit does not run.
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason) {
            // The call below runs later from the event loop; the guarded pointer turns null if the
            // field has been destroyed by then.
            QPointer<QObject> campo(alvo);
            QMetaObject::invokeMethod(
                this,
                [this, campo] {
                    if (!campo) return;
                    // The text is read when this queued call runs, not when the focus was lost. A
                    // read-only label field holds what the screen wrote there, so leaving it
                    // submits nothing. Leaving the pieces sends the operator on to the label
                    // field.
                    if (campo == edtProduto)
                        comControlador([this](retorno::ControladorRetorno& c) { c.produtoSaiu(edtProduto->text()); });
                    else if (campo == edtManualID && !edtManualID->isReadOnly())
                        comControlador([this](retorno::ControladorRetorno& c) { c.etiquetaSaiu(edtManualID->text()); });
                    else if (campo == edtPecas && edtManualID->isEnabled())
                        edtManualID->setFocus();
                    // Runs for whichever field was left. As the focus has moved by now, the
                    // hasFocus tests in atualiza let it write the controller's value into that
                    // field.
                    atualiza();
                },
                Qt::QueuedConnection);
        }
    }
    // The event always goes on to the base class, so the field still gets its own focus handling.
    return TF_Single_Form5::eventFilter(alvo, evento);
}

// ---------------------------------------------------------------------------------------------- life

void TF_PesagemDesossaRetorno::showEvent(QShowEvent* evento) {
    TF_Single_Form5::showEvent(evento);
    // Show events can come more than once, but the controller is told only of the first. The flag
    // is set before the call, so another show event arriving during it does not start the opening
    // steps again.
    if (mostrada_) return;
    mostrada_ = true;
    comControlador([](retorno::ControladorRetorno& c) { c.mostrada(); });
    atualiza();
}

void TF_PesagemDesossaRetorno::leituraBalanca(const QString& pacote, bool rede) {
    comControlador([&](retorno::ControladorRetorno& c) { c.leituraBalanca(pacote, rede); });
    atualiza();
}

void TF_PesagemDesossaRetorno::codigoLido(const QString& pacote) {
    // estorno_ is set only while the reversal dialog is running, and during that time codes go to
    // the dialog instead of the return weighing.
    if (estorno_) {
        vemra::guarded([&] { estorno_->codigoLido(pacote); });
        return;
    }
    comControlador([&](retorno::ControladorRetorno& c) { c.codigoLido(pacote); });
    atualiza();
}

bool TF_PesagemDesossaRetorno::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    // Stays false when comControlador drops the call, so the key then goes to the base form, just
    // as it does when the controller has no use for it.
    bool usada = false;
    comControlador(
        [&](retorno::ControladorRetorno& c) { usada = c.tecla(tecla->key(), tecla->modifiers(), campoDe(controle)); });
    if (usada) {
        atualiza();
        return true;
    }
    return TF_Single_Form5::FormKeyDown(tecla, controle);
}

CampoRetorno TF_PesagemDesossaRetorno::campoDe(const QWidget* controle) const {
    // Maps the focused widget to the field the controller knows. Other widgets, and a null
    // pointer, give Nenhum.
    if (controle == edtProduto) return CampoRetorno::Produto;
    if (controle == edtManualID) return CampoRetorno::Etiqueta;
    if (controle == edtTara) return CampoRetorno::Tara;
    return CampoRetorno::Nenhum;
}

// ---------------------------------------------------------------------------------------------- drawing

void TF_PesagemDesossaRetorno::atualiza() {
    // Nothing can be drawn before the controller exists, and a call made during a drawing returns
    // at once instead of starting a second one.
    if (!controlador_ || desenhando_) return;
    // From here to the end of the method comControlador ignores input. A return added in between
    // would have to clear the flag first, or the screen would stop answering the operator.
    desenhando_ = true;
    const retorno::TelaRetorno& t = controlador_->tela();
    btnAbrirPesagem->setText(t.aberta ? tr("F1-E&ncerrar Pesagem") : tr("F1-&Abrir Pesagem"));
    btnAbrirPesagem->setStyleSheet(t.aberta ? QStringLiteral("font: bold 10pt; color: #b3261e;")
                                            : QStringLiteral("font: bold 10pt; color: #1b5e20;"));
    btnConfirma->setEnabled(t.confirma);
    LedConfirma->setStyleSheet(t.led ? QStringLiteral("background: #2ecc40; border-radius: 11px;")
                                     : QStringLiteral("background: #4a4a4a; border-radius: 11px;"));
    chkPesagemAuto->setEnabled(t.automaticaHabilitada);
    chkPesagemAuto->setChecked(t.automatica);
    edtTara->setEnabled(t.taraHabilitada);
    // While the operator is in the tare field its text is left alone, so a scale reading that
    // redraws the screen does not replace a half-typed number.
    if (!edtTara->hasFocus()) edtTara->setValue(controlador_->sessao().tara);
    lblPesagemDesativada->setVisible(!t.aberta);
    for (QWidget* w : {static_cast<QWidget*>(lblPecas), static_cast<QWidget*>(edtPecas)}) w->setVisible(t.aberta);
    for (QLabel* l : {lblPesoBruto, lblTara, lblPesoLiquido}) l->setVisible(t.aberta);
    txtPesoBruto->setText(t.bruto);
    txtTara->setText(taraDoMostrador(t.tara));
    txtPesoLiquido->setText(t.liquido);
    txtPesoLiquido->setStyleSheet(QStringLiteral("color: lime; font: bold 48pt \"DejaVu Sans Mono\";"));
    lblAguardandoPesagem->setVisible(t.aguardandoPesagem);
    // setText would move the cursor, so a focused field that already matches apart from outer
    // blanks is left as it is: with "12 " typed and "12" in the state, nothing is written.
    if (!edtProduto->hasFocus() || edtProduto->text().trimmed() != t.produto) edtProduto->setText(t.produto);
    edtProduto->setReadOnly(!t.aberta);
    btnProduto->setEnabled(t.aberta);
    btnEtiqueta->setEnabled(t.aberta);
    lblDescricaoProduto->setText(t.descricaoProduto);
    chkManual->setChecked(t.manual);
    // Typing a label needs both manual entry and an open weighing; if either is missing, the field
    // only displays the current label.
    edtManualID->setReadOnly(!(t.manual && t.aberta));
    // What the operator is typing stays until the field is left.
    if (edtManualID->isReadOnly() || !edtManualID->hasFocus()) edtManualID->setText(t.etiqueta);
    // With no label in the session, the two dates and the weight are cleared, so values of an
    // earlier label do not stay on the screen.
    const auto& e = controlador_->sessao().etiqueta();
    txtDataProducao->setText(e ? e->dataProducao.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    txtDataValidade->setText(e ? e->dataValidade.toString(QStringLiteral("dd/MM/yyyy")) : QString());
    txtPesoEtiqueta->setText(e ? textoQuilos(e->pesoDesossa) : QString());
    lblMensagem->setText(t.mensagem);
    desenhando_ = false;
}

void TF_PesagemDesossaRetorno::foca(CampoRetorno campo) {
    // Drawn first because the visibility and enabled tests at the end must see the new state: a
    // field that has just become available could otherwise be passed over.
    atualiza();
    QWidget* w = nullptr;
    switch (campo) {
        case CampoRetorno::Produto:
            w = edtProduto;
            break;
        case CampoRetorno::Etiqueta:
            w = edtManualID;
            break;
        case CampoRetorno::Manual:
            w = chkManual;
            break;
        case CampoRetorno::Tara:
            w = edtTara;
            break;
        case CampoRetorno::Nenhum:
            break;
    }
    // Nenhum leaves w null and the focus where it is, and so does a field that is hidden or
    // disabled at the moment.
    if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------------------------- the operator

void TF_PesagemDesossaRetorno::mensagem(const QString& texto, int fonte, bool somErro) {
    // The screen is brought up to date first, so the operator sees the current state behind the
    // message.
    atualiza();
    // The font size also selects the window: 16 goes to MostraMensagem, while any other size, such
    // as 27, goes to MostraMensagemPadrao.
    if (fonte != 16) {
        MostraMensagemPadrao(texto, fonte, somErro);
        return;
    }
    // A refused label: the refusal window with its multi-line text.
    MostraMensagem(texto, fonte);
}

void TF_PesagemDesossaRetorno::aviso(const QString& texto) {
    QMessageBox::warning(this, windowTitle(), texto);
}

void TF_PesagemDesossaRetorno::erro(const QString& texto) {
    QMessageBox::critical(this, windowTitle(), texto);
}

void TF_PesagemDesossaRetorno::somOk() {
    PlayerOK->toca();
}

QVariant TF_PesagemDesossaRetorno::pesquisa(const ConsultaPesquisa& consulta) {
    // Without the shared search window the result is an invalid QVariant, so the caller has to
    // cope with getting no value.
    if (!F_PesquisaGlobal5) return {};
    return F_PesquisaGlobal5->Open(consulta.sql, 1, 2, 1, pgWordSearch, {}, consulta.binds);
}

void TF_PesagemDesossaRetorno::mostraEstorno(double idOrdemProducao, const QVariant& empresa,
                                             const QString& tipoLeitor) {
    TF_PesagemDesossaRetornoEstorno dialogo(banco_, idOrdemProducao, empresa, tipoLeitor, this);
    // exec() runs its own event loop, and codes arriving during it reach codigoLido, which
    // forwards them through this pointer. It is cleared before the local dialog is destroyed, so
    // it does not outlive its target.
    estorno_ = &dialogo;
    dialogo.exec();
    estorno_ = nullptr;
}

std::optional<QString> TF_PesagemDesossaRetorno::verificaSenha() {
    TF_VerificaSenha dialogo(this);
    // Both tests count: closing the dialog with OK is not enough unless it also reports Conectou.
    // No value means the check did not succeed; otherwise the user name is returned trimmed and in
    // capitals, so " op1 " becomes "OP1".
    if (dialogo.exec() != mrOk || !dialogo.Conectou) return std::nullopt;
    return dialogo.Usuario->text().trimmed().toUpper();
}

std::optional<QString> TF_PesagemDesossaRetorno::motivoSegundaVia(double idLoteEntrada) {
    TF_Impressao2Via dialogo(banco_, idLoteEntrada, this);
    // No value means the dialog was not confirmed, which the caller can tell apart from a
    // confirmed text that is empty after trimming.
    if (dialogo.exec() != mrOk) return std::nullopt;
    return dialogo.edtMotivo->text().trimmed();
}

void TF_PesagemDesossaRetorno::retraduz() {
    TF_Single_Form5::retraduz();
    setWindowTitle(tr("Pesagem Retorno de Matéria-Prima"));
    btnEstorno->setText(tr("Ctrl+F2-&E&storno"));
    btnEstorno->setToolTip(tr("Estorna última Pesagem"));
    btnAbrirPesagem->setToolTip(tr("Inicia Leitura de Pesos da Balança"));
    btnSegundaViaGarrao->setText(tr("F10-2ª Via"));
    btnSegundaViaGarrao->setToolTip(tr("Imprimir Segunda Via Etiqueta Garrão"));
    btnConfirma->setText(tr("<F5> - &Confirma"));
    btnConfirma->setToolTip(tr("Confirma Pesagem"));
    lblTaraTitulo->setText(tr("Tara <F8>:"));
    chkPesagemAuto->setText(tr("Pesagem Automática"));
    lblPesoBruto->setText(tr("Peso Bruto"));
    lblTara->setText(tr("Tara"));
    lblPesoLiquido->setText(tr("Líquido"));
    lblPesagemDesativada->setText(tr("Pesagem Desativada"));
    lblPecas->setText(tr("Peças"));
    lblAguardandoPesagem->setText(tr("Aguardando Pesagem..."));
    grpEtiqueta->setTitle(tr("Etiqueta"));
    lblProduto->setText(tr("Produto:"));
    chkManual->setText(tr("<F6>Etiqueta:"));
    lblDataProducao->setText(tr("Data Produção:"));
    lblDataValidade->setText(tr("Data Validade:"));
    lblPesoEtiqueta->setText(tr("Peso Etiqueta:"));
    lblGrade->setText(tr("Pesagem Retorno Produção"));
    // The caption of btnAbrirPesagem switches between opening and closing the weighing, so it is
    // left to this redraw, which picks it in the new language.
    atualiza();
}
