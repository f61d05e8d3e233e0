#pragma once

#include "forms/barra.h"

#include <QDialog>
#include <QPointer>

class QKeyEvent;
class QTableView;
class QToolButton;

// How a modal window was closed, numbered as the ERP numbers its answers (OK 1, Cancel 2, Yes 6, No 7).
enum ResultadoModal : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

// What every screen of the module shares: the toolbar strip on top with the screen's controls below it
// (`Corpo`), centring on the screen, key preview (the screen sees keys before its controls), the Enter key
// that moves to the next control, modal results, translated texts that follow the module's language, and a
// closing that runs inside the error guard.
//
// A screen builds its controls on `Corpo`, sets its texts in `retraduz()` (calling the base first), and can
// refuse to close in `FormCloseQuery()`. Closing by any road (a button, Esc, the title bar, done()) goes
// through `FormCloseQuery()`.
class TJanela5 : public QDialog {
    Q_OBJECT

public:
    // How Enter behaves: screens pass it to grids and multi-line boxes; dialogs move on from everything
    // except grids.
    enum class ModoEnter { Tela, Dialogo };

    TJanela5(QWidget* parent, ModoEnter modoEnter, int alturaBotao = 26);
    ~TJanela5() override;

    TBarraFerramentas* Panel_ToolBar = nullptr;
    QWidget* Corpo = nullptr;

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool ligado);

    void done(int resultado) override;
    void accept() override { done(mrOk); }
    void reject() override { done(mrCancel); }  // Esc and the title bar's close button give Cancel

    // Takes the focus away from the focused control, so its exit handling runs (a pending edit reaches its
    // field, a range check fires) before an action of the toolbar goes on.
    void TiraFoco();

    // The Enter rule on `controle` (the control that has the focus); true when the key was used up.
    bool TeclaEnter(QWidget* controle);

protected:
    // The closing question; false keeps the window open. An exception keeps it open and is shown.
    virtual bool FormCloseQuery() { return true; }
    // A key seen before `controle` gets it (with key preview on); true when the key was used up. The base
    // applies the Enter rule.
    virtual bool FormKeyDown(QKeyEvent* tecla, QWidget* controle);
    // Sets the window's texts in the active language. Called at creation and when the language changes.
    virtual void retraduz() {}

    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

    // Moves the focus to the next control after `de` in tab order.
    void proximoControle(QWidget* de);

private:
    bool jaVisto(QEvent* evento, QWidget* alvo) const;

    ModoEnter modoEnter_;
    bool keyPreview_ = false;
    bool centrada_ = false;
    const QEvent* ultimoEvento_ = nullptr;
    QPointer<QWidget> ultimoAlvo_;
};

// The data grid a control belongs to (the control itself or one of its parents), or null.
QTableView* gradeDoControle(QWidget* controle, QWidget* janela);
// Moves a grid's selected column one to the right, from the last visible column back to the first.
void proximaColuna(QTableView* grade);
// Asks a yes/no (or yes/no/cancel) question over `dono`; the answer as a modal result.
int pergunta(QWidget* dono, const QString& texto, bool comCancela = false);
