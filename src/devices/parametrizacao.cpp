/*
 * Loads the device settings of a workstation from the database into plain records.
 * CarregaParametrizacaoPeriferico picks one of two queries built on the shared kSelect, opens it,
 * and lets preencher copy the row into a TParametrizacaoPeriferico through Linha, which turns
 * nulls, words and out-of-range numbers into usable values. A query without rows leaves the record
 * at its defaults with Parametrizado false, which is how callers tell that nothing was found. The
 * shorter LayoutLeituraFixa takes the same route, but from the station's own row alone, and can
 * also be filled from a dataset that the caller has already opened.
 */
#include "devices/parametrizacao.h"

#include "common/routines.h"
#include "common/text.h"
#include "db/database.h"
#include "db/query.h"
#include "devices/leiturafixa.h"

#include <limits>

// Upper-cases with QString::toUpper, which also maps "í" to "Í", so "ímpar" matches; the accent
// has to be in the stored word. The last return takes every word not tested above, including the
// empty text that Linha gives for a null column.
TParidadePeriferico paridadeDaPalavra(const QString& palavra) {
    const QString p = palavra.toUpper();
    if (p == u"NENHUM") return ppNenhum;
    if (p == u"PAR") return ppPar;
    if (p == u"ÍMPAR") return ppImpar;
    if (p == u"MARCA") return ppMarca;
    return ppEspaco;
}

// Works like paridadeDaPalavra, but here the fallback is the neutral value: an empty or unknown
// word gives cfNenhum, so "NENHUM" needs no test of its own.
TControleFluxo controleFluxoDaPalavra(const QString& palavra) {
    const QString p = palavra.toUpper();
    if (p == u"HARDWARE") return cfHardware;
    if (p == u"SOFTWARE") return cfSoftware;
    return cfNenhum;
}

