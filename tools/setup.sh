# Sourced by the scripts that must first install or build something.

# Installs those of the named Debian packages that are missing.
install_missing() {
    local package missing=() root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${Status}' "$package" 2>/dev/null) == *'ok installed'* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "As root, run: apt-get install ${missing[*]}"
        root=(sudo)
    fi
    echo "Installing ${missing[*]}"
    # One unreachable source need not stop the others from serving.
    "${root[@]}" apt-get -o DPkg::Lock::Timeout=300 update || true
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 \
        install -y --no-install-recommends "${missing[@]}"
}

# Installs packages.txt; where there is no apt, says what is missing. CMake names what has no second column.
provide_packages() {
    local package sign packages=() missing=()
    while read -r package sign; do
        packages+=("$package")
        case $sign in
            '') ;;
            *.pc) pkg-config --exists "${sign%.pc}" 2>/dev/null || missing+=("$package") ;;
            *) command -v "$sign" >/dev/null || missing+=("$package") ;;
        esac
    done < <(grep -Ev '^(#|$)' packages.txt)
    if command -v apt-get >/dev/null && command -v dpkg-query >/dev/null; then
        install_missing "${packages[@]}"
    elif ((${#missing[@]})); then
        fail "Please install what your system has for these Debian packages: ${missing[*]}"
    fi
}

# Builds the named target, or all, into build/.
build() {
    provide_packages
    [[ -f build/cmake_install.cmake ]] || cmake --preset default
    cmake --build build --target "${1:-all}"
}

# Builds the browser build's module and writes the sites of both languages into build-web/, from what the
# desktop build in build/ baked.
build_web() {
    [[ -f build-web/module/build.ninja ]] || cmake --preset browser
    cmake --build build-web/module --target "${1:-all}"
}

fail() {
    echo "$*" >&2
    exit 1
}
