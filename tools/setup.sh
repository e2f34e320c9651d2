# Shared by ./play, ./check and .ci/run, which source it from the top of the repository.

# listed_packages [FILE]
listed_packages() {
    grep -v -e '^#' -e '^$' "${1:-packages.txt}"
}

# missing_packages [FILE]
missing_packages() {
    for package in $(listed_packages "${1:-packages.txt}"); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
    done
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# install_packages [FILE]
install_packages() {
    list=${1:-packages.txt}
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs your system's equivalents of:"
        listed_packages "$list" | xargs
        return
    fi
    missing=$(missing_packages "$list" | xargs)
    [ -n "$missing" ] || return 0
    echo "Installing missing packages: $missing"
    as_root apt-get update
    # shellcheck disable=SC2086 # One word for each package.
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET [TARGET]
build() {
    cmake --preset "$1" --log-level=WARNING -DCMAKE_COMPILE_WARNING_AS_ERROR="${WARNINGS_AS_ERRORS:-OFF}"
    cmake --build --preset "$1" --target "${2:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
    preset=$1
    shift
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
}

# run_sanitized_tests PRESET: run_tests, and once more for the tests that failed only because the leak checker itself
# crashed as their process ended ("Tracer caught signal 11", now and then on a crowded machine): that says nothing of the
# code. Any other failure stands.
run_sanitized_tests() {
    run_tests "$1" && return 0
    temporary=build/$1/Testing/Temporary
    others=$(awk '
        /^[0-9]+\/[0-9]+ Testing: / { name = substr($0, index($0, ": ") + 2); crashed = 0 }
        /^Tracer caught signal/ { crashed = 1 }
        /^Test Failed\./ && !crashed { print name }' "$temporary/LastTest.log")
    if [ -n "$others" ] || [ ! -s "$temporary/LastTestsFailed.log" ]; then
        return 1
    fi
    echo "The leak checker crashed at the end of these tests' processes; running them once more:"
    cat "$temporary/LastTestsFailed.log"
    ctest --preset "$1" --rerun-failed
}

# The arm64 build needs Debian to know the architecture before it can install its packages.
install_arm64_packages() {
    if command -v dpkg >/dev/null && ! dpkg --print-foreign-architectures | grep -qx arm64; then
        as_root dpkg --add-architecture arm64
    fi
    install_packages packages-arm64.txt
}

# Debian's arm64 Box2D fuses multiplies and adds, so its crowds drift from those of every other build. The arm64
# preset links a Box2D built from the same Debian source without fusing, as the game itself is built.
build_arm64_box2d() {
    prefix=$PWD/build/arm64-box2d
    [ -e "$prefix/lib/cmake/box2d/box2dConfig.cmake" ] && return
    work=$PWD/build/arm64-box2d-source
    rm -rf "$work" && mkdir -p "$work/lists/partial" "$work/cache" "$work/parts"
    # The machine's own package sources, asked for source packages instead, without touching its settings.
    for sources in /etc/apt/sources.list.d/*.sources; do
        [ -e "$sources" ] && sed -e 's/^Types: deb$/Types: deb-src/' "$sources" >"$work/parts/${sources##*/}"
    done
    touch "$work/sources.list"
    [ -e /etc/apt/sources.list ] && sed -n -e 's/^deb /deb-src /p' /etc/apt/sources.list >"$work/sources.list"
    apt="-o Dir::Etc::SourceList=$work/sources.list -o Dir::Etc::SourceParts=$work/parts
        -o Dir::State::Lists=$work/lists -o Dir::Cache=$work/cache"
    version=$(dpkg-query -W -f '${Version}' libbox2d-dev:arm64)
    # shellcheck disable=SC2086 # One word for each option.
    apt-get $apt update -qq
    # shellcheck disable=SC2086
    (cd "$work" && apt-get $apt source --download-only -qq "box2d=$version")
    tar -xzf "$work"/box2d_*.orig.tar.gz -C "$work"
    cmake -S "$work"/box2d-* -B "$work/build" -G Ninja --log-level=WARNING \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/Arm64.cmake" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-ffp-contract=off \
        -DCMAKE_POSITION_INDEPENDENT_CODE=ON -DBUILD_SHARED_LIBS=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF \
        -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF -DCMAKE_INSTALL_PREFIX="$prefix"
    cmake --build "$work/build"
    cmake --install "$work/build" >/dev/null
    rm -rf "$work"
}
