#pragma once

#include "forms/form5.h"
#include "orders/entradaproducao.h"

#include <functional>

class GradeOrdens;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGridLayout;
class QVBoxLayout;
class QLabel;
class QPlainTextEdit;
class TF_ControleParadaProducao;

// The layout the entry screen is built on (caption "Pesagem da Carcaça"): the line and the date on top, the
// banded order grid, a hidden bottom panel and the button "Encerrar Ordem".
class TCF_PesagemDesossa : public TF_Consult_Form5 {
    Q_OBJECT

public:
    explicit TCF_PesagemDesossa(QWidget* parent = nullptr);

    QWidget* Panel2 = nullptr;
    QGridLayout* Panel2Layout = nullptr;
    QLabel* Label1 = nullptr;  // Linha
    QComboBox* DBLookupComboBox2 = nullptr;
    QLabel* Label2 = nullptr;  // Data
    QDateEdit* AdrockDateTimeEdit1 = nullptr;
    QVBoxLayout* AreaGrade = nullptr;  // where the grid goes
    GradeOrdens* cxGrid1 = nullptr;
    QWidget* Panel3 = nullptr;
    QToolButton* B_Encerra = nullptr;

protected:
    void retraduz() override;
};

// The entry screen "Entrada Produção": the production orders of a line and day that this workstation may work
// on, coloured by state, from which the operator opens the weighing station ("I&niciar"), stops production
// ("&Parar"), closes an order under a supervisor's release, deactivates the production entry of an industry
// order and prints the weighing report. While the station is open this screen stays underneath and is its
// context (`contexto()`).
class TF_PesagemDesossa : public TCF_PesagemDesossa {
    Q_OBJECT

public:
    explicit TF_PesagemDesossa(QWidget* parent = nullptr);
    ~TF_PesagemDesossa() override;

    // What the weighing station reads (and the order it may move).
    ContextoEntrada& contexto() { return dados_; }
    EntradaProducao& dados() { return dados_; }

    QWidget* pnlIniciar = nullptr;
    QToolButton* btnIniciar = nullptr;
    QWidget* pnlParar = nullptr;
    QToolButton* btnParar = nullptr;
    QFrame* ToolButton1 = nullptr;
    QFrame* ToolButton2 = nullptr;
    QToolButton* B_EncerrarOP = nullptr;
    QToolButton* btnRastreio = nullptr;  // the trace's window, also F7
    QLabel* lblTerminal = nullptr;
    QLabel* txtTerminal = nullptr;
    QLabel* lblProcessos = nullptr;
    QComboBox* cmbProcessos = nullptr;
    QWidget* pnlFiltraSituacao = nullptr;
    QCheckBox* chkProgramada = nullptr;
    QCheckBox* chkIniciado = nullptr;
    QCheckBox* chkEncerrada = nullptr;
    QWidget* Panel1 = nullptr;
    QPlainTextEdit* memoObservacao = nullptr;
    QLabel* Label7 = nullptr;  // legend of pending (or programmed) orders
    QLabel* Label4 = nullptr;  // legend of started orders
    QLabel* Label8 = nullptr;  // legend of closed orders
    TF_ControleParadaProducao* controleParada() const { return F_ControleParadaProducao_; }

    // How the weighing station and the weighing report are made (the station reads this screen while open).
    static std::function<QDialog*(QWidget*)> criaEstacao;
    static std::function<QDialog*(QWidget*)> criaRelatorio;
    static std::function<QDialog*(QWidget*)> criaRastreio;

    void B_LocalizaClick() override;
    void b_detalheClick() override;
    void b_imprimeClick() override;
    void B_EncerraClick();
    void B_EncerrarOPClick();
    void btnPararClick();
    void btnRastreioClick();

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;
    bool FormKeyDown(QKeyEvent* tecla, QWidget* controle) override;
    void retraduz() override;

private:
    void FormShow();
    void AjustaTelaLinha();
    void DBLookupComboBox2CloseUp(int indice);
    void cmbProcessosCloseUp(int indice);
    void AdrockDateTimeEdit1PropertiesChange();
    void AdrockDateTimeEdit1Exit();
    void Q_PesagemDesossaAfterOpen();
    void Q_PesagemDesossaAfterScroll();
    bool localiza();  // the search with its messages; false when it was refused
    void preencheLinhas();
    void preencheProcessos();
    void ordenaBarra();
    QString mensagemSemLocal() const;
    QWidget* painelBotao(const QString& nome, const QColor& cor, QToolButton** botao);
    // The line and the date change only through their opened selector: a key or the wheel passing over them
    // closed does not change them.
    bool seletorFechado(QObject* alvo, QEvent* evento);
    void abreCalendario();

    EntradaProducao dados_;
    TF_ControleParadaProducao* F_ControleParadaProducao_ = nullptr;
    bool mostrou_ = false;
    QDate dataAvisada_;              // the future date already refused, so leaving the box does not say it twice
    QWidget* calendario_ = nullptr;  // the date's calendar popup
    bool buscaAoFecharCalendario_ = false;
    bool buscando_ = false;  // the search is taking the focus from the control being edited
};

extern TF_PesagemDesossa* F_PesagemDesossa;
