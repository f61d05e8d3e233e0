/*
 * Runs two dialogs about a weighed return: one finds a return of the order and reverses it, the
 * other asks for a known reason before a label is copied. In the reversal, entry mode, typed label
 * and reader code all end in one lookup, whose result is shared state behind the details and the
 * OK button. OK itself starts from the label text and looks it up again. The second dialog loads
 * its box while being built, so it knows before it is shown whether there is anything to copy. One
 * method checks the reason, whether the operator leaves the field, presses Enter, searches or
 * confirms.
 */
#include "station/tela/retornodialogos.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "db/query.h"
#include "forms/mensagem.h"
#include "forms/painelmensagem.h"
#include "forms/pesquisaglobal.h"
#include "forms/pesquisaglobal5.h"
#include "station/retorno/bancoretorno.h"
#include "station/retorno/segundavia.h"
#include "station/tela/mostradortara.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The message window of these dialogs: the text as its caption at 20 points, only OK.
void janelaMensagem(QWidget* dono, const QString& texto) {
    // exec() returns only once the window is closed, so whatever a caller does next, such as
    // closing its own dialog, waits until the operator has dismissed the text.
    TF_Mensagem janela(dono);
    janela.Panel1->setCaption(texto);
    janela.Panel1->setTamanhoFonte(20);
    janela.SpeedButton2->hide();
    janela.SpeedButton3->hide();
    janela.SpeedButton1->show();
    janela.exec();
}

// A free function has no tr() of the dialog, so the context is named by hand. It must stay equal
// to the class name, or the text is looked up apart from the dialog's other strings.
QString naoEncontrada() {
    return QCoreApplication::translate("TF_PesagemDesossaRetornoEstorno",
                                       "Número de Etiqueta inexistente ou não foi lida na Conferência de Abate !");
}

}  // namespace

// ---------------------------------------------------------------------------------------------- reversal

TF_PesagemDesossaRetornoEstorno::TF_PesagemDesossaRetornoEstorno(db::Database& banco, double idOrdemProducao,
                                                                 QVariant empresa, const QString& tipoLeitor,
                                                                 QWidget* parent)
    : TFilter5(parent),
      banco_(banco),
      idOrdemProducao_(idOrdemProducao),
      empresa_(std::move(empresa)),
      tipoLeitor_(tipoLeitor),
      estorno_(banco) {
    setObjectName(QStringLiteral("F_PesagemDesossaRetornoEstorno"));
    btnConfigurar = Panel_ToolBar->adicionaBotao(QStringLiteral("btnConfigurar"), Figura::Chave, nullptr);
    auto* coluna = new QVBoxLayout(Corpo);
    grpFormaEntrada = new QGroupBox(Corpo);
    auto* forma = new QHBoxLayout(grpFormaEntrada);
    rdbEntradaLeitor = new QRadioButton(grpFormaEntrada);
    rdbEntradaManual = new QRadioButton(grpFormaEntrada);
    forma->addWidget(rdbEntradaLeitor);
    forma->addWidget(rdbEntradaManual);
    coluna->addWidget(grpFormaEntrada);
    auto* qual = new QHBoxLayout;
    rdbUltimaPesagem = new QRadioButton(Corpo);
    rdbEtiqueta = new QRadioButton(Corpo);
    // The two choices are a group of their own, apart from the entry mode.
    auto* escolha = new QWidget(Corpo);
    auto* l = new QHBoxLayout(escolha);
    l->setContentsMargins(0, 0, 0, 0);
    // Radio buttons exclude each other among the children of one parent, so this change of parent
    // is what makes the pair a group.
    rdbUltimaPesagem->setParent(escolha);
    rdbEtiqueta->setParent(escolha);
    l->addWidget(rdbUltimaPesagem);
    l->addWidget(rdbEtiqueta);
    qual->addWidget(escolha);
    edtEtiqueta = new QLineEdit(Corpo);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    btnPesquisar = new QToolButton(Corpo);
    btnPesquisar->setText(QStringLiteral("..."));
    qual->addWidget(edtEtiqueta, 1);
    qual->addWidget(btnPesquisar);
    coluna->addLayout(qual);
    grpDetalhes = new QGroupBox(Corpo);
    auto* g = new QGridLayout(grpDetalhes);
    int linha = 0;
    // Each pass makes one row: an unnamed title label in column 0 and the value label, stored
    // through the member's address, in column 1. retraduz() finds the titles by row number, so a
    // change of order here needs the same change there.
    for (QLabel** valor : {&txtProduto, &txtDataProducao, &txtDataValidade, &txtPecas, &txtPeso}) {
        *valor = new QLabel(grpDetalhes);
        g->addWidget(new QLabel(grpDetalhes), linha, 0);
        g->addWidget(*valor, linha++, 1);
    }
    coluna->addWidget(grpDetalhes);

    // These listen to clicked, which setChecked() does not emit. That is why modoLeitor() and
    // modoManual() check a button and then call ultimaPesagem() themselves.
    vemra::on(rdbEntradaLeitor, &QRadioButton::clicked, this, [this] { modoLeitor(); });
    vemra::on(rdbEntradaManual, &QRadioButton::clicked, this, [this] { modoManual(); });
    vemra::on(rdbUltimaPesagem, &QRadioButton::clicked, this, [this] { ultimaPesagem(); });
    vemra::on(rdbEtiqueta, &QRadioButton::clicked, this, [this] { porEtiqueta(); });
    vemra::on(btnPesquisar, &QToolButton::clicked, this, [this] { etiquetaSaiu(); });
    // editingFinished comes with Enter or when the focus leaves the field, so a typed label is
    // looked up without the search button, and the same label may be looked up more than once.
    vemra::on(edtEtiqueta, &QLineEdit::editingFinished, this, [this] { etiquetaSaiu(); });
    // Has to come last: it writes to the widgets made above and reads the title labels back from
    // the grid.
    TF_PesagemDesossaRetornoEstorno::retraduz();
}

