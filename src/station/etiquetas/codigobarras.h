#pragma once

#include <QString>
#include <QStringList>
#include <map>
#include <optional>

// What a code read at the weighing station is, without the database: the code made safe to handle, its kind by
// its leading characters, what each entry mode does with that kind, the box number inside it by the plant's
// barcode layouts, and the fields of a carcass-side label. Plain functions over text; nothing here fails on any
// input.
namespace etiquetas {

// The longest code the station handles (the weighing keeps the label in a column of this size).
inline constexpr int kTamanhoMaximo = 100;

// A packet or typed code, trimmed. `valido` is false when it cannot be a label: longer than kTamanhoMaximo, or
// holding anything but printable ASCII (control characters, quotes, backslashes, letters outside ASCII, the
// replacement character of undecodable bytes). An empty code is valid and means "nothing read".
struct Codigo {
    QString texto;
    bool valido = true;
};
Codigo normaliza(const QString& pacote);

enum class Tipo {
    Gancheira,     // "G" + the hook rack's id
    Pallet,        // "P..."
    AgrupadoLote,  // "OP..." or "RP...": products grouped by lot
    Carcaca,       // "R..." (not "RP"): a carcass side's or a quartering's label
    Estoque,       // anything else: a stock box
};
Tipo classifica(const QString& codigo);

// The hook rack a "G" label names: the characters after the "G" (at most 15), trimmed. The rack label is printed
// both short ("G78") and in its fixed 16-character form ("G000000000000078"): a number's leading zeros are not
// part of the rack's id.
QString chaveGancheira(const QString& codigo);

// What the station does with a kind of code in an entry mode.
struct Despacho {
    enum class Acao {
        Gancheira,  // the hook-rack batch
        Etiqueta,   // a stock box or carcass side
        Pallet,     // a pallet or a lot group: the pallet reading
        Recusa,     // the kind is not read in this mode
    };
    Acao acao = Acao::Etiqueta;
    QString mensagem;  // Recusa
    int fonte = 20;
};
// `versao`: the installation's stock-control version.
Despacho despacha(Tipo tipo, int modo, int versao);

// The plant's barcode layouts, by code length: where the box number starts and how many characters it has, and
// the factory code's length, added to the box number when the company prints it (`imprimeEmpresa`).
struct ItemLayout {
    int posicao = 1;  // 1-based
    int digitos = 0;
};
struct LayoutCodigo {
    std::optional<ItemLayout> numeroCaixa;
    std::optional<ItemLayout> codigoFabrica;
};
struct ParametrosCodigo {
    std::map<int, LayoutCodigo> porTamanho;
    bool imprimeEmpresa = false;
};

// The box number of a code; `valido` only when the layout of its length gives one of the full length.
struct NumeroCaixa {
    QString numero;
    bool valido = false;
};
NumeroCaixa numeroCaixa(const QString& codigo, const ParametrosCodigo& parametros);

// The box numbers under which a label's lot may be stored: the code as read; an "R" code with its band both as
// digit and as letter (the same label printed either way); a code of digits also without its leading zeros (box
// numbers kept as numbers before they were text).
QStringList formasCaixa(const QString& codigo);

// A carcass-side label, 16 characters: "R", the slaughter record (13 digits), the band ("A"/"1" side A, "B"/"2"
// side B), the piece type (1 to 3).
struct EtiquetaCarcaca {
    enum class Erro {
        Nenhum,
        Tamanho,   // not 16 characters or not starting with "R"
        TipoPeca,  // position 16 not 1 to 3
        Banda,     // position 15 not a band
        Registro,  // positions 2 to 14 not a number
    };
    Erro erro = Erro::Nenhum;
    QString codigo;    // as read, with a letter band replaced by its digit
    QString registro;  // positions 2 to 14 as read
    QString bandaLida, tipoLido;
    int banda = 0;  // 1 or 2
    int tipoPeca = 0;
    double idRegistroAbate = 0;
};
EtiquetaCarcaca leCarcaca(const QString& codigo);

// The code with a letter band ("A", "B") at position 15 replaced by its digit; other codes as they are.
QString bandaEmDigito(const QString& codigo);

// The piece type of a label in the reader modes: the digit at position 16 of an "R" code, else 0.
int tipoPeca(const QString& codigo, int modo);

}  // namespace etiquetas
