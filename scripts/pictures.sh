#!/usr/bin/env bash
# Makes every picture of docs/ that the README shows, and the README's log samples, from the roads
# (scripts/run.sh, in real time), so none goes stale. Each line of PICTURES below is one run: the
# run.sh arguments and the screenshots it writes (FILE@SECONDS of game time). Each sample is a
# block of the README between "<!-- sample: NAME -->" and "<!-- /sample -->": its lines are
# written anew from the log of the run named NAME, one line for each pattern of the sample (the
# first line of the log, from the last one taken on, that matches it; "..." stands for itself).
#
#   scripts/pictures.sh [--fast] [--settings FILE] [NAME...]
#
# NAME: a run of PICTURES below (default: all of them). The samples show the ports of the settings
# file: make them with the repository's config/fishhall.json.
set -euo pipefail
cd "$(dirname "$0")/.."

# NAME | run.sh arguments | screenshots (docs/...)
PICTURES=(
  "title|--road fishing|title.png@5 lobby.png@9"
  "free-gold|--tap 1205,440@9|lobby-free-gold.png@9.5"
  "starter|--road starter|starter.png@11.5 vip.png@16"
  "collect|--road collect|starter-collect.png@11.5"
  "account|--road account --frames 380|account.png@9.3"
  "guide|--road guide|guide.png@18 news.png@60"
  "help|--road help|help.png@18.5"
  "catch|--road catch|catch.png@19"
  "match|--road match|match-hall.png@13.7 match-result.png@36"
  "matchmaking|--road matchmaking|matchmaking.png@15.6 match-detail.png@33"
  "shop|--road shop|shop.png@27.5"
  "friends|--road friends|friends.png@12.5 playercard.png@19 mail.png@25.5"
  "skill|--road skill|skill.png@19.8 skill-armed.png@21.5"
  "photo|--road photo|photo.png@19.5"
  "cannoncard|--road cannoncard|cannon-card.png@12.9"
  "crab|--road crab|crab.png@23"
  "signin|--road signin|signin.png@12.5"
  "wheel|--road wheel|wheel.png@19.8"
  "draw|--road draw|draw.png@28.3"
  "exchange|--road exchange|exchange.png@12.5"
  "topup|--road topup|topup.png@19 topup-relief.png@24.5"
  "ranking|--road ranking|ranking.png@14.9"
  "station|--road station|station.png@12.5 bj_rooms.png@17.5"
  "blackjack|--road blackjack|blackjack.png@40"
  "birds|--road birds|birds-rooms.png@21 birds.png@42"
  "forest|--road forest|forest.png@40"
  "forest-prelude|--road forest --frames 4420|forest-prelude.png@109.5"
  "fruit|--road fruit|fruit.png@45"
  "fruit-big-three|--road fruit --frames 3600|fruit-big-three.png@86.5"
  "update|--road update|"
)

SPEED=()
WANTED=()
SETTINGS=()
while [ $# -gt 0 ]; do
  a=$1
  shift
  case "$a" in
    --fast) SPEED=(--fast) ;;
    --settings) SETTINGS=(--settings "${1:?--settings needs a file}"); shift ;;
    --help | -h) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "pictures: unknown option $a" >&2; exit 2 ;;
    *) WANTED+=("$a") ;;
  esac
done

LOGS=$(mktemp -d /tmp/fishhall-pictures-XXXXXX)
trap 'rm -rf "$LOGS"' EXIT

# The runs whose logs the README's samples are written from.
SAMPLED=$(sed -n 's/^<!-- sample: \([a-z-]*\) -->$/\1/p' README.md | sort -u)

built=0
for entry in "${PICTURES[@]}"; do
  IFS='|' read -r name args shots <<<"$entry"
  if [ ${#WANTED[@]} -gt 0 ] && ! printf '%s\n' "${WANTED[@]}" | grep -qx "$name"; then continue; fi
  run=()
  read -r -a run <<<"$args"
  for shot in $shots; do run+=(--screenshot "docs/$shot"); done
  # A run whose log a sample quotes plays the whole road (its events checked); the others end
  # at their last screenshot.
  if printf '%s\n' "$SAMPLED" | grep -qx "$name"; then
    road=$(printf '%s\n' "${run[@]}" | awk 'p {print; exit} $0 == "--road" {p = 1}')
    frames=$(ROAD_FRAMES=; source "scripts/roads/${road:-fishing}.sh"; echo "$ROAD_FRAMES")
    printf '%s\n' "${run[@]}" | grep -qx -- --frames || run+=(--frames "$frames")
  fi
  [ "$built" = 1 ] && run+=(--no-build)
  echo "pictures: $name: scripts/run.sh ${run[*]} ${SPEED[*]} ${SETTINGS[*]}"
  bash scripts/run.sh "${run[@]}" ${SPEED[@]+"${SPEED[@]}"} ${SETTINGS[@]+"${SETTINGS[@]}"} --no-check >"$LOGS/$name.log" 2>&1 || {
    echo "pictures: the run $name failed:" >&2
    tail -n 20 "$LOGS/$name.log" >&2
    exit 1
  }
  built=1
  grep -E '^fishhall: screenshot .* written' "$LOGS/$name.log" | sed 's/^/  /' || true
done

# The samples: each block is written anew from its run's log.
for name in $SAMPLED; do
  [ -f "$LOGS/$name.log" ] || continue
  awk -v name="$name" -v logfile="$LOGS/$name.log" '
    # Every number matches any number, but a percentage stays what it is.
    function numbersFree(text,   out) {
      out = ""
      while (match(text, /[0-9]+/)) {
        out = out substr(text, 1, RSTART - 1)
        if (substr(text, RSTART + RLENGTH, 1) == "%") out = out substr(text, RSTART, RLENGTH)
        else out = out "[0-9]+"
        text = substr(text, RSTART + RLENGTH)
      }
      return out text
    }
    BEGIN { n = 0; while ((getline line < logfile) > 0) lines[++n] = line }
    $0 == "<!-- sample: " name " -->" { print; inside = 1; from = 1; next }
    inside && $0 == "<!-- /sample -->" { inside = 0; print; next }
    inside {
      pattern = $0
      sub(/^    /, "", pattern)
      if (pattern == "...") { print; next }
      # The pattern is the line as shown before: its run-dependent parts (numbers, the run folder)
      # match anything of their kind.
      gsub(/[][\\.^$*+?(){}|]/, "\\\\&", pattern)
      gsub(/\/tmp\/fishhall-[^ \/]*(\/device)?\//, "/tmp/fishhall-[^ ]*/", pattern)
      pattern = numbersFree(pattern)
      for (i = from; i <= n; ++i) {
        if (lines[i] ~ "^" pattern "$") { print "    " lines[i]; from = i + 1; next }
      }
      print "pictures: sample " name ": no line like: " $0 > "/dev/stderr"
      print
      next
    }
    { print }' README.md >"$LOGS/README.md"
  cp "$LOGS/README.md" README.md
done
echo "pictures: done"
