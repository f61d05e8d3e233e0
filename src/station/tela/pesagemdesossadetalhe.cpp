/*
 * Runs the weighing screen as a go-between: operator events and device signals go in to the
 * controller, and the controller calls back for focus, messages, sounds and windows. Operator
 * events pass through comControlador, which drops them while the screen is being drawn; device
 * signals go straight to the controller or, while it is open, to the return weighing. Construction
 * builds devices, then controller, then the wiring; destruction undoes this in a fixed order. Work
 * that must wait for the present event to end, such as leaving a field or confirming a reversal,
 * is put back into the event loop.
 */
#include "station/tela/pesagemdesossadetalhe.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "devices/tela/chavebalanca.h"
#include "devices/tela/seletorbalanca.h"
#include "forms/dbgrid.h"
#include "forms/mensagem.h"
#include "forms/mensagenspesagem.h"
#include "forms/numedit.h"
#include "forms/painelmensagem.h"
#include "forms/pesquisaglobal.h"
#include "forms/pesquisaglobal5.h"
#include "forms/som.h"
#include "labels/tela/impressaograf.h"
#include "labels/tela/pesagemquarteioimpressora.h"
#include "orders/avisos.h"
#include "orders/controleparada.h"
#include "station/controladorestacao.h"
#include "station/tela/dispositivosbalanca.h"
#include "station/tela/pesagemdesossadetalheestorno.h"
#include "station/tela/pesagemdesossaleituraetiqueta.h"
#include "station/tela/pesagemretorno.h"

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>

// A variable that is unset or blank falls back to ok.wav in the current working directory, which
// is not necessarily the program's folder.
QString arquivoSomOk() {
    const QString configurado = qEnvironmentVariable("VEMRA_SOM_OK").trimmed();
    return configurado.isEmpty() ? QDir::current().filePath(QStringLiteral("ok.wav")) : configurado;
}

// Without a database of its own the screen uses the main one. Sounds, timer and printer window are
// created before the controller, which receives this screen as two of its arguments and may call
// back into it.
TF_PesagemDesossaDetalhe::TF_PesagemDesossaDetalhe(ContextoEntrada& entrada, QWidget* parent, db::Database* banco)
    : TCF_PesagemDesossaDetalhe(parent), banco_(banco ? *banco : mainDatabase()) {
    setObjectName(QStringLiteral("F_PesagemDesossaDetalhe"));
    PlayerOK = new TPlayerSom(arquivoSomOk(), this);
    PlayerOK->setObjectName(QStringLiteral("PlayerOK"));
    PlayerErro = new TPlayerSom(vemra::arquivoSomErro(), this);
    PlayerErro->setObjectName(QStringLiteral("PlayerErro"));
    Timer1 = new vemra::ClockTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    F_PesagemQuarteioImpressora = new TF_PesagemQuarteioImpressora(this);

    // The devices are made before the controller, which is given a reference to them, and they
    // need the scale selector that the base class has already built.
    dispositivos_ = std::make_unique<DispositivosBalanca>(*seletorBalanca);
    controlador_ = std::make_unique<ControladorEstacao>(entrada, banco_, *this, *this, *dispositivos_, this);
    colunasGrade();
    // The wiring needs the controller, because ligaCampos connects to its datasets.
    liga();
    // Sets the texts in the current language and draws the state for the first time, which is
    // possible only now that the controller exists.
    TF_PesagemDesossaDetalhe::retraduz();
}

TF_PesagemDesossaDetalhe::~TF_PesagemDesossaDetalhe() {
    // The fields' watch goes first: the focus changes of controls being destroyed are nobody's business.
    delete vigia_;
    vigia_ = nullptr;
    // The ports go next; then no event of a control being destroyed reaches the rules any more.
    vemra::guarded([this] { dispositivos_->fechaTudo(); });
    // The grid lets go of the controller's dataset before the controller is released on the next
    // line.
    DBGrid1->setDataSet(nullptr);
    controlador_.reset();
}

// The one gate for operator events. A setter called by atualiza emits the same signals as the
// operator does; with desenhando_ up they end here, so a drawn value is not reported back as an
// edit. Calls that come before the controller exists or after it is gone are dropped too.
template <class F>
void TF_PesagemDesossaDetalhe::comControlador(F&& f) {
    if (controlador_ && !desenhando_) f(*controlador_);
}

// ---------------------------------------------------------------------------------------------- wiring

namespace {

// Tells the screen when the operator enters or leaves one of its fields. A filter of its own: the screen itself
// also filters the whole application's keys, and would see each focus change of a field twice.
class VigiaCampos : public QObject {
public:
    VigiaCampos(std::function<void(QObject*, QFocusEvent*)> aviso, QObject* pai)
        : QObject(pai), aviso_(std::move(aviso)) {}
    // Reports the change and then returns false, so the field still receives its own focus event.
    bool eventFilter(QObject* alvo, QEvent* evento) override {
        if (evento->type() == QEvent::FocusIn || evento->type() == QEvent::FocusOut)
            aviso_(alvo, static_cast<QFocusEvent*>(evento));
        return false;
    }

private:
    std::function<void(QObject*, QFocusEvent*)> aviso_;
};

}  // namespace

