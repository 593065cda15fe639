#!/usr/bin/env bash
# Shared set-up of run.sh and test.sh: installs the Debian packages of tools/packages.txt that are
# missing, then configures and builds the given preset. Sourced, not run.
set -euo pipefail

pneumora_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

pneumora_missing_packages() {
    local missing=()
    while read -r name; do
        [[ -z "$name" || "$name" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "install ok installed" || missing+=("$name")
    done < "$pneumora_root/tools/packages.txt"
    echo "${missing[@]:-}"
}

pneumora_install_packages() {
    local missing
    missing=$(pneumora_missing_packages)
    [[ -z "$missing" ]] && return 0
    echo "Installing missing packages: $missing"
    local sudo=()
    [[ $(id -u) -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
}

pneumora_build() {
    local preset=$1
    cd "$pneumora_root"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "${PNEUMORA_JOBS:-$(nproc)}"
}
