/*
 * Shows the session's accounting inconsistencies in a grid and prints them as a paginated A4
 * report. The constructor binds one query to the grid's model, and printing walks that same query,
 * so the list and the report share their rows. The constructor does not open the query; the report
 * opens it when it is still closed. The print button picks the default printer and passes it to
 * the drawing method, which accepts any paged device. All layout is computed in millimetres scaled
 * to the device, so the resolution does not matter.
 */
#include "entry/inconsistencia.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "db/query.h"
#include "db/querymodel.h"

#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The grid shows DESCRICAO, cut to 250 characters, while the report prints DESCRICAO_ERRO in full
// from I.*. An error text of 400 characters therefore shows its first 250 on screen and all 400 on
// paper. Both columns must stay in the statement.
const QStringList kInconsistencias{QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
                                   QStringLiteral("  FROM VEMRA_FIS.INCONSISTENCIA_CONTABILIZACAO I"),
                                   QStringLiteral(" ORDER BY I.DATA, I.ESPECIE")};

}  // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
    resize(900, 480);
    auto* layout = new QVBoxLayout(Corpo);
    B_Imprime = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Imprime"), Figura::Imprime, B_Sair);

    Q_Inconsistencia = new db::Query(this);
    Q_Inconsistencia->setObjectName(QStringLiteral("Q_Inconsistencia"));
    Q_Inconsistencia->setSql(kInconsistencias);
    modelo_ = new db::QueryModel(Q_Inconsistencia, this);
    modelo_->setColumns({{QStringLiteral("CODIGO_EMPRESA"), tr("Empresa"), {}, Qt::AlignRight | Qt::AlignVCenter},
                         {QStringLiteral("DATA"), tr("Data"), {}, Qt::AlignLeft | Qt::AlignVCenter},
                         {QStringLiteral("CHAVE"), tr("Chave"), {}, Qt::AlignLeft | Qt::AlignVCenter},
                         {QStringLiteral("ESPECIE"), tr("Espécie"), {}, Qt::AlignLeft | Qt::AlignVCenter},
                         {QStringLiteral("DOCUMENTO"), tr("Documento"), {}, Qt::AlignLeft | Qt::AlignVCenter},
                         {QStringLiteral("DESCRICAO"), tr("Descrição"), {}, Qt::AlignLeft | Qt::AlignVCenter}});
    Grid = new QTableView(Corpo);
    Grid->setObjectName(QStringLiteral("Grid"));
    Grid->setModel(modelo_);
    Grid->setAlternatingRowColors(true);
    Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    Grid->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(Grid, 1);

    vemra::on(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    // The call is qualified because the object is still being built: virtual dispatch would stop
    // at this class anyway. It must come after B_Imprime is created, since the texts are set on
    // that button.
    TF_ProcessarContabilizacaoInconsistencia::retraduz();

    // Company and period are heading texts for the report, fixed when the window is built. The
    // date comes from the server clock, not the workstation's, and the period starts and ends on
    // that same day.
    sEmpresaContabil = NomeEmpresa(EmpresaAtual().toDouble());
    const QString hoje = formatDate(DataHoraServidor().date());
    sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
}