// Connects the screen's controls and devices to the controller. A button handler holds a pointer
// to the controller's method and not to the controller itself, so the controller is looked up and
// tested at the moment of the click.
void TF_PesagemDesossaDetalhe::liga() {
    vigia_ = new VigiaCampos([this](QObject* alvo, QFocusEvent* evento) { foco(alvo, evento); }, this);
    const auto clique = [this](QAbstractButton* botao, void (ControladorEstacao::*acao)()) {
        vemra::on(botao, &QAbstractButton::clicked, this,
                  [this, acao] { comControlador([acao](auto& c) { (c.*acao)(); }); });
    };
    clique(SpeedButton10, &ControladorEstacao::abreEncerra);
    clique(SpeedButton9, &ControladorEstacao::produto);
    clique(SpeedButton8, &ControladorEstacao::especie);
    clique(SpeedButton7, &ControladorEstacao::tipificacao);
    clique(SpeedButton6, &ControladorEstacao::qualidade);
    clique(SpeedButton5, &ControladorEstacao::peso);
    clique(SpeedButton4, &ControladorEstacao::gancheira);
    clique(SpeedButton2, &ControladorEstacao::tara);
    clique(SpeedButton11, &ControladorEstacao::ultimaPressionada);
    clique(btnEstornarEtiquetas, &ControladorEstacao::etiquetasPressionada);
    clique(SpeedButton13, &ControladorEstacao::lote);
    clique(b_parar, &ControladorEstacao::parar);
    clique(B_ConfLeitor, &ControladorEstacao::leitorPressionado);
    clique(b_Impressora, &ControladorEstacao::impressoraPressionada);
    clique(btnRetornarMateriaPrima, &ControladorEstacao::retornoPressionado);
    clique(B_CarregarGRF, &ControladorEstacao::grfPressionado);
    clique(B_Confirma, &ControladorEstacao::confirmaPressionado);
    clique(SpeedButton1, &ControladorEstacao::buscaProduto);
    clique(SpeedButton12, &ControladorEstacao::buscaLote);
    clique(btnOp, &ControladorEstacao::opPressionado);

    // The button's position is the mode's number; teclaModo and atualiza count on the same order.
    for (int i = 0; i < modos.size(); ++i)
        vemra::on(modos[i], &QRadioButton::clicked, this,
                  [this, i] { comControlador([i](auto& c) { c.modoEscolhido(i); }); });
    // The activated signal comes from the operator's choice alone. setCurrentIndex, used in
    // drawing, does not emit it.
    vemra::on(cmbOrdemProducao, &QComboBox::activated, this,
              [this](int linha) { comControlador([linha](auto& c) { c.ordemEscolhida(linha); }); });
    vemra::on(seletorBalanca, &SeletorBalanca::escolhida, this,
              [this] { comControlador([](auto& c) { c.balancaEscolhida(); }); });
    vemra::on(b_Liga, &ChaveBalanca::ligou, this, [this] { comControlador([](auto& c) { c.chaveLigada(); }); });
    vemra::on(b_Liga, &ChaveBalanca::desligou, this, [this] { comControlador([](auto& c) { c.chaveDesligada(); }); });
    vemra::on(CheckBox1, &QCheckBox::clicked, this,
              [this](bool marcada) { comControlador([marcada](auto& c) { c.automaticaClicada(marcada); }); });
    vemra::on(ChkPesagemManual, &QCheckBox::clicked, this,
              [this](bool marcada) { comControlador([marcada](auto& c) { c.pesagemManual(marcada); }); });
    vemra::on(CheckBox2, &QCheckBox::clicked, this,
              [this](bool marcada) { comControlador([marcada](auto& c) { c.etiquetaManualClicada(marcada); }); });
    vemra::on(Timer1, &vemra::ClockTimer::timeout, this, [this] { comControlador([](auto& c) { c.timer(); }); });
    // While the return weighing is open over the station, the scale and the reader are its own.
    vemra::on(dispositivos_.get(), &DispositivosBalanca::leitura, this, [this](const QString& pacote, bool rede) {
        // The pointer is set only while mostraRetorno runs, so it decides who owns the reading.
        // The device signals test the controller themselves and do not pass through
        // comControlador, so a reading is not lost because the screen is being drawn.
        if (retorno_)
            retorno_->leituraBalanca(pacote, rede);
        else if (controlador_)
            controlador_->leituraBalanca(pacote, rede);
    });
    // The return weighing reads one code at a time: what the reader sends while that code's window waits is
    // dropped.
    vemra::on(dispositivos_.get(), &DispositivosBalanca::codigo, this,
              [this, lendoNoRetorno = std::make_shared<bool>(false)](const QString& pacote) {
                  if (retorno_) {
                      // The window opened for a code runs its own event loop, so a second code can
                      // enter here before the first call has returned. The flag sits behind a
                      // shared pointer because the lambda's own copies are constant and could not
                      // be changed.
                      if (*lendoNoRetorno) return;
                      QScopedValueRollback<bool> lendo(*lendoNoRetorno, true);
                      retorno_->codigoLido(pacote);
                  } else if (controlador_) {
                      controlador_->codigoLido(pacote);
                  }
              });
    // A code longer than any label is read as the invalid code it is, so that the operator hears of it.
    vemra::on(dispositivos_.get(), &DispositivosBalanca::codigoExcedido, this, [this] {
        if (!retorno_ && controlador_) controlador_->codigoExcedido();
    });
    vemra::on(dispositivos_.get(), &DispositivosBalanca::codigosDescartados, this, [this](int quantidade) {
        if (!retorno_ && controlador_) controlador_->codigosDescartados(quantidade);
    });
    vemra::on(dispositivos_.get(), &DispositivosBalanca::leitorPerdido, this, [this](const QString& porta) {
        // Unlike the codes, the loss of the reader is told to the station even while the return
        // weighing is open, and so is its recovery.
        if (controlador_) controlador_->leitorPerdido(porta);
    });
    vemra::on(dispositivos_.get(), &DispositivosBalanca::leitorRecuperado, this, [this](const QString& porta) {
        if (controlador_) controlador_->leitorRecuperado(porta);
    });
    vemra::on(dispositivos_.get(), &DispositivosBalanca::conexaoConcluida, this,
              [this](bool conectada, const QString& mensagem) {
                  if (controlador_) controlador_->conexaoBalanca(conectada, mensagem);
              });
    ligaCampos();
    ligaTaras();
}

