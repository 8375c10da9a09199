# What ./play, ./check and .ci/run share: the Debian packages, and building. Source it from the project's folder.

game_packages=(
    g++ cmake ninja-build ccache mold pkg-config
    libsdl2-dev libsdl2-image-dev libopenal-dev libtomlplusplus-dev
    libasio-dev libssl-dev libprotobuf-dev protobuf-compiler
    libsqlite3-dev libsqlitecpp-dev libsodium-dev libcpp-httplib-dev
    libcli11-dev libfmt-dev nlohmann-json3-dev
    abcmidi fluidsynth timgm6mb-soundfont sox
    libgtest-dev libgmock-dev libbenchmark-dev
)
check_packages=(clang-format)

is_installed() { [[ $(dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null) == installed* ]]; }

# install_missing PACKAGE...
install_missing() {
    if ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs its equivalents of these Debian packages: $*" >&2
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do is_installed "$package" || missing+=("$package"); done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# alone COMMAND...: runs it once no other of these scripts is installing or building.
alone() {
    mkdir -p build
    (
        if command -v flock >/dev/null; then flock 9; fi
        "$@" 9>&-
    ) 9>build/.lock
}

# build FOLDER TARGET [CMAKE-OPTION]...
build() {
    local folder=$1 target=$2
    shift 2
    if (($#)) || [[ ! -f $folder/build.ninja ]]; then cmake -B "$folder" -G Ninja --log-level=WARNING "$@"; fi
    cmake --build "$folder" --target "$target"
}

# run_tests FOLDER
run_tests() { ctest --test-dir "$1" --parallel "$(getconf _NPROCESSORS_ONLN)" --output-on-failure --no-tests=error; }
