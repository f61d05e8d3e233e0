// Fuzzing of the scale decoders and the packet framer. The first bytes of the input choose a station's
// decoding parameters; the rest is what arrives on the line, in pieces. Besides crashes and hangs (and what
// the sanitizers catch), it checks that a weight the station would accept was really sent: it is the weight
// of some reading decoded so far, and its digits stand in the bytes received.
#include "devices/enquadrador.h"
#include "devices/leiturabalanca.h"
#include "devices/texto.h"

#include <QSet>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

[[noreturn]] void falha(const char* o_que, double peso) {
    std::fprintf(stderr, "falha: %s (peso %.17g)\n", o_que, peso);
    std::abort();
}

// True when the weight, scaled by some power of ten to a whole number, is written in these digits.
bool digitosPresentes(double peso, const QString& digitos) {
    if (peso > 1e12) return true;  // too long to rebuild exactly; still a weight the decoder read
    for (int k = 0; k <= 12; ++k) {
        const double escalado = peso * std::pow(10.0, k);
        if (escalado > 9e15) break;
        const double inteiro = std::round(escalado);
        if (std::fabs(escalado - inteiro) > 1e-6 * std::max(1.0, inteiro)) continue;
        if (digitos.contains(QString::number(qint64(inteiro)))) return true;
    }
    return false;
}

int codigoDeMarca(uint8_t escolha, uint8_t livre, const int (&opcoes)[4]) {
    return escolha % 5 == 4 ? livre : opcoes[escolha % 4];
}

// True when the line holds a number written with more digits than a double keeps: its weight is rounded and
// its digits cannot be found again exactly.
bool digitosDemais(const QString& fluxo) {
    int digitos = 0;
    for (const QChar c : fluxo) {
        if (c >= u'0' && c <= u'9') {
            if (++digitos > 15) return true;
        } else if (c != u'.' && c != u',') {
            digitos = 0;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    if (tamanho < 12) return 0;
    TParametrizacaoPeriferico p;
    const char* const modelos[] = {"TOLEDO", "LIDER", "DIGITRON", "toledo"};
    const bool generica = dados[0] % 5 == 0;
    p.TipoRotinaBalanca = generica ? QStringLiteral("G") : QStringLiteral("F");
    p.UtilizaEstabilizacaoBalanca = dados[1] & 1;
    p.QuantidadeVerificacaoPeso = (dados[1] >> 1) & 3;
    p.protocoloBalancaPrix = (dados[1] & 0x10) ? 1 : 0;
    p.PosicoesInicioEstab = int(dados[3] % 20) - 2;
    p.PosicoesInicioPeso = int(dados[4] % 20) - 2;
    p.TamanhoString = dados[5] % 12;
    p.NumeroDecimais = dados[6] % 6;
    p.CaracterEstab = QString(QChar(char16_t(dados[7])));
    const int inicios[] = {0, 2, '[', '#'};
    const int fins[] = {0, 13, 3, ']'};
    p.CaracterInicio = codigoDeMarca(dados[9], dados[9] >> 3, inicios);
    p.CaracterFim = codigoDeMarca(dados[10], dados[10] >> 2, fins);

    LeituraBalanca leitura;
    leitura.selecionar(p);
    leitura.objBalanca.ProtocoloCapturaPeso = (dados[1] & 0x20) ? 2 : 0;
    leitura.objBalanca.FormaEnvioPeso = (dados[1] & 0x40) ? 1 : 0;
    leitura.objBalanca.PosicaoInicioIndicadorPesagem = dados[8] % 6;
    leitura.objBalanca.TamanhoBuffer = (dados[1] & 0x80) ? dados[2] % 40 : 0;
    leitura.objBalanca.CaracterInicioString = p.CaracterInicio;
    leitura.layoutFixo.balanca = QLatin1String(modelos[dados[0] % 4]);
    leitura.layoutFixo.Inicio_String = p.CaracterInicio;
    leitura.layoutFixo.Fim_String = p.CaracterFim;
    leitura.layoutFixo.POSICOES_ESTAB = p.PosicoesInicioEstab;
    leitura.layoutFixo.POSICOES_PESO = p.PosicoesInicioPeso;
    leitura.layoutFixo.TAMANHO_STRING = p.TamanhoString;
    leitura.layoutFixo.Caracter_Estab = p.CaracterEstab;
    leitura.layoutFixo.numero_decimais = p.NumeroDecimais;
    leitura.estado.Pesando = true;
    RegraAceitacao::rearmar(leitura.estado);

    const auto marca = [](int c) { return c > 0 ? QString(QChar(char16_t(c))) : QString(); };
    EnquadradorPacotes enquadrador;
    enquadrador.configurar(marca(p.CaracterInicio), marca(p.CaracterFim));
    enquadrador.setTamanhoMaximo(64 + dados[11] % 64);
    TBalanca acumulador = leitura.objBalanca;

    const QString fluxo = QString::fromLatin1(reinterpret_cast<const char*>(dados + 12), qsizetype(tamanho - 12));
    const QString digitosRecebidos = SomenteNumeros(fluxo);
    const bool conferirDigitos = !digitosDemais(fluxo);
    QSet<double> decodificados;
    // Built-in models: the weight of the previous reading when it was stable (and heavy enough to count).
    std::optional<double> estavelAnterior;
    qsizetype de = 0;
    unsigned semente = dados[11];
    while (de < fluxo.size()) {
        semente = semente * 1103515245u + 12345u;
        const qsizetype pedaco = 1 + qsizetype((semente >> 16) % 48);
        const QString parte = fluxo.mid(de, pedaco);
        de += pedaco;
        const QString pronta = acumulador.geraStringLeitura(parte);
        const qsizetype esperado = acumulador.TamanhoBuffer > 0 ? acumulador.TamanhoBuffer : 25;
        if (!pronta.isEmpty() && pronta.size() != esperado) falha("leitura acumulada do tamanho errado", 0);
        for (const QString& pacote : enquadrador.receber(parte)) {
            if (pacote.size() > enquadrador.tamanhoMaximo()) falha("pacote maior que o limite", double(pacote.size()));
            const LeituraBalanca::Resultado r = leitura.ler(pacote, (semente & 1) != 0, {});
            const bool valida = generica ? leitura.objBalanca.StringProcessada() : r.mostrar;
            if (valida) decodificados.insert(r.bruto);
            const std::optional<double> anterior = estavelAnterior;
            if (!generica && valida) {
                const LeituraDecodificada d = leitura.decodificar(pacote);  // pure for the built-in models
                estavelAnterior = d.estavel && d.bruto >= 1 ? std::optional<double>(d.bruto) : std::nullopt;
            }
            if (!r.aceitar) continue;
            if (!generica && anterior != r.bruto) falha("aceito sem duas leituras estáveis iguais seguidas", r.bruto);
            if (!(leitura.estado.Peso_Gravar > 0)) falha("aceito sem peso positivo", leitura.estado.Peso_Gravar);
            if (!decodificados.contains(r.bruto)) falha("aceito um peso que nenhuma leitura trouxe", r.bruto);
            if (conferirDigitos && !digitosPresentes(r.bruto, digitosRecebidos))
                falha("aceito um peso que não veio na linha", r.bruto);
            // The station records it: the same load is not taken again until the scale is unloaded.
            leitura.estado.Nova_Pesagem = false;
        }
        if (enquadrador.aguardando() > enquadrador.tamanhoMaximo()) falha("o enquadrador guarda demais", 0);
    }
    return 0;
}
