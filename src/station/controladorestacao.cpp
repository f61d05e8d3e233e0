#include "station/controladorestacao.h"

#include "common/guard.h"
#include "common/numbers.h"
#include "common/routines.h"
#include "db/database.h"
#include "devices/rotinas.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/dispositivosestacao.h"

using estacao::atual;
using estacao::numero;
using estacao::texto;

QVariant estacao::atual(const db::Query& dataset, const QString& campo) {
    if (!dataset.isOpen() || dataset.row() < 0) return {};
    return dataset.field(campo).value();
}

ControladorEstacao::ControladorEstacao(ContextoEntrada& entrada, db::Database& banco, VistaEstacao& vista,
                                       OperadorEstacao& operador, DispositivosEstacao& dispositivos,
                                       ParadaEstacao* parada)
    : entrada_(entrada),
      banco_(banco),
      vista_(vista),
      operador_(operador),
      dispositivos_(dispositivos),
      parada_(parada),
      dados_(banco),
      catalogo_(banco),
      fonteTaras_(
          banco, [this] { return empresa(); },
          [this] { return numero(entrada_.linha(QStringLiteral("ID_LINHA_PRODUCAO"))); }),
      taras_(fonteTaras_, operador) {
    fonteTaras_.usaParametros(&dados_.Q_Parametros);
    // The screen is made: nothing confirmed yet, the working folder of the device settings.
    estado_.vUltimoCodigoBarraConfirmado.clear();
    estado_.PastaTemp = PastaTemporaria();
    estado_.id_tabela_pcp_tendal = 0;
    taras_.label8 = QStringLiteral("0");
}

ControladorEstacao::~ControladorEstacao() = default;

double ControladorEstacao::empresa() const {
    return numero(entrada_.linha(QStringLiteral("CODIGO_EMPRESA")));
}

double ControladorEstacao::idFamilia() const {
    return numero(entrada_.ordem(QStringLiteral("ID_FAMILIA")));
}

void ControladorEstacao::evento(std::function<void()> trabalho, FilaEventos::Tipo tipo) {
    fila_.executa(tipo, [this, trabalho = std::move(trabalho)] {
        struct Redesenho {
            VistaEstacao& vista;
            ~Redesenho() {
                vemra::guarded([this] { vista.atualiza(); });
            }
        } redesenho{vista_};
        trabalho();
    });
}

void ControladorEstacao::foca(CampoEstacao campo) {
    if (campo != CampoEstacao::Nenhum) vista_.foca(campo);
}

void ControladorEstacao::foca(Taras::Campo campo) {
    switch (campo) {
        case Taras::Campo::Nenhum:
            return;
        case Taras::Campo::Carretilha:
            foca(CampoEstacao::Carretilha);
            return;
        case Taras::Campo::Gancheira:
            foca(CampoEstacao::Gancheira);
            return;
        case Taras::Campo::Pecas:
            foca(CampoEstacao::Pecas);
            return;
        case Taras::Campo::Recipiente:
            foca(CampoEstacao::Recipiente);
            return;
        case Taras::Campo::Produto:
            foca(CampoEstacao::Produto);
            return;
    }
}

// ---------------------------------------------------------------------------------------------- showing

void ControladorEstacao::mostrada() {
    evento([this] {
        if (mostrada_) return;
        mostrada_ = true;
        balancaLida_.reset();
        FormShow();
    });
}

