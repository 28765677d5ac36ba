#!/usr/bin/env bash
# Fails on an include against the order of the layers. Each layer may include its own headers and
# those of the layers below it; the engine includes nothing of the game. Checks every `#include`
# under src/ and engine/, in quotes and in angle brackets (an angle-bracket include is the
# project's when the header is a file of src/ or of the engine).
#
#   engine < data < net < platform < shell < fishing < screens < app
#
# Inside the fishing layer: fish < cannon < table. The screen folders (account, lobby, shop,
# rewards, social, match, crab) stand side by side: none includes another; they meet through the
# UI controller. The mini-games build on two shared kits: the station's chat widgets
# (minigames/station) under every game, and the betting-game shell (minigames/betting) under the
# forest party and the fruit machine; otherwise no mini-game includes another. Headers are included from the root
# ("shell/UICtr.h"), never by a path that climbs out of a folder ("../").
#
# The build enforces the same order (each folder's include root holds only the folders it may
# use); this check says which line breaks it, before anything is compiled.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' src engine |
awk '
BEGIN {
    rank["engine"] = 0
    rank["data"] = 1; rank["net"] = 2; rank["platform"] = 3; rank["shell"] = 4; rank["fishing"] = 5
    split("account lobby shop rewards social match minigames crab", screens, " ")
    for (i in screens) { rank[screens[i]] = 6; screen[screens[i]] = 1 }
    rank["app"] = 7
    # The parts of the fishing layer, lowest first.
    part["fish"] = 0; part["cannon"] = 1; part["table"] = 2
    # The mini-games a mini-game may include, besides itself.
    uses["minigames/betting"] = " minigames/station "
    uses["minigames/forest_party"] = " minigames/station minigames/betting "
    uses["minigames/fruit_machine"] = " minigames/station minigames/betting "
    # Folders of the repository that no layer includes from.
    outside["src"] = outside["tests"] = outside["host"] = outside["bench"] = outside["fuzz"] = 1
    bad = 0
}
function fail(msg) {
    if (!(msg in told)) print msg
    told[msg] = 1
    bad = 1
}
# The folder a path of src/ (without "src/") or of the engine belongs to, as the check ranks it:
# "fishing/cannon", "minigames/betting", "shop", "engine".
function unitOf(path,    d, n) {
    n = split(path, d, "/")
    if (d[1] == "engine") return "engine"
    if ((d[1] == "fishing" || d[1] == "minigames") && n > 2) return d[1] "/" d[2]
    return d[1]
}
function layerOf(unit) { return substr(unit, 1, index(unit "/", "/") - 1) }
function isFile(path) { return system("test -f \"" path "\"") == 0 }
{
    # path:line:text
    split($0, f, ":")
    path = f[1]; line = f[2]
    text = substr($0, length(path) + length(line) + 3)
    angled = 0
    if (match(text, /"[^"]+"/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
    } else if (match(text, /<[^>]+>/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        angled = 1
    } else {
        next
    }
    shown = angled ? "<" header ">" : "\"" header "\""
    if (header ~ /(^|\/)\.\.(\/|$)/) {
        fail(sprintf("%s:%s: includes %s by a path out of its folder; include from the root, as \"shell/UICtr.h\"", path, line, shown))
        next
    }
    if (index(header, "/") == 0) next  # a header beside the file, or a standard header
    top = substr(header, 1, index(header, "/") - 1)
    if (angled) {
        # A library header unless it is a file of the project.
        if (!(top in rank) && !(top in outside)) next
        if (!isFile("src/" header) && !isFile(header)) next
    }
    fromPath = path
    sub(/^src\//, "", fromPath)
    from = unitOf(fromPath)
    if (top in outside) {
        fail(sprintf("%s:%s: includes %s from outside the layers", path, line, shown))
        next
    }
    if (!(top in rank)) next  # not a folder of the game (a library header)
    to = unitOf(header)
    fromLayer = layerOf(from); toLayer = layerOf(to)
    if (rank[toLayer] > rank[fromLayer]) {
        fail(sprintf("%s:%s: %s includes %s of %s, a layer above it", path, line, fromLayer, shown, toLayer))
    } else if ((fromLayer in screen) && (toLayer in screen) && to != from) {
        if (fromLayer == "minigames" && toLayer == "minigames") {
            if (index(uses[from], " " to " ") > 0) next
            fail(sprintf("%s:%s: the mini-game %s includes %s of the mini-game %s; each mini-game stands on its own", path, line, from, shown, to))
        } else {
            fail(sprintf("%s:%s: the screens of %s include %s of %s; screens meet through the UI controller", path, line, from, shown, to))
        }
    } else if (fromLayer == "fishing" && toLayer == "fishing" && to != from) {
        fromPart = substr(from, 9); toPart = substr(to, 9)
        if (!(toPart in part) || !(fromPart in part) || part[toPart] > part[fromPart]) {
            fail(sprintf("%s:%s: %s includes %s of %s; inside fishing the order is fish < cannon < table", path, line, from, shown, to))
        }
    }
}
END {
    if (bad) {
        print "check_layers: includes against the order engine < data < net < platform < shell < fishing (fish < cannon < table) < screens and mini-games (station < betting < forest party, fruit machine; otherwise each on its own) < app"
        exit 1
    }
    print "check_layers: every include of src/ and engine/ looks down"
}'
