#pragma once

#include "forms/janela5.h"

class QLabel;
class QPushButton;
class TPainelMensagem;
class TPlayerSom;

// The standard message dialog ("Mensagem"): always on top, the text bold and red in `lblMsg`, buttons "Ok"
// (mrOk, also Enter), "&Sim" (mrYes) and "&Não" (mrNo). With `DisparaSomErro` it plays the error sound when
// shown. Most callers use `MostraMensagemPadrao`.
class TF_MensagemPadrao : public TJanela5 {
    Q_OBJECT

public:
    explicit TF_MensagemPadrao(QWidget* parent = nullptr);

    QWidget* pnlMsg = nullptr;
    QLabel* lblMsg = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnSim = nullptr;
    QPushButton* btnNao = nullptr;
    TPlayerSom* PlayerErro = nullptr;
    bool DisparaSomErro = false;

protected:
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;
};

// Shows the trimmed `texto` at `tamanhoFonte` points with only "Ok", playing the error sound when `somErro`,
// and waits for the operator. May be called from any thread (the label worker does): the dialog always
// opens on the user-interface thread.
void MostraMensagemPadrao(const QString& texto, int tamanhoFonte, bool somErro);

// The message window of the label screens: no border, the message as the caption of `Panel1` (bold, dark
// red), buttons "&Sim", "&Não" (also Esc) and "&OK", and the error sound when shown. `resultado` tells the
// answer: 6 "&Sim", 7 "&Não", 1 "&OK".
class TF_ImpressaoEtiquetasMensagem : public TJanela5 {
    Q_OBJECT

public:
    explicit TF_ImpressaoEtiquetasMensagem(QWidget* parent = nullptr);

    TPainelMensagem* Panel1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;  // &Sim
    QToolButton* SpeedButton3 = nullptr;  // &Não
    QToolButton* SpeedButton1 = nullptr;  // &OK
    QAction* No2 = nullptr;
    TPlayerSom* PlayerErro = nullptr;
    int resultado = 0;

    void SpeedButton2Click();
    void SpeedButton3Click();
    void SpeedButton1Click();

protected:
    void showEvent(QShowEvent* evento) override;
    void retraduz() override;
};
