#pragma once

#include "forms/figuras.h"

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QToolButton;

// The strip across the top of every screen (`Panel_ToolBar`): a thin white margin, the white toolbar
// `ToolBar1` whose buttons are flat, bold and navy with the picture above the caption, and a line below.
// Buttons are plain widgets of the toolbar, so hiding or disabling one works the usual way.
class TBarraFerramentas : public QWidget {
    Q_OBJECT

public:
    // `alturaBotao` is the buttons' height without the picture; dialogs use slightly smaller buttons.
    explicit TBarraFerramentas(QWidget* parent, int alturaBotao = 26);

    QWidget* Panel_TopToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QFrame* Bevel_Panel = nullptr;

    // A new button at the end of the toolbar, or before `antesDe`. The caption is set by the screen (in its
    // translated texts); a button never takes the focus, so the control being edited keeps it.
    QToolButton* adicionaBotao(const QString& nome, Figura imagem, QWidget* antesDe = nullptr);
    // A thin vertical divider between groups of buttons.
    QFrame* adicionaDivisor(const QString& nome, QWidget* antesDe = nullptr);
    // An empty gap of the given width.
    QWidget* adicionaEspaco(const QString& nome, int largura, QWidget* antesDe = nullptr);

private:
    void insere(QWidget* item, QWidget* antesDe);

    QHBoxLayout* linha_ = nullptr;
    int alturaBotao_;
};

// The toolbar look for a flat button placed anywhere else (the message windows' buttons).
void estiloBotaoBarra(QToolButton* botao, Figura imagem, int tamanhoFigura = 24);
