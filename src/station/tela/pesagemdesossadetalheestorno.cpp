/*
 * Looks up a weighing by its label before it is reversed. Codes from the serial packet object and
 * from the text field both end in codigoLido, which hands them to leitura_ and redraws the screen
 * from the detail found there. leitura_ also decides whether OK is available, and its confirmation
 * fills confirmadas_, which MostraEstorno returns after an mrOk result. serial_, set once in the
 * constructor, decides whether this screen opens, saves and closes a port.
 */
#include "station/tela/pesagemdesossadetalheestorno.h"

#include "common/guard.h"
#include "devices/pacotedados.h"
#include "devices/portas.h"
#include "devices/portaserial.h"
#include "devices/tela/configuracaoporta.h"
#include "forms/mensagempadrao.h"
#include "station/tela/mostradortara.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace {
const QString kPortIni = QStringLiteral("PORT.INI");
}

TF_PesagemDesossaDetalheEstorno::TF_PesagemDesossaDetalheEstorno(db::Database& banco, const PedidoEstorno& pedido,
                                                                 QWidget* parent)
    : TFilter5(parent), leitura_(banco, pedido), periferico_(pedido.periferico) {
    setObjectName(QStringLiteral("F_PesagemDesossaDetalheEstorno"));
    auto* grade = new QGridLayout(Corpo);
    auto* modos = new QHBoxLayout;
    chkLeitor = new QRadioButton(Corpo);
    chkManual = new QRadioButton(Corpo);
    ComLed3 = new QLabel(Corpo);
    ComLed3->setFixedSize(14, 14);
    btnConfigurar = new QToolButton(Corpo);
    modos->addWidget(chkLeitor);
    modos->addWidget(chkManual);
    modos->addWidget(ComLed3);
    modos->addStretch();
    modos->addWidget(btnConfigurar);
    grade->addLayout(modos, 0, 0, 1, 2);
    edtEtiqueta = new QLineEdit(Corpo);
    edtEtiqueta->setObjectName(QStringLiteral("edtEtiqueta"));
    edtEtiqueta->setMaxLength(60);
    grade->addWidget(edtEtiqueta, 1, 0, 1, 2);
    // Addresses of the member pointers, so the loop below can create each value label and store it
    // in its member. The order must match the title list in retraduz, because titles and values
    // are paired only by position.
    QLabel** valores[] = {&lblProduto,   &lblLote, &lblDataProducao, &lblQuantidade, &lblCaixa,
                          &lblPesoBruto, &lblTara, &lblPesoLiquido,  &lblUsuario,    &lblEtiqueta};
    int linha = 2;
    for (QLabel** valor : valores) {
        auto* titulo = new QLabel(Corpo);
        *valor = new QLabel(Corpo);
        (*valor)->setMinimumWidth(260);
        titulos_ << titulo;
        grade->addWidget(titulo, linha, 0);
        grade->addWidget(*valor, linha, 1);
        ++linha;
    }

    // The port and packet objects are created for other reader types too, because desenha asks
    // ComPort3 whether it is open in both cases.
    serial_ = periferico_.TipoLeitor == QLatin1String("S");
    ComPort3 = new PortaSerial(this);
    ComPort3->setObjectName(QStringLiteral("ComPort3"));
    ComDataPacket1 = new PacoteDados(this);
    ComDataPacket1->setObjectName(QStringLiteral("ComDataPacket1"));
    // "<F8> Configurar" is reached by its key: the keys go from the entry mode to the label field.
    btnConfigurar->setFocusPolicy(Qt::NoFocus);
    setTabOrder(chkLeitor, chkManual);
    setTabOrder(chkManual, edtEtiqueta);
    if (serial_) {
        // The screen's own reader; a port that cannot be opened leaves the screen usable by hand.
        AbreLeitorEstorno(ComPort3, ComDataPacket1, periferico_);
        // chkManual is already unchecked here, so its toggled signal does not fire. The read-only
        // state and grey background are therefore set by hand, matching what the toggled handler
        // below does when manual entry is switched off.
        chkLeitor->setChecked(true);
        edtEtiqueta->setReadOnly(true);
        edtEtiqueta->setStyleSheet(QStringLiteral("background-color: #d4d0c8;"));
        chkLeitor->setFocus();
    } else {
        btnConfigurar->hide();
        chkLeitor->setEnabled(false);
        chkManual->setChecked(true);
        edtEtiqueta->setFocus();
    }
    vemra::on(ComDataPacket1, &PacoteDados::pacote, this, [this](const QString& p) { codigoLido(p); });
    // editingFinished comes on Enter and also when the field loses focus, so tabbing away submits
    // the label as well. Blank text and reader mode are filtered out here.
    vemra::on(edtEtiqueta, &QLineEdit::editingFinished, this, [this] {
        if (chkManual->isChecked() && !edtEtiqueta->text().trimmed().isEmpty()) codigoLido(edtEtiqueta->text());
    });
    vemra::on(chkManual, &QRadioButton::toggled, this, [this](bool manual) {
        edtEtiqueta->setReadOnly(!manual);
        edtEtiqueta->setStyleSheet(manual ? QString() : QStringLiteral("background-color: #d4d0c8;"));
        // Chosen by the arrow keys, the button takes the focus after it is chosen: the label field takes it
        // once that is done, so that what is typed next is the label.
        if (manual)
            QMetaObject::invokeMethod(
                edtEtiqueta,
                [this] {
                    // Tested again because this call is queued: the operator may have gone back to
                    // the reader before it runs.
                    if (chkManual->isChecked()) edtEtiqueta->setFocus(Qt::OtherFocusReason);
                },
                Qt::QueuedConnection);
    });
    vemra::on(btnConfigurar, &QToolButton::clicked, this, [this] { configura(); });
    retraduz();
    desenha();
}

