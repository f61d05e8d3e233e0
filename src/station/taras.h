#pragma once

#include "common/sqlconst.h"

#include <QCoreApplication>
#include <QString>
#include <optional>
#include <vector>

class Operador;

// What the tare rules read from the plant's data.
struct TarasParametro {  // the company's fixed deboning tares
    bool existe = false;
    bool taraFixa = false;  // TARA_FIXA_DESOSSA = 1
    double carretilha = 0;
    double gancheira = 0;
};

struct TarasProduto {  // one product's tares
    bool existe = false;
    double carretilha = 0;
    double gancheira = 0;
    double balancim = 0;
    bool utilizaRecipiente = false;
    double taraVara = 0;
};

struct Recipiente {  // an industrial container
    double id = 0;
    double codigo = 0;
    QString descricao;
    double peso = 0;
};

struct UltimoRecipiente {  // container and rods of the newest weighing of the product today on the line
    std::optional<double> idRecipiente;
    double varas = 0;
};

class FonteTaras {
public:
    virtual ~FonteTaras() = default;
    virtual TarasParametro parametro() = 0;
    virtual TarasProduto produto(const QString& codigoProduto) = 0;
    virtual std::vector<Recipiente> recipientes() = 0;  // ordered by code
    virtual std::optional<UltimoRecipiente> ultimoRecipiente(const QString& codigoProduto) = 0;
    // One numeric column of the company's production settings; 0 when missing.
    virtual double parametroProducao(SqlConst coluna) = 0;
};

// The station's tares: trolley, hook rack, rocker and industrial container, where each comes from, their
// total and the tare and net displays. A plain class: the weighing screen shows its fields and forwards the
// operator's actions; every handler leaves the displays showing the current total tare.
class Taras {
    Q_DECLARE_TR_FUNCTIONS(Taras)

public:
    // Controls the operator may be sent to.
    enum class Campo { Nenhum, Carretilha, Gancheira, Pecas, Recipiente, Produto };

    Taras(FonteTaras& fonte, Operador& operador) : fonte_(fonte), operador_(operador) {}

    // ---- the tare fields as the screen shows them
    double carretilha = 3.3;  // NumEdit1, one decimal
    bool carretilhaHabilitada = true;
    double gancheira = 0;           // edtTaraGancheira, one decimal
    bool gancheiraVisivel = false;  // lblTaraGancho and edtTaraGancheira
    bool gancheiraHabilitada = true;
    bool gancheiraMarcada = false;  // cbGancheira
    int pecas = 1;                  // SpinGancheira
    int pecasMaximo = 12;
    bool pecasHabilitadas = false;
    double balancim = 0;           // edtTaraBalancim, three decimals
    bool balancimMarcado = false;  // chkBalancim
    bool balancimVisivel = false;
    bool painelRecipiente = false;             // pnlRecipienteIndustrial shown (else pnlTaraGancheira)
    std::vector<Recipiente> listaRecipientes;  // Q_RecipienteIndustrial
    bool recipientesAbertos = false;
    int recipienteAtual = -1;  // its current row: the container chosen
    double varas = 0;          // edtVaras

    // ---- station fields of the tares
    bool taraFixa = false;
    double taraCarretilhaProduto = 0;
    double taraGancheiraProduto = 0;
    double vTaraCarretilha = 0;
    double vTaraBalancim = 0;
    double vtaraVara = 0;
    double vTaraTotalVara = 0;
    double vTaraTotalRecipiente = 0;
    bool alterandoGancheira = false;

    // ---- displays shared with the scale reading
    QString label8 = QStringLiteral("0");  // gross weight as text (written by the scale)
    QString label19;                       // "-" + total tare
    QString label22;                       // net weight
    double edit2 = 0;                      // weight to record (Edit2)
    QString lblTaraCarrinho = QStringLiteral("0.000");
    QString lblTaraVara = QStringLiteral("0.000");
    QString lblTaraTotalRecipiente = QStringLiteral("0.000");

    // Total tare: trolley + hook rack + container + rocker.
    double total() const { return carretilha + gancheira + vTaraTotalRecipiente + balancim; }
    const Recipiente* recipiente() const;

    // Screen shown: the defaults before the company's tares (trolley 3.3 without container, hook rack 0).
    void defaults();
    // The company's fixed tares (shown screen).
    void CarregaTarasParametro();
    // The tare panel for a product: the container panel for container products, except in reader mode.
    void habilitaPaineisTara(const QString& codigoProduto, int modo);
    // Container and rods of the product's newest weighing today on the line.
    void SelecionaUltimoRecipiente(const QString& codigoProduto);
    // Container tare from the chosen container and the rods.
    void setTaraRecipiente();
    // The container list closed on an entry (the entry becomes the current row).
    void escolheRecipiente(int indice);
    // Hook-rack box clicked (or changed by the rules). `leituraEtiquetasAberta`: the label summary screen is
    // open, which locks the box.
    void cbGancheiraClick(bool leituraEtiquetasAberta);
    // Sets the hook-rack box; a change runs its click handling.
    void setGancheiraMarcada(bool marcada, bool leituraEtiquetasAberta);
    // F8: hook rack on or off. `doBotao`: from the button or the key (the screen's own refresh passes false).
    Campo SpeedButton4Click(const QString& codigoProduto, bool doBotao, bool painelTaraVisivel,
                            bool leituraEtiquetasAberta);
    // F9: where the operator adjusts the tare.
    Campo SpeedButton2Click();
    // Leaving the trolley tare; returns where the focus goes; `erro` is set for a negative tare.
    Campo NumEdit1Exit(bool especieHabilitada, bool* erro);
    // Leaving the hook-rack tare.
    Campo edtTaraGancheiraExit(bool* erro);
    // The rocker box set by the operator (or re-applied by the product's tares).
    void setBalancimMarcado(bool marcado, const QString& codigoProduto);
    // The product accepted: its tares (its row as read by the product check).
    void aplicaTarasProduto(const TarasProduto& produto, const QString& codigoProduto);

    // Keeps the current trolley and hook-rack tares as the product's, recorded with each weighing.
    void guardaTarasProduto();

    // Display forms.
    void formaTara();
    void formaLiquido();
    void formaLiquidoGravar();
    void formaLiquidoLongoGravar();

private:
    double bruto() const;
    QString taraTexto() const;

    FonteTaras& fonte_;
    Operador& operador_;
};
