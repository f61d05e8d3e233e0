#!/usr/bin/env bash
# tools/sh/historia.sh BENCHMARK [args...]
#   Runs a benchmark that compares the station on the demo plant and on a plant with two years of history. Both
#   databases live in a cluster of their own kept between runs in var/bench-pg (VEMRA_BENCH_CLUSTER): the demo
#   template "erp_template" is made again on every run, the history database "erp_historia" (the demo plant plus
#   the history of bench/historia/*.sql) is generated once and kept; it is generated again only when the
#   generator or its size changes. New migrations reach it through db/migrate, as they reach a plant.
#
#   Size of the history (environment): VEMRA_HISTORIA_DIAS (730 days), VEMRA_HISTORIA_PESAGENS_DIA (14000
#   weighings a day), VEMRA_HISTORIA_PARALELO (3 loads or index builds at once: the machine is shared).
set -euo pipefail
VEMRA_ROOT=${VEMRA_ROOT:-$(cd "$(dirname "$0")/../.." && pwd)}
export VEMRA_ROOT
cd "$VEMRA_ROOT"
# shellcheck source=tools/sh/setup.sh
source tools/sh/setup.sh

bench=${1:?usage: tools/sh/historia.sh BENCHMARK [args...]}
shift
cluster=${VEMRA_BENCH_CLUSTER:-$VEMRA_ROOT/var/bench-pg}
dias=${VEMRA_HISTORIA_DIAS:-730}
pesagens_dia=${VEMRA_HISTORIA_PESAGENS_DIA:-14000}
paralelo=${VEMRA_HISTORIA_PARALELO:-3}
generator=$VEMRA_ROOT/bench/historia

mkdir -p "$cluster"
chmod 755 "$(dirname "$cluster")" "$cluster"
# One run at a time on a cluster: a second one would stop the first one's server as it starts its own, and the
# first one's end would stop the second's. A run that finds the cluster in use waits for it.
# The server started below does not keep the lock (8>&-): one left running by a killed run holds nothing.
exec 8>"$cluster.lock"
if ! flock -n 8; then
  echo "Another benchmark run uses $cluster: waiting for it to end."
  flock 8
fi
# A server left running (a run that was killed) listens on its old port: it starts again on a new one. Its log
# is read only by this run's plan check (the plans of every statement go there), so it starts empty.
cluster_stop "$cluster"
rm -f "$cluster/server.log"
trap 'cluster_stop "$cluster"' EXIT
tries=0
until port=$((20000 + RANDOM % 30000)); cluster_start "$cluster" "$port" 2>/dev/null 8>&-; do
  tries=$((tries + 1))
  if [ $tries -ge 5 ]; then
    echo "the benchmark database cluster did not start:" >&2
    tail -20 "$cluster/server.log" >&2 || true
    exit 1
  fi
done
cluster_env "$cluster" "$port"
export PGOPTIONS="${PGOPTIONS:-} -c client_min_messages=warning"
psql=(psql -X -q -v ON_ERROR_STOP=1)

# The demo plant, fresh: the same template the tests clone.
template_down() {  # template_down DATABASE: drops it when it exists
  "${psql[@]}" -d postgres -c "ALTER DATABASE $1 IS_TEMPLATE false ALLOW_CONNECTIONS true" 2>/dev/null || true
  "${psql[@]}" -d postgres -c "DROP DATABASE IF EXISTS $1 WITH (FORCE)"
}
template_down erp_template
createdb erp_template
db/migrate erp_template --demo --estacao TESTE >/dev/null
ensure_credentials "$cluster/credentials"
"${psql[@]}" -d postgres -c "ALTER DATABASE erp_template IS_TEMPLATE true ALLOW_CONNECTIONS false"
# Working copies a run left behind when it was stopped.
for db in $("${psql[@]}" -d postgres -tAc "SELECT datname FROM pg_database WHERE datname LIKE 't\_%'"); do
  "${psql[@]}" -d postgres -c "DROP DATABASE IF EXISTS $db WITH (FORCE)"
done