// A window can get further show events, for instance when it is restored after being minimized.
// Only the first one picks the entry mode and looks up the latest return; later ones leave the
// operator's choice as it is.
void TF_PesagemDesossaRetornoEstorno::showEvent(QShowEvent* evento) {
    TFilter5::showEvent(evento);
    if (iniciado_) return;
    // Set before the lookup, which may open a message window and so process events while this
    // method is still running.
    iniciado_ = true;
    // A keyboard reader types its codes: only the manual mode then.
    const bool leitor = tipoLeitor_ != QLatin1String("L");
    rdbEntradaLeitor->setEnabled(leitor);
    vemra::guarded([&] {
        if (leitor) {
            rdbEntradaLeitor->setChecked(true);
            modoLeitor();
        } else {
            rdbEntradaManual->setChecked(true);
            modoManual();
        }
    });
}

// The operator can choose nothing here: the dialog starts on the latest return, and a code from
// the reader replaces it through codigoLido(). The read-only field does not hinder that, since it
// blocks typing and not setText(). OK is disabled until the lookup finds a return.
void TF_PesagemDesossaRetornoEstorno::modoLeitor() {
    edtEtiqueta->clear();
    edtEtiqueta->setReadOnly(true);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(false);
    rdbEtiqueta->setEnabled(false);
    rdbUltimaPesagem->setChecked(true);
    ultimaPesagem();
}

// Starts on the latest return too, but leaves both choices open. The field is still locked when
// this ends, because ultimaPesagem() makes it read-only again; porEtiqueta() is what opens it for
// typing.
void TF_PesagemDesossaRetornoEstorno::modoManual() {
    edtEtiqueta->setReadOnly(false);
    SpeedButton2->setEnabled(false);
    rdbUltimaPesagem->setEnabled(true);
    rdbEtiqueta->setEnabled(true);
    rdbUltimaPesagem->setChecked(true);
    ultimaPesagem();
}

void TF_PesagemDesossaRetornoEstorno::ultimaPesagem() {
    edtEtiqueta->setReadOnly(true);
    btnPesquisar->setEnabled(false);
    // An empty label asks for the order's latest return.
    localiza({});
    // OK reads the label from this field, so the box number found must be put here for the return
    // on show to be the one reversed. With no return the field is emptied.
    edtEtiqueta->setText(atual_ ? atual_->numeroCaixa : QString());
}

// Drops the return on show and blanks its details, so that they do not stand beside a label still
// to be typed. The next lookup happens when the label is finished or the search button is clicked.
void TF_PesagemDesossaRetornoEstorno::porEtiqueta() {
    edtEtiqueta->clear();
    atual_.reset();
    desenha();
    const bool manual = rdbEntradaManual->isChecked();
    edtEtiqueta->setReadOnly(!manual);
    btnPesquisar->setEnabled(manual);
    edtEtiqueta->setFocus();
}