// Runs after OK, Cancel or a close has already called fechaPorta, so that function has to accept a
// port that is closed already.
TF_PesagemDesossaDetalheEstorno::~TF_PesagemDesossaDetalheEstorno() {
    fechaPorta();
}

void TF_PesagemDesossaDetalheEstorno::retraduz() {
    TFilter5::retraduz();
    setWindowTitle(tr("Informe o Número da Etiqueta...."));
    SpeedButton2->setText(tr("<F5> &OK"));
    SpeedButton1->setText(tr("<F4> &Cancel"));
    chkLeitor->setText(tr("Leitor"));
    chkManual->setText(tr("Manual"));
    btnConfigurar->setText(tr("<F8> Configurar"));
    // Same order as valores in the constructor: the first title belongs to lblProduto, the last to
    // lblEtiqueta. A new row needs an entry in both lists.
    const QStringList titulos{tr("Produto:"),    tr("Lote:"), tr("Data Produção:"), tr("Quantidade:"), tr("Caixa:"),
                              tr("Peso Bruto:"), tr("Tara:"), tr("Peso Líquido:"),  tr("Usuário:"),    tr("Etiqueta:")};
    for (int i = 0; i < titulos_.size() && i < titulos.size(); ++i) titulos_[i]->setText(titulos[i]);
}

void TF_PesagemDesossaDetalheEstorno::desenha() {
    const DetalheEstorno& d = leitura_.detalhe();
    lblProduto->setText(d.produto);
    lblLote->setText(d.lote);
    lblDataProducao->setText(d.dataProducao);
    lblQuantidade->setText(d.quantidade);
    lblCaixa->setText(d.caixa);
    lblPesoBruto->setText(d.pesoBruto);
    lblTara->setText(taraDoMostrador(d.tara));  // as the station shows it
    lblPesoLiquido->setText(d.pesoLiquido);
    lblUsuario->setText(d.usuario);
    lblEtiqueta->setText(d.etiqueta);
    SpeedButton2->setEnabled(leitura_.okHabilitado());
    // Without a serial reader this class never opens the port, so the light shows red.
    ComLed3->setStyleSheet(ComPort3->isOpen() ? QStringLiteral("background-color: #00c000; border-radius: 7px;")
                                              : QStringLiteral("background-color: #c00000; border-radius: 7px;"));
}

