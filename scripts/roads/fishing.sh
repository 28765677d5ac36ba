# The fishing road (the default): launch, tap the title screen once it shows (quick login by
# device), tap the centred room card of the lobby, hold a finger on the table for a few seconds
# (shots, hits and catches show in the servers' log). Times are seconds of the run.
ROAD_FRAMES=1000        # 25 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --tap "640,360@6"          # the title screen is up by then
  --tap "640,350@10"         # the lobby is open and its carousel at rest: the centred room card
  --hold "640,500@16+6"      # the room has loaded and the table is up: the cannon fires at its interval
)
ROAD_SUMMARY="quick login, the lobby, a room, shots, hits and catches at the table"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44004 shot"
  "hall: 44005 hit fish"
  "-> 44005 caught"
)
