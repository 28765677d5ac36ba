# The leaving road: the fishing road's way to the table and its shots, then the back key asks
# "返回游戏大厅？" and a tap on its OK leaves the table for the lobby (the hall is told, 44003).
# Times are seconds of the run.
# shellcheck source=fishing.sh
source "scripts/roads/fishing.sh"
ROAD_FRAMES=1080        # 27 s of game time at 40 frames a second, played in real time
ROAD_HOST_ARGS+=(
  --back@23                  # the held touch has lifted: the back key asks whether to leave
  --tap "500,230@24"         # the question's OK button: back to the lobby
)
ROAD_SUMMARY="the fishing road, then the back key's leave question and its OK: the lobby"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44004 shot"
  "hall: 44005 hit fish"
  "-> 44005 caught"
  "fishhall: back key"
  "hall: 44003 leave table"
  "2*ChooseRoomLayer: the lobby is open"
)
