# Shared by the set-up scripts: dependency installation, configuring and building.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-$(nproc)}"

fail() { echo "error: $*" >&2; exit 1; }

# Packages the build, the tests and the tools need on a fresh Debian machine.
PACKAGES=(cmake ninja-build g++ pkg-config libgtest-dev libbenchmark-dev
          libsdl2-dev libgl1-mesa-dev libgl1-mesa-dri libopenal-dev liblzma-dev libjpeg-dev
          libpng-dev libxml2-dev libxml2-utils libcairo2-dev libcli11-dev libpugixml-dev
          librsvg2-bin xvfb xauth xdotool clang libclang-rt-14-dev libfreetype-dev fonts-dejavu-core)

# Installs only the packages that are missing, and says which.
install_missing() {
    local missing=()
    for p in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "installing missing packages: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -qq || fail "apt-get update failed"
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" \
        || fail "could not install: ${missing[*]}"
}

# configure DIR [cmake options...]
configure() {
    local dir="$1"; shift
    cmake -S "$ROOT" -B "$dir" -G Ninja "$@" >/dev/null || fail "cmake configure of $dir failed"
}

# build DIR [targets...] : everything, or only the named targets and what they need.
build() {
    local dir="$1"; shift
    local targets=()
    [ $# -gt 0 ] && targets=(--target "$@")
    cmake --build "$dir" -j "$JOBS" "${targets[@]}" || fail "build in $dir failed"
}
