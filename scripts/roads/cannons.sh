# The cannon road: the fishing road to the table, then the switch popup that opens when the player
# sits down offers the sakura cannon of the backpack: a tap on its entry switches to it (44057 in
# the servers' log), and a held finger fires the sakura cannon's shots. Times are seconds of the run.
# shellcheck source=fishing.sh
source "$(dirname "${BASH_SOURCE[0]}")/fishing.sh"
ROAD_HOST_ARGS=(
  "${ROAD_HOST_ARGS[@]:0:4}" # the title screen's tap and the room card's
  --tap "265,180@16"         # the popup's first entry above my cannon: the sakura cannon
  --hold "640,500@18+5"      # the sakura cannon fires at its interval
)
ROAD_SUMMARY="the sakura cannon taken from the table's switch popup and fired"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44057 cannon switch"
  "hall: 44004 shot"
  "hall: 44005 hit fish"
  "-> 44005 caught"
)
