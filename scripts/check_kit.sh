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
#     never through a copy of its helpers;
#   - a reply handler leaves a refusal to its reply route (shell/ReplyRoute.h), never answers it by
#     hand with a `status != 0` test followed by the message box's showTPWithErrNo (directly or
#     through a helper of its file that calls it). A handler the route form cannot express (its
#     refusal reads the reply's body, its consumption hangs on a wait it keeps, an empty body has
#     a meaning of its own) says so on the line above its test: `// refusal by hand: WHY`.
#
# Each line that breaks a rule is named with the rule it breaks.
set -euo pipefail
shopt -s extglob
cd "$(dirname "$0")/.."

screens="src/account src/lobby src/shop src/rewards src/social src/match src/minigames src/crab"
# Paths (patterns) whose reply handlers other branches are moving to reply routes: the refusal rule
# passes over them until those branches land, and then this list is emptied.
refusals_moving_elsewhere=""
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

# A refusal answered by hand: a `status != 0` test whose branch shows the message box's error text,
# directly or through a helper of the same file whose body calls showTPWithErrNo.
read -ra moving <<<"$refusals_moving_elsewhere"
refusal_files() {
    grep -rlE --include='*.h' --include='*.cpp' 'status *!= *0([^0-9A-Za-z_.]|$)' src/shell src/fishing $screens | sort -u |
    while IFS= read -r f; do
        for pattern in "${moving[@]}"; do
            # shellcheck disable=SC2053  # the pattern is meant to match as a pattern
            [[ $f == $pattern ]] && continue 2
        done
        echo "$f"
    done
}
say "answers a refusal by hand; give it a reply route" < <(
    refusal_files | while IFS= read -r f; do
        awk '
        # First pass: the helpers defined in the file whose body shows the error text.
        FNR == NR {
            if (!body && $0 ~ /^[A-Za-z_][^;=]*[A-Za-z0-9_]\(.*\)( const)? *\{ *$/) {
                name = $0; sub(/\(.*/, "", name); sub(/.*[^A-Za-z0-9_]/, "", name)
                body = 1
                next
            }
            if (body && $0 ~ /^}/) { body = 0; next }
            if (body && $0 ~ /showTPWithErrNo\(/) helper[name] = 1
            next
        }
        function showsError(line,    h) {
            if (line ~ /showTPWithErrNo\(/) return 1
            for (h in helper) if (line ~ ("(^|[^A-Za-z0-9_:.>])" h "\\(")) return 1
            return 0
        }
        # Second pass: each status test, through the statement or block it guards.
        {
            line = $0
            sub(/\/\/.*/, "", line)
            if (watching) {
                if (showsError(line)) { print FILENAME ":" start ":" text; watching = 0; next }
                n = gsub(/\{/, "{", line); m = gsub(/\}/, "}", line)
                depth += n - m
                if (n > 0) opened = 1
                if ((opened && depth <= 0) || (!opened && line ~ /;/)) watching = 0
                next
            }
            said = prev ~ /\/\/ refusal by hand: [^ ]/
            prev = $0
            if (line !~ /status *!= *0([^0-9A-Za-z_.]|$)/) next
            if (said) next
            rest = line; sub(/.*status *!= *0/, "", rest)
            if (showsError(rest)) { print FILENAME ":" FNR ":" $0; next }
            n = gsub(/\{/, "{", rest); m = gsub(/\}/, "}", rest)
            if (n == 0 && rest ~ /;/) next
            watching = 1; start = FNR; text = $0; depth = n - m; opened = n > 0
        }' "$f" "$f"
    done || true)

if [ "$bad" = 1 ]; then
    echo "check_kit: lines that go round the screen kit (typed look-up, route tables, session subscriptions, z levels by name, the kit's art, the screen-test fixture, reply routes)"
    exit 1
fi
echo "check_kit: every screen, route and test goes through the kit"