// Wires the text and list fields, the focus watch and the refill flags. Edits are sent as they
// happen; the moment of leaving a field is reported separately through foco.
void TF_PesagemDesossaDetalhe::ligaCampos() {
    // Every edit is an event of the station: it waits while the station is busy, like a key or a reading.
    const auto editado = [this](CampoEstacao campo, const QVariant& valor) {
        // The value is captured by reference, which is enough because comControlador runs the
        // function before it returns.
        comControlador([campo, &valor](auto& c) { c.campoEditado(campo, valor); });
    };
    const auto texto = [this, editado](QLineEdit* campo, CampoEstacao qual) {
        // The signal also fires for texts set by drawing, and it is comControlador that keeps
        // those away from the controller.
        vemra::on(campo, &QLineEdit::textChanged, this, [editado, qual](const QString& novo) { editado(qual, novo); });
    };
    texto(Edit3, CampoEstacao::Produto);
    texto(Edit4, CampoEstacao::Lote);
    texto(Edit6, CampoEstacao::Etiqueta);
    const auto escolha = [this, editado](QComboBox* combo, CampoEstacao qual) {
        // What is sent is the row's key, stored by enche as the item's data, and not the position,
        // which changes with the dataset.
        vemra::on(combo, &QComboBox::activated, this, [editado, combo, qual](int i) {
            if (i >= 0) editado(qual, combo->itemData(i));
        });
    };
    escolha(DBLookupComboBox1, CampoEstacao::Especie);
    escolha(DBLookupComboBox2, CampoEstacao::Tipificacao);
    escolha(DBLookupComboBox3, CampoEstacao::Qualidade);
    escolha(DBLookupComboBox4, CampoEstacao::Endereco);
    // The species has a second handler, wired after the edit, so the controller has the new key
    // before it is told that a species was chosen.
    vemra::on(DBLookupComboBox1, &QComboBox::activated, this,
              [this] { comControlador([](auto& c) { c.especieEscolhida(); }); });

    for (QWidget* w :
         {static_cast<QWidget*>(Edit3), static_cast<QWidget*>(Edit4), static_cast<QWidget*>(Edit2),
          static_cast<QWidget*>(Edit6), static_cast<QWidget*>(DBLookupComboBox1), static_cast<QWidget*>(nEdtQtdManual)})
        w->installEventFilter(vigia_);

    // The datasets the lists show are drawn again when they open again.
    DadosEstacao& d = controlador_->dados();
    // The opening only raises a flag, and desenhaListas does the work at the next drawing. It is
    // connected directly, without comControlador, because a dataset that opens during a drawing
    // must still be noticed.
    QObject::connect(&d.Q_OrdemProducao, &db::Query::opened, this, [this] { refazOrdens_ = true; });
    for (db::Query* q : {&d.Q_Especie, &d.Q_Tipificacao, &d.Q_Qualidade, &d.Q_Enderecamento})
        QObject::connect(q, &db::Query::opened, this, [this] { refazCadastros_ = true; });
}

// Wires the tare controls and the numeric fields. The numeric fields send their parsed value
// instead of their text, so the controller does not deal with half-typed numbers.
void TF_PesagemDesossaDetalhe::ligaTaras() {
    const auto editado = [this](CampoEstacao campo, double valor) {
        comControlador([campo, valor](auto& c) { c.campoEditado(campo, valor); });
    };
    vemra::on(cbGancheira, &QCheckBox::clicked, this,
              [this](bool marcada) { comControlador([marcada](auto& c) { c.gancheiraClicada(marcada); }); });
    vemra::on(chkBalancim, &QCheckBox::clicked, this,
              [this](bool marcado) { comControlador([marcado](auto& c) { c.balancimClicado(marcado); }); });
    vemra::on(cmbRecipienteIndustrial, &QComboBox::activated, this,
              [this](int i) { comControlador([i](auto& c) { c.recipienteEscolhido(i); }); });
    // The signal comes for arrows and typed digits alike, and also when desenhaTaras sets a new
    // maximum or value; the drawing guard stops those last ones.
    vemra::on(SpinGancheira, &QSpinBox::valueChanged, this,
              [editado](int pecas) { editado(CampoEstacao::Pecas, pecas); });
    const auto valor = [this, editado](TNumEdit* campo, CampoEstacao qual) {
        vemra::on(campo, &QLineEdit::textChanged, this, [editado, campo, qual] { editado(qual, campo->Value()); });
    };
    valor(Edit2, CampoEstacao::Peso);
    valor(nEdtQtdManual, CampoEstacao::Quantidade);
    // The operator's own keys in the weight and quantity fields make an entry to confirm, whatever its value.
    for (TNumEdit* campo : {Edit2, nEdtQtdManual})
        vemra::on(campo, &QLineEdit::textEdited, this,
                  [this] { comControlador([](auto& c) { c.entradaDigitada(); }); });
    valor(NumEdit1, CampoEstacao::Carretilha);
    valor(edtTaraGancheira, CampoEstacao::Gancheira);
    valor(edtVaras, CampoEstacao::Varas);
    for (QWidget* w : {NumEdit1, edtTaraGancheira, edtVaras}) w->installEventFilter(vigia_);
}

