#include "entry/library.h"

#include "common/clock.h"
#include "common/guard.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "db/database.h"
#include "db/error.h"
#include "db/query.h"
#include "devices/tela/avisocaixa.h"
#include "entry/datamodule.h"
#include "entry/erro.h"
#include "forms/pesquisaglobal.h"
#include "orders/entrada.h"
#include "orders/pesagemdesossa.h"
#include "rastreio/tela/telarastreio.h"
#include "station/tela/pesagemdesossadetalhe.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace {
QPointer<QWidget> janela;
bool carregado = false;
}  // namespace

QWidget* janelaAplicacao() {
    if (!janela) {
        janela = new QWidget(nullptr, Qt::Window);
        janela->setObjectName(QStringLiteral("Application"));
        janela->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return janela;
}

bool moduloCarregado() {
    return carregado;
}

namespace {
// Errors before DBSync installs the error window: a plain message box (none on the platform without a screen,
// where nobody could close it; the message is logged there).
void mostraErroEmCaixa(std::exception_ptr error) {
    const QString mensagem = vemra::errorMessage(error);
    qWarning("%s", qPrintable(mensagem));
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QObject::tr("Erro"), mensagem);
}
}  // namespace

void CarregaModulo() {
    if (carregado || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    carregado = true;
    devices::setAvisador(devices::avisoEmCaixa);
    vemra::setErrorHandler(mostraErroEmCaixa);
    QWidget* dono = janelaAplicacao();
    CriaPesquisasGlobais(dono);
    F_Erro = new TF_Erro(dono);
    DataModule_Library = new TDataModule_Library;
}

namespace {
// The entry screen opens the weighing station on its own state. Set when the screen is opened, not while the
// library loads: the hook is a static of another file, which may not be initialised yet at load time.
void ligaEstacao() {
    TF_PesagemDesossa::criaEstacao = [](QWidget* dono) -> QDialog* {
        auto* entrada = qobject_cast<TF_PesagemDesossa*>(dono);
        if (!entrada) entrada = F_PesagemDesossa;
        return new TF_PesagemDesossaDetalhe(entrada->contexto(), dono);
    };
    // The trace reads on the module's shared connection.
    TF_PesagemDesossa::criaRastreio = [](QWidget* dono) -> QDialog* {
        return new TF_Rastreio(db::Database::named(db::kMainDatabase), dono);
    };
}
}  // namespace

void DescarregaModulo() {
    if (!carregado) return;
    carregado = false;
    vemra::setErrorHandler({});
    DestroiPesquisasGlobais();
    TF_Erro* erro = F_Erro;
    F_Erro = nullptr;
    delete erro;
    TDataModule_Library* dados = DataModule_Library;
    DataModule_Library = nullptr;
    delete dados;
    delete janela.data();
    // Nothing of the module may be left waiting in the host's event queue once the library is unloaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void SincronizaModulo(pg_conn* handle) {
    CarregaModulo();
    // The module's windows and its data module need the host's Qt application.
    if (!moduloCarregado())
        throw vemra::Error(QStringLiteral(
            "O módulo de entrada de produção precisa da aplicação Qt do sistema: a conexão não foi sincronizada."));
    vemra::setErrorHandler([](std::exception_ptr error) {
        if (F_Erro) F_Erro->Translate(nullptr, error);
    });
    DataModule_Library->Sincroniza(handle);
}

bool relogioAceitavel(double diferencaDias) {
    return diferencaDias <= 0.125 && diferencaDias >= -0.125;
}

void AbreEntradaProducao(bool modal) {
    if (!moduloCarregado())
        throw vemra::Error(QStringLiteral(
            "O módulo de entrada de produção precisa da aplicação Qt do sistema: a tela não pode ser aberta."));
    ligaEstacao();
    QDialog* tela = CriaEntradaProducao(janelaAplicacao());
    if (!modal) {
        tela->show();
        return;
    }
    try {
        const QDateTime servidor = DataHoraServidor();
        if (!relogioAceitavel(dayDifference(servidor, vemra::localNow())))
            QMessageBox::warning(janelaAplicacao(), QObject::tr("Aviso"),
                                 QObject::tr("Data/hora do servidor é muito diferente do computador local."),
                                 QMessageBox::Ok);
        else
            tela->exec();
    } catch (...) {
        delete tela;
        throw;
    }
    delete tela;
}
