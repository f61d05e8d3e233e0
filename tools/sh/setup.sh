# Shared by ./run: Debian packages, builds and the private PostgreSQL clusters. Sourced, not run.

VEMRA_PACKAGES=(
  cmake g++ make ninja-build pkg-config util-linux procps
  libgtest-dev libgmock-dev libbenchmark-dev
  libpq-dev postgresql-15 postgresql-client-15
  qt6-base-dev qt6-serialport-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
  qt6-translations-l10n libgl-dev libxcb1-dev libcups2-dev cups-daemon cups-client cups
  tigervnc-standalone-server tigervnc-tools xauth openbox fonts-dejavu-core
  clang clang-format libclang-rt-14-dev git
  libxlsxwriter-dev poppler-utils python3-openpyxl librapidcheck-dev locales sox
)

as_root() {
  if [ "$(id -u)" = 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "Installing Debian packages needs root: run ./run as root once, or install sudo." >&2
    return 1
  fi
}

# Installs the packages that are missing; apt-get runs only when something is.
ensure_packages() {
  local missing=() p
  for p in "${VEMRA_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then missing+=("$p"); fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The label preview (tools/etiqueta-preview): node with npm and zbarimg from Debian when missing (a node that is
# already installed, with its own npm, is kept), and the renderer package installed inside the project from the
# lock file, once and again whenever the lock file changes.
ensure_preview() {
  local missing=() dir=$VEMRA_ROOT/tools/etiqueta-preview
  command -v node >/dev/null || missing+=(nodejs)
  command -v npm >/dev/null || missing+=(npm)
  command -v zbarimg >/dev/null || missing+=(zbar-tools)
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing Debian packages: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
  fi
  [ -f "$dir/package-lock.json" ] || return 0
  if [ ! -f "$dir/node_modules/.package-lock.json" ] || [ "$dir/package-lock.json" -nt "$dir/node_modules/.package-lock.json" ]; then
    (cd "$dir" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  fi
}

# build DIR [cmake options...]: configures once and builds. Builds never overlap on this machine (2 cores).
build() {
  local dir=$1; shift
  mkdir -p "$dir"
  (
    flock 9
    if [ ! -f "$dir/build.ninja" ]; then
      cmake -S "$VEMRA_ROOT" -B "$dir" -G Ninja "$@"
    fi
    # shellcheck disable=SC2086
    cmake --build "$dir" -j "$(nproc)" ${VEMRA_TARGETS:+--target $VEMRA_TARGETS}
  ) 9>"${VEMRA_BUILD_LOCK:-/tmp/vemra-build.lock}"
}

PG_BIN=/usr/lib/postgresql/15/bin

# Runs a command as the owner of the database files: the postgres system user when we are root (the server
# refuses to run as root), ourselves otherwise.
as_pg() {
  if [ "$(id -u)" = 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# cluster_start DIR PORT [durable]: creates the cluster on first use and starts it on 127.0.0.1:PORT and a
# Unix socket in DIR/socket. The superuser "postgres" connects only through that socket, as the local user who
# owns the cluster (peer authentication); everyone else logs in over TCP with a password (scram-sha-256).
cluster_start() {
  local dir=$1 port=$2 sync=off commit=off
  # A durable cluster's commits wait for its own disk; a transaction that asks for synchronous commit also waits
  # for the synchronous standby, when the cluster has one (tools/sh/replicacao.sh).
  [ -n "${3:-}" ] && sync=on commit=local
  # A throw-away cluster keeps WAL for the copies made of it while it is busy.
  local keep=0
  [ "$sync" = off ] && keep=512MB
  mkdir -p "$dir"
  if [ "$(id -u)" = 0 ]; then
    chown postgres:postgres "$dir"
    if ! as_pg test -w "$dir"; then
      echo "The database server runs as the user postgres, who cannot reach $dir:" >&2
      echo "  keep the project where other users may enter its folders (not under /root, for example)." >&2
      exit 1
    fi
  fi
  if [ ! -f "$dir/data/PG_VERSION" ]; then
    # The authentication written by initdb is replaced below, before the server ever starts.
    as_pg "$PG_BIN/initdb" -D "$dir/data" -U postgres -E UTF8 --locale=C.UTF-8 -A trust >"$dir/initdb.log" || return 1
    as_pg mkdir -p "$dir/socket" || return 1
    as_pg tee "$dir/data/pg_hba.conf" >/dev/null <<HBA
local   all  postgres                peer map=admin
local   replication  postgres        peer map=admin
local   all  all                     scram-sha-256
host    all  all       127.0.0.1/32  scram-sha-256
HBA
    [ -s "$dir/data/pg_hba.conf" ] || return 1
    as_pg tee "$dir/data/pg_ident.conf" >/dev/null <<IDENT
admin  postgres  postgres
admin  root      postgres
admin  $(id -un)  postgres
IDENT
  fi
  as_pg tee "$dir/data/postgresql.auto.conf" >/dev/null <<CONF
listen_addresses = '127.0.0.1'
port = $port
unix_socket_directories = '$dir/socket'
unix_socket_permissions = 0700
password_encryption = 'scram-sha-256'
max_connections = 200
# Room for the standbys and copies that tools/sh/replicacao.sh makes of the cluster (two senders each).
max_wal_senders = 64
wal_keep_size = '$keep'
shared_buffers = '64MB'
fsync = $sync
synchronous_commit = $commit
full_page_writes = $sync
timezone = '$(cat /etc/timezone 2>/dev/null || echo UTC)'
datestyle = 'ISO, DMY'
CONF
  if as_pg "$PG_BIN/pg_ctl" -D "$dir/data" status >/dev/null 2>&1; then
    as_pg "$PG_BIN/pg_ctl" -D "$dir/data" reload >/dev/null || return 1
  else
    as_pg "$PG_BIN/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -t 60 start >/dev/null || return 1
  fi
}

cluster_stop() {
  local dir=$1
  [ -f "$dir/data/postmaster.pid" ] && as_pg "$PG_BIN/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
}

# Administration connection to the cluster in DIR on PORT (exported for psql and db/migrate).
cluster_env() {
  export PGHOST=$1/socket PGPORT=$2 PGUSER=postgres
  unset PGPASSWORD PGDATABASE
}

# ensure_credentials FILE: one generated password per demo user, kept in FILE (mode 600), applied to the roles.
# The statements reach psql on its standard input, so no password is ever an argument that `ps` shows, and the
# session keeps them out of the server's log, also when a statement fails.
ensure_credentials() {
  local file=$1 user pw
  if [ ! -f "$file" ]; then
    (umask 077; : >"$file")
    for user in OPERADOR SUPERVISOR CONSULTA; do
      pw=$(head -c 24 /dev/urandom | base64 | tr -dc 'a-z0-9' | cut -c1-16)
      echo "$user=$pw" >>"$file"
    done
  fi
  chmod 600 "$file"
  {
    echo "SET log_statement = 'none';"
    echo "SET log_min_error_statement = 'panic';"
    while IFS='=' read -r user pw; do
      [ -n "$user" ] || continue
      printf 'ALTER ROLE %s PASSWORD %s;\n' "\"${user//\"/\"\"}\"" "'${pw//\'/\'\'}'"
    done <"$file"
  } | psql -X -q -v ON_ERROR_STOP=1 -d postgres -f - >/dev/null
}

credential() {  # credential FILE USER
  local user pw
  while IFS='=' read -r user pw; do
    [ "$user" = "$2" ] && { printf '%s\n' "$pw"; return 0; }
  done <"$1"
  return 1
}

# write_passfile CREDENTIALS PASSFILE HOST PORT DATABASE: a libpq password file (mode 600) with the demo users'
# passwords (for each port of PORT, a comma-separated list for a primary and its standby), so that the host logs in without a password in its environment. The module itself never reads a
# password file: its own logins name none and refuse a password nobody typed.
write_passfile() {
  local credentials=$1 passfile=$2 host=$3 ports=$4 db=$5 user pw port
  (
    umask 077
    : >"$passfile"
    chmod 600 "$passfile"
    while IFS='=' read -r user pw; do
      [ -n "$user" ] || continue
      pw=${pw//\\/\\\\}
      for port in ${ports//,/ }; do
        printf '%s:%s:%s:%s:%s\n' "$host" "$port" "$db" "$user" "${pw//:/\\:}"
      done
    done <"$credentials" >"$passfile"
  )
}

# The primary and its standby (functions used by ./run; also a command of its own).
[ -n "${VEMRA_REPLICACAO_CARREGADO:-}" ] || source "$(dirname "${BASH_SOURCE[0]}")/replicacao.sh"
