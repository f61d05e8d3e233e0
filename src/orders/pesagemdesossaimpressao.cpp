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
#include <QGridLayout>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QVBoxLayout>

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
    TCF_PesagemDesossaImpressao::retraduz();
}

void TCF_PesagemDesossaImpressao::retraduz() {
    TF_Print_Form5::retraduz();
    setWindowTitle(tr("Impressão Pesagens Desossa"));
    RadioGroup1->setTitle(tr("Tipo de Impressão do Relatório"));
    rbAnalitico->setText(tr("&Analítico"));
    rbSintetico->setText(tr("Si&ntético (Resumo)"));
}

TF_PesagemDesossaImpressao::TF_PesagemDesossaImpressao(ContextoEntrada& entrada, QWidget* parent)
    : TCF_PesagemDesossaImpressao(parent), entrada_(entrada) {
    setObjectName(QStringLiteral("F_PesagemDesossaImpressao"));
    ckBoxQuebra = new QCheckBox(Corpo);
    ckBoxQuebra->setObjectName(QStringLiteral("ckBoxQuebra"));
    ckBoxQuebra->setChecked(true);
    Corpo->layout()->addWidget(ckBoxQuebra);
    escolheImpressora = [this](QPrinter&) {
        QPrintDialog* dialogo = PrintDialog1();
        dialogo->setOption(QAbstractPrintDialog::PrintToFile, true);
        return dialogo->exec() == QDialog::Accepted;
    };
    TF_PesagemDesossaImpressao::retraduz();
}

void TF_PesagemDesossaImpressao::retraduz() {
    TCF_PesagemDesossaImpressao::retraduz();
    ckBoxQuebra->setText(tr("Fazer Quebra Pela Qualidade da Carcaça"));
}

std::optional<RelatorioPesagem> TF_PesagemDesossaImpressao::preparaRelatorio() {
    db::Database& banco = db::Database::named(db::kMainDatabase);
    const DadosRelatorio dados =
        leDadosRelatorio(banco, entrada_.ordem(QStringLiteral("CODIGO_EMPRESA")).toDouble(),
                         entrada_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")).toDouble(), entrada_.dataProducao());
    if (dados.pesagens.empty()) {
        aviso(this, tr("Não há nada a ser impresso!!!"));
        return std::nullopt;
    }
    LayoutRelatorio layout;
    layout.analitico = rbAnalitico->isChecked();
    layout.quebraQualidade = ckBoxQuebra->isChecked();
    return montaRelatorio(dados, layout, formatDateTime(vemra::localNow()));
}

TRelatorio TF_PesagemDesossaImpressao::desenho(RelatorioPesagem relatorio) {
    // The company's logo, read once per screen; a logo that cannot be read leaves the picture empty.
    if (!logo_) {
        try {
            logo_ = LogotipoEmpresa();
        } catch (const std::exception&) {
            logo_ = QImage();
        }
    }
    return [relatorio = std::move(relatorio), logo = *logo_](QPrinter& impressora) {
        desenhaRelatorio(impressora, relatorio, logo);
    };
}

void TF_PesagemDesossaImpressao::B_VisualizaClick() {
    auto relatorio = preparaRelatorio();
    if (!relatorio) return;
    Preview(B_Visualiza, desenho(std::move(*relatorio)));
}

void TF_PesagemDesossaImpressao::B_ImprimeClick() {
    auto relatorio = preparaRelatorio();
    if (!relatorio) return;
    QPrinter& folhas = *impressora();
    if (escolheImpressora && !escolheImpressora(folhas)) return;
    desenho(std::move(*relatorio))(folhas);
}
