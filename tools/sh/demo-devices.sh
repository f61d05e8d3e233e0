#!/usr/bin/env bash
# The demo station's devices, played while ./run shows the station: a platform scale on the serial port COM7
# (a pseudo-terminal reached through FOLDER/COM7) and on TCP 127.0.0.1:47001, and a barcode reader on COM8.
# The demo database names these ports for its workstation (db/demo/always/0300_estacao_balanca.sql), and the
# station finds FOLDER because it is $VEMRA_ROOT/var/devices.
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
exec "$simulador" --pty "$pasta/COM7" --tcp "127.0.0.1:${VEMRA_BALANCA_TCP:-47001}" --leitor "$pasta/COM8" \
  --controle "$pasta/controle" --roteiro "$root/tools/simulador/demo.txt" </dev/null >"$pasta/simulador.log" 2>&1
