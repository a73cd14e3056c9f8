#!/usr/bin/env bash
# The folder check on a small tree: it passes when the includes follow an acyclic table, and fails on
# an include the table does not allow and on a table line that closes a cycle.
#   check_folders_test.sh CHECK_FOLDERS_PY
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/engine/core" "$tree/engine/scene"
echo '#include "engine/core/Log.hpp"' > "$tree/engine/scene/Scene.hpp"
touch "$tree/engine/core/Log.hpp"
echo 'engine/scene: engine/core' > "$tree/table.txt"

expect() { # expect STATUS TEXT: runs the check and looks for TEXT in what it says
    output=$(python3 "$check" "$tree" "$tree/table.txt")
    status=$?
    if [ "$status" -ne "$1" ] || ! grep -qF "$2" <<<"$output"; then
        echo "expected status $1 and \"$2\", got $status:"
        echo "$output"
        exit 1
    fi
}

expect 0 "1 folder-to-folder dependencies follow the table, without a cycle"
# A planted include from core back up to scene closes a cycle.
echo '#include "engine/scene/Scene.hpp"' > "$tree/engine/core/Log.hpp"
expect 1 "engine/core/Log.hpp:1: engine/core may not include engine/scene (engine/scene/Scene.hpp)"
echo 'engine/core: engine/scene' >> "$tree/table.txt"
expect 1 "the folders depend on each other in a cycle: engine/core -> engine/scene -> engine/core"
echo "folder check: passes an acyclic table, fails on an unlisted include and on a cycle"
