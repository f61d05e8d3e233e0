#pragma once

#include "labels/portaimpressao.h"

#include <QString>
#include <functional>

namespace db {
class Database;
}

namespace labels {

struct TEtiqueta;

// A message for the operator: text, font size in points, error sound.
using AvisoOperador = std::function<void(const QString& texto, int tamanhoFonte, bool somErro)>;

// One label of a job: reads the job's layout and prints it, a template layout through ImprimeEtiquetaZPL, a text
// layout rendered here. Every failure becomes a message for the operator; the result tells whether the label was
// printed. What the operator should know of a label printed anyway (a barcode left out because its value was
// empty) goes to `avisoUnico`, which says each text once (to `aviso` when it is empty).
bool GeraImpressaoEtiqueta(db::Database& banco, const TEtiqueta& etiqueta, const QString& estacao,
                           const OpcoesEnvio& opcoes, const AvisoOperador& aviso, const AvisoOperador& avisoUnico = {});

// The job's label rendered as GeraImpressaoEtiqueta renders it (its layout read, every statement of the layout
// run on `banco`, inside the caller's transaction when one is open), nothing sent: a recording checks with it,
// before it commits, that the label of what it records can be printed. Throws vemra::Error with the text the
// operator would be told by the printing; a failed statement leaves the caller's transaction aborted.
void RenderizaEtiquetaTrabalho(db::Database& banco, const TEtiqueta& etiqueta, const QString& estacao);

// A second copy: marks the box (LOTE_ENTRADA.SEGUNDA_VIA = 1 for its box number) and records the copy with its
// reason and station, in one statement. The mark is taken back when the copy was not printed; the record stays.
void MarcaSegundaVia(db::Database& banco, const TEtiqueta& etiqueta);
void DesmarcaSegundaVia(db::Database& banco, const TEtiqueta& etiqueta);

// The label text of a text layout sent to a port: "GENERIC" as a raw job to the first queue named "GENERIC"
// (UTF-8, as it is); any other port in the ANSI code page with CR LF after it. A failure is a message for the
// operator and false.
bool ImprimeTextoEtiqueta(const QString& texto, const QString& porta, const OpcoesEnvio& opcoes,
                          const AvisoOperador& aviso);

}  // namespace labels