void ControladorEstacao::FormShow() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const QString terminal = entrada_.nomeTerminal();

    taras_.vTaraCarretilha = 0;
    e.utiliza_rfid = false;
    t.botaoOp = false;
    e.ValidandoPallet = false;
    e.vLendoPallet = false;

    // The station's own list of the line's started orders, on the order the entry screen opened.
    const double controla = numero(entrada_.parametro(QStringLiteral("CONTROLA_PRODUCAO_TERMINAL")));
    const bool etapas = numero(entrada_.linha(QStringLiteral("POSSUI_ETAPAS_PRODUCAO"))) == 1;
    dados_.abreOrdens({numero(entrada_.linha(QStringLiteral("ID_LINHA_PRODUCAO"))), entrada_.dataProducao(), terminal,
                       controla, etapas ? entrada_.idProcesso() : 0});
    selecionaOrdemDaEntrada();
    t.terminalVisivel = controla != 0;
    t.terminal = entrada_.aliasTerminal();

    t.pesoConfirmado = false;
    t.timerPesoConfirmado = false;
    t.painelEtiqueta = false;
    e.codigoProdutoOld = 0;

    // The settings, the configuration, the user and his rights: one statement for the whole opening.
    dados_.abreParametros(empresa());
    e.Usuario_conectado = texto(dados_.parametro(QStringLiteral("USUARIO_CONECTADO")));
    e.versaoControleEstoque = int(numero(dados_.parametro(QStringLiteral("VERSAO_CONTROLE_ESTOQUE"))));
    taras_.vTaraBalancim = 0;
    e.v_apuracao_quantidade_expedida = 0;
    e.v_tipo_classificacao = QStringLiteral("CSO");
    e.utiliza_rendimento = int(numero(dados_.parametro(QStringLiteral("UTILIZA_RENDIMENTO"))));
    e.exigeMateriaPrimaOP = int(numero(dados_.parametro(QStringLiteral("EXIGE_PRODUTO_MATERIA_PRIMA_OP"))));
    e.utiliza_controle_producao = numero(dados_.parametro(QStringLiteral("UTILIZA_CONTROLE_PRODUCAO")));

    // The scales: the default one selected, its parameters, the reader, one device per connection.
    dispositivos_.abreBalancas(int(empresa()), terminal);
    dispositivos_.AjustaSeletorBalanca(t.modo);
    e.parametroPeriferico = parametrosBalanca();
    e.leitura.layoutFixo = CarregaLayoutLeituraFixa(int(empresa()), terminal, &banco_);
    if (e.parametroPeriferico.TerminalSemPortaSerial == 0) dispositivos_.AbreLeitor(e.parametroPeriferico);
    // The list loads every scale; the station goes on with the selected one.
    TParametrizacaoPeriferico ultimaDaLista;
    dispositivos_.MontaListaBalancas(int(empresa()), terminal, &ultimaDaLista);

    abreParametrosEmpresa();
    modoInicial();
    preparaImpressao();

    if (e.funcionario.permiteManual && e.funcionario.manual) {
        t.manualHabilitado = true;
    } else {
        if (t.modo == mManual) t.modo = mBalanca;
        t.manualHabilitado = false;
    }
    const bool pedidoResposta = e.parametroPeriferico.protocoloBalancaPrix == 1;
    t.automatica.visivel = e.funcionario.automatica && !pedidoResposta;
    t.automatica.marcada = t.automatica.visivel;

    const double pecas = numero(atual(dados_.Q_Parametros, QStringLiteral("PECAS_MAXIMA_GANCHEIRA")));
    if (pecas > 0) taras_.pecasMaximo = int(pecas);
    t.idEndereco = numero(entrada_.linha(QStringLiteral("ID_ENDERECO_ALMOXARIFADO")));
    e.AtualizouOrdem = false;
    t.abrirHabilitado = false;

    taras_.defaults();
    t.confirmaHabilitado = false;

    e.arquivo_balanca = texto(dados_.parametro(QStringLiteral("ARQUIVO_BALANCA_DESOSSA")));
    // The hook rack's refresh, as F8 from the program (not from the operator).
    fechaPesagem();
    taras_.SpeedButton4Click(t.produto.texto, false, t.painelTaras, leituraEtiquetasAberta());

    abreEspecies();
    t.especieHabilitada = true;
    campoLoteInicial();

    e.habilitadoUE = verifica_habilitado_ue();
    // The totals and the list of weighings, once; the next number comes from that list when it holds them all.
    AtualizaGrids();
    AtualizaNumeroCarcaca();
    cxRadioGroup1Click();
    versaoDois();

    t.mensagemVisivel = false;
    t.reprocesso = texto(entrada_.ordem(QStringLiteral("OPERACAO"))) == QLatin1String("R");
    e.nomeTerminal = NomeEstacao();

    const bool retorno = numero(entrada_.linha(QStringLiteral("UTILIZA_RETORNO_MATERIA_PRIMA"))) == 1;
    t.retornarMateriaPrima = {retorno, retorno};
    t.pararVisivel = numero(entrada_.parametro(QStringLiteral("UTILIZA_CONTROLE_PARADAS"))) == 1;
    t.dadosEspecie = texto(entrada_.ordem(QStringLiteral("ORIGEM"))) != QLatin1String("I");

    const QString produto = t.produto.texto.trimmed();
    taras_.habilitaPaineisTara(produto, t.modo);
    taras_.SelecionaUltimoRecipiente(produto);
    taras_.setTaraRecipiente();
    verificaDestino();
    taras_.cbGancheiraClick(leituraEtiquetasAberta());
    conectaBalanca(t.modo == mBalanca && e.parametroPeriferico.TerminalSemPortaSerial == 0);
}

