#pragma once

#include <QString>
#include <optional>

// Where the station keeps its printer ports, in the per-user working folder of the device settings
// (VEMRA_PASTA_TRABALHO). The label port and the graphics port live in different files, so that neither can
// be read as the other.

namespace labels {

// The weighing screen's label port: "PORT.INI", section F_PesagemQuarteioImpressora, key PORT.
QString LePortaPesagem(const QString& padrao);
void GravaPortaPesagem(const QString& porta);

// The station's fixed label port, when it has one: "PORTIMPRESSORA.INI", section F_PesagemDesossaDetalhe, key
// PORTIMPRESSORA (only read).
QString LePortaImpressoraEstacao(const QString& padrao);

// The graphics port: "PORTAGRF.INI", one line "[PORTA] " + port without a line end. Nothing when the file is
// missing, or its first line does not start with "[PORTA]" or names no port.
std::optional<QString> LePortaGrf();
// Replaces the file; throws vemra::Error when it cannot be written.
void GravaPortaGrf(const QString& porta);

}  // namespace labels
