#pragma once

#include "devices/aceitacao.h"
#include "devices/leiturabalanca.h"
#include "devices/parametrizacao.h"
#include "station/desfecho.h"
#include "station/estorno/resumoetiquetas.h"
#include "station/lote/loteemcurso.h"

#include <QString>
#include <optional>

// The entry modes of the station (the mode selector's index), stored on the line as B, M, L and A.
enum ModoEntrada : int { mBalanca = 0, mManual = 1, mLeitor = 2, mLeitorBalanca = 3 };

// A control as the station's rules see it: shown and enabled.
struct Controle {
    bool visivel = true;
    bool habilitado = true;
};

// A check box (or the scale switch, marcada = on).
struct Caixa : Controle {
    bool marcada = false;
};

// An edit box: its text, and whether the operator may type in it (read-only boxes are painted in the button
// colour when `corBotao`).
struct CaixaTexto : Controle {
    QString texto;
    bool somenteLeitura = false;
    bool corBotao = false;
};

// What the weighing screen shows, as the rules decide it. The screen draws it; the controller never touches a
// widget. Tares and the weight display (gross, tare, net, the weight to record) live in `Taras`.
struct ControlesEstacao {
    // The mode selector (hidden with the second stock-control version) and its "Manual" item.
    int modo = mBalanca;
    bool modoVisivel = true;
    bool manualHabilitado = true;

    // Function-key toolbar.
    bool abrirHabilitado = false;   // "F1": the weighing can be opened or closed
    bool aberta = false;            // its caption: "F1-E&ncerrar" in red (open) or "F1-&Abrir" in green
    bool ultimaHabilitada = false;  // "F10-&Ultima", while the list of weighings has rows
    bool pararVisivel = false;      // the production stop ("Alt+F12-Parar")

    // Upper toolbar.
    bool leitorVisivel = true;  // "&Leitor"
    Controle retornarMateriaPrima{false, false};

    // Confirmation area.
    bool confirmaHabilitado = false;            // "F5 - &Confirma"
    Caixa chave{{false, true}, false};          // the scale switch
    Caixa automatica{{false, true}, false};     // "&Pesagem Automática"
    Caixa pesagemManual{{false, true}, false};  // "Pesagem Manual" (reader-and-scale mode)
    bool pesoConfirmado = false;                // "Peso Confirmado!"
    bool timerPesoConfirmado = false;           // hides it after 3 s
    bool aguardandoPesagem = false;             // "Aguardando Pesagem ..."
    bool painelPesos = true;                    // the gross / tare / net display
    // Colour of the net weight; none until the first reading.
    std::optional<CorPeso> corLiquido;
    bool balancaSemComunicacao = false;  // the scale stopped answering: its last weight is not current

    // Label field.
    bool painelEtiqueta = false;
    CaixaTexto etiqueta;
    Caixa etiquetaManual;  // "F12 - Manual "
    int etiquetaManualEsquerda = 265;
    bool botaoOp = false;

    // Raw material.
    CaixaTexto produto;  // product code
    QString descricaoProduto;
    bool buscaProduto = true;
    CaixaTexto lote;  // lot number
    QString descricaoLote;
    bool buscaLote = true;
    bool botaoLote = true;     // "F11-&Lote"
    bool dadosEspecie = true;  // species, typification and quality
    bool especieHabilitada = true;
    double idEspecie = 0;
    double idTipificacao = 0;
    double idQualidade = 0;
    bool enderecamento = true;  // storage address
    double idEndereco = 0;

    // Weighing fields.
    QString numero;                  // number of the next weighing
    bool pesoSomenteLeitura = true;  // the weight field
    bool qtdManual = false;          // typed quantity (manual mode)
    double quantidade = 1;
    bool painelTaras = true;          // the tare area
    bool gancheiraHabilitada = true;  // the hook-rack box

    // The order.
    QString ordemProducao;  // production table of the selected order
    bool terminalVisivel = false;
    QString terminal;  // the workstation's alias

    // Messages.
    bool mensagemVisivel = false;
    QString mensagem;
    // The barcode reader's line: codes dropped, noise, a device gone (empty when all is well). Shown with the
    // messages.
    QString avisoLeitor;

    // Totals: the order table's, the day's and the product's (with its quantity and unit captions).
    bool totalOP = true;
    bool totalDia = true;
    bool totalProduto = true;
    bool quantidadeProduto = true;
    QString unidadeProduto = QStringLiteral("KG");
    bool reprocesso = false;  // the list's label column is titled for reprocessing

    // A closed raw-material lot: every control is disabled but the exit.
    bool bloqueada = false;
};

// The operator's rights at the station (VEMRA_RH.FUNCIONARIO of the session's user).
struct DireitosOperador {
    bool lido = false;
    bool permiteManual = false;   // may use the manual mode
    bool manual = false;          // the manual mode is offered at start
    bool automatica = false;      // may weigh automatically
    bool manualNoLeitor = false;  // may weigh by hand in the reader-and-scale mode
    // What the database lets the user do: record (weighings, returns, second copies) and reverse.
    bool pesagem = true;
    bool estorno = true;
};

