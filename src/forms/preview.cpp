/*
 * Builds the report preview dialog and moves it page by page. `Execute` stores the report, makes
 * the viewer on the first call and runs the dialog; `showEvent` then gives the page box the focus,
 * which leads to `geraRelatorio`, and showing the viewer there makes it ask for the pages through
 * `paintRequested`. The keyboard is handled by an event filter on the page box, so the focus is
 * meant to stay there. `topoPendente_` holds the view at the top of page 1 until the operator
 * moves.
 */
#include "forms/preview.h"

#include "common/guard.h"
#include "forms/barra.h"
#include "forms/numedit.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Without a focus policy, a click leaves the focus in the page box: otherwise its FocusOut would
// first jump to the number typed there, and the scrolling keys would stop working.
QToolButton* botaoPagina(QWidget* pai, const QString& nome, Qt::ArrowType seta, const QString& dica) {
    auto* b = new QToolButton(pai);
    b->setObjectName(nome);
    b->setArrowType(seta);
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

TF_Preview::TF_Preview(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Preview"));
    setWindowTitle(tr("Visualização"));
    setWindowState(Qt::WindowMaximized);
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);

    Panel_ToolBar = new TBarraFerramentas(this);
    B_Sair = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Sair"), Figura::Sair);
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    B_Imprime = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Imprime"), Figura::Imprime);
    B_Imprime->setText(tr("&Imprime"));
    B_Imprime->setToolTip(tr("Imprimir o relatório"));
    B_Pdf = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Pdf"), Figura::Envia);
    B_Pdf->setText(tr("&PDF"));
    B_Pdf->setToolTip(tr("Salvar o relatório em um arquivo PDF"));
    B_Planilha = Panel_ToolBar->adicionaBotao(QStringLiteral("B_Planilha"), Figura::Envia);
    B_Planilha->setText(tr("P&lanilha"));
    B_Planilha->setToolTip(tr("Salvar os dados do relatório em uma planilha"));
    Panel_ToolBar->adicionaDivisor(QStringLiteral("Divisor"));
    coluna->addWidget(Panel_ToolBar);

    auto* navegacao = new QWidget(this);
    auto* linha = new QHBoxLayout(navegacao);
    SpeedButton3 = botaoPagina(navegacao, QStringLiteral("SpeedButton3"), Qt::UpArrow, tr("Primeira página"));
    SpeedButton4 = botaoPagina(navegacao, QStringLiteral("SpeedButton4"), Qt::LeftArrow, tr("Página anterior"));
    SpeedButton5 = botaoPagina(navegacao, QStringLiteral("SpeedButton5"), Qt::RightArrow, tr("Próxima página"));
    SpeedButton6 = botaoPagina(navegacao, QStringLiteral("SpeedButton6"), Qt::DownArrow, tr("Última página"));
    NumEdit1 = new TNumEdit(navegacao);
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setDecimals(0);
    NumEdit1->setValue(1);
    NumEdit1->setToolTip(tr("Ir para a página ..."));
    NumEdit1->setMaximumWidth(70);
    AdrockComboBox1 = new QComboBox(navegacao);
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // The order is tied to `zoom()`, which receives the index chosen here and looks it up in its
    // own table: an item added or moved here must be moved there too.
    AdrockComboBox1->addItems({tr("Largura da Página"), tr("Página Inteira"), tr("Tamanho Normal"),
                               QStringLiteral("10%"), QStringLiteral("25%"), QStringLiteral("50%"),
                               QStringLiteral("75%"), QStringLiteral("100%"), QStringLiteral("150%")});
    linha->addWidget(SpeedButton3);
    linha->addWidget(SpeedButton4);
    linha->addWidget(new QLabel(tr("Paginação"), navegacao));
    linha->addWidget(NumEdit1);
    linha->addWidget(SpeedButton5);
    linha->addWidget(SpeedButton6);
    linha->addSpacing(20);
    linha->addWidget(new QLabel(tr("Zoom"), navegacao));
    linha->addWidget(AdrockComboBox1);
    linha->addStretch(1);
    coluna->addWidget(navegacao);

    // Made here but put in the layout only by `criaViewer`, so that it ends up below the viewer.
    L_Status = new QLabel(QStringLiteral("..."), this);
    L_Status->setObjectName(QStringLiteral("L_Status"));

    // The dialog works on the very printer it is given, so the operator's choices are already in
    // `impressora` when this returns true. Callers may replace the function.
    escolheImpressora = [this](QPrinter& impressora) {
        QPrintDialog dialogo(&impressora, this);
        dialogo.setOption(QAbstractPrintDialog::PrintToFile, true);
        return dialogo.exec() == QDialog::Accepted;
    };

    vemra::on(B_Sair, &QToolButton::clicked, this, [this] { reject(); });
    vemra::on(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(); });
    // The export functions are looked up at the click, not now: the caller sets them after the
    // dialog is constructed.
    vemra::on(B_Pdf, &QToolButton::clicked, this, [this] {
        if (exportaPdf) exportaPdf();
    });
    vemra::on(B_Planilha, &QToolButton::clicked, this, [this] {
        if (exportaPlanilha) exportaPlanilha();
    });
    vemra::on(SpeedButton3, &QToolButton::clicked, this, [this] { irParaPagina(1); });
    vemra::on(SpeedButton4, &QToolButton::clicked, this, [this] { irParaPagina(paginaAtual() - 1); });
    vemra::on(SpeedButton5, &QToolButton::clicked, this, [this] { irParaPagina(paginaAtual() + 1); });
    vemra::on(SpeedButton6, &QToolButton::clicked, this, [this] { irParaPagina(totalPaginas()); });
    // `activated` comes only from the operator's choice; the `setCurrentIndex(0)` in `showEvent`
    // does not trigger a zoom.
    vemra::on(AdrockComboBox1, &QComboBox::activated, this, [this](int item) { zoom(item); });
    // Routes the box's focus changes and keys through `eventFilter`, which draws the report, jumps
    // to the typed page and scrolls.
    NumEdit1->installEventFilter(this);

    // The context menu's shortcuts.
    auto atalho = [this](const QString& texto, const QKeySequence& tecla, auto acao) {
        auto* a = new QAction(texto, this);
        a->setShortcut(tecla);
        // The shortcut works whichever control of this window has the focus. The same actions,
        // added to the dialog, make up its context menu through `ActionsContextMenu`.
        a->setShortcutContext(Qt::WindowShortcut);
        vemra::on(a, &QAction::triggered, this, acao);
        addAction(a);
    };
    atalho(tr("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { B_ImprimeClick(); });
    atalho(tr("Ir para página ..."), QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        NumEdit1->setFocus();
        NumEdit1->selectAll();
    });
    atalho(tr("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z), [this] { AdrockComboBox1->setFocus(); });
    atalho(tr("Sair"), QKeySequence(Qt::Key_Escape), [this] { reject(); });
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Runs once per dialog, from the first `Execute`, as the viewer needs a printer to be constructed.
// Anything that uses `ppViewer1` must allow for it being null until then.
void TF_Preview::criaViewer(QPrinter& impressora) {
    impressora_ = &impressora;
    ppViewer1 = new QPrintPreviewWidget(&impressora, this);
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    ppViewer1->setFocusPolicy(Qt::NoFocus);
    // Kept hidden until the page box first takes the focus: showing the viewer draws the report.
    ppViewer1->hide();
    // The cast reaches the stretch argument of the vertical layout made in the constructor: the
    // viewer takes all the height left by the bars and the status line.
    static_cast<QVBoxLayout*>(layout())->addWidget(ppViewer1, 1);
    layout()->addWidget(L_Status);
    // `relatorio_` is read each time pages are asked for, so a later `Execute` with another report
    // works with the same viewer.
    vemra::on(ppViewer1, &QPrintPreviewWidget::paintRequested, this, [this](QPrinter* folhas) {
        if (relatorio_) relatorio_(*folhas);
    });
    // Comes when the viewer has redone its pages. The page count is tested first, since without
    // pages there is no top to go to.
    vemra::on(ppViewer1, &QPrintPreviewWidget::previewChanged, this, [this] {
        if (topoPendente_ && totalPaginas() > 0) voltaAoTopo();
        mostraPagina();
        L_Status->setText(tr("Página %1 de %2").arg(paginaAtual()).arg(totalPaginas()));
    });
    if (QScrollBar* barra = barraVertical())
        vemra::on(barra, &QScrollBar::valueChanged, this, [this] { mostraPagina(); });
    // The viewer fits the page to the width again whenever it is resized (the window being maximised), and
    // centres it then: until the operator moves, the report stays at the top of its first page.
    if (auto* vista = ppViewer1->findChild<QGraphicsView*>()) vista->installEventFilter(this);
}

// The scroll waits for the next turn of the event loop, after the viewer has fitted and centred
// the page; done at once, it would be undone. The flag is tested again then because the operator
// may have moved meanwhile. `rolaPara` is used because `irParaPagina(1)` does not scroll when page
// 1 is already current.
void TF_Preview::voltaAoTopo() {
    QTimer::singleShot(0, this, [this] {
        vemra::guarded([this] {
            if (topoPendente_) rolaPara(1, false);
        });
    });
}

void TF_Preview::Execute(const TRelatorio& relatorio, QPrinter& impressora) {
    relatorio_ = relatorio;
    if (!ppViewer1) criaViewer(impressora);
    exec();
}

void TF_Preview::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Each opening draws again. Two paths lead to `geraRelatorio`, the focus and the timer below;
    // whichever comes second finds `Executed` set and does nothing.
    Executed = false;
    B_Pdf->setVisible(bool(exportaPdf));
    B_Planilha->setVisible(bool(exportaPlanilha));
    AdrockComboBox1->setCurrentIndex(0);
    NumEdit1->setFocus();
    // Where the window manager does not hand the focus over (a window opened behind another), the report is
    // drawn all the same once the window is up.
    QTimer::singleShot(0, this, [this] { vemra::guarded([this] { geraRelatorio(); }); });
}

void TF_Preview::geraRelatorio() {
    if (Executed || !ppViewer1) return;
    // Both flags are set before `show()`: drawing starts there, and a second call or a
    // `previewChanged` arriving meanwhile must already find them. The fit to width matches item 0
    // of the zoom box, chosen in `showEvent`.
    Executed = true;
    topoPendente_ = true;
    ppViewer1->show();
    ppViewer1->fitToWidth();
}

// Watches two objects: the viewer's inner view, for resizes while the top is still held, and the
// page box. A resize is only noted and still goes on to the view; returning true keeps a key from
// the page box.
bool TF_Preview::eventFilter(QObject* alvo, QEvent* evento) {
    if (ppViewer1 && topoPendente_ && evento->type() == QEvent::Resize &&
        alvo == ppViewer1->findChild<QGraphicsView*>())
        voltaAoTopo();
    if (alvo != NumEdit1 || !ppViewer1) return QDialog::eventFilter(alvo, evento);
    switch (evento->type()) {
        case QEvent::FocusIn:
            geraRelatorio();
            break;
        case QEvent::FocusOut:
            // Leaving the box counts as confirming the number in it, like Enter. If it is the page
            // already shown, `irParaPagina` leaves `topoPendente_` as it was.
            irParaPagina(int(NumEdit1->Value()));
            break;
        case QEvent::KeyPress: {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                irParaPagina(int(NumEdit1->Value()));
                return true;
            }
            if (teclaNaPagina(tecla->key(), tecla->modifiers())) return true;
            break;
        }
        default:
            break;
    }
    return QDialog::eventFilter(alvo, evento);
}

// The viewer offers no access to its scroll bars, so they are reached through the graphics view
// inside it. Null until `criaViewer` has run.
QScrollBar* TF_Preview::barraVertical() const {
    auto* vista = ppViewer1 ? ppViewer1->findChild<QGraphicsView*>() : nullptr;
    return vista ? vista->verticalScrollBar() : nullptr;
}

int TF_Preview::paginaAtual() const {
    return ppViewer1 ? ppViewer1->currentPage() : 0;
}

int TF_Preview::totalPaginas() const {
    return ppViewer1 ? ppViewer1->pageCount() : 0;
}

// Asking for the page already shown is not a move, so the top stays held. The test for pages also
// protects `std::clamp`, whose upper limit must not be below 1. In a report of 5 pages, 0 goes to
// 1 and 12 goes to 5.
void TF_Preview::irParaPagina(int pagina) {
    if (pagina != paginaAtual()) topoPendente_ = false;
    // A page outside the report stays where the viewer puts it: the nearest one.
    if (ppViewer1 && totalPaginas() > 0) ppViewer1->setCurrentPage(std::clamp(pagina, 1, totalPaginas()));
    mostraPagina();
}

// Brings the box back to the page really shown, after a scroll or after a number out of range: 12
// typed in a report of 5 pages becomes 5. The comparison spares the box a rewrite at each scroll
// step within a page.
void TF_Preview::mostraPagina() {
    if (ppViewer1 && NumEdit1->Value() != paginaAtual()) NumEdit1->setValue(paginaAtual());
}

// Negative steps go up. The scroll bar itself limits the value to its range, so no check is needed
// at either end.
void TF_Preview::rola(int passos) {
    if (QScrollBar* barra = barraVertical()) barra->setValue(barra->value() + passos * barra->singleStep());
}

// The pages are one column that scrolls: scrolling past the top of a page shows the bottom of the one
// before, past the bottom the top of the next; the last page's bottom is the end.
bool TF_Preview::teclaNaPagina(int tecla, Qt::KeyboardModifiers mods) {
    QScrollBar* barra = barraVertical();
    if (!barra) return false;
    topoPendente_ = false;  // the operator moves the report from here on
    const bool ctrl = mods & Qt::ControlModifier;
    switch (tecla) {
        case Qt::Key_PageUp:
            rola(-10);
            return true;
        case Qt::Key_PageDown:
            rola(10);
            return true;
        case Qt::Key_Up:
            rola(-1);
            return true;
        case Qt::Key_Down:
            rola(1);
            return true;
        case Qt::Key_Home:
            rolaPara(ctrl ? 1 : paginaAtual(), false);
            return true;
        case Qt::Key_End:
            if (ctrl) {
                // Going to the last page updates the page and the box; the scroll bar's maximum
                // then shows that page's bottom.
                irParaPagina(totalPaginas());
                barra->setValue(barra->maximum());
            } else {
                rolaPara(paginaAtual(), true);
            }
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            auto* vista = ppViewer1->findChild<QGraphicsView*>();
            QScrollBar* h = vista->horizontalScrollBar();
            h->setValue(h->value() + (tecla == Qt::Key_Left ? -1 : 1) * h->singleStep());
            return true;
        }
        default:
            return false;
    }
}

