/*
 * Maps the decoding and connection parameters of a scale from command-line text onto a
 * ParametrosMonitor. One static table holds a name, a help text and a setter for each field; the
 * list of names, the help and the assignment all read that table, so a new row reaches all three
 * at once. An assignment finds the row by name, checks the number when the row is numeric and then
 * runs the setter. Some setters write both the station parameters and the built-in models' layout,
 * so that either decoding routine sees the same value.
 */
#include "campos.h"

#include "common/numbers.h"
#include "common/text.h"

#include <functional>
#include <vector>

namespace {

// One row of the table. The texts are literals, so the bare pointers stay valid for the whole run.
struct Campo {
    const char* nome;
    const char* ajuda;
    // Sets the field from a checked value; numbers arrive as numbers, texts as texts.
    std::function<void(ParametrosMonitor&, double, const QString&)> definir;
    // Rows taking text must end with false; otherwise definirCampo would refuse values such as
    // TOLEDO as bad numbers.
    bool numerico = true;
};

// Built on the first call and kept, so callers may hold references to the rows. The row order is
// also the order of the help and of the options.
const std::vector<Campo>& campos() {
    static const std::vector<Campo> lista = {
        {"TipoRotinaBalanca", "\"G\" leitura por posições; outro valor: o modelo fixo de Balanca",
         [](ParametrosMonitor& m, double, const QString& t) { m.p.TipoRotinaBalanca = upperAscii(t); }, false},
        {"Balanca", "modelo: TOLEDO, LIDER, DIGITRON (um desses escolhe a rotina fixa)",
         [](ParametrosMonitor& m, double, const QString& t) {
             // The name is kept as typed in both places; upper case is applied only where
             // monitorar compares it to pick the routine.
             m.p.Balanca = t;
             m.layout.balanca = t;
         },
         false},
        {"CaracterInicio", "código do caractere que inicia a leitura (2 = STX; 0 = nenhum)",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.CaracterInicio = m.layout.Inicio_String = int(v); }},
        {"CaracterFim", "código do caractere que termina a leitura (13 = CR; 0 = nenhum)",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.CaracterFim = m.layout.Fim_String = int(v); }},
        {"PosicoesInicioPeso", "posição do peso (a partir de 1, contando o início)",
         [](ParametrosMonitor& m, double v, const QString&) {
             // Positions count from 1 and include the start mark. With the mark at 1, the
             // stability character at 2, PosicoesInicioPeso=3 and TamanhoString=7, the weight
             // takes positions 3 to 9.
             m.p.PosicoesInicioPeso = m.layout.POSICOES_PESO = int(v);
         }},
        {"TamanhoString", "tamanho do campo de peso",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.TamanhoString = m.layout.TAMANHO_STRING = int(v); }},
        {"NumeroDecimais", "casas decimais implícitas do peso",
         [](ParametrosMonitor& m, double v, const QString&) {
             // The line carries no decimal point for these: with 3 places the digits 0012345 mean
             // 12.345.
             m.p.NumeroDecimais = m.layout.numero_decimais = int(v);
         }},
        {"PosicoesInicioEstab", "posição do caractere de estabilidade",
         [](ParametrosMonitor& m, double v, const QString&) {
             // Both copies must change together, because the generic routine and the built-in
             // models each read their own.
             m.p.PosicoesInicioEstab = m.layout.POSICOES_ESTAB = int(v);
         }},
        {"CaracterEstab", "caractere de peso estável",
         [](ParametrosMonitor& m, double, const QString& t) {
             // Only the first character goes to the station parameters, while the layout gets the
             // whole text. An empty value leaves both empty.
             m.p.CaracterEstab = t.left(1);
             m.layout.Caracter_Estab = t;
         },
         false},
        {"UtilizaEstabilizacaoBalanca", "1 = estabilidade pelo caractere; 0 = por leituras iguais repetidas",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.UtilizaEstabilizacaoBalanca = int(v); }},
        {"QuantidadeVerificacaoPeso", "leituras iguais repetidas que tornam o peso estável",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.QuantidadeVerificacaoPeso = int(v); }},
        {"TamanhoBuffer", "tamanho esperado da leitura (0 = qualquer)",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.TamanhoBuffer = int(v); }},
        {"FormaEnvioPeso", "1 = a balança numera as pesagens",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.FormaEnvioPeso = int(v); }},
        {"PosicaoInicioIndicadorPesagem", "posição do número da pesagem",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.PosicaoInicioIndicadorPesagem = int(v); }},
        {"protocoloCapturaPeso", "2 = leituras entre colchetes",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.protocoloCapturaPeso = short(v); }},
        {"protocoloBalancaPrix", "1 = balança de pedido e resposta (toda leitura é estável)",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.protocoloBalancaPrix = short(v); }},
        {"ComandoLeituraPrix", "código do caractere que pede um peso à balança de pedido e resposta",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.ComandoLeituraPrix = short(v); }},
        {"PortaComunicacao", "porta serial da balança (COM1 ...)",
         [](ParametrosMonitor& m, double, const QString& t) { m.p.PortaComunicacao = upperAscii(t); }, false},
        {"BitsSegundos", "velocidade da linha serial",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.BitsSegundos = int(v); }},
        {"BitsDados", "bits de dados (5 a 8)",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.BitsDados = int(v); }},
        {"BitsParada", "bits de parada (1, 1.5, 2)",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.BitsParada = v; }},
        {"Paridade", "NENHUM, PAR, ÍMPAR, MARCA, ESPAÇO",
         [](ParametrosMonitor& m, double, const QString& t) { m.p.Paridade = paridadeDaPalavra(t); }, false},
        {"ControleFluxo", "NENHUM, HARDWARE, SOFTWARE",
         [](ParametrosMonitor& m, double, const QString& t) { m.p.ControleFluxo = controleFluxoDaPalavra(t); }, false},
        {"balancaIP", "endereço da balança de rede",
         [](ParametrosMonitor& m, double, const QString& t) { m.p.balancaIP = t; }, false},
        {"balancaIpPorta", "porta TCP da balança de rede",
         [](ParametrosMonitor& m, double v, const QString&) { m.p.balancaIpPorta = int(v); }},
    };
    return lista;
}

}  // namespace

