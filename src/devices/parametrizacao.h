#pragma once

#include <QString>

namespace db {
class Database;
}

// Parity and flow control of a serial line, in the order the parameter screens list them.
enum TParidadePeriferico { ppNenhum, ppPar, ppImpar, ppMarca, ppEspaco };
enum TControleFluxo { cfNenhum, cfHardware, cfSoftware };

// The parity and flow-control words of the parameter tables ("NENHUM", "PAR", "ÍMPAR", "MARCA"; "NENHUM",
// "HARDWARE", "SOFTWARE"), in any letter case. Another parity word is a space parity; another flow-control word
// is no flow control.
TParidadePeriferico paridadeDaPalavra(const QString& palavra);
TControleFluxo controleFluxoDaPalavra(const QString& palavra);

// The device parameters of one scale of a workstation, with the station's readers, pH meter, carcass classifier
// and printers. Where a scale item and the station row both have a setting, the item's wins when it has one.
struct TParametrizacaoPeriferico {
    bool Parametrizado = false;  // the load found the station
    bool ArmazenaBuffer = false;
    QString Balanca;            // scale model name
    QString TipoRotinaBalanca;  // "G": generic reading by positions; anything else: a built-in model
    QString PortaComunicacao;   // serial port of the scale ("COM1")
    int TempoEspera = 0;        // milliseconds waited before each generic reading is decoded
    QString CaracterEstab;      // the character that marks a stable weight
    QString CaracterOsc;
    QString MascaraStringPeso;
    int UtilizaEstabilizacaoBalanca = 1;  // 1: stability character; 0: repeated equal readings
    int UtilizaEstabilizacaoBalancao = 1;
    int TamanhoBuffer = 0;  // expected reading length
    int TamanhoString = 0;  // length of the weight field
    int NumeroDecimais = 0;
    int CaracterInicio = 0;  // character code that starts a scale packet; 0 = none
    int CaracterFim = 0;     // character code that ends it; 0 = none
    int PosicoesInicioPeso = 0;
    int PosicoesInicioEstab = 0;
    int QuantidadeVerificacaoPeso = 0;
    double VariacaoVerificacaoPeso = 0;
    int BitsSegundos = 0;
    int BitsDados = 0;
    double BitsParada = 0;
    TParidadePeriferico Paridade = ppNenhum;
    TControleFluxo ControleFluxo = cfNenhum;
    int IntervaloPeso = 0;

    QString PortaComunicacaoLeitor;
    QString TipoLeitor;  // "S": serial reader; "L": keyboard reader
    QString StringInicioLeitor;
    QString StringFimLeitor;
    int BitsSegundosLeitor = 0;
    int BitsDadosLeitor = 0;
    double BitsParadaLeitor = 0;
    TParidadePeriferico ParidadeLeitor = ppNenhum;
    TControleFluxo ControleFluxoLeitor = cfNenhum;
    int EnviarFeedBackLeitorSerial = 0;

    int FormaEnvioPeso = 0;  // 1: the scale numbers its weighings
    int PosicaoInicioIndicadorPesagem = 0;
    int TamanhoIndicadorPesagem = 0;

    int AtivaLeitor2 = 0;
    QString PortaComunicacaoLeitor2;
    QString TipoLeitor2;
    QString StringInicioLeitor2;
    QString StringFimLeitor2;
    int BitsSegundosLeitor2 = 0;
    int BitsDadosLeitor2 = 0;
    double BitsParadaLeitor2 = 0;
    TParidadePeriferico ParidadeLeitor2 = ppNenhum;
    TControleFluxo ControleFluxoLeitor2 = cfNenhum;
    int EnviarFeedBackLeitorSerial2 = 0;

    QString PortaComunicacaoLeitorPH;
    QString TipoLeitorPH;
    int BitsSegundosLeitorPH = 0;
    int BitsDadosLeitorPH = 0;
    double BitsParadaLeitorPH = 0;
    TParidadePeriferico ParidadeLeitorPH = ppNenhum;
    TControleFluxo ControleFluxoLeitorPH = cfNenhum;
    int TerminalPossuiLeitorPH = 0;
    QString StringInicioLeitorPH;
    QString StringFimLeitorPH;
    int TamanhoMedicaoPH = 0;
    int PosicaoInicioMedicaoPH = 0;
    int NumeroDecimaisMedicaoPH = 0;

    bool UsaSpoolImpressaoEtiqueta = false;
    int TerminalSemPortaSerial = 0;  // non-zero: the station opens neither scale nor serial reader
    int utilizaRFID = 0;

    bool EquipClasConfirmacaoAuto = false;
    QString EquipClasCarcIniStr;
    QString EquipClasCarcFimStr;
    QString EquipClasPortaComunicacao;
    int EquipClasBitsSegundos = 0;
    int EquipClasBitsDados = 0;
    double EquipClasBitsParada = 0;
    TParidadePeriferico EquipClasParidade = ppNenhum;
    TControleFluxo EquipClasControleFluxo = cfNenhum;
    short PosicaoInicialToucinho = 0;
    short TamanhoToucinho = 0;
    short PosicaoInicialLombo = 0;
    short TamanhoLombo = 0;
    short PosicaoCarneMagra = 0;
    short TamanhoCarneMagra = 0;

    short ComandoLeituraPrix = 0;    // character code sent to a request/answer scale to ask for a weight
    short protocoloBalancaPrix = 0;  // 1: request/answer scale
    short trocarProdBalancaZerada = 0;
    short protocoloCapturaPeso = 0;
    QString portaImpressora1;
    QString portaImpressora2;
    QString balancaComunicacao;  // "S": serial scale; "I": network scale
    QString balancaIP;
    int balancaIpPorta = 0;  // TCP port (0 to 65535)
    short terminalDIF = 0;
    short detectar_porta_serial = 0;  // 1: look for the scale's serial port when connecting
    double id_parametro_balanca_item = 0;
    double id_parametro_balanca = 0;
};

// The parameters of a workstation's scale `itemBalanca`, or of its default scale when it is 0 (the station row
// alone when it has no scales). A station without parameters gives a record with Parametrizado false.
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao,
                                                          int itemBalanca = 0, db::Database* database = nullptr);

struct LayoutLeituraFixa;
namespace db {
class Query;
}

// The built-in models' layout from an open dataset over the station's row of scale parameters (fields
// INICIO_STRING, FIM_STRING, POSICOES_ESTAB, POSICOES_PESO, TAMANHO_STRING, BALANCA, CARACTER_ESTAB,
// NUMERO_DECIMAIS); the decimals are 2 when null or when the dataset is empty.
LayoutLeituraFixa layoutLeituraFixa(const db::Query& parametroBalanca);
LayoutLeituraFixa CarregaLayoutLeituraFixa(int codigoEmpresa, const QString& nomeEstacao,
                                           db::Database* database = nullptr);
