# The help road: the fishing road's way to the table, then a touch on the fish-kinds button of the
# table's side panel, which opens the fish help panel. Times are seconds of the run.
ROAD_FRAMES=880         # 22 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=40  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,350@10"         # the lobby is open and its carousel at rest: the centred room card
  --tap "100,25@17"          # the table is up: the fish-kinds button (laid out for my seat 3)
)
ROAD_SUMMARY="the table's side panel: the fish help panel"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "HelpPanel: "
)
