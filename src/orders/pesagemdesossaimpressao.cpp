/*
 * Lets the operator choose how the weighing report of the current order looks, then previews or
 * prints it. Both buttons read the data again through leDados, and an order without weighings
 * stops them with a message. The data and the chosen options become a RelatorioPesagem in monta,
 * and desenho wraps that in a function that paints it on a printer. The preview also gets a
 * spreadsheet, made of a query with the detail rows and a sheet of totals from the same data.
 */
#include "orders/pesagemdesossaimpressao.h"

#include "common/clock.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "db/database.h"
#include "db/query.h"
#include "orders/avisos.h"
#include "orders/contexto.h"
#include "orders/relatoriopintor.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

// Builds the part shared with the derived screen: the two report types. The radio buttons have the
// same parent, so Qt keeps them exclusive, and the analytical one starts checked.
TCF_PesagemDesossaImpressao::TCF_PesagemDesossaImpressao(QWidget* parent) : TF_Print_Form5(parent) {
    setObjectName(QStringLiteral("CF_PesagemDesossaImpressao"));
    auto* coluna = new QVBoxLayout(Corpo);
    RadioGroup1 = new QGroupBox(Corpo);
    RadioGroup1->setObjectName(QStringLiteral("RadioGroup1"));
    auto* grade = new QGridLayout(RadioGroup1);
    rbAnalitico = new QRadioButton(RadioGroup1);
    rbAnalitico->setObjectName(QStringLiteral("rbAnalitico"));
    rbSintetico = new QRadioButton(RadioGroup1);
    rbSintetico->setObjectName(QStringLiteral("rbSintetico"));
    rbAnalitico->setChecked(true);
    grade->addWidget(rbAnalitico, 0, 0);
    grade->addWidget(rbSintetico, 0, 1);
    coluna->addWidget(RadioGroup1);
    // During construction the derived class does not exist yet, so this class's own version is
    // what runs. The derived constructor calls its version once its check box has been created.
    TCF_PesagemDesossaImpressao::retraduz();
}

void TCF_PesagemDesossaImpressao::retraduz() {
    TF_Print_Form5::retraduz();
    setWindowTitle(tr("Impressão Pesagens Desossa"));
    RadioGroup1->setTitle(tr("Tipo de Impressão do Relatório"));
    rbAnalitico->setText(tr("&Analítico"));
    rbSintetico->setText(tr("Si&ntético (Resumo)"));
    // Wide enough for the title bar to show the whole title in every language (the window manager's font is
    // usually a little larger and bolder than the window's, and the bar holds its buttons too).
    QFont titulo = font();
    titulo.setBold(true);
    // The multiplication comes before the integer division: a title 200 pixels wide gives 200 * 5
    // / 4 + 140 = 390.
    setMinimumWidth(QFontMetrics(titulo).horizontalAdvance(windowTitle()) * 5 / 4 + 140);
}

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(ContextoEntrada& entrada, QWidget* parent)
    : TCF_PesagemDesossaImpressao(parent), entrada_(entrada) {
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    ckBoxQuebra = new QCheckBox(Corpo);
    ckBoxQuebra->setObjectName(QStringLiteral("ckBoxQuebra"));
    ckBoxQuebra->setChecked(true);
    // Corpo's layout is the column installed by the base constructor, so the box lands below the
    // report types.
    Corpo->layout()->addWidget(ckBoxQuebra);
    // Kept in a function object so the step can be replaced. This one ignores its printer argument
    // and works through PrintDialog1; returning false cancels the printing.
    escolheImpressora = [this](QPrinter&) {
        QPrintDialog* dialogo = PrintDialog1();
        dialogo->setOption(QAbstractPrintDialog::PrintToFile, true);
        return dialogo->exec() == QDialog::Accepted;
    };
    TF_PesagemDesossaImpressao::retraduz();
}

// Destroying the unique_ptr in planilha_ needs the complete db::Query type, which this source
// includes.
TF_PesagemDesossaImpressao::~TF_PesagemDesossaImpressao() = default;

void TF_PesagemDesossaImpressao::retraduz() {
    TCF_PesagemDesossaImpressao::retraduz();
    ckBoxQuebra->setText(tr("Fazer Quebra Pela Qualidade da Carcaça"));
}

// Looks the weighings up by company, order and production date. With none found it shows the
// message itself, so callers that receive nullopt just return.
std::optional<DadosRelatorio> TF_PesagemDesossaImpressao::leDados() {
    db::Database& banco = db::Database::named(db::kMainDatabase);
    DadosRelatorio dados =
        leDadosRelatorio(banco, entrada_.ordem(QStringLiteral("CODIGO_EMPRESA")).toDouble(),
                         entrada_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), entrada_.dataProducao());
    if (dados.pesagens.empty()) {
        aviso(this, tr("Não há nada a ser impresso!!!"));
        return std::nullopt;
    }
    return dados;
}

// The options are read from the widgets at the moment of the call, and the time given to the
// report is that of its assembly, not of the weighings.
RelatorioPesagem TF_PesagemDesossaImpressao::monta(const DadosRelatorio& dados) const {
    LayoutRelatorio layout;
    layout.analitico = rbAnalitico->isChecked();
    layout.quebraQualidade = ckBoxQuebra->isChecked();
    return montaRelatorio(dados, layout, formatDateTime(vemra::localNow()));
}

// Serves printing. The preview calls the two steps itself because it also needs the raw data for
// the spreadsheet.
std::optional<RelatorioPesagem> TF_PesagemDesossaImpressao::preparaRelatorio() {
    const auto dados = leDados();
    if (!dados) return std::nullopt;
    return monta(*dados);
}

