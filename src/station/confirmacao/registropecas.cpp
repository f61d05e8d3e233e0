// The recording side of the weighing confirmation: the refusals found while the pieces are prepared, the
// weighing rows as the ERP keeps them, the labels written just before the commit, and what the operator is told
// when the recording fails.
#include "common/numbers.h"
#include "db/database.h"
#include "db/error.h"
#include "db/pipeline.h"
#include "labels/etiquetatexto.h"
#include "orders/contexto.h"
#include "station/abertura/modospesagem.h"
#include "station/apoioestacao.h"
#include "station/confirmacao/confirmacaopesagem.h"
#include "station/elegibilidade/tagrfid.h"
#include "station/listapesagens.h"
#include "station/nucleoestacao.h"

#include <QDate>
#include <algorithm>
#include <limits>

using estacao::atual;
using estacao::numero;
using namespace confirmacao;

namespace {

bool modoLeitor(int modo) {
    return modo == mLeitor || modo == mLeitorBalanca;
}
QVariant semZero(double valor) {
    return valor != 0 ? QVariant(valor) : QVariant();
}
QString decimal(double valor) {
    return formatNumber(valor, QStringLiteral("0.000"));
}
const char* const kFormas[] = {"B", "M", "L", "A"};

}  // namespace

// The yield control's refusals of the product: outside the family of the piece type (reader and scale with a piece
// type), outside the family of the entry screen's order. True when one refused, with the operator told.
bool ConfirmacaoPesagem::recusaRendimento(const FatosBanco& fatos, qint64 pesoPecaGramas) {
    EstadoEstacao& e = n_.estado;
    const ControlesEstacao& t = e.tela;
    const auto descricao = [&] {
        return confirmacao::descricaoPesagem(fatos.idPesagemReservado, e.numero_carcaca, quilos(pesoPecaGramas));
    };
    if (e.utiliza_rendimento == 1) {
        if (t.modo == mLeitorBalanca && e.tipo_peca != 0 && !fatos.familiaRendimento) {
            QString resto;
            if (e.tipo_peca == 1)
                resto = tr(" não pertence a família do Traseiro!. Verifique nos Parâmetros de Rendimento!!");
            if (e.tipo_peca == 2)
                resto = tr(" não pertence a família da PA!. Verifique nos Parâmetros de Rendimento!!");
            if (e.tipo_peca == 3)
                resto = tr(" não pertence a família do Dianteiro!. Verifique nos Parâmetros de Rendimento!!");
            e.Mensagem = descricao();
            n_.operador.tocaSom(1);
            n_.operador.rejeicao(
                tr("O produto ") + t.produto.texto.trimmed() + QStringLiteral(" - ") + t.descricaoProduto + resto, 14,
                false, registroLog());
            regraLeitor();
            n_.tela().etiqueta.habilitado = true;
            n_.foca(CampoEstacao::Etiqueta);
            recusada_ = true;
            falhou_ = true;
            return true;
        }
        if (!fatos.produtoDaFamiliaEntrada) {
            modos_.abreOuEncerra();
            n_.foca(CampoEstacao::Lote);
            e.Mensagem = descricao();
            n_.operador.tocaSom(1);
            n_.operador.rejeicao(tr("Produto não permitido porque não pertence à Família ") +
                                     n_.ordem.descricaoFamilia + QStringLiteral("!"),
                                 12, false, registroLog());
            regraLeitor();
            recusada_ = true;
            falhou_ = true;
            return true;
        }
    }
    return false;
}