// Returns the names in table order; monitorar turns each into an option and later hands the same
// name back to definirCampo.
QStringList camposConhecidos() {
    QStringList nomes;
    for (const Campo& c : campos()) nomes << QLatin1String(c.nome);
    return nomes;
}

QString ajudaDosCampos() {
    QString texto;
    // Both texts go in through one arg call, so a percent sign inside a help text could not be
    // taken for a place marker. The help is decoded as UTF-8 because it has accents; the names are
    // plain ASCII.
    for (const Campo& c : campos())
        texto += QStringLiteral("  --%1=VALOR\n      %2\n").arg(QLatin1String(c.nome), QString::fromUtf8(c.ajuda));
    return texto;
}

// Names must match exactly, including case. On failure m is left untouched and erro, which must
// not be null, gets the reason; on success erro is not written.
bool definirCampo(ParametrosMonitor& m, const QString& nome, const QString& valor, QString* erro) {
    for (const Campo& c : campos()) {
        if (nome != QLatin1String(c.nome)) continue;
        // Text rows receive this 0 and ignore it.
        double numero = 0;
        if (c.numerico) {
            bool ok = false;
            numero = parseLocaleFreeNumber(valor, &ok);
            // The limit is checked before the setters cast to int, since converting a double
            // outside the range of int is undefined. So 1000000 passes and 1000001 is refused.
            if (!ok || numero < -1e6 || numero > 1e6) {
                *erro = QStringLiteral("valor inválido para %1: %2").arg(nome, valor);
                return false;
            }
        }
        c.definir(m, numero, valor);
        return true;
    }
    *erro = QStringLiteral("campo desconhecido: %1").arg(nome);
    return false;
}
