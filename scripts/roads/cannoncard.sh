# The cannon-card road: launch, quick login, then the lobby's backpack button. The backpack opens
# on its function-cannon tab with the sakura cannon's row: the card with its live preview (fish
# swim across its window and the cannon fires its bursts at them), the details of the level in
# use and the level buttons (level 1 equipped, level 2 offering its upgrade). Times are seconds of
# the run.
ROAD_FRAMES=640         # 16 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=35  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "775,55@11"          # the lobby is open: its backpack button, last of the bottom row
)
ROAD_SUMMARY="the backpack's function-cannon tab: the sakura cannon's card and preview"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "2*hall: 44100 backpack list"
)
