/*
 * Lets the operator choose, try and keep the port for the weighing labels. The text of the
 * editable box is the whole state: construction fills it from the stored port, and the station's
 * fixed port may overwrite it. The porta method and the test button read it as it stands, and
 * closing the dialog writes it back.
 */
#include "labels/tela/pesagemquarteioimpressora.h"

#include "common/guard.h"
#include "labels/portasestacao.h"
#include "labels/tela/impressaoteste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QToolButton>
#include <QVBoxLayout>

TF_PesagemQuarteioImpressora::TF_PesagemQuarteioImpressora(QWidget* parent)
    : TF_Single_Form5(parent), GroupBox1(new QGroupBox(Corpo)), ComboBox1(new QComboBox(GroupBox1)) {
    setObjectName(QStringLiteral("F_PesagemQuarteioImpressora"));
    b_Teste = Panel_ToolBar->adicionaBotao(QStringLiteral("b_Teste"), Figura::Imprime, B_Sair);
    vemra::on(b_Teste, &QToolButton::clicked, this, [this] { ImprimeTesteDaPorta(this, ComboBox1->currentText()); });
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("LPT1"), QStringLiteral("LPT2"),
                         QStringLiteral("LPT3"), QStringLiteral("COM1"), QStringLiteral("COM2"),
                         QStringLiteral("COM3")});
    ComboBox1->setCurrentIndex(0);
    ComboBox1->setMinimumWidth(260);
    auto* grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(ComboBox1);
    auto* corpo = new QVBoxLayout(Corpo);
    corpo->addWidget(GroupBox1);
    // Index 0 must be set first: the text it shows, "PRN", is what the read receives as its
    // fallback.
    ComboBox1->setCurrentText(labels::LePortaPesagem(ComboBox1->currentText()));
    retraduz();
}

QString TF_PesagemQuarteioImpressora::porta() const {
    return ComboBox1->currentText();
}

// Only the box changes here; the station's port reaches the store when the dialog closes.
void TF_PesagemQuarteioImpressora::AplicaPortaImpressoraEstacao() {
    ComboBox1->setCurrentText(labels::LePortaImpressoraEstacao(ComboBox1->currentText()));
}

// Stores the text just as shown, typed or picked, and does not hold back the close.
bool TF_PesagemQuarteioImpressora::FormCloseQuery() {
    labels::GravaPortaPesagem(ComboBox1->currentText());
    return true;
}

void TF_PesagemQuarteioImpressora::retraduz() {
    TF_Single_Form5::retraduz();
    setWindowTitle(tr("Impressora"));
    GroupBox1->setTitle(tr("Porta Impressora"));
    b_Teste->setText(tr("Imprimir &teste"));
    b_Teste->setToolTip(tr("Imprime uma etiqueta de teste na porta escolhida"));
}
