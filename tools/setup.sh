# What ./run and ./check share: installing what is missing, building, and running a server. Sourced from the project's root.

say() { printf '%s\n' "$*" >&2; }
fail() {
    say "$*"
    exit 1
}

packages=(
    g++ cmake ninja-build ccache mold clang-format postgresql tzdata fonts-inter
    nlohmann-json3-dev libmimalloc-dev libssl-dev libzxing-dev libgtest-dev libgmock-dev libgl-dev libxkbcommon-dev
    qt6-base-dev qt6-base-private-dev qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools
    qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript qml6-module-qtquick
    qml6-module-qtquick-layouts qml6-module-qtquick-shapes
    qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qt-labs-folderlistmodel
    qml6-module-qtmultimedia gstreamer1.0-plugins-good
)

install_missing() {
    local missing=() package as_root=()
    for package in "${packages[@]}"; do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    mkdir -p build
    if ((${#missing[@]})); then
        say "Installing ${missing[*]} ..."
        [ "$(id -u)" = 0 ] || as_root=(sudo)
        quietly "${as_root[@]}" apt-get update
        quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    fi

    node -e 'const [major, minor] = process.versions.node.split(".").map(Number); process.exit(major * 100 + minor < 2019 ? 1 : 0)' \
        2>/dev/null || fail "Kindora needs Node.js 20.19 or later."
    if ! cmp -s package-lock.json node_modules/.installed-lock; then
        say "Installing the pictures and glyphs ..."
        quietly npm ci
        cp package-lock.json node_modules/.installed-lock
    fi
}

# Shows a command's output only when it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || fail "$output"
}

# build PRESET [TARGET...]
build() {
    say "Building ($1); the first time takes several minutes ..."
    # A changed preset reaches a build folder that exists only through a new configuration.
    if [ ! -f "build/$1/build.ninja" ] || [ CMakePresets.json -nt "build/$1/CMakeCache.txt" ]; then
        quietly cmake --preset "$1"
    fi
    # A compiler can take 2 GB.
    local jobs
    jobs=$(awk -v cores="$(nproc)" '/^MemTotal/ { n = int($2 / 2000000); print n < 1 ? 1 : n < cores ? n : cores }' /proc/meminfo)
    ninja -C "build/$1" -j "${CMAKE_BUILD_PARALLEL_LEVEL:-$jobs}" "${@:2}" >&2 || fail "The build failed."
}

# start_server LOG [OPTION...]: sets server_url, or returns 1 with the reason in server_problem.
start_server() {
    local log=$1 deadline=$((SECONDS + 600))
    : >"$log"
    # The tests sign up and log in far more often from this one address than any caller of a real deployment.
    RATE_LIMIT_SCALE=${RATE_LIMIT_SCALE:-1000} server/start "${@:2}" >>"$log" 2>&1 </dev/null &
    server_pid=$!
    until server_url=$(sed -n 's/^ready //p' "$log") && [ -n "$server_url" ]; do
        if ! kill -0 "$server_pid" 2>/dev/null || ((SECONDS > deadline)); then
            server_problem=$(tail -n 1 "$log")
            stop_server
            return 1
        fi
        sleep 0.1
    done
}

stop_server() {
    [ -n "${server_pid:-}" ] || return 0
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
    server_pid=
}
