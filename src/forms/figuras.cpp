/*
 * Draws the toolbar pictures with QPainter and returns them as icons. `figura` prepares a
 * transparent pixmap per size and scales the painter, and `desenha` then works in one 24 by 24
 * coordinate space whatever the real size. Later shapes cover earlier ones, so the order of the
 * drawing calls is part of each picture. Pen and brush carry over from call to call, including
 * those set by the helpers `folha` and `lupa`.
 */
#include "forms/figuras.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

const QColor kAzul(0x1F, 0x4E, 0x9A);
const QColor kVerde(0x2E, 0x8B, 0x3E);
const QColor kVermelho(0xC0, 0x20, 0x20);
const QColor kCinza(0x60, 0x60, 0x60);
const QColor kPapel(0xFD, 0xFD, 0xF5);

// Leaves the grey pen and the paper brush set, so a caller that draws something else in another
// colour must set its own afterwards.
void folha(QPainter& p, const QRectF& r) {
    p.setPen(QPen(kCinza, 1.2));
    p.setBrush(kPapel);
    p.drawRect(r);
}

void lupa(QPainter& p, QPointF centro, qreal raio) {
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.setPen(QPen(kAzul, 2.2));
    p.drawEllipse(centro, raio, raio);
    p.setPen(QPen(kCinza, 3.2, Qt::SolidLine, Qt::RoundCap));
    // The handle runs down and to the right at 45 degrees. The rim lies at about 0.707 of the
    // radius on each axis, so 0.72 starts just outside it. For centre (10, 10) and radius 6 it
    // goes from 14.32 to 20.2 on both axes, which leaves room for the round cap inside 24.
    p.drawLine(centro + QPointF(raio * 0.72, raio * 0.72), centro + QPointF(raio * 1.7, raio * 1.7));
}

