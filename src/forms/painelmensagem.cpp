/*
 * Gives operator messages their look and builds the framed panel that carries one.
 * estiloTextoMensagem does the styling for the panel's caption and for labels elsewhere; further
 * content goes into a layout below the caption.
 */
#include "forms/painelmensagem.h"

#include <QLabel>
#include <QVBoxLayout>

void estiloTextoMensagem(QLabel* rotulo, int pontos, QRgb cor) {
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    // A size of 0 or less keeps the label's own size.
    if (pontos > 0) fonte.setPointSize(pontos);
    rotulo->setFont(fonte);
    QPalette paleta = rotulo->palette();
    // QColor built from a QRgb ignores alpha, so 0xBF0000 is opaque.
    paleta.setColor(QPalette::WindowText, QColor(cor));
    rotulo->setPalette(paleta);
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setWordWrap(true);
}

TPainelMensagem::TPainelMensagem(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    // Without this the background colour set below would not be painted.
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(0xF0, 0xF0, 0xF0));
    setPalette(paleta);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(16, 14, 16, 10);
    rotulo_ = new QLabel(this);
    rotulo_->setObjectName(QStringLiteral("Caption"));
    estiloTextoMensagem(rotulo_, 14);
    rotulo_->setTextInteractionFlags(Qt::NoTextInteraction);
    rotulo_->setMinimumWidth(420);
    coluna->addWidget(rotulo_, 1);
    conteudo_ = new QVBoxLayout;
    coluna->addLayout(conteudo_);
}

QString TPainelMensagem::caption() const {
    return rotulo_->text();
}

void TPainelMensagem::setCaption(const QString& texto) {
    rotulo_->setText(texto);
    // An empty caption is hidden, leaving its space to the content.
    rotulo_->setVisible(!texto.isEmpty());
}

void TPainelMensagem::setTamanhoFonte(int pontos) {
    // Also restores the default dark red, replacing another colour set on the label.
    estiloTextoMensagem(rotulo_, pontos);
}
