// How the weighing station draws its controller's state.
#include "common/numbers.h"
#include "common/routines.h"
#include "db/querymodel.h"
#include "devices/tela/chavebalanca.h"
#include "forms/dbgrid.h"
#include "forms/habilitacontroles.h"
#include "forms/numedit.h"
#include "station/apoioestacao.h"
#include "station/controladorestacao.h"
#include "station/tela/pesagemdesossadetalhe.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// Readings arrive many times a second: styles and palettes are set only when they change, since setting one
// makes Qt polish the widget again.
void estilo(QWidget* w, const QString& folha) {
    // An equal sheet is left alone, so repeated drawing with unchanged state costs one string
    // comparison.
    if (w->styleSheet() != folha) w->setStyleSheet(folha);
}

// Sets the check mark with setChecked, which emits toggled but not clicked. The boxes drawn
// through here are wired on clicked, so drawing them is not mistaken for the operator's hand.
void desenha(QCheckBox* caixa, const Caixa& estado) {
    caixa->setVisible(estado.visivel);
    caixa->setEnabled(estado.habilitado);
    caixa->setChecked(estado.marcada);
}

// Brings a line edit to its state and touches the text only when it differs, because setText moves
// the cursor to the end and drops the selection. Without the test, a reading that arrives while
// the operator corrects the middle of a code would throw the cursor out of place.
void desenha(QLineEdit* campo, const CaixaTexto& estado) {
    campo->setVisible(estado.visivel);
    campo->setEnabled(estado.habilitado);
    campo->setReadOnly(estado.somenteLeitura);
    if (campo->text() != estado.texto) campo->setText(estado.texto);
    // The background is compared through the field's own palette, so no separate memory of the
    // last colour is needed: a corBotao field gets the grey, any other gets white.
    const QColor fundo = estado.corBotao ? QColor(0xe4, 0xe4, 0xe4) : QColor(Qt::white);
    if (campo->palette().color(QPalette::Base) != fundo) {
        QPalette cores = campo->palette();
        cores.setColor(QPalette::Base, fundo);
        campo->setPalette(cores);
    }
}

// Compares numbers and not texts. While the number in the field already agrees with the state,
// what the operator has typed keeps its form.
void valor(TNumEdit* campo, double v) {
    if (campo->Value() != v) campo->setValue(v);
}

// A list over a dataset: one item per row, its key as the item's data.
void enche(QComboBox* combo, const db::Query& q, const QString& chave, const QString& texto) {
    // Clearing comes first, so a query that is closed leaves an empty list instead of the rows of
    // its last opening. Items are added in row order, which lets desenhaListas use a dataset row
    // as the item's index. The key is stored as a double, the type escolhe searches with.
    combo->clear();
    if (!q.isOpen()) return;
    const int k = q.fieldIndex(chave);
    const int t = q.fieldIndex(texto);
    for (int r = 0; r < q.recordCount(); ++r) combo->addItem(q.value(r, t).toString(), q.value(r, k).toDouble());
}

// A key that is not in the list makes findData return -1, and setCurrentIndex(-1) shows the list
// with nothing chosen. The caller must have filled the list before this runs.
void escolhe(QComboBox* combo, double chave) {
    combo->setCurrentIndex(combo->findData(chave));
}

// The net weight's box in the colour of its state: green stable within the product's limits, yellow moving, red
// outside the limits or negative, grey when the scale does not answer; dark before the first reading.
QString estiloLiquido(EstadoPeso estado) {
    // The value that stays for a state without a reading; the other cases replace it.
    const char* fundo = "#263140";
    switch (estado) {
        case EstadoPeso::Nenhum:
            break;
        case EstadoPeso::Estavel:
            fundo = "#00a64f";
            break;
        case EstadoPeso::Movimento:
            fundo = "#f2c500";
            break;
        case EstadoPeso::ForaDoLimite:
            fundo = "#d50000";
            break;
        case EstadoPeso::SemComunicacao:
            fundo = "#7b7f85";
            break;
    }
    // The sheet names the widget it is for. Without that selector the background and the rounded
    // corners would also be applied to the labels inside the box.
    return QStringLiteral("QWidget#pnlLiquido { background: %1; border-radius: 6px; }").arg(QLatin1String(fundo));
}

