#!/usr/bin/env bash
# Fails on an include against the order of the layers. Each layer may include its own headers and
# those of the layers below it; the screens do not include one another; the engine includes
# nothing of the game. Checks every `#include "..."` under src/ and engine/.
#
#   engine < data < net < platform < shell < fishing < screens < app
#
# The build enforces the same order (each layer's include root holds only its own folders); this
# check says which line breaks it, before anything is compiled.
set -euo pipefail
cd "$(dirname "$0")/.."

grep -rnE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' src engine |
awk '
BEGIN {
    rank["engine"] = 0
    rank["data"] = 1; rank["net"] = 2; rank["platform"] = 3; rank["shell"] = 4; rank["fishing"] = 5
    split("account lobby shop rewards social match minigames crab", screens, " ")
    for (i in screens) { rank[screens[i]] = 6; screen[screens[i]] = 1 }
    rank["app"] = 7
    # Folders of the repository that no layer includes from.
    outside["src"] = outside["tests"] = outside["host"] = outside["bench"] = outside["fuzz"] = 1
    bad = 0
}
{
    # path:line:text
    split($0, part, ":")
    path = part[1]; line = part[2]
    text = substr($0, length(path) + length(line) + 3)
    if (!match(text, /"[^"]+"/)) next
    header = substr(text, RSTART + 1, RLENGTH - 2)
    n = split(path, dirs, "/")
    from = dirs[1] == "engine" ? "engine" : dirs[2]
    if (index(header, "/") == 0) next  # a header beside the file
    to = substr(header, 1, index(header, "/") - 1)
    if (to in outside) {
        printf "%s:%s: includes \"%s\" from outside the layers\n", path, line, header
        bad = 1
    } else if (!(to in rank)) {
        next  # not a folder of the game (a library header)
    } else if (rank[to] > rank[from]) {
        printf "%s:%s: %s includes \"%s\" of %s, a layer above it\n", path, line, from, header, to
        bad = 1
    } else if ((from in screen) && (to in screen) && to != from) {
        printf "%s:%s: the screens of %s include \"%s\" of %s; screens meet through the UI controller\n", path, line, from, header, to
        bad = 1
    }
}
END {
    if (bad) {
        print "check_layers: includes against the order engine < data < net < platform < shell < fishing < screens < app"
        exit 1
    }
    print "check_layers: every include of src/ and engine/ looks down"
}'
