#!/usr/bin/env bash
# Installs what is missing, builds and runs every test through CTest.
# Journeys need a display: without one they run under a private Xvfb.
# Extra arguments go to ctest, e.g. ./test.sh -L journey
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"
pneumora_install_packages
pneumora_build release
cd "$pneumora_root/build"
if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24" ctest --output-on-failure -j "${PNEUMORA_TEST_JOBS:-4}" "$@"
fi
exec ctest --output-on-failure -j "${PNEUMORA_TEST_JOBS:-4}" "$@"