// Dark text on yellow, white on the other colours.
QString corTexto(EstadoPeso estado, const char* claro = "white") {
    // The claro colour counts only off yellow: with "#e9eef5" a moving weight still gets #1a1a1a,
    // and a stable one gets #e9eef5.
    return estado == EstadoPeso::Movimento
               ? QStringLiteral("color: #1a1a1a; background: transparent;")
               : QStringLiteral("color: %1; background: transparent;").arg(QLatin1String(claro));
}

// Every weight of the display with three decimals ("0.000"), whatever the rules wrote; a tare of nothing has no
// sign. Text that is not a number stays as it is.
QString tresCasas(const QString& texto, bool tara = false) {
    // The text goes to a number and back, so "3.3" becomes "3.300".
    bool ok = false;
    const double v = parseLocaleFreeNumber(texto.trimmed(), &ok);
    if (!ok) return texto;
    const QString t = formatWeight(v);
    // The zero test is made on the formatted absolute value, after rounding. A tare of "-0.0004"
    // formats as "0.000" without its sign and is returned as plain zero, while "-3.3" is not zero
    // and comes back as "-3.300".
    if (tara && formatWeight(std::fabs(v)) == formatWeight(0)) return formatWeight(0);
    return t;
}

}  // namespace

// Redraws the screen from the controller's state and can be called at any moment, since it decides
// nothing itself. While it runs, desenhando_ is true, and comControlador and foco drop the signals
// that the setters below cause; without it a drawn text would return to the controller as an edit.
// The rollback restores the former value, so a nested call does not lift the outer one's guard.
void TF_PesagemDesossaDetalhe::atualiza() {
    // There is no state to draw before the constructor has made the controller or after the
    // destructor has released it.
    if (!controlador_) return;
    const QScopedValueRollback<bool> desenhando(desenhando_, true);
    const ControlesEstacao& t = controlador_->estado().tela;

    Label24->setVisible(t.modoVisivel);
    cxRadioGroup1->setVisible(t.modoVisivel);
    // A mode outside the list of buttons leaves the present choice standing. The buttons are wired
    // on clicked, which setChecked does not emit, so showing a mode does not choose it again.
    if (t.modo >= 0 && t.modo < modos.size()) modos[t.modo]->setChecked(true);
    modos[mManual]->setEnabled(t.manualHabilitado);

    SpeedButton10->setText(t.aberta ? tr("F1-E&ncerrar") : tr("F1-&Abrir"));
    // Red while the weighing is open, green while closed; grey when the key does nothing.
    estilo(SpeedButton10,
           t.aberta
               ? QStringLiteral("QToolButton:enabled { color: white; background: #c62828; border-color: #8e1c1c; }")
               : QStringLiteral("QToolButton:enabled { color: white; background: #2e7d32; border-color: #1b5e20; }"));
    SpeedButton10->setEnabled(t.abrirHabilitado);
    SpeedButton11->setEnabled(t.ultimaHabilitada);
    pnlParar->setVisible(t.pararVisivel);
    B_ConfLeitor->setVisible(t.leitorVisivel);
    btnRetornarMateriaPrima->setVisible(t.retornarMateriaPrima.visivel);
    btnRetornarMateriaPrima->setEnabled(t.retornarMateriaPrima.habilitado);

    // The five parts share nothing but the controller's state and the rebuild flags of
    // desenhaListas. They have to come before the lock below, because they set enabled states of
    // their own.
    desenhaPesos();
    desenhaCampos();
    desenhaTaras();
    desenhaListas();
    desenhaTotais();

    // The lock has the last word: placed any earlier, the setEnabled calls of the drawing steps
    // would open again some of the controls it closes.
    if (t.bloqueada) {
        // A closed raw-material lot: nothing but the exit.
        HabilitaControles(Corpo, false);
        for (QWidget* botao : Panel_ToolBar->findChildren<QToolButton*>()) botao->setEnabled(botao == B_Sair);
    }
}