// Coordinates run from 0 to 24 with y growing downwards. There is no default case, so a new
// `Figura` value without a case here would give a fully transparent picture.
void desenha(QPainter& p, Figura qual) {
    switch (qual) {
        case Figura::Nenhuma:
            break;
        case Figura::Sair:
            p.setPen(QPen(kCinza, 1.5));
            p.setBrush(QColor(0xB0, 0x7A, 0x4A));
            p.drawRect(QRectF(4, 2.5, 11, 19));
            p.setPen(QPen(kVermelho, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(11, 12), QPointF(21.5, 12));
            // The arrow head meets the shaft at its tip (21.5, 12), with both arms going back 4
            // units and 4 units up or down. A polyline is not filled, so the brown brush of the
            // door does not show in it.
            p.drawPolyline(QPolygonF({QPointF(17.5, 8), QPointF(21.5, 12), QPointF(17.5, 16)}));
            break;
        case Figura::Ok:
        case Figura::Continua:
            p.setPen(QPen(kVerde, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(4, 12.5), QPointF(9.5, 18), QPointF(20, 5.5)}));
            break;
        case Figura::Cancela:
            p.setPen(QPen(kVermelho, 3.4, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(5.5, 5.5), QPointF(18.5, 18.5));
            p.drawLine(QPointF(18.5, 5.5), QPointF(5.5, 18.5));
            break;
        case Figura::Novo:
            folha(p, QRectF(5, 2.5, 13, 18));
            p.setPen(QPen(kVerde, 2.6, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(17, 13), QPointF(17, 22));
            p.drawLine(QPointF(12.5, 17.5), QPointF(21.5, 17.5));
            break;
        case Figura::Grava:
            p.setPen(QPen(kAzul.darker(130), 1.2));
            p.setBrush(kAzul);
            p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
            p.setBrush(Qt::white);
            p.drawRect(QRectF(6.5, 3, 11, 7));
            p.setBrush(QColor(0xCC, 0xCC, 0xCC));
            // The grey plate ends at 14 + 7 = 21, exactly the lower edge of the blue body (3 +
            // 18).
            p.drawRect(QRectF(7, 14, 10, 7));
            break;
        case Figura::Localiza:
            lupa(p, QPointF(10, 10), 6);
            break;
        case Figura::Detalhe:
            folha(p, QRectF(3.5, 2.5, 17, 19));
            p.setPen(QPen(kAzul, 1.6));
            for (qreal y : {7.0, 11.0, 15.0, 19.0 - 0.5}) p.drawLine(QPointF(6.5, y), QPointF(17.5, y));
            break;
        case Figura::Imprime:
            folha(p, QRectF(7, 2.5, 10, 8));
            p.setPen(QPen(kCinza, 1.2));
            p.setBrush(QColor(0x9A, 0xA4, 0xB0));
            // The body starts at y 9 and hides the end of the upper sheet, which reaches 10.5. The
            // lower sheet is drawn afterwards, from y 15, so it appears to come out over the body.
            p.drawRoundedRect(QRectF(2.5, 9, 19, 9), 2, 2);
            folha(p, QRectF(7, 15, 10, 7));
            p.setPen(QPen(kVerde, 2));
            // A point is as large as its pen, so the width of 2 is what makes the dot visible.
            p.drawPoint(QPointF(18.5, 11.5));
            break;
        case Figura::Grafico:
            p.setPen(QPen(kCinza, 1.4));
            p.drawLine(QPointF(3, 21), QPointF(21, 21));
            p.setPen(Qt::NoPen);
            p.setBrush(kAzul);
            // Top plus height is 21 for each bar (12 + 9, 6 + 15, 9 + 12), so they all stand on
            // the axis drawn above. A change of height needs the matching change of top.
            p.drawRect(QRectF(5, 12, 3.5, 9));
            p.setBrush(kVerde);
            p.drawRect(QRectF(10.5, 6, 3.5, 15));
            p.setBrush(kVermelho);
            p.drawRect(QRectF(16, 9, 3.5, 12));
            break;
        case Figura::Visualiza:
            folha(p, QRectF(3, 2.5, 13, 17));
            // The lens has an opaque fill and must follow the sheet, whose corner it covers.
            lupa(p, QPointF(13, 12.5), 4.5);
            break;
        case Figura::Exporta:
            folha(p, QRectF(3, 2.5, 13, 19));
            p.setPen(QPen(kVerde, 1.2));
            for (qreal y : {7.0, 11.0, 15.0}) p.drawLine(QPointF(5, y), QPointF(14, y));
            p.setPen(QPen(kAzul, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawLine(QPointF(12, 15), QPointF(21.5, 15));
            p.drawPolyline(QPolygonF({QPointF(18, 11.5), QPointF(21.5, 15), QPointF(18, 18.5)}));
            break;
        case Figura::Envia:
            p.setPen(QPen(kCinza, 1.3));
            p.setBrush(kPapel);
            p.drawRect(QRectF(2.5, 5.5, 19, 13));
            // The three points form the flap; being an open line, it adds no stroke along the top
            // edge.
            p.drawPolyline(QPolygonF({QPointF(2.5, 5.5), QPointF(12, 13), QPointF(21.5, 5.5)}));
            break;
        case Figura::Tabela:
            folha(p, QRectF(2.5, 3.5, 19, 17));
            p.setPen(QPen(kAzul, 1.2));
            for (qreal y : {8.0, 12.5, 16.5}) p.drawLine(QPointF(2.5, y), QPointF(21.5, y));
            p.drawLine(QPointF(9, 3.5), QPointF(9, 20.5));
            break;
        case Figura::Chave: {
            p.setPen(QPen(QColor(0x8A, 0x6A, 0x10), 1.4));
            p.setBrush(QColor(0xE8, 0xC0, 0x30));
            QPainterPath chave;
            chave.addEllipse(QPointF(7, 12), 5, 5);
            chave.addRect(QRectF(11, 10.5, 11, 3));
            chave.addRect(QRectF(17, 13.5, 2, 3.5));
            chave.addRect(QRectF(20, 13.5, 2, 2.5));
            // The ring reaches x 12 and the shaft starts at x 11, so the two overlap. Simplifying
            // merges the parts into one path without crossing edges, and the outline follows the
            // key as a whole.
            p.drawPath(chave.simplified());
            // The hole is a white disc painted on top of the key, not an opening, so it stays
            // white on any background.
            p.setBrush(Qt::white);
            p.drawEllipse(QPointF(5.5, 12), 1.6, 1.6);
            break;
        }
    }
}

}  // namespace

// `Nenhuma` gives a null icon, not a blank picture. The others get two pixmaps, so QIcon can
// choose the sharper one on high-density screens.
QIcon figura(Figura qual) {
    QIcon icone;
    if (qual == Figura::Nenhuma) return icone;
    for (const int lado : {24, 48}) {
        QPixmap pixmap(lado, lado);
        // A new pixmap has undefined contents, so it must be cleared before anything is drawn on
        // it.
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(lado / 24.0, lado / 24.0);
        desenha(p, qual);
        // The painter must be finished before its pixmap is handed to the icon.
        p.end();
        icone.addPixmap(pixmap);
    }
    return icone;
}
