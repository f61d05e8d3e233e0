#pragma once

#include "forms/janela5.h"

#include <QList>

class QLabel;
class TPainelMensagem;
class TPlayerSom;

// The message window of the weighing screens: no border, always on top, big dark red text and the error
// sound. Two ways to use it:
//   - caption mode: the caller sets `Panel1->setCaption(text)` (and its size), chooses the visible buttons
//     ("&Sim" SpeedButton2, "&Ok <F5>" SpeedButton1, "&Não" SpeedButton3) and calls exec(); OK means "&Sim" or
//     "&Ok <F5>", Cancel "&Não";
//   - multi-line mode: `MostraMensagem(text, size)`.
// F5 anywhere answers OK.
class TF_Mensagem : public TJanela5 {
    Q_OBJECT

public:
    explicit TF_Mensagem(QWidget* parent = nullptr);

    TPainelMensagem* Panel1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;  // &Sim
    QToolButton* SpeedButton1 = nullptr;  // &Ok <F5>
    QToolButton* SpeedButton3 = nullptr;  // &Não
    TPlayerSom* PlayerErro = nullptr;
    // The weighing summary (hidden): Label2 "Produto:", Label3 "Número Caixa:", Label4 "Peso Bruto:", Label8
    // "Tara:", Label10 "Peso Líquido:", their values Label5, Label6, Label7, Label9, Label11, and Label1.
    QList<QLabel*> Labels;  // Label1 .. Label11
    QLabel* Label(int numero) const { return Labels.value(numero - 1); }

    QWidget* pnlMsgLinhas = nullptr;
    QLabel* lblPnlMsg = nullptr;
    QToolButton* btnOkMsg = nullptr;

    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;
};

// Shows `texto` at `tamanhoFonte` points in a TF_Mensagem (multi-line mode) and waits for the operator.
// May be called from any thread: the window always opens on the user-interface thread.
void MostraMensagem(const QString& texto, int tamanhoFonte);