// Draws the weights panel from two sources: the three weight texts are in the tares, the
// visibility and the switches in the screen state. The state of the net weight is worked out once
// and then used for the box, its labels and the words, so colour and text cannot disagree.
void TF_PesagemDesossaDetalhe::desenhaPesos() {
    const ControlesEstacao& t = controlador_->estado().tela;
    const Taras& x = controlador_->taras();
    Panel9->setVisible(t.painelPesos);
    Label8->setText(tresCasas(x.label8));
    // The tare is the one text of the three that loses its sign when it rounds to zero.
    Label19->setText(tresCasas(x.label19, true));
    Label22->setText(tresCasas(x.label22));
    const EstadoPeso estado = estadoPeso();
    estilo(painelLiquido, estiloLiquido(estado));
    estilo(Label22, corTexto(estado));
    estilo(lblLiquido, corTexto(estado, "#e9eef5"));
    estilo(lblEstadoPeso, corTexto(estado));
    lblEstadoPeso->setText(textoEstadoPeso(estado));

    B_Confirma->setEnabled(t.confirmaHabilitado);
    b_Liga->setVisible(t.chave.visivel);
    b_Liga->setEnabled(t.chave.habilitado);
    b_Liga->setLigada(t.chave.marcada);
    desenha(CheckBox1, t.automatica);
    desenha(ChkPesagemManual, t.pesagemManual);
    Label28->setVisible(t.pesoConfirmado);
    // The timer is started only when it is not running. This method runs again with each redraw,
    // and a new start every time would push the end of the three seconds ahead for as long as
    // readings keep coming.
    if (t.timerPesoConfirmado && !Timer1->isActive()) Timer1->start();
    // Stopping it here keeps a confirmation that the controller has already withdrawn from
    // reaching timer() later.
    if (!t.timerPesoConfirmado) Timer1->stop();
    lblAguardandoPesagem->setVisible(t.aguardandoPesagem);
    // The reader line's notice stands under the station's message.
    const QString mensagem = t.mensagemVisivel ? t.mensagem : QString();
    // Either source is enough to show the panel, so the reader's notice appears even when the
    // station has no message.
    pnlMensagem->setVisible(t.mensagemVisivel || !t.avisoLeitor.isEmpty());
    // With both present the text has two lines, the station's first. A message whose
    // mensagemVisivel is off was already replaced by an empty text above, so it does not come back
    // beside the reader's notice.
    lblMensagem->setText(t.avisoLeitor.isEmpty() ? mensagem
                         : mensagem.isEmpty()    ? t.avisoLeitor
                                                 : mensagem + QLatin1Char('\n') + t.avisoLeitor);
}

// Reduces the controller's facts to one state, the gravest first: a silent scale hides whatever
// colour was last given, and no colour means no reading yet. Yellow and red are taken as they are.
// Green is questioned once more against the product's limits, so a weight the controller calls
// green can still be drawn as out of limits.
EstadoPeso TF_PesagemDesossaDetalhe::estadoPeso() const {
    const EstadoEstacao& e = controlador_->estado();
    const ControlesEstacao& t = e.tela;
    if (t.balancaSemComunicacao) return EstadoPeso::SemComunicacao;
    if (!t.corLiquido) return EstadoPeso::Nenhum;
    switch (*t.corLiquido) {
        case CorPeso::Amarelo:
            return EstadoPeso::Movimento;
        case CorPeso::Vermelho:
            return EstadoPeso::ForaDoLimite;
        case CorPeso::Verde:
            break;
    }
    // Text that is not a number cannot be held to limits and keeps the green state.
    bool ok = false;
    const double liquido = parseLocaleFreeNumber(controlador_->taras().label22.trimmed(), &ok);
    return ok && foraDosLimites(liquido) ? EstadoPeso::ForaDoLimite : EstadoPeso::Estavel;
}

