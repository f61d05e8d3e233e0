#pragma once

#include <QString>

// The scale models with a built-in layout ("TOLEDO", "LIDER", "DIGITRON"), used when the scale model's routine is
// not the generic one. Their layout values come from the station's row of scale parameters.
struct LayoutLeituraFixa {
    int Inicio_String = 0;  // character code that starts a reading
    int Fim_String = 0;     // character code that ends it
    int POSICOES_ESTAB = 0;
    int POSICOES_PESO = 0;
    int TAMANHO_STRING = 0;
    QString balanca;         // model name, compared exactly as stored
    QString Caracter_Estab;  // stability character
    int numero_decimais = 2;
};

// What the layout makes of one reading.
struct LeituraFixaCortada {
    bool reconhecida = false;  // start and end markers found in order
    QString caracterEstabilidade;
    QString textoPeso;
};

// Cuts the stability character and the weight text out of a reading by the model's layout.
LeituraFixaCortada cortarLeituraFixa(const LayoutLeituraFixa& layout, const QString& Str);

// True when the text is a number ("." as decimal separator).
bool TestaReal(const QString& Linha);

// The content of the last complete frame between the two markers, without them; empty when there is none.
QString ExtraiQuadro(QChar inicio, QChar fim, const QString& texto);