// Leaving an empty field is no error and keeps the current state. In manual mode a code of 1 to 15
// characters other than "PA" is completed first, with a digit count asked for by company and typed
// length: 15 characters are completed, 16 go to the lookup as they are. In reader mode no code is
// completed. The result is written back because OK reads the field.
void TF_PesagemDesossaRetornoEstorno::etiquetaSaiu() {
    QString codigo = edtEtiqueta->text().trimmed();
    if (codigo.isEmpty()) return;
    if (rdbEntradaManual->isChecked() && codigo != QLatin1String("PA") && codigo.size() < 16) {
        const int digitos = retorno::BancoRetorno(banco_).qtdDigitos(empresa_.toDouble(), int(codigo.size()));
        codigo = retorno::completaEtiqueta(codigo, digitos);
        edtEtiqueta->setText(codigo);
    }
    localiza(codigo);
}

// A read code takes the same path as a typed one, so in manual mode a short one is completed as
// well. A blank packet is dropped and leaves the return on show.
void TF_PesagemDesossaRetornoEstorno::codigoLido(const QString& pacote) {
    const QString codigo = pacote.trimmed();
    if (codigo.isEmpty()) return;
    edtEtiqueta->setText(codigo);
    etiquetaSaiu();
}

// Replaces the return held, found or not, so a failed lookup leaves nothing of the former one. The
// button and the details are updated before the message, which holds up this method until it is
// closed; otherwise the old details would stay on screen behind it.
void TF_PesagemDesossaRetornoEstorno::localiza(const QString& numeroCaixa) {
    atual_ = estorno_.localiza(idOrdemProducao_, numeroCaixa);
    SpeedButton2->setEnabled(atual_.has_value());
    desenha();
    if (!atual_) mensagem(naoEncontrada());
}

void TF_PesagemDesossaRetornoEstorno::desenha() {
    // An invalid date is shown as blank text.
    const auto data = [](const QDate& d) { return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString(); };
    txtProduto->setText(atual_ ? atual_->descricaoProduto : QString());
    txtDataProducao->setText(atual_ ? data(atual_->dataProducao) : QString());
    txtDataValidade->setText(atual_ ? data(atual_->dataValidade) : QString());
    txtPecas->setText(atual_ ? formatNumber(atual_->pecas, QStringLiteral("##,###,##0")) : QString());
    txtPeso->setText(atual_ ? formatNumber(atual_->pesoRetorno, QStringLiteral("##,###,##0.000")) : QString());
}

// The second lookup is needed because F5 gets here even with the button disabled, and because the
// text may differ from the return on show. An unknown label has had its message from localiza(),
// so nothing is added for it.
void TF_PesagemDesossaRetornoEstorno::SpeedButton2Click() {
    const QString codigo = edtEtiqueta->text().trimmed();
    if (codigo.isEmpty()) {
        mensagem(tr("Operação não permitida! Etiqueta não informada!"));
    } else {
        localiza(codigo);
        if (atual_) {
            // The reversal answers with the text of its refusal; an empty text means it was done.
            const QString recusa = estorno_.estorna(*atual_, empresa_);
            mensagem(recusa.isEmpty() ? tr("Estorno realizado com sucesso!") : recusa);
        }
    }
    // Reached on each path, after a refusal or an unknown label too, so mrOk does not tell the
    // caller that a return was reversed.
    done(mrOk);
}

bool TF_PesagemDesossaRetornoEstorno::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    switch (tecla->key()) {
        case Qt::Key_F2:
            // click() is used and not setChecked(), because only click() emits the signal that
            // starts the lookup. When the choice is disabled the key is still consumed.
            if (rdbUltimaPesagem->isEnabled()) rdbUltimaPesagem->click();
            return true;
        case Qt::Key_F3:
            if (rdbEtiqueta->isEnabled()) rdbEtiqueta->click();
            return true;
        case Qt::Key_F5:
            SpeedButton2Click();  // also while OK is disabled: the label is looked up again
            return true;
        case Qt::Key_F4:
            SpeedButton1Click();
            return true;
        // Consumed here, so the key does not reach TFilter5.
        case Qt::Key_F8:
            return true;
        default:
            return TFilter5::FormKeyDown(tecla, controle);
    }
}

void TF_PesagemDesossaRetornoEstorno::mensagem(const QString& texto) {
    janelaMensagem(this, texto);
}

