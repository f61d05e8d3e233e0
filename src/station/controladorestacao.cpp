#include "station/controladorestacao.h"

#include "common/clock.h"
#include "common/guard.h"
#include "common/routines.h"
#include "db/database.h"
#include "devices/rotinas.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/dispositivosestacao.h"

#include <QTimer>

// A closed dataset or one without a current row gives a null QVariant, so a caller can read a
// column without testing the dataset first.
QVariant estacao::atual(const db::Query& dataset, const QString& campo) {
    if (!dataset.isOpen() || dataset.row() < 0) return {};
    return dataset.field(campo).value();
}

ControladorEstacao::ControladorEstacao(ContextoEntrada& entrada, db::Database& banco, VistaEstacao& vista,
                                       OperadorEstacao& operador, DispositivosEstacao& dispositivos,
                                       ParadaEstacao* parada)
    : entrada_(entrada),
      vista_(vista),
      operador_(operador),
      dispositivos_(dispositivos),
      ordem_(OrdemEntrada::de(entrada)),
      dados_(banco),
      catalogo_(banco),
      fonteTaras_(
          banco, [this] { return ordem_.empresa; }, [this] { return ordem_.idLinha; }),
      taras_(fonteTaras_, operador),
      operadorRegras_(operador),
      nucleo_{entrada, banco,  vista,     operadorRegras_, dispositivos, parada,
              ordem_,  dados_, catalogo_, fonteTaras_,     estado_,      taras_},
      listas_(nucleo_),
      balanca_(nucleo_, modos_),
      materia_(nucleo_, modos_, listas_),
      modos_(nucleo_, balanca_, materia_, listas_),
      abertura_(nucleo_, modos_, balanca_, listas_),
      confirmacao_(nucleo_, modos_, balanca_, listas_, materia_),
      etiquetas_(nucleo_, modos_, balanca_, materia_, listas_, confirmacao_),
      estorno_(nucleo_, modos_, listas_, materia_),
      pallet_(nucleo_, modos_, materia_, listas_, confirmacao_, etiquetas_) {
    fonteTaras_.usaParametros(&dados_.Q_Parametros);
    // A batch's windows are shown over the state it left, drawn first.
    operadorRegras_.antesDeMostrar = [this] { vemra::guarded([this] { vista_.atualiza(); }); };
    modos_.etiquetaManualAlterada = [this] { etiquetaManualAlterada(); };
    // The request/answer scale's pause is a timer whose end is an event of the station like any other.
    confirmacao_.agenda = [this](int ms, std::function<void()> trabalho) {
        QTimer::singleShot(ms, &contexto_, [this, trabalho = std::move(trabalho)] { evento(trabalho); });
    };
    confirmacao_.portaImpressora = [this] { return portaImpressora(); };
    // Pallet and lot-grouped codes go to the pallet reading; the weighing of a loaded list is recorded there.
    etiquetas_.pallet = [this](etiquetas::Tipo tipo) {
        return tipo == etiquetas::Tipo::Pallet ? pallet_.lePallet() : pallet_.leAgrupado();
    };
    confirmacao_.gravaListaPallet = [this](confirmacao::Checagem lista, qint64 gramas,
                                           const confirmacao::FatosBanco& fatos) {
        return lista == confirmacao::Checagem::PalletTendal ? pallet_.gravaTendal(gramas, fatos)
                                                            : pallet_.gravaAgrupado(gramas, fatos);
    };
    // The screen is made: nothing confirmed yet, the working folder of the device settings.
    estado_.vUltimoCodigoBarraConfirmado.clear();
    estado_.PastaTemp = PastaTemporaria();
    estado_.id_tabela_pcp_tendal = 0;
    taras_.label8 = QStringLiteral("0");
}

ControladorEstacao::~ControladorEstacao() = default;

