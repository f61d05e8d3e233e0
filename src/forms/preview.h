#pragma once

#include "forms/print5.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QScrollBar;
class TBarraFerramentas;
class TNumEdit;

// "Visualização": the shared preview window of the reports. The report is drawn onto the printer's pages the
// first time the page box takes the focus (which it does when the window opens); the operator pages, zooms
// and prints from here.
class TF_Preview : public QDialog {
    Q_OBJECT

public:
    explicit TF_Preview(QWidget* parent = nullptr);

    TBarraFerramentas* Panel_ToolBar = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Imprime = nullptr;
    QToolButton* B_Pdf = nullptr;          // "&PDF", shown when the report can be exported
    QToolButton* B_Planilha = nullptr;     // "P&lanilha", likewise
    QToolButton* SpeedButton3 = nullptr;   // first page
    QToolButton* SpeedButton4 = nullptr;   // previous page
    QToolButton* SpeedButton5 = nullptr;   // next page
    QToolButton* SpeedButton6 = nullptr;   // last page
    TNumEdit* NumEdit1 = nullptr;          // the page shown
    QComboBox* AdrockComboBox1 = nullptr;  // zoom
    QPrintPreviewWidget* ppViewer1 = nullptr;
    QLabel* L_Status = nullptr;

    // Chooses where "&Imprime" prints (the printer dialog by default); false cancels the printing.
    std::function<bool(QPrinter&)> escolheImpressora;

    // Shows `relatorio` drawn on `impressora`'s pages, modally.
    void Execute(const TRelatorio& relatorio, QPrinter& impressora);
    // What "&PDF" and "P&lanilha" do (the report screen's exports); a button without one is not shown.
    std::function<void()> exportaPdf;
    std::function<void()> exportaPlanilha;

    bool executado() const { return Executed; }
    int paginaAtual() const;
    int totalPaginas() const;
    void irParaPagina(int pagina);
    void B_ImprimeClick();
    void zoom(int item);

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    void showEvent(QShowEvent* evento) override;

private:
    void criaViewer(QPrinter& impressora);
    void geraRelatorio();
    bool teclaNaPagina(int tecla, Qt::KeyboardModifiers mods);
    void rola(int passos);
    void rolaPara(int pagina, bool fundo);
    void voltaAoTopo();
    void mostraPagina();
    QScrollBar* barraVertical() const;

    TRelatorio relatorio_;
    QPrinter* impressora_ = nullptr;
    bool topoPendente_ = false;  // the report is drawn: it opens at the top of page 1
    bool Executed = false;
};
