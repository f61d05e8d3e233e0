#pragma once

#include "forms/janela5.h"

class QMenu;
class QAction;
class QPrintDialog;
class QPrinter;
class TDBGrid5;

// The plainest screen: the toolbar strip with a one-pixel spacer and the caption "<Inserir um Título>" until
// the screen sets its own (in its `retraduz()`, so that it follows the language).
class TF_Global_Form5 : public TJanela5 {
    Q_OBJECT

public:
    explicit TF_Global_Form5(QWidget* parent = nullptr, ModoEnter modoEnter = ModoEnter::Tela);

    QWidget* Panel_Separator_1 = nullptr;
};

// A screen with an exit button "&Sair" (and Esc), key preview and the Enter rule of screens: Enter moves to
// the next control, except in grids (next column) and multi-line boxes (new line).
//
// A derived screen adds its buttons with `Panel_ToolBar->adicionaBotao(name, picture, B_Sair)` (before the
// exit button), builds its controls on `Corpo`, and sets their texts in `retraduz()`.
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT

public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    virtual void B_SairClick() { close(); }
    virtual void Sair1Click() { B_Sair->click(); }

protected:
    void retraduz() override;
};

// A list screen: search, details, print and chart buttons, and reordering of a grid by its column titles.
//
// A derived screen overrides `B_LocalizaClick()` (calling the base first, which lets the control being edited
// finish), `b_detalheClick()`, `b_imprimeClick()`, and connects its grids with `ligaCliqueTitulo(grid)`.
class TF_Consult_Form5 : public TF_Single_Form5 {
    Q_OBJECT

public:
    explicit TF_Consult_Form5(QWidget* parent = nullptr);
    ~TF_Consult_Form5() override;

    QToolButton* B_Localiza = nullptr;
    QToolButton* b_detalhe = nullptr;
    QToolButton* b_imprime = nullptr;
    QToolButton* b_grafico = nullptr;
    QFrame* Divisor = nullptr;
    // The printer dialog, made when first needed.
    QPrintDialog* PrintDialog1();

    virtual void B_LocalizaClick() { TiraFoco(); }
    virtual void b_detalheClick() {}
    virtual void b_imprimeClick() {}
    virtual void b_graficoClick() {}

    // Reorders the grid's dataset by the clicked column.
    void CliqueTitulo(TDBGrid5* grade, int coluna);
    // Makes clicks on the grid's column titles reorder it.
    void ligaCliqueTitulo(TDBGrid5* grade);

protected:
    void retraduz() override;

private:
    QPrinter* impressora_ = nullptr;
    QPrintDialog* dialogoImpressao_ = nullptr;
};