void TF_PesagemDesossaRetornoEstorno::retraduz() {
    TFilter5::retraduz();
    setWindowTitle(tr("Estorno Pesagem"));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    btnConfigurar->setText(tr("<F8> Con&figurar"));
    grpFormaEntrada->setTitle(tr("Forma de Entrada"));
    rdbEntradaLeitor->setText(tr("Leitor"));
    rdbEntradaManual->setText(tr("Manual"));
    rdbUltimaPesagem->setText(tr("<F2> Última Pesagem"));
    rdbEtiqueta->setText(tr("<F3> Etiqueta"));
    grpDetalhes->setTitle(tr("Detalhes da Etiqueta"));
    // The order must match the rows made in the constructor: titulos[3] goes to row 3, beside
    // txtPecas.
    const QStringList titulos{tr("Produto:"), tr("Data Produção:"), tr("Data Validade:"), tr("Peças Etiqueta:"),
                              tr("Peso Etiqueta:")};
    auto* g = static_cast<QGridLayout*>(grpDetalhes->layout());
    for (int i = 0; i < titulos.size(); ++i)
        if (auto* l = qobject_cast<QLabel*>(g->itemAtPosition(i, 0)->widget())) l->setText(titulos[i]);
}

// ---------------------------------------------------------------------------------------------- second copy

namespace {

// Returns a row only while the box is neither shipped nor tied to an order item; no row is how
// abreEtiqueta() learns that there is nothing to copy. The stored weight is net, so gross is
// computed: 20.5 net with a tare of 1.5 gives 22, and a null tare counts as 0. The left join keeps
// a box that has no lot.
const QString kEtiqueta = QStringLiteral(R"SQL(
SELECT lpad(p.codigo_produto::text, 5, '0') || ' - ' || p.descricao AS descricao_produto, pl.numero_lote,
       le.quantidade, le.peso + coalesce(le.tara_total, 0) AS peso_bruto, le.tara_total, le.peso AS peso_liquido,
       le.data_producao, le.numero_caixa
  FROM vemra_pcp.lote_entrada le
  JOIN vemra_ven.produto p ON p.sequencial_produto = le.sequencial_produto
  LEFT JOIN vemra_pcp.parametro_lote pl ON pl.id_parametro_lote = le.id_parametro_lote
 WHERE le.id_lote_entrada = :ID_LOTE_ENTRADA::numeric AND le.expedido = 0 AND le.id_item_pedido_lote IS NULL
)SQL");

}  // namespace

TF_Impressao2Via::TF_Impressao2Via(db::Database& banco, double idLoteEntrada, QWidget* parent)
    : TFilter5(parent), banco_(banco), idLoteEntrada_(idLoteEntrada) {
    setObjectName(QStringLiteral("F_Impressao2Via"));
    auto* g = new QGridLayout(Corpo);
    lblMotivo = new QLabel(Corpo);
    edtMotivo = new QLineEdit(Corpo);
    edtMotivo->setObjectName(QStringLiteral("edtMotivo"));
    btnMotivo = new QToolButton(Corpo);
    btnMotivo->setText(QStringLiteral("..."));
    // Clicking the button leaves the focus where it is, so the click does not count as leaving the
    // reason field.
    btnMotivo->setFocusPolicy(Qt::NoFocus);
    txtMotivo = new QLabel(QStringLiteral("-"), Corpo);
    g->addWidget(lblMotivo, 0, 0);
    g->addWidget(edtMotivo, 0, 1);
    g->addWidget(btnMotivo, 0, 2);
    g->addWidget(txtMotivo, 0, 3);
    grpDetalhes = new QGroupBox(Corpo);
    auto* d = new QVBoxLayout(grpDetalhes);
    txtDetalhes = new QLabel(grpDetalhes);
    d->addWidget(txtDetalhes);
    g->addWidget(grpDetalhes, 1, 0, 1, 4);
    edtMotivo->installEventFilter(this);
    vemra::on(btnMotivo, &QToolButton::clicked, this, [this] { buscaMotivo(); });
    TF_Impressao2Via::retraduz();
    // Loaded here and not on show, so encontrada() already has its answer when the constructor
    // returns.
    abreEtiqueta();
}

void TF_Impressao2Via::abreEtiqueta() {
    db::Query q(kEtiqueta, banco_);
    q.bind(QStringLiteral("ID_LOTE_ENTRADA"), idLoteEntrada_);
    q.open();
    encontrada_ = !q.isEmpty();
    if (!encontrada_) return;
    const auto f = [&q](const char* campo) { return q.field(QString::fromLatin1(campo)); };
    const QString peso = QStringLiteral("##,###,##0.000");
    // All eight values go into a single arg() call, which replaces the markers in one pass. With
    // chained calls, a "%1" inside a product description would be taken for a marker.
    txtDetalhes->setText(
        tr("Produto: %1\nLote: %2\nQuantidade: %3\nPeso Bruto: %4\nTara: %5\nPeso Líquido: %6\nProdução: %7\nCaixa: %8")
            .arg(f("DESCRICAO_PRODUTO").asString(), f("NUMERO_LOTE").asString(),
                 formatNumber(f("QUANTIDADE").asFloat(), QStringLiteral("##,###,##0")),
                 formatNumber(f("PESO_BRUTO").asFloat(), peso), taraDoMostrador(f("TARA_TOTAL").asFloat()),
                 formatNumber(f("PESO_LIQUIDO").asFloat(), peso),
                 f("DATA_PRODUCAO").asDate().toString(QStringLiteral("dd/MM/yyyy")), f("NUMERO_CAIXA").asString()));
}

