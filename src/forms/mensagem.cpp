/*
 * Builds one window holding two alternative panels, a captioned one with up to three buttons and
 * one for multi-line text. The choice is made late, in showEvent(), from the caption of Panel1, so
 * a caller sets the caption before exec(). The answers end in done() with mrOk or mrCancel.
 * MostraMensagem() prepares the multi-line form and runs it through naThreadDaTela().
 */
#include "forms/mensagem.h"

#include "common/guard.h"
#include "forms/painelmensagem.h"
#include "forms/som.h"
#include "forms/threadui.h"

#include <QAction>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* botaoMensagem(QWidget* dono, const QString& nome, Figura imagem) {
    auto* botao = new QToolButton(dono);
    botao->setObjectName(nome);
    estiloBotaoBarra(botao, imagem, 28);
    botao->setMinimumSize(120, 58);
    QFont fonte = botao->font();
    fonte.setPointSize(11);
    botao->setFont(fonte);
    return botao;
}

}  // namespace

TF_Mensagem::TF_Mensagem(QWidget* parent) : TJanela5(parent, ModoEnter::Dialogo) {
    setObjectName(QStringLiteral("F_Mensagem"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    Panel_ToolBar->hide();
    auto* coluna = new QVBoxLayout(Corpo);
    coluna->setContentsMargins(0, 0, 0, 0);

    Panel1 = new TPainelMensagem(Corpo);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* resumo = new QGridLayout;
    // The labels are appended in number order because Label(n) reads position n - 1: Label(5) is
    // Labels[4]. A number outside 1 to 11 gives null, so this loop must run before the layout
    // below and before retraduz(), which uses the pointers untested.
    for (int i = 1; i <= 11; ++i) {
        auto* rotulo = new QLabel(Panel1);
        rotulo->setObjectName(QStringLiteral("Label%1").arg(i));
        rotulo->hide();
        Labels << rotulo;
    }
    // Caption and value of each summary line: Produto, Número Caixa, Peso Bruto, Tara, Peso Líquido.
    const int pares[][2] = {{2, 5}, {3, 6}, {4, 7}, {8, 9}, {10, 11}};
    // Row 0 pairs Label2 with Label5, and row 3 pairs Label8 with Label9. Label1 follows in row 5
    // across both columns.
    for (int linha = 0; linha < 5; ++linha) {
        resumo->addWidget(Label(pares[linha][0]), linha, 0);
        resumo->addWidget(Label(pares[linha][1]), linha, 1);
    }
    resumo->addWidget(Label(1), 5, 0, 1, 2);
    Panel1->conteudo()->addLayout(resumo);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    SpeedButton2 = botaoMensagem(Panel1, QStringLiteral("SpeedButton2"), Figura::Ok);
    SpeedButton1 = botaoMensagem(Panel1, QStringLiteral("SpeedButton1"), Figura::Ok);
    SpeedButton3 = botaoMensagem(Panel1, QStringLiteral("SpeedButton3"), Figura::Cancela);
    // The layout order, not the order of the numbers, decides what the operator sees: Sim, Ok,
    // Não.
    botoes->addWidget(SpeedButton2);
    botoes->addWidget(SpeedButton1);
    botoes->addWidget(SpeedButton3);
    botoes->addStretch(1);
    Panel1->conteudo()->addLayout(botoes);
    coluna->addWidget(Panel1, 1);

    pnlMsgLinhas = new QFrame(Corpo);
    pnlMsgLinhas->setObjectName(QStringLiteral("pnlMsgLinhas"));
    // The cast is needed because the member is declared as a plain QWidget, which has no frame
    // settings.
    static_cast<QFrame*>(pnlMsgLinhas)->setFrameShape(QFrame::Panel);
    static_cast<QFrame*>(pnlMsgLinhas)->setFrameShadow(QFrame::Raised);
    auto* linhas = new QVBoxLayout(pnlMsgLinhas);
    linhas->setContentsMargins(20, 18, 20, 12);
    lblPnlMsg = new QLabel(pnlMsgLinhas);
    lblPnlMsg->setObjectName(QStringLiteral("lblPnlMsg"));
    estiloTextoMensagem(lblPnlMsg, 14);
    lblPnlMsg->setMinimumWidth(560);
    linhas->addWidget(lblPnlMsg, 1);
    btnOkMsg = botaoMensagem(pnlMsgLinhas, QStringLiteral("btnOkMsg"), Figura::Ok);
    linhas->addWidget(btnOkMsg, 0, Qt::AlignHCenter);
    coluna->addWidget(pnlMsgLinhas, 1);

    PlayerErro = new TPlayerSom(vemra::arquivoSomErro(), this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));

    auto* teclaF5 = new QAction(this);
    teclaF5->setShortcut(QKeySequence(Qt::Key_F5));
    // The action belongs to the window, so F5 works with either panel. It calls the handler
    // directly instead of clicking the button, so it answers mrOk even when SpeedButton1 is
    // hidden.
    addAction(teclaF5);
    vemra::on(teclaF5, &QAction::triggered, this, [this] { SpeedButton1Click(); });
    vemra::on(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    vemra::on(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    vemra::on(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(); });
    vemra::on(btnOkMsg, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    TF_Mensagem::retraduz();
}

void TF_Mensagem::retraduz() {
    SpeedButton2->setText(tr("&Sim"));
    SpeedButton1->setText(tr("&Ok <F5>"));
    SpeedButton3->setText(tr("&Não"));
    btnOkMsg->setText(tr("&Ok <F5>"));
    Label(2)->setText(tr("Produto:"));
    Label(3)->setText(tr("Número Caixa:"));
    Label(4)->setText(tr("Peso Bruto:"));
    Label(8)->setText(tr("Tara:"));
    Label(10)->setText(tr("Peso Líquido:"));
}

void TF_Mensagem::SpeedButton2Click() {
    TiraFoco();
    done(mrOk);
}

void TF_Mensagem::SpeedButton1Click() {
    done(mrOk);
}

void TF_Mensagem::SpeedButton3Click() {
    TiraFoco();
    done(mrCancel);
}

void TF_Mensagem::showEvent(QShowEvent* evento) {
    vemra::guarded([this] {
        // A caption of blanks counts as empty and selects the multi-line panel.
        if (!Panel1->caption().trimmed().isEmpty()) {
            pnlMsgLinhas->hide();
            for (QLabel* rotulo : Labels) rotulo->hide();
        } else {
            Panel1->hide();  // nothing in the caption: the window shows its multi-line text
        }
        // The size must be settled after one panel is hidden and before the base class runs, since
        // the base centres the window by its current size.
        adjustSize();
    });
    TJanela5::showEvent(evento);
    PlayerErro->toca();
}

void MostraMensagem(const QString& texto, int tamanhoFonte) {
    // The lambda holds the arguments by reference, so it has to finish before this function
    // returns.
    naThreadDaTela([&] {
        TF_Mensagem janela;
        // The empty caption is what makes showEvent() keep the multi-line panel; hiding Panel1
        // alone would not decide it.
        janela.Panel1->setCaption(QString());
        janela.Panel1->hide();
        janela.pnlMsgLinhas->show();
        janela.lblPnlMsg->setText(texto);
        // Replaces the 14 points set by the constructor.
        estiloTextoMensagem(janela.lblPnlMsg, tamanhoFonte);
        janela.exec();
    });
}
