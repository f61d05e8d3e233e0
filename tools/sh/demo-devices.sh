#!/usr/bin/env bash
# The demo station's devices, played while ./run shows the station: a platform scale on the serial port COM7
# (a pseudo-terminal reached through FOLDER/COM7) and on TCP 127.0.0.1:47001, a barcode reader on COM8, and a
# network label printer on TCP 127.0.0.1:47100 that keeps every label it receives as FOLDER/impressora/NNNN.prn.
# The demo database names the scale and reader ports for its workstation
# (db/demo/always/0300_estacao_balanca.sql), and the station finds FOLDER because it is $VEMRA_ROOT/var/devices.
# The station's label port is the fixed port of PORTIMPRESSORA.INI in the working folder (VEMRA_PASTA_TRABALHO,
# else ~/.cache/CORVANTA): written here when the file is missing or is one this script wrote; a file of the
# user's own is left alone.
#
# usage: tools/sh/demo-devices.sh BUILD_DIR FOLDER
# While it runs:  echo 'estavel 15.2' > FOLDER/controle     (a load at rest; see simulador-dispositivos --help)
#                 echo 'codigo 789100012345' > FOLDER/controle   (the reader reads a code)
#                 echo 'repetir' > FOLDER/controle          (back to the demo script)
set -euo pipefail
build=${1:?usage: demo-devices.sh BUILD_DIR FOLDER}
pasta=${2:?usage: demo-devices.sh BUILD_DIR FOLDER}
root=$(cd "$(dirname "$0")/../.." && pwd)
simulador=$build/tools/simulador-dispositivos
if [ ! -x "$simulador" ]; then
  echo "demo-devices: $simulador is missing; the station will find no scale" >&2
  exit 0
fi
mkdir -p "$pasta"
impressora=${VEMRA_IMPRESSORA_TCP:-47100}

# The station's fixed label port, pointing at the simulated printer.
marca='; written by tools/sh/demo-devices.sh: the demo station prints to the simulated printer'
trabalho=${VEMRA_PASTA_TRABALHO:-${XDG_CACHE_HOME:-$HOME/.cache}/CORVANTA}
ini=$trabalho/PORTIMPRESSORA.INI
if [ ! -e "$ini" ] || { [ -f "$ini" ] && [ ! -L "$ini" ] && head -n 1 "$ini" | tr -d '\r' | grep -qxF "$marca"; }; then
  mkdir -p "$trabalho"
  printf '%s\r\n[F_PesagemDesossaDetalhe]\r\nPORTIMPRESSORA=tcp://127.0.0.1:%s\r\n' "$marca" "$impressora" >"$ini.tmp"
  mv -f "$ini.tmp" "$ini"
else
  echo "demo-devices: $ini is not the demo's; the station prints where it says" >&2
fi

exec "$simulador" --pty "$pasta/COM7" --tcp "127.0.0.1:${VEMRA_BALANCA_TCP:-47001}" --leitor "$pasta/COM8" \
  --impressora "127.0.0.1:$impressora" --impressora-pasta "$pasta/impressora" \
  --controle "$pasta/controle" --roteiro "$root/tools/simulador/demo.txt" </dev/null >"$pasta/simulador.log" 2>&1
