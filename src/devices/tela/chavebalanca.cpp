/*
 * Paints a checkable button as a sliding switch and turns its clicks into the signals ligou and
 * desligou. The inherited checked state is the only state kept: a click toggles it before the
 * handler runs, setLigada changes it silently, and painting reads it for the colour, knob side and
 * caption.
 */
#include "devices/tela/chavebalanca.h"

#include "common/guard.h"

#include <QPainter>
#include <QSignalBlocker>

ChaveBalanca::ChaveBalanca(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("b_Liga"));
    setCheckable(true);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    setToolTip(tr("Balança ligada / desligada"));
    vemra::on(this, &QAbstractButton::clicked, this, [this](bool ligado) {
        if (ligado)
            emit ligou();
        else
            emit desligou();
    });
}

void ChaveBalanca::setLigada(bool ligada) {
    // Blocking signals does not stop the repaint, which setChecked requests directly.
    const QSignalBlocker calado(this);
    setChecked(ligada);
}

QSize ChaveBalanca::sizeHint() const {
    const int altura = fontMetrics().height() + 10;
    return {altura * 2 + fontMetrics().horizontalAdvance(tr("DESL")) + 8, altura};
}

void ChaveBalanca::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF trilho = QRectF(rect()).adjusted(1, 1, -1, -1);
    const qreal raio = trilho.height() / 2;
    const QColor fundo = !isEnabled() ? palette().color(QPalette::Button)
                         : ligada()   ? QColor(0x2e, 0x9d, 0x3a)
                                      : QColor(0x9a, 0x9a, 0x9a);
    p.setPen(Qt::NoPen);
    p.setBrush(fundo);
    p.drawRoundedRect(trilho, raio, raio);
    // The knob sits 2 pixels inside the track: a widget 26 pixels high has a track of 24 and a
    // knob of 20.
    const qreal lado = trilho.height() - 4;
    const QRectF botao(ligada() ? trilho.right() - lado - 2 : trilho.left() + 2, trilho.top() + 2, lado, lado);
    p.setBrush(Qt::white);
    p.drawEllipse(botao);
    p.setPen(Qt::white);
    QFont fonte = font();
    fonte.setBold(true);
    p.setFont(fonte);
    // The caption is centred in the part of the track the knob leaves free, so it changes sides
    // with the state.
    const QRectF texto =
        ligada() ? trilho.adjusted(raio / 2, 0, -lado - 4, 0) : trilho.adjusted(lado + 4, 0, -raio / 2, 0);
    p.drawText(texto, Qt::AlignCenter, ligada() ? tr("LIG") : tr("DESL"));
}
