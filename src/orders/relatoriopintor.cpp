/*
 * Draws a finished weighing report on a printer, working in millimetres from the paper's top left
 * corner. desenhaRelatorio sets up the page and walks the report's pages: each gets its header,
 * then its bands from top to bottom, then its footer. Folha converts every position to device
 * pixels, and the drawing functions share that one object and the painter behind it. A band's
 * texts are read by position, so their order must match what montaBandas puts in them. The page
 * breaks are taken as given: nothing here measures whether a page's bands fit above the footer.
 */
#include "orders/relatoriopintor.h"

#include "db/error.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

namespace {

// Free functions have no tr of their own; translations of these texts are looked up under the
// context "RelatorioPesagem".
QString tr(const char* texto) {
    return QCoreApplication::translate("RelatorioPesagem", texto);
}

constexpr double kMargem = 10;
constexpr double kLargura = 210;
constexpr double kAltura = 297;
// The header takes 10 to 52 mm, its closing line at 51, so the bands start at 52. The footer line
// is at 297 - 10 - 8 = 279, which leaves 227 mm for bands. Changing a margin or this height also
// changes what the pages must be cut for.
constexpr double kCabecalho = 42;

// Millimetres on the page to device pixels of the printer.
class Folha {
public:
    // An inch is 25.4 mm, so at 600 dpi a millimetre is about 23.6 pixels and the 210 mm width
    // about 4961.
    Folha(QPainter& p, double dpi) : p_(p), porMm_(dpi / 25.4) {}

