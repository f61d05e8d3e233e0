#pragma once

#include <QString>
#include <optional>

// The generic scale decoder: cuts the weight and the stability character out of each reading by configured
// positions (the scale routine "G"), and decides whether the weight is stable, either from the stability
// character or from repeated equal readings.
//
// A reading that cannot be decoded (wrong length, a weight field that is not a number, a malformed bracketed
// reading) leaves the published weight and verdict as they were and counts for nothing.
class TBalanca {
public:
    TBalanca() = default;

    // Layout. Positions count from 1 in the reading as received, start marker included.
    int PosicaoCaracterEstabilizacao = 0;
    QString CaracterPesoEstavel;
    int PosicaoInicioPeso = 0;
    int TamanhoPeso = 0;
    int CasasDecimaisPeso = 0;  // implied decimal places of the weight digits
    // 1: stability from the stability character; 0: stability by repeated equal readings.
    int UtilizaEstabilizacaoBalanca = 0;
    int QuantidadeVerificacoesPeso = 0;
    // Request/answer scale: every decoded reading counts as stable.
    bool UtilizaProtocoloPrt1 = false;
    // 2: bracketed readings ("[12.345]", "[U12.345]" while unstable); anything else: positional decoding.
    int ProtocoloCapturaPeso = 0;
    int CaracterInicioString = 0;  // start character of geraStringLeitura
    int TamanhoBuffer = 0;         // expected reading length; 0 = no length check
    // 1: the scale numbers its weighings: a new number starts a new weighing.
    int FormaEnvioPeso = 0;
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0;  // recomputed from each numbered reading

    int QuantidadeVezesPesoVerificado = 0;  // consecutive readings equal to the previous one
    int QuantidadeChecagemPeso = 0;         // consecutive equal bracketed values
    double vSeqPesagemAnterior = 0;         // last weighing number seen

    double Peso() const { return peso_; }
    bool PesoEstavel() const { return pesoEstavel_; }
    // True when the last reading produced a usable value.
    bool StringProcessada() const { return stringProcessada_; }

    // Decodes one reading into Peso and PesoEstavel.
    void processarString(const QString& stringBalanca);

    // Collects received characters and returns the next complete reading (the TamanhoBuffer characters after
    // a start character, 25 when no size is set), or an empty text. Keeps at most 200 characters waiting.
    QString geraStringLeitura(const QString& str);

private:
    std::optional<QChar> CaracterEstabilidade(const QString& s) const;
    double FatorDecimal() const;
    std::optional<double> ExtraiPeso(const QString& s) const;
    double ExtraiNumeroPesagem(const QString& s);
    std::optional<double> ExtraiPesoColchetes(const QString& s, bool& estavel);
    static bool colchetesBemFormados(const QString& s);
    void lerPosicional(const QString& s);
    void lerColchetes(const QString& s);

    double peso_ = 0;
    bool pesoEstavel_ = false;
    bool stringProcessada_ = false;
    double pesoAnterior_ = 0;
    double pesoAnteriorChecagem_ = 0;
    QString stringSerial_;
};
