# What ./run, ./test and the tools share: packages, the build and private PostgreSQL clusters.

set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
pg_bin=/usr/lib/postgresql/15/bin

die() {
    echo "$*" >&2
    exit 1
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages [LIST...]: the packages of these lists of packages.txt, named by their headings' first word
# ("Building", "Running"), or of all of them.
install_packages() {
    local missing=() package
    local installed
    installed=$(dpkg-query -W -f '${db:Status-Abbrev}${Package}\n' | sed -n 's/^ii *//p')
    for package in $(packages_of "$@"); do
        grep -qxF -- "$package" <<<"$installed" || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] || apt_install "${missing[@]}"
}

packages_of() {
    [ $# != 0 ] || set -- '[^ ]*'
    local lists
    lists=$(IFS='|' && echo "$*")
    awk -v lists="^# ($lists)([ :]|$)" '/^#/ { taken = $0 ~ lists; next } taken && NF' "$root/tools/packages.txt"
}

apt_install() {
    echo "Installing $*"
    as_root apt-get -o DPkg::Lock::Timeout=600 update -qq
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=600 install -qq -y --no-install-recommends "$@"
}

# The tests' object store comes from npm, into a cache that all checkouts share.
install_s3rver() {
    local version=3.7.1
    local folder=${XDG_CACHE_HOME:-$HOME/.cache}/exequor/s3rver-$version
    export NODE_PATH=$folder/node_modules
    # Not in packages.txt: Debian's npm conflicts with a Node.js from elsewhere, which brings its own.
    command -v npm >/dev/null || apt_install npm
    mkdir -p "$folder"
    (
        flock 9
        [ ! -f "$folder/installed" ] || exit 0
        echo "Installing s3rver"
        npm install --prefix "$folder" --loglevel error --no-audit --no-fund --ignore-scripts "s3rver@$version"
        touch "$folder/installed"
    ) 9>"$folder/lock"
}

build_dir=$root/build
build_options=()

use_sanitizers() {
    build_dir=$root/build/sanitized
    build_options=(-DEXEQUOR_SANITIZE=ON)
    export ASAN_OPTIONS=allow_addr2line=1:external_symbolizer_path=/usr/bin/addr2line
    export LSAN_OPTIONS=print_suppressions=0:suppressions=$root/tests/foreign-leaks.txt
}

# build TARGET...
build() {
    # Clang keeps instantiated templates in a precompiled header, and so compiles a form in a third of GCC's time.
    local compiler=clang++-19
    { [ -f "$build_dir/build.ninja" ] && grep -qF "$compiler" "$build_dir/CMakeCache.txt"; } ||
        cmake --fresh -S "$root" -B "$build_dir" -G Ninja --log-level=WARNING -DCMAKE_CXX_COMPILER=$compiler \
            "${build_options[@]}"
    # Progress is for people; a log gets only what went wrong.
    if [ -t 1 ]; then ninja -C "$build_dir" "$@"; else ninja -C "$build_dir" --quiet "$@"; fi
}

# PostgreSQL refuses to run as root, so root runs it under the postgres account.
as_cluster_owner() {
    if [ "$(id -u)" = 0 ]; then (cd / && runuser -u postgres -- "$@"); else "$@"; fi
}

# start_cluster FOLDER [setting...]
# Starts the cluster in FOLDER, making it first if need be, and points libpq at it. It listens
# only on a socket in that folder, which nobody else can enter.
start_cluster() {
    local folder=$1 setting options=
    shift
    for setting in "$@"; do options+=" -c $setting"; done
    if [ ! -f "$folder/data/PG_VERSION" ]; then
        mkdir -p "$folder"
        chmod 700 "$folder"
        [ "$(id -u)" != 0 ] || chown postgres: "$folder"
        as_cluster_owner "$pg_bin/initdb" --pgdata "$folder/data" --username exequor --auth trust \
            --encoding UTF8 --locale C.UTF-8 --no-sync --no-instructions >/dev/null
    fi
    if ! as_cluster_owner "$pg_bin/pg_ctl" status --pgdata "$folder/data" >/dev/null; then
        as_cluster_owner "$pg_bin/pg_ctl" start --wait --silent --pgdata "$folder/data" --log "$folder/server.log" \
            --options "-c listen_addresses= -k '$folder' -p 5432 -c timezone=America/Fortaleza$options" ||
            die "PostgreSQL did not start: see $folder/server.log"
    fi
    export PGHOST=$folder PGPORT=5432 PGUSER=exequor
    unset PGSERVICE PGHOSTADDR PGDATABASE
}

# Commands to run when the script ends, last first.
cleanups=()
at_exit() {
    cleanups=("$(printf '%q ' "$@")" "${cleanups[@]}")
    trap 'for cleanup in "${cleanups[@]}"; do eval "$cleanup" || true; done' EXIT
}

# A cluster that is gone when the script ends. An install takes its thousands of locks in one transaction, and the
# server's table of locks holds those of about two at its default size: the tests run several at once, and pg_dump
# beside them.
start_scratch_cluster() {
    local folder
    folder=$(mktemp -d /tmp/exequor-cluster.XXXXXX)
    at_exit rm -rf "$folder"
    at_exit as_cluster_owner "$pg_bin/pg_ctl" stop --silent --mode immediate --pgdata "$folder/data"
    start_cluster "$folder" fsync=off synchronous_commit=off full_page_writes=off wal_level=minimal \
        max_wal_senders=0 max_wal_size=4GB shared_buffers=256MB work_mem=32MB maintenance_work_mem=256MB \
        max_locks_per_transaction=1024
}

# A throw-away cluster with the small demo in "exequor_template", of which each test takes a copy.
start_test_cluster() {
    start_scratch_cluster
    "$root/db/install" --demo small exequor_template
    export QT_QPA_PLATFORM=offscreen EXEQUOR_SOURCE=$root
}

# fill_demo_bucket FOLDER: a stand-in for each file that the demo's rows name.
fill_demo_bucket() {
    local sample=$root/db/demo/attachment.pdf object
    psql -XAt <<'SQL' |
select 'exequor-os/' || nmArquivo from funArquivoOS
union select 'exequor-venda/' || nmArquivo from funArquivoVenda
union select 'exequor-componentes/' || dsUrl from funImagemComponente
union select 'arquivos-documentos/' || nmArquivo from funDocumentoSinistro
union select 'arquivos-documentos/' || dsCaminho from tbgDocumento where dsCaminho <> ''
union select 'financeiro-dispensas/' || nmArquivo from audArquivoDispensa
union select 'protocolo/' || nmArquivo from proArquivoProtocolo
SQL
        while read -r object; do
            install -D -m 600 "$sample" "$1/$object"
            [[ $object != *.jpg ]] || pdftoppm -jpeg -r 60 "$sample" >"$1/$object"
        done
}

# Where a cluster of this name is kept: a place that its owner can reach.
data_folder() {
    if [ "$(id -u)" = 0 ]; then echo "/var/lib/postgresql/$1"; else echo "${XDG_DATA_HOME:-$HOME/.local/share}/$1"; fi
}

# The demo's cluster, with the database "exequor". Its data outlive the run, until the schema changes.
start_demo() {
    demo=${EXEQUOR_DEMO:-$(data_folder exequor-demo)}
    start_cluster "$demo"
    export PGDATABASE=exequor

    local schema routines
    schema=$(cat "$root"/db/{schema,seed}/*.sql | md5sum)
    routines=$(cat "$root"/db/routines/*.sql | md5sum)
    set_aside() {
        local aside=exequor_$(date +%Y%m%d_%H%M%S)
        psql -Xq -d postgres -c "alter database exequor rename to $aside"
        echo "$1 The old demo database was set aside as $aside." >&2
    }
    if psql -Xc '' 2>/dev/null && [ "$schema" != "$(cat "$demo/schema.md5" 2>/dev/null)" ]; then
        set_aside "The schema has changed."
    fi
    # A database of an older version carries no stamp, and its routines cannot be reloaded. A routine that fails
    # stops the run, and leaves the database as it is.
    if psql -Xc '' 2>/dev/null && [ "$routines" != "$(cat "$demo/routines.md5" 2>/dev/null)" ]; then
        local code=0 errors
        errors=$("$root/db/install" --routines exequor 2>&1 >/dev/null) || code=$?
        case $code in
        0) ;;
        3) set_aside "Its tables are not those of the routines." ;;
        *) die "$errors" ;;
        esac
    fi
    if ! psql -Xc '' 2>/dev/null; then
        echo "Making the demo database" >&2
        "$root/db/install" --demo small exequor
        fill_demo_bucket "$demo/store/arquivos"
    fi
    echo "$schema" >"$demo/schema.md5"
    echo "$routines" >"$demo/routines.md5"
}

# check_database NAME: the static check of every routine, and the checks written in SQL, which any firm's data pass.
check_database() {
    check_files "$1" "$root"/tests/db/*.sql
}

# check_demo NAME: those, and the facts of the demo that the tests start from (tests/db/demo).
check_demo() {
    check_database "$1"
    check_files "$1" "$root"/tests/db/demo/*.sql
}

check_files() {
    local database=$1 file
    shift
    for file in "$@"; do
        PGOPTIONS='-c client_min_messages=warning' \
            psql -Xq -v ON_ERROR_STOP=1 -d "$database" -o /dev/null -c begin -f "$file" -c rollback
    done
}
