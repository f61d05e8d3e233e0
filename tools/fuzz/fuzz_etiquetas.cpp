// Fuzzing of the station's code reading: a packet from the reader (any bytes, decoded as UTF-8 the way the
// reader's text arrives) is made safe, classified, dispatched in every mode, cut into its box number under layouts
// taken from the first bytes, and read as a carcass-side label. Besides crashes, hangs and what the sanitizers
// catch, it checks what the station relies on: a valid code is short printable ASCII, a box number is a piece of
// the code, and an accepted carcass label has its 16 characters, its band and its piece type. A lot-grouped code
// read is written back to a code that reads the same.
#include "station/etiquetas/codigobarras.h"
#include "station/pallet/regraspallet.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void falha(const char* o_que) {
    std::fprintf(stderr, "falha: %s\n", o_que);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    using namespace etiquetas;
    if (tamanho < 4) return 0;
    ParametrosCodigo p;
    p.imprimeEmpresa = dados[0] & 1;
    const int comprimento = dados[1] % 40;
    p.porTamanho[comprimento].numeroCaixa = ItemLayout{int(int8_t(dados[2])), int(int8_t(dados[3]))};
    if (dados[0] & 2) p.porTamanho[comprimento].codigoFabrica = ItemLayout{1, int(int8_t(dados[0])) / 4};
    const QString pacote =
        QString::fromUtf8(reinterpret_cast<const char*>(dados + 4), qsizetype(std::min<size_t>(tamanho - 4, 1 << 16)));

    const Codigo codigo = normaliza(pacote);
    if (!codigo.valido) return 0;
    if (codigo.texto.size() > kTamanhoMaximo) falha("código longo demais aceito");
    for (QChar c : codigo.texto)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || c == u'\'' || c == u'"') falha("caractere inseguro aceito");

    const Tipo tipo = classifica(codigo.texto);
    for (int modo = -1; modo <= 4; ++modo)
        for (int versao = 1; versao <= 2; ++versao) {
            const Despacho d = despacha(tipo, modo, versao);
            if (d.acao == Despacho::Acao::Recusa && d.mensagem.isEmpty()) falha("recusa sem mensagem");
        }

    if (const auto agrupado = pallet::leCodigoAgrupado(codigo.texto)) {
        const QString escrito = pallet::formataCodigoAgrupado(*agrupado);
        const auto relido = pallet::leCodigoAgrupado(escrito);
        if (escrito.isEmpty() || !relido || relido->tipo != agrupado->tipo || relido->chave != agrupado->chave ||
            relido->produto != agrupado->produto)
            falha("código agrupado não relido igual");
    }

    const NumeroCaixa n = numeroCaixa(codigo.texto, p);
    if (n.numero.size() > codigo.texto.size()) falha("número de caixa maior que o código");
    if (!n.numero.isEmpty() && !codigo.texto.contains(n.numero)) falha("número de caixa fora do código");
    if (n.valido && n.numero.isEmpty()) falha("número de caixa vazio aceito");

    const QStringList formas = formasCaixa(codigo.texto);
    if (formas.isEmpty() || formas.first() != codigo.texto || formas.size() > 3) falha("formas da caixa");

    const EtiquetaCarcaca e = leCarcaca(codigo.texto);
    if (e.erro == EtiquetaCarcaca::Erro::Nenhum) {
        if (e.codigo.size() != 16 || !e.codigo.startsWith(u'R')) falha("etiqueta de carcaça fora do formato");
        if (e.banda != 1 && e.banda != 2) falha("banda fora de 1 e 2");
        if (e.tipoPeca < 1 || e.tipoPeca > 3) falha("tipo de peça fora de 1 a 3");
        if (e.idRegistroAbate < 0 || e.idRegistroAbate >= 1e13) falha("registro de abate fora de 13 dígitos");
        if (bandaEmDigito(e.codigo) != e.codigo) falha("banda não normalizada");
    }
    for (int modo = 0; modo <= 3; ++modo) {
        const int t = tipoPeca(codigo.texto, modo);
        if (t < 0 || t > 9) falha("tipo de peça fora de um dígito");
    }
    return 0;
}