// Refusals that belong among the pieces (negative tares, the yield families, a shipped label, the packaging of a
// quartered product) are all known before anything is written: they are checked here first, so that a refusal
// never leaves some pieces of the weighing recorded.
bool ConfirmacaoPesagem::recusaPecas(const FatosBanco& fatos, const Calculo& c) {
    EstadoEstacao& e = n_.estado;
    const ControlesEstacao& t = e.tela;
    const Taras& taras = n_.taras;
    if (taras.gancheira < 0) {
        recusa(tr("Valor da tara gancheira não pode ser menor que zero!"), 20, CampoEstacao::Gancheira);
        return true;
    }
    if (taras.carretilha < 0) {
        recusa(tr("Valor da tara carretilha não pode ser menor que zero!"), 20, CampoEstacao::Carretilha);
        return true;
    }
    if (recusaRendimento(fatos, c.pesoPecaGramas)) return true;
    if (e.id_registro_abate != 0 && fatos.etiquetaExpedida) {
        n_.operador.mensagemErro(tr("Esta etiqueta ja foi expedida no sistema!!"), 20);
        regraLeitor();
        if (t.etiquetaManual.marcada) {
            n_.tela().etiqueta.habilitado = true;
            n_.tela().etiqueta.texto.clear();
            e.CodBarra.clear();
            n_.foca(CampoEstacao::Etiqueta);
        }
        recusada_ = true;
        falhou_ = true;
        return true;
    }
    const bool quarteia =
        fatos.idLoteQuarteado.isNull() && fatos.quarteioAutomatico && e.vFormaMovimentacao != QLatin1String("S");
    if (quarteia && fatos.taraTotalProduto < 0) {
        recusa(tr("Valor da tara do produto não pode ser menor que zero! Verifique no cadastro do produto as "
                  "embalagens cadastradas, embalagem individual e coletiva!"),
               20);
        return true;
    }
    return false;
}

