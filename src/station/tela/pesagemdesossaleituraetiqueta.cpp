/*
 * Keeps a dialog's table and three counters in step with `resumo`, the label summary it holds.
 * Labels arrive one at a time through `adiciona` or as a whole summary through `desenha`, and
 * `inicia` empties everything for the next rack. A typed code leaves through the `codigoManual`
 * signal, and the dialog learns that it was taken by seeing the read count grow. OK is refused
 * while the summary gives a reason, and `fechando_` tells a real exit from an attempt to close the
 * window.
 */
#include "station/tela/pesagemdesossaleituraetiqueta.h"

#include "common/guard.h"
#include "forms/mensagempadrao.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

TF_PesagemDesossaLeituraEtiqueta::TF_PesagemDesossaLeituraEtiqueta(QWidget* parent) : TFilter5(parent) {
    setObjectName(QStringLiteral("F_PesagemDesossaLeituraEtiqueta"));
    auto* grade = new QGridLayout(Corpo);
    grdEtiquetas = new QTableWidget(0, 2, Corpo);
    grdEtiquetas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEtiquetas->verticalHeader()->hide();
    grdEtiquetas->horizontalHeader()->setStretchLastSection(true);
    grade->addWidget(grdEtiquetas, 0, 0, 1, 6);
    // Three caption and value pairs fill columns 0 to 5 of row 1, hence the six-column span of the
    // table. `titulos_` keeps this order, which the text list in `retraduz` must match.
    QLabel** contadores[] = {&lblGancheira, &lblLidas, &lblRestantes};
    int coluna = 0;
    for (QLabel** contador : contadores) {
        auto* titulo = new QLabel(Corpo);
        *contador = new QLabel(Corpo);
        QFont fonte = (*contador)->font();
        fonte.setPointSize(16);
        fonte.setBold(true);
        (*contador)->setFont(fonte);
        titulos_ << titulo;
        grade->addWidget(titulo, 1, coluna++);
        grade->addWidget(*contador, 1, coluna++);
    }
    cbCodBarManual = new QCheckBox(Corpo);
    edtCodBarManual = new QLineEdit(Corpo);
    edtCodBarManual->setMaxLength(40);
    edtCodBarManual->setEnabled(false);
    grade->addWidget(cbCodBarManual, 2, 0, 1, 2);
    grade->addWidget(edtCodBarManual, 2, 2, 1, 4);
    vemra::on(cbCodBarManual, &QCheckBox::toggled, this, [this](bool ligado) { manualAlterado(ligado); });
    vemra::on(edtCodBarManual, &QLineEdit::editingFinished, this, [this] { manualSaiu(); });
    retraduz();
    inicia(0);
}

void TF_PesagemDesossaLeituraEtiqueta::retraduz() {
    TFilter5::retraduz();
    setWindowTitle(tr("Etiquetas Lidas"));
    grdEtiquetas->setHorizontalHeaderLabels({tr("Ordem"), tr("Código de Barras")});
    const QStringList titulos{tr("Gancheira"), tr("Lidas"), tr("Restantes")};
    for (int i = 0; i < titulos_.size(); ++i) titulos_[i]->setText(titulos[i]);
    cbCodBarManual->setText(tr("F12 - Manual "));
}

void TF_PesagemDesossaLeituraEtiqueta::inicia(int pecas) {
    resumo.limpa();
    resumo.qtd_registros = pecas;
    grdEtiquetas->setRowCount(0);
    // A dialog used for an earlier rack still has the flag and result of its last exit; without
    // this reset the close query would let the window go.
    fechando_ = false;
    setResult(mrNone);
    AtualizaResumoEtiquetas();
}

void TF_PesagemDesossaLeituraEtiqueta::adiciona(const EtiquetaLida& etiqueta) {
    const int ordem = resumo.adiciona(etiqueta);
    const int linha = grdEtiquetas->rowCount();
    grdEtiquetas->insertRow(linha);
    grdEtiquetas->setItem(linha, 0, new QTableWidgetItem(QString::number(ordem)));
    // The code shown is read back from the summary, so the row matches what was stored there.
    grdEtiquetas->setItem(linha, 1, new QTableWidgetItem(resumo.linhas().back().codbarEtiqueta));
    AtualizaResumoEtiquetas();
}

