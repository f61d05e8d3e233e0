/*
 * Builds the toolbar strip and gives its buttons their look. The constructor stacks the margin,
 * the button row and the line below; the methods that add buttons, dividers and gaps create the
 * widget under ToolBar1 and leave its place to insere. That placement depends on the stretch the
 * constructor puts in the row.
 */
#include "forms/barra.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The # selectors match the object names set in the constructor; a renamed widget loses its white
// background. The transparent border reserves the pixel that the hover border fills, so buttons do
// not shift under the mouse.
const char* const kEstiloBarra =
    "QWidget#ToolBar1, QWidget#Panel_TopToolBar, QWidget#Panel_ToolBar { background: white; }"
    "QToolButton { color: #000080; font-weight: bold; border: 1px solid transparent; border-radius: 3px;"
    "  padding: 1px 6px; background: transparent; }"
    "QToolButton:hover { border-color: #9DB3D6; background: #EEF3FB; }"
    "QToolButton:pressed { background: #D5E1F5; }"
    "QToolButton:disabled { color: #9A9AAA; }";

}  // namespace

// Bold and navy are also set through font and palette because the style sheet reaches just the
// bar's own descendants, and this function serves buttons elsewhere too. Without a picture the
// button shows its text alone.
void estiloBotaoBarra(QToolButton* botao, Figura imagem, int tamanhoFigura) {
    botao->setAutoRaise(true);
    botao->setToolButtonStyle(imagem == Figura::Nenhuma ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextUnderIcon);
    botao->setIcon(figura(imagem));
    botao->setIconSize(QSize(tamanhoFigura, tamanhoFigura));
    botao->setFocusPolicy(Qt::NoFocus);
    QFont fonte = botao->font();
    fonte.setBold(true);
    botao->setFont(fonte);
    QPalette paleta = botao->palette();
    paleta.setColor(QPalette::ButtonText, QColor(0, 0, 0x80));
    botao->setPalette(paleta);
}

TBarraFerramentas::TBarraFerramentas(QWidget* parent, int alturaBotao) : QWidget(parent), alturaBotao_(alturaBotao) {
    setObjectName(QStringLiteral("Panel_ToolBar"));
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kEstiloBarra));
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    Panel_TopToolBar = new QWidget(this);
    Panel_TopToolBar->setObjectName(QStringLiteral("Panel_TopToolBar"));
    Panel_TopToolBar->setAttribute(Qt::WA_StyledBackground);
    Panel_TopToolBar->setFixedHeight(5);
    coluna->addWidget(Panel_TopToolBar);

    ToolBar1 = new QWidget(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setAttribute(Qt::WA_StyledBackground);
    linha_ = new QHBoxLayout(ToolBar1);
    linha_->setContentsMargins(2, 0, 2, 2);
    linha_->setSpacing(1);
    // Has to be in the row before the first insere call, which counts on it being the last item.
    linha_->addStretch(1);
    coluna->addWidget(ToolBar1);

    Bevel_Panel = new QFrame(this);
    Bevel_Panel->setObjectName(QStringLiteral("Bevel_Panel"));
    Bevel_Panel->setFrameShape(QFrame::HLine);
    Bevel_Panel->setFrameShadow(QFrame::Sunken);
    coluna->addWidget(Bevel_Panel);
}

// Without antesDe, or when it is not in this row, indexOf's -1 sends the item to the end, just
// before the stretch: with three buttons and the stretch, count() is 4 and the new item goes to
// index 3.
void TBarraFerramentas::insere(QWidget* item, QWidget* antesDe) {
    const int posicao = antesDe ? linha_->indexOf(antesDe) : -1;
    // The stretch that keeps the buttons to the left is the last item of the row.
    linha_->insertWidget(posicao >= 0 ? posicao : linha_->count() - 1, item);
}

QToolButton* TBarraFerramentas::adicionaBotao(const QString& nome, Figura imagem, QWidget* antesDe) {
    auto* botao = new QToolButton(ToolBar1);
    botao->setObjectName(nome);
    estiloBotaoBarra(botao, imagem);
    // The 24 added for a picture equals the default icon size: a bar made with 26 gives buttons at
    // least 50 high with a picture and 26 without.
    botao->setMinimumHeight(alturaBotao_ + (imagem == Figura::Nenhuma ? 0 : 24));
    botao->setMinimumWidth(64);
    insere(botao, antesDe);
    return botao;
}

QFrame* TBarraFerramentas::adicionaDivisor(const QString& nome, QWidget* antesDe) {
    auto* divisor = new QFrame(ToolBar1);
    divisor->setObjectName(nome);
    divisor->setFrameShape(QFrame::VLine);
    divisor->setFrameShadow(QFrame::Sunken);
    divisor->setFixedWidth(8);
    insere(divisor, antesDe);
    return divisor;
}

// The gap is a widget rather than a layout spacer, so it can itself be passed as antesDe or
// hidden.
QWidget* TBarraFerramentas::adicionaEspaco(const QString& nome, int largura, QWidget* antesDe) {
    auto* espaco = new QWidget(ToolBar1);
    espaco->setObjectName(nome);
    espaco->setFixedWidth(largura);
    insere(espaco, antesDe);
    return espaco;
}
