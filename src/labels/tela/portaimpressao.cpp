/*
 * Shows the stored graphics port when the dialog appears and stores a new one only on
 * confirmation. The show event runs FormShow, which loads the port into the editable box;
 * b_OKClick checks that text, saves it and closes. The test button prints to the port shown
 * without saving it.
 */
#include "labels/tela/portaimpressao.h"

#include "common/guard.h"
#include "labels/portasestacao.h"
#include "labels/tela/impressaoteste.h"

#include <QComboBox>
#include <QGroupBox>
#include <QMessageBox>
#include <QToolButton>
#include <QVBoxLayout>

TF_PortaImpressao::TF_PortaImpressao(QWidget* parent)
    : TF_Single_Form5(parent), GroupBox1(new QGroupBox(Corpo)), ComboBox1(new QComboBox(GroupBox1)) {
    setObjectName(QStringLiteral("F_PortaImpressao"));
    b_OK = Panel_ToolBar->adicionaBotao(QStringLiteral("b_OK"), Figura::Ok, B_Sair);
    b_Teste = Panel_ToolBar->adicionaBotao(QStringLiteral("b_Teste"), Figura::Imprime, B_Sair);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    ComboBox1->addItems({QStringLiteral("PRN"), QStringLiteral("TSPRN"), QStringLiteral("GENERIC"),
                         QStringLiteral("LPT1"), QStringLiteral("LPT2"), QStringLiteral("LPT3"), QStringLiteral("LPT4"),
                         QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"),
                         QStringLiteral("COM4")});
    // No entry is preselected, so a station without a stored port has an empty box, and "&OK"
    // refuses it until one is chosen.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(260);
    auto* grupo = new QVBoxLayout(GroupBox1);
    grupo->addWidget(ComboBox1);
    auto* corpo = new QVBoxLayout(Corpo);
    corpo->addWidget(GroupBox1);
    vemra::on(b_OK, &QToolButton::clicked, this, [this] { b_OKClick(); });
    vemra::on(b_Teste, &QToolButton::clicked, this, [this] { ImprimeTesteDaPorta(this, ComboBox1->currentText()); });
    retraduz();
}

void TF_PortaImpressao::showEvent(QShowEvent* evento) {
    TF_Single_Form5::showEvent(evento);
    // The load runs under the guard because an exception must not leave a Qt event handler.
    vemra::guarded([this] { FormShow(); });
}

// With no stored port the box keeps what it had; otherwise a new show replaces text that was typed
// but not confirmed.
void TF_PortaImpressao::FormShow() {
    if (const std::optional<QString> porta = labels::LePortaGrf()) ComboBox1->setCurrentText(*porta);
}

void TF_PortaImpressao::b_OKClick() {
    const QString porta = ComboBox1->currentText().trimmed();
    if (porta.isEmpty()) {
        QMessageBox::critical(this, windowTitle(), tr("A porta de impressão não foi selecionada!"));
        return;
    }
    // Saved before accept, so an exception while storing leaves the dialog open.
    labels::GravaPortaGrf(porta);
    accept();
}

void TF_PortaImpressao::retraduz() {
    TF_Single_Form5::retraduz();
    setWindowTitle(tr("Porta Impressão"));
    GroupBox1->setTitle(tr("Porta"));
    b_OK->setText(tr("&OK"));
    b_OK->setToolTip(tr("Confirma a Porta de Impressão"));
    b_Teste->setText(tr("Imprimir &teste"));
    b_Teste->setToolTip(tr("Imprime uma etiqueta de teste na porta escolhida"));
}