# What the history is made of: the generator's files and its size. A history made otherwise is made again.
key=$( (cat "$generator"/*.sql; echo "$dias $pesagens_dia") | sha256sum | cut -c1-16)
existing=$("${psql[@]}" -d postgres -tAc "SELECT 1 FROM pg_database WHERE datname = 'erp_historia'")
if [ -n "$existing" ]; then
  "${psql[@]}" -d postgres -c "ALTER DATABASE erp_historia IS_TEMPLATE false ALLOW_CONNECTIONS true"
  made=$("${psql[@]}" -d erp_historia -tAc "SELECT chave FROM public.vemra_historia" 2>/dev/null || true)
  if [ "$made" != "$key" ]; then template_down erp_historia; existing=; fi
fi

# Runs the SQL files given on the standard input, $paralelo at a time, each in its own session.
in_parallel() {
  xargs -P "$paralelo" -I{} "${psql[@]}" -d erp_historia -v dias="$dias" -v pesagens_dia="$pesagens_dia" \
    -v ordens_dia=16 -v tabelas_dia=4 -v fim="$fim" -c "SET maintenance_work_mem = '256MB'" -f {}
}

if [ -z "$existing" ]; then
  echo "Generating the plant's history ($dias days, $pesagens_dia weighings a day) in $cluster: a few minutes, once."
  start=$(date +%s)
  fim=$(date +%F)
  createdb erp_historia
  db/migrate erp_historia --demo --estacao TESTE >/dev/null
  # Larger checkpoints while loading (this run only: the settings are written again on every start).
  "${psql[@]}" -d postgres -c "ALTER SYSTEM SET max_wal_size = '8GB'" -c "SELECT pg_reload_conf()" >/dev/null
  run_sql() { "${psql[@]}" -d erp_historia -v dias="$dias" -v pesagens_dia="$pesagens_dia" -v ordens_dia=16 \
                -v tabelas_dia=4 -v fim="$fim" -f "$1"; }
  run_sql "$generator/0_prepara.sql"
  run_sql "$generator/1_producao.sql"
  printf '%s\n' "$generator"/[2-8]_*.sql | in_parallel
  echo "  rows loaded in $(($(date +%s) - start)) s; building the indexes"
  # Each index kept aside is built again, one statement per session.
  indices=$(mktemp -d)
  n=0
  while IFS= read -r def; do
    n=$((n + 1))
    printf '%s;\n' "$def" >"$indices/$n.sql"
  done < <("${psql[@]}" -d erp_historia -tAc "SELECT definicao FROM public.vemra_historia_indice")
  find "$indices" -name '*.sql' | in_parallel
  rm -rf "$indices"
  run_sql "$generator/9_fim.sql"
  vacuumdb -q -d erp_historia -j "$paralelo" --analyze
  seconds=$(($(date +%s) - start))
  "${psql[@]}" -d erp_historia -c "CREATE TABLE public.vemra_historia AS
      SELECT '$key'::text AS chave, now() AS gerado_em, $seconds AS segundos,
             pg_database_size(current_database()) AS bytes, $dias AS dias, $pesagens_dia AS pesagens_dia"
fi

db/migrate erp_historia --demo --estacao TESTE >/dev/null
"${psql[@]}" -d erp_historia -tAc "SELECT 'history generation (s): ' || segundos || E'\n' ||
    'history database size (GB): ' || round(bytes / 1e9, 2) || E'\n' ||
    'history generated on: ' || to_char(gerado_em, 'YYYY-MM-DD HH24:MI') FROM public.vemra_historia"
"${psql[@]}" -d postgres -c "ALTER DATABASE erp_historia IS_TEMPLATE true ALLOW_CONNECTIONS false"

export VEMRA_TEST_PGHOST=127.0.0.1 VEMRA_TEST_PGPORT=$port VEMRA_TEST_PGSOCKET=$cluster/socket
export VEMRA_TEST_CREDENTIALS=$cluster/credentials VEMRA_TEST_TEMPLATE=erp_template VEMRA_TEST_CLUSTER=$cluster
export VEMRA_BENCH_HISTORIA=erp_historia VEMRA_BENCH_SERVER_LOG=$cluster/server.log
"$bench" "$@"