// The weighing rows of a confirmation, one per piece, as the ERP keeps them.
Confirmacao ConfirmacaoPesagem::montaConfirmacao(const FatosBanco& fatos, const Calculo& c) const {
    const EstadoEstacao& e = n_.estado;
    const ControlesEstacao& t = e.tela;
    const Taras& taras = n_.taras;
    const int modo = t.modo;
    const bool leitor = modoLeitor(modo);

    Confirmacao conf;
    conf.chave = QUuid::createUuid();
    conf.idOrdemProducao = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    conf.idPesagemReservado = fatos.idPesagemReservado;
    conf.rendimento = e.utiliza_rendimento == 1;
    conf.horaInicioDia = n_.dados.parametro(QStringLiteral("HORA_INICIO_DIA")).toString().trimmed();

    // The lot of an earlier quartering of the piece, else the label's lot; mode 0 weighs no lot.
    double idLote = e.id_lote_entrada;
    if (idLote == 0 && !fatos.idLoteQuarteado.isNull()) idLote = fatos.idLoteQuarteado.toDouble();
    if (modo == mBalanca) idLote = 0;
    const bool quarteia =
        fatos.idLoteQuarteado.isNull() && fatos.quarteioAutomatico && e.vFormaMovimentacao != QLatin1String("S");

    QVariant endereco;
    if (!leitor && t.enderecamento && t.idEndereco != 0)
        endereco = t.idEndereco;
    else if (leitor && e.id_endereco_almoxarifado != 0)
        endereco = e.id_endereco_almoxarifado;
    else
        endereco = semZero(t.idEndereco);
    const QVariant enderecoAbate = endereco;
    if (quarteia) endereco = semZero(n_.ordem.idEndereco);

    const std::vector<qint64> pesos = confirmacao::dividePeso(c.pesoGravarGramas, c.pecas);
    const Recipiente* recipiente =
        taras.painelRecipiente && !taras.listaRecipientes.empty() ? taras.recipiente() : nullptr;
    // A hook rack of carcass sides read one label per piece: each piece is recorded with its own label.
    const bool porEtiqueta = modo == 3 && c.pecas > 1 && e.resumoGancheira.has_value();
    for (int i = 0; i < c.pecas; ++i) {
        const EtiquetaLida* lida = nullptr;
        if (porEtiqueta)
            for (const EtiquetaLida& l : e.resumoGancheira->linhas())
                if (l.idEtiqueta == i + 1) lida = &l;
        PecaPesagem p;
        p.pesoGramas = pesos[size_t(i)];
        QVariantMap& col = p.colunas;
        col[QStringLiteral("sequencial_produto")] = semZero(fatos.sequencialProduto);
        col[QStringLiteral("usuario")] = e.Usuario_conectado;
        col[QStringLiteral("forma_entrada")] =
            modo >= 0 && modo <= 3 ? QString::fromLatin1(kFormas[modo]) : QStringLiteral("B");
        if (t.dadosEspecie) {
            col[QStringLiteral("id_qualidade_carcaca")] = semZero(t.idQualidade);
            col[QStringLiteral("id_tipificacao_gado")] = semZero(t.idTipificacao);
            col[QStringLiteral("id_especie_gado")] = semZero(t.idEspecie);
        }
        if (leitor) {
            col[QStringLiteral("etiqueta_rastreabilidade")] = t.etiqueta.texto.trimmed();
            col[QStringLiteral("id_registro_abate")] = semZero(e.id_registro_abate);
        }
        const double banda = lida ? lida->banda : numeroDigitado(e.banda).value_or(0);
        if (banda == 1 || banda == 2) col[QStringLiteral("banda")] = banda;
        if (lida) {
            col[QStringLiteral("sequencial_produto")] = semZero(lida->sequencialProduto);
            if (t.dadosEspecie) {
                col[QStringLiteral("id_qualidade_carcaca")] = semZero(lida->idQualidade);
                col[QStringLiteral("id_tipificacao_gado")] = semZero(lida->idTipificacao);
                col[QStringLiteral("id_especie_gado")] = semZero(lida->idEspecie);
            }
            col[QStringLiteral("etiqueta_rastreabilidade")] = lida->codbarEtiqueta;
            col[QStringLiteral("id_registro_abate")] = semZero(lida->idRegistroAbate);
        }
        col[QStringLiteral("tara_gancheira")] = decimal(taras.gancheira / c.pecas);
        col[QStringLiteral("tara_carretilha")] = decimal(taras.carretilha);
        col[QStringLiteral("tara_balancim")] = decimal(taras.balancim);
        col[QStringLiteral("tara_gancheira_produto")] = decimal(taras.taraGancheiraProduto);
        col[QStringLiteral("tara_carretilha_produto")] = decimal(taras.taraCarretilhaProduto);
        col[QStringLiteral("nome_terminal")] = e.nomeTerminal;
        if (recipiente) {
            col[QStringLiteral("id_recipiente_industrial")] = recipiente->id;
            col[QStringLiteral("peso_recipiente")] = decimal(recipiente->peso);
        }
        col[QStringLiteral("qtde_vara")] = taras.varas;
        col[QStringLiteral("tara_total_vara")] = decimal(taras.vTaraTotalVara);
        col[QStringLiteral("id_endereco_almoxarifado")] = endereco;
        if (idLote != 0) col[QStringLiteral("id_lote_entrada")] = idLote;
        if (n_.entrada.usandoLocalProducao()) col[QStringLiteral("id_local_producao")] = n_.entrada.localProducao();
        if (e.utiliza_rendimento == 1) col[QStringLiteral("id_parametro_lote")] = semZero(e.id_parametro_lote);

        if (quarteia) {
            QuarteioAutomatico q;
            q.codigoAlmoxarifado = semZero(n_.ordem.almoxarifadoProducao);
            q.idEnderecoAlmoxarifado = enderecoAbate.isNull() ? endereco : enderecoAbate;
            q.idCarcacaPesagem = semZero(lida ? lida->idCarcacaPesagem : e.id_carcaca_pesagem);
            q.idLinhaProducao = n_.ordem.idLinha;
            q.tipoPeca = lida ? int(lida->tipoPeca) : e.tipo_peca;
            q.idRegistroAbate = semZero(lida ? lida->idRegistroAbate : e.id_registro_abate);
            if (banda == 1 || banda == 2) q.banda = banda;
            q.idTabelaPcp = semZero(e.id_tabela_pcp_tendal);
            q.tipoMovimento = n_.dados.parametro(QStringLiteral("TIPO_MOV_QUARTEIO_ENTRADA"));
            q.especieMovimento = n_.dados.parametro(QStringLiteral("ESPECIE_RELACIONADA_QUARTEIO"));
            q.codigoSif = atual(n_.dados.Q_ParametroNumeroEtiqueta, QStringLiteral("SIF"));
            q.tara = taras.label19.trimmed().isEmpty() ? decimal(-taras.total()) : taras.label19.trimmed();
            q.formatoNumeroCaixa =
                estacao::texto(atual(n_.dados.Q_ParametroNumeroEtiqueta, QStringLiteral("FORMATO_NUMERO_CAIXA")));
            q.imprimeEmpresa =
                numero(atual(n_.dados.Q_ParametroNumeroEtiqueta, QStringLiteral("IMPRIME_EMPRESA"))) == 1;
            q.dataValidade = n_.entrada.dataProducao().addDays(qint64(fatos.diasValidade));
            q.taraEmbalagem = decimal(fatos.embalagemIndividual * c.pecas + fatos.embalagemColetiva);
            q.taraTotal = decimal(fatos.taraTotalProduto);
            q.taraCaixa = decimal(fatos.pesoEmbalagem);
            p.quarteio = q;
        }
        conf.pecas.push_back(std::move(p));
    }
    return conf;
}