void ControladorEstacao::selecionaOrdemDaEntrada() {
    const double ordem = numero(entrada_.ordem(QStringLiteral("ID_ORDEM_PRODUCAO")));
    if (!dados_.localizaOrdem(ordem)) {
        // The station shows no order rather than another one; nothing is weighed until one is picked.
        estado_.tela.abrirHabilitado = false;
        operador_.aviso(tr("A Ordem de Produção %1 não está entre as ordens iniciadas desta estação! "
                           "Escolha uma ordem da lista.")
                            .arg(db::numberText(ordem)));
    }
    estado_.tela.ordemProducao = texto(ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
}

void ControladorEstacao::abreParametrosEmpresa() {
    EstadoEstacao& e = estado_;
    const QVariant etiquetaQuarteio = dados_.parametro(QStringLiteral("IMPRIMIR_ETQ_QUARTEIO"));
    e.ProcessoEtiqueta = etiquetaQuarteio.isNull() || numero(etiquetaQuarteio) != 0;
    dados_.abreEnderecamento(numero(entrada_.linha(QStringLiteral("CODIGO_ALMOXARIFADO_PRODUCAO"))));
    e.funcionario = dados_.direitos();
}

void ControladorEstacao::modoInicial() {
    // The line's default entry; raw material from a slaughter is read by its labels.
    ControlesEstacao& t = estado_.tela;
    const QString padrao = texto(entrada_.linha(QStringLiteral("FORMA_ENTRADA_PADRAO")));
    const bool abate = !texto(entrada_.ordem(QStringLiteral("DATA_ABATE"))).isEmpty();
    if (padrao.isEmpty() || padrao == QLatin1String("B"))
        t.modo = abate ? mLeitor : mBalanca;
    else if (padrao == QLatin1String("M"))
        t.modo = abate ? mLeitor : mManual;
    else if (padrao == QLatin1String("L"))
        t.modo = mLeitor;
    else if (padrao == QLatin1String("A"))
        t.modo = mLeitorBalanca;
    if (abate && (t.modo == mBalanca || t.modo == mManual)) t.modo = mLeitor;
}

void ControladorEstacao::abreEspecies() {
    ControlesEstacao& t = estado_.tela;
    dados_.abreEspecies(empresa(), estado_.Usuario_conectado, entrada_.ordem(QStringLiteral("ID_FAMILIA")),
                        texto(entrada_.ordem(QStringLiteral("ORIGEM"))), estado_.utiliza_rendimento == 1);
    dados_.abreTipificacoesQualidades();
    t.idEspecie = numero(atual(dados_.Q_Especie, QStringLiteral("ID_ESPECIE_GADO")));
    t.idTipificacao = numero(atual(dados_.Q_Tipificacao, QStringLiteral("ID_TIPIFICACAO_GADO")));
    t.idQualidade = numero(atual(dados_.Q_Qualidade, QStringLiteral("ID_QUALIDADE_CARCACA")));
}

void ControladorEstacao::campoLoteInicial() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const bool rendimento = e.utiliza_rendimento == 1;
    t.lote.habilitado = rendimento;
    t.buscaLote = rendimento;
    t.botaoLote = rendimento;
    foca(rendimento ? CampoEstacao::Lote : CampoEstacao::Produto);
    const QVariant numeroLote = entrada_.ordem(QStringLiteral("NUMERO_LOTE"));
    if (numero(numeroLote) != 0) {
        t.lote.texto = texto(numeroLote);
        t.descricaoLote = texto(entrada_.ordem(QStringLiteral("DESCRICAO_LOTE")));
        e.id_parametro_lote = numero(entrada_.ordem(QStringLiteral("ID_PARAMETRO_LOTE")));
    }
}