    QRectF mm(double x, double y, double w, double h) const {
        return QRectF(x * porMm_, y * porMm_, w * porMm_, h * porMm_);
    }
    // The font size is in points, which Qt scales by the device's resolution itself, so it must
    // not be multiplied by porMm_. Callers pass a horizontal alignment; the vertical centring in
    // the rectangle is added here.
    void texto(double x, double y, double w, double h, const QString& t, Qt::Alignment a = Qt::AlignLeft,
               bool negrito = false, double pontos = 8) {
        QFont fonte(QStringLiteral("DejaVu Sans"));
        fonte.setPointSizeF(pontos);
        fonte.setBold(negrito);
        p_.setFont(fonte);
        p_.drawText(mm(x, y, w, h), int(a | Qt::AlignVCenter), t);
    }
    void linha(double x1, double y1, double x2, double y2) {
        p_.drawLine(QPointF(x1 * porMm_, y1 * porMm_), QPointF(x2 * porMm_, y2 * porMm_));
    }
    void caixa(double x, double y, double w, double h) { p_.drawRect(mm(x, y, w, h)); }
    QPainter& painter() { return p_; }

private:
    QPainter& p_;
    double porMm_;
};

const auto kDireita = Qt::AlignRight;

// Label and value of one field of the page header.
void campo(Folha& f, double x, double y, const QString& rotulo, const QString& valor) {
    f.texto(x, y, 36, 5, rotulo, Qt::AlignLeft, true);
    f.texto(x + 36, y, 44, 5, valor);
}

void cabecalho(Folha& f, const RelatorioPesagem& r, const QImage& logo) {
    // A company without a logo leaves the space blank; the texts beside it keep their places.
    if (!logo.isNull())
        f.painter().drawImage(
            f.mm(kMargem, kMargem, 30, 18),
            logo.scaled(f.mm(0, 0, 30, 18).size().toSize(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    f.texto(45, kMargem, 155, 8, r.titulo(), Qt::AlignLeft, true, 12);
    const CabecalhoOrdem& c = r.cabecalho;
    campo(f, 45, 22, tr("Ordem de Produção:"), c.ordem);
    campo(f, 125, 22, tr("Data:"), c.data);
    campo(f, 45, 28, tr("Procedência:"), c.procedencia);
    campo(f, 125, 28, tr("Placa:"), c.placa);
    campo(f, 45, 34, tr("Total Estimado:"), c.totalEstimado);
    campo(f, 125, 34, tr("N. Certificado:"), c.certificado);
    f.linha(kMargem, kMargem + kCabecalho - 1, kLargura - kMargem, kMargem + kCabecalho - 1);
}

void rodape(Folha& f, const RelatorioPesagem& r, int pagina) {
    const double y = kAltura - kMargem - 8;
    f.linha(kMargem, y, kLargura - kMargem, y);
    f.texto(kMargem, y + 1, 70, 6, tr("Vemra - Sistemas Corporativos"));
    f.texto(80, y + 1, 50, 6, r.impressoEm, Qt::AlignHCenter);
    // pagina counts from 0, so index 2 of 5 pages prints as page 3 of 5.
    f.texto(140, y + 1, 60, 6, tr("Página %1 de %2").arg(pagina + 1).arg(r.paginas.size()), kDireita);
}

// Pieces, "Peças", weight and "Kg" from the `i`-th text on, in the right-hand columns.
void pecasEPeso(Folha& f, double y, double h, const QStringList& t, int i, bool negrito) {
    f.texto(95, y, 30, h, t.value(i), kDireita, negrito);
    f.texto(126, y, 12, h, t.value(i + 1));
    f.texto(138, y, 32, h, t.value(i + 2), kDireita, negrito);
    f.texto(171, y, 8, h, t.value(i + 3));
}

// Uses the same alturaBanda by which the caller moves y on, so a band fills exactly the height
// reserved for it.
void banda(Folha& f, const Banda& b, double y) {
    const double h = alturaBanda(b.tipo);
    const QStringList& t = b.textos;
    switch (b.tipo) {
        case Banda::Tipo::Especie:
            f.caixa(kMargem, y + 1, kLargura - 2 * kMargem, h - 2);
            f.texto(kMargem + 2, y + 1, 20, h - 2, t.value(0), Qt::AlignLeft, true, 9);
            f.texto(kMargem + 22, y + 1, 150, h - 2, t.value(1), Qt::AlignLeft, true, 9);
            break;
        case Banda::Tipo::Produto:
            f.texto(kMargem + 4, y, 18, h, t.value(0), Qt::AlignLeft, true);
            f.texto(kMargem + 22, y, 20, h, t.value(1), Qt::AlignLeft, true);
            f.texto(kMargem + 42, y, 140, h, t.value(2), Qt::AlignLeft, true);
            break;
        case Banda::Tipo::Pesos:
            f.texto(kMargem + 8, y, kLargura - 2 * kMargem - 8, h, t.value(0));
            break;
        case Banda::Tipo::SubtotalQualidade:
            f.texto(kMargem + 8, y, 18, h, t.value(0));
            f.texto(kMargem + 26, y, 45, h, t.value(1));
            f.texto(kMargem + 70, y, 16, h, t.value(2), Qt::AlignLeft, true);
            // Texts 0 to 2 are the label, the quality and the subtotal word, so the figures are
            // texts 3 to 6. The synthetic quality band has no such word and starts them at 2.
            pecasEPeso(f, y, h, t, 3, false);
            break;
        case Banda::Tipo::Qualidade:
            f.texto(kMargem + 8, y, 18, h, t.value(0));
            f.texto(kMargem + 26, y, 60, h, t.value(1));
            pecasEPeso(f, y, h, t, 2, false);
            break;
        case Banda::Tipo::TotalProduto:
            f.linha(95, y + 0.5, kLargura - kMargem, y + 0.5);
            f.texto(kMargem + 4, y, 60, h, t.value(0), Qt::AlignLeft, true);
            pecasEPeso(f, y, h, t, 1, true);
            if (t.size() > 5) {  // the analytic report's average tare, below the weight
                // These share the y of the total line and stand to the left of the figures, from
                // 60 to 99 mm.
                f.texto(kMargem + 50, y, 20, h, t.value(5));
                f.texto(kMargem + 68, y, 14, h, t.value(6), kDireita);
                f.texto(kMargem + 83, y, 6, h, t.value(7));
            }
            break;
        case Banda::Tipo::TotalEspecie:
        case Banda::Tipo::TotalGeral:
            f.linha(kMargem, y + 0.5, kLargura - kMargem, y + 0.5);
            f.texto(kMargem + 2, y, 60, h, t.value(0), Qt::AlignLeft, true, b.tipo == Banda::Tipo::TotalGeral ? 9 : 8);
            pecasEPeso(f, y, h, t, 1, true);
            break;
    }
}

}  // namespace

void desenhaRelatorio(QPrinter& impressora, const RelatorioPesagem& relatorio, const QImage& logo) {
    impressora.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    // Puts the origin at the paper's corner instead of the printable area; the margins come from
    // kMargem alone.
    impressora.setFullPage(true);
    QPainter p;
    if (!p.begin(&impressora)) throw vemra::Error(tr("Não foi possível iniciar a impressão do relatório."));
    // A pen of width 0 is cosmetic: one device pixel wide at any resolution.
    p.setPen(QPen(Qt::black, 0));
    Folha folha(p, impressora.resolution());
    for (std::size_t n = 0; n < relatorio.paginas.size(); ++n) {
        // begin already opened the first page, so a new one is asked for only between pages.
        if (n > 0) impressora.newPage();
        cabecalho(folha, relatorio, logo);
        double y = kMargem + kCabecalho;
        for (int i : relatorio.paginas[n]) {
            const Banda& b = relatorio.bandas[std::size_t(i)];
            banda(folha, b, y);
            y += alturaBanda(b.tipo);
        }
        rodape(folha, relatorio, int(n));
    }
    p.end();
}
