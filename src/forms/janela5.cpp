/*
 * Provides the common window behaviour: a toolbar over a body, key handling ahead of the controls,
 * and closing that can be refused. With key preview on, a key press passes from eventFilter() to
 * FormKeyDown() and, for a plain Enter, to TeclaEnter(), which moves either the grid's column or
 * the focus. Closing goes through done(), which asks FormCloseQuery() before QDialog ends the
 * window. The free functions at the end find and move grids and ask questions.
 */
#include "forms/janela5.h"

#include "common/guard.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

TJanela5::TJanela5(QWidget* parent, ModoEnter modoEnter, int alturaBotao) : QDialog(parent), modoEnter_(modoEnter) {
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(0);
    Panel_ToolBar = new TBarraFerramentas(this, alturaBotao);
    coluna->addWidget(Panel_ToolBar);
    Corpo = new QWidget(this);
    Corpo->setObjectName(QStringLiteral("Corpo"));
    coluna->addWidget(Corpo, 1);
}

TJanela5::~TJanela5() {
    // Takes the filter off the application while this object is still a TJanela5, before the base
    // destructors run.
    setKeyPreview(false);
}

void TJanela5::setKeyPreview(bool ligado) {
    // Skipping a repeated value keeps installing and removing paired. Without an application
    // object the request is dropped and keyPreview_ stays as it was.
    if (ligado == keyPreview_ || !qApp) return;
    keyPreview_ = ligado;
    // Keys go to the focused control first; the application-wide filter lets the window see them before.
    if (ligado)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void TJanela5::done(int resultado) {
    // Starts as false so that an exception caught by the guard leaves the window open.
    bool fecha = false;
    vemra::guarded([&] { fecha = FormCloseQuery(); });
    if (fecha) QDialog::done(resultado);
}

void TJanela5::TiraFoco() {
    if (QWidget* foco = focusWidget()) foco->clearFocus();
}

void TJanela5::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::LanguageChange) vemra::guarded([this] { retraduz(); });
    QDialog::changeEvent(evento);
}

void TJanela5::showEvent(QShowEvent* evento) {
    QDialog::showEvent(evento);
    // Centring happens once, so a window shown again stays where the user left it. A maximized
    // first show does not count, and a later normal show still centres.
    if (centrada_ || isMaximized()) return;
    centrada_ = true;
    // The window's half size is taken off the screen's centre: for a free area of 1920x1040 at 0,0
    // and a 600x400 window, (959,519) minus (299,199) puts the corner at (660,320).
    if (const QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
}

// The event address alone proves little, as a later key may reuse it; the target must also be a
// parent of the previous one. A repeated key at the same control thus counts as new.
bool TJanela5::jaVisto(QEvent* evento, QWidget* alvo) const {
    // A key the focused control did not use travels up to its parents as the same event: the window has
    // already seen it at the control.
    return evento == ultimoEvento_ && ultimoAlvo_ && alvo != ultimoAlvo_ && alvo->isAncestorOf(ultimoAlvo_);
}

bool TJanela5::eventFilter(QObject* alvo, QEvent* evento) {
    // The application filter also sees objects that are not widgets, so the type test must precede
    // the cast.
    if (evento->type() == QEvent::KeyPress && keyPreview_ && alvo->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(alvo);
        if (widget->window() == this && isVisible() && !jaVisto(evento, widget)) {
            ultimoEvento_ = evento;
            ultimoAlvo_ = widget;
            // When the window itself gets the key, the rule acts on its focused child, which may
            // be null; TeclaEnter() then leaves the key unused.
            QWidget* controle = widget == this ? focusWidget() : widget;
            bool usada = false;
            vemra::guarded([&] { usada = FormKeyDown(static_cast<QKeyEvent*>(evento), controle); });
            if (usada) return true;
        }
    }
    return QDialog::eventFilter(alvo, evento);
}

bool TJanela5::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, so that bit is masked out. Ctrl+Enter or
    // Shift+Enter still goes on to the control.
    if (!enter || (tecla->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    return TeclaEnter(controle);
}

bool TJanela5::TeclaEnter(QWidget* controle) {
    if (!controle) return false;
    if (QTableView* grade = gradeDoControle(controle, this)) {
        proximaColuna(grade);
        return false;  // the grid gets the key too
    }
    if (modoEnter_ == ModoEnter::Tela &&
        (qobject_cast<QPlainTextEdit*>(controle) || qobject_cast<QTextEdit*>(controle)))
        return false;  // a new line
    if (modoEnter_ == ModoEnter::Dialogo) {
        // A dialog ignores what goes wrong while the focus moves on.
        try {
            proximoControle(controle);
        } catch (...) {
        }
    } else {
        proximoControle(controle);
    }
    return true;
}

void TJanela5::proximoControle(QWidget* de) {
    // The focus chain is a ring, so the walk ends on returning to `de`; with no suitable control
    // the focus stays put.
    for (QWidget* w = de->nextInFocusChain(); w && w != de; w = w->nextInFocusChain()) {
        if (w->window() != this || !w->isVisibleTo(this) || !w->isEnabled() || w->focusProxy()) continue;
        // Qt::StrongFocus contains the TabFocus bit and passes; Qt::ClickFocus does not.
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        w->setFocus(Qt::TabFocusReason);
        return;
    }
}

QTableView* gradeDoControle(QWidget* controle, QWidget* janela) {
    // A cell editor or the viewport is a child of the view, so climbing the parents finds the
    // grid.
    for (QWidget* w = controle; w && w != janela; w = w->parentWidget())
        if (auto* grade = qobject_cast<QTableView*>(w)) return grade;
    return nullptr;
}

void proximaColuna(QTableView* grade) {
    const QAbstractItemModel* modelo = grade->model();
    if (!modelo || modelo->columnCount() == 0) return;
    const QModelIndex atual = grade->currentIndex();
    const int colunas = modelo->columnCount();
    int coluna = atual.isValid() ? atual.column() : -1;
    // With four columns and column 1 hidden, 0 moves to 2, and 3 wraps to 0. With no current cell
    // the search starts from -1, so column 0 is tried first. The step limit ends the loop even if
    // every column is hidden.
    for (int passo = 0; passo < colunas; ++passo) {
        coluna = (coluna + 1) % colunas;
        if (!grade->isColumnHidden(coluna)) break;
    }
    const int linha = atual.isValid() ? atual.row() : 0;
    if (modelo->rowCount() == 0) return;
    grade->setCurrentIndex(modelo->index(linha, coluna));
}

int pergunta(QWidget* dono, const QString& texto, bool comCancela) {
    QMessageBox caixa(QMessageBox::Question, dono ? dono->windowTitle() : QString(), texto,
                      QMessageBox::Yes | QMessageBox::No | (comCancela ? QMessageBox::Cancel : QMessageBox::NoButton),
                      dono);
    caixa.setDefaultButton(QMessageBox::Yes);
    switch (caixa.exec()) {
        case QMessageBox::Yes:
            return mrYes;
        case QMessageBox::No:
            return mrNo;
        // An outcome other than Yes or No counts as Cancel, even when no Cancel button was
        // offered.
        default:
            return mrCancel;
    }
}
