# Sourced by record and measure: installs those of the named Debian packages that are missing.
install_missing() {
    local package missing=() root=()
    for package in "$@"; do
        dpkg-query -W -f '${Status}' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || root=(sudo)
    "${root[@]}" apt-get -o DPkg::Lock::Timeout=300 update
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 \
        install -y --no-install-recommends "${missing[@]}"
}

install_missing python3-numpy python3-scipy python3-soundfile \
    festival festlex-cmu festlex-poslex festvox-us-slt-hts festvox-ru
export OPENBLAS_NUM_THREADS=1