// The limits the confirmation holds a piece weighed on the scale to: the company's percentages of the product's
// reference weight (not for a hook rack of several pieces, nor for weights that are typed or read from labels).
bool TF_PesagemDesossaDetalhe::foraDosLimites(double liquido) const {
    // Answers false whenever the limits do not apply or cannot be computed, so the box turns red
    // only on a comparison that was really made.
    const EstadoEstacao& e = controlador_->estado();
    if (e.tela.modo != mBalanca && e.tela.modo != mLeitorBalanca) return false;
    const Taras& x = controlador_->taras();
    // The reference weight is that of one piece, so a marked rack is compared only when it holds
    // exactly one.
    if (x.gancheiraMarcada && x.pecas != 1) return false;
    const db::Query& parametros = controlador_->dados().Q_Parametros;
    if (!parametros.isOpen() || parametros.isEmpty()) return false;
    const double medio = e.PesoMedioProduto;
    // Written as a negated comparison, so a reference that is not a number is refused together
    // with zero and negative ones.
    if (!(medio > 0)) return false;  // no product chosen yet: no limits to hold the weight to
    // The two percentages are read differently: the minimum is a share of the reference, the
    // maximum is an addition to it. With a reference of 20, a minimum of 80 and a maximum of 10,
    // the limits are 16 and 22.
    const double minimo = parametros.field(QStringLiteral("LIMITE_PESO_MINIMO")).asFloat() * medio / 100.0;
    const double maximo = medio + parametros.field(QStringLiteral("LIMITE_PESO_MAXIMO")).asFloat() * medio / 100.0;
    // Both limits belong to the permitted range: in the example above 16 and 22 pass, 15.9 and
    // 22.1 do not.
    return liquido < minimo || liquido > maximo;
}

// The words that go with the colours of estiloLiquido. No reading yet gives an empty text, which
// leaves the label blank.
QString TF_PesagemDesossaDetalhe::textoEstadoPeso(EstadoPeso estado) {
    switch (estado) {
        case EstadoPeso::Nenhum:
            return {};
        case EstadoPeso::Estavel:
            return tr("Estável");
        case EstadoPeso::Movimento:
            return tr("Em movimento");
        case EstadoPeso::ForaDoLimite:
            return tr("Fora do limite");
        case EstadoPeso::SemComunicacao:
            return tr("Sem comunicação");
    }
    return {};
}

// Translates the two fixed words inside a description and leaves the rest as the database gave it.
// "OP: " counts only at the very start and " Produto: " only at its first occurrence, so the same
// words later in a product's name are not touched.
QString TF_PesagemDesossaDetalhe::descricaoOrdem(const QString& descricao) {
    QString texto = descricao;
    const QString op = QStringLiteral("OP: ");
    if (texto.startsWith(op)) texto.replace(0, op.size(), tr("OP: "));
    const QString produto = QStringLiteral(" Produto: ");
    // The search comes after the first replacement, because a translated prefix of another length
    // moves the position of the second one.
    const int onde = texto.indexOf(produto);
    if (onde >= 0) texto.replace(onde, produto.size(), tr(" Produto: "));
    return texto;
}

// Gives one text per row, in row order, which desenhaListas relies on to put text i on item i.
// Rows that read the same get additions in up to three passes: procedence, plate, order number.
// Two orders "OP: 7" from Norte and Sul end as "OP: 7 - Norte" and "OP: 7 - Sul" after the first
// pass; if both come from Norte, both still get that word and the plate has to part them.
QStringList TF_PesagemDesossaDetalhe::textosOrdens(const db::Query& ordens) {
    QStringList textos;
    if (!ordens.isOpen()) return textos;
    const auto coluna = [&](int r, const char* nome) {
        return ordens.value(r, ordens.fieldIndex(QString::fromLatin1(nome))).toString().trimmed();
    };
    for (int r = 0; r < ordens.recordCount(); ++r) textos << descricaoOrdem(coluna(r, "DESCRICAO_OP"));
    // What sets an order apart from another that reads the same, one thing after the other.
    const auto distintivo = [&](int r, int passo) {
        if (passo == 0) return coluna(r, "DESCRICAO_PROCEDENCIA");
        if (passo == 1) return coluna(r, "PLACA");
        return tr("Ordem %1").arg(coluna(r, "ID_ORDEM_PRODUCAO"));
    };
    // Each pass counts afresh, so a text that has become unique in an earlier pass grows no
    // further.
    for (int passo = 0; passo < 3; ++passo) {
        // The repeated rows are collected before any text is changed. If the first of a pair were
        // extended while counting, the second would look unique and stay without its mark.
        QList<int> repetidas;
        for (int r = 0; r < textos.size(); ++r)
            if (textos.count(textos[r]) > 1) repetidas << r;
        // A blank value adds nothing, not even the dash, and leaves the row to the next pass.
        for (int r : repetidas)
            if (const QString valor = distintivo(r, passo); !valor.isEmpty())
                textos[r] += QStringLiteral(" - ") + valor;
    }
    return textos;
}

