/*
 * Puts the two buttons on the toolbar and closes the dialog with mrOk or mrCancel. Clicks and Esc
 * go through the virtual click methods, so an override in a derived dialog takes effect for all of
 * them.
 */
#include "forms/filter5.h"

#include "common/guard.h"

#include <QKeyEvent>
#include <QToolButton>

TFilter5::TFilter5(QWidget* parent) : TJanela5(parent, ModoEnter::Dialogo, 25) {
    setObjectName(QStringLiteral("Filter5"));
    setKeyPreview(true);
    SpeedButton2 = Panel_ToolBar->adicionaBotao(QStringLiteral("SpeedButton2"), Figura::Ok);
    SpeedButton1 = Panel_ToolBar->adicionaBotao(QStringLiteral("SpeedButton1"), Figura::Cancela);
    vemra::on(SpeedButton2, &QToolButton::clicked, this, [this] { SpeedButton2Click(); });
    vemra::on(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(); });
    TFilter5::retraduz();
    setWindowTitle(tr("Filter5"));
}

void TFilter5::retraduz() {
    SpeedButton2->setText(tr("&OK"));
    SpeedButton1->setText(tr("&Cancela"));
}

void TFilter5::SpeedButton2Click() {
    TiraFoco();
    done(mrOk);
}

void TFilter5::SpeedButton1Click() {
    TiraFoco();
    done(mrCancel);
}

// Only a plain Esc cancels; with a modifier such as Shift it goes to the base class like any other
// key. Returning true marks the key as handled.
bool TFilter5::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    if (tecla->key() == Qt::Key_Escape && tecla->modifiers() == Qt::NoModifier) {
        SpeedButton1Click();
        return true;
    }
    return TJanela5::FormKeyDown(tecla, controle);
}
