/*
 * Builds two message dialogs whose buttons store or return the operator's answer and then close
 * through done(). TF_MensagemPadrao tells its answers apart by the modal result alone.
 * TF_ImpressaoEtiquetasMensagem returns mrOk for both Sim and OK, so a caller that must tell them
 * apart reads `resultado` after exec(). MostraMensagemPadrao() wraps the first dialog for a plain
 * notice, running it through naThreadDaTela() and dropping the answer.
 */
#include "forms/mensagempadrao.h"

#include "common/guard.h"
#include "forms/painelmensagem.h"
#include "forms/som.h"
#include "forms/threadui.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// ---------------------------------------------------------------------------------------------- TF_MensagemPadrao

namespace {
// Full red with no green or blue. It is passed on both styling calls of this dialog, so that a new
// font size does not change the colour.
constexpr QRgb kVermelhoPadrao = 0xFF0000;
}

TF_MensagemPadrao::TF_MensagemPadrao(QWidget* parent) : TJanela5(parent, ModoEnter::Dialogo) {
    setObjectName(QStringLiteral("F_MensagemPadrao"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    // FormKeyDown() below is reached only with key preview on. The filter also requires a visible
    // window, so no key can arrive before the buttons exist.
    setKeyPreview(true);
    Panel_ToolBar->hide();
    auto* coluna = new QVBoxLayout(Corpo);
    coluna->setContentsMargins(10, 10, 10, 10);
    pnlMsg = new QFrame(Corpo);
    pnlMsg->setObjectName(QStringLiteral("pnlMsg"));
    static_cast<QFrame*>(pnlMsg)->setFrameShape(QFrame::StyledPanel);
    auto* painel = new QVBoxLayout(pnlMsg);
    painel->setContentsMargins(18, 18, 18, 12);
    lblMsg = new QLabel(pnlMsg);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    estiloTextoMensagem(lblMsg, 14, kVermelhoPadrao);
    lblMsg->setMinimumWidth(520);
    painel->addWidget(lblMsg, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    btnOk = new QPushButton(pnlMsg);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnOk->setDefault(true);
    btnSim = new QPushButton(pnlMsg);
    btnSim->setObjectName(QStringLiteral("btnSim"));
    btnNao = new QPushButton(pnlMsg);
    btnNao->setObjectName(QStringLiteral("btnNao"));
    // The order of this list is also the order on screen, from left to right.
    for (QPushButton* botao : {btnOk, btnSim, btnNao}) {
        botao->setMinimumSize(110, 40);
        QFont fonte = botao->font();
        fonte.setBold(true);
        fonte.setPointSize(11);
        botao->setFont(fonte);
        botoes->addWidget(botao);
    }
    botoes->addStretch(1);
    painel->addLayout(botoes);
    coluna->addWidget(pnlMsg);

    PlayerErro = new TPlayerSom(vemra::arquivoSomErro(), this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
    // These codes differ from the mrCancel that Esc or the title bar gives through reject(), so a
    // caller can tell a closed window from a "Não".
    vemra::on(btnOk, &QPushButton::clicked, this, [this] { done(mrOk); });
    vemra::on(btnSim, &QPushButton::clicked, this, [this] { done(mrYes); });
    vemra::on(btnNao, &QPushButton::clicked, this, [this] { done(mrNo); });
    TF_MensagemPadrao::retraduz();
}

void TF_MensagemPadrao::retraduz() {
    setWindowTitle(tr("Mensagem"));
    btnOk->setText(tr("Ok"));
    btnSim->setText(tr("&Sim"));
    btnNao->setText(tr("&Não"));
}

// Replaces the base's Enter rule: Enter clicks btnOk whichever button has the focus, and modifiers
// are not tested. Returning true keeps the key from the focused button, which could otherwise
// react to it as well.
bool TF_MensagemPadrao::FormKeyDown(QKeyEvent* tecla, QWidget*) {
    if (tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) return false;
    btnOk->click();
    return true;
}

void TF_MensagemPadrao::showEvent(QShowEvent* evento) {
    // Fits the window to its text before the base class centres it by its size.
    vemra::guarded([this] { adjustSize(); });
    TJanela5::showEvent(evento);
    if (DisparaSomErro) PlayerErro->toca();
    // Focus goes to btnOk at each show, so the space bar answers Ok too.
    btnOk->setFocus();
}

void MostraMensagemPadrao(const QString& texto, int tamanhoFonte, bool somErro) {
    // The arguments are captured by reference and must outlive the lambda, so the call has to
    // complete before this function returns.
    naThreadDaTela([&] {
        TF_MensagemPadrao janela;
        estiloTextoMensagem(janela.lblMsg, tamanhoFonte, kVermelhoPadrao);
        // Outer blanks and line breaks would only enlarge the label: "  Erro \n" is shown as
        // "Erro".
        janela.lblMsg->setText(texto.trimmed());
        // Must be set before exec(), because showEvent() reads it when the dialog appears.
        janela.DisparaSomErro = somErro;
        janela.btnSim->hide();
        janela.btnNao->hide();
        janela.exec();
    });
}

// ----------------------------------------------------------------------------------------------
// TF_ImpressaoEtiquetasMensagem

TF_ImpressaoEtiquetasMensagem::TF_ImpressaoEtiquetasMensagem(QWidget* parent) : TJanela5(parent, ModoEnter::Dialogo) {
    setObjectName(QStringLiteral("F_ImpressaoEtiquetasMensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    Panel_ToolBar->hide();
    auto* coluna = new QVBoxLayout(Corpo);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSizeConstraint(QLayout::SetFixedSize);  // the panel sizes itself to its message
    Panel1 = new TPainelMensagem(Corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    // Makes a button owned by Panel1; its place on screen comes from the addWidget() calls below,
    // in the order Sim, Não, OK.
    const auto botao = [this](const char* nome, Figura imagem) {
        auto* b = new QToolButton(Panel1);
        b->setObjectName(QString::fromLatin1(nome));
        estiloBotaoBarra(b, imagem, 28);
        b->setMinimumSize(110, 58);
        QFont fonte = b->font();
        fonte.setPointSize(11);
        b->setFont(fonte);
        return b;
    };
    SpeedButton2 = botao("SpeedButton2", Figura::Ok);
    SpeedButton3 = botao("SpeedButton3", Figura::Cancela);
    SpeedButton1 = botao("SpeedButton1", Figura::Ok);
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton3);
    botoes->addWidget(SpeedButton1);
    botoes->addStretch(1);
    Panel1->conteudo()->addLayout(botoes);
    coluna->addWidget(Panel1);

    No2 = new QAction(this);
    No2->setObjectName(QStringLiteral("No2"));
    // The shortcut takes Esc before QDialog's own handling. Esc therefore runs SpeedButton3Click()
    // and records mrNo, where a bare reject() would leave `resultado` unchanged.
    No2->setShortcut(QKeySequence(Qt::Key_Escape));
    addAction(No2);
    PlayerErro = new TPlayerSom(vemra::arquivoSomErro(), this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
    vemra::on(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    vemra::on(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    vemra::on(No2, &QAction::triggered, this, [this] { SpeedButton3Click(); });
    vemra::on(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    // Runs last because it writes to the three buttons and to No2; the class name makes plain that
    // this version is the one called.
    TF_ImpressaoEtiquetasMensagem::retraduz();
}

void TF_ImpressaoEtiquetasMensagem::retraduz() {
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton3->setText(tr("&Não"));
    SpeedButton1->setText(tr("&OK"));
    No2->setText(tr("&Não"));
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton2Click() {
    TiraFoco();
    // Stored before done(), so the answer is in place by the time exec() returns. Here `resultado`
    // is 6 while exec() gives 1.
    resultado = mrYes;
    done(mrOk);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton3Click() {
    TiraFoco();
    // The pair for "Não" is 7 in `resultado` and 2 from exec().
    resultado = mrNo;
    done(mrCancel);
}

void TF_ImpressaoEtiquetasMensagem::SpeedButton1Click() {
    // Both values are 1 here. If the window closes without one of these three handlers,
    // `resultado` keeps its earlier value, which is 0 in a new window.
    resultado = mrOk;
    done(mrOk);
}

void TF_ImpressaoEtiquetasMensagem::showEvent(QShowEvent* evento) {
    TJanela5::showEvent(evento);
    // The sound plays at each show; this window has no flag like DisparaSomErro to silence it.
    PlayerErro->toca();
}