TRelatorio TF_PesagemDesossaImpressao::desenho(RelatorioPesagem relatorio) {
    // The company's logo, read once per screen; a logo that cannot be read leaves the picture empty.
    if (!logo_) {
        try {
            logo_ = LogotipoEmpresa();
        } catch (const std::exception&) {
            // Storing an empty image fills logo_, so a failed read is not tried again on this
            // screen.
            logo_ = QImage();
        }
    }
    // The function owns the report and a copy of the logo, so it can still be called after this
    // method has returned, and more than once.
    return [relatorio = std::move(relatorio), logo = *logo_](QPrinter& impressora) {
        desenhaRelatorio(impressora, relatorio, logo);
    };
}

// One read feeds both the spreadsheet's totals and the report, so the two agree. The spreadsheet
// is prepared before the preview opens.
void TF_PesagemDesossaImpressao::B_VisualizaClick() {
    const auto dados = leDados();
    if (!dados) return;
    abrePlanilha(*dados);
    Preview(B_Visualiza, desenho(monta(*dados)));
}

namespace {

// The weighings the report sums, one row each, for the preview's "P&lanilha": numbers as numbers, the time of
// each weighing as a date.
const QString kPlanilha = QStringLiteral(
    "SELECT /*PRG #5107*/ o.id_tabela_pcp AS \"O.P.\", p.numero AS \"Número\",\n"
    "       e.descricao AS \"Espécie\", v.codigo_produto AS \"Produto\", v.descricao AS \"Descrição\",\n"
    "       q.descricao AS \"Qualidade\", p.peso AS \"Peso\", p.data_movimento AS \"Data\"\n"
    "  FROM vemra_pec.pesagem_desossa p\n"
    "  JOIN vemra_pcp.ordem_producao o ON o.id_ordem_producao = p.id_ordem_producao\n"
    "  JOIN vemra_ven.produto v ON v.sequencial_produto = p.sequencial_produto\n"
    "  LEFT JOIN vemra_pec.especie_gado e ON e.id_especie_gado = p.id_especie_gado\n"
    "  LEFT JOIN vemra_pec.qualidade_carcaca q ON q.id_qualidade_carcaca = p.id_qualidade_carcaca\n"
    " WHERE o.codigo_empresa = :CODIGO_EMPRESA\n"
    "   AND o.id_ordem_producao = :ORDEM_PRODUCAO\n"
    "   AND o.data = :DATA_DESOSSA\n"
    " ORDER BY p.id_especie_gado, v.codigo_produto, p.id_qualidade_carcaca, p.numero");

}  // namespace

// The first titles follow the column order of the query in kPlanilha, from "O.P." to "Data"; a
// column added or moved there needs the same change here. The totals go on a sheet of their own.
ConteudoPlanilha TF_PesagemDesossaImpressao::conteudoPlanilha(const DadosRelatorio& dados) {
    ConteudoPlanilha conteudo;
    conteudo.titulos = QStringList{tr("O.P."),      tr("Número"),    tr("Espécie"), tr("Produto"),
                                   tr("Descrição"), tr("Qualidade"), tr("Peso"),    tr("Data")};
    FolhaPlanilha totais;
    totais.nome = tr("Totais");
    totais.titulos = QStringList{tr("Total"), tr("Espécie"), tr("Produto"),   tr("Descrição"),
                                 tr("Peças"), tr("Peso"),    tr("Tara Média")};
    for (const TotalRelatorio& t : totaisRelatorio(dados)) {
        const QString nivel = t.nivel == TotalRelatorio::Nivel::Produto   ? tr("Total do Produto")
                              : t.nivel == TotalRelatorio::Nivel::Especie ? tr("Total da Espécie")
                                                                          : tr("Total Geral");
        // A missing number becomes an empty variant rather than 0: an absent average tare stays
        // blank, while a real 0.0 is kept as a number. Empty texts are treated the same way.
        const auto numero = [](const std::optional<double>& v) { return v ? QVariant(*v) : QVariant(); };
        const auto texto = [](const QString& v) { return v.isEmpty() ? QVariant() : QVariant(v); };
        totais.linhas.push_back(QVariantList{nivel, texto(t.especie), numero(t.codigoProduto), texto(t.produto),
                                             t.pecas, t.peso, numero(t.taraMedia)});
    }
    conteudo.folhas.push_back(std::move(totais));
    return conteudo;
}

// Binds the same company, order and date as leDados, so the detail rows belong to the order the
// totals were computed for.
void TF_PesagemDesossaImpressao::abrePlanilha(const DadosRelatorio& dados) {
    Planilha = conteudoPlanilha(dados);
    planilha_ = std::make_unique<db::Query>(kPlanilha, db::Database::named(db::kMainDatabase));
    planilha_->bind(QStringLiteral("CODIGO_EMPRESA"), entrada_.ordem(QStringLiteral("CODIGO_EMPRESA")).toDouble());
    planilha_->bind(QStringLiteral("ORDEM_PRODUCAO"), entrada_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble());
    planilha_->bind(QStringLiteral("DATA_DESOSSA"), entrada_.dataProducao());
    planilha_->open();
    // MainTable merely points at the query, which planilha_ owns. Each preview replaces that
    // query, so the pointer has to be set again every time.
    MainTable = planilha_.get();
}

// The data is read before the printer is chosen, so an order with nothing to print ends without
// opening that dialog. With no escolheImpressora set, printing goes ahead on the printer as it
// stands.
void TF_PesagemDesossaImpressao::B_ImprimeClick() {
    auto relatorio = preparaRelatorio();
    if (!relatorio) return;
    QPrinter& folhas = *impressora();
    if (escolheImpressora && !escolheImpressora(folhas)) return;
    desenho(std::move(*relatorio))(folhas);
}