void ControladorEstacao::versaoDois() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    const bool reclassifica = numero(entrada_.parametro(QStringLiteral("RECLAS_PRODUTOS_ENTR_DESOSSA"))) == 1;
    const auto produtoEditavel = [&] {
        t.produto.somenteLeitura = false;
        t.produto.corBotao = false;
        t.buscaProduto = true;
        if (t.automatica.visivel) {
            t.automatica.habilitado = true;
            t.automatica.marcada = false;
        }
    };
    if (e.versaoControleEstoque == 2) {
        t.modoVisivel = false;
        t.lote.somenteLeitura = true;
        t.lote.corBotao = true;
        t.buscaLote = false;
        if (texto(entrada_.ordem(QStringLiteral("OPERACAO"))) != QLatin1String("R") &&
            texto(entrada_.ordem(QStringLiteral("FORMA_MOVIMENTACAO"))) != QLatin1String("S") && !reclassifica) {
            t.produto.somenteLeitura = true;
            t.produto.corBotao = true;
            t.buscaProduto = false;
        } else {
            produtoEditavel();
        }
    } else if (reclassifica) {
        produtoEditavel();
    }
}

// ---------------------------------------------------------------------------------------------- lists and totals

void ControladorEstacao::AtualizaGrids(bool lista) {
    ControlesEstacao& t = estado_.tela;
    const QString codigo = t.produto.texto.trimmed();
    const QVariant produtoOrdem = ordemSelecionada(QStringLiteral("CODIGO_PRODUTO"));
    QVariant produto = produtoOrdem;
    if (!codigo.isEmpty()) {
        const auto n = numeroDigitado(codigo);
        produto = n ? QVariant(*n) : QVariant();
    }
    const double tabela = numero(ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
    const QString origem = texto(entrada_.ordem(QStringLiteral("ORIGEM")));
    dados_.abreTotais({tabela, numero(ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))), produto, produtoOrdem,
                       origem, entrada_.dataProducao()});
    if (parada_) parada_->setIdTabelaPCP(tabela);

    t.totalOP = t.totalDia = t.totalProduto = t.quantidadeProduto = true;
    t.unidadeProduto = QStringLiteral("KG");
    if (origem == QLatin1String("I")) {
        t.totalOP = false;
        t.totalDia = false;
        t.quantidadeProduto = false;
        t.unidadeProduto = texto(atual(dados_.Q_Total, QStringLiteral("UNIDADE_REGISTRADA_PRODUTO")));
    } else if (origem != QLatin1String("P")) {
        t.totalDia = false;
    }
    if (lista) {
        dados_.abrePrincipal(numero(ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))), entrada_.localProducao());
        t.ultimaHabilitada = !dados_.Q_Principal.isEmpty();
    }
    t.ordemProducao = texto(ordemSelecionada(QStringLiteral("ID_TABELA_PCP")));
}