void TF_PesagemDesossaDetalheEstorno::codigoLido(const QString& codigo) {
    if (serial_) ComPort3->setDescartaNulos(true);
    // The destructor runs on every way out, including the early return for an ignored code.
    // Whatever reached the port while the code was being handled is cleared first, and only then
    // is setDescartaNulos put back to false.
    struct Libera {
        TF_PesagemDesossaDetalheEstorno& tela;
        ~Libera() {
            if (!tela.serial_) return;
            if (tela.ComPort3->isOpen()) tela.ComPort3->clear(QSerialPort::AllDirections);
            tela.ComPort3->setDescartaNulos(false);
        }
    } libera{*this};
    const LeituraEstorno::Leitura r = leitura_.processa(codigo);
    if (r.resposta == LeituraEstorno::Resposta::Ignorado) return;
    // On a serial station the field shows the trimmed code. Otherwise the code came from that same
    // field and its text is left as typed.
    if (serial_) edtEtiqueta->setText(codigo.trimmed());
    // Redrawn before the refusal is shown, so the detail and the OK button already reflect this
    // code behind the message.
    desenha();
    if (r.resposta == LeituraEstorno::Resposta::Recusado) MostraMensagemPadrao(r.mensagem, r.tamanhoFonte, true);
}

void TF_PesagemDesossaDetalheEstorno::fechaPorta() {
    // Without a serial reader there are no line settings to save, so PORT.INI is left alone.
    // Otherwise the settings are saved while the port is still as the operator left it, and then
    // it is closed.
    if (!serial_ || !ComPort3) return;
    GravaConfiguracaoPorta(ComPort3, QString(), kPortIni);
    FechaPorta(ComPort3);
}

void TF_PesagemDesossaDetalheEstorno::configura() {
    // F8 reaches this method through FormKeyDown even when the button is hidden, so the reader
    // type is checked here as well.
    if (!serial_) return;
    if (!MostraConfiguracaoPorta(*ComPort3, this)) return;
    GravaConfiguracaoPorta(ComPort3, QString(), kPortIni);
    // The port is closed and opened again after the settings change. The redraw that follows turns
    // the light red if the opening failed.
    if (ComPort3->isOpen()) ComPort3->close();
    ComPort3->open();
    desenha();
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton2Click() {
    // If the label field loses focus here, editingFinished submits the typed text, so the OK state
    // is tested only afterwards. The test is needed because F5 calls this method even while the
    // button is disabled.
    TiraFoco();
    if (!leitura_.okHabilitado()) return;
    fechaPorta();
    LeituraEstorno::Confirmacao c = leitura_.confirma();
    if (!c.recusa.isEmpty()) {
        MostraMensagemPadrao(c.recusa, 27, true);
        return;
    }
    confirmadas_ = std::move(c.etiquetas);
    done(mrOk);
}

void TF_PesagemDesossaDetalheEstorno::SpeedButton1Click() {
    fechaPorta();
    confirmadas_.clear();
    done(mrCancel);
}

bool TF_PesagemDesossaDetalheEstorno::FormKeyDown(QKeyEvent* tecla, QWidget* controle) {
    // Only the bare keys act here; Ctrl+F5, for example, goes on to the base form.
    if (tecla->modifiers() == Qt::NoModifier) {
        switch (tecla->key()) {
            case Qt::Key_F5:
                SpeedButton2Click();
                return true;
            case Qt::Key_F4:
                SpeedButton1Click();
                return true;
            case Qt::Key_F8:
                configura();
                return true;
            default:
                break;
        }
    }
    return TFilter5::FormKeyDown(tecla, controle);
}

bool TF_PesagemDesossaDetalheEstorno::FormCloseQuery() {
    fechaPorta();
    return true;
}

std::vector<TEtiqueta> MostraEstorno(db::Database& banco, const PedidoEstorno& pedido, QWidget* parent) {
    TF_PesagemDesossaDetalheEstorno tela(banco, pedido, parent);
    if (tela.exec() != mrOk) return {};
    // confirmadas() refers to a member of the local dialog, so the list is copied into the return
    // value before the dialog is destroyed.
    return tela.confirmadas();
}
