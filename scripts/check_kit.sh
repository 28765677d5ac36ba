#!/usr/bin/env bash
# Fails on a line that goes round the screen kit. The kit's rules:
#
#   - a registered screen is found with its typed look-up, UICtr::find<T>(key), never by casting
#     what getLayerByKey returns;
#   - onMessage dispatches through its {id, handler} route table, never by comparing or switching
#     on the id by hand;
#   - a screen listens on a session through a SessionSubscription member (or the kit's form), never
#     by adding or removing itself as a delegate by hand;
#   - a popup added to the scene and every row of the registration table take their z level by
#     name (SceneZ), never as a bare number;
#   - screens take their art from the kit (ScreenArt::), not from the fishing table's (TableArt::),
#     and reach the fishing table through its screen interface, never its header;
#   - tests read the message box through the screen-test fixture (tests/support/ScreenTest.h),
#     never through a copy of its helpers.
#
# Each line that breaks a rule is named with the rule it breaks.
set -euo pipefail
cd "$(dirname "$0")/.."

screens="src/account src/lobby src/shop src/rewards src/social src/match src/minigames src/crab"
bad=0
say() {
    # path:line:text, then what is wrong
    while IFS= read -r hit; do
        [ -n "$hit" ] || continue
        echo "${hit%%:*}:$(echo "$hit" | cut -d: -f2): $1"
        bad=1
    done
}

# A looked-up layer cast by hand, in the game and in the tests.
say "casts a looked-up layer; find it with UICtr::find<T>(key)" < <(
    grep -rnE --include='*.h' --include='*.cpp' 'dynamic_cast<[^>]*>\([^;]*getLayerByKey\(' src tests || true)

# Hand dispatch inside an onMessage body (the id compared or switched on).
say "dispatches a message by hand in onMessage; give it a route table" < <(
    grep -rlE --include='*.h' --include='*.cpp' 'onMessage\(int [A-Za-z_]+, *(const )?MsgParam' src/shell src/fishing $screens |
    xargs -r awk '
    FNR == 1 { inside = 0; depth = 0 }
    !inside && match($0, /onMessage\(int [A-Za-z_]+, *(const )?MsgParam[^)]*\)/) {
        sig = substr($0, RSTART, RLENGTH)
        rest = substr($0, RSTART + RLENGTH)
        if (rest ~ /^[^{]*;/) next  # a declaration
        name = sig; sub(/^onMessage\(int /, "", name); sub(/,.*/, "", name)
        inside = 1; depth = 0; opened = 0
    }
    inside {
        line = $0
        sub(/\/\/.*/, "", line)
        if (line ~ ("(^|[^A-Za-z0-9_.>])" name " *(==|!=)") || line ~ ("(==|!=) *" name "([^A-Za-z0-9_]|$)") ||
            line ~ ("switch *\\( *(param\\.)?" name " *\\)") || line ~ /switch *\( *param\.id *\)/)
            print FILENAME ":" FNR ":" $0
        n = gsub(/\{/, "{", line); m = gsub(/\}/, "}", line)
        depth += n - m
        if (n > 0) opened = 1
        if (opened && depth <= 0) inside = 0
    }' || true)

# A delegate added or removed by hand in a screen.
say "adds or removes a delegate by hand; keep a SessionSubscription member" < <(
    grep -rnE --include='*.h' --include='*.cpp' '(add|remove)MessageDelegate\(' $screens || true)

# A popup put into the scene at a bare z, a registration row with a bare z.
say "gives a popup a bare z; take a SceneZ level" < <(
    grep -rnE --include='*.cpp' '(Scene\(\)|[sS]cene_?)->addChild\([^;]*, *-?[0-9]+\)|insertLayerToScene\([^;]*, *-?[0-9]+\)' src || true)
say "gives a registration row a bare z; take a SceneZ level" < <(
    grep -rnE --include='*.h' --include='*.cpp' '\{ *UILK_[A-Za-z0-9_]+, *[^,]+, *-?[0-9]+ *,' src || true)

# The fishing table's art and header in a screen folder.
say "takes the fishing table's art in a screen; take ScreenArt::" < <(
    grep -rnE --include='*.h' --include='*.cpp' 'TableArt::' $screens || true)
say "includes the fishing table's header in a screen; reach it through TableScreen" < <(
    grep -rnE --include='*.h' --include='*.cpp' '#[[:space:]]*include[[:space:]]*"fishing/table/GameFishingLayer[A-Za-z]*\.h"' $screens || true)

# Copies of the screen-test fixture's message-box helpers.
say "looks the message box up by hand; use the screen-test fixture's messageBox()" < <(
    grep -rnE --include='*.h' --include='*.cpp' 'dynamic_cast<TipPanel\*>\([^;]*UILK_TipPanel|find<TipPanel>\(UILK_TipPanel\)' tests |
    grep -v '^tests/support/' || true)
say "copies a helper of the screen-test fixture; use tests/support/ScreenTest.h" < <(
    grep -rnE --include='*.h' --include='*.cpp' '[A-Za-z_>*&] +\*?(messageBox|boxText|openBox|lastBoxText|boxesInScene|closeBox|closeOpenBoxes|dropMessageBox|dropAllBoxes)\(\) *(const *)?\{' tests |
    grep -v '^tests/support/' || true)

if [ "$bad" = 1 ]; then
    echo "check_kit: lines that go round the screen kit (typed look-up, route tables, session subscriptions, z levels by name, the kit's art, the screen-test fixture)"
    exit 1
fi
echo "check_kit: every screen, route and test goes through the kit"