void ControladorEstacao::AtualizaNumeroCarcaca() {
    // Every weighing of the order counts, whatever its production location. The list of weighings, newest
    // first, holds them all when the station works for every location and shows that order.
    const double ordem = numero(ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    const db::Query& lista = dados_.Q_Principal;
    if (entrada_.localProducao() == 0 && lista.isOpen() && lista.param(QStringLiteral("ID_ORDEM_PRODUCAO")) == ordem)
        estado_.numero_carcaca =
            (lista.isEmpty() ? 0 : lista.value(0, lista.fieldIndex(QStringLiteral("NUMERO"))).toDouble()) + 1;
    else
        estado_.numero_carcaca = dados_.maiorNumero(ordem) + 1;
    estado_.tela.numero = formatNumber(estado_.numero_carcaca, QStringLiteral("0"));
}

void ControladorEstacao::LimpaDados() {
    EstadoEstacao& e = estado_;
    ControlesEstacao& t = e.tela;
    taras_.label8 = QStringLiteral("0.0");
    taras_.label22 = QStringLiteral("0.0");
    if ((t.modo == mLeitor || t.modo == mLeitorBalanca) &&
        texto(entrada_.ordem(QStringLiteral("OPERACAO"))) != QLatin1String("R") &&
        e.vFormaMovimentacao != QLatin1String("S")) {
        e.pesagem.Nova_Pesagem = false;
        e.PermiteGravar = false;
        e.pesagem.Pesando = false;
    }
    dados_.abrePrincipal(numero(ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO"))), entrada_.localProducao());
    t.ultimaHabilitada = !dados_.Q_Principal.isEmpty();
    t.numero = formatNumber(e.numero_carcaca, QStringLiteral("0"));
    if (e.versaoControleEstoque != 1) {
        taras_.edit2 = 0;
        t.quantidade = 1;
    }
    t.idEspecie = numero(atual(dados_.Q_Especie, QStringLiteral("ID_ESPECIE_GADO")));
    t.idTipificacao = numero(atual(dados_.Q_Tipificacao, QStringLiteral("ID_TIPIFICACAO_GADO")));
    t.idQualidade = numero(atual(dados_.Q_Qualidade, QStringLiteral("ID_QUALIDADE_CARCACA")));
}

bool ControladorEstacao::verifica_habilitado_ue() {
    return numero(dados_.parametro(QStringLiteral("HABILITADO_UE"))) == 1;
}

TParametrizacaoPeriferico ControladorEstacao::parametrosBalanca() {
    // The selected scale's parameters are read once per opening of the station and per scale chosen.
    const int item = dispositivos_.itemBalanca();
    if (!balancaLida_ || *balancaLida_ != item) {
        parametrosBalanca_ = CarregaParametrizacaoPeriferico(int(empresa()), entrada_.nomeTerminal(), item, &banco_);
        balancaLida_ = item;
    }
    return parametrosBalanca_;
}

void ControladorEstacao::LocalizaParametros(const QString& colunaRelacionada, double campoChave) {
    dados_.LocalizaParametros(colunaRelacionada, campoChave);
}

// ---------------------------------------------------------------------------------------------- closing

bool ControladorEstacao::fechamentoPermitido() {
    if (fila_.ocupada()) {
        // The work in progress ends first; the screen closes right after it.
        evento([this] { vista_.fecha(); });
        return false;
    }
    // The serial reader keeps its settings for the next opening.
    if (estado_.parametroPeriferico.TipoLeitor == QLatin1String("S")) dispositivos_.FechaLeitor();
    return true;
}

void ControladorEstacao::sair() {
    evento([this] { vista_.fecha(); });
}

// ---------------------------------------------------------------------------------------------- field edits

void ControladorEstacao::campoEditado(CampoEstacao campo, const QVariant& valor) {
    evento([this, campo, valor] { alteraCampo(campo, valor); });
}

void ControladorEstacao::alteraCampo(CampoEstacao campo, const QVariant& valor) {
    ControlesEstacao& t = estado_.tela;
    const double v = valor.toDouble();
    // A list's choice moves its dataset too: the rules read the current rows again after a weighing.
    const auto escolhe = [v](double& id, db::Query& lista, const char* chave) {
        id = v;
        if (lista.isOpen()) lista.locate(QString::fromLatin1(chave), {v});
    };
    switch (campo) {
        case CampoEstacao::Produto:
            t.produto.texto = valor.toString();
            return;
        case CampoEstacao::Lote:
            t.lote.texto = valor.toString();
            return;
        case CampoEstacao::Etiqueta:
            t.etiqueta.texto = valor.toString();
            return;
        case CampoEstacao::Peso:
            taras_.edit2 = v;
            return;
        case CampoEstacao::Quantidade:
            t.quantidade = v;
            return;
        case CampoEstacao::Pecas:
            taras_.pecas = int(v);
            return;
        case CampoEstacao::Carretilha:
            taras_.carretilha = v;
            return;
        case CampoEstacao::Gancheira:
            taras_.gancheira = v;
            return;
        case CampoEstacao::Varas:
            taras_.varas = v;
            return;
        case CampoEstacao::Especie:
            escolhe(t.idEspecie, dados_.Q_Especie, "ID_ESPECIE_GADO");
            return;
        case CampoEstacao::Tipificacao:
            escolhe(t.idTipificacao, dados_.Q_Tipificacao, "ID_TIPIFICACAO_GADO");
            return;
        case CampoEstacao::Qualidade:
            escolhe(t.idQualidade, dados_.Q_Qualidade, "ID_QUALIDADE_CARCACA");
            return;
        case CampoEstacao::Endereco:
            escolhe(t.idEndereco, dados_.Q_Enderecamento, "ID_ENDERECO_ALMOXARIFADO");
            return;
        case CampoEstacao::Recipiente:  // its list has its own event
        case CampoEstacao::Nenhum:
            return;
    }
}

void ControladorEstacao::automaticaClicada(bool marcada) {
    evento([this, marcada] { estado_.tela.automatica.marcada = marcada; });
}

// ---------------------------------------------------------------------------------------------- not carried out yet

void ControladorEstacao::confirma(Origem) {}
void ControladorEstacao::pesoDigitadoSaiu() {}
void ControladorEstacao::leituraEtiqueta(const QString&) {}
void ControladorEstacao::etiquetaManualAlterada() {}
void ControladorEstacao::etiquetaDigitadaSaiu() {}
void ControladorEstacao::configuraLeitor() {}
void ControladorEstacao::estornaUltimaPesagem() {}
void ControladorEstacao::estornaEtiqueta() {}
void ControladorEstacao::buscaEtiquetasAgrupadas() {}
void ControladorEstacao::impressora() {}
void ControladorEstacao::carregaGrf() {}
void ControladorEstacao::retornaMateriaPrima() {}

void ControladorEstacao::codigoLido(const QString& pacote) {
    evento([this, pacote] { leituraEtiqueta(pacote); });
}
void ControladorEstacao::confirmaPressionado() {
    evento([this] { confirma(Origem::Botao); });
}
void ControladorEstacao::pesoSaiu() {
    evento([this] { pesoDigitadoSaiu(); });
}
void ControladorEstacao::etiquetaManualClicada(bool marcada) {
    evento([this, marcada] {
        estado_.tela.etiquetaManual.marcada = marcada;
        etiquetaManualAlterada();
    });
}
void ControladorEstacao::etiquetaSaiu() {
    evento([this] { etiquetaDigitadaSaiu(); });
}
void ControladorEstacao::leitorPressionado() {
    evento([this] { configuraLeitor(); });
}
void ControladorEstacao::ultimaPressionada() {
    evento([this] { estornaUltimaPesagem(); });
}
void ControladorEstacao::etiquetasPressionada() {
    evento([this] { estornaEtiqueta(); });
}
void ControladorEstacao::opPressionado() {
    evento([this] { buscaEtiquetasAgrupadas(); });
}
void ControladorEstacao::impressoraPressionada() {
    evento([this] { impressora(); });
}
void ControladorEstacao::grfPressionado() {
    evento([this] { carregaGrf(); });
}
void ControladorEstacao::retornoPressionado() {
    evento([this] {
        if (estado_.tela.retornarMateriaPrima.habilitado) retornaMateriaPrima();
    });
}
