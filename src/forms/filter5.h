#pragma once

#include "forms/janela5.h"

// A small modal dialog with "&OK" and "&Cancela" on its toolbar. Enter moves to the next control from
// everything but a grid (multi-line boxes included); Esc cancels.
//
// A derived dialog builds its controls on `Corpo` and overrides `SpeedButton2Click()` (OK) or
// `SpeedButton1Click()` (Cancela) when it must check something before closing; the base versions let the
// control being edited finish, then close with mrOk / mrCancel.
class TFilter5 : public TJanela5 {
    Q_OBJECT

public:
    explicit TFilter5(QWidget* parent = nullptr);

    QToolButton* SpeedButton2 = nullptr;  // OK
    QToolButton* SpeedButton1 = nullptr;  // Cancela

    virtual void SpeedButton2Click();
    virtual void SpeedButton1Click();

protected:
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void retraduz() override;
};