// While the base constructor runs, a virtual call reaches the base version, not this one, so
// B_Imprime is never touched before it exists.
void TF_ProcessarContabilizacaoInconsistencia::retraduz() {
    TF_Single_Form5::retraduz();
    setWindowTitle(tr("Inconsistências Contábeis"));
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
    // With no default printer the operator gets a warning and nothing is drawn; no printer dialog
    // is offered.
    const QPrinterInfo impressora = QPrinterInfo::defaultPrinter();
    if (impressora.isNull()) {
        QMessageBox::warning(this, windowTitle(), tr("Nenhuma impressora configurada."));
        return;
    }
    QPrinter printer(impressora, QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    imprimeRelatorio(printer);
}

void TF_ProcessarContabilizacaoInconsistencia::imprimeRelatorio(QPagedPaintDevice& pagina) {
    // Page size and margins are set before the painter begins, so the viewport read below is
    // already the printable area and its origin is the corner inside the margins.
    pagina.setPageSize(QPageSize(QPageSize::A4));
    pagina.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);
    QPainter p(&pagina);
    const QRect area = p.viewport();
    // Device units per millimetre: 210 mm less two margins of 12 mm leaves 186. A printable width
    // of 3720 units gives mm = 20, so a text line (linha) is 100 units and the columns start at 0,
    // 320, 720, 1240, 1560 and 2600. Changing the margins means changing 186 too.
    const double mm = area.width() / 186.0;  // A4 less the margins
    QFont normal(QStringLiteral("DejaVu Sans"), 8);
    QFont negrito = normal;
    negrito.setBold(true);
    QFont titulo = negrito;
    titulo.setPointSize(12);
    const int linha = int(5 * mm);
    const int colunas[] = {0, int(16 * mm), int(36 * mm), int(62 * mm), int(78 * mm), int(130 * mm)};
    int pagina_ = 1;
    int y = 0;

    // Draws the title, the company and period line and the column captions, and leaves y at the
    // first row, about 27 mm down. It must end with the normal font: the row heights are measured,
    // and the rows and footer drawn, with whatever font is current.
    auto cabecalho = [&] {
        y = 0;
        p.setFont(titulo);
        p.drawText(QRect(0, y, area.width(), linha * 2), Qt::AlignHCenter | Qt::AlignVCenter,
                   tr("Relação Inconsistências Contabilização"));
        y += linha * 2;
        p.setFont(negrito);
        p.drawText(0, y + linha, tr("Empresa:"));
        p.setFont(normal);
        p.drawText(int(18 * mm), y + linha, sEmpresaContabil);
        p.setFont(negrito);
        p.drawText(int(120 * mm), y + linha, tr("Período:"));
        p.setFont(normal);
        p.drawText(int(136 * mm), y + linha, sPeriodoContabil);
        y += linha * 2;
        p.setFont(negrito);
        const QString titulos[] = {tr("Empresa"),   tr("Espécie"), tr("Documento"),
                                   tr("Descrição"), tr("Data"),    tr("Chave")};
        const int posicoes[] = {colunas[0], colunas[1], colunas[2], colunas[3], colunas[4], colunas[5]};
        for (int i = 0; i < 6; ++i) p.drawText(posicoes[i], y + linha, titulos[i]);
        y += linha + int(mm);
        p.drawLine(0, y, area.width(), y);
        y += int(mm);
        p.setFont(normal);
    };
    // Placed from the bottom edge, independently of y: the rule sits 6 mm above it, inside the 15
    // mm that the row loop keeps free. The page number is read when the footer is drawn, so it has
    // to run before pagina_ is incremented.
    auto rodape = [&] {
        const int base = area.height() - linha;
        p.drawLine(0, base - int(mm), area.width(), base - int(mm));
        p.drawText(0, base + linha - int(mm), QStringLiteral("Vemra - Sistemas Corporativos - RB"));
        p.drawText(int(110 * mm), base + linha - int(mm),
                   tr("Emissão:") + QLatin1Char(' ') + formatDate(QDate::currentDate()));
        p.drawText(int(160 * mm), base + linha - int(mm), tr("Pag.:") + QLatin1Char(' ') + QString::number(pagina_));
    };

    cabecalho();
    db::Query& q = *Q_Inconsistencia;
    // A query already open for the grid is printed with the rows it holds. With no rows the loop
    // is skipped and the report is one page with header and footer.
    if (!q.isOpen()) q.open();
    for (q.first(); !q.eof(); q.next()) {
        const QString descricao = q.field(QStringLiteral("DESCRICAO_ERRO")).asString();
        const QRect caixa(colunas[3], y, colunas[4] - colunas[3] - int(2 * mm), area.height());
        // The wrapped description decides the row's height, with one text line as the minimum. The
        // measuring box is a full page tall so that its height does not limit the result; its
        // width leaves 2 mm before the next column.
        const int altura = std::max(linha, p.boundingRect(caixa, Qt::TextWordWrap, descricao).height());
        // Tested before drawing, so a row moves whole to the next page. At 20 units per mm the
        // area is 5460 high and rows must end by 5160; starting at 540, 46 single-line rows of 100
        // fit (ending at 5140) and the 47th opens a new page. The footer is drawn first because a
        // finished page cannot be drawn on again.
        if (y + altura > area.height() - 3 * linha) {
            rodape();
            pagina.newPage();
            ++pagina_;
            cabecalho();
        }
        p.drawText(colunas[0], y + linha - int(mm), q.field(QStringLiteral("CODIGO_EMPRESA")).asString());
        p.drawText(colunas[1], y + linha - int(mm), q.field(QStringLiteral("ESPECIE")).asString());
        p.drawText(colunas[2], y + linha - int(mm), q.field(QStringLiteral("DOCUMENTO")).asString());
        p.drawText(QRect(colunas[3], y, caixa.width(), altura), Qt::TextWordWrap, descricao);
        p.drawText(colunas[4], y + linha - int(mm), formatDate(q.field(QStringLiteral("DATA")).asDate()));
        p.drawText(colunas[5], y + linha - int(mm), q.field(QStringLiteral("CHAVE")).asString());
        y += altura;
    }
    rodape();
}