// Draws the entry fields. Texts and permissions come from the screen state, but the weight's
// number comes from the tares, where the calculation keeps it.
void TF_PesagemDesossaDetalhe::desenhaCampos() {
    const ControlesEstacao& t = controlador_->estado().tela;
    const Taras& x = controlador_->taras();
    Panel_Etiqueta->setVisible(t.painelEtiqueta);
    desenha(Edit6, t.etiqueta);
    desenha(CheckBox2, t.etiquetaManual);
    btnOp->setVisible(t.botaoOp);

    desenha(Edit3, t.produto);
    Label13->setText(t.descricaoProduto);
    SpeedButton1->setEnabled(t.buscaProduto);
    desenha(Edit4, t.lote);
    Label16->setText(t.descricaoLote);
    SpeedButton12->setEnabled(t.buscaLote);
    SpeedButton13->setEnabled(t.botaoLote);

    pnlDadosEspecie->setVisible(t.dadosEspecie);
    // The three classification lists are opened and closed together; the address list has its own
    // panel and is not part of them.
    for (QComboBox* c : {DBLookupComboBox1, DBLookupComboBox2, DBLookupComboBox3}) c->setEnabled(t.especieHabilitada);
    Panel_Enderecamento->setVisible(t.enderecamento);

    Edit1->setText(t.numero);
    valor(Edit2, x.edit2);
    Edit2->setReadOnly(t.pesoSomenteLeitura);
    pnlQtdManual->setVisible(t.qtdManual);
    valor(nEdtQtdManual, t.quantidade);

    txtOrdemProducao->setText(t.ordemProducao);
    lblTerminal->setVisible(t.terminalVisivel);
    txtTerminal->setVisible(t.terminalVisivel);
    txtTerminal->setText(t.terminal);
}

// Draws one of two tare panels, the rack's or the industrial container's: painelRecipiente shows
// one exactly when it hides the other. Both are filled regardless, so switching between them needs
// no further step.
void TF_PesagemDesossaDetalhe::desenhaTaras() {
    const ControlesEstacao& t = controlador_->estado().tela;
    const Taras& x = controlador_->taras();
    Panel3->setVisible(t.painelTaras);
    pnlTaraGancheira->setVisible(!x.painelRecipiente);
    pnlRecipienteIndustrial->setVisible(x.painelRecipiente);

    cbGancheira->setChecked(x.gancheiraMarcada);
    cbGancheira->setEnabled(t.gancheiraHabilitada);
    // The maximum goes before the value, since a spin box cuts a value to its present range: with
    // an old maximum of 1, a count of 4 would be stored as 1. The floor of 1 keeps the range
    // usable when pecasMaximo is 0.
    SpinGancheira->setMaximum(std::max(1, x.pecasMaximo));
    SpinGancheira->setValue(x.pecas);
    SpinGancheira->setEnabled(x.pecasHabilitadas);
    lblTaraGancho->setVisible(x.gancheiraVisivel);
    edtTaraGancheira->setVisible(x.gancheiraVisivel);
    edtTaraGancheira->setEnabled(x.gancheiraHabilitada);
    valor(edtTaraGancheira, x.gancheira);
    Label25->setEnabled(x.carretilhaHabilitada);
    NumEdit1->setEnabled(x.carretilhaHabilitada);
    valor(NumEdit1, x.carretilha);
    chkBalancim->setChecked(x.balancimMarcado);
    edtTaraBalancim->setVisible(x.balancimVisivel);
    valor(edtTaraBalancim, x.balancim);

    if (recipientes_ != int(x.listaRecipientes.size())) {
        recipientes_ = int(x.listaRecipientes.size());
        cmbRecipienteIndustrial->clear();
        for (const Recipiente& r : x.listaRecipientes) cmbRecipienteIndustrial->addItem(r.descricao, r.codigo);
    }
    // Selected after the refill, because clearing the list also clears the selection.
    cmbRecipienteIndustrial->setCurrentIndex(x.recipienteAtual);
    valor(edtVaras, x.varas);
    lblTaraCarrinho->setText(x.lblTaraCarrinho);
    lblTaraVara->setText(x.lblTaraVara);
    lblTaraTotalRecipiente->setText(x.lblTaraTotalRecipiente);
}