void TF_PesagemDesossaLeituraEtiqueta::desenha(const ResumoEtiquetas& atual) {
    resumo = atual;
    grdEtiquetas->setRowCount(0);
    for (const EtiquetaLida& l : resumo.linhas()) {
        const int linha = grdEtiquetas->rowCount();
        grdEtiquetas->insertRow(linha);
        // The order number comes from the stored label, not from the row position.
        grdEtiquetas->setItem(linha, 0, new QTableWidgetItem(QString::number(l.idEtiqueta)));
        grdEtiquetas->setItem(linha, 1, new QTableWidgetItem(l.codbarEtiqueta));
    }
    lblGancheira->setText(resumo.textoGancheira());
    lblLidas->setText(resumo.textoLidas());
    lblRestantes->setText(resumo.textoRestantes());
}

void TF_PesagemDesossaLeituraEtiqueta::AtualizaResumoEtiquetas() {
    lblGancheira->setText(resumo.textoGancheira());
    lblLidas->setText(resumo.textoLidas());
    lblRestantes->setText(resumo.textoRestantes());
    // Lets the window repaint between labels while keys and clicks wait in the queue. Timers and
    // other events can still run here, so the summary and table must be complete before this call.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TF_PesagemDesossaLeituraEtiqueta::setManualFixo(bool fixo) {
    manualFixo_ = fixo;
    // Checking the box first fires `manualAlterado`, which enables the field. The disabled box
    // then also blocks F12. Calling with false unlocks the box but leaves it checked.
    if (fixo) cbCodBarManual->setChecked(true);
    cbCodBarManual->setEnabled(!fixo);
}

void TF_PesagemDesossaLeituraEtiqueta::manualAlterado(bool ligado) {
    edtCodBarManual->setEnabled(ligado);
    if (ligado)
        edtCodBarManual->setFocus();
    else
        edtCodBarManual->clear();
}

void TF_PesagemDesossaLeituraEtiqueta::manualSaiu() {
    const QString codigo = edtCodBarManual->text().trimmed();
    if (codigo.isEmpty()) return;
    // The comparison needs the signal's receiver to update `resumo` before `emit` returns. With 3
    // labels read, a count of 4 afterwards clears the field; a count still at 3 leaves the text in
    // place.
    const int antes = resumo.lidas();
    emit codigoManual(codigo);
    if (resumo.lidas() > antes) {
        edtCodBarManual->clear();
        if (cbCodBarManual->isChecked() && manualFixo_) edtCodBarManual->setFocus();
    }
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton2Click() {
    // Leaving the manual field submits its code and may change the counts, so focus is dealt with
    // before the check.
    TiraFoco();
    if (const std::optional<QString> recusa = resumo.recusaOk()) {
        MostraMensagemPadrao(*recusa, 20, true);
        return;
    }
    // Set before `done`, so that a close query raised on the way out is accepted.
    fechando_ = true;
    done(mrOk);
}

void TF_PesagemDesossaLeituraEtiqueta::SpeedButton1Click() {
    fechando_ = true;
    done(mrCancel);
}

bool TF_PesagemDesossaLeituraEtiqueta::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    // F12 is consumed even when manual entry is fixed and the box cannot toggle.
    if (tecla->key() == Qt::Key_F12 && tecla->modifiers() == Qt::NoModifier) {
        if (cbCodBarManual->isEnabled()) cbCodBarManual->toggle();
        return true;
    }
    return TFilter5::FormKeyDown(tecla, controle);
}

bool TF_PesagemDesossaLeituraEtiqueta::FormCloseQuery() {
    if (fechando_) return true;
    MostraMensagemPadrao(tr("Você deve confirmar no botão \"OK\" ou cancelar o processo no botão \"Cancela\" para "
                            "sair desse tela!"),
                         20, true);
    return false;
}