// The top (or the bottom) of a page in the view. The viewer itself only moves when the page changes, so Home on
// the page shown would do nothing: the page's place is taken from the pages drawn in its scene.
void TF_Preview::rolaPara(int pagina, bool fundo) {
    auto* vista = ppViewer1 ? ppViewer1->findChild<QGraphicsView*>() : nullptr;
    if (!vista || !vista->scene() || totalPaginas() == 0) return;
    pagina = std::clamp(pagina, 1, totalPaginas());
    ppViewer1->setCurrentPage(pagina);
    QList<QGraphicsItem*> folhas;
    // The scene's items come in stacking order, not page order. Those without a parent are taken
    // as the pages and sorted by height in the column, so that page n is at index n - 1.
    for (QGraphicsItem* item : vista->scene()->items())
        if (!item->parentItem()) folhas << item;
    std::sort(folhas.begin(), folhas.end(),
              [](const QGraphicsItem* a, const QGraphicsItem* b) { return a->pos().y() < b->pos().y(); });
    if (pagina > folhas.size()) return;
    const QGraphicsItem* folha = folhas[pagina - 1];
    const QTransform escala = vista->transform();
    QScrollBar* barra = vista->verticalScrollBar();
    constexpr int kMargem = 10;
    if (!fundo) {
        // Page positions are in scene units and the scroll bar in view pixels, hence the view's
        // transform. At a scale of 0.5, a page at y 1200 gives 600 - 10 = 590. For the bottom,
        // with a page height of 1000 and a viewport of 700: 2200 becomes 1100, and 1100 + 10 - 700
        // = 410.
        barra->setValue(int(escala.map(folha->pos()).y()) - kMargem);
    } else {
        const QPointF base = folha->pos() + QPointF(0, folha->boundingRect().height());
        barra->setValue(int(escala.map(base).y()) + kMargem - vista->viewport()->height());
    }
    mostraPagina();
}

void TF_Preview::zoom(int item) {
    if (!ppViewer1) return;
    // Indexed by the item of the zoom box. The two zeros only fill the places of the fitting
    // modes, handled apart; item 5, "50%", gives 0.50.
    static const double fatores[] = {0, 0, 1.0, 0.10, 0.25, 0.50, 0.75, 1.0, 1.5};
    if (item == 0)
        ppViewer1->fitToWidth();
    else if (item == 1)
        ppViewer1->fitInView();
    else if (item > 1 && item < 9) {
        ppViewer1->setZoomMode(QPrintPreviewWidget::CustomZoom);
        ppViewer1->setZoomFactor(fatores[item]);
    }
    // Gives the focus back to the page box, without which the scrolling keys would stay with the
    // zoom list.
    NumEdit1->setFocus();
}

// Prints by running the same report function on the real printer, the one the viewer was also made
// with. An empty `escolheImpressora` prints without asking.
void TF_Preview::B_ImprimeClick() {
    if (!impressora_ || !relatorio_) return;
    if (escolheImpressora && !escolheImpressora(*impressora_)) return;
    relatorio_(*impressora_);
    // The preview keeps showing the pages of the screen, not of the printer chosen.
    ppViewer1->updatePreview();
}
