#!/bin/sh
# bake.sh TOOL QSBC RCC QRC RCC_TOOL: prepares the material shaders and packs them for the application.
# The 3D views draw only on a display: where none is set, a virtual one serves. The application's own
# log is kept apart and shown only when the preparation fails.
set -e
tool=$1 qsbc=$2 rcc=$3 qrc=$4 rcctool=$5
log=$qsbc.log
if [ -n "$DISPLAY" ]; then
    set -- "$tool" "$qsbc"
else
    set -- xvfb-run -a -s "-screen 0 1920x1080x24" "$tool" "$qsbc"
fi
if ! "$@" > "$log" 2>&1; then
    cat "$log" >&2
    exit 1
fi
tail -n 1 "$log"
"$rcctool" --binary -o "$rcc" "$qrc"
