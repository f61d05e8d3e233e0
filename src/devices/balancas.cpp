#include "devices/balancas.h"

#include "common/guard.h"
#include "common/routines.h"
#include "db/query.h"
#include "devices/avisos.h"
#include "devices/pacotedados.h"
#include "devices/portas.h"
#include "devices/portaserial.h"

#include <QCoreApplication>
#include <QTcpSocket>

QStringList sqlChavesBalancas() {
    return {
        QStringLiteral("WITH ITENS AS ("),
        QStringLiteral("  SELECT PBI.*, (PBI.PORTA IS NULL) AS SEM_PORTA,"),
        QStringLiteral("         coalesce(PBI.PORTA, PBI.IP || coalesce(':' || PBI.IP_PORTA, '')) AS CHAVE"),
        QStringLiteral("    FROM VEMRA_PCP.PARAMETRO_BALANCA_ITEM PBI"),
        QStringLiteral("    JOIN VEMRA_PCP.PARAMETRO_BALANCA P ON P.ID_PARAMETRO_BALANCA = PBI.ID_PARAMETRO_BALANCA"),
        QStringLiteral("   WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA AND P.ESTACAO = :NOME_ESTACAO),"),
        QStringLiteral("RANQUEADOS AS ("),
        QStringLiteral("  SELECT ITENS.*, dense_rank() OVER (ORDER BY SEM_PORTA, CHAVE NULLS LAST) - 1 AS INDICE"),
        QStringLiteral("    FROM ITENS)"),
    };
}

ListaBalancas::ListaBalancas(QObject* parent) : QObject(parent) {}

void ListaBalancas::MontaListaBalancas(int codigoEmpresa, const QString& nomeEstacao, TParametrizacaoPeriferico* ultimo,
                                       db::Database* banco) {
    if (montada_) return;
    montada_ = true;
    db::Query q(banco ? *banco : mainDatabase());
    QStringList sql = sqlChavesBalancas();
    sql << QStringLiteral("SELECT INDICE, min(ID_PARAMETRO_BALANCA_ITEM) AS ID_PARAMETRO_BALANCA_ITEM")
        << QStringLiteral("  FROM RANQUEADOS GROUP BY INDICE ORDER BY INDICE");
    q.setSql(sql);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.bind(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    q.open();
    if (q.isEmpty()) {
        devices::avisar(devices::TipoAviso::Dialogo,
                        QCoreApplication::translate(
                            "devices", "ATENÇÃO! Não existem balanças parametrizadas. Por favor verifique."));
        return;
    }
    for (; !q.eof(); q.next()) {
        const int item = int(q.field(QStringLiteral("ID_PARAMETRO_BALANCA_ITEM")).asInteger());
        const TParametrizacaoPeriferico p = CarregaParametrizacaoPeriferico(codigoEmpresa, nomeEstacao, item, banco);
        QObject* dispositivo = nullptr;
        if (p.balancaComunicacao == QLatin1String("S")) {
            auto* porta = new PortaSerial(this);
            porta->setObjectName(QStringLiteral("ComPortBalanca"));
            porta->setPorta(p.PortaComunicacao);
            dispositivo = porta;
        } else if (p.balancaComunicacao == QLatin1String("I")) {
            dispositivo = new QTcpSocket(this);
            dispositivo->setObjectName(QStringLiteral("ssClientBalanca"));
        }
        dispositivos_.emplace_back(dispositivo);
        if (ultimo) *ultimo = p;
    }
}

QObject* ListaBalancas::dispositivo(int indice) const {
    return indice >= 0 && indice < quantidade() ? dispositivos_[std::size_t(indice)].data() : nullptr;
}

void ListaBalancas::fecharTodos() {
    for (const QPointer<QObject>& d : dispositivos_)
        if (d) FechaPorta(d);
}

ConexaoBalanca::ConexaoBalanca(ListaBalancas& lista, QObject* parent)
    : QObject(parent), lista_(lista), pacote_(new PacoteDados(this)) {
    pacote_->setObjectName(QStringLiteral("ComDataPacketBalanca"));
    vemra::on(pacote_, &PacoteDados::pacote, this, [this](const QString& p) { receber(p); });
    relogio_.setSingleShot(true);
    vemra::on(&relogio_, &QTimer::timeout, this, [this] { entregar(); });
}

void ConexaoBalanca::ConectaBalanca(TParametrizacaoPeriferico& p, int indice, bool abrir, db::Database* banco) {
    QObject* escolhido = lista_.dispositivo(indice);
    const auto marca = [](int codigo) {
        return codigo > 0 && codigo <= 0xFFFF ? QString(QChar(char16_t(codigo))) : QString();
    };
    if (p.balancaComunicacao == QLatin1String("I")) {
        // A network scale already connected (or connecting) stays as it is.
        auto* socket = qobject_cast<QTcpSocket*>(escolhido);
        if (socket && socket->state() != QAbstractSocket::UnconnectedState) return;
    } else if (p.balancaComunicacao != QLatin1String("S")) {
        return;
    }
    // The scale used until now, serial or network, is let go.
    if (atual_ && atual_ != escolhido) FechaPorta(atual_);
    atual_ = escolhido;
    fila_.clear();
    pacote_->setDispositivo(qobject_cast<QIODevice*>(escolhido));
    pacote_->setStartString(marca(p.CaracterInicio));
    pacote_->setStopString(marca(p.CaracterFim));
    if (!abrir || !escolhido) return;
    if (auto* porta = qobject_cast<PortaSerial*>(escolhido)) {
        AbrePortaBalanca(porta, p);
        DetectaPortaSerialBalanca(p, porta, banco);
    } else if (auto* socket = qobject_cast<QTcpSocket*>(escolhido)) {
        AbrePortaBalanca(socket, p);
        AguardaConexaoBalanca(socket);
    }
}

void ConexaoBalanca::desligar() {
    pacote_->setDispositivo(nullptr);
    fila_.clear();
}

void ConexaoBalanca::fechar() {
    if (atual_) FechaPorta(atual_);
}

void ConexaoBalanca::setTempoEspera(int milissegundos) {
    tempoEspera_ = std::clamp(milissegundos, 0, 10000);
    if (tempoEspera_ == 0) {
        relogio_.stop();
        while (!fila_.isEmpty()) entregar();
    }
}

void ConexaoBalanca::receber(const QString& pacote) {
    if (tempoEspera_ == 0) {
        emit leitura(pacote, qobject_cast<QTcpSocket*>(atual_) != nullptr);
        return;
    }
    constexpr qsizetype kMaximoNaFila = 8;
    if (fila_.size() >= kMaximoNaFila) fila_.dequeue();
    fila_.enqueue(pacote);
    if (!relogio_.isActive()) relogio_.start(tempoEspera_);
}

void ConexaoBalanca::entregar() {
    if (fila_.isEmpty()) return;
    const QString pacote = fila_.dequeue();
    if (!fila_.isEmpty() && tempoEspera_ > 0) relogio_.start(tempoEspera_);
    emit leitura(pacote, qobject_cast<QTcpSocket*>(atual_) != nullptr);
}