// Refills the lists only when their datasets have opened again. The opened signals wired in
// ligaCampos raise the two flags, and the next drawing acts on them, so several openings in a row
// cost one refill. The selections are set on each drawing, refilled or not.
void TF_PesagemDesossaDetalhe::desenhaListas() {
    const ControlesEstacao& t = controlador_->estado().tela;
    DadosEstacao& d = controlador_->dados();
    if (refazOrdens_) {
        refazOrdens_ = false;
        enche(cmbOrdemProducao, d.Q_OrdemProducao, QStringLiteral("ID_ORDEM_PRODUCAO"), QStringLiteral("DESCRICAO_OP"));
        // The order's description comes from the database with its Portuguese prefix: the operator reads it in
        // the screen's language. Orders of one table and product are told apart as the entry screen tells them:
        // by their procedence and plate.
        const QStringList textos = textosOrdens(d.Q_OrdemProducao);
        // Only the visible text is replaced; the order's id stays as the item's data.
        for (int i = 0; i < cmbOrdemProducao->count() && i < textos.size(); ++i)
            cmbOrdemProducao->setItemText(i, textos[i]);
    }
    // The item index equals the dataset row because both lists run in row order. Without a current
    // order nothing is shown as chosen.
    cmbOrdemProducao->setCurrentIndex(d.temOrdem() ? d.Q_OrdemProducao.row() : -1);
    if (refazCadastros_) {
        refazCadastros_ = false;
        enche(DBLookupComboBox1, d.Q_Especie, QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESCRICAO"));
        enche(DBLookupComboBox2, d.Q_Tipificacao, QStringLiteral("ID_TIPIFICACAO_GADO"), QStringLiteral("DESCRICAO"));
        enche(DBLookupComboBox3, d.Q_Qualidade, QStringLiteral("ID_QUALIDADE_CARCACA"), QStringLiteral("DESCRICAO"));
        enche(DBLookupComboBox4, d.Q_Enderecamento, QStringLiteral("ID_ENDERECO_ALMOXARIFADO"),
              QStringLiteral("DESCRICAO"));
    }
    escolhe(DBLookupComboBox1, t.idEspecie);
    escolhe(DBLookupComboBox2, t.idTipificacao);
    escolhe(DBLookupComboBox3, t.idQualidade);
    escolhe(DBLookupComboBox4, t.idEndereco);

    // The column titles are compared with what they should read now. They differ after a change
    // between normal and reprocessing work, and also after a change of language, since tr then
    // gives another text; in either case the columns are defined anew.
    if (db::QueryModel* modelo = DBGrid1->modelo()) {
        const int coluna = modelo->columnOf(QStringLiteral("ETIQUETA_RASTREABILIDADE"));
        const QString titulo = t.reprocesso ? tr("Etiqueta Reprocesso") : tr("Etiqueta Rastreabilidade");
        if (coluna >= 0 && modelo->headerData(coluna, Qt::Horizontal).toString() != titulo) colunasGrade();
    }
}

// Fills three panels of the same shape from the current row of one query. A column name is a
// measure plus the group's suffix: "PESO_RESTANTE" with "_DIA" gives the day's remaining weight. A
// new group therefore needs its columns named after the same pattern.
void TF_PesagemDesossaDetalhe::desenhaTotais() {
    const ControlesEstacao& t = controlador_->estado().tela;
    const db::Query& q = controlador_->dados().Q_Total;
    const auto campo = [&q](const QString& nome) { return estacao::numero(estacao::atual(q, nome)); };
    // Holds a reference to the panel, so the list built for the loop below writes to the screen's
    // own labels.
    struct Grupo {
        PainelTotal& painel;
        const char* sufixo;
        bool visivel;
    };
    for (const Grupo& g : {Grupo{pnlTotalOP, "_OP", t.totalOP}, Grupo{pnlTotalProduto, "_PRODUTO", t.totalProduto},
                           Grupo{pnlTotalDIA, "_DIA", t.totalDia}}) {
        g.painel.painel->setVisible(g.visivel);
        const QString s = QString::fromLatin1(g.sufixo);
        // Registered, programmed, remaining: the order of these arrays is the order of the panel's
        // labels, and index i ties them together.
        const double qtde[3] = {campo(QStringLiteral("QTDE_REGISTRADA") + s),
                                campo(QStringLiteral("QTDE_PROGRAMADA") + s),
                                campo(QStringLiteral("QTDE_RESTANTE") + s)};
        const double peso[3] = {campo(QStringLiteral("PESO_REGISTRADO") + s),
                                campo(QStringLiteral("PESO_PROGRAMADO") + s),
                                campo(QStringLiteral("PESO_RESTANTE") + s)};
        for (int i = 0; i < 3; ++i) {
            g.painel.quantidades[i]->setText(formatNumber(qtde[i], QStringLiteral("0000")));
            g.painel.pesos[i]->setText(formatNumber(peso[i], QStringLiteral("#,##0.00")));
        }
        g.painel.unidadeQuantidade->setText(estacao::texto(estacao::atual(q, QStringLiteral("UNIDADE") + s)));
        g.painel.unidadePeso->setText(QStringLiteral("KG"));
    }
    // The product's own unit: its quantity is hidden when the order counts in that unit only.
    for (int i = 0; i < 3; ++i) pnlTotalProduto.quantidades[i]->setVisible(t.quantidadeProduto);
    // This and the next line come after the loop on purpose: the loop treats the three panels
    // alike and has already written "KG" as the product's weight unit, which is replaced here.
    pnlTotalProduto.unidadeQuantidade->setVisible(t.quantidadeProduto);
    pnlTotalProduto.unidadePeso->setText(t.unidadeProduto);
}

// Ties the grid to the weighings and defines its columns. The constructor calls it once, and
// desenhaListas calls it again when a heading no longer matches, so it must bear being repeated.
void TF_PesagemDesossaDetalhe::colunasGrade() {
    const bool reprocesso = controlador_->estado().tela.reprocesso;
    // The dataset is attached before the columns, which are set on the grid's model further down.
    DBGrid1->setDataSet(&controlador_->dados().Q_Principal);
    DBGrid1->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // A null shows as an empty cell, so a missing weight is not read as a weight of zero.
    const auto peso = [](const QVariant& v) {
        return v.isNull() ? QString() : formatNumber(v.toDouble(), QStringLiteral("#,##0.000"));
    };
    const auto numero = [](const QVariant& v) {
        return v.isNull() ? QString() : formatNumber(v.toDouble(), QStringLiteral("0000"));
    };
    // One letter gives the way of entry. Whatever is not M, L or A, a null included, is shown as
    // weighed on the scale.
    const auto entrada = [](const QVariant& v) {
        const QString forma = v.toString().trimmed();
        if (forma == QLatin1String("M")) return tr("Manual");
        if (forma == QLatin1String("L")) return tr("Leitor");
        if (forma == QLatin1String("A")) return tr("Leitor/Bal");
        return tr("Balança");
    };
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1->modelo()->setColumns({
        {QStringLiteral("DESCRICAO_PRODUTO"), tr("Produto"), {}},
        {QStringLiteral("DESCRICAO_ESPECIE"), tr("Espécie"), {}},
        {QStringLiteral("NUMERO"), tr("Número"), numero, direita},
        {QStringLiteral("PESO"), tr("Peso"), peso, direita},
        {QStringLiteral("DESCRICAO_TIPIFICACAO"), tr("Tipificação"), {}},
        {QStringLiteral("DESCRICAO_QUALIDADE"), tr("Qualidade"), {}},
        {QStringLiteral("DESCRICAO_LOTE"), tr("Lote"), {}},
        {QStringLiteral("FORMA_ENTRADA"), tr("Entrada"), entrada},
        {QStringLiteral("ETIQUETA_RASTREABILIDADE"),
         reprocesso ? tr("Etiqueta Reprocesso") : tr("Etiqueta Rastreabilidade"),
         {}},
    });
}
