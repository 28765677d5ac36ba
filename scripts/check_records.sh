#!/usr/bin/env bash
# Fails when a message record escapes the tests that walk every record: each struct declared at
# the top level of a header in src/net/msg must be named in a record list (`using XRecords =
# Records<...>`) of that header, and each list must be joined into fh_test::AllRecords
# (tests/support/AllRecords.h), which the round-trip and truncation tests and the records fuzz
# target walk. Run by the test suite (ctest: RecordLists).
set -euo pipefail
cd "$(dirname "$0")/.."

all=tests/support/AllRecords.h
status=0
headers=0
records=0
for header in src/net/msg/*.h; do
    out=$(awk -v header="$header" '
        /^struct [A-Za-z_][A-Za-z0-9_]*/ {
            name = $2
            sub(/[^A-Za-z0-9_].*/, "", name)
            declared[name] = FNR
        }
        /^using [A-Za-z0-9_]+Records *=/ { inList = 1; lists[$2] = 1 }
        inList {
            line = $0
            sub(/^using [A-Za-z0-9_]+ *= */, "", line)
            gsub(/Records</, " ", line)
            gsub(/[<>,;]/, " ", line)
            n = split(line, words, " ")
            for (i = 1; i <= n; ++i) listed[words[i]] = 1
            if ($0 ~ />;/) inList = 0
        }
        END {
            for (name in declared) {
                if (!(name in listed)) printf "%s:%d: record %s is in no record list of its header\n", header, declared[name], name
            }
            for (l in lists) printf "list %s\n", l
            printf "count %d\n", length(declared)
        }' "$header")
    headers=$((headers + 1))
    while IFS= read -r line; do
        [ -z "$line" ] && continue
        case "$line" in
        "count "*)
            records=$((records + ${line#count }))
            ;;
        "list "*)
            list=${line#list }
            if ! grep -qE "wire::${list}\b" "$all"; then
                echo "$header: list $list is not joined into fh_test::AllRecords ($all)"
                status=1
            fi
            ;;
        *)
            echo "$line"
            status=1
            ;;
        esac
    done <<< "$out"
done
if [ "$status" -ne 0 ]; then
    echo "check_records: a record outside every list escapes the round-trip, truncation and fuzz runs"
else
    echo "check_records: $records records in $headers headers, each in a record list joined into fh_test::AllRecords"
fi
exit "$status"