// Finds the controller's exit routine by comparing the widget. A field that is watched but not
// named here would leave without effect, so a new watched field needs a branch of its own. The
// caller has already tested the controller.
void TF_PesagemDesossaDetalhe::saiu(QObject* alvo) {
    ControladorEstacao& c = *controlador_;
    if (alvo == Edit3)
        c.produtoSaiu();
    else if (alvo == Edit4)
        c.loteSaiu();
    else if (alvo == Edit2)
        c.pesoSaiu();
    else if (alvo == Edit6)
        c.etiquetaSaiu();
    else if (alvo == nEdtQtdManual)
        c.quantidadeSaiu();
    else if (alvo == DBLookupComboBox1)
        c.especieSaiu();
    else if (alvo == NumEdit1)
        c.carretilhaSaiu();
    else if (alvo == edtTaraGancheira)
        c.taraGancheiraSaiu();
    else if (alvo == edtVaras)
        c.varasSaiu();
}

void TF_PesagemDesossaDetalhe::foco(QObject* alvo, QFocusEvent* evento) {
    // Drawing can disable or hide the field that has the focus, and Qt then moves the focus on.
    // That is not the operator leaving the field.
    if (!controlador_ || desenhando_) return;
    // Another window or a popup taking the focus for a moment is not leaving the field.
    const auto motivo = evento->reason();
    if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason) return;
    if (evento->type() == QEvent::FocusIn) {
        // Entering matters for the product field alone; for the others the event ends here.
        if (alvo == Edit3) controlador_->produtoEntrou();
        return;
    }
    // The exit runs once the focus has moved: a message it shows then never sits inside the focus change.
    QPointer<QObject> campo(alvo);
    // By the time the queued call runs the field may have been destroyed, which turns the QPointer
    // null, or the controller released, so both are tested again. An exception in an exit routine
    // is caught by the guard instead of running into Qt's event loop.
    QMetaObject::invokeMethod(
        this,
        [this, campo] {
            vemra::guarded([&] {
                if (campo && controlador_) saiu(campo);
            });
        },
        Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------------------------- screen life

void TF_PesagemDesossaDetalhe::FormShow() {
    TCF_PesagemDesossaDetalhe::FormShow();
    setWindowState(windowState() | Qt::WindowMaximized);
    // The station's printer port is applied before the controller is told that the screen is
    // shown, so what the controller starts from there finds the port in place.
    F_PesagemQuarteioImpressora->AplicaPortaImpressoraEstacao();
    controlador_->mostrada();
}

void TF_PesagemDesossaDetalhe::mostraPortaImpressora() {
    F_PesagemQuarteioImpressora->exec();
}

QString TF_PesagemDesossaDetalhe::portaImpressora() const {
    return F_PesagemQuarteioImpressora->porta();
}

void TF_PesagemDesossaDetalhe::carregaGraficos(const PedidoGraficos& pedido) {
    CarregaGrfDaOrdem(banco_, pedido.idOrdemProducao, pedido.layoutDestino, pedido.layoutLinha, this);
}

bool TF_PesagemDesossaDetalhe::teclaModo(const QKeyEvent* tecla) {
    // Alt+1 to Alt+4 choose the entry mode as its button would: "Balança", "Manual", "Leitor", "Leitor e Balança".
    if ((tecla->modifiers() & ~Qt::KeypadModifier) != Qt::AltModifier) return false;
    // The digit keys are consecutive, so the distance from 1 is the mode: Alt+3 gives 2, the third
    // button. Other keys give a negative or too large number and are left to the normal handling.
    const int modo = tecla->key() - Qt::Key_1;
    if (modo < 0 || modo >= modos.size()) return false;
    QRadioButton* botao = modos[modo];
    const QString motivo = motivoModo(modo);
    // The click goes through the button's own signal, so the key and the mouse take the same path.
    // A mode that cannot be chosen shows its reason, once per press and not for each repeat of a
    // held key, and the key still counts as used.
    if (motivo.isEmpty())
        botao->click();
    else if (!tecla->isAutoRepeat())
        mostraAviso(motivo);
    return true;
}

// Offers a key to the mode shortcuts, then to the controller, then to the base class. A key with a
// reason for doing nothing is explained and stops here, even when the controller did not take it.
bool TF_PesagemDesossaDetalhe::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    if (teclaModo(tecla)) return true;
    if (!controlador_) return TCF_PesagemDesossaDetalhe::FormKeyDown(tecla, controle);
    // What the key does is the controller's; a key that does nothing as things stand is said to do nothing.
    const QString motivo = tecla->isAutoRepeat() ? QString() : motivoTecla(tecla);
    // The reason above and the focused widget are both taken before the controller acts, because
    // its action can change the state and move the focus. The QPointer covers a widget that is
    // destroyed meanwhile.
    QPointer<QWidget> antes(focusWidget());
    if (controlador_->tecla(tecla->key(), tecla->modifiers(), campoDe(controle))) {
        if (!motivo.isEmpty())
            mostraAviso(motivo);
        else if (!tecla->isAutoRepeat() && controlador_)
            if (const QString campo = motivoCampo(tecla, antes); !campo.isEmpty()) mostraAviso(campo);
        return true;
    }
    if (!motivo.isEmpty()) {
        mostraAviso(motivo);
        return true;
    }
    return TCF_PesagemDesossaDetalhe::FormKeyDown(tecla, controle);
}

