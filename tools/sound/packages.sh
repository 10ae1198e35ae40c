# Sourced by record and measure: installs what they need.
source "$(dirname "${BASH_SOURCE[0]}")/../setup.sh"

install_missing python3-numpy python3-scipy python3-soundfile \
    festival festlex-cmu festlex-poslex festvox-us-slt-hts festvox-ru
export OPENBLAS_NUM_THREADS=1