Confirmacao ConfirmacaoPesagem::confirmacaoLista(const FatosBanco& fatos, qint64 gramas) const {
    Calculo c;
    c.pecas = 1;
    c.pesoGravarGramas = gramas;
    c.pesoPecaGramas = gramas;
    Confirmacao conf = montaConfirmacao(fatos, c);
    // The reserved id belongs to one weighing of the checks, not to the rows of a list.
    conf.idPesagemReservado.reset();
    for (PecaPesagem& p : conf.pecas) {
        p.quarteio.reset();
        p.composto.reset();
        p.atualizaTaraGancheira = false;
    }
    return conf;
}

void ConfirmacaoPesagem::grava(const FatosBanco& fatos, const Calculo& c) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    if (recusaPecas(fatos, c)) {
        fechamento();
        return;
    }
    e.pesagem.Nova_Pesagem = false;
    t.confirmaHabilitado = t.pesagemManual.marcada || e.parametroPeriferico.protocoloBalancaPrix == 1;
    Confirmacao conf = montaConfirmacao(fatos, c);
    if (!adiadas_ && !e.lote.pallet()) retomaIncerta(conf);
    if (adiadas_) {
        // Recorded with the other lots of the batch; the station goes on as after a recording.
        adiadas_->push_back({conf, fatos, etiquetas_.entrega(), t.produto.texto.trimmed(), c.pesoGravarGramas});
        loteConsumido();
        fechamento();
        proximaPesagem();
        return;
    }
    Resultado gravado;
    // The list and totals are read again in the commit's own round trip, the line label's data in the recording's.
    db::Pipeline leitura(n_.banco);
    // A pallet's lots read the list once, when the pallet ends; each lot reads the totals its checks need.
    const bool emPallet = e.lote.pallet();
    if (!emPallet) listas_.prepara(leitura);
    std::vector<db::Result> lidos;
    db::Pipeline dadosEtiqueta(n_.banco);
    std::vector<db::Result> etiquetaLida;
    try {
        const AvisoGravando aviso(n_.vista);
        etiquetas_.adicionaDados(dadosEtiqueta);
        gravado = gravacao_.grava(
            conf,
            [&] {
                // The tag on the carcass is free for the next one, with the weighing.
                if (e.utiliza_rfid)
                    e.pesouRFID = elegibilidade::RegistroTags(n_.banco).liberaUltimaTag(e.UltimaTag, n_.empresa());
                t.pesoConfirmado = true;
                t.mensagemVisivel = false;
                etiquetas_.imprime(fatos, etiquetaLida);
            },
            {&dadosEtiqueta, &etiquetaLida, emPallet ? nullptr : &leitura, emPallet ? nullptr : &lidos});
        if (!emPallet) listas_.carrega(lidos);
        incerta_.reset();
    } catch (const CommitIncerto& incerto) {
        incerta_.reset();
        // The connection was lost while committing: the operator learns whether this weighing was recorded.
        if (!incerto.gravada) {
            t.pesoConfirmado = false;
            QString texto = incerto.message();
            if (etiquetas_.escrita())
                texto += QLatin1Char('\r') + tr("A etiqueta impressa desta pesagem não vale: descarte-a.");
            erroGravacao(texto);
            fechamento();
            proximaPesagem();
            return;
        }
        n_.operador.informacao(incerto.message());
        listas_.atualizaNumero();
    } catch (const LoteJaConsumido& consumido) {
        // Another station weighed this lot first: the label's own refusal, nothing recorded.
        t.pesoConfirmado = false;
        falhou_ = true;
        recusada_ = true;
        n_.operador.mensagemErro(consumido.message(), 24);
        regraLeitor();
        fechamento();
        proximaPesagem();
        return;
    } catch (const vemra::Error& erro) {
        // Another session held the order longer than the wait allowed: nothing was recorded and the weighing
        // stays as it was, so that the operator confirms it again (its key makes that exactly-once).
        if (const auto* bd = dynamic_cast<const db::DatabaseError*>(&erro); bd && bd->lockTimeout()) {
            t.pesoConfirmado = false;
            falhou_ = true;
            recusada_ = true;
            e.pesagem.Nova_Pesagem = true;
            t.confirmaHabilitado = true;
            n_.operador.mensagemErro(tr("A ordem de produção está sendo gravada por outra estação. Tente de novo."),
                                     20);
            return;
        }
        // A label statement that failed may come from a layout changed since its columns were learnt.
        etiquetas_.esqueceColunas();
        // Whether the commit went through is the database's to say (a failure after it, say).
        bool gravadaMesmo = false;
        bool semResposta = false;
        if (!n_.banco.inTransaction()) try {
                gravadaMesmo = gravacao_.gravada(conf.chave);
            } catch (const db::DatabaseError& semServidor) {
                semResposta = semServidor.connectionLost();
            } catch (...) {
            }
        const auto* bd = dynamic_cast<const db::DatabaseError*>(&erro);
        if (semResposta && bd && bd->connectionLost() && !n_.banco.transactionOwned()) {
            // No server answers yet (the primary is being replaced): whether the commit got through is not known.
            // The weighing stays as it was, under its key, for the operator to confirm again once a server answers.
            incerta_ = Incerta{conf.chave, pesagemDe(conf)};
            t.pesoConfirmado = false;
            falhou_ = true;
            recusada_ = true;
            e.pesagem.Nova_Pesagem = true;
            t.confirmaHabilitado = true;
            QString texto =
                tr("A conexão com o banco de dados foi perdida durante a gravação. Quando o servidor "
                   "voltar a responder, confirme de novo: a pesagem não será gravada duas vezes.");
            if (etiquetas_.escrita())
                texto += QLatin1Char('\r') + tr("A etiqueta impressa desta pesagem não vale: descarte-a.");
            n_.operador.mensagemErro(texto, 20);
            return;
        }
        if (gravadaMesmo) {
            listas_.atualizaNumero();
            t.timerPesoConfirmado = true;
            fechamento();
            proximaPesagem();
            return;
        }
        t.pesoConfirmado = false;
        QString texto = erro.message();
        if (etiquetas_.escrita())
            texto += QLatin1Char('\r') + tr("A etiqueta impressa desta pesagem não vale: descarte-a.");
        erroGravacao(texto);
        fechamento();
        proximaPesagem();
        return;
    }
    // The next number follows the last piece recorded.
    if (!gravado.pecas.empty()) e.numero_carcaca = gravado.pecas.back().numero + 1;
    t.timerPesoConfirmado = true;
    etiquetas_.avisa();
    // The lot and carcass of this weighing are used up: a later weighing never consumes them again.
    loteConsumido();
    fechamento();
    proximaPesagem();
}