void ControladorEstacao::evento(std::function<void()> trabalho, FilaEventos::Tipo tipo) {
    fila_.executa(tipo, [this, trabalho = std::move(trabalho)] {
        struct Redesenho {
            ControladorEstacao& c;
            ~Redesenho() {
                vemra::guarded([this] {
                    c.estado_.tela.avisoLeitor = c.linhaLeitor_.aviso();
                    c.vista_.atualiza();
                });
            }
        } redesenho{*this};
        trabalho();
        // Whatever the event did to the order (a label that belongs to another one, a refusal after the move), the
        // screen shows the selected order's list, totals and next number.
        if (!nucleo_.banco.inTransaction()) listas_.confereOrdem();
        desligaGravacao();
        // A commit that the standby did not confirm went through on the primary alone: said once per lapse.
        if (const QString aviso = nucleo_.banco.takeStandbyWarning(); !aviso.isEmpty()) operador_.aviso(aviso);
    });
}

void ControladorEstacao::desligaGravacao() {
    // A user the database lets only read consults the station: every action that records or reverses stays off,
    // whatever the rules turned on.
    if (estado_.funcionario.pesagem) return;
    ControlesEstacao& t = estado_.tela;
    t.abrirHabilitado = false;
    t.confirmaHabilitado = false;
    t.ultimaHabilitada = false;
    t.retornarMateriaPrima.habilitado = false;
    t.automatica.marcada = false;
}

// ---------------------------------------------------------------------------------------------- the screen's life

void ControladorEstacao::mostrada() {
    evento([this] {
        if (mostrada_) return;
        mostrada_ = true;
        balanca_.esqueceParametros();
        abertura_.abre();
        // The scale's silence is looked at twice a second, on the project's clock.
        auto* vigia = new vemra::ClockTimer(&contexto_);
        QObject::connect(vigia, &vemra::ClockTimer::timeout, &contexto_, [this] { vigiaBalanca(); });
        vigia->start(500);
    });
}