// The weighing in progress: what belongs to one operation of the operator, from the raw material identified to
// its outcome. It is dropped whole (`EstadoEstacao::novaOperacao`) when the weighing is recorded, when a reversal
// puts what it identified back in stock, and when the operator changes the entry mode or the order, so that
// nothing of one weighing reaches the next. A refusal keeps the label read: the operator may weigh it again.
struct OperacaoPesagem {
    // The code read (trimmed and checked) and what it was: a carcass side's traceability label, a third party's
    // composed product, an RFID tag weighed, a tendal pallet or a lot-grouped list loaded for this weighing.
    QString CodBarra;
    bool LeuEtiquetaRastreabilidade = false;
    bool LeuProdutoCompostoBalanca = false;
    bool pesouRFID = false;
    bool vLendoPalletTendal = false;
    bool vLendoPalletAgrupadoPorLote = false;
    // The operator gave up on the refusal on screen.
    bool Cancelou = false;
    // The piece behind the label read: its stock lot, carcass record, side and piece type, storage address.
    double id_lote_entrada = 0;
    double id_registro_abate = 0;
    double id_carcaca_pesagem = 0;
    double id_endereco_almoxarifado = 0;
    QString banda;
    int tipo_peca = 0;
    // The rejection log's description of the refusal on screen (at most 250 characters).
    QString Mensagem;
    // A weight or quantity was typed since the last confirmation: leaving the quantity field confirms it.
    bool entradaManualPendente = false;
};

// The station's own state while the screen is open; it starts afresh at each opening.
struct EstadoEstacao {
    EstadoEstacao() = default;
    EstadoEstacao(const EstadoEstacao&) = delete;
    EstadoEstacao& operator=(const EstadoEstacao&) = delete;

    // The scale's decoders and the weighing cycle they share with the other rules: `Pesando` (the weighing is
    // open), `Nova_Pesagem` (the scale was unloaded since the last weight), `v_validar_nova_pesagem`,
    // `Peso_Gravar` (net weight to record).
    LeituraBalanca leitura;
    EstadoPesagem& pesagem = leitura.estado;
    TParametrizacaoPeriferico parametroPeriferico;  // the selected scale's device parameters

    double numero_carcaca = 1;
    bool PermiteGravar = false;
    bool verifica_forma_entrada = true;
    int versaoControleEstoque = 1;
    int utiliza_rendimento = 0;
    int exigeMateriaPrimaOP = 0;
    double utiliza_controle_producao = 0;
    bool ProcessoEtiqueta = true;
    bool habilitadoUE = false;
    QString arquivo_balanca;
    QString nomeTerminal;
    QString Usuario_conectado;
    double id_parametro_lote = 0;
    QString vFormaMovimentacao;
    QString v_tipo_classificacao = QStringLiteral("CSO");
    int v_apuracao_quantidade_expedida = 0;
    bool AtualizouOrdem = false;
    double codigoProdutoOld = 0;
    double id_tabela_pcp_tendal = 0;
    bool utiliza_rfid = false;
    double FpLayout = 0;
    QString PastaTemp;
    double PesoMinimo = 0;
    double PesoMedioProduto = 0;
    double PesoMinimoBalanca = 0;
    // The product field holds what a rule put there or the product its exit accepted. Typed and not checked yet
    // (the keys never left the field), or refused there, it is checked again before anything is recorded.
    bool produtoConferido = true;

    // The weighing in progress, and the names the rules know its parts by.
    OperacaoPesagem operacao;
    // The operation has ended: its identification, refusal and typed entry go, and so does the weight it was
    // going to record.
    void novaOperacao() {
        operacao = OperacaoPesagem{};
        pesagem.Peso_Gravar = 0;
    }

    // Label reading and confirmation share these.
    QString& CodBarra = operacao.CodBarra;
    bool erroUSB = false;
    bool leitor_usb = false;
    bool& Cancelou = operacao.Cancelou;
    QString vUltimoCodigoBarraConfirmado;

    // The weighing confirmation and the labels, hook racks and pallets it confirms.
    QString& Mensagem = operacao.Mensagem;
    // The batch in course (a hook rack, a pallet, a pallet list), set by its transaction's owner alone.
    LoteEmCurso lote;
    bool& LeuEtiquetaRastreabilidade = operacao.LeuEtiquetaRastreabilidade;
    bool& LeuProdutoCompostoBalanca = operacao.LeuProdutoCompostoBalanca;
    bool& vLendoPalletTendal = operacao.vLendoPalletTendal;
    bool& vLendoPalletAgrupadoPorLote = operacao.vLendoPalletAgrupadoPorLote;
    bool& pesouRFID = operacao.pesouRFID;
    QString UltimaTag;
    // The piece behind the label read (the weighing in progress's).
    double& id_lote_entrada = operacao.id_lote_entrada;
    double& id_registro_abate = operacao.id_registro_abate;
    double& id_carcaca_pesagem = operacao.id_carcaca_pesagem;
    double& id_endereco_almoxarifado = operacao.id_endereco_almoxarifado;
    QString& banda = operacao.banda;
    int& tipo_peca = operacao.tipo_peca;
    // The summary of the carcass-side labels read from a hook rack of several pieces, while it exists: the
    // weighing records one piece per label, then frees it.
    std::optional<ResumoEtiquetas> resumoGancheira;

    DireitosOperador funcionario;
    ControlesEstacao tela;

    // The label reading: the accepted label's lot is production leftover (1), the carcass's age limits in
    // months, the type of the reception the lot came by.
    double sobraProducao = 0;
    double minimoMesesCronologia = 0;
    double maximoMesesCronologia = 0;
    QString v_tipo_recepcao;
};
