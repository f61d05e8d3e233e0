#!/usr/bin/env bash
# A primary and a streaming hot standby of the same plant, with PostgreSQL's own tools: a physical replication slot
# on the primary, the standby made by pg_basebackup, synchronous replication for the transactions that ask for it,
# and `pg_ctl promote` to make the standby the primary. Sourced by tools/sh/setup.sh (./run uses the functions); run
# as a command by the failover tests and benchmark:
#
#   tools/sh/replicacao.sh par SOCKET PORTA DIR PORTA_PRIMARIO PORTA_RESERVA
#       copies the cluster that listens on SOCKET:PORTA (the test cluster) into DIR/primario, starts it on
#       PORTA_PRIMARIO and its standby DIR/reserva on PORTA_RESERVA, and waits until the standby is synchronous.
#   tools/sh/replicacao.sh reserva DIR_PRIMARIO PORTA_PRIMARIO DIR_RESERVA PORTA_RESERVA
#       a new standby of a running primary (also: the old primary rebuilt as the new primary's standby, its data
#       replaced by a copy of the new primary's).
#   tools/sh/replicacao.sh promove DIR       the standby in DIR becomes the primary (pg_ctl promote, waits).
#   tools/sh/replicacao.sh para DIR [MODO]   stops the server in DIR (MODO: fast, the default, or immediate).
#   tools/sh/replicacao.sh inicia DIR        starts the server in DIR again.
#
# The settings of replication live in DIR/data/replicacao.conf (included by postgresql.conf), so that
# cluster_start, which writes postgresql.auto.conf whole, keeps them.

VEMRA_REPLICACAO_CARREGADO=1

# The standby's name on the primary: the application name its WAL receiver connects with, and its slot.
RESERVA_NOME=reserva

# The superuser may open replication connections through the cluster's socket (peer authentication, as for its
# other connections); nobody may over TCP.
cluster_allow_replication() {
  local dir=$1
  if ! as_pg grep -q '^local[[:space:]]\+replication[[:space:]]\+postgres' "$dir/data/pg_hba.conf"; then
    as_pg sh -c "echo 'local   replication  postgres        peer map=admin' >>'$dir/data/pg_hba.conf'"
  fi
  if ! as_pg grep -q "^include_if_exists = 'replicacao.conf'" "$dir/data/postgresql.conf"; then
    as_pg sh -c "echo \"include_if_exists = 'replicacao.conf'\" >>'$dir/data/postgresql.conf'"
  fi
}

# replicacao_conf DIR LINES...: the cluster's replication settings, replaced whole.
replicacao_conf() {
  local dir=$1; shift
  printf '%s\n' "$@" | as_pg tee "$dir/data/replicacao.conf" >/dev/null
}

pg_reload() {
  as_pg "$PG_BIN/pg_ctl" -D "$1/data" reload >/dev/null
}

# psql as the superuser on the cluster in DIR listening on PORT.
pg_admin() {
  local dir=$1 port=$2; shift 2
  psql -X -q -At -h "$dir/socket" -p "$port" -U postgres -d postgres "$@"
}

# primary_sync DIR PORT [NOME]: the primary waits for standby NOME (none: for nobody) at each commit of a transaction
# that asks for synchronous commit. The server's own default stays local, so that a session that does not ask (the
# ERP's other programs, a statement outside a transaction) never waits for a standby.
primary_sync() {
  local dir=$1 port=$2 nome=${3:-}
  replicacao_conf "$dir" "synchronous_standby_names = '${nome}'" "wal_keep_size = '256MB'"
  pg_reload "$dir"
}

