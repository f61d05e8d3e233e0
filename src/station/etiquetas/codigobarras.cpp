/*
 * Turns the raw text of a scan into facts that need no database. normaliza screens a packet first;
 * its text is then classed by its leading characters, and despacha pairs that class with the entry
 * mode to choose an action. The other functions cut fields out of a code by position, sharing the
 * band and digit helpers so that each applies the same rule. Nothing is kept between calls, and a
 * refusal comes back as a flag, a message or an error value.
 */
#include "station/etiquetas/codigobarras.h"

#include <QCoreApplication>
#include <algorithm>

namespace etiquetas {

namespace {

class CodigoBarras {
    Q_DECLARE_TR_FUNCTIONS(CodigoBarras)
};

bool imprimivel(QChar c) {
    const char16_t u = c.unicode();
    return u >= 0x20 && u <= 0x7E && u != u'"' && u != u'\'' && u != u'\\';
}

bool digito(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool soDigitos(QStringView s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (!digito(c)) return false;
    return true;
}

constexpr int kModoLeitor = 2;
constexpr int kModoLeitorBalanca = 3;

}  // namespace

Codigo normaliza(const QString& pacote) {
    // Nothing looks at a code far longer than a label can be, not even to trim it.
    if (pacote.size() > 4 * kTamanhoMaximo) return {QString(), false};
    Codigo c{pacote.trimmed(), true};
    // The tighter limit applies after trimming: 150 characters of which 60 are surrounding blanks
    // pass as a code of 90, while 401 are refused above whatever they hold.
    if (c.texto.size() > kTamanhoMaximo) return {QString(), false};
    for (QChar ch : c.texto)
        if (!imprimivel(ch)) return {QString(), false};
    return c;
}

Tipo classifica(const QString& codigo) {
    if (codigo.startsWith(u'G')) return Tipo::Gancheira;
    if (codigo.startsWith(u'P')) return Tipo::Pallet;
    // Must stay ahead of the plain "R" test, or every "RP" lot group would be taken for a carcass
    // label.
    if (codigo.startsWith(QLatin1String("OP")) || codigo.startsWith(QLatin1String("RP"))) return Tipo::AgrupadoLote;
    if (codigo.startsWith(u'R')) return Tipo::Carcaca;
    return Tipo::Estoque;
}

Despacho despacha(Tipo tipo, int modo, int versao) {
    using Acao = Despacho::Acao;
    switch (tipo) {
        case Tipo::Gancheira:
            if (modo == kModoLeitor) return {Acao::Gancheira, {}, 20};
            return {Acao::Recusa,
                    CodigoBarras::tr(
                        "É Necessário informar a Forma de Entrada Leitor para a leitura de Etiqueta de Gancheira! "),
                    20};
        case Tipo::Pallet:
            // The pallet reading decides by the mode and the pallet's lots (a tendal pallet, an ordinary one).
            if (modo == kModoLeitor || modo == kModoLeitorBalanca || versao != 1) return {Acao::Pallet, {}, 20};
            return {Acao::Recusa,
                    CodigoBarras::tr("É Necessário informar a Forma de Entrada Leitor para a leitura de Pallet! "), 20};
        case Tipo::AgrupadoLote:
            // Stricter than the pallet case: the reader without the scale is not enough here,
            // whatever the version.
            if (modo == kModoLeitorBalanca) return {Acao::Pallet, {}, 20};
            return {Acao::Recusa,
                    CodigoBarras::tr("É Necessário informar a Forma de Entrada Leitor e Balança para a leitura de "
                                     "Produtos Agrupados por Lote! "),
                    20};
        case Tipo::Carcaca:
        case Tipo::Estoque:
            break;
    }
    return {Acao::Etiqueta, {}, 20};
}

NumeroCaixa numeroCaixa(const QString& codigo, const ParametrosCodigo& parametros) {
    const auto layout = parametros.porTamanho.find(int(codigo.size()));
    int posicao = 1;
    int digitos = 0;
    if (layout != parametros.porTamanho.end()) {
        if (layout->second.numeroCaixa) {
            posicao = std::max(1, layout->second.numeroCaixa->posicao);
            digitos = std::max(0, layout->second.numeroCaixa->digitos);
        }
        // The factory code widens the same cut instead of making a second one: position 5 with 8
        // digits and a factory code of 4 takes 12 characters from position 5.
        if (parametros.imprimeEmpresa && layout->second.codigoFabrica)
            digitos += std::max(0, layout->second.codigoFabrica->digitos);
    }
    NumeroCaixa n;
    if (digitos > 0 && posicao <= codigo.size()) n.numero = codigo.mid(posicao - 1, digitos);
    // mid() returns fewer characters when the code ends early, so a short cut keeps its text in
    // numero but is not valid. A length with no layout leaves digitos at 0 and is not valid
    // either.
    n.valido = digitos > 0 && n.numero.size() == digitos;
    return n;
}

QString bandaEmDigito(const QString& codigo) {
    if (!codigo.startsWith(u'R') || codigo.size() < 15) return codigo;
    QString normal = codigo;
    if (normal[14] == u'A') normal[14] = u'1';
    if (normal[14] == u'B') normal[14] = u'2';
    return normal;
}

QStringList formasCaixa(const QString& codigo) {
    QStringList formas{codigo};
    if (classifica(codigo) == Tipo::Carcaca && codigo.size() >= 15) {
        const QString digito = bandaEmDigito(codigo);
        QString letra = digito;
        if (letra[14] == u'1') letra[14] = u'A';
        if (letra[14] == u'2') letra[14] = u'B';
        for (const QString& f : {digito, letra})
            if (!formas.contains(f)) formas << f;
    } else if (soDigitos(codigo) && codigo.startsWith(u'0')) {
        // Stops before the last character, so "00123" adds "123" and "000" adds "0", never an
        // empty form.
        int i = 0;
        while (i < codigo.size() - 1 && codigo[i] == u'0') ++i;
        formas << codigo.mid(i);
    }
    return formas;
}

EtiquetaCarcaca leCarcaca(const QString& codigo) {
    EtiquetaCarcaca e;
    e.codigo = bandaEmDigito(codigo);
    if (e.codigo.size() != 16 || !e.codigo.startsWith(u'R')) {
        e.erro = EtiquetaCarcaca::Erro::Tamanho;
        return e;
    }
    e.registro = e.codigo.mid(1, 13);
    // Taken from the code as given, so a letter band survives here while e.codigo already holds
    // its digit.
    e.bandaLida = codigo.mid(14, 1);
    e.tipoLido = e.codigo.mid(15, 1);
    const QChar tipo = e.codigo[15];
    const QChar banda = e.codigo[14];
    if (tipo < u'1' || tipo > u'3') {
        e.erro = EtiquetaCarcaca::Erro::TipoPeca;
        return e;
    }
    e.tipoPeca = tipo.unicode() - u'0';
    if (banda != u'1' && banda != u'2') {
        e.erro = EtiquetaCarcaca::Erro::Banda;
        return e;
    }
    e.banda = banda.unicode() - u'0';
    if (!soDigitos(e.registro)) {
        e.erro = EtiquetaCarcaca::Erro::Registro;
        return e;
    }
    // Thirteen digits stay below 2^53, so the double holds the record number exactly.
    e.idRegistroAbate = e.registro.toDouble();
    return e;
}

int tipoPeca(const QString& codigo, int modo) {
    if (modo != kModoLeitor && modo != kModoLeitorBalanca) return 0;
    // Accepts any digit, where leCarcaca accepts only 1 to 3.
    if (!codigo.startsWith(u'R') || codigo.size() < 16 || !digito(codigo[15])) return 0;
    return codigo[15].unicode() - u'0';
}

QString chaveGancheira(const QString& codigo) {
    QString chave = codigo.mid(1, 15).trimmed();
    const bool digitos =
        !chave.isEmpty() && std::all_of(chave.cbegin(), chave.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!digitos) return chave;
    // Keeps at least one digit: "G000000000000078" gives "78" and "G000" gives "0". A key with any
    // other character was returned above with its zeros.
    qsizetype zeros = 0;
    while (zeros + 1 < chave.size() && chave[zeros] == u'0') ++zeros;
    return chave.mid(zeros);
}

}  // namespace etiquetas
