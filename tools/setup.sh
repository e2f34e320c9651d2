# Shared by ./play, ./check and .ci/run, which source it from the top of the repository.

listed_packages() {
    grep -v -e '^#' -e '^$' packages.txt
}

missing_packages() {
    for package in $(listed_packages); do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || echo "$package"
    done
}

as_root() {
    if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The build needs your system's equivalents of:"
        listed_packages | xargs
        return
    fi
    missing=$(missing_packages | xargs)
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