// The controller can refuse the closing; without one nothing holds the window open.
bool TF_PesagemDesossaDetalhe::FormCloseQuery() {
    return !controlador_ || controlador_->fechamentoPermitido();
}

void TF_PesagemDesossaDetalhe::B_SairClick() {
    controlador_->sair();
}

void TF_PesagemDesossaDetalhe::retraduz() {
    TCF_PesagemDesossaDetalhe::retraduz();
    setWindowTitle(tr("Detalhes Entrada Produção"));
    // The base class calls for new texts can come before the controller exists, and then there is
    // nothing to draw yet. With a controller, the drawing also renews the translated captions and
    // grid headings.
    if (controlador_) atualiza();
}

// ---------------------------------------------------------------------------------------------- focus

QWidget* TF_PesagemDesossaDetalhe::controleDe(CampoEstacao campo) const {
    // The single table between the controller's field names and the widgets; campoDe reads it
    // backwards.
    switch (campo) {
        case CampoEstacao::Nenhum:
            return nullptr;
        case CampoEstacao::Produto:
            return Edit3;
        case CampoEstacao::Lote:
            return Edit4;
        case CampoEstacao::Peso:
            return Edit2;
        case CampoEstacao::Etiqueta:
            return Edit6;
        case CampoEstacao::Especie:
            return DBLookupComboBox1;
        case CampoEstacao::Tipificacao:
            return DBLookupComboBox2;
        case CampoEstacao::Qualidade:
            return DBLookupComboBox3;
        case CampoEstacao::Pecas:
            return SpinGancheira;
        case CampoEstacao::Carretilha:
            return NumEdit1;
        case CampoEstacao::Gancheira:
            return edtTaraGancheira;
        case CampoEstacao::Recipiente:
            return cmbRecipienteIndustrial;
        case CampoEstacao::Quantidade:
            return nEdtQtdManual;
        case CampoEstacao::Varas:
            return edtVaras;
        case CampoEstacao::Endereco:
            return DBLookupComboBox4;
    }
    return nullptr;
}

CampoEstacao TF_PesagemDesossaDetalhe::campoDe(const QWidget* controle) const {
    // A match is the widget itself or one inside it: a spin box, for instance, holds an inner line
    // edit, and a key pressed there still belongs to the piece count. A null widget gives Nenhum.
    for (const CampoEstacao c :
         {CampoEstacao::Produto, CampoEstacao::Lote, CampoEstacao::Peso, CampoEstacao::Etiqueta, CampoEstacao::Especie,
          CampoEstacao::Tipificacao, CampoEstacao::Qualidade, CampoEstacao::Pecas, CampoEstacao::Carretilha,
          CampoEstacao::Gancheira, CampoEstacao::Recipiente, CampoEstacao::Quantidade, CampoEstacao::Varas,
          CampoEstacao::Endereco})
        if (controle && controleDe(c) && (controle == controleDe(c) || controleDe(c)->isAncestorOf(controle))) return c;
    return CampoEstacao::Nenhum;
}

bool TF_PesagemDesossaDetalhe::podeFocar(CampoEstacao campo) {
    // Drawn first, because the controller may have just enabled or shown the field in its state
    // while the widget still has its old look. Qt would refuse the focus to a disabled control.
    atualiza();
    const QWidget* w = controleDe(campo);
    return w && w->isVisible() && w->isEnabled();
}

void TF_PesagemDesossaDetalhe::foca(CampoEstacao campo) {
    if (podeFocar(campo)) controleDe(campo)->setFocus(Qt::OtherFocusReason);
}

void TF_PesagemDesossaDetalhe::selecionaTexto(CampoEstacao campo) {
    // The check redraws the screen before the text is selected. The other way round, a text set by
    // that drawing would take the selection away again.
    if (!podeFocar(campo)) return;
    controleDe(campo)->setFocus(Qt::OtherFocusReason);
    if (auto* texto = qobject_cast<QLineEdit*>(controleDe(campo))) texto->selectAll();
}

void TF_PesagemDesossaDetalhe::repinta() {
    // Painted immediately, without waiting for the event loop as update() would.
    Panel9->repaint();
}

