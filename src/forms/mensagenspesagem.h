#pragma once

#include "forms/form5.h"

class QLabel;

// What the rejection window needs from the weighing station: its "cancelled" flag, and its rejection log
// entry, written when the operator gives up and when a supervisor releases (with the releaser's name then).
class TEstacaoRejeicao {
public:
    virtual ~TEstacaoRejeicao() = default;
    virtual void setCancelou(bool cancelou) = 0;
    virtual void GravaLog(const QString& liberadoPor) = 0;
};

// The layout of the rejection window: a screen without toolbar whose Esc does nothing (the operator must
// choose).
class TCF_MensagensPesagemDesossa : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TCF_MensagensPesagemDesossa(QWidget* parent = nullptr);
    void Sair1Click() override {}
};

// Tells the operator why a weighing is refused (`Label1`). "Cancela&r" gives up; "&Continuar" asks for a
// supervisor's release login and closes only when it is accepted. The station sees `Cancelou` false only
// after an accepted release; any other way out (including the title bar) is a cancel.
class TF_MensagensPesagemDesossa : public TCF_MensagensPesagemDesossa {
    Q_OBJECT

public:
    explicit TF_MensagensPesagemDesossa(TEstacaoRejeicao* estacao, QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QToolButton* B_Continuar = nullptr;
    QToolButton* B_Cancelar = nullptr;

    bool Cancelou() const { return !liberado_; }
    // Who released (empty unless released).
    const QString& Liberador() const { return liberador_; }

    void B_ContinuarClick();
    void B_CancelarClick();
    void done(int resultado) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;
    // F5 "&Continuar" (when a release is offered) and F4 "Cancela&r", in every language.
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;

private:
    TEstacaoRejeicao* estacao_;
    bool liberado_ = false;
    QString liberador_;
};