# standby_create PRIMARY_DIR PRIMARY_PORT DIR PORT: a hot standby of the running primary, streaming from its
# replication slot, started on 127.0.0.1:PORT; then the primary waits for it at each synchronous commit.
standby_create() {
  local pdir=$1 pport=$2 dir=$3 port=$4
  cluster_allow_replication "$pdir"
  pg_reload "$pdir"
  pg_admin "$pdir" "$pport" -c "SELECT pg_create_physical_replication_slot('$RESERVA_NOME')
                                 WHERE NOT EXISTS (SELECT 1 FROM pg_replication_slots
                                                    WHERE slot_name = '$RESERVA_NOME')" >/dev/null || return 1
  mkdir -p "$dir"
  [ "$(id -u)" = 0 ] && chown postgres:postgres "$dir"
  as_pg rm -rf "$dir/data"
  as_pg "$PG_BIN/pg_basebackup" -h "$pdir/socket" -p "$pport" -U postgres -D "$dir/data" -X stream -c fast \
    -S "$RESERVA_NOME" >"$dir/basebackup.log" 2>&1 || { cat "$dir/basebackup.log" >&2; return 1; }
  as_pg mkdir -p "$dir/socket"
  as_pg rm -f "$dir/data/postmaster.pid" "$dir/data/postmaster.opts"
  replicacao_conf "$dir" \
    "primary_conninfo = 'host=$pdir/socket port=$pport user=postgres application_name=$RESERVA_NOME'" \
    "primary_slot_name = '$RESERVA_NOME'" "hot_standby = on" "synchronous_standby_names = ''"
  as_pg touch "$dir/data/standby.signal"
  # As durable as its primary.
  local duravel=
  [ "$(pg_admin "$pdir" "$pport" -c 'SHOW fsync')" = on ] && duravel=durable
  cluster_start "$dir" "$port" $duravel || return 1
  primary_sync "$pdir" "$pport" "$RESERVA_NOME"
  # Streaming and synchronous before anyone counts on it.
  local _
  for _ in $(seq 300); do
    [ "$(pg_admin "$pdir" "$pport" -c "SELECT sync_state FROM pg_stat_replication
                                        WHERE application_name = '$RESERVA_NOME' AND state = 'streaming'")" = sync ] &&
      return 0
    sleep 0.1
  done
  echo "the standby in $dir did not become synchronous" >&2
  return 1
}

# pair_from SOCKET PORT DIR PRIMARY_PORT STANDBY_PORT: a primary copied from the cluster at SOCKET:PORT (its
# databases, roles and passwords) and its synchronous standby, under DIR.
pair_from() {
  local socket=$1 port=$2 dir=$3 pport=$4 sport=$5
  mkdir -p "$dir/primario"
  [ "$(id -u)" = 0 ] && chown postgres:postgres "$dir" "$dir/primario" && chmod 755 "$dir"
  # One copy of the source at a time (tests make their pairs at once), each one waiting for its checkpoint.
  (
    flock 8
    as_pg "$PG_BIN/pg_basebackup" -h "$socket" -p "$port" -U postgres -D "$dir/primario/data" -X stream -c fast \
      >"$dir/primario/basebackup.log" 2>&1
  ) 8>"${TMPDIR:-/tmp}/vemra-par-$port.lock" || { cat "$dir/primario/basebackup.log" >&2; return 1; }
  as_pg mkdir -p "$dir/primario/socket"
  as_pg rm -f "$dir/primario/data/postmaster.pid" "$dir/primario/data/postmaster.opts"
  cluster_allow_replication "$dir/primario"
  replicacao_conf "$dir/primario" "synchronous_standby_names = ''"
  local duravel=
  [ "$(psql -X -q -At -h "$socket" -p "$port" -U postgres -d postgres -c 'SHOW fsync')" = on ] && duravel=durable
  cluster_start "$dir/primario" "$pport" $duravel || return 1
  standby_create "$dir/primario" "$pport" "$dir/reserva" "$sport"
}

# standby_promote DIR: the standby stops replaying and becomes a primary that takes writes; it waits for no
# standby of its own until one is made for it (standby_create) and named.
standby_promote() {
  as_pg "$PG_BIN/pg_ctl" -D "$1/data" -w -t 60 promote >/dev/null
}