// When the box was not found, the message and the closing are queued, so they run from the event
// loop once this show event is over and not in the middle of it.
void TF_Impressao2Via::showEvent(QShowEvent* evento) {
    TFilter5::showEvent(evento);
    if (encontrada_) return;
    // Shipped or gone: nothing to copy.
    QMetaObject::invokeMethod(
        this,
        [this] {
            vemra::guarded([this] {
                mensagem(retorno::SegundaVia::naoEmEstoque());
                done(mrCancel);
            });
        },
        Qt::QueuedConnection);
}

// An empty field and "0" both mean that no reason was given: the field is cleared and no message
// appears. An unknown code stays in the field, with a message and the focus back on it. Callers
// can therefore tell the two failures apart by whether text is left.
bool TF_Impressao2Via::validaMotivo() {
    const QString t = edtMotivo->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        edtMotivo->clear();
        txtMotivo->clear();
        return false;
    }
    const std::optional<QString> descricao = retorno::SegundaVia(banco_).motivo(t);
    if (!descricao) {
        txtMotivo->clear();
        mensagem(tr("Motivo Impressão 2ª Via não Localizado!"));
        edtMotivo->setFocus();
        return false;
    }
    txtMotivo->setText(*descricao);
    return true;
}

// The focus goes to the field first, so the operator ends there whether or not something is
// chosen.
void TF_Impressao2Via::buscaMotivo() {
    edtMotivo->setFocus();
    if (!F_PesquisaGlobal5) return;
    const QVariant codigo =
        F_PesquisaGlobal5->Open(QStringLiteral("SELECT id_motivo_segunda_via \"Código\", descricao \"Descrição\""
                                               "  FROM vemra_pcp.motivo_segunda_via"),
                                1, 2, 1, pgWordSearch);
    // Nothing chosen: the reason typed before stays.
    if (codigo.isNull()) return;
    edtMotivo->setText(codigo.toString());
    // setText() alone triggers no check, so the description is fetched here.
    validaMotivo();
}

void TF_Impressao2Via::SpeedButton2Click() {
    const QString t = edtMotivo->text().trimmed();
    if (t.isEmpty() || t == QLatin1String("0")) {
        // Called for its clearing only: it removes a "0" and the old description silently. The
        // message below is then the only one, just as an unknown code gets only the one from
        // validaMotivo().
        validaMotivo();
        mensagem(retorno::SegundaVia::motivoObrigatorio());
        return;
    }
    if (validaMotivo()) done(mrOk);
}

// The check is queued because it may open a message window and move the focus back, which must
// wait until the running focus change is complete. The event itself is passed on, so the field
// still handles its own loss of focus.
bool TF_Impressao2Via::eventFilter(QObject* alvo, QEvent* evento) {
    if (alvo == edtMotivo && evento->type() == QEvent::FocusOut) {
        const auto motivo = static_cast<QFocusEvent*>(evento)->reason();
        // Leaving the field checks it; a message window or a click on OK/Cancel checks on its own.
        if (motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason)
            QMetaObject::invokeMethod(
                this, [this] { vemra::guarded([this] { validaMotivo(); }); }, Qt::QueuedConnection);
    }
    return TFilter5::eventFilter(alvo, evento);
}

bool TF_Impressao2Via::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    if (controle == edtMotivo && tecla->key() == Qt::Key_F3) {
        buscaMotivo();
        return true;
    }
    if (controle == edtMotivo && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
        // Enter is held back only for an unknown code, which is still in the field after the
        // check. An empty field, or a "0" that was just cleared, lets the key go on to TFilter5.
        if (!validaMotivo() && !edtMotivo->text().trimmed().isEmpty()) return true;
    }
    return TFilter5::FormKeyDown(tecla, controle);
}

void TF_Impressao2Via::mensagem(const QString& texto) {
    janelaMensagem(this, texto);
}

void TF_Impressao2Via::retraduz() {
    TFilter5::retraduz();
    // The trailing space is part of the translation key.
    setWindowTitle(tr("Impressão Segunda Via "));
    lblMotivo->setText(tr("Motivo"));
    grpDetalhes->setTitle(tr("Detalhes da Etiqueta"));
}
