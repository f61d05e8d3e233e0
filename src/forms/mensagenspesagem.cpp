/*
 * Shows the operator why a weighing is refused and lets a supervisor's login overrule it. The two
 * buttons, or F5 and F4, lead to the click methods, which settle `liberado_` and then call
 * `done()`; that hands the outcome to the station as its cancelled flag before the window closes.
 * `showEvent()` clears the previous answer, so the same window can be shown again. With a null
 * station the window still works but reports and logs nothing.
 */
#include "forms/mensagenspesagem.h"

#include "common/guard.h"
#include "forms/painelmensagem.h"
#include "forms/verificasenha.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

TCF_MensagensPesagemDesossa::TCF_MensagensPesagemDesossa(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("CF_MensagensPesagemDesossa"));
    Panel_ToolBar->hide();
}

// `estacao` is not owned and must outlive the window, since `done()` still calls it.
TF_MensagensPesagemDesossa::TF_MensagensPesagemDesossa(TEstacaoRejeicao* estacao, QWidget* parent)
    : TCF_MensagensPesagemDesossa(parent), estacao_(estacao) {
    setObjectName(QStringLiteral("F_MensagensPesagemDesossa"));
    setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
    auto* coluna = new QVBoxLayout(Corpo);
    coluna->setContentsMargins(20, 18, 20, 14);
    Label1 = new QLabel(Corpo);
    Label1->setObjectName(QStringLiteral("Label1"));
    estiloTextoMensagem(Label1, 20, 0xFF0000);
    Label1->setMinimumWidth(620);
    coluna->addWidget(Label1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    const auto botao = [this](const char* nome, Figura imagem) {
        auto* b = new QToolButton(Corpo);
        b->setObjectName(QString::fromLatin1(nome));
        estiloBotaoBarra(b, imagem, 32);
        b->setMinimumSize(150, 66);
        QFont fonte = b->font();
        fonte.setPointSize(12);
        b->setFont(fonte);
        return b;
    };
    B_Continuar = botao("B_Continuar", Figura::Continua);
    B_Cancelar = botao("B_Cancelar", Figura::Cancela);
    botoes->addWidget(B_Continuar);
    botoes->addSpacing(24);
    botoes->addWidget(B_Cancelar);
    botoes->addStretch(1);
    coluna->addLayout(botoes);
    // Without key preview, `FormKeyDown` would not get F5 and F4 ahead of the focused control.
    setKeyPreview(true);
    vemra::on(B_Continuar, &QToolButton::clicked, this, [this] { B_ContinuarClick(); });
    vemra::on(B_Cancelar, &QToolButton::clicked, this, [this] { B_CancelarClick(); });
    TF_MensagensPesagemDesossa::retraduz();
}

void TF_MensagensPesagemDesossa::retraduz() {
    TCF_MensagensPesagemDesossa::retraduz();
    setWindowTitle(tr("Mensagem"));
    // The function keys are the same in every language; the Alt letters follow the captions.
    B_Continuar->setText(QStringLiteral("<F5> ") + tr("&Continuar"));
    B_Continuar->setToolTip(tr("Liberação para Aceitar o Peso"));
    B_Cancelar->setText(QStringLiteral("<F4> ") + tr("Cancela&r"));
    B_Cancelar->setToolTip(tr("Fecha a Janela"));
}

// F5 or F4 with Shift, Ctrl or Alt goes to the base, as does F5 while `B_Continuar` is hidden. The
// keypad flag is masked out so that it does not count as a modifier.
bool TF_MensagensPesagemDesossa::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    if ((tecla->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        if (tecla->key() == Qt::Key_F5 && B_Continuar->isVisibleTo(this)) {
            B_ContinuarClick();
            return true;
        }
        if (tecla->key() == Qt::Key_F4) {
            B_CancelarClick();
            return true;
        }
    }
    return TCF_MensagensPesagemDesossa::FormKeyDown(tecla, controle);
}

void TF_MensagensPesagemDesossa::showEvent(QShowEvent* evento) {
    TCF_MensagensPesagemDesossa::showEvent(evento);
    liberado_ = false;
    liberador_.clear();
    vemra::guarded([this] {
        if (estacao_) estacao_->setCancelou(false);
    });
}

void TF_MensagensPesagemDesossa::done(int resultado) {
    // Whatever closes the window, only an accepted release lets the weighing go on.
    vemra::guarded([this] {
        // Set before the base ends `exec()`, so the caller finds the flag ready on return. A close
        // from the title bar gets here with `liberado_` still false and so counts as a cancel.
        if (estacao_) estacao_->setCancelou(!liberado_);
    });
    TCF_MensagensPesagemDesossa::done(resultado);
}

// Closes first and logs afterwards, with an empty name because nobody released.
void TF_MensagensPesagemDesossa::B_CancelarClick() {
    liberado_ = false;
    done(mrCancel);
    if (estacao_) estacao_->GravaLog(QString());
}

// A login that ends without `Conected` changes nothing: the window stays open for another try or a
// cancel. `liberado_` must be set before `done()`, which reads it.
void TF_MensagensPesagemDesossa::B_ContinuarClick() {
    auto login = std::make_unique<TF_LoginLiberacaoPesagemDesossa>(this);
    login->exec();
    if (!login->Conected) return;
    // The release counts only once its log row is written: a failed write leaves the weighing refused and
    // the window open, its error shown.
    if (estacao_) estacao_->GravaLog(login->Username);
    liberado_ = true;
    liberador_ = login->Username;
    done(mrOk);
}
