#!/usr/bin/env bash
# The libraries of src/ use one another one way only: each folder may include itself and the
# folders before it; the subsystems (shell, chapters, quizzes, finder, games, admin) reach each
# other only through core; the worksheet viewer and the installer, programs of their own, use
# only common, platform and ui. Prints every include that goes the wrong way and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/../src"

allowed() {
    case "$1" in
        common) echo "common" ;;
        platform) echo "common platform" ;;
        ui) echo "common platform ui" ;;
        core) echo "common platform ui core" ;;
        shell | chapters | quizzes | finder | games | admin) echo "common platform ui core $1" ;;
        worksheets) echo "common platform ui worksheets" ;;
        installer) echo "common platform ui installer" ;;
        modules) echo "platform modules" ;;
        *) echo "*" ;;  # apps put the program together
    esac
}

bad=0
for dir in */; do
    lib=${dir%/}
    ok=$(allowed "$lib")
    [ "$ok" = "*" ] && continue
    while IFS= read -r line; do
        file=${line%%:*}
        target=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
        if ! grep -qw -- "$target" <<<"$ok"; then
            echo "$file includes $target: ${line#*:}"
            bad=1
        fi
    done < <(grep -rHE '^#include "[^"]+/' "$lib" || true)
done
exit $bad
