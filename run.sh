#!/usr/bin/env bash
# Installs what is missing, builds the optimised application and starts it.
# Options are passed to the application, e.g. ./run.sh --z9-simulator
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
pneumora_install_packages
pneumora_build release
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
    echo "No display found: set DISPLAY (or run under xvfb-run) to see Pneumora. The build is in build/bin." >&2
    exit 1
fi
exec "$pneumora_root/build/bin/pneumora" "$@"