// Drawn at once and only this label: the events that arrive meanwhile wait for the pallet to end. It lies over the
// middle of the window, large enough to read from the scale, whichever panels the entry mode shows (the weights
// panel is hidden in the reader mode that ordinary pallets are read in).
void TF_PesagemDesossaDetalhe::progresso(const QString& texto) {
    // Created on the first pallet and kept for later ones.
    if (!progressoPallet_)
        progressoPallet_ = sobreposto("lblProgressoPallet",
                                      "background: #fff3b0; color: #202020; border: 2px solid #b08800;"
                                      " border-radius: 6px; padding: 16px 32px; font-size: 26px; font-weight: bold;");
    progressoPallet_->setText(texto);
    // An empty text is the sign that the pallet has ended and hides the label.
    progressoPallet_->setVisible(!texto.isEmpty());
    if (texto.isEmpty()) return;
    // The size must follow the new text before the position is computed from it. In a window 1000
    // wide, a label of 400 starts at 300.
    progressoPallet_->adjustSize();
    progressoPallet_->move((width() - progressoPallet_->width()) / 2, (height() - progressoPallet_->height()) / 2);
    desenhaJa(progressoPallet_);
}

// A label over the panels, in the middle of the window, hidden until it has something to say.
QLabel* TF_PesagemDesossaDetalhe::sobreposto(const char* nome, const char* estilo) {
    // The label is a child of the window and in no layout, so its callers size and place it
    // themselves.
    auto* rotulo = new QLabel(this);
    rotulo->setObjectName(QString::fromLatin1(nome));
    rotulo->setAlignment(Qt::AlignCenter);
    rotulo->setStyleSheet(QStringLiteral("QLabel { %1 }").arg(QString::fromLatin1(estilo)));
    rotulo->hide();
    return rotulo;
}

// Drawn now, over the rest: the events wait while the station records, and so does the event loop that draws.
void TF_PesagemDesossaDetalhe::desenhaJa(QWidget* aviso) {
    // Raised before it is painted, so a panel lying in the same place does not cover it.
    aviso->raise();
    aviso->repaint();
    // Drawn, but on an X display the drawing waits in the connection's buffer for the event loop, which does not run
    // while the station works: it is sent on now.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    // The interface or the connection can be missing, and then nothing is sent.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* conexao = x11->connection()) xcb_flush(conexao);
}

// "Gravando ..." above the middle of the window, where the pallet's progress does not cover it, from the first
// recording or batch that begins to the last that ends.
void TF_PesagemDesossaDetalhe::gravando(bool ligado) {
    // Recordings can lie inside one another, so beginnings and ends are counted: a batch with one
    // recording in it goes 1, 2, 1, 0, and the label hides at 0. The floor keeps an end without a
    // beginning from leaving -1, which would make the next beginning count as none.
    gravacoes_ = std::max(0, gravacoes_ + (ligado ? 1 : -1));
    if (!lblGravando_)
        lblGravando_ = sobreposto("lblGravando",
                                  "background: #0d47a1; color: white; border-radius: 6px;"
                                  " padding: 14px 40px; font-size: 28px; font-weight: bold;");
    if (gravacoes_ == 0) {
        lblGravando_->hide();
        return;
    }
    // An inner recording finds the label in place, so nothing is drawn again.
    if (lblGravando_->isVisible()) return;
    lblGravando_->setText(tr("Gravando ..."));
    lblGravando_->adjustSize();
    // The label's bottom edge stands 60 pixels above the middle: in a window 800 high, a label of
    // 70 starts at 270.
    lblGravando_->move((width() - lblGravando_->width()) / 2, height() / 2 - lblGravando_->height() - 60);
    lblGravando_->show();
    desenhaJa(lblGravando_);
}

void TF_PesagemDesossaDetalhe::fecha() {
    close();
}

// ---------------------------------------------------------------------------------------------- the operator

void TF_PesagemDesossaDetalhe::mostraMensagem(const QString& texto, int tamanhoFonte) {
    MostraMensagem(texto, tamanhoFonte);
}

void TF_PesagemDesossaDetalhe::mensagemErro(const QString& texto, int tamanhoFonte) {
    // The refusal window: the message as its caption, only OK, and its error sound.
    TF_Mensagem janela(this);
    janela.Panel1->setCaption(texto);
    janela.Panel1->setTamanhoFonte(tamanhoFonte);
    janela.SpeedButton2->hide();
    janela.SpeedButton3->hide();
    janela.SpeedButton1->show();
    // The call returns when the operator has answered, so the controller's next step waits for it.
    janela.exec();
}

void TF_PesagemDesossaDetalhe::informacao(const QString& texto) {
    QMessageBox::information(this, windowTitle(), texto);
}

void TF_PesagemDesossaDetalhe::aviso(const QString& texto) {
    ::aviso(this, texto);
}

void TF_PesagemDesossaDetalhe::erro(const QString& texto) {
    ::erro(this, texto);
}

QVariant TF_PesagemDesossaDetalhe::pesquisa(const ConsultaPesquisa& consulta) {
    // Without the search window the result is an invalid value, and no query is run.
    if (!F_PesquisaGlobal5) return {};
    return F_PesquisaGlobal5->Open(consulta.sql, 1, 2, 1, pgWordSearch, {}, consulta.binds);
}

