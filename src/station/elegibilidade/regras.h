#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// Whether raw material that comes from a slaughtered carcass may enter a production order: the market of the
// order's sales orders, the carcass's procedência, Chile classification, slaughter date, pH and maturation,
// anomalies and age. These are the decisions only, over facts gathered beforehand (elegibilidade/banco.h reads
// them from the database); they never touch the database and show nothing. A rejection carries the message the
// station shows in its message dialog, its font size and whether the error sound plays.
namespace elegibilidade {

struct Rejeicao {
    int regra = 0;  // which rule refused (for logs and tests); the rules of the market check are 0 to 15
    QString mensagem;
    int fonte = 18;
    bool som = false;
};
// No value: eligible.
using Veredito = std::optional<Rejeicao>;

// The requirements of the order's market destinations, aggregated over its sales orders: flags are the highest
// of the destinations' flags, limits the intersection of their ranges. A destination that does not require a
// check adds 0 as minimum and 99 as limit, so the defaults mean "not required".
struct Exigencias {
    bool dataAbate = false;
    bool ph = false;
    bool tempoMaturacao = false;
    bool classificadoAbate = false;
    bool cronologia = false;
    double horasMaturacao = 0;
    int modeloRastreabilidade = 0;  // 3 'S', 2 'B', 1 'N', 0 none
    int mesMinimoCronologia = 0;
    int mesMaximoCronologia = 99;
    double minimoPh = 0, maximoPh = 99;
    double minimoPhMaturado = 0, maximoPhMaturado = 99;
    int destinosExportacao = 0;  // sales-order destinations found; 0 = domestic order
    bool exigeCarcaca() const { return dataAbate || ph || tempoMaturacao || cronologia; }
};

// One procedência row of the order's destinations for the carcass's procedência.
struct ProcedenciaDestino {
    QString siglaDestino, descricaoDestino;
    QString siglaProcedencia, descricaoProcedencia;
    bool permitir = true;
    bool exigeClassificacaoChile = false;
    QString classificacoesPermitidas;  // separated by ";"
};

// One pH and maturation record of the carcass: chamber history rows first, then its traced reception.
struct MedidaPh {
    QString camara;
    QString resultadoClassificacao;  // "EX", "NR", "NE"
    double horas = 0;                // whole hours between chamber closing and opening
    bool maturacao = false;
    std::optional<double> valorPh;
};

// The carcass behind the material, as its slaughter record gives it.
struct Carcaca {
    bool encontrada = false;  // a slaughter record was found
    QDate dataAbate;
    QString sequenciaAbate;
    QString classificacaoChileA, classificacaoChileB;
    int minimoMeses = 0, maximoMeses = 0;  // its age class
    QString loteDesclassificadoPara;       // markets its slaughter lot is disqualified for ("" = none)
    QString siglaMercadoDesclassificacao;  // anomalies disqualifying it for the order's markets
    QStringList motivosDesclassificacao;
};

// The stock lot being read or weighed.
struct Lote {
    bool existe = false;
    bool deOrdemOuRecepcao = false;  // it has an item of a production table or of a reception
    QString numeroCaixa;             // the box number as its label gives it
    bool quarteado = false;          // the box number has a quartering
};

// An order whose sales orders go to a destination under the EU beef labelling rules is one batch for labelling,
// and a batch holds carcasses of one slaughterhouse and one slaughter day only: the batch's (its first weighing
// whose origin is known) and the material's, given only when they differ.
struct ConfrontoLoteUE {
    QString idOrdemProducao;
    QString estabelecimentoLote;  // the slaughterhouse's approval number (SIF)
    QDate dataAbateLote;
    QString estabelecimento;
    QDate dataAbate;
};

struct FatosDestino {
    QString banda;                 // "1" side A, "2" side B, anything else as given
    bool habilitadoUE = false;     // the plant is qualified for the EU market
    bool reprocessamento = false;  // the entry screen's operation is "R"
    QString formaMovimentacao;     // "S" moves material without these checks
    QDate dataAbateOrdem;          // the slaughter date given for the order's raw material
    bool registroAbate = false;    // a slaughter record is known (given by the label or found by the quartering)
    Lote lote;
    Exigencias exigencias;
    Carcaca carcaca;
    std::vector<ProcedenciaDestino> procedencias;
    std::vector<MedidaPh> medidasPh;
    std::optional<ConfrontoLoteUE> loteUE;  // the material would bring a second slaughterhouse or day into the batch
};

// The side letter of a band: "1" -> "A", "2" -> "B", anything else as given.
QString letraBanda(const QString& banda);

// The market destination rules in their order; the first that fails decides. The EU batch rule (15) comes first,
// before the exemption of material from a production order or a reception, as the weighing table's own rule. Rule 2
// (procedências not set up for the destination) is the one that also marks a hook-rack label as refused while a hook
// rack is read.
Veredito verificaDestinoMercado(const FatosDestino& fatos);

// Whether the order's destinations ask that the carcass's slaughter date equal the order's.
struct FatosDataAbateDestino {
    bool dataAbateMercadoDestino = false;  // production parameter: the destinations decide
    Exigencias exigencias;
    std::optional<bool> dataAbateDestinoInterno;  // the domestic destination's flag; none when there is none
};
bool destinoExigeDataAbate(const FatosDataAbateDestino& fatos);

// The procedência of the material against those the order allows (when the line validates procedências).
struct FatosProcedencia {
    bool validaProcedencia = false;  // the line's ATIVAR_VALIDACAO_PROCEDENCIA = 1
    bool permitida = false;          // the order lists the carcass's procedência
    QString siglaProcedencia;
    QStringList siglasPermitidas;  // the order's allowed procedências
};
Veredito verificaProcedencia(const FatosProcedencia& fatos);

// The slaughter date read from an "R" label against the order's raw material, and the order of its slaughter lot.
struct FatosDataAbateEtiqueta {
    bool loteAbateEtiqueta = false;  // the entry screen's LOTE_ABATE_ETIQUETA is set
    bool destinoExigeDataAbate = false;
    QDate dataAbateRegistro;  // null when there is no record
    QDate dataAbateOrdem;
    bool ordemDoLoteEncontrada = false;  // an order of this product and day takes the carcass's slaughter lot
    QString numeroLote, sequencia;
    int versaoControleEstoque = 1;
    bool erroUSB = false;
    QString idTabelaPcp;
};
Veredito verificaDataAbateEtiqueta(const FatosDataAbateEtiqueta& fatos);

// The lot's slaughter date at the confirmation.
struct FatosDataAbateLote {
    QDate dataAbateOrdem;
    QDate dataAbateLote;
    bool quarteioComRegistro = false;  // the box number has a quartering with a slaughter record
    bool destinoExigeDataAbate = false;
};
Veredito verificaDataAbateLote(const FatosDataAbateLote& fatos);

// The product against the receptions of the order's raw material.
struct FatosRecepcao {
    QStringList recepcoes;  // reception ids of the order's raw-material rows; empty = no receptions
    bool produtoRecepcionado = false;
    QString idOrdemProducao, idTabelaPcp;
};
Veredito verificaRecepcaoProduto(const FatosRecepcao& fatos);

}  // namespace elegibilidade
