#!/usr/bin/env bash
# The installed game, as `cmake --install` lays it out in a prefix outside the source tree.
#   install_test.sh install PREFIX BUILD    installs the build into PREFIX (made afresh)
#   install_test.sh run PREFIX              plays from PREFIX, in a folder of its own, on PREFIX's content
#   install_test.sh desktop PREFIX          the menu entry and its icons
#   install_test.sh metainfo PREFIX SOURCE  the AppStream metadata, also with the README's screenshots
#   install_test.sh manual PREFIX           the manual page
#   install_test.sh remove PREFIX
# Exits 77 (skipped) when a validator is not installed.
set -euo pipefail
check=$1
prefix=$2
id=com.brambleton.nookfinder
fail() { echo "install test: $*"; exit 1; }

case $check in
install)
    rm -rf "$prefix"
    cmake --install "$3" --prefix "$prefix" >/dev/null
    ;;
run)
    # Nowhere near the source tree, with nothing pointing at content but the program's own place.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    cd "$work"
    unset NOOKFINDER_CONTENT
    export HOME=$work XDG_DATA_HOME=$work/data SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy
    "$prefix/bin/nookfinder" run --headless --scene Forest_Act_1 --frames 30 | tee "$work/run"
    grep -q "run: scene Forest_Act_1, 30 frames" "$work/run" || fail "the run did not say it ran"
    "$prefix/bin/nookfinder" autoplay --until act | tee "$work/autoplay"
    grep -q "autoplay: 1 acts won" "$work/autoplay" || fail "autoplay did not win the act"
    # The content read is the installed one, not the source tree's: without its act, the run fails.
    scene=$prefix/share/nookfinder/Scenes/Forest_Act_1.json
    mv "$scene" "$scene.away"
    status=0
    "$prefix/bin/nookfinder" run --headless --scene Forest_Act_1 --frames 1 >"$work/missing" 2>&1 || status=$?
    mv "$scene.away" "$scene"
    [ "$status" -eq 1 ] && grep -q "$prefix/share/nookfinder" "$work/missing" ||
        fail "a run without the installed act did not fail naming the installed content: $(cat "$work/missing")"
    [ -z "$(ls -A "$work" | grep -v -x -e run -e autoplay -e missing -e data)" ] ||
        fail "a run left files in the working folder: $(ls -A "$work")"
    ;;
desktop)
    command -v desktop-file-validate >/dev/null || exit 77
    desktop-file-validate "$prefix/share/applications/$id.desktop"
    grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"
    for size in 16 24 32 48 64 128 256 512; do
        icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
        [ -f "$icon" ] || fail "no $icon"
        # A PNG's width and height are the big-endian words at bytes 16 and 20.
        read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
            awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
        [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height"
    done
    ;;
metainfo)
    command -v appstreamcli >/dev/null || exit 77
    appstreamcli validate --no-net --pedantic "$prefix/share/metainfo/$id.metainfo.xml"
    # The tree as a whole: the metadata's launchable is the menu entry installed beside it.
    appstreamcli validate-tree --no-net --pedantic "$prefix"
    grep -q "<release version=\"$("$prefix/bin/nookfinder" --version | cut -d' ' -f2)\"" \
        "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metadata's release is not the program's version"
    # With an address to publish them at (here a local one), every screenshot of the README is listed.
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    source=$3
    cmake -DREADME="$source/README.md" -DTEMPLATE="$source/packaging/$id.metainfo.xml.in" \
        -DOUTPUT="$work/$id.metainfo.xml" -DURL=https://127.0.0.1/nookfinder -P "$source/packaging/Metainfo.cmake"
    appstreamcli validate --no-net --pedantic "$work/$id.metainfo.xml"
    listed=$(grep -c "<image>https://127.0.0.1/nookfinder/docs/screenshots/" "$work/$id.metainfo.xml")
    shown=$(grep -o "](docs/screenshots/[^)]*\.png)" "$source/README.md" | wc -l)
    [ "$listed" -eq "$shown" ] || fail "$listed screenshots listed, the README shows $shown"
    ;;
manual)
    command -v man >/dev/null || exit 77
    page=$prefix/share/man/man6/nookfinder.6.gz
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
    man -l "$page" | grep -q -- "--version" || fail "the manual page does not tell --version"
    ;;
remove)
    rm -rf "$prefix"
    ;;
esac
