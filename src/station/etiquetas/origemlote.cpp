// What the station checks on a label's lot before it dispatches it: an "R" label's slaughter date (and the order
// of its slaughter lot), the carcass's procedência where the line asks for it, and the order of the line that
// takes the lot's product as raw material.
#include "common/numbers.h"
#include "db/query.h"
#include "orders/contexto.h"
#include "station/apoioestacao.h"
#include "station/elegibilidade/banco.h"
#include "station/etiquetas/leituraetiquetas.h"
#include "station/materia/selecaomateria.h"
#include "station/nucleoestacao.h"

using estacao::numero;

namespace etiquetas {

Desfecho LeituraEtiquetas::verificaOrigem(Tipo tipo, FatosLote& f) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    elegibilidade::Elegibilidade elegivel(n_.banco);
    const double ordemAntes = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    if (tipo == Tipo::Carcaca) {
        bool ok = false;
        const double registro = e.CodBarra.mid(1, 13).toDouble(&ok);
        if (ok) {
            const double produto = f.encontrado ? f.sequencialProduto : f.sequencialOrdem;
            const auto r = elegivel.verificaDataAbateEtiqueta(ordemAntes, produto, registro, e.nomeTerminal, e.erroUSB);
            if (r.rejeicao) {
                // A refused slaughter date refuses the label: it is not read on with the next steps.
                return recusaEtiqueta(r.rejeicao->mensagem, r.rejeicao->fonte);
            }
            if (r.ordemDoLote) n_.selecionaOrdem(*r.ordemDoLote);
        }
    }
    if (f.validaProcedencia && !t.etiqueta.texto.trimmed().isEmpty()) {
        elegibilidade::Leitura l;
        l.idOrdemProducao = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
        l.idCarcacaPesagem = f.idCarcacaPesagem;
        l.idRegistroAbate = f.registroEncontrado ? f.idRegistroAbate : 0;
        if (tipo == Tipo::Carcaca && l.idRegistroAbate == 0) l.idRegistroAbate = e.CodBarra.mid(1, 13).toDouble();
        l.banda = tipo == Tipo::Carcaca ? e.CodBarra.mid(14, 1) : f.bandaQuarteio;
        if (f.encontrado) l.idLoteEntrada = f.idLoteEntrada;
        if (const elegibilidade::Veredito v = elegivel.verificaProcedencia(l)) {
            if (v->som) n_.operador.tocaSom(1);
            n_.operador.mostraMensagem(v->mensagem, v->fonte);
            t.etiqueta.texto.clear();
            t.etiqueta.habilitado = true;
            e.CodBarra.clear();
            return Desfecho::Recusado;
        }
    }
    if (f.encontrado && recusado(localizaOrdemMateriaPrima(f))) return Desfecho::Recusado;
    // Another order chosen for the label: its lot is read again against that order (its SIF, its product).
    const double ordemDepois = numero(n_.ordemSelecionada(QStringLiteral("ID_ORDEM_PRODUCAO")));
    if (ordemDepois != ordemAntes) f = leLote(n_.banco, pedido(f.encontrado ? f.numeroCaixa : e.CodBarra));
    return Desfecho::Aceito;
}

Desfecho LeituraEtiquetas::localizaOrdemMateriaPrima(const FatosLote& f) {
    EstadoEstacao& e = n_.estado;
    ControlesEstacao& t = e.tela;
    if (numero(n_.dados.parametro(QStringLiteral("LOCALIZA_MATERIA_PRIMA_DESOSSA"))) != 1) return Desfecho::Aceito;
    if (f.ordensMateriaPrima <= 1) {
        // A pallet's lot never takes the station to another order: the pallet chose it.
        if (f.ordensMateriaPrima == 1 && !e.lote.pallet()) n_.selecionaOrdem(f.ordemMateriaPrima);
        const QString produto = t.produto.texto.trimmed();
        if (f.ordensMateriaPrima == 1 && !(n_.ordem.reclassifica && !produto.isEmpty()) && produto != f.codigoProduto) {
            poeProduto(f.codigoProduto, f.descricaoProduto);
            return materia_.confirmaProduto();
        }
        return Desfecho::Aceito;
    }
    if (e.erroUSB) return Desfecho::Aceito;
    // Several started orders take the product: the operator picks one; the label is not read meanwhile.
    db::Query q(n_.banco);
    q.setSql(QStringLiteral(
        "SELECT t.id_tabela_pcp, t.descricao, p.codigo_produto, p.descricao AS descricao_produto"
        "  FROM vemra_pcp.ordem_producao o"
        "  JOIN vemra_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id_tabela_pcp"
        "  JOIN vemra_pcp.linha_producao ln ON ln.id_linha_producao = t.id_linha_producao"
        "  JOIN vemra_ven.produto p ON p.sequencial_produto = o.sequencial_produto"
        " WHERE t.id_linha_producao = CAST(:LINHA AS numeric) AND t.data_programacao = CAST(:DATA AS date)"
        "   AND o.sequencial_produto = CAST(:PRODUTO AS numeric) AND (ln.tipo_processo <> 'T' OR t.operacao = 'R')"
        "   AND vemra_pcp.situacao_tabela_entrada(t.id_tabela_pcp) = 'Iniciada'"
        " ORDER BY o.id_ordem_producao"));
    q.bind(QStringLiteral("LINHA"), n_.ordem.idLinha);
    q.bind(QStringLiteral("DATA"), n_.entrada.dataProducao());
    q.bind(QStringLiteral("PRODUTO"), f.sequencialProduto);
    q.open();
    QStringList ordens;
    for (q.first(); !q.eof(); q.next())
        ordens << tr("O.P: ") + q.field(QStringLiteral("id_tabela_pcp")).asString() + QStringLiteral(" - ") +
                      q.field(QStringLiteral("descricao")).asString().trimmed() + tr(", Matéria-Prima: ") +
                      q.field(QStringLiteral("codigo_produto")).asString() + QStringLiteral(" - ") +
                      q.field(QStringLiteral("descricao_produto")).asString().trimmed();
    return recusaLote(tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ") +
                          ordens.join(QStringLiteral(",\r")),
                      20);
}

}  // namespace etiquetas