bool ControladorEstacao::fechamentoPermitido() {
    if (fila_.ocupada()) {
        // The work in progress ends first; the screen closes right after it.
        evento([this] { vista_.fecha(); });
        // The caller must keep the screen open on false: the event just queued does the closing,
        // not this answer.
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
            if (t.produto.texto != valor.toString()) estado_.produtoConferido = false;
            t.produto.texto = valor.toString();
            return;
        case CampoEstacao::Lote:
            t.lote.texto = valor.toString();
            return;
        case CampoEstacao::Etiqueta:
            t.etiqueta.texto = valor.toString();
            return;
        // A new weight or quantity is an entry to confirm; the same value written again (the field putting its
        // text in form when it takes the focus) is not: only keys typed in the field make it one again.
        case CampoEstacao::Peso:
            if (v != taras_.edit2) estado_.operacao.entradaManualPendente = true;
            taras_.edit2 = v;
            return;
        case CampoEstacao::Quantidade:
            if (v != t.quantidade) estado_.operacao.entradaManualPendente = true;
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

// ---------------------------------------------------------------------------------------------- weighing

void ControladorEstacao::modoEscolhido(int modo) {
    evento([this, modo] {
        // The operator changes the entry mode: the weighing in progress ends there.
        if (modo != estado_.tela.modo) estado_.novaOperacao();
        modos_.escolhe(modo);
    });
}
void ControladorEstacao::abreEncerra() {
    evento([this] { modos_.abreOuEncerra(); });
}
void ControladorEstacao::pesagemManual(bool marcada) {
    evento([this, marcada] { modos_.pesagemManualClicada(marcada); });
}
void ControladorEstacao::ordemEscolhida(int linha) {
    evento([this, linha] {
        if (!dados_.Q_OrdemProducao.isOpen() || linha < 0 || linha >= dados_.Q_OrdemProducao.recordCount()) return;
        dados_.escolheOrdem(linha);
        // Another order: the weighing in progress was the other order's.
        estado_.novaOperacao();
        modos_.trocaOrdem();
    });
}
void ControladorEstacao::parar() {
    evento([this] { modos_.paraProducao(); });
}

// ---------------------------------------------------------------------------------------------- raw material

void ControladorEstacao::produtoSaiu() {
    evento([this] { desfecho_ = materia_.confirmaProduto(); });
}
void ControladorEstacao::buscaProduto() {
    evento([this] { desfecho_ = materia_.buscaProduto(); });
}
void ControladorEstacao::loteSaiu() {
    evento([this] { materia_.confirmaLote(); });
}
void ControladorEstacao::buscaLote() {
    evento([this] { materia_.buscaLote(); });
}
void ControladorEstacao::especieSaiu() {
    evento([this] { materia_.verificaFaixaEspecie(); });
}
void ControladorEstacao::especieEscolhida() {
    evento([this] { materia_.escolheLoteDaEspecie(); });
}

// ---------------------------------------------------------------------------------------------- scale

void ControladorEstacao::leituraBalanca(const QString& pacote, bool rede) {
    // The scale is answering, whenever its packet gets its turn.
    balanca_.chegou();
    evento([this, pacote, rede] { leBalanca(pacote, rede); }, FilaEventos::Tipo::LeituraBalanca);
}
void ControladorEstacao::vigiaBalanca() {
    if (balanca_.vigiaPendente()) evento([this] { balanca_.vigia(); });
}
void ControladorEstacao::leBalanca(const QString& pacote, bool rede) {
    const SessaoBalanca::Confirmacoes c = balanca_.le(pacote, rede);
    if (c.aceita || c.resposta) desfecho_ = confirmacao_.confirma(Origem::Balanca);
}
void ControladorEstacao::balancaEscolhida() {
    evento([this] { balanca_.escolhe(balanca_.abreNoModo()); });
}
void ControladorEstacao::chaveLigada() {
    evento([this] {
        estado_.tela.chave.marcada = true;
        balanca_.liga();
    });
}
void ControladorEstacao::chaveDesligada() {
    evento([this] {
        estado_.tela.chave.marcada = false;
        balanca_.desliga();
    });
}
void ControladorEstacao::conexaoBalanca(bool, const QString& mensagem) {
    evento([this, mensagem] { balanca_.conexaoConcluida(mensagem); });
}
void ControladorEstacao::timer() {
    evento([this] { balanca_.apagaPesoConfirmado(); });
}

// ---------------------------------------------------------------------------------------------- labels

void ControladorEstacao::leituraEtiqueta(const QString& codigo) {
    // A label read records: a user who may not record is told so, and nothing is read.
    if (!estado_.funcionario.pesagem) {
        operadorRegras_.mensagemErro(tr("Usuário sem permissão para gravar pesagens."), 20);
        desfecho_ = Desfecho::Recusado;
        return;
    }
    desfecho_ = etiquetas_.pacote(codigo);
}
void ControladorEstacao::etiquetaManualAlterada() {
    etiquetas_.manualAlterada();
}
void ControladorEstacao::etiquetaDigitadaSaiu() {
    desfecho_ = etiquetas_.digitadaSaiu();
}
void ControladorEstacao::resumoGancheiraCancelado() {
    evento([this] { etiquetas_.descartaGancheira(); });
}
void ControladorEstacao::configuraLeitor() {
    etiquetas_.configuraLeitor();
}

// ---------------------------------------------------------------------------------------------- not carried out yet

void ControladorEstacao::estornaUltimaPesagem() {
    if (!estado_.funcionario.estorno) return;
    estorno_.estornaUltimaPesagem();
}
void ControladorEstacao::estornaEtiqueta() {
    if (!estado_.funcionario.estorno) return;
    estorno_.estornaEtiqueta();
}
void ControladorEstacao::buscaEtiquetasAgrupadas() {
    desfecho_ = pallet_.buscaAgrupadas();
}
void ControladorEstacao::impressora() {
    vista_.mostraPortaImpressora();
}
void ControladorEstacao::carregaGrf() {
    // The slaughter destination's layout comes from the destination check of the weighing confirmation; until
    // the station runs that check, the order's material layouts and the line's layout choose the packages.
    vista_.carregaGraficos(
        {ordem_.idOrdemProducao, QVariant(), entrada_.linha(QStringLiteral("ID_LAYOUT_ETQ_ENTRADA_DESOSSA"))});
}
QString ControladorEstacao::portaImpressora() const {
    return vista_.portaImpressora().trimmed();
}
void ControladorEstacao::retornaMateriaPrima() {
    vista_.mostraRetorno({taras_.carretilha, estado_.parametroPeriferico, entrada_.nomeTerminal(), portaImpressora()});
}

bool ControladorEstacao::leitorAguarda() const {
    return operadorRegras_.janelaAberta() || fila_.retidos(FilaEventos::Tipo::Codigo) >= kCodigosRetidos;
}

void ControladorEstacao::avisaLinhaLeitor() {
    if (!linhaLeitor_.redesenhar()) return;
    estado_.tela.avisoLeitor = linhaLeitor_.aviso();
    if (!fila_.retem()) vemra::guarded([this] { vista_.atualiza(); });
}

void ControladorEstacao::codigoLido(const QString& pacote) {
    // While a window waits for the operator (a refusal, a question), codes from the reader are dropped, and never
    // more than a few wait their turn behind the station's work; a noisy line is heard as noise: a loose cable or a
    // reader in the wrong mode cannot queue up windows to be closed one by one.
    const bool passa = linhaLeitor_.chegou(pacote, leitorAguarda());
    avisaLinhaLeitor();
    if (passa) evento([this, pacote] { codigoDoLeitor(pacote); }, FilaEventos::Tipo::Codigo);
}
void ControladorEstacao::codigoDoLeitor(const QString& codigo) {
    const int modo = estado_.tela.modo;
    // A user who may not record is told so in any mode.
    if (modo == mLeitor || modo == mLeitorBalanca || !estado_.funcionario.pesagem) {
        leituraEtiqueta(codigo);
        return;
    }
    if (codigo.trimmed().isEmpty()) return;
    // Labels are read in the reader modes only: a code read in another one is told, not dropped unseen.
    operadorRegras_.mensagemErro(
        modo == mBalanca ? tr("Etiqueta lida no modo Balança: nada foi feito. Para ler etiquetas escolha o modo "
                              "Leitor (Alt+3) ou Leitor e Balança (Alt+4).")
                         : tr("Etiqueta lida no modo Manual: nada foi feito. Para ler etiquetas escolha o modo "
                              "Leitor (Alt+3) ou Leitor e Balança (Alt+4)."),
        20);
    desfecho_ = Desfecho::Recusado;
}
void ControladorEstacao::codigoExcedido() {
    // Read as every code too long to be a label: "Código de Barras Inválido!", or noise.
    codigoLido(QString(etiquetas::kTamanhoMaximo + 1, QLatin1Char('9')));
}
void ControladorEstacao::codigosDescartados(int quantidade) {
    linhaLeitor_.descartados(quantidade);
    avisaLinhaLeitor();
}
void ControladorEstacao::leitorPerdido(const QString& porta) {
    evento([this, porta] {
        linhaLeitor_.perdida(porta);
        operadorRegras_.tocaSom(1);
    });
}
void ControladorEstacao::leitorRecuperado(const QString& porta) {
    evento([this, porta] { linhaLeitor_.recuperada(porta); });
}
void ControladorEstacao::confirmaPressionado() {
    evento([this] { desfecho_ = confirmacao_.confirma(Origem::Botao); });
}
void ControladorEstacao::pesoSaiu() {
    evento([this] { desfecho_ = confirmacao_.pesoSaiu(); });
}
void ControladorEstacao::entradaDigitada() {
    // Only a mark, set as the key goes in: no event of its own, so that nothing is drawn over the field while it
    // takes the key (its new value follows as the field's edit).
    estado_.operacao.entradaManualPendente = true;
}
void ControladorEstacao::quantidadeSaiu() {
    evento([this] { desfecho_ = confirmacao_.quantidadeSaiu(); });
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
