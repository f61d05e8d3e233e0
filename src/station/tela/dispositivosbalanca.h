#pragma once

#include "station/dispositivosestacao.h"

#include <QObject>
#include <QString>

class ConexaoBalanca;
class ListaBalancas;
class PacoteDados;
class PortaSerial;
class SeletorBalanca;
class VigiaPortaSerial;

// The real devices: the scale list and connection of the devices layer, the screen's scale selector and a
// serial port for the reader. Readings, codes and the end of a scale's opening come out as signals, which the
// screen hands to its controller.
class DispositivosBalanca : public QObject, public DispositivosEstacao {
    Q_OBJECT

public:
    explicit DispositivosBalanca(SeletorBalanca& seletor, QObject* parent = nullptr);
    ~DispositivosBalanca() override;

    void abreBalancas(int empresa, const QString& estacao) override;
    void selecionaBalanca(int linha) override;
    int itemBalanca() const override;
    void AjustaSeletorBalanca(int modo) override;
    void MontaListaBalancas(int empresa, const QString& estacao, TParametrizacaoPeriferico* ultimo) override;
    void ConectaBalanca(TParametrizacaoPeriferico& p, bool abrir) override;
    void desligaPacote() override;
    void pedePeso(short codigo) override;
    void setTempoEspera(int milissegundos) override;
    void AbreLeitor(const TParametrizacaoPeriferico& p) override;
    bool leitorConectado() const override;
    void FechaLeitor() override;
    void SuspendeLeitor() override;
    void LiberaLeitor() override;
    void configuraPortaLeitor() override;
    void fechaTudo() override;

    ConexaoBalanca& conexao() { return *conexao_; }
    PortaSerial& portaLeitor() { return *portaLeitor_; }
    PacoteDados& pacoteLeitor() { return *pacoteLeitor_; }

signals:
    // A packet of the scale (rede: from a network scale).
    void leitura(const QString& pacote, bool rede);
    // A code read by the barcode reader.
    void codigo(const QString& pacote);
    // The reader sent a code longer than any label can be: it was dropped unread.
    void codigoExcedido();
    // The reader sent more codes at once than may wait: so many were dropped unread.
    void codigosDescartados(int quantidade);
    // The reader's device went away: its port is closed and tried again every few seconds; and it answers again.
    void leitorPerdido(const QString& porta);
    void leitorRecuperado(const QString& porta);
    // The end of opening the selected scale (ConectaBalanca with `abrir`), always after ConectaBalanca returned:
    // conectada, and the warning for the operator (empty when none). Only the newest opening reports.
    void conexaoConcluida(bool conectada, const QString& mensagem);

private:
    SeletorBalanca& seletor_;
    ListaBalancas* lista_;
    ConexaoBalanca* conexao_;
    PortaSerial* portaLeitor_;
    PacoteDados* pacoteLeitor_;
    VigiaPortaSerial* vigiaLeitor_;
    bool leitorSerial_ = false;
};
