#!/usr/bin/env bash
# Every type is registered by a function its layer's list calls, never from a static initialiser:
# each `void RegisterName()` defined in a layer's sources is called by the layer's Register*.cpp, and
# no source registers a type, an enumeration or a loader at namespace scope.
#   check_registration.sh SOURCE_DIR
set -uo pipefail
cd "$1" || exit 1

status=0
for layer in engine toolkit game; do
    list=$(ls "$layer"/Register*.cpp)
    while read -r name; do
        if ! grep -qE "^ *([A-Za-z]+::)*$name\(\);" "$list"; then
            echo "$layer: $name is defined but $list does not call it"
            status=1
        fi
    done < <(grep -rhoE --include="*.cpp" --exclude="$(basename "$list")" "^void Register[A-Za-z0-9_]+\(\) \{" "$layer" |
        sed -E 's/^void (Register[A-Za-z0-9_]+).*/\1/' | sort -u)
done
pattern='^(static )?const (auto|bool) [A-Za-z0-9_]+ =.*(Reflect<|RegisterEnum|AssetStore::Register)'
if found=$(grep -rnE --include='*.cpp' "$pattern" engine toolkit game app); then
    echo "registered from a static initialiser (register in the file's Register function instead):"
    echo "$found"
    status=1
fi
[ $status -eq 0 ] && echo "registration: every layer's list calls every registering function"
exit $status