QByteArray ConfirmacaoPesagem::pesagemDe(const Confirmacao& c) {
    Confirmacao semChave = c;
    semChave.chave = QUuid();
    semChave.idPesagemReservado.reset();
    return GravacaoPesagem::documento(semChave);
}

void ConfirmacaoPesagem::retomaIncerta(Confirmacao& c) {
    if (!incerta_) return;
    if (incerta_->pesagem == pesagemDe(c)) {
        c.chave = incerta_->chave;
        return;
    }
    // Another weighing now: the one left in doubt is told once a server answers for it.
    const bool gravada = gravacao_.gravada(incerta_->chave);
    incerta_.reset();
    if (gravada) {
        n_.operador.informacao(tr("A pesagem anterior foi gravada."));
        listas_.atualizaNumero();
    } else {
        n_.operador.informacao(tr("A pesagem anterior não foi gravada."));
    }
}

void ConfirmacaoPesagem::adiaGravacoes(bool adia) {
    etiquetas_.descartaLote();
    if (adia) {
        adiadas_.emplace();
        etiquetas_.comecaLote();
    } else {
        adiadas_.reset();
    }
}

bool ConfirmacaoPesagem::gravaAdiadas() {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    if (!adiadas_) return true;
    std::vector<Adiada> lotes = std::move(*adiadas_);
    adiadas_.reset();
    if (lotes.empty()) return true;
    // Every lot's recording with its line label's data right after it, in one round trip.
    std::vector<GravacaoPesagem::ItemLote> itens;
    itens.reserve(lotes.size());
    std::vector<std::vector<db::Result>> dados(lotes.size());
    for (std::size_t i = 0; i < lotes.size(); ++i)
        itens.push_back({&lotes[i].confirmacao, EtiquetasPesagem::dados(lotes[i].etiquetaLinha), &dados[i]});
    try {
        gravacao_.gravaLote(itens);
    } catch (const LoteJaConsumido& consumido) {
        // Another station weighed one of the lots first.
        falhou_ = true;
        recusada_ = true;
        n_.operador.mensagemErro(consumido.message(), 24);
        return false;
    }
    // Every lot's labels rendered now, all their statements run; they are written by escreveAdiadas.
    etiquetas_.descartaLote();
    for (std::size_t i = 0; i < lotes.size(); ++i)
        etiquetas_.renderizaLote(std::move(lotes[i].etiquetaLinha), lotes[i].fatos, dados[i]);
    // The pieces left, on the totals of each product once all its lots are recorded: they only go down, so a lot the
    // order had no pieces left for leaves them below what the check asks after the last lot of its product.
    std::vector<std::pair<QString, qint64>> ultimos;
    for (const Adiada& a : lotes) {
        auto it = std::find_if(ultimos.begin(), ultimos.end(), [&](const auto& u) { return u.first == a.produto; });
        if (it == ultimos.end())
            ultimos.emplace_back(a.produto, a.pesoGramas);
        else
            it->second = a.pesoGramas;
    }
    const auto esgotado = std::find_if(verificacoes().begin(), verificacoes().end(),
                                       [](const Verificacao& v) { return v.efeitos.esgotado; });
    FatosConfirmacao f;
    f.origem = n_.ordem.origem;
    f.exigeMateriaPrimaOP = e.exigeMateriaPrimaOP == 1;
    f.versaoControleEstoque = e.versaoControleEstoque;
    f.pecas = 0;
    // Where the check cannot refuse whatever is left, the totals are not read for it.
    f.restanteProduto = f.restantes = std::numeric_limits<double>::lowest();
    if (esgotado == verificacoes().end() || !esgotado->falha(f)) ultimos.clear();
    const QString produto = t.produto.texto;
    for (const auto& [codigo, ultimoGramas] : ultimos) {
        t.produto.texto = codigo;
        listas_.atualiza(false);
        f.restanteProduto = numero(atual(n_.dados.Q_Total, QStringLiteral("QTDE_RESTANTE_PRODUTO")));
        f.restantes = numero(atual(n_.dados.Q_Total, QStringLiteral("RESTANTES"))) + double(ultimoGramas) / 1000.0;
        if (esgotado->falha(f)) {
            t.produto.texto = produto;
            aplicaFalha(*esgotado, f);
            recusada_ = true;
            return false;
        }
    }
    t.produto.texto = produto;
    t.timerPesoConfirmado = true;
    testaNumeracaoPecas();
    return true;
}

void ConfirmacaoPesagem::escreveAdiadas() {
    etiquetas_.escreveLote();
}
