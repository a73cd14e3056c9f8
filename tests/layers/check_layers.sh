#!/usr/bin/env bash
# Each layer includes only its own headers and those of the layers below it:
#   engine <- toolkit <- game <- app
# Prints every include that goes up a layer and fails when there is one.
#   check_layers.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1

layers=(engine toolkit game app)
status=0
for index in "${!layers[@]}"; do
    layer=${layers[$index]}
    above=("${layers[@]:$((index + 1))}")
    [ ${#above[@]} -eq 0 ] && continue
    pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(IFS='|'; echo "${above[*]}"))/"
    if found=$(grep -rnE --include='*.hpp' --include='*.cpp' "$pattern" "$layer"); then
        echo "$layer includes a layer above it:"
        echo "$found"
        status=1
    fi
done
[ $status -eq 0 ] && echo "layers: every include stays in its layer or goes down"
exit $status