QString TF_PesagemDesossaDetalhe::pedeTexto(const QString& titulo, const QString& rotulo) {
    bool ok = false;
    const QString texto = QInputDialog::getText(this, titulo, rotulo, QLineEdit::Normal, {}, &ok);
    // Cancelling gives an empty text, the same as accepting an empty entry, so the caller cannot
    // tell the two apart.
    return ok ? texto : QString();
}

bool TF_PesagemDesossaDetalhe::rejeicao(const QString& texto, int tamanhoFonte, bool liberavel,
                                        const std::function<void(const QString&)>& gravaLog) {
    // The window's buttons write the rejection log; it reports whether a supervisor released the weighing.
    struct Estacao : TEstacaoRejeicao {
        const std::function<void(const QString&)>& grava;
        // Refusal is the starting value: a window closed without any of its buttons reporting
        // leaves the weighing rejected.
        bool cancelou = true;
        explicit Estacao(const std::function<void(const QString&)>& g) : grava(g) {}
        void setCancelou(bool c) override { cancelou = c; }
        void GravaLog(const QString& liberadoPor) override { grava(liberadoPor); }
    } estacao(gravaLog);
    // The window gets a pointer to the object above, which outlives it because locals are
    // destroyed in reverse order.
    TF_MensagensPesagemDesossa janela(&estacao, this);
    janela.Label1->setText(texto);
    QFont fonte = janela.Label1->font();
    fonte.setPointSize(tamanhoFonte);
    janela.Label1->setFont(fonte);
    // Without permission to release, the button is not offered.
    janela.B_Continuar->setVisible(liberavel);
    janela.exec();
    return !estacao.cancelou;
}

void TF_PesagemDesossaDetalhe::caixaErro(const QString& texto) {
    QMessageBox caixa(QMessageBox::Critical, QStringLiteral(".:: Erro ::."), texto, QMessageBox::Ok, this);
    caixa.exec();
}

bool TF_PesagemDesossaDetalhe::pergunta(const QString& texto) {
    // The question of the last weighing's reversal names the weighing it reverses: the newest of the list.
    const bool ultima = texto == QCoreApplication::translate("EstornoEstacao", "Deseja estornar a ultima pesagem?");
    const std::optional<PesagemListada> pesagem = ultima ? pesagemListada(-1) : std::nullopt;
    QString pergunta = texto;
    if (pesagem)
        pergunta =
            tr("Deseja estornar a pesagem Nº %1?").arg(pesagem->numero) + QLatin1Char('\n') +
            tr("Produto: %1").arg(pesagem->produto) + QLatin1Char('\n') + tr("Peso: %1 kg").arg(pesagem->peso) +
            (pesagem->etiqueta.isEmpty() ? QString() : QLatin1Char('\n') + tr("Etiqueta: %1").arg(pesagem->etiqueta));
    // No is the default button, so Enter pressed out of habit does not confirm.
    const bool sim = QMessageBox::question(this, windowTitle(), pergunta, QMessageBox::Yes | QMessageBox::No,
                                           QMessageBox::No) == QMessageBox::Yes;
    // Noted only after a Yes, and before returning, because the caller does the reversal next and
    // the row may then leave the list.
    if (sim && pesagem) aguardaEstorno({*pesagem});
    return sim;
}

std::vector<TEtiqueta> TF_PesagemDesossaDetalhe::mostraEstorno(const PedidoEstorno& pedido) {
    std::vector<TEtiqueta> confirmadas = MostraEstorno(banco_, pedido, this);
    // The details are copied now, while the rows are still listed; after the reversal there would
    // be no number left to name. A label whose weighing is not in the list is passed over.
    std::vector<PesagemListada> pesagens;
    for (const TEtiqueta& e : confirmadas)
        if (const auto p = pesagemListada(e.idPesagemDesossa)) pesagens.push_back(*p);
    aguardaEstorno(std::move(pesagens));
    return confirmadas;
}

// A weighing of the list (the newest with -1), as the reversal names it.
std::optional<TF_PesagemDesossaDetalhe::PesagemListada> TF_PesagemDesossaDetalhe::pesagemListada(double id) const {
    // Returns a copy, so the result stays valid when the dataset is opened again. Finding nothing
    // is also an answer: confereEstornos takes it as the sign that a weighing was reversed.
    const db::Query& q = controlador_->dados().Q_Principal;
    if (!q.isOpen() || q.recordCount() == 0) return std::nullopt;
    const int cId = q.fieldIndex(QStringLiteral("ID_PESAGEM_DESOSSA"));
    for (int r = 0; r < q.recordCount(); ++r) {
        // A negative id skips no row, so the first one is returned, which is the newest.
        if (id >= 0 && q.value(r, cId).toDouble() != id) continue;
        const auto campo = [&](const char* nome) { return q.value(r, q.fieldIndex(QLatin1String(nome))); };
        return PesagemListada{q.value(r, cId).toDouble(),
                              formatNumber(campo("NUMERO").toDouble(), QStringLiteral("0000")),
                              campo("DESCRICAO_PRODUTO").toString().trimmed(), formatWeight(campo("PESO").toDouble()),
                              campo("ETIQUETA_RASTREABILIDADE").toString().trimmed()};
    }
    return std::nullopt;
}