# pair_primary DIR1 PORT1 DIR2 PORT2: which of two running servers is the primary (not in recovery); sets
# PAR_PRIMARIO_DIR, PAR_PRIMARIO_PORTA, PAR_RESERVA_DIR and PAR_RESERVA_PORTA.
pair_primary() {
  if [ "$(pg_admin "$1" "$2" -c 'SELECT pg_is_in_recovery()' 2>/dev/null)" = f ]; then
    PAR_PRIMARIO_DIR=$1 PAR_PRIMARIO_PORTA=$2 PAR_RESERVA_DIR=$3 PAR_RESERVA_PORTA=$4
  elif [ "$(pg_admin "$3" "$4" -c 'SELECT pg_is_in_recovery()' 2>/dev/null)" = f ]; then
    PAR_PRIMARIO_DIR=$3 PAR_PRIMARIO_PORTA=$4 PAR_RESERVA_DIR=$1 PAR_RESERVA_PORTA=$2
  else
    echo "neither $1 nor $3 is a primary" >&2
    return 1
  fi
}

# demo_pair DIR PORT DIR_RESERVA PORT_RESERVA: the demo's two durable servers (the first made on first use by
# cluster_start, the standby by pg_basebackup from it), started; after a promotion either may be the primary, and
# pair_primary says which. An old primary that was not rebuilt as a standby is left stopped.
demo_pair() {
  local pdir=$1 pport=$2 sdir=$3 sport=$4
  [ -f "$sdir/data/PG_VERSION" ] || { cluster_start "$pdir" "$pport" durable && standby_create "$pdir" "$pport" "$sdir" "$sport"; } || return 1
  local d p
  for d in "$pdir:$pport" "$sdir:$sport"; do
    p=${d##*:}
    d=${d%:*}
    # Two primaries never run side by side: a server without standby.signal whose partner was promoted stays off.
    if [ ! -f "$d/data/standby.signal" ] && [ -f "$d/promovido" ]; then continue; fi
    cluster_start "$d" "$p" durable || return 1
  done
  pair_primary "$pdir" "$pport" "$sdir" "$sport"
}

# pair_failover DIR1 PORT1 DIR2 PORT2: the running primary stops and its standby takes over (what a manager does
# when the primary fails). The old primary is marked so that it is not started again as a second primary.
pair_failover() {
  pair_primary "$@" || return 1
  as_pg "$PG_BIN/pg_ctl" -D "$PAR_PRIMARIO_DIR/data" -m fast -w -t 60 stop >/dev/null
  as_pg touch "$PAR_PRIMARIO_DIR/promovido"
  standby_promote "$PAR_RESERVA_DIR"
  as_pg rm -f "$PAR_RESERVA_DIR/promovido"
  echo "the standby ($PAR_RESERVA_DIR, port $PAR_RESERVA_PORTA) is the primary now; $PAR_PRIMARIO_DIR is stopped"
  echo "  rebuild it as the new standby: tools/sh/replicacao.sh reserva $PAR_RESERVA_DIR $PAR_RESERVA_PORTA $PAR_PRIMARIO_DIR $PAR_PRIMARIO_PORTA"
}

replicacao_main() {
  local acao=${1:-}
  shift || true
  case $acao in
    par) pair_from "$@" ;;
    reserva)
      standby_create "$@" && as_pg rm -f "$3/promovido"
      ;;
    promove) standby_promote "$@" ;;
    para) as_pg "$PG_BIN/pg_ctl" -D "$1/data" -m "${2:-fast}" -w -t 60 stop >/dev/null ;;
    inicia) as_pg "$PG_BIN/pg_ctl" -D "$1/data" -l "$1/server.log" -w -t 60 start >/dev/null ;;
    *)
      echo "usage: tools/sh/replicacao.sh par|reserva|promove|para|inicia ..." >&2
      return 2
      ;;
  esac
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
  set -euo pipefail
  VEMRA_ROOT=$(cd "$(dirname "$0")/../.." && pwd)
  # shellcheck source=tools/sh/setup.sh
  source "$VEMRA_ROOT/tools/sh/setup.sh"
  replicacao_main "$@"
fi
