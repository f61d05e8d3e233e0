/*
 * Draws query results as tables on the landscape pages of a printer. desenhaTabelas asks Pagina
 * whether the next rows fit, starts a page when they don't, and lets it draw titles and rows,
 * while larguras shares the page width among the columns. Pagina keeps the painter and the write
 * position, which each drawn row moves down.
 */
#include "rastreio/tela/pintorrastreio.h"

#include "db/query.h"
#include "rastreio/rastreio.h"
#include "rastreio/saida.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace rastreio {

namespace {

// One print job: the constructor starts the first page and the destructor ends the painter, so the
// document is finished only when the object goes out of scope. Methods that change the font put it
// back, because medidas() measures with the painter's current font.
class Pagina {
public:
    Pagina(QPrinter& impressora, const QString& titulo) : impressora_(impressora), titulo_(titulo) {
        // The orientation is set before the painter begins, so the first page is already landscape
        // and area_ is measured from that layout.
        impressora_.setPageOrientation(QPageLayout::Landscape);
        pintor_.begin(&impressora_);
        QFont fonte(QStringLiteral("DejaVu Sans"), 7);
        pintor_.setFont(fonte);
        area_ = impressora_.pageLayout().paintRectPixels(impressora_.resolution());
        // The painter's origin is the corner of the printable area, so the margins' offset is
        // dropped and only the size is kept.
        area_.moveTo(0, 0);
        // Must be known before cabecalho(), which places everything in multiples of it.
        altura_ = QFontMetricsF(fonte, &impressora_).height() * 1.25;
        cabecalho();
    }
    ~Pagina() { pintor_.end(); }

    double largura() const { return area_.width(); }
    QFontMetricsF medidas() { return QFontMetricsF(pintor_.font(), &impressora_); }

    // Room for `linhas` more lines, else a new page.
    bool cabe(int linhas) const { return y_ + altura_ * (linhas + 1) <= area_.height() - altura_; }
    void novaPagina() {
        impressora_.newPage();
        cabecalho();
    }
    void linha(const QStringList& celulas, const std::vector<double>& colunas, bool negrito = false) {
        QFont f = pintor_.font();
        f.setBold(negrito);
        pintor_.setFont(f);
        double x = 0;
        for (int c = 0; c < celulas.size() && c < int(colunas.size()); ++c) {
            // The 4 units taken off keep a gap between columns; a text wider than the rest ends in
            // an ellipsis.
            const QRectF caixa(x, y_, colunas[std::size_t(c)] - 4, altura_);
            pintor_.drawText(caixa, Qt::AlignLeft | Qt::AlignVCenter,
                             medidas().elidedText(celulas[c], Qt::ElideRight, caixa.width()));
            x += colunas[std::size_t(c)];
        }
        f.setBold(false);
        pintor_.setFont(f);
        y_ += altura_;
    }
    void titulo(const QString& texto) {
        QFont f = pintor_.font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() + 2);
        pintor_.setFont(f);
        y_ += altura_ * 0.5;
        pintor_.drawText(QRectF(0, y_, area_.width(), altura_ * 1.4), Qt::AlignLeft | Qt::AlignVCenter, texto);
        y_ += altura_ * 1.4;
        f.setBold(false);
        f.setPointSizeF(f.pointSizeF() - 2);
        pintor_.setFont(f);
    }

private:
    void cabecalho() {
        ++pagina_;
        y_ = 0;
        QFont f = pintor_.font();
        f.setBold(true);
        f.setPointSizeF(f.pointSizeF() + 4);
        pintor_.setFont(f);
        pintor_.drawText(QRectF(0, 0, area_.width(), altura_ * 2), Qt::AlignLeft | Qt::AlignVCenter, titulo_);
        f.setBold(false);
        f.setPointSizeF(f.pointSizeF() - 4);
        pintor_.setFont(f);
        pintor_.drawText(QRectF(0, 0, area_.width(), altura_ * 2), Qt::AlignRight | Qt::AlignVCenter,
                         QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy hh:mm")));
        pintor_.drawText(QRectF(0, area_.height() - altura_, area_.width(), altura_), Qt::AlignCenter,
                         QCoreApplication::translate("Rastreio", "Página %1").arg(pagina_));
        // The heading takes two lines and half a line stays free below it.
        y_ = altura_ * 2.5;
    }

    QPrinter& impressora_;
    QString titulo_;
    QPainter pintor_;
    QRectF area_;
    double altura_ = 0;
    double y_ = 0;
    int pagina_ = 0;
};

// Widths in proportion to each column's widest text (titles included, a few rows looked at), filling the page.
std::vector<double> larguras(Pagina& p, const db::Query& q, const QStringList& titulos) {
    std::vector<double> l(std::size_t(q.fieldCount()), 0);
    QFontMetricsF m = p.medidas();
    for (int c = 0; c < q.fieldCount(); ++c) {
        double w = m.horizontalAdvance(titulos[c]);
        // Only the first 200 rows are measured, which bounds the cost of long tables; a wider text
        // further down is elided by linha().
        for (int r = 0; r < std::min(q.recordCount(), 200); ++r)
            w = std::max(w, m.horizontalAdvance(textoCelula(q, r, c)));
        l[std::size_t(c)] = w + 8;
    }
    double total = 0;
    for (double w : l) total += w;
    // Widths of 50 and 150 on a page 1000 wide are multiplied by 5, giving 250 and 750. The test
    // avoids a division by zero when there are no columns.
    if (total > 0)
        for (double& w : l) w *= p.largura() / total;
    return l;
}

}  // namespace

void desenhaTabelas(QPrinter& impressora, const QString& titulo, const Tabelas& tabelas) {
    Pagina p(impressora, titulo);
    for (const auto& [nome, q] : tabelas) {
        // The title takes 1.9 lines, the column titles 1 and the first row 1, so 3.9 in all;
        // cabe(3) asks for 4 above the foot line, and a title is not left alone at the bottom.
        if (!p.cabe(3)) p.novaPagina();
        p.titulo(QStringLiteral("%1 (%2)").arg(nome).arg(q->recordCount()));
        QStringList titulos;
        for (int c = 0; c < q->fieldCount(); ++c) titulos << Rastreio::tituloColuna(q->fieldName(c));
        const std::vector<double> colunas = larguras(p, *q, titulos);
        p.linha(titulos, colunas, true);
        for (int r = 0; r < q->recordCount(); ++r) {
            if (!p.cabe(1)) {
                p.novaPagina();
                p.linha(titulos, colunas, true);
            }
            QStringList celulas;
            for (int c = 0; c < q->fieldCount(); ++c) celulas << textoCelula(*q, r, c);
            p.linha(celulas, colunas);
        }
    }
}

}  // namespace rastreio