// Once the reversal has run (the event that asked has returned), the weighings gone from the list are said to
// be reversed.
void TF_PesagemDesossaDetalhe::aguardaEstorno(std::vector<PesagemListada> pesagens) {
    // An empty list leaves any earlier check untouched.
    if (pesagens.empty()) return;
    estornos_ = std::move(pesagens);
    // A delay of zero runs the check when control is back in the event loop, thus after the
    // caller's reversal.
    QTimer::singleShot(0, this, [this] { vemra::guarded([this] { confereEstornos(); }); });
}

void TF_PesagemDesossaDetalhe::confereEstornos() {
    if (estornos_.empty() || !controlador_) return;
    // A message of the reversal still open: the reversal has not ended yet.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        // Looks again every 100 ms until the message is closed; the list of awaited weighings
        // stays as it is meanwhile.
        QTimer::singleShot(100, this, [this] { vemra::guarded([this] { confereEstornos(); }); });
        return;
    }
    QStringList numeros;
    // A weighing still in the list was not reversed and is left out. If 0012 and 0013 were
    // confirmed and only 0012 is gone, the notice names 0012 alone.
    for (const PesagemListada& p : estornos_)
        if (!pesagemListada(p.id)) numeros << p.numero;
    // Emptied even when nothing was reversed, so a later check does not report these weighings.
    estornos_.clear();
    if (numeros.isEmpty()) return;
    mostraAviso(numeros.size() == 1 ? tr("Pesagem Nº %1 estornada.").arg(numeros.front())
                                    : tr("Pesagens Nº %1 estornadas.").arg(numeros.join(QStringLiteral(", "))));
}

// A short notice over the weighing panel that goes by itself.
void TF_PesagemDesossaDetalhe::mostraAviso(const QString& texto) {
    // Label and timer are made together on the first notice and serve the later ones.
    if (!lblAviso_) {
        lblAviso_ = sobreposto("lblAviso",
                               "background: #e3f2fd; color: #0d2a4a; border: 2px solid #1565c0;"
                               " border-radius: 6px; padding: 12px 28px; font-size: 22px; font-weight: bold;");
        avisoTimer_ = new QTimer(this);
        avisoTimer_->setSingleShot(true);
        avisoTimer_->setInterval(4000);
        connect(avisoTimer_, &QTimer::timeout, lblAviso_, &QWidget::hide);
    }
    lblAviso_->setText(texto);
    lblAviso_->adjustSize();
    // A third of the way down, above the centre where the pallet's progress stands.
    lblAviso_->move((width() - lblAviso_->width()) / 2, height() / 3);
    lblAviso_->show();
    lblAviso_->raise();
    // Starting a running timer begins its time again, so a notice that replaces another is shown
    // for its own full four seconds.
    avisoTimer_->start();
}

void TF_PesagemDesossaDetalhe::mostraResumoGancheira(const ResumoEtiquetas& resumo, bool visivel) {
    if (!resumoGancheira_) {
        resumoGancheira_ = new TF_PesagemDesossaLeituraEtiqueta(this);
        // Not modal, so the station goes on receiving readings and codes while the summary is
        // open.
        resumoGancheira_->setModal(false);
        // A code typed in the summary is read as any other; cancelling the summary forgets the rack's labels.
        connect(resumoGancheira_, &TF_PesagemDesossaLeituraEtiqueta::codigoManual, this,
                [this](const QString& codigo) { controlador_->codigoLido(codigo); });
        connect(resumoGancheira_, &QDialog::rejected, this, [this] { controlador_->resumoGancheiraCancelado(); });
    }
    // Filled before it is made visible, so the operator does not see the previous content first.
    resumoGancheira_->desenha(resumo);
    resumoGancheira_->setVisible(visivel);
}

void TF_PesagemDesossaDetalhe::fechaResumoGancheira() {
    if (!resumoGancheira_) return;
    // Hiding does not emit rejected, so closing the summary from here does not count as the
    // operator cancelling it. The deletion is put off because this can be reached from one of the
    // dialog's own signals.
    resumoGancheira_->hide();
    resumoGancheira_->deleteLater();
    // The cleared pointer makes the next summary start with a new window.
    resumoGancheira_ = nullptr;
}

TF_PesagemDesossaRetorno* TF_PesagemDesossaDetalhe::retorno() const {
    return retorno_;
}

void TF_PesagemDesossaDetalhe::mostraRetorno(const AberturaRetorno& abertura) {
    TF_PesagemDesossaRetorno tela(banco_, controlador_->entrada(), abertura, *dispositivos_, this);
    // Set for exactly as long as the window runs: while it is, scale readings and reader codes go
    // to the return weighing. It must be cleared before the function ends, because the window is a
    // local and is destroyed there.
    retorno_ = &tela;
    tela.exec();
    retorno_ = nullptr;
}

// Type 0 is the success sound; any other number plays the error sound.
void TF_PesagemDesossaDetalhe::tocaSom(int tipo) {
    (tipo == 0 ? PlayerOK : PlayerErro)->toca();
}

void TF_PesagemDesossaDetalhe::setIdTabelaPCP(double idTabelaPcp) {
    // The production stop window may not exist, and then the table is not passed on;
    // ativaParadaProducao makes the same test.
    if (F_ControleParadaProducao) F_ControleParadaProducao->setIdTabelaPCP(idTabelaPcp);
}

void TF_PesagemDesossaDetalhe::ativaParadaProducao() {
    if (F_ControleParadaProducao) F_ControleParadaProducao->ativaParadaProducao();
}
