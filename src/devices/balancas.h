#pragma once

#include "devices/parametrizacao.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <vector>

class DeteccaoPortaSerial;
class PacoteDados;
class PortaSerial;

// The SQL that ranks the connections of a station's scales: the connection key of an item is its serial port,
// or its network address "IP:IP_PORTA"; serial ports come first, in name order. The scale list and the scale
// selector's rows number connections the same way, so a row's INDICE is its device in the list.
QStringList sqlChavesBalancas();

// One scale item of a workstation as the scale selector offers it (qryBalanca).
struct ItemBalanca {
    QString descricao;  // DESCRICAO_BALANCA, shown
    int idBalanca = 0;
    int item = 0;  // ID_PARAMETRO_BALANCA_ITEM
    QString porta;
    int idParametroBalanca = 0;
    int indice = -1;  // its connection: the device of the list
    int padrao = 0;
};

// The station's scales: one device per connection, a PortaSerial for a serial scale ("S") or a QTcpSocket for
// a network scale ("I"), owned by the list; and the scale items the selector offers.
class ListaBalancas : public QObject {
    Q_OBJECT

public:
    explicit ListaBalancas(QObject* parent = nullptr);

    // Builds the list once (later calls do nothing). A station without scales is warned about. `ultimo` gets the
    // parameters of the last scale loaded.
    void MontaListaBalancas(int codigoEmpresa, const QString& nomeEstacao, TParametrizacaoPeriferico* ultimo = nullptr,
                            db::Database* database = nullptr);
    bool montada() const { return montada_; }
    int quantidade() const { return int(dispositivos_.size()); }
    // The device of a connection (INDICE), or nullptr when there is none for it.
    QObject* dispositivo(int indice) const;
    // Closes every device (a serial port that is open stores its settings first).
    void fecharTodos();

    // Reads the workstation's scale items (every item of a known model, the default one first) for the
    // selector; read again on every call.
    void abreItens(int codigoEmpresa, const QString& nomeEstacao, db::Database* database = nullptr);
    const QList<ItemBalanca>& itens() const { return itens_; }

private:
    bool montada_ = false;
    std::vector<QPointer<QObject>> dispositivos_;
    QList<ItemBalanca> itens_;
};

// The connection to the selected scale: its device from the list, the packet framing of its readings and,
// for the generic routine, the wait before each reading is handed over. Connecting never waits: its result
// comes later as `conexaoConcluida`.
class ConexaoBalanca : public QObject {
    Q_OBJECT

public:
    explicit ConexaoBalanca(ListaBalancas& lista, QObject* parent = nullptr);

    PacoteDados& pacote() { return *pacote_; }
    QObject* dispositivo() const { return atual_; }

    // Binds the scale whose connection is `indice` and, with `abrir`, opens it: a serial port is opened and,
    // when its item asks for it, searched for; a network scale starts connecting. A device already open or
    // connected is bound again, not opened again (no reading is lost on a change of entry mode). Every opening
    // ends in one `conexaoConcluida`; a new call makes the result of an earlier one void.
    void ConectaBalanca(const TParametrizacaoPeriferico& p, int indice, bool abrir, db::Database* database = nullptr);
    // Detaches the packet framing from the device.
    void desligar();
    // Closes the bound device.
    void fechar();

    // Readings are handed over this many milliseconds after they arrive, one at a time, without blocking the
    // interface; at most 8 wait, the oldest giving way.
    void setTempoEspera(int milissegundos);

signals:
    // One packet from the scale; rede tells a network scale's from a serial one's.
    void leitura(const QString& pacote, bool rede);
    // The scale opened (conectada) or not; mensagem: the operator's warning, empty when none.
    void conexaoConcluida(bool conectada, const QString& mensagem);

private:
    void receber(const QString& pacote);
    void entregar();
    void abrirSerial(PortaSerial* porta, const TParametrizacaoPeriferico& p, db::Database* database);
    void concluir(bool conectada, const QString& mensagem);

    ListaBalancas& lista_;
    PacoteDados* pacote_;
    QPointer<QObject> atual_;
    QPointer<DeteccaoPortaSerial> deteccao_;
    quint64 tentativa_ = 0;
    int tempoEspera_ = 0;
    QQueue<QString> fila_;
    QTimer relogio_;
};