namespace {

// The scale item's value when it has one, else the station's (or the model's).
#define ITEM_OU(coluna, outro) "coalesce(PBI." coluna ", " outro "." coluna ") AS " coluna

// The common part of both parameter queries. It stops inside the WHERE clause so that each query
// can append its own AND condition and ordering. ITEM_OU("PORTA", "P") becomes coalesce(PBI.PORTA,
// P.PORTA) AS PORTA, so preencher finds the chosen value under the plain column name. Only null
// gives way: with 9600 on the station, a null item speed yields 9600, while an item speed of 0
// yields 0. The LEFT JOINs keep the station row when it has no scale item or model, and the
// routine is then 'G'.
const QStringList kSelect = {
    QStringLiteral("SELECT /*ROTINASBALANCA*/ P.ID_PARAMETRO_BALANCA,"),
    QStringLiteral("       coalesce(PBI.ID_PARAMETRO_BALANCA_ITEM, 0) AS ID_PARAMETRO_BALANCA_ITEM,"),
    QStringLiteral("       coalesce(B.NOME_MODELO_BALANCA, P.BALANCA) AS BALANCA, coalesce(B.ROTINA, 'G') AS ROTINA,"),
    QStringLiteral("       " ITEM_OU("ARMAZENA_BUFFER", "P") ", " ITEM_OU("PORTA", "P") ", " ITEM_OU("SLEEP", "P") ","),
    QStringLiteral("       " ITEM_OU("CARACTER_ESTAB", "P") ", " ITEM_OU("CARACTER_ZERADA", "P") ","),
    QStringLiteral(
        "       " ITEM_OU("MASCARA_STRING_PESO", "P") ", " ITEM_OU("UTILIZA_ESTABILIZACAO_BALANCA", "P") ","),
    QStringLiteral("       P.UTILIZA_ESTABILIZACAO_BALANCAO, coalesce(PBI.TAMANHO_BUFFER, 0) AS TAMANHO_BUFFER,"),
    QStringLiteral("       " ITEM_OU("TAMANHO_STRING", "P") ", " ITEM_OU("NUMERO_DECIMAIS", "P") ","),
    QStringLiteral("       " ITEM_OU("INICIO_STRING", "P") ", " ITEM_OU("FIM_STRING", "P") ","),
    QStringLiteral("       " ITEM_OU("POSICOES_PESO", "P") ", " ITEM_OU("POSICOES_ESTAB", "P") ","),
    QStringLiteral(
        "       " ITEM_OU("QUANTIDADE_VERIFICACAO_PESO", "P") ", " ITEM_OU("VARIACAO_VERIFICACAO_PESO", "P") ","),
    QStringLiteral(
        "       " ITEM_OU("BITS_SEGUNDOS", "P") ", " ITEM_OU("BITS_DADOS", "P") ", " ITEM_OU("BITS_PARADA", "P") ","),
    QStringLiteral(
        "       " ITEM_OU("PARIDADE", "P") ", " ITEM_OU("CONTROLE_FLUXO", "P") ", " ITEM_OU("INTERVALO_PESO", "P") ","),
    QStringLiteral("       " ITEM_OU("CASAS_DECIMAIS_ARREDONDA_PESO", "P") ","),
    QStringLiteral("       " ITEM_OU("FORMA_ENVIO_PESO", "B") ", " ITEM_OU("POSICAO_INICIO_SEQ_PESAGEM", "B") ","),
    QStringLiteral("       " ITEM_OU("TAMANHO_SEQ_PESAGEM", "B") ","),
    QStringLiteral("       P.PORTA_LEITOR, P.TIPO_LEITOR, P.STRING_INICIO_LEITOR, P.STRING_FIM_LEITOR,"),
    QStringLiteral("       P.BITS_SEGUNDOS_LEITOR, P.BITS_DADOS_LEITOR, P.BITS_PARADA_LEITOR, P.PARIDADE_LEITOR,"),
    QStringLiteral("       P.CONTROLE_FLUXO_LEITOR, P.ENVIAR_FEEDBACK_LEITOR_SERIAL,"),
    QStringLiteral("       P.ATIVA_LEITOR_2, P.PORTA_LEITOR_2, P.TIPO_LEITOR_2, P.STRING_INICIO_LEITOR_2,"),
    QStringLiteral(
        "       P.STRING_FIM_LEITOR_2, P.BITS_SEGUNDOS_LEITOR_2, P.BITS_DADOS_LEITOR_2, P.BITS_PARADA_LEITOR_2,"),
    QStringLiteral("       P.PARIDADE_LEITOR_2, P.CONTROLE_FLUXO_LEITOR_2, P.ENV_FEEDBACK_LEITOR_SERIAL_2,"),
    QStringLiteral("       P.TAMANHO_STRING_LEITOR_2,"),
    QStringLiteral("       P.PORTA_LEITOR_PH, P.TIPO_LEITOR_PH, P.BITS_SEGUNDOS_LEITOR_PH, P.BITS_DADOS_LEITOR_PH,"),
    QStringLiteral(
        "       P.BITS_PARADA_LEITOR_PH, P.PARIDADE_LEITOR_PH, P.CONTROLE_FLUXO_LEITOR_PH, P.UTILIZA_LEITOR_PH,"),
    QStringLiteral("       P.STRING_INICIO_LEITOR_PH, P.STRING_FIM_LEITOR_PH, P.TAMANHO_MEDICAO_PH,"),
    QStringLiteral("       P.POSICAO_INICIO_MEDICAO_PH, P.NUMERO_DECIMAIS_MEDICAO_PH, P.TAMANHO_STRING_LEITOR_PH,"),
    QStringLiteral("       P.USA_SPOOL_IMPRESSAO_ETIQUETA, P.TERMINAL_SEM_PORTA_SERIAL, P.UTILIZA_RFID,"),
    QStringLiteral("       P.EQUIP_CLAS_UTILIZA, P.EQUIP_CLAS_CONFIRMACAO_AUTO, P.EQUIP_CLAS_CARC_INI_STR,"),
    QStringLiteral("       P.EQUIP_CLAS_CARC_FIM_STR, P.EQUIP_CLAS_PORTA, P.EQUIP_CLAS_BITS_SEGUNDOS,"),
    QStringLiteral("       P.EQUIP_CLAS_BITS_DADOS, P.EQUIP_CLAS_BITS_PARADA, P.EQUIP_CLAS_PARIDADE,"),
    QStringLiteral("       P.EQUIP_CLAS_CONTROLE_FLUXO, P.EQUIP_CLAS_INICIO_TOUCINHO, P.EQUIP_CLAS_TAMANHO_TOUCINHO,"),
    QStringLiteral("       P.EQUIP_CLAS_INICIO_LOMBO, P.EQUIP_CLAS_TAMANHO_LOMBO, P.EQUIP_CLAS_INICIO_PCM,"),
    QStringLiteral("       P.EQUIP_CLAS_TAMANHO_PCM,"),
    QStringLiteral("       PBI.COMANDO_LEITURA_BALANCA, PBI.PROTOCOLO_CAPTURA_PESO, P.TROCAR_PROD_BALANCA_ZERADA,"),
    QStringLiteral("       P.PORTA_IMPRESSORA_1, P.PORTA_IMPRESSORA_2, PBI.COMUNICACAO, PBI.IP, PBI.IP_PORTA,"),
    QStringLiteral("       P.TERMINAL_DIF, PBI.DETECTAR_PORTA_SERIAL"),
    QStringLiteral("  FROM VEMRA_PCP.PARAMETRO_BALANCA P"),
    QStringLiteral(
        "  LEFT JOIN VEMRA_PCP.PARAMETRO_BALANCA_ITEM PBI ON PBI.ID_PARAMETRO_BALANCA = P.ID_PARAMETRO_BALANCA"),
    QStringLiteral("  LEFT JOIN VEMRA_PCP.BALANCA B ON B.ID_BALANCA = PBI.ID_BALANCA"),
    QStringLiteral(" WHERE P.ESTACAO = :NOME_ESTACAO"),
    QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
};

#undef ITEM_OU

// One scale item of the station, or its default scale (the station row alone when it has no scales).
const QStringList kParametrizacaoDoItem =
    kSelect + QStringList{QStringLiteral("   AND PBI.ID_PARAMETRO_BALANCA_ITEM = :ITEM_BALANCA"),
                          QStringLiteral(" ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM")};
// A station without scale items has a null PADRAO after the LEFT JOIN; reading null as 1 keeps
// that row, where a plain PADRAO = 1 would drop it. An item whose own PADRAO is null counts as
// default too. When several items qualify, the lowest item id comes first.
const QStringList kParametrizacaoPadrao =
    kSelect + QStringList{QStringLiteral("   AND coalesce(PBI.PADRAO, 1) = 1"),
                          QStringLiteral(" ORDER BY PBI.ID_PARAMETRO_BALANCA_ITEM")};

// Reads only the station's table, with no join to the scale items, so an item's own positions or
// lengths have no influence on this layout. The columns are the ones layoutLeituraFixa asks for by
// name, and the two have to change together.
const QStringList kLayoutLeituraFixa{
    QStringLiteral("SELECT INICIO_STRING, FIM_STRING, POSICOES_ESTAB, POSICOES_PESO, TAMANHO_STRING, BALANCA,"),
    QStringLiteral("       CARACTER_ESTAB, NUMERO_DECIMAIS"), QStringLiteral("  FROM VEMRA_PCP.PARAMETRO_BALANCA"),
    QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND ESTACAO = :NOME_ESTACAO")};

// A null column reads as 0 or the empty text.
class Linha {
public:
    // Keeps a reference to the query, not a copy, so the query must outlive this object and stay
    // on the row being read.
    explicit Linha(const db::Query& q) : q_(q) {}
    QString texto(const char* coluna) const { return q_.field(QLatin1String(coluna)).asString(); }
    // For names such as ports and routines, so that "g" in the table reads as "G".
    QString maiusculas(const char* coluna) const { return upperAscii(texto(coluna)); }
    // Reads 64 bits and saturates at the limits of int instead of wrapping: a stored 3000000000
    // gives 2147483647, where a bare cast could give a negative number.
    int inteiro(const char* coluna) const {
        const qint64 v = q_.field(QLatin1String(coluna)).asInteger();
        return int(std::clamp<qint64>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    // Narrows in two steps, first to int and then to short, saturating each time: 40000 gives
    // 32767 and -40000 gives -32768.
    short curto(const char* coluna) const {
        return short(std::clamp(inteiro(coluna), int(std::numeric_limits<short>::min()),
                                int(std::numeric_limits<short>::max())));
    }
    // Unlike the integer readers it keeps fractions, which stop bits need for a value such as 1.5.
    double real(const char* coluna) const { return q_.field(QLatin1String(coluna)).asFloat(); }
    TParidadePeriferico paridade(const char* coluna) const { return paridadeDaPalavra(texto(coluna)); }
    TControleFluxo fluxo(const char* coluna) const { return controleFluxoDaPalavra(texto(coluna)); }

private:
    const db::Query& q_;
};

// Copies the current row into the record and expects the caller to have checked that there is one.
// Each column name used here must be in the list of kSelect, so a new setting needs a change in
// both places. Every field assigned here loses its struct default, even when the column is null:
// UtilizaEstabilizacaoBalanca starts as 1 in the struct but becomes 0 when neither the item nor
// the station has a value.
void preencher(TParametrizacaoPeriferico& p, const Linha& l) {
    p.Parametrizado = true;
    // Only an exact 1 switches the flag on; null reads as 0 and so gives false.
    p.ArmazenaBuffer = l.inteiro("ARMAZENA_BUFFER") == 1;
    p.Balanca = l.maiusculas("BALANCA");
    p.TipoRotinaBalanca = l.maiusculas("ROTINA");
    p.PortaComunicacao = l.maiusculas("PORTA");
    p.TempoEspera = l.inteiro("SLEEP");
    // Only the first character is kept from a longer text, and an empty text stays empty, so code
    // using these two fields has to allow for having no character at all.
    p.CaracterEstab = l.texto("CARACTER_ESTAB").left(1);
    p.CaracterOsc = l.texto("CARACTER_ZERADA").left(1);
    p.MascaraStringPeso = l.texto("MASCARA_STRING_PESO");
    p.UtilizaEstabilizacaoBalanca = l.inteiro("UTILIZA_ESTABILIZACAO_BALANCA");
    p.UtilizaEstabilizacaoBalancao = l.inteiro("UTILIZA_ESTABILIZACAO_BALANCAO");
    p.TamanhoBuffer = l.inteiro("TAMANHO_BUFFER");
    p.TamanhoString = l.inteiro("TAMANHO_STRING");
    p.NumeroDecimais = l.inteiro("NUMERO_DECIMAIS");
    p.CaracterInicio = l.inteiro("INICIO_STRING");
    p.CaracterFim = l.inteiro("FIM_STRING");
    p.PosicoesInicioPeso = l.inteiro("POSICOES_PESO");
    p.PosicoesInicioEstab = l.inteiro("POSICOES_ESTAB");
    p.QuantidadeVerificacaoPeso = l.inteiro("QUANTIDADE_VERIFICACAO_PESO");
    p.VariacaoVerificacaoPeso = l.inteiro("VARIACAO_VERIFICACAO_PESO");
    p.BitsSegundos = l.inteiro("BITS_SEGUNDOS");
    p.BitsDados = l.inteiro("BITS_DADOS");
    // Read as a real number because bitsParadaDe tells 1, 1.5 and other values apart; as an
    // integer, 1.5 could not be represented.
    p.BitsParada = l.real("BITS_PARADA");
    p.Paridade = l.paridade("PARIDADE");
    p.ControleFluxo = l.fluxo("CONTROLE_FLUXO");
    p.IntervaloPeso = l.inteiro("INTERVALO_PESO");

    p.PortaComunicacaoLeitor = l.maiusculas("PORTA_LEITOR");
    p.TipoLeitor = l.texto("TIPO_LEITOR");
    p.StringInicioLeitor = l.texto("STRING_INICIO_LEITOR");
    p.StringFimLeitor = l.texto("STRING_FIM_LEITOR");
    p.BitsSegundosLeitor = l.inteiro("BITS_SEGUNDOS_LEITOR");
    p.BitsDadosLeitor = l.inteiro("BITS_DADOS_LEITOR");
    p.BitsParadaLeitor = l.real("BITS_PARADA_LEITOR");
    p.ParidadeLeitor = l.paridade("PARIDADE_LEITOR");
    p.ControleFluxoLeitor = l.fluxo("CONTROLE_FLUXO_LEITOR");
    p.EnviarFeedBackLeitorSerial = l.inteiro("ENVIAR_FEEDBACK_LEITOR_SERIAL");

    // These three settings fall back to the scale model rather than to the station. With no value
    // on the item and no model joined they are null, and read as 0 here.
    p.FormaEnvioPeso = l.inteiro("FORMA_ENVIO_PESO");
    p.PosicaoInicioIndicadorPesagem = l.inteiro("POSICAO_INICIO_SEQ_PESAGEM");
    p.TamanhoIndicadorPesagem = l.inteiro("TAMANHO_SEQ_PESAGEM");

    p.AtivaLeitor2 = l.inteiro("ATIVA_LEITOR_2");
    p.PortaComunicacaoLeitor2 = l.maiusculas("PORTA_LEITOR_2");
    p.TipoLeitor2 = l.texto("TIPO_LEITOR_2");
    p.StringInicioLeitor2 = l.texto("STRING_INICIO_LEITOR_2");
    p.StringFimLeitor2 = l.texto("STRING_FIM_LEITOR_2");
    p.BitsSegundosLeitor2 = l.inteiro("BITS_SEGUNDOS_LEITOR_2");
    p.BitsDadosLeitor2 = l.inteiro("BITS_DADOS_LEITOR_2");
    p.BitsParadaLeitor2 = l.real("BITS_PARADA_LEITOR_2");
    p.ParidadeLeitor2 = l.paridade("PARIDADE_LEITOR_2");
    p.ControleFluxoLeitor2 = l.fluxo("CONTROLE_FLUXO_LEITOR_2");
    p.EnviarFeedBackLeitorSerial2 = l.inteiro("ENV_FEEDBACK_LEITOR_SERIAL_2");

    p.PortaComunicacaoLeitorPH = l.maiusculas("PORTA_LEITOR_PH");
    p.TipoLeitorPH = l.texto("TIPO_LEITOR_PH");
    p.BitsSegundosLeitorPH = l.inteiro("BITS_SEGUNDOS_LEITOR_PH");
    p.BitsDadosLeitorPH = l.inteiro("BITS_DADOS_LEITOR_PH");
    p.BitsParadaLeitorPH = l.real("BITS_PARADA_LEITOR_PH");
    p.ParidadeLeitorPH = l.paridade("PARIDADE_LEITOR_PH");
    p.ControleFluxoLeitorPH = l.fluxo("CONTROLE_FLUXO_LEITOR_PH");
    p.TerminalPossuiLeitorPH = l.inteiro("UTILIZA_LEITOR_PH");
    p.StringInicioLeitorPH = l.texto("STRING_INICIO_LEITOR_PH");
    p.StringFimLeitorPH = l.texto("STRING_FIM_LEITOR_PH");
    p.TamanhoMedicaoPH = l.inteiro("TAMANHO_MEDICAO_PH");
    p.PosicaoInicioMedicaoPH = l.inteiro("POSICAO_INICIO_MEDICAO_PH");
    p.NumeroDecimaisMedicaoPH = l.inteiro("NUMERO_DECIMAIS_MEDICAO_PH");

    p.UsaSpoolImpressaoEtiqueta = l.inteiro("USA_SPOOL_IMPRESSAO_ETIQUETA") == 1;
    p.TerminalSemPortaSerial = l.inteiro("TERMINAL_SEM_PORTA_SERIAL");
    p.utilizaRFID = l.inteiro("UTILIZA_RFID");

    p.EquipClasConfirmacaoAuto = l.inteiro("EQUIP_CLAS_CONFIRMACAO_AUTO") == 1;
    p.EquipClasCarcIniStr = l.texto("EQUIP_CLAS_CARC_INI_STR");
    p.EquipClasCarcFimStr = l.texto("EQUIP_CLAS_CARC_FIM_STR");
    p.EquipClasPortaComunicacao = l.maiusculas("EQUIP_CLAS_PORTA");
    p.EquipClasBitsSegundos = l.inteiro("EQUIP_CLAS_BITS_SEGUNDOS");
    p.EquipClasBitsDados = l.inteiro("EQUIP_CLAS_BITS_DADOS");
    p.EquipClasBitsParada = l.inteiro("EQUIP_CLAS_BITS_PARADA");
    p.EquipClasParidade = l.paridade("EQUIP_CLAS_PARIDADE");
    p.EquipClasControleFluxo = l.fluxo("EQUIP_CLAS_CONTROLE_FLUXO");
    // The classifier's positions and lengths are short fields, so curto limits them to that range
    // before they are stored.
    p.PosicaoInicialToucinho = l.curto("EQUIP_CLAS_INICIO_TOUCINHO");
    p.TamanhoToucinho = l.curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
    p.PosicaoInicialLombo = l.curto("EQUIP_CLAS_INICIO_LOMBO");
    p.TamanhoLombo = l.curto("EQUIP_CLAS_TAMANHO_LOMBO");
    p.PosicaoCarneMagra = l.curto("EQUIP_CLAS_INICIO_PCM");
    p.TamanhoCarneMagra = l.curto("EQUIP_CLAS_TAMANHO_PCM");

    p.ComandoLeituraPrix = l.curto("COMANDO_LEITURA_BALANCA");
    // PROTOCOLO_CAPTURA_PESO fills two fields, this one and protocoloCapturaPeso below, so after a
    // load both hold the same number.
    p.protocoloBalancaPrix = l.curto("PROTOCOLO_CAPTURA_PESO");
    p.trocarProdBalancaZerada = l.curto("TROCAR_PROD_BALANCA_ZERADA");
    p.protocoloCapturaPeso = l.curto("PROTOCOLO_CAPTURA_PESO");
    p.portaImpressora1 = l.texto("PORTA_IMPRESSORA_1");
    p.portaImpressora2 = l.texto("PORTA_IMPRESSORA_2");
    p.balancaComunicacao = l.texto("COMUNICACAO");
    p.balancaIP = l.texto("IP");
    // Keeps the port within 16 bits so that abreBalanca can narrow it to quint16 without changing
    // it: 70000 becomes 65535 and -1 becomes 0. A null also gives 0, which abreBalanca treats as
    // an address that was not filled in.
    p.balancaIpPorta = std::clamp(l.inteiro("IP_PORTA"), 0, 65535);
    p.terminalDIF = l.curto("TERMINAL_DIF");
    p.detectar_porta_serial = l.curto("DETECTAR_PORTA_SERIAL");
    // The query turns a null item id into 0, so 0 here means that the settings came from the
    // station row without a scale item.
    p.id_parametro_balanca_item = l.real("ID_PARAMETRO_BALANCA_ITEM");
    p.id_parametro_balanca = l.real("ID_PARAMETRO_BALANCA");
}

}  // namespace

// Uses the main database when banco is null. An item number that the station does not have yields
// no row at all, because the item condition sits in the WHERE clause and a null id never equals
// it; the result is then the default record, not the station's own settings.
TParametrizacaoPeriferico CarregaParametrizacaoPeriferico(int codigoEmpresa, const QString& nomeEstacao,
                                                          int itemBalanca, db::Database* banco) {
    TParametrizacaoPeriferico p;
    db::Query q(banco ? *banco : mainDatabase());
    q.setSql(itemBalanca != 0 ? kParametrizacaoDoItem : kParametrizacaoPadrao);
    // Only the item query contains this parameter, so the bind follows the same test as the choice
    // of SQL. All parameters are bound before the query opens.
    if (itemBalanca != 0) q.bind(QStringLiteral("ITEM_BALANCA"), itemBalanca);
    q.bind(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.open();
    if (!q.isEmpty()) preencher(p, Linha(q));
    return p;
}

// Leaves the dataset as it found it: it neither opens, moves nor closes it. A closed or empty
// dataset returns the default layout without touching a field.
LayoutLeituraFixa layoutLeituraFixa(const db::Query& q) {
    LayoutLeituraFixa layout;
    if (!q.isOpen() || q.isEmpty()) return layout;
    const Linha l(q);
    layout.Inicio_String = l.inteiro("INICIO_STRING");
    layout.Fim_String = l.inteiro("FIM_STRING");
    layout.POSICOES_ESTAB = l.inteiro("POSICOES_ESTAB");
    layout.POSICOES_PESO = l.inteiro("POSICOES_PESO");
    layout.TAMANHO_STRING = l.inteiro("TAMANHO_STRING");
    layout.balanca = l.texto("BALANCA");
    layout.Caracter_Estab = l.texto("CARACTER_ESTAB");
    // Tested for null on the query itself because Linha would report a null as 0. This way a
    // stored 0 means no decimals, while a null keeps the default of the struct.
    if (!q.field(QStringLiteral("NUMERO_DECIMAIS")).isNull()) layout.numero_decimais = l.inteiro("NUMERO_DECIMAIS");
    return layout;
}

// Opens the station's row and hands the still open query to layoutLeituraFixa, which deals with
// the case of no row. As above, a null banco means the main database.
LayoutLeituraFixa CarregaLayoutLeituraFixa(int codigoEmpresa, const QString& nomeEstacao, db::Database* banco) {
    db::Query q(banco ? *banco : mainDatabase());
    q.setSql(kLayoutLeituraFixa);
    q.bind(QStringLiteral("CODIGO_EMPRESA"), codigoEmpresa);
    q.bind(QStringLiteral("NOME_ESTACAO"), nomeEstacao);
    q.open();
    return layoutLeituraFixa(q);
}
